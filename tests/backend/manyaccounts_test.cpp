// Many accounts, each inside its own caps, against one server process: what they share (a queue's
// turn, the memory of what waits to be sent, a player's minute over his connections) stays bounded
// for everyone else.

#include "backtoback.h"
#include "clientwaits.h"
#include "testsupport.h"

#include "pgtestcluster.h"
#include "serverprocess.h"

#include "backend/backend.h"
#include "backend/pgstore.h"
#include "clans/clanserver.h"
#include "cloud/remotetransport.h"
#include "modes/pairingsweep.h"
#include "trade/tradefunctions.h"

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
// days would: every request thread of the server has their searches queued before anyone else's
// request. Other players, one on each request thread, read their own documents meanwhile, and one
// more searches once, as the game does, trying again a quarter of a second after a refusal. (A
// server on SQLite has one request thread for everyone and no turn to wait for, but all 400
// searches queued on it.)
class ManyAccountsInOneQueue : public ::testing::TestWithParam<bool> {};

TEST_P(ManyAccountsInOneQueue, LeaveTheOtherPlayersReadingAndSearching) {
    const bool postgres = GetParam();
    if (postgres && !test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    constexpr int kThreads = 15;
    constexpr int kAccounts = 200;
    constexpr int kReads = 20;
    constexpr int kDeadlineMs = 60000;
    ServerOnStore server;
    // Every account from this one address, made now: the caps on new players and connections of
    // an address are not what is tried here. A call that waited for the queue's turn would wait
    // for as long as the test holds it below, and so would whatever queued behind it.
    ASSERT_TRUE(server.start(
        postgres, kThreads,
        R"({"limits": {"newPlayersPerAddressPerMinute": 0, "newPlayersPerPrefixPerMinute": 0, "connectionsPerAddress": 0, "turnWaitTimeoutMs": 120000}})"));
    const QString project = server.project;
    // The readers first: connections go to the request threads in turn, one reader on each.
    std::vector<std::unique_ptr<RemoteTransport>> readers;
    std::vector<QString> readerIds;
    for (int i = 0; i < kThreads; ++i) {
        readers.push_back(std::make_unique<RemoteTransport>(test::localServer(server.process.port())));
        const auto user = test::signInAndWait(*readers.back(), project, QStringLiteral("G:reader%1").arg(i));
        ASSERT_TRUE(user);
        readerIds.push_back(user->uid);
    }
    RemoteTransport searcher(test::localServer(server.process.port()));
    const auto searcherUser = test::signInAndWait(searcher, project, QStringLiteral("G:searcher"));
    ASSERT_TRUE(searcherUser);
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

    const Json search{{"version", 999}};
    const auto answerCode = [](const CallResult& r) { return r.ok() ? std::string("ok") : r.error().code; };
    // Answered, a search of theirs is sent again at once; refused, a moment later, as the game
    // retries.
    test::BackToBack searches(
        theirs.size(),
        [&](std::size_t i, auto answered) {
            theirs[i]->callFunction(project, {}, "addToQueueTrade", search, accounts[i],
                                    [answerCode, answered](const CallResult& r) { answered(answerCode(r)); });
        },
        20);
    test::BackToBack reads(readers.size(), [&](std::size_t i, auto answered) {
        readers[i]->getDocument(project, "TradeLevels/" + readerIds[i],
                                [answered](const auto&, const QString& error) {
                                    answered(error.isEmpty() ? std::string("ok") : error.toStdString());
                                });
    });
    // For each read, their searches answered while it was on the way.
    std::vector<int> readSentAt(readers.size(), 0);
    std::vector<int> searchesDuringRead;
    reads.onSent() = [&](std::size_t i) { readSentAt[i] = searches.total(); };
    reads.onAnswered() = [&](std::size_t i, const std::string&) {
        searchesDuringRead.push_back(searches.total() - readSentAt[i]);
    };
    // The honest searcher's one search, tried again a quarter of a second after a refusal.
    struct Own {
        int tries = 0;
        bool searched = false;
        std::function<void()> send;
    };
    const auto own = std::make_shared<Own>();
    own->send = [&, weak = std::weak_ptr<Own>(own)] {
        searcher.callFunction(project, {}, "addToQueueTrade", search, searcherUser->uid,
                              [weak](const CallResult& r) {
                                  const auto own = weak.lock();
                                  if (!own) return;
                                  ++own->tries;
                                  if (r.ok())
                                      own->searched = true;
                                  else
                                      QTimer::singleShot(250, [weak] {
                                          if (const auto own = weak.lock()) own->send();
                                      });
                              });
    };
    // On SQLite's one request thread a read waits for a turn as every request does, but not
    // behind the backlog the accounts keep there: queued behind it, it would wait for the searches
    // queued with it, one for nearly each connection of theirs, and see most of them answered
    // first. With its turn it sees only what the thread answers while it goes to the server and
    // back, and so does most reads' median, whatever holds up the odd one. (On PostgreSQL this
    // process cannot take in their answers as fast as the fifteen threads give them, and each read
    // sees one answer of nearly each of their connections either way; there the turn held below
    // tells.)
    const auto median = [](std::vector<int> counts) {
        if (counts.empty()) return 1 << 30;
        std::sort(counts.begin(), counts.end());
        return counts[counts.size() / 2];
    };
    const int backlogShare = static_cast<int>(theirs.size()) / 2;

    searches.start();
    // The queue full of theirs: each connection has had a search answered and keeps one queued.
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches.everyLaneAnswered(1); }, kDeadlineMs))
        << searches.total() << " of their searches answered";
    searches.clearCounts();
    reads.start();
    own->send();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reads.everyLaneAnswered(kReads) && own->searched; }, kDeadlineMs))
        << "his own search, after " << own->tries << " tries";
    reads.stop();
    EXPECT_EQ(reads.answers("ok"), reads.total()) << "every read found his document";
    if (!postgres) {
        EXPECT_LT(median(searchesDuringRead), backlogShare)
            << searches.answers("ok") << " of their searches served, "
            << searches.answers(backend::errc::unavailable) << " refused";
    }
    EXPECT_GT(searches.answers("ok"), 0) << "their searches are served meanwhile";
    EXPECT_TRUE(own->searched) << "his own search, after " << own->tries << " tries";

    if (postgres) {
        // The queue's turn taken by a pairing that stalls on another server: every search finds
        // it taken. Each is answered at once, as one who joins the queue; a search that waited
        // for the turn instead would hold its request thread, and the reads queued there, until
        // it is let go, which is not before every reader has read again.
        backend::PgStore elsewhere(test::sharedCluster().connection().toStdString(), project.toStdString());
        elsewhere.begin();
        elsewhere.lockKey(trade::kQueueTurn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reads.outstanding() == 0; }, kDeadlineMs));
        searches.clearCounts();
        // Twice on every connection: the second search was certainly sent with the turn taken.
        EXPECT_TRUE(QTest::qWaitFor([&] { return searches.everyLaneAnswered(2); }, kDeadlineMs))
            << searches.total() << " of their searches answered while the turn is held";
        reads.clearCounts();
        reads.start();
        own->searched = false;
        own->tries = 0;
        own->send();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return reads.everyLaneAnswered(kReads) && own->searched; }, kDeadlineMs))
            << "while the queue's turn is held: his own search after " << own->tries << " tries";
        reads.stop();
        EXPECT_GT(searches.answers("ok"), 0) << "their searches are answered while the turn is held";
        elsewhere.commit();
        // His next search, the turn let go, as the game makes it: tried again after a refusal (his
        // share of waits may be spent, and their searches go on meanwhile).
        own->searched = false;
        own->tries = 0;
        own->send();
        EXPECT_TRUE(QTest::qWaitFor([&] { return own->searched; }, kDeadlineMs))
            << "his next search, the turn let go, after " << own->tries << " tries";
    }
    searches.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches.outstanding() == 0 && reads.outstanding() == 0; },
                                kDeadlineMs));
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
