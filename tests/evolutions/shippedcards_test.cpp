#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsmanager.h"

#include "base/paths.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "packs/inventorycard.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv::evolutions {
namespace {

// Every group bound to card kinds can be started by at least one card the game ships, so no such
// evolution is a dead entry in the list.
TEST(ShippedEvolutionContent, EveryKindBoundGroupHasAnEligibleCard) {
    if (base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")).isEmpty())
        GTEST_SKIP() << "no players file in the bundle";
    const auto catalogue = cards::ShippedCatalogue::load();
    EvolutionsManager manager; // validates the whole catalogue
    std::vector<std::int64_t> without;
    for (const auto& [id, group] : manager.items) {
        const auto& reqs = *group->requirements;
        const bool kindBound = std::any_of(reqs.begin(), reqs.end(), [](const auto& r) {
            return dynamic_cast<const EvolutionCardTypeRequirement*>(r.get()) != nullptr;
        });
        if (!kindBound) continue;
        bool found = false;
        for (const auto& card : catalogue.simpleCardDao->cards()) {
            if (!card->position || card->vals.empty()) continue;
            packs::InventoryCard owned(card);
            owned.inventoryId = 1;
            if (group->isEligible(owned)) {
                found = true;
                break;
            }
        }
        if (!found) without.push_back(id);
    }
    std::sort(without.begin(), without.end());
    EXPECT_TRUE(without.empty()) << "groups without an eligible shipped card: "
                                 << ::testing::PrintToString(without);
}

} // namespace
} // namespace zorv::evolutions
