#pragma once

// A second device for the league's tests: it needs the test framework, which the benchmarks that
// share the catalogue fixture do not link.
#include "cloud/transport.h"
#include "leaguefixture.h"
#include "online/onlinecloud.h"
#include "signedincloud.h"
#include "weekendleague/championsfunctions.h"
#include "weekendleague/firestorefutchampionssimulationdao.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zorv::weekendleague::leaguetest {

// The league's server functions on the shipped catalogues, a generated opponent after the given
// wait; every player's pro player is rated 61 here, whatever the devices hold.
inline void registerLeague(backend::Backend& b, int generatedOpponentAfterMs) {
    auto& cat = Catalogues::shared();
    ChampionsServerOptions options;
    options.cards = cat.cards.cardDao.get();
    options.formations = cat.formations.get();
    options.evolutions = &cat.evolutions;
    options.generatedOpponentAfterMs = generatedOpponentAfterMs;
    options.proEntry = [](const std::string&) { return proEntry(61, 72); };
    options.proCard = proCards();
    registerChampionsFunctions(b, options);
}

// One player's device searching and playing through the league's client, as the pitch does,
// without its screen.
struct Device {
    Device(std::shared_ptr<cloud::Transport> t, const QString& project, QString playerId, QString name,
           squad::SquadBuilderPtr squad_)
        : transport(std::move(t))
        , squad(std::move(squad_)) {
        auto cloud = test::signedInCloud(*transport, project, playerId, name);
        this->cloud = cloud;
        ChampionsMatchDependencies deps;
        deps.cloud = cloud;
        deps.appVersion = 250;
        deps.catalogues = leaguetest::Catalogues::shared().squadCatalogues(proCards());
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
                           [this](const QString& text) { progress = text; }});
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
    // The search's last word on its way ("draftmaster_connected" once queued and listening).
    QString progress;
};

} // namespace zorv::weekendleague::leaguetest
