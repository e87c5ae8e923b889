#pragma once

#include "cards/catalogue.h"
#include "evolutions/evolutionsmanager.h"
#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "packs/inventorycard.h"
#include "proplayer/proplayer.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <memory>
#include <string>

namespace zorv::weekendleague::leaguetest {

// The shipped catalogues, loaded once for the whole test program.
struct Catalogues {
    cards::ShippedCatalogue cards = cards::ShippedCatalogue::loadOrStop();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    evolutions::EvolutionsManager evolutions;

    static Catalogues& shared() {
        static Catalogues instance;
        return instance;
    }
    online::SquadCatalogues squadCatalogues(online::ProCardOfEntry proCard = {}) {
        return {cards.cardDao.get(), formations.get(), &evolutions, std::move(proCard)};
    }

    // 23 owned copies (inventory ids from `firstInventoryId`) of different players, offset
    // through the catalogue; `count` below 23 leaves the last slots empty.
    squad::SquadBuilderPtr ownedSquad(std::size_t offset, std::int64_t firstInventoryId = 100,
                                      int count = 23) {
        auto squad =
            std::make_shared<squad::SquadBuilder>(formations->formation(QStringLiteral("4-4-2")), true);
        const auto& all = cards.cardDao->cards();
        int slot = 0;
        for (std::size_t i = offset; i < all.size() && slot < count; ++i) {
            packs::InventoryCard owned(all[i]);
            owned.inventoryId = firstInventoryId + slot;
            if (squad->setCard(slot, squad::SBCardImpl::initFromInventoryCard(owned))) ++slot;
        }
        return squad;
    }
};

// A server's rating of a pro player, the default man's looks with the given ratings.
inline nlohmann::json proEntry(std::int64_t overall, std::int64_t shooting) {
    const auto words = proplayer::ProPlayer::makeDefault(true)->serialize();
    return {{"ovr", overall},
            {"sho", shooting},
            {"colorsLong", std::to_string(words.colorsLong)},
            {"partsLong1", std::to_string(words.partsLong1)},
            {"partsLong2", std::to_string(words.partsLong2)},
            {"infosLong", std::to_string(words.infosLong)}};
}

// The maker of pro cards from a rating, as the server hands it to the league.
inline online::ProCardOfEntry proCards() {
    return [](const nlohmann::json& entry) { return proplayer::ProPlayer::opponentCardFromEntry(entry, {}); };
}

} // namespace zorv::weekendleague::leaguetest
