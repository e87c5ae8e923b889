#pragma once

#include "testsupport.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "packs/cardservice.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::test {

// The shipped catalogue, loaded once per test program.
inline const cards::ShippedCatalogue& shippedCatalogue() {
    static const auto catalogue = cards::ShippedCatalogue::load();
    return catalogue;
}

// A player's club and wallet on a temporary home: the real card table behind the club.
struct TradeClub {
    TempHome home;
    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{7};
    packs::InventoryDao inventoryDao{*shippedCatalogue().cardDao};
    packs::CardService cardService{random,
                                   *shippedCatalogue().cardDao,
                                   state,
                                   *shippedCatalogue().nationDao,
                                   inventoryDao,
                                   *shippedCatalogue().priceDao,
                                   *shippedCatalogue().clubDao,
                                   *shippedCatalogue().leagueDao};
    storage::GameEnvironmentData wallet{&defaults};
};

} // namespace zorv::test
