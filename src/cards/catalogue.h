#pragma once

#include "cards/carddao.h"
#include "cards/playersfile.h"
#include "cards/reference.h"

#include <memory>

namespace zorv::cards {

// Start-up loaders of the shipped files. Each throws RuntimeError with a message that names the
// fault (a missing file, "error: <decode error>", "Duplicate: ...", "Unknown club: [...]"); the
// composition root turns it into a stop of the application.
namespace shipped {
std::unique_ptr<NationDao> loadNations();
std::unique_ptr<LeagueDao> loadLeagues();
std::unique_ptr<ClubDao> loadClubs();
std::unique_ptr<PriceDao> loadPrices();
} // namespace shipped

// The whole card catalogue as start-up builds it: nations, leagues, clubs, prices, the players
// file, then the catalogue indices.
struct ShippedCatalogue {
    std::unique_ptr<NationDao> nationDao;
    std::unique_ptr<LeagueDao> leagueDao;
    std::unique_ptr<ClubDao> clubDao;
    std::unique_ptr<PriceDao> priceDao;
    std::unique_ptr<SimpleCardDao> simpleCardDao;
    std::unique_ptr<CardDao> cardDao;

    CardReferences references() const { return {*nationDao, *leagueDao, *clubDao, *priceDao}; }

    // Loads everything from the bundle, in start-up order, and checks what start-up relies on:
    // clubs 99 and 10000 exist (a missing pinned inform stops in CardDao).
    static ShippedCatalogue
    load(const std::vector<std::int64_t>& initialInforms = builtin::initialDroppableInforms());
    // The same, with any fault turned into a stop of the application with the fault's message
    // (start-up trusts the shipped data and has no degraded mode).
    static ShippedCatalogue loadOrStop();
};

} // namespace zorv::cards
