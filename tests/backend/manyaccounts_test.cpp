// Many accounts, each inside its own caps, against one server process: what they share (a queue's
// turn, the memory of what waits to be sent, a player's minute over his connections) stays bounded
// for everyone else.

#include "clientwaits.h"
#include "testsupport.h"

#include "pgtestcluster.h"
#include "serverprocess.h"

#include "backend/backend.h"
#include "clans/clanserver.h"
#include "cloud/remotetransport.h"
#include "modes/pairingsweep.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

QString randomProject() {
    return QStringLiteral("m%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

double p99(std::vector<double> times) {
    if (times.empty()) return 1e9;
    std::sort(times.begin(), times.end());
    return times[times.size() * 99 / 100];
}

// The server binary on PostgreSQL (the shared cluster) with `threads` request threads, or on SQLite
// in a folder of its own, with `config` as its file.
class ServerOnStore {
public:
    bool start(bool postgres, int threads, const QByteArray& config) {
        QFile file(m_files.filePath(QStringLiteral("server.json")));
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(config);
        file.close();
        QStringList arguments{"--port", "0", "--projects", project, "--config", file.fileName()};
        if (postgres)
            arguments << "--postgres" << test::sharedCluster().connection() << "--workers"
                      << QString::number(threads);
        else
            arguments << "--data" << m_files.filePath(QStringLiteral("data"));
        return process.startWith({}, arguments);
    }

    QTemporaryDir m_files;
    const QString project = randomProject();
    test::ServerProcess process;
};

// ---- a queue's turn ------------------------------------------------------------------------------

// 200 players each keep two trade searches in flight, on a connection each, as accounts made over
// days would: every request thread of the server could wait for the queue's one turn, and each
// thread has their searches queued before anyone else's request. Another player's reads go on
// meanwhile, and his own trade search is served after the game's retries. (A server on SQLite has
// one request thread for everyone and no turn to wait for, but all 400 searches queued on it.)
class ManyAccountsInOneQueue : public ::testing::TestWithParam<bool> {};

TEST_P(ManyAccountsInOneQueue, LeaveTheOtherPlayersReadingAndSearching) {
    const bool postgres = GetParam();
    if (postgres && !test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    constexpr int kThreads = 15;
    constexpr int kAccounts = 200;
    ServerOnStore server;
    // Every account from this one address, made now: the caps on new players and connections of
    // an address are not what is tried here.
    ASSERT_TRUE(server.start(
        postgres, kThreads,
        R"({"limits": {"newPlayersPerAddressPerMinute": 0, "newPlayersPerPrefixPerMinute": 0, "connectionsPerAddress": 0}})"));
    const QString project = server.project;
    std::vector<std::unique_ptr<RemoteTransport>> theirs;
    std::vector<QString> accounts;
    for (int i = 0; i < kAccounts; ++i) {
        QString secret;
        for (int c = 0; c < 2; ++c) {
            theirs.push_back(std::make_unique<RemoteTransport>(test::localServer(server.process.port())));
            const auto user =
                test::signInAndWait(*theirs.back(), project, QStringLiteral("G:a%1").arg(i), secret);
            ASSERT_TRUE(user);
            accounts.push_back(user->uid);
            if (!user->secret.isEmpty()) secret = user->secret;
        }
    }
    RemoteTransport reader(test::localServer(server.process.port())),
        searcher(test::localServer(server.process.port()));
    const auto readerUser = test::signInAndWait(reader, project, QStringLiteral("G:reader"));
    const auto searcherUser = test::signInAndWait(searcher, project, QStringLiteral("G:searcher"));
    ASSERT_TRUE(readerUser && searcherUser);

    struct Run {
        bool running = true;
        QElapsedTimer clock;
        std::vector<double> reads;
        qint64 readSent = -1;
        std::map<std::string, int> answers;
        int searchTries = 0;
        bool searched = false;
        std::function<void(std::size_t)> searchOn;
        std::function<void()> readOn, searchOwn;
    };
    auto run = std::make_shared<Run>();
    std::weak_ptr<Run> weak = run;
    const Json search{{"version", 999}};
    // Answered, a search is sent again at once; refused, a moment later, as the game retries.
    run->searchOn = [&, weak](std::size_t i) {
        theirs[i]->callFunction(project, {}, "addToQueueTrade", search, accounts[i],
                                [weak, i](const CallResult& r) {
                                    const auto run = weak.lock();
                                    if (!run || !run->running) return;
                                    ++run->answers[r.ok() ? std::string("ok") : r.error().code];
                                    if (r.ok())
                                        run->searchOn(i);
                                    else
                                        QTimer::singleShot(20, [weak, i] {
                                            if (const auto run = weak.lock(); run && run->running)
                                                run->searchOn(i);
                                        });
                                });
    };
    run->readOn = [&, weak] {
        weak.lock()->readSent = weak.lock()->clock.nsecsElapsed();
        reader.getDocument(project, "TradeLevels/" + readerUser->uid, [weak](const auto&, const auto&) {
            const auto run = weak.lock();
            if (!run) return;
            run->reads.push_back(double(run->clock.nsecsElapsed() - run->readSent) / 1e6);
            run->readSent = -1;
            if (run->running) run->readOn();
        });
    };
    // The game tries a refused search again after a quarter of a second.
    run->searchOwn = [&, weak] {
        searcher.callFunction(project, {}, "addToQueueTrade", search, searcherUser->uid,
                              [weak](const CallResult& r) {
                                  const auto run = weak.lock();
                                  if (!run) return;
                                  ++run->searchTries;
                                  if (r.ok()) {
                                      run->searched = true;
                                      return;
                                  }
                                  if (run->running)
                                      QTimer::singleShot(250, [weak] {
                                          if (const auto run = weak.lock()) run->searchOwn();
                                      });
                              });
    };
    run->clock.start();
    for (std::size_t i = 0; i < theirs.size(); ++i)
        run->searchOn(i);
    // Once the queue is full of theirs.
    QTest::qWait(500);
    run->reads.clear();
    run->readOn();
    run->searchOwn();
    QTest::qWait(4000);
    run->running = false;
    QTest::qWait(300);
    if (run->readSent >= 0) run->reads.push_back(double(run->clock.nsecsElapsed() - run->readSent) / 1e6);

    // A read queued behind searches that all wait for the one turn, or behind all the searches
    // queued on the thread, waits as long as they do (hundreds of milliseconds at 200 accounts);
    // the bound tells that apart from a busy machine's slow read, which the benchmarks measure.
    EXPECT_GT(run->reads.size(), 50u);
    EXPECT_LT(p99(run->reads), 250.0) << run->answers["ok"] << " of their searches served, "
                                      << run->answers[backend::errc::unavailable] << " refused";
    EXPECT_GT(run->answers["ok"], 0) << "their searches are served meanwhile";
    EXPECT_TRUE(run->searched) << "his own search, after " << run->searchTries << " tries";
}

INSTANTIATE_TEST_SUITE_P(Stores, ManyAccountsInOneQueue, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

// ---- a player's minute ---------------------------------------------------------------------------

class OnePlayersMinute : public ::testing::TestWithParam<bool> {};

// One player signed in on eight connections, one on each request thread, sends his chat lines on
// each in turn: he is held to his minute over all of them, not given one per thread.
TEST_P(OnePlayersMinute, HoldsHisChatOverAllHisConnections) {
    const bool postgres = GetParam();
    if (postgres && !test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    ServerOnStore server;
    ASSERT_TRUE(server.start(postgres, 8, "{}"));
    std::vector<std::unique_ptr<RemoteTransport>> his;
    QString uid, secret;
    for (int i = 0; i < 8; ++i) {
        his.push_back(std::make_unique<RemoteTransport>(test::localServer(server.process.port())));
        const auto user =
            test::signInAndWait(*his.back(), server.project, QStringLiteral("G:chatty"), secret);
        ASSERT_TRUE(user);
        uid = user->uid;
        if (!user->secret.isEmpty()) secret = user->secret;
    }
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const auto created = test::callAndWait(*his[0], server.project, "createClan", look, uid);
    ASSERT_TRUE(created.ok());
    const std::string clan = created.data()["clan"].value("clanId", "");
    ASSERT_FALSE(clan.empty()) << created.data().dump();
    std::map<std::int64_t, int> answers;
    for (int i = 0; i < 100; ++i) {
        const auto sent =
            test::callAndWait(*his[i % his.size()], server.project, "sendMsgToClan",
                              Json{{"clanId", clan}, {"msg", "line " + std::to_string(i)}}, uid);
        ASSERT_TRUE(sent.ok()) << sent.error().code;
        ++answers[sent.data().value("res", std::int64_t(-1))];
    }
    EXPECT_EQ(answers[clans::server::kOk], 60) << "his minute, over all his connections";
    EXPECT_EQ(answers[clans::server::kOperationLimit], 40);
}

INSTANTIATE_TEST_SUITE_P(Stores, OnePlayersMinute, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

// ---- what pairings leave behind -------------------------------------------------------------------

class PairingSweeps : public ::testing::TestWithParam<bool> {};

// A match, a trade with its messages and answers, all a day old, go at the next round; the ones
// made since stay, and so does everything before its day is out.
TEST_P(PairingSweeps, RemoveWhatADayOldPairingLeftAndKeepTheRest) {
    const bool postgres = GetParam();
    if (postgres && !test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    auto backend = postgres ? test::sharedClusterBackend(randomProject().toStdString())
                            : std::make_unique<backend::Backend>("");
    auto& docs = backend->documents();
    const auto pairing = [&] {
        std::vector<std::string> paths;
        paths.push_back("FMatch/" +
                        docs.add("FMatch", Json{{"seed", 1}, {"players", {"ann", "bob"}}}).value());
        paths.push_back("FResp/" + docs.add("FResp", Json{{"matchId", "m"}, {"players", {"ann"}}}).value());
        const std::string trade = docs.add("TMatch", Json{{"players", {"ann", "bob"}}}).value();
        paths.push_back("TMatch/" + trade);
        paths.push_back("Trade3/" + trade + "/bob/" +
                        docs.add("Trade3/" + trade + "/bob", Json{{"m", 1}}).value());
        paths.push_back("TResp3/" + docs.add("TResp3", Json{{"players", {"bob"}}}).value());
        paths.push_back("TourResp/" +
                        docs.add("TourResp", Json{{"r", "room"}, {"s", 1}, {"players", {"ann"}}}).value());
        return paths;
    };
    const auto round = [&](std::int64_t at) {
        int removed = 0;
        // As the server's sweep runs it: ordered by its lock.
        backend::runRetrying(backend->store(), [&] {
            backend->store().orderByLocks();
            removed = modes::PairingSweep::sweep(*backend, at);
        });
        return removed;
    };
    const auto present = [&](const std::vector<std::string>& paths) {
        int n = 0;
        for (const auto& path : paths)
            n += docs.get(path).has_value();
        return n;
    };
    const std::int64_t start = 1'700'000'000'000;
    constexpr std::int64_t kHour = 3'600'000;
    const auto old = pairing();
    EXPECT_EQ(round(start), 0);
    const auto fresh = pairing();
    EXPECT_EQ(round(start + 23 * kHour), 0) << "a day is not out yet";
    EXPECT_EQ(present(old), 6);
    EXPECT_EQ(round(start + 24 * kHour + 1), 6);
    EXPECT_EQ(present(old), 0) << "a day old";
    EXPECT_EQ(present(fresh), 6) << "made after the day's note";
    EXPECT_EQ(round(start + 47 * kHour + 1), 6) << "their day is out too";
    EXPECT_EQ(present(fresh), 0);

    // A tournament room goes four weeks after it opened (by the server's time it wrote), with its
    // seats, scores, filling mark and the entries of its players that still name it; one opened
    // since stays, and so do its players' entries and what they hold of other tournaments.
    const auto room = [&](std::int64_t num, std::int64_t openedMs, const std::string& player) {
        const std::string id =
            docs.add("TourRoomInfo", Json{{"num", num}, {"since", openedMs / 1000}, {"seats", {player, ""}}})
                .value();
        std::vector<std::string> paths{"TourRoomInfo/" + id, "TourRoom/" + id + "/players/0",
                                       "TourRoom/" + id + "/players/1", "TourRoom/" + id + "/players/s",
                                       "TourFilling/" + std::to_string(num)};
        for (std::size_t i = 1; i < paths.size(); ++i)
            docs.set(paths[i], Json{{"room", id}, {"players", {player}}});
        docs.set("TourEntries/" + player, Json{{std::to_string(num), {{"s", 1}, {"r", id}}}}, true);
        return paths;
    };
    constexpr std::int64_t kDay = 24 * kHour;
    const std::int64_t later = start + 30 * kDay;
    const auto oldRoom = room(2, later - 28 * kDay - 1000, "ann");
    const auto freshRoom = room(20, later - 27 * kDay, "ann");
    EXPECT_EQ(present(oldRoom), 5);
    EXPECT_EQ(round(later), 5) << "the old room's record, seats, scores and filling mark";
    EXPECT_EQ(present(oldRoom), 0);
    EXPECT_EQ(present(freshRoom), 5);
    EXPECT_EQ(docs.get("TourEntries/ann").value_or(Json()),
              (Json{{"20", {{"s", 1}, {"r", docs.list("TourRoomInfo").at(0).id}}}}))
        << "the old room's entry went, the fresh one's stayed";
    EXPECT_EQ(round(later + kDay), 5) << "its four weeks are out too";
    EXPECT_FALSE(docs.get("TourEntries/ann")) << "an entries record left empty goes";
}

INSTANTIATE_TEST_SUITE_P(Stores, PairingSweeps, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

} // namespace
