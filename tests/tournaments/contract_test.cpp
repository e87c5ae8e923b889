// The tournament functions as a game reaches them, on the embedded backend and through the
// standalone server: the caller is the connection's signed-in player, the server fills and scores
// the room, and only the room's players read it.
#include "../online/onlinefixture.h"
#include "contracthosts.h"
#include "testsupport.h"
#include "tournaments/tournamentdefs.h"

#include "tournaments/tournamentrun.h"
#include "tournaments/tournamentserver.h"

#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/gamekithelper.h"
#include "cloud/remotetransport.h"

#include <QTest>

#include <set>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

// Runs each test on every host through HostUnderTest. The server's clock is the member `now`, so
// tests move the room's wait by hand instead of sleeping.
class TournamentContract : public test::HostUnderTest {
protected:
    TournamentContract()
        : HostUnderTest("t") {}

    void SetUp() override {
        (void)install([this](backend::Backend& b) {
            tournaments::server::TournamentServerOptions o;
            // The same version as in entry() and in the status calls; the three have to change
            // together.
            o.tournamentVersion = 4;
            o.fillAfterSeconds = 5;
            // The clock reads the member at each call, so a later change to `now` reaches a server
            // that is already installed.
            o.clock = [this] { return now; };
            if (withCatalogue) {
                auto& shipped = test::OnlineCatalogues::shared();
                // The options take the address of this catalogue, so it is static to outlast the
                // function and the server that uses it.
                static const tournaments::TournamentDao kinds(*shipped.cards.leagueDao);
                o.catalogue = {shipped.cards.cardDao.get(), shipped.formations.get(), &kinds};
            }
            // Without a catalogue the server cannot look up the cards, so entries go in unchecked.
            // That is what lets entry() send card 5 eleven times.
            o.uncheckedEntries = !withCatalogue;
            tournaments::server::registerTournamentFunctions(b, o);
        });
    }

    // The outer optional says whether an answer came, the inner one whether it held a document. A
    // refused read and a missing document both come back empty, so callers can only tell readable
    // from not readable.
    std::optional<Json> read(Transport& t, const QString& path) {
        std::optional<std::optional<Json>> out;
        t.getDocument(project, path, [&](const std::optional<Json>& data, const QString& error) {
            out = error.isEmpty() ? data : std::nullopt;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        return out ? *out : std::nullopt;
    }
    static Json entry() {
        return Json{{"tournamentVersion", 4},
                    {"tournamentNum", 2},
                    {"formation", "4-4-2"},
                    {"teamName", "Team"},
                    {"players", std::vector<int>(11, 5)},
                    {"flag", 3},
                    {"kitId", 1},
                    {"kitCdId", 2},
                    {"evolutionBuffer", Json::array()},
                    {"withPro", false}};
    }

    // The server's own catalogue decides the entry rules.
    bool withCatalogue = false;
    std::int64_t now = 100;
};

TEST_P(TournamentContract, TheServerSeatsFillsAndScoresTheRoomForItsPlayersOnly) {
    auto a = client();
    auto b = client();
    // Eve signs in but never enters the tournament; she stands for the outsider whose read of the
    // room has to fail.
    auto e = client();
    const QString ann = signIn(*a, "G:ann");
    const QString bob = signIn(*b, "G:bob");
    const QString eve = signIn(*e, "G:eve");
    ASSERT_FALSE(ann.isEmpty());

    // The list is the caller's, whatever the payload names.
    const Json list =
        call(*a, ann, "getTournaments", {{"ios", 1}, {"version", 1}, {"uid", bob.toStdString()}});
    EXPECT_EQ(list["uid"], ann.toStdString());
    // The payload says version 1, but the list carries the server's own version.
    EXPECT_EQ(list["version"], 4);
    ASSERT_EQ(list["tournaments"].size(), 35u);

    const Json seatedAnn = call(*a, ann, "addToQueueTournaments", entry());
    ASSERT_EQ(seatedAnn["res"], 0);
    const QString respKey = QString::fromStdString(seatedAnn["respKey"].get<std::string>());
    // The queue call returns only a key; the room and the status are in the document under that
    // key.
    const auto answer = read(*a, QStringLiteral("TourResp/") + respKey);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(read(*b, QStringLiteral("TourResp/") + respKey)) << "the answer is its owner's";
    const QString room = QString::fromStdString((*answer)["r"].get<std::string>());
    EXPECT_EQ((*answer)["s"], 1);

    // The clock has not moved since Ann's entry, so her room is still waiting and Bob takes the
    // next seat in it.
    ASSERT_EQ(call(*b, bob, "addToQueueTournaments", entry())["res"], 0);
    const QString players = QStringLiteral("TourRoom/%1/players").arg(room);

    // Ann's room listener hears the seats, then (after the wait) the generated ones and the scores.
    std::vector<QString> added;
    // Paths are cut down to the last part, the document id: a seat number or "s". Only added
    // documents count, so a later change to a seat does not raise the total.
    const auto token = a->listen(project, players, [&](const DocumentSnapshot& snap) {
        for (const auto& c : snap.changes)
            if (c.type == backend::ChangeType::Added) added.push_back(c.path.section(QLatin1Char('/'), -1));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.size() == 2; }, 5000));
    // From 100 to 106 is more than the five-second wait, so the room may now be filled.
    now += 6;
    EXPECT_EQ(call(*a, ann, "checkTournamentStatus", {{"tournamentVersion", 4}, {"tournamentNum", 2}})["res"],
              1);
    // Sixteen seats and the scores make 17 documents. The scores have to be the last, so that a
    // listener knows every player by the time they arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.size() == 17; }, 5000));
    EXPECT_EQ(added.back(), QStringLiteral("s"));
    a->removeListener(token);

    const auto scores = read(*b, players + QStringLiteral("/s"));
    ASSERT_TRUE(scores);
    const auto goals = (*scores)["scores"].get<std::vector<int>>();
    // Sixteen players need 8 + 4 + 2 + 1 = 15 matches, with two goal counts each. The loop below
    // takes them in pairs; no pair may be equal, since a knockout match needs a winner.
    ASSERT_EQ(goals.size(), 30u);
    for (std::size_t i = 0; i < goals.size(); i += 2)
        EXPECT_NE(goals[i], goals[i + 1]) << "match " << i / 2;
    EXPECT_FALSE(read(*e, players + QStringLiteral("/0"))) << "outside the room";

    // Only the server writes the room.
    std::optional<QString> refused;
    // Ann has a seat and may read the room, so a refusal here comes from the ban on writing and
    // not from being outside.
    a->writeDocument(project, players + QStringLiteral("/s"), Transport::WriteKind::Set,
                     Json{{"scores", {9, 0}}, {"players", {ann.toStdString()}}},
                     [&](const QString& error) { refused = error; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }, 5000));
    EXPECT_FALSE(refused->isEmpty());

