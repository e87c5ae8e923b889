#pragma once

#include "cards/carddao.h"
#include "cards/reference.h"

#include <functional>
#include <unordered_set>

namespace zorv::cardviews {

// Where the card views find the catalogue. The composition root hands its own catalogue over with
// use(); without it (screen harness, tools) the shipped catalogue is loaded once on first need.
class CardSource {
public:
    struct Catalogue {
        const cards::CardDao* cardDao = nullptr;
        const cards::NationDao* nationDao = nullptr;
        const cards::LeagueDao* leagueDao = nullptr;
        const cards::ClubDao* clubDao = nullptr;
    };
    using OwnedCardIds = std::function<std::unordered_set<std::int64_t>()>;

    static void use(const Catalogue& catalogue);
    // Forgets the catalogue handed over if it is still the one of `cardDao` (its owner is going).
    static void release(const cards::CardDao* cardDao);
    // The catalogue ids of every owned card (for "only not owned"); none until the club says.
    static void useOwnedCardIds(OwnedCardIds ownedCardIds);

    static const Catalogue& catalogue();
    static const std::unordered_map<std::int64_t, std::int64_t>& photoCardMap();
    static std::unordered_set<std::int64_t> ownedCardIds();
};

} // namespace zorv::cardviews
