#pragma once

#include "cards/catalogue.h"
#include "cloud/transport.h"
#include "evolutions/evolutionsmanager.h"
#include "online/onlinecloud.h"
#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "packs/inventorycard.h"
#include "proplayer/proplayer.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"
#include "weekendleague/firestorefutchampionssimulationdao.h"

#include <QTest>

#include <gtest/gtest.h>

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
    online::SquadCatalogues squadCatalogues() { return {cards.cardDao.get(), formations.get(), &evolutions}; }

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

// The game's maker of pro cards from a rating, as the app and the server install it.
inline void installProCards() {
    online::installProCardOfEntry(
        [](const nlohmann::json& entry) { return proplayer::ProPlayer::opponentCardFromEntry(entry, {}); });
}

// One player's device searching and playing through the league's client, as the pitch does,
// without its screen.
struct Device {
    Device(std::shared_ptr<cloud::Transport> t, const QString& project, QString playerId, QString name,
           squad::SquadBuilderPtr squad_)
        : transport(std::move(t))
        , squad(std::move(squad_)) {
        auto* raw = transport.get();
        auto cloud = std::make_shared<online::TransportOnlineCloud>(
            [raw]() -> cloud::Transport& { return *raw; }, project,
            [raw, project, playerId, name,
             secret = std::make_shared<QString>()](online::OnlineCloud::SignedIn done) {
                // Every later sign-in of the install presents the secret of its first.
                raw->signInWithGameCenter(
                    project, {playerId, name, *secret},
                    [done, secret](const std::optional<cloud::AuthUser>& user, const QString&) {
                        if (user && !user->secret.isEmpty()) *secret = user->secret;
                        done(user ? std::optional<QString>(user->uid) : std::nullopt);
                    });
            });
        this->cloud = cloud;
        ChampionsMatchDependencies deps;
        deps.cloud = cloud;
        deps.appVersion = 250;
        deps.catalogues = leaguetest::Catalogues::shared().squadCatalogues();
        deps.loginName = [name] { return name; };
        deps.badgeId = [] { return 1; }; // a club of the catalogue
        dao = std::make_unique<FirestoreFutChampionsSimulationDao>(deps);
    }
    void play() {
        dao->start(squad, {[this](const match::SimulationPlayer& p, const ChampSimulationResultInfo& info) {
                               opponent = p;
                               result = info;
                           },
                           {},
                           {},
                           [this](const QString& text) { failure = text; },
                           {}});
    }

    // One function call, answered before it returns; nothing when the server refused it.
    std::optional<nlohmann::json> callNow(const QString& name, const nlohmann::json& payload) {
        bool done = false;
        std::optional<nlohmann::json> answer;
        cloud->call(name, payload, [&](const std::optional<nlohmann::json>& a) {
            answer = a;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << name.toStdString();
        return answer;
    }

    std::shared_ptr<cloud::Transport> transport;
    std::shared_ptr<online::OnlineCloud> cloud;
    squad::SquadBuilderPtr squad;
    std::unique_ptr<FirestoreFutChampionsSimulationDao> dao;
    std::optional<match::SimulationPlayer> opponent;
    std::optional<ChampSimulationResultInfo> result;
    std::optional<QString> failure;
};

} // namespace zorv::weekendleague::leaguetest