    // Ann watches every round; the room's winner, whoever it is, holds a cup.
    for (int r = 1; r <= 4; ++r)
        call(*a, ann, "increaseTournamentRound",
             {{"tournamentVersion", 4}, {"tournamentNum", 2}, {"currentRound", r}});
    // After the fourth round, the final of sixteen players, she no longer counts as seated, and
    // the check goes from 1 to 0.
    EXPECT_EQ(call(*a, ann, "checkTournamentStatus", {{"tournamentVersion", 4}, {"tournamentNum", 2}})["res"],
              0);
    // The scores differ from run to run and Ann may not have won, so only the shape of the answer
    // is checked.
    const Json trophies = call(*a, ann, "getTournamentTrophies", Json::object())["trophies"];
    EXPECT_TRUE(trophies.is_object());
    // The finished run is listed as finished; a new entry seats Ann in a new room.
    const auto listed = [&] {
        // Asks the server anew at each use, because the same entry is compared before and after
        // the second start.
        const Json answer = call(*a, ann, "getTournaments", {{"ios", 1}, {"version", 1}});
        for (const auto& t : answer["tournaments"])
            if (t["n"] == 2) return t;
        return Json();
    };
    EXPECT_EQ(listed()["s"], 5);
    ASSERT_EQ(call(*a, ann, "addToQueueTournaments", entry())["res"], 0);
    EXPECT_EQ(listed()["s"], 1);
    EXPECT_NE(listed()["r"], room.toStdString());
}

