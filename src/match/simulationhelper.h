#pragma once

#include "base/runtimeerror.h"
#include "match/matchrecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zorv::cards {
class Card;
class CardLookupProvider;
} // namespace zorv::cards
namespace zorv::squad {
class SquadBuilder;
class SBCardImpl;
class SBFormation;
class FormationDao;
} // namespace zorv::squad

namespace zorv::match {

// One event of a weekend-league match as the server sends it. Type codes: 0 goal, 1 yellow card,
// 2 red card, 4 and above an injury of (code - 3) matches; anything else is unknown.
struct ChampMatchMinute {
    std::optional<std::int64_t> minute;
    std::optional<std::int64_t> cardId;
    std::optional<std::int64_t> type;
    std::optional<bool> forFirstTeam;
};

using RebuildOutcome = std::variant<MatchSimulationResultPtr, base::RuntimeError>;

class SimulationHelper {
public:
    // Form numbers: up to five decimal digits, the newest result in the highest digit; 1-3 are
    // result codes, 0 no result.
    static std::vector<int> decodeForm(std::int64_t form);
    static std::int64_t appendFormResult(std::int64_t form, int result);
    static std::int64_t encodeForm(const std::vector<int>& list);
    static std::vector<int> pushFormResult(std::vector<int> list, int result);

    static std::shared_ptr<squad::SquadBuilder>
    makeDraftSquadBuilder(const QString& formationCode, const std::vector<std::int64_t>& cardIds,
                          std::int64_t managerId, const squad::FormationDao& formations,
                          const cards::CardLookupProvider& cardDao);
    // Id -1 stands for the pro card; unknown ids, and id -1 without a pro card, leave the slot empty.
    static std::shared_ptr<squad::SquadBuilder> makeSquadBuilder(
        std::shared_ptr<const squad::SBFormation> formation, const std::vector<std::int64_t>& cardIds,
        const std::shared_ptr<const cards::Card>& proCard, const cards::CardLookupProvider& cardDao);
    // A result rebuilt from the server's events. `ownSide` 1 takes the server's sides as they
    // are, any other value swaps them. A list with an event that lacks its minute, card or type,
    // or has an unknown type, is rejected as a whole.
    static RebuildOutcome rebuildResultFromEvents(std::int64_t ownSide,
                                                  const std::vector<ChampMatchMinute>& events,
                                                  const squad::SquadBuilder& squad1,
                                                  const squad::SquadBuilder& squad2, std::int64_t seed);
    static std::map<std::int64_t, CardPtr> cardsById(const squad::SquadBuilder& squad);
    // The squad card of a catalogue card. Without real names the name is empty.
    static std::shared_ptr<squad::SBCardImpl>
    makeProPlayerCard(const cards::Card& card, std::int64_t inventoryId = 0, bool realNames = true);
};

} // namespace zorv::match
