/*
 * Supplies the online tests with squads and evolvable cards drawn from the shipped data. Tests
 * share one instance through shared(), built on its first call and kept until the program ends.
 * Picks depend only on the arguments and the catalogue order, with no randomness.
 */
#pragma once

#include "cards/catalogue.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionutils.h"
#include "online/onlinecloud.h"
#include "online/squadbuffers.h"
#include "packs/inventorycard.h"
#include "signedincloud.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <algorithm>
#include <memory>

namespace zorv::test {

// The shipped catalogues, loaded once per test program.
struct OnlineCatalogues {
    cards::ShippedCatalogue cards = cards::ShippedCatalogue::loadOrStop();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    evolutions::EvolutionsManager evolutions;

    static OnlineCatalogues& shared() {
        static OnlineCatalogues instance;
        return instance;
    }
    // The result holds raw pointers into this object, so it must not be used after the object is
    // gone.
    online::SquadCatalogues squadCatalogues() { return {cards.cardDao.get(), formations.get(), &evolutions}; }

    // Eleven catalogue cards of different players for the formation, offset through the catalogue.
    squad::SquadBuilderPtr friendlySquad(const QString& formation, std::size_t offset,
                                         bool useBench = false) {
        auto squad = std::make_shared<squad::SquadBuilder>(formations->formation(formation), useBench);
        const auto& all = cards.cardDao->cards();
        int slot = 0;
        const int slots = useBench ? squad::SquadBuilder::kTotalSlots : squad::SquadBuilder::kStartingSlots;
        // A refused card leaves the slot open for the next one: with offset 5, if card 6 is
        // refused, slot 1 is offered card 7. The search does not wrap, so an offset near the end
        // can return a partly filled squad.
        for (std::size_t i = offset; i < all.size() && slot < slots; ++i)
            if (squad->setCard(slot, *all[i])) ++slot;
        return squad;
    }

    // An owned copy of a catalogue card that evolution `groupId` raises at its first level.
    struct Evolvable {
        cards::CardPtr card;
        std::int64_t groupId = 0;
    };
    Evolvable evolvable() {
        std::vector<std::int64_t> ids;
        for (const auto& [id, group] : evolutions.allGroups())
            if (group->evolutionLevels && !group->evolutionLevels->empty()) ids.push_back(id);
        // Lowest id first, whatever order allGroups() yields.
        std::sort(ids.begin(), ids.end());
        const auto& all = cards.cardDao->cards();
        // Only the first 400 cards are tried for each group, which bounds the search.
        for (const auto id : ids)
            for (std::size_t i = 0; i < std::min<std::size_t>(all.size(), 400); ++i) {
                const packs::InventoryCard owned(all[i]);
                const auto evolved =
                    evolutions::EvolutionUtils::makeEvolvedCardToLevel(evolutions, owned, {id}, 1);
                // An 80 card still 80 after level 1 is passed over. The pair returned holds the
                // catalogue card, not the evolved one.
                if (evolved->sbOverall() != all[i]->overall) return {all[i], id};
            }
        // No match gives an empty card and group id 0.
        return {};
    }
};

} // namespace zorv::test