// The game's own link to the server on PostgreSQL: Ann's run hears her room; while she watches her
// first match the server's store comes back and the room's listener starts over with every seat and
// the scores again. The run takes that as the room it is, and the round she watched counts.
TEST_P(TournamentContract, TheGamesRunPlaysOnWhenItsRoomsListenerStartsOver) {
    // The other hosts are skipped, as they have no shared store whose listeners could be
    // restarted.
    if (GetParam() != test::Host::ServerPostgres) GTEST_SKIP() << "listeners start over on a shared store";
    test::TempHome home;
    cloud::CloudConfiguration configuration;
    configuration.backendDir = home.file("backend");
    // The game's app has to point to the project that the fixture installed the functions in, or
    // its calls would go elsewhere.
    configuration.apps[cloud::FirestoreSecondSimulationAppHelper::appName].projectId = project;
    configuration.gameCenter.playerId = QStringLiteral("G:ann");
    configuration.gameCenter.displayName = QStringLiteral("Ann");
    // These objects are shared by the whole process, so they are cleared before the test and again
    // after it; otherwise one test's player and transport would leak into the next.
    const auto resetCloud = [] {
        cloud::resetExtraBackendAppHelpers();
        cloud::GameKitHelper::resetShared();
        cloud::BackendApp::resetAll();
    };
    resetCloud();
    // A shared_ptr built with a deleter runs it even for a null pointer, so this cleans up on
    // every way out, including an ASSERT that returns early. Being declared before the link and
    // the client, it runs after they are gone.
    const std::shared_ptr<void> restore(nullptr, [resetCloud](void*) {
        resetCloud();
        cloud::CloudConfiguration::resetCurrent();
    });
    cloud::CloudConfiguration::setCurrent(configuration);
    cloud::BackendApp::configureDefault();
    cloud::BackendApp::setTransport(std::make_shared<RemoteTransport>(serverUrl()));
    cloud::GameKitHelper::shared().authenticateLocalPlayer();
    ASSERT_TRUE(QTest::qWaitFor([] { return cloud::GameKitHelper::shared().enabled(); }, 5000));

    using namespace tournaments;
    auto link = cloudTournamentTransport();
    FirebaseTournamentDao dao(link);
    std::optional<bool> signedIn;
    dao.signIn([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn.has_value(); }, 5000));
    ASSERT_TRUE(*signedIn);
    bool listed = false;
    // The uid from the list is kept because the run is later built with it, to know which of the
    // sixteen players is its own.
    dao.getTournaments([&](RetrieveTournamentResult, auto, std::int64_t, QString uid) {
        dao.setServerUid(uid);
        listed = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed; }, 5000));
    ASSERT_TRUE(dao.serverUid());

    struct Start : StartTournamentCallBack {
        std::optional<RoomStatus> status;
        std::optional<FailedReason> failed;
        void onRoomStatus(const RoomStatus& s) override { status = s; }
        void onFailed(FailedReason reason) override { failed = reason; }
    };
    auto start = std::make_shared<Start>();
    QueuePlayer entry;
    entry.n = QStringLiteral("Team");
    entry.f = QStringLiteral("4-4-2");
    entry.p = std::vector<std::int64_t>(11, 5);
    entry.c = 3;
    entry.k = 1;
    entry.k2 = 2;
    entry.i = true;
    entry.ev = std::vector<std::int64_t>{};
    const auto task = dao.startTournament(2, start, entry);
    // Waits for either outcome, so a refused entry ends the wait at once and not after ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->status || start->failed; }, 10000));
    ASSERT_TRUE(start->status && start->status->r) << "the entry was refused";

    // The run as the bracket screen holds it, counting its listener's fresh starts.
    struct Watcher : RetrievePlayersCallBack {
        // Holds the run by reference, so the run has to outlive it; that is why the run is
        // declared first below. Each event is passed on unchanged, and only the fresh starts are
        // counted as well.
        explicit Watcher(TournamentRun& run)
            : run(run) {}
        void playerAdded(int seat, ParticipantPtr p) override { run.playerAdded(seat, std::move(p)); }
        void scoresArrived(const std::vector<Score>& s) override { run.scoresArrived(s); }
        void roomStartedOver() override {
            ++startedOver;
            run.roomStartedOver();
        }
        void roomInvalid(const QString& reason) override { run.roomInvalid(reason); }
        TournamentRun& run;
        int startedOver = 0;
    };
    ActiveTournament tournament;
    tournament.num = 2;
    tournament.status = TournamentStatus::WAIT_FOR_PLAYERS;
    tournament.room = start->status->r;
    TournamentRunHooks hooks;
    // Grants each claim, so no reward store is needed here.
    hooks.claimOnce = [](const QString&, const rewards::RewardList&) { return true; };
    TournamentRun run(tournament, *dao.serverUid(), hooks);
    auto watcher = std::make_shared<Watcher>(run);
    const auto room = dao.listenRoomPlayers(*tournament.room, watcher);
    // The room fills with generated players once its wait is over, and is scored.
    now += 6;
    std::optional<nlohmann::json> checked;
    // Sent over the link directly, since the client makes this check only as part of a start. An
    // unanswered call is stored as a null value, so the wait ends in that case too.
    link->call(QStringLiteral("checkTournamentStatus"), {{"tournamentVersion", 4}, {"tournamentNum", 2}},
               [&](const std::optional<nlohmann::json>& answer) { checked = answer.value_or(Json()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked.has_value(); }, 5000));
    // Waits for any state but WAITING, so that a run that went wrong stops here and the next line
    // prints its error.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.state() != TournamentRun::State::WAITING; }, 10000));
    ASSERT_EQ(run.state(), TournamentRun::State::READY) << run.error().toStdString();
    // Taken before the restart and used after it: the score she watched has to be valid still when
    // the room has been delivered a second time.
    const auto replay = run.prepareReplay();
    ASSERT_TRUE(replay);

    ASSERT_TRUE(test::restartListeners(project.toStdString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher->startedOver >= 2; }, 10000))
        << "the room's listener started over";
    EXPECT_EQ(run.state(), TournamentRun::State::READY) << run.error().toStdString();
    EXPECT_TRUE(run.finishRound(replay->score.goals1, replay->score.goals2)) << "the watched round counts";
    // Ann may have won or lost the match, as the scores are random. Either way the bracket moves
    // past its first round.
    EXPECT_GE(run.bracket().currentRound(), 1) << "on to the next round, or out of it";
    EXPECT_NE(run.state(), TournamentRun::State::ERROR);
    room->stopListening();
    task->stopListening();
}

