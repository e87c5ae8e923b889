#pragma once

#include "cards/card.h"
#include "sbc/challenge.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::sbc {

class SBCService;

// One challenge of a downloaded content package (list "sbcs"). Every key is optional.
struct AdditionalSBC {
    std::optional<std::string> code;
    std::optional<std::string> sbcSubType;
    std::optional<std::int64_t> minRating;
    std::optional<std::int64_t> minChemistry;
    std::optional<std::string> pack;
    std::optional<std::int64_t> cardId;
    std::optional<std::string> sbcChildType;
    std::optional<std::int64_t> nationId;
    std::optional<std::int64_t> minPlayersNation;
    std::optional<std::int64_t> clubId;
    std::optional<std::int64_t> minPlayersClub;
    std::optional<std::int64_t> leaguedId; // the stored key is spelt so
    std::optional<std::int64_t> minPlayersLeague;
    std::optional<std::int64_t> minPlayersTotw;
    std::optional<std::int64_t> minChemistryPerPlayer;
    std::optional<std::string> name;
    std::optional<std::vector<AdditionalSBC>> childrenSBCs;
    bool operator==(const AdditionalSBC&) const = default;
};

// Present keys only, in declaration order; a present key of another type throws json::type_error.
void from_json(const nlohmann::json& j, AdditionalSBC& r);
void to_json(nlohmann::json& j, const AdditionalSBC& r);

struct AdditionalSBCImport {
    std::vector<cards::CardPtr> rewardCards; // the card rewards of the top-level challenges, in order
    std::optional<std::string> error;        // set when the package was refused; nothing changed then
};

// The checks of importAdditionalSBCs alone: the first fault, or nothing when the list would be
// taken. Changes nothing but building the built-in table.
std::optional<std::string> checkAdditionalSBCs(SBCService& service, const std::vector<AdditionalSBC>& sbcs,
                                               const cards::CardLookupProvider& cards,
                                               const std::function<bool(const QString&)>& packExists);

// Checks the whole list first (codes present and new, known kinds, known reward card or pack,
// known league, nation and club ids, chemistry at most 33, no grandchildren) and refuses it whole
// with the first fault; only then marks the reward cards and puts the challenges in front of the
// catalogue. `cards` is the full card catalogue; `packExists` answers for pack codes.
AdditionalSBCImport importAdditionalSBCs(SBCService& service,
                                         const std::optional<std::vector<AdditionalSBC>>& sbcs,
                                         const cards::CardLookupProvider& cards,
                                         const std::function<bool(const QString&)>& packExists);

} // namespace zorv::sbc
