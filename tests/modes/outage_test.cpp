// Every mode's calls, made through the game's own clients as its screens make them (a client made
// for the call and let go at once where the mode does so), over the standalone server that goes
// down and comes back: each call ends, in an error while the server is down and in the server's
// answer once it is back.
#include "gamecloud.h"
#include "testsupport.h"

#include "clans/clancloudfundao.h"
#include "cloud/authenticationmanager.h"
#include "draftmaster/firestoredraftmasterdao.h"
#include "evolutions/evolutioncamp.h"
#include "evolutions/evolutionsmanager.h"
#include "market/marketcloud.h"
#include "modes/modelist.h"
#include "online/onlinecloud.h"
#include "proplayer/proplayercloudfundao.h"
#include "quizzes/votingcloud.h"
#include "rewards/rewardscloud.h"
#include "tournaments/tournamentcloud.h"
#include "trade/traderlevel.h"
#include "weekendleague/championscloudfundao.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace zorv;
using nlohmann::json;

namespace {

// Hears whether the call got the server's answer.
using Ended = std::function<void(bool answered)>;

// One call of a mode, as the mode's screen or service sends it.
struct ModeCall {
    const char* name;
    std::function<void(Ended)> send;
};

const std::vector<ModeCall>& everyModesCalls() {
    static const std::vector<ModeCall> calls{
        {"online: leaving the friendly queue",
         [](Ended ended) {
             auto cloud = online::simulationAppCloud();
             cloud->signIn([cloud, ended](const std::optional<QString>& uid) {
                 if (!uid) return ended(false);
                 cloud->call(QStringLiteral("cancelAddToQueueFriendly"),
                             json{{"responseKey", online::newDocumentId().toStdString()}},
                             [ended](const std::optional<json>& answer) { ended(answer.has_value()); });
             });
         }},
        {"trade: the trader level",
         [](Ended ended) {
             trade::TradeLevelCloudFunDao(online::simulationAppCloud())
                 .getTradeLevel([ended](auto, const auto& record) { ended(record.has_value()); });
         }},
        {"weekend league: today's top 100",
         [](Ended ended) {
             weekendleague::ChampionsCloudFunDao(online::simulationAppCloud())
                 .getTop100(true, [ended](const auto& table) { ended(table.has_value()); });
         }},
        {"weekend league: finishing",
         [](Ended ended) {
             weekendleague::ChampionsCloudFunDao(online::simulationAppCloud())
                 .finishChampions(online::newDocumentId(),
                                  [ended](const auto& totals) { ended(totals.has_value()); });
         }},
        {"market: the player's items",
         [](Ended ended) {
             market::FirebaseMarketDao(market::cloudMarketTransport())
                 .findPlayerItems([ended](const auto& items) { ended(items.has_value()); });
         }},
        {"clans: the player's clan",
         [](Ended ended) {
             clans::ClanCloudFunDao(clans::ClanTransport::cloud()).getMyClan([ended](const auto& outcome) {
                 ended(!outcome.failed);
             });
         }},
        {"tournaments: the trophies",
         [](Ended ended) {
             // The tournaments' one client, kept as long as the game keeps it.
             auto dao = std::make_shared<tournaments::FirebaseTournamentDao>();
             dao->getTournamentTrophies([dao, ended](const auto& trophies) { ended(trophies.has_value()); });
         }},
        {"ranked draft: the player's form",
         [](Ended ended) {
             auto link = draftmaster::cloudRankedLink({});
             link->signIn(QStringLiteral("Ann"), [link, ended](const std::optional<QString>& uid) {
                 if (!uid) return ended(false);
                 link->request(QStringLiteral("GET"), QStringLiteral("formresponse/") + *uid, {},
                               [ended](int status, const QByteArray&) { ended(status == 200); });
             });
         }},
        {"quizzes: the predictor's squads",
         [](Ended ended) {
             quizzes::VotingCloudFunDao(quizzes::VotingTransport::cloud({}))
                 .predictorGetAllVoting(1, [ended](const auto& squads) { ended(squads.has_value()); });
         }},
        {"pro player: the shop",
         [](Ended ended) {
             proplayer::ProPlayerCloudFunDao().getProPlayerShop(
                 [ended](const auto& shop) { ended(shop.has_value()); });
         }},
        {"evolution camp: the camp's list",
         [](Ended ended) {
             evolutions::EvolutionCampFunDao(evolutions::cloudCampTransport())
                 .getCampList([ended](const auto& code, const auto&) { ended(code.has_value()); });
         }},
        {"rewards: the day of the daily reward",
         [](Ended ended) {
             auto transport = rewards::cloudRewardsTransport();
             transport->signIn([transport, ended](bool ok) {
                 if (!ok) return ended(false);
                 transport->call(rewards::kGetRewardDay, json::object(),
                                 [ended](const std::optional<json>& answer) { ended(answer.has_value()); });
             });
         }},
    };
    return calls;
}

class ModesOutage : public ::testing::Test {
protected:
    void SetUp() override {
        const quint16 port = test::freeLowPort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(game.start(
            test::Host::ServerSqlite, {projectOf("s"), projectOf("t"), projectOf("r")},
            [this](backend::Backend& b) {
                modes::HostSetup setup;
                // The camp's level minutes come from the catalogue.
                setup.catalogues.evolutions = &evolutions;
                modes::registerModeFunctions(b, setup);
            },
            port));
        // The player's game: each backend app on its project of the server, his Game Center
        // player.
        cloud::CloudConfiguration configuration;
        configuration.backendDir = home.file("backend");
        configuration.apps[cloud::FirestoreSecondSimulationAppHelper::appName].projectId = projectOf("s");
        configuration.apps[cloud::FirestoreThirdAppHelper::appName].projectId = projectOf("t");
        configuration.apps[cloud::FirestoreSecondDraftMasterAppHelper::appName].projectId = projectOf("r");
        configuration.gameCenter.playerId = QStringLiteral("G:ann");
        configuration.gameCenter.displayName = QStringLiteral("Ann");
        test::resetGameCloud();
        cloud::CloudConfiguration::setCurrent(configuration);
        cloud::BackendApp::configureDefault();
        cloud::BackendApp::setTransport(game.device());
        auto& gameCenter = cloud::GameKitHelper::shared();
        gameCenter.authenticateLocalPlayer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gameCenter.enabled(); }, 10000));
        // Signed in on each app before the outage, as a player who has been playing: the calls
        // then go out at once, without a sign-in that the outage would fail first.
        auto& gate = cloud::AuthenticationManager::sharedInstance();
        auto signedIn = std::make_shared<int>(0);
        const auto count = [signedIn](bool ok, const std::optional<QString>&) { *signedIn += ok ? 1 : 0; };
        gate.signInSimulation(count);
        gate.signInThird(count);
        gate.getFirebaseDraftMasterPlayer(count);
        ASSERT_TRUE(QTest::qWaitFor([&] { return *signedIn == 3; }, 20000)) << *signedIn << " of 3 signed in";
    }

    void TearDown() override {
        test::resetGameCloud();
        cloud::CloudConfiguration::resetCurrent();
        game.stop();
    }

    // Sends every mode's call at once; how each ended, in the table's order (nothing: it never
    // ended), and each ends once.
    std::vector<std::optional<bool>> sendAll() {
        const auto& calls = everyModesCalls();
        auto ends = std::make_shared<std::vector<std::optional<bool>>>(calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            calls[i].send([ends, i](bool answered) {
                if ((*ends)[i]) ADD_FAILURE() << everyModesCalls()[i].name << " ended twice";
                (*ends)[i] = answered;
            });
        (void)QTest::qWaitFor(
            [&] {
                return std::all_of(ends->begin(), ends->end(), [](const auto& e) { return e.has_value(); });
            },
            90000);
        return *ends;
    }

    // The project of one backend app: the app's letter and this test's random part.
    QString projectOf(const char* app) const { return QLatin1String(app) + suffix; }

    const evolutions::EvolutionsManager evolutions;
    test::TempHome home;
    const QString suffix =
        QStringLiteral("mo%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
};

TEST_F(ModesOutage, EveryModesCallEndsInAnErrorWhileTheServerIsDownAndInItsAnswerOnceItIsBack) {
    game.takeDown();
    const auto down = sendAll();
    const auto& calls = everyModesCalls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].name);
        EXPECT_TRUE(down[i].has_value()) << "never ended with the server down";
        EXPECT_FALSE(down[i].value_or(false)) << "answered by a server that is down";
    }
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(game.bringBack());
    const auto back = sendAll();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].name);
        EXPECT_TRUE(back[i].has_value()) << "never ended with the server back";
        EXPECT_TRUE(back[i].value_or(false)) << "no answer from the server that is back";
    }
}

} // namespace