// Eleven catalogue cards of different players that pass `keep`.
std::vector<std::int64_t> elevenOf(const std::function<bool(const cards::Card&)>& keep) {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> players;
    // The order of the conditions matters: a player is marked as used only when one of his cards
    // is kept, so a rejected card does not bar his other ones. The result is shorter than eleven
    // if the catalogue runs out of matching players.
    for (const auto& c : test::OnlineCatalogues::shared().cards.cardDao->cards())
        if (ids.size() < 11 && keep(*c) && players.insert(c->playerId).second) ids.push_back(c->id);
    return ids;
}

// The same hosts, the server holding the game's catalogue.
class TournamentRulesContract : public TournamentContract {
protected:
    void SetUp() override {
        // Set before the base class runs, because its SetUp() reads the flag while it installs the
        // server.
        withCatalogue = true;
        TournamentContract::SetUp();
    }
};

TEST_P(TournamentRulesContract, TheServerChecksTheTournamentsRuleItself) {
    auto a = client();
    const QString ann = signIn(*a, "G:ann");
    ASSERT_FALSE(ann.isEmpty());
    auto bronze = entry();
    bronze["tournamentNum"] = 23;
    bronze["players"] = elevenOf([](const cards::Card& c) { return c.isBronzeKind() && c.overall <= 64; });
    // A copy of the bronze entry in which only the players are replaced, so the different answers
    // can only come from the cards.
    auto gold = bronze;
    gold["players"] = elevenOf([](const cards::Card& c) { return c.overall >= 75; });
    // With fewer than eleven players the entry could be refused for its size, and the refusal
    // below would say nothing about the bronze rule.
    ASSERT_EQ(gold["players"].size(), 11u);
    EXPECT_EQ(call(*a, ann, "addToQueueTournaments", gold)["res"], 2)
        << "a gold eleven in the bronze tournament";
    EXPECT_EQ(
        call(*a, ann, "checkTournamentStatus", {{"tournamentVersion", 4}, {"tournamentNum", 23}})["res"], 0)
        << "nothing seated";
    // The same account gets in straight after the refusal, so the rejected entry has left nothing
    // that blocks a new one.
    EXPECT_EQ(call(*a, ann, "addToQueueTournaments", bronze)["res"], 0);
}

// A suite with parameters runs only when it is instantiated, and the derived class is a suite of
// its own, so each of the two needs its line.
INSTANTIATE_TEST_SUITE_P(Hosts, TournamentContract, test::kEveryHost, test::HostName{"Server"});
INSTANTIATE_TEST_SUITE_P(Hosts, TournamentRulesContract, test::kEveryHost, test::HostName{"Server"});

} // namespace
