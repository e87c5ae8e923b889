// The server holds up: two server processes on one PostgreSQL survive its restart, sign-ins and
// queue pairings racing between them all come out right, and slow or greedy clients are refused
// alone while every other client is served.
#include "backtoback.h"
#include "clientwaits.h"
#include "testsupport.h"

#include "pgcluster.h"
#include "pgtestcluster.h"
#include "serverprocess.h"

#include "backend/documentstore.h"
#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "cloud/remotetransport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWebSocket>

#include <pqxx/pqxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

QString randomProject() {
    return QStringLiteral("r%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

QUrl urlOf(quint16 port) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

std::optional<AuthUser> signIn(Transport& t, const QString& project, const QString& player,
                               const QString& secret = {}) {
    bool done = false;
    std::optional<AuthUser> out;
    t.signInWithGameCenter(project, GameCenterCredential{player, player, secret},
                           [&](const std::optional<AuthUser>& user, const QString&) {
                               out = user;
                               done = true;
                           });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return out;
}

CallResult call(Transport& t, const QString& project, const QString& name, const Json& payload,
                const QString& uid) {
    std::optional<CallResult> out;
    t.callFunction(project, {}, name, payload, uid, [&](const CallResult& r) { out = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
    return out.value_or(CallResult::failure("timeout", "no answer"));
}

using test::httpStatus;

int health(quint16 httpPort) {
    return httpStatus(httpPort, "GET /healthz HTTP/1.1\r\nHost: test\r\n\r\n");
}

// What a listener shows after its snapshots: a first one replaces everything, later ones change it.
struct View {
    QList<DocumentSnapshot> seen;
    std::set<std::string> paths() const {
        std::set<std::string> out;
        for (const auto& s : seen) {
            if (s.initial) out.clear();
            for (const auto& c : s.changes) {
                if (c.type == backend::ChangeType::Removed)
                    out.erase(c.path.toStdString());
                else
                    out.insert(c.path.toStdString());
            }
        }
        return out;
    }
    int initials() const {
        int n = 0;
        for (const auto& s : seen)
            n += s.initial ? 1 : 0;
        return n;
    }
};

// Tables in `public` named as a project's: a statement that lost its schema would land here.
void layTrap(const std::string& connection) {
    pqxx::connection c(connection);
    pqxx::work w(c);
    w.exec("CREATE TABLE public.documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL, doc_id TEXT NOT NULL,"
           " data TEXT NOT NULL, create_seq BIGINT NOT NULL, update_seq BIGINT NOT NULL)");
    w.exec("CREATE SEQUENCE public.doc_seq");
    w.exec(
        "CREATE TABLE public.users (uid TEXT PRIMARY KEY, provider TEXT NOT NULL, external_id TEXT NOT NULL,"
        " display_name TEXT NOT NULL, secret_hash TEXT NOT NULL DEFAULT '', UNIQUE (provider, external_id))");
    w.commit();
}

std::int64_t trapRows(const std::string& connection) {
    pqxx::connection c(connection);
    pqxx::work w(c);
    return w.exec1("SELECT (SELECT count(*) FROM public.documents) + (SELECT count(*) FROM public.users)")[0]
        .as<std::int64_t>();
}

// A database that cannot be reached while a server starts refuses that server with the store's
// error, and the process carries on: its socket threads stop before the constructor gives up.
TEST(ServerStart, AStoreThatCannotOpenRefusesTheServerAndTheProcessCarriesOn) {
    backend::BackendHost host([](const std::string&) -> std::unique_ptr<backend::Store> {
        throw std::runtime_error("connection refused");
    });
    host.setAllowedProjects({"p"});
    EXPECT_THROW(backend::BackendServer server(host), std::runtime_error);
}

// The server allocates through jemalloc with its own settings (the thread that hands freed pages
// back runs), under the name of its own file: it no longer starts itself again for glibc's.
TEST(ServerStart, TheServerRunsOnJemallocWithItsSettingsUnderItsOwnName) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitized server runs on the sanitizer's allocator";
#endif
    QTemporaryDir data;
    test::ServerProcess server;
    ASSERT_TRUE(server.startWith({}, {"--data", data.path(), "--port", "0", "--projects", "caches"}))
        << server.startLog().toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(server.pid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libjemalloc"));
    const auto threadNamed = [&](const QByteArray& wanted) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(server.pid()));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == wanted) return true;
        }
        return false;
    };
    // jemalloc starts its background thread when the process's first threads are made.
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadNamed("jemalloc_bg_thd"); }, 30000));
    QFile comm(QStringLiteral("/proc/%1/comm").arg(server.pid()));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QByteArray name = comm.readAll().trimmed();
    EXPECT_TRUE(!name.isEmpty() && QByteArray("zorv_backend_server").startsWith(name))
        << name.toStdString() << ": named after its file";
}

TEST(DatabaseRestart, BothServersStayUpAnswerUnavailableMeanwhileAndTheirListenersStartOver) {
    test::PgCluster cluster;
    if (!cluster.start()) GTEST_SKIP() << "no PostgreSQL: " << cluster.error().toStdString();
    const std::string connection = cluster.connection().toStdString();
    layTrap(connection);
    const QString project = randomProject();
    test::ServerProcess a, b;
    const quint16 httpA = test::freePort();
    ASSERT_TRUE(a.start(cluster.connection(), project, 0, httpA));
    ASSERT_TRUE(b.start(cluster.connection(), project));

    RemoteTransport toA(urlOf(a.port()));
    RemoteTransport toB(urlOf(b.port()));
    const auto ann = signIn(toA, project, "G:ann");
    ASSERT_TRUE(ann);
    ASSERT_TRUE(signIn(toB, project, "G:ann", ann->secret));
    // Every queued trade writes a response document that names its player, heard on the other server.
    View view, onA;
    toB.listen(project, "TResp3", [&](const DocumentSnapshot& s) { view.seen.append(s); });
    toA.listen(project, "TResp3", [&](const DocumentSnapshot& s) { onA.seen.append(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.seen.size() == 1 && onA.seen.size() == 1; }, 5000));
    std::set<std::string> acknowledged;
    const auto queueTrade = [&] {
        const CallResult r = call(toA, project, "addToQueueTrade", Json::object(), ann->uid);
        if (r.ok()) acknowledged.insert("TResp3/" + r.data().value("responseKey", std::string()));
        return r;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queueTrade().ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.paths() == acknowledged; }, 5000));
    ASSERT_EQ(health(httpA), 200);
    // The app's routes answer from a request thread: none for a route the app does not have, and a
    // caller of one it has whose secret is wrong.
    EXPECT_EQ(httpStatus(httpA, "GET /" + project.toUtf8() + "/nothing HTTP/1.1\r\nHost: test\r\n\r\n"), 404);
    const QByteArray route = "GET /" + project.toUtf8() + "/_ah/api/draftMasterApi/v1/formresponse/" +
                             ann->uid.toUtf8() + " HTTP/1.1\r\nHost: test\r\n";
    EXPECT_EQ(httpStatus(httpA,
                         route + "X-Zorv-Uid: " + ann->uid.toUtf8() + "\r\nAuthorization: Bearer no\r\n\r\n"),
              401);

    ASSERT_TRUE(cluster.stopFast()) << cluster.error().toStdString();
    // While the database is away: refused as unavailable, on both servers, and the health check says so.
    EXPECT_EQ(queueTrade().error().code, backend::errc::unavailable);
    EXPECT_EQ(call(toB, project, "addToQueueTrade", Json::object(), ann->uid).error().code,
              backend::errc::unavailable);
    EXPECT_TRUE(QTest::qWaitFor([&] { return health(httpA) == 503; }, 3000));
    ASSERT_TRUE(cluster.startAgain()) << cluster.error().toStdString();

    QElapsedTimer back;
    back.start();
    bool served = false;
    while (!served && back.elapsed() < 2000) {
        served = queueTrade().ok();
        if (!served) QTest::qWait(50);
    }
    EXPECT_TRUE(served) << "calls work again within 2 s of the database";
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(queueTrade().ok());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.initials() >= 2 && onA.initials() >= 2; }, 5000))
        << "each listener starts over with a fresh first snapshot";
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.paths() == acknowledged; }, 5000))
        << "every acknowledged write reaches the listener on the other server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return onA.paths() == acknowledged; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return health(httpA) == 200; }, 3000));

    EXPECT_TRUE(a.running() && b.running()) << "both servers stay up";
    EXPECT_EQ(trapRows(connection), 0) << "no statement ran in the public schema";
}

// A process's request threads hear every write through one listening connection. Lost on its
// own (their connections stay), it takes their listeners with it: each starts over with a fresh
// first snapshot, which holds what was written while nothing listened, and hears what follows.
TEST(ChangeHub, ListenersOfEveryThreadStartOverWhenTheSharedListeningConnectionIsLost) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject().toStdString();
    const auto hub = std::make_shared<backend::PgChangeHub>(connection);
    backend::PgStore writerStore(connection, project);
    backend::PgStore storeA(backend::PgStore::openSession(connection), project, hub);
    backend::PgStore storeB(backend::PgStore::openSession(connection), project, hub);
    backend::DocumentStore writer(writerStore), docsA(storeA), docsB(storeB);
    struct Seen {
        int firsts = 0;
        std::set<std::string> paths;
    };
    Seen seenA, seenB;
    const auto follow = [](Seen& seen) {
        return [&seen](const backend::ListenerEvent& event) {
            if (event.initial) {
                ++seen.firsts;
                seen.paths.clear();
            }
            for (const auto& change : event.changes)
                seen.paths.insert(change.path);
        };
    };
    docsA.listen("Lines", follow(seenA));
    docsB.listen("Lines", follow(seenB));
    const auto bothSee = [&](const std::set<std::string>& paths, int firsts) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            for (auto* docs : {&docsA, &docsB}) {
                try {
                    docs->pollChanges();
                } catch (const backend::StoreUnavailable&) {
                }
            }
            if (seenA.paths == paths && seenB.paths == paths && seenA.firsts >= firsts &&
                seenB.firsts >= firsts)
                return true;
            QThread::msleep(2);
        }
        return false;
    };
    ASSERT_FALSE(writer.set("Lines/one", Json{{"n", 1}}));
    ASSERT_TRUE(bothSee({"Lines/one"}, 1));

    // The listening connection's last statement is its LISTEN of the project's channel.
    {
        pqxx::connection admin(connection);
        pqxx::nontransaction w(admin);
        const auto ended = w.exec_params(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE 'LISTEN%' || $1 || '%'",
            backend::PgStore::channelFor(project));
        ASSERT_EQ(ended.size(), 1u) << "one listening connection for both threads";
    }
    ASSERT_FALSE(writer.set("Lines/two", Json{{"n", 2}}));
    EXPECT_TRUE(bothSee({"Lines/one", "Lines/two"}, 2)) << "a write made while nothing listened";
    ASSERT_FALSE(writer.set("Lines/three", Json{{"n", 3}}));
    EXPECT_TRUE(bothSee({"Lines/one", "Lines/two", "Lines/three"}, 2)) << "and the writes after it";
}

// Two servers on one throwaway cluster and project; the players' clients go to each in turn.
class TwoServerProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cluster.start()) GTEST_SKIP() << "no PostgreSQL: " << cluster.error().toStdString();
        // Every player here is new and comes from this machine's one address.
        QFile file(m_files.filePath(QStringLiteral("server.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"limits": {"newPlayersPerAddressPerMinute": 0, "newPlayersPerPrefixPerMinute": 0}})");
        file.close();
        ASSERT_TRUE(a.start(cluster.connection(), project, 0, 0, {"--config", file.fileName()}));
        ASSERT_TRUE(b.start(cluster.connection(), project, 0, 0, {"--config", file.fileName()}));
    }
    std::vector<std::unique_ptr<RemoteTransport>> clients(int count) {
        std::vector<std::unique_ptr<RemoteTransport>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_unique<RemoteTransport>(urlOf(i % 2 ? b.port() : a.port())));
        return made;
    }

    QTemporaryDir m_files;
    test::PgCluster cluster;
    const QString project = randomProject();
    test::ServerProcess a, b;
};

TEST_F(TwoServerProcesses, TwoHundredFirstSignInsAtOnceAllSucceed) {
    constexpr int kPlayers = 200;
    const auto clients = this->clients(kPlayers);
    std::map<int, QString> failures;
    std::set<QString> uids;
    int done = 0;
    for (int i = 0; i < kPlayers; ++i)
        clients[i]->signInWithGameCenter(
            project, GameCenterCredential{QStringLiteral("G:p%1").arg(i), QStringLiteral("P%1").arg(i), {}},
            [&, i](const std::optional<AuthUser>& user, const QString& error) {
                if (user)
                    uids.insert(user->uid);
                else
                    failures[i] = error;
                ++done;
            });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == kPlayers; }, 30000)) << done << " answered";
    EXPECT_TRUE(failures.empty()) << failures.size()
                                  << " failed, first: " << failures.begin()->second.toStdString();
    EXPECT_EQ(uids.size(), static_cast<std::size_t>(kPlayers)) << "one user per player";
}

// Calls that used to take turns inside one process: players queueing at once on two servers (each
// with its pool of request threads) are paired two by two, each once.
TEST_F(TwoServerProcesses, PlayersQueueingAtOnceOnBothServersArePairedEachOnce) {
    constexpr int kPlayers = 24;
    const auto clients = this->clients(kPlayers);
    std::vector<QString> uids;
    for (int i = 0; i < kPlayers; ++i) {
        const auto user = signIn(*clients[i], project, QStringLiteral("G:q%1").arg(i));
        ASSERT_TRUE(user);
        uids.push_back(user->uid);
    }
    struct Queue {
        const char* function;
        Json payload;
        const char* waiting;   // the queue's collection
        const char* responses; // where each pairing's answers go, with the match id
        bool keyed = false;    // each caller names his own response key
        bool swept = false;    // two who wait side by side are paired by the servers' housekeeping
    };
    Json squad = Json::array();
    for (int i = 0; i < 23; ++i)
        squad.push_back(1000 + i);
    const Queue queues[] = {
        {"addToQueueChampions", Json{{"squad", squad}}, "ChampQueue", "CResp"},
        // A searcher who finds the turn taken waits without it.
        {"addToQueueTrade", Json::object(), "TradeQueue/trade/entries", "TResp3", false, true},
        // No turn for all: each waiting player is taken under his own lock, and two who wait side
        // by side are paired a moment later.
        {"addToQueueFriendly", Json{{"version", 999}}, "OnlineQueue/friendly/entries", "FResp", true, true},
        {"addToQueryDraft", Json{{"version", 999}}, "OnlineQueue/draft/entries", "DResp", true, true},
    };
    backend::PgStore store(cluster.connection().toStdString(), project.toStdString());
    backend::DocumentStore docs(store);
    for (const auto& queue : queues) {
        int answered = 0;
        std::vector<std::string> failures;
        for (int i = 0; i < kPlayers; ++i) {
            Json payload = queue.payload;
            if (queue.keyed) payload["responseKey"] = "k" + std::to_string(i);
            clients[i]->callFunction(project, {}, queue.function, payload, uids[i], [&](const CallResult& r) {
                if (!r.ok()) failures.push_back(r.error().code + " " + r.error().message);
                ++answered;
            });
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == kPlayers; }, 30000)) << queue.function;
        EXPECT_TRUE(failures.empty()) << queue.function << ": " << failures.front();
        // Two who decided to wait at the same instant are paired by the servers' housekeeping.
        const int settle = queue.swept ? 5000 : 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return docs.list(queue.waiting).empty(); }, settle))
            << queue.function << ": an even number of players leaves nobody waiting";
        std::map<std::string, int> matchesOf;
        std::map<std::string, int> playersOf;
        for (const auto& response : docs.list(queue.responses)) {
            if (!response.data.contains("matchId")) continue;
            ++playersOf[response.data["matchId"].get<std::string>()];
            for (const auto& player : response.data.value("players", Json::array()))
                ++matchesOf[player.get<std::string>()];
        }
        EXPECT_EQ(playersOf.size(), static_cast<std::size_t>(kPlayers / 2)) << queue.function;
        for (const auto& [match, players] : playersOf)
            EXPECT_EQ(players, 2) << queue.function << " match " << match;
        for (const auto& uid : uids)
            EXPECT_EQ(matchesOf[uid.toStdString()], 1) << queue.function << ": each player in one match";
    }
}

// A trade search that finds the queue's turn taken (here by another unit holding it) is answered at
// once, as one that found nobody, and its player hears his pairing through his response when the
// next searcher comes: the next caller with the turn pairs him, and two who both found it taken are
// paired by the queue's sweep.
TEST_F(TwoServerProcesses, ATradeSearchThatFindsTheQueuesTurnTakenIsAnsweredAtOnceAndPairedByThePush) {
    struct Case {
        const char* what;
        bool secondFindsTheTurnTaken;
    };
    const Case cases[] = {
        {"the next searcher, with the turn, pairs him", false},
        {"two who both found the turn taken are paired by the sweep", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteTransport toA(urlOf(a.port())), toB(urlOf(b.port()));
        const auto ann = signIn(toA, project, QStringLiteral("G:ann%1").arg(n));
        const auto bob = signIn(toB, project, QStringLiteral("G:bob%1").arg(n));
        ++n;
        ASSERT_TRUE(ann && bob);
        backend::PgStore holder(cluster.connection().toStdString(), project.toStdString());
        holder.begin();
        holder.lockKey("trade:queue"); // the turn every pairing of the trade queue takes
        bool held = true;
        const auto release = [&] {
            if (std::exchange(held, false)) holder.commit();
        };
        // What each searcher's response says, as the game hears it.
        std::map<std::string, std::optional<Json>> heard;
        std::vector<Transport::ListenerToken> listeners;
        const auto search = [&](RemoteTransport& t, const std::optional<AuthUser>& who) {
            const CallResult r = call(t, project, "addToQueueTrade", Json{{"version", 999}}, who->uid);
            EXPECT_TRUE(r.ok()) << (r.ok() ? std::string() : r.error().code + " " + r.error().message);
            const std::string key = r.ok() ? r.data().value("responseKey", std::string()) : std::string();
            EXPECT_FALSE(key.empty());
            if (r.ok()) {
                EXPECT_EQ(r.data().value("res", -1), 0);
            }
            const std::string uid = who->uid.toStdString();
            listeners.push_back(t.listen(project, QString::fromStdString("TResp3/" + key),
                                         [&heard, uid](const DocumentSnapshot& s) { heard[uid] = s.data; }));
            return key;
        };
        const auto pairedWith = [&](const std::optional<AuthUser>& who) {
            const auto& data = heard[who->uid.toStdString()];
            return data && data->contains("matchId") ? data->value("uid", std::string()) : std::string();
        };
        // While the turn is taken: answered at once, not behind the holder.
        search(toA, ann);
        ASSERT_TRUE(held);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.count(ann->uid.toStdString()) > 0; }, 10000));
        EXPECT_EQ(pairedWith(ann), "") << "searching";
        if (!c.secondFindsTheTurnTaken) release();
        search(toB, bob);
        release();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return pairedWith(ann) == bob->uid.toStdString() && pairedWith(bob) == ann->uid.toStdString();
            },
            20000))
            << "each hears the other through his response";
        EXPECT_EQ(heard[ann->uid.toStdString()]->value("matchId", std::string()),
                  heard[bob->uid.toStdString()]->value("matchId", std::string()));
        backend::DocumentStore docs(holder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return docs.list("TradeQueue/trade/entries").empty(); }, 10000))
            << "nobody is left waiting";
        toA.removeListener(listeners[0]);
        toB.removeListener(listeners[1]);
    }
}

// Leaving the search while the queue's turn is taken is answered at once too, and takes the player
// out of the queue: the next searcher is not paired with him.
TEST_F(TwoServerProcesses, LeavingATradeSearchWhileTheQueuesTurnIsTakenIsAnsweredAtOnce) {
    RemoteTransport toA(urlOf(a.port())), toB(urlOf(b.port()));
    const auto ann = signIn(toA, project, QStringLiteral("G:ann"));
    const auto bob = signIn(toB, project, QStringLiteral("G:bob"));
    ASSERT_TRUE(ann && bob);
    backend::PgStore holder(cluster.connection().toStdString(), project.toStdString());
    backend::DocumentStore docs(holder);
    holder.begin();
    holder.lockKey("trade:queue");
    const CallResult searched = call(toA, project, "addToQueueTrade", Json{{"version", 999}}, ann->uid);
    ASSERT_TRUE(searched.ok());
    const std::string key = searched.data().value("responseKey", std::string());
    const CallResult left =
        call(toA, project, "cancelAddToQueueTrade", Json{{"response", key}, {"rand", 0}}, ann->uid);
    ASSERT_TRUE(left.ok()) << left.error().code;
    EXPECT_TRUE(left.data().value("removed", false));
    holder.commit();
    const CallResult other = call(toB, project, "addToQueueTrade", Json{{"version", 999}}, bob->uid);
    ASSERT_TRUE(other.ok());
    const auto waiting = docs.list("TradeQueue/trade/entries");
    ASSERT_EQ(waiting.size(), 1u) << "the next searcher waits";
    EXPECT_EQ(waiting[0].id, bob->uid.toStdString());
    EXPECT_FALSE(docs.get("TResp3/" + key)) << "the left search's response went";
}

// A flood of connections from one address, far more than the process has descriptors: those over
// the address's cap are closed at once, so the server never runs out of descriptors (nor spins on
// a connection it cannot accept), and a client from elsewhere is served meanwhile.
TEST(DescriptorLimit, AFloodFromOneAddressLeavesOtherClientsServedAndTheServerIdle) {
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty()) GTEST_SKIP() << "no prlimit";
    QTemporaryDir data;
    const QString config = data.filePath(QStringLiteral("server.json"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"limits": {"connectionsPerAddress": 50}})");
    }
    test::ServerProcess server;
    ASSERT_TRUE(
        server.startWith({prlimit, QStringLiteral("--nofile=256:256")},
                         {"--config", config, "--data", data.path(), "--port", "0", "--projects", "flood"}));
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 400; ++i) {
        flood.push_back(std::make_unique<QTcpSocket>());
        flood.back()->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        flood.back()->connectToHost(QHostAddress::LocalHost, server.port());
    }
    QTest::qWait(500);
    int open = 0;
    for (const auto& socket : flood)
        open += socket->state() == QAbstractSocket::ConnectedState;
    EXPECT_LE(open, 50) << "the address's cap holds";
    RemoteTransport client(urlOf(server.port()));
    EXPECT_TRUE(signIn(client, "flood", "G:other"))
        << "a client from another address is served during the flood";
    // A loop on a socket it cannot accept would take a whole core: well under half of one here.
    const qint64 before = server.cpuMilliseconds();
    QTest::qWait(2000);
    EXPECT_LT(server.cpuMilliseconds() - before, 1000) << "the server idles while the flood waits";
    EXPECT_TRUE(server.running());
}

// Requests of different connections run on different request threads: a slow call holds up its
// own connection only.
TEST(RequestThreads, ASlowCallHoldsUpOnlyItsOwnConnection) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const QString project = randomProject();
    backend::ServerLimits limits;
    limits.workers = 2;
    backend::BackendServer server(
        [&] {
            auto session = backend::PgStore::openSession(connection);
            auto host = std::make_unique<backend::BackendHost>(
                [session](const std::string& id) -> std::unique_ptr<backend::Store> {
                    return std::make_unique<backend::PgStore>(session, id);
                });
            host->setAllowedProjects({project.toStdString()});
            host->setInstaller([](backend::Backend& b) {
                b.functions().add("slow", [](const Json&, const backend::CallerContext&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(800));
                    return CallResult::success(nullptr);
                });
            });
            return host;
        },
        limits);
    ASSERT_EQ(server.workerCount(), 2);
    ASSERT_TRUE(server.listen());
    RemoteTransport first(urlOf(server.port())), second(urlOf(server.port()));
    const auto ann = signIn(first, project, "G:ann");
    const auto bob = signIn(second, project, "G:bob");
    ASSERT_TRUE(ann && bob);
    std::vector<std::string> answered;
    first.callFunction(project, {}, "slow", Json::object(), ann->uid,
                       [&](const CallResult&) { answered.push_back("slow"); });
    QTest::qWait(50);
    second.callFunction(project, {}, "sayHi", Json{{"version", 250}}, bob->uid,
                        [&](const CallResult&) { answered.push_back("quick"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 2; }, 5000));
    EXPECT_EQ(answered, (std::vector<std::string>{"quick", "slow"}));
}

// One player's searches sent on a connection of every request thread of the server process, as a
// client that floods would: at most a few of them run at once, each waiting for his turn a moment
// at most, so the other players, two on each of those threads, keep reading their documents.
// Also while his turn is held elsewhere (his search on another server that stalls): every search
// of his then waits for it a moment at most and gives up, the others' reads are all answered
// while it is held, and once it is free his next search is served. (A server on SQLite has
// one request thread for everyone, where no call waits for another's lock.)
class OnePlayersFlood : public ::testing::Test {
protected:
    static constexpr int kThreads = 15;
    static constexpr int kReads = 20;
    static constexpr int kDeadlineMs = 60000;

    void SetUp() override {
        if (!test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
        connection = test::sharedCluster().connection();
        // He is signed in on a connection of every thread, past the connections a player may hold
        // by default: the calls he may run at once are what keep the others served.
        QFile file(m_files.filePath(QStringLiteral("server.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"limits": {"connectionsPerPlayer": 0}})");
        file.close();
        ASSERT_TRUE(
            server.startWith({}, {"--postgres", connection, "--port", "0", "--projects", project, "--workers",
                                  QString::number(kThreads), "--config", file.fileName()}));
        // Connections go to the threads in turn: his first, one on each, then two of theirs on each.
        for (int i = 0; i < kThreads; ++i) {
            his.push_back(std::make_unique<RemoteTransport>(urlOf(server.port())));
            const auto user = signIn(*his.back(), project, "G:flood", secret);
            ASSERT_TRUE(user);
            uid = user->uid;
            if (!user->secret.isEmpty()) secret = user->secret;
        }
        for (int i = 0; i < 2 * kThreads; ++i) {
            theirs.push_back(std::make_unique<RemoteTransport>(urlOf(server.port())));
            const auto user = signIn(*theirs.back(), project, QStringLiteral("G:r%1").arg(i));
            ASSERT_TRUE(user);
            readers.push_back(user->uid);
        }
    }

    Json search() { return Json{{"responseKey", "f" + std::to_string(nextKey++)}, {"version", 999}}; }

    // Each of his connections searches again as soon as it is answered, and each other player
    // reads his own document again as soon as he has it, until every other player has read
    // kReads times and `enough` holds (or the deadline, a failure). Then no more are sent, and
    // what is on the way is answered. Whether that came in time; `reads` and `searches` count
    // the answers.
    bool flood(const std::function<bool()>& enough) {
        searches.clearCounts();
        reads.clearCounts();
        searches.start();
        reads.start();
        const bool done =
            QTest::qWaitFor([&] { return reads.everyLaneAnswered(kReads) && enough(); }, kDeadlineMs);
        reads.stop();
        searches.stop();
        return done;
    }
    bool settled() {
        return QTest::qWaitFor([&] { return reads.outstanding() == 0 && searches.outstanding() == 0; },
                               kDeadlineMs);
    }

    QTemporaryDir m_files;
    QString connection;
    const QString project = randomProject();
    test::ServerProcess server;
    std::vector<std::unique_ptr<RemoteTransport>> his, theirs;
    QString uid, secret;
    std::vector<QString> readers;
    int nextKey = 0;
    test::BackToBack searches{static_cast<std::size_t>(kThreads), [this](std::size_t i, auto answered) {
                                  his[i]->callFunction(project, {}, "addToQueueFriendly", search(), uid,
                                                       [answered](const CallResult& r) {
                                                           answered(r.ok() ? std::string("ok")
                                                                           : r.error().code);
                                                       });
                              }};
    test::BackToBack reads{static_cast<std::size_t>(2 * kThreads), [this](std::size_t i, auto answered) {
                               theirs[i]->getDocument(project, "TradeLevels/" + readers[i],
                                                      [answered](const auto&, const QString& error) {
                                                          answered(error.isEmpty() ? std::string("ok")
                                                                                   : error.toStdString());
                                                      });
                           }};
};

TEST_F(OnePlayersFlood, LeavesTheOtherPlayersOnHisThreadsReading) {
    EXPECT_TRUE(flood([&] { return searches.answers("ok") > 0; }))
        << "while his searches take turns: " << reads.total() << " reads, " << searches.answers("ok")
        << " of his searches served";
    EXPECT_TRUE(settled());
    EXPECT_EQ(reads.answers("ok"), reads.total());
    EXPECT_GT(searches.answers("ok"), 0) << "his searches are served meanwhile";

    // His turn taken by a search of his that stalls on another server, and kept until the others
    // have all read again: every search of his waits for it a moment and gives up, or is refused
    // at once past his calls at a time. A read queued behind a search that waited for the turn
    // until it is let go would not be answered while it is held.
    backend::PgStore elsewhere(connection.toStdString(), project.toStdString());
    elsewhere.begin();
    elsewhere.orderByLocks();
    elsewhere.lockKey("online:friendly:player:" + uid.toStdString());
    const auto refused = [&] {
        return searches.answers(backend::errc::unavailable) > 0 &&
               searches.answers(backend::errc::resourceExhausted) > 0;
    };
    EXPECT_TRUE(flood(refused)) << "while his turn is held elsewhere: " << reads.total() << " reads, "
                                << searches.answers(backend::errc::unavailable)
                                << " of his searches gave up, "
                                << searches.answers(backend::errc::resourceExhausted) << " refused at once";
    // His searches on the way give up too, with the turn still held.
    EXPECT_TRUE(settled());
    elsewhere.commit();
    EXPECT_EQ(reads.answers("ok"), reads.total());
    EXPECT_EQ(searches.answers("ok"), 0) << "no search of his ran meanwhile";
    EXPECT_GT(searches.answers(backend::errc::unavailable), 0) << "the ones that waited gave up";
    EXPECT_GT(searches.answers(backend::errc::resourceExhausted), 0) << "the rest did not run";
    EXPECT_EQ(searches.total(), searches.answers("ok") + searches.answers(backend::errc::unavailable) +
                                    searches.answers(backend::errc::resourceExhausted))
        << "each answered as served or refused";
    const auto after = call(*his[0], project, "addToQueueFriendly", search(), uid);
    EXPECT_TRUE(after.ok()) << "his turn is his again: " << after.error().message;
}

// ---- the store's session -------------------------------------------------------------------------

// Two request threads (two sessions) run a unit on one key: the second waits for the first and
// reads what it committed, instead of colliding with it and running again.
TEST(PgStoreLock, AUnitThatTakesAKeyReadsThePreviousHoldersCommit) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject().toStdString();
    backend::PgStore first(connection, project), second(connection, project);
    backend::DocumentStore firstDocs(first), secondDocs(second);
    firstDocs.set("counters/c", Json{{"n", 0}});
    std::atomic<bool> holding{false};
    std::atomic<int> attempts{0};
    const auto bump = [&](backend::PgStore& store, backend::DocumentStore& docs, bool slow) {
        backend::runRetrying(store, [&] {
            ++attempts;
            store.lockKey("counter");
            const int n = docs.get("counters/c")->value("n", 0);
            if (slow) {
                holding = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            docs.set("counters/c", Json{{"n", n + 1}});
        });
    };
    std::thread slow([&] { bump(first, firstDocs, true); });
    while (!holding)
        std::this_thread::yield();
    const auto tryKey = [&] {
        bool taken = false;
        backend::runRetrying(second, [&] { taken = second.tryLockKey("counter"); });
        return taken;
    };
    EXPECT_FALSE(tryKey()) << "held by the other unit: a sweeper would skip its round";
    bump(second, secondDocs, false);
    slow.join();
    EXPECT_EQ(firstDocs.get("counters/c")->value("n", 0), 2);
    EXPECT_EQ(attempts, 2) << "neither unit ran again";
    EXPECT_TRUE(tryKey()) << "released with its unit";
}

// A key taken with a bounded wait gives up once the wait is over, rolling its unit back, where the
// same key without a bound waits for its holder; and the bound is the lock's alone: a row the unit
// writes afterwards waits for its holder's commit as long as that takes.
TEST(PgStoreLock, ABoundedWaitGivesUpAloneAndLeavesTheUnitsOtherWaitsWhole) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject().toStdString();
    backend::PgStore holder(connection, project), waiter(connection, project);
    backend::DocumentStore holderDocs(holder), waiterDocs(waiter);
    holderDocs.set("notes/a", Json{{"n", 0}});
    for (const bool byLocks : {true, false}) {
        SCOPED_TRACE(byLocks ? "a unit ordered by locks" : "a serializable unit");
        holder.begin();
        holder.orderByLocks();
        holder.lockKey("turn");
        QElapsedTimer waited;
        waited.start();
        EXPECT_THROW(backend::runRetrying(waiter,
                                          [&] {
                                              if (byLocks) waiter.orderByLocks();
                                              waiter.lockKey("turn", 50);
                                          }),
                     backend::StoreBusy);
        EXPECT_GE(waited.elapsed(), 40);
        EXPECT_LT(waited.elapsed(), 1000) << "it gave up, not its holder";
        holder.commit();
    }
    // The holder keeps a row of the unit's for 300 ms after the bounded lock was taken.
    std::atomic<bool> writing{false};
    std::thread slow([&] {
        backend::runRetrying(holder, [&] {
            holder.orderByLocks();
            holderDocs.set("notes/a", Json{{"n", 1}});
            writing = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
    });
    while (!writing)
        std::this_thread::yield();
    EXPECT_NO_THROW(backend::runRetrying(waiter, [&] {
        waiter.orderByLocks();
        waiter.lockKey("turn", 50);
        waiterDocs.set("notes/a", Json{{"n", 2}});
    }));
    slow.join();
    EXPECT_EQ(waiterDocs.get("notes/a")->value("n", 0), 2) << "written after the holder's commit";
}

// A session the database ended (as a restart does): the unit on it is refused as unavailable, the
// next one runs on a new session in the project's schema, and listeners are told to start over.
TEST(PgStoreSession, AnEndedSessionIsMadeAgainAndListenersStartOver) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject().toStdString();
    backend::PgStore store(connection, project);
    backend::DocumentStore docs(store);
    docs.set("notes/a", Json{{"n", 1}});
    std::vector<bool> initials;
    docs.listen("notes", [&](const backend::ListenerEvent& e) { initials.push_back(e.initial); });
    ASSERT_EQ(initials, std::vector<bool>{true});
    {
        pqxx::connection admin(connection);
        pqxx::work w(admin);
        // The store's own session: its last statement read this project's schema.
        const auto ended = w.exec_params(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()"
            " AND position($1 in query) > 0",
            "p_" + project);
        ASSERT_EQ(ended.size(), 1u);
        w.commit();
    }
    EXPECT_THROW(docs.set("notes/b", Json{{"n", 2}}), backend::StoreUnavailable);
    QTest::qWait(150);
    ASSERT_NO_THROW(docs.set("notes/b", Json{{"n", 2}}));
    EXPECT_EQ(docs.list("notes").size(), 2u) << "the new session writes and reads the project's own tables";
    docs.pollChanges();
    EXPECT_EQ(initials, (std::vector<bool>{true, true})) << "one fresh first event after the reconnect";
}

// ---- limits --------------------------------------------------------------------------------------

class Limits : public ::testing::Test {
protected:
    void SetUp() override {
        host.setAllowedProjects({"limits"});
        host.setInstaller([](backend::Backend& b) {
            using backend::Access;
            b.rules().add({"players/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
            b.routes().add("POST", "/x", [](const backend::HttpRequest&) { return backend::HttpResponse{}; });
        });
        backend::ServerLimits limits;
        limits.maxConnectionsPerAddress = 8;
        limits.maxHttpPendingPerAddress = 8;
        limits.headerTimeoutMs = 600;
        limits.bodyTimeoutMs = 600;
        limits.maxListenersPerConnection = 3;
        limits.maxMessagesPerSecond = 20;
        server = std::make_unique<backend::BackendServer>(host, limits);
        ASSERT_TRUE(server->listen());
        ASSERT_TRUE(server->listenHttp());
    }

    // An HTTP request that never finishes its headers (or, `inBody`, its body), from another
    // loopback address.
    std::unique_ptr<QTcpSocket> slowRequest(bool inBody = false) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        socket->connectToHost(QHostAddress::LocalHost, server->httpPort());
        if (socket->waitForConnected(2000))
            socket->write(inBody ? "POST /limits/x HTTP/1.1\r\nContent-Length: 100\r\n\r\n0123456789"
                                 : "GET /healthz HTTP/1.1\r\nHost: slow\r\n");
        return socket;
    }

    static bool closed(QTcpSocket& socket) {
        return QTest::qWaitFor(
            [&] {
                socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            3000);
    }

    backend::BackendHost host{std::string()};
    std::unique_ptr<backend::BackendServer> server;
};

TEST_F(Limits, SlowRequestsUpToTheCapLeaveEveryWebSocketClientServedAndAreClosedByTheTimeOut) {
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int i = 0; i < 8; ++i)
        slow.push_back(slowRequest(i % 2 == 1));
    QTest::qWait(100);
    for (const auto& socket : slow)
        ASSERT_EQ(socket->state(), QAbstractSocket::ConnectedState) << "up to the cap they stay";
    auto over = slowRequest();
    EXPECT_TRUE(closed(*over)) << "one more from the same address is closed at once";

    std::vector<std::unique_ptr<RemoteTransport>> clients;
    // From this machine's own address: its cap is its own.
    for (int i = 0; i < 6; ++i) {
        clients.push_back(std::make_unique<RemoteTransport>(urlOf(server->port())));
        const auto user = signIn(*clients.back(), "limits", QStringLiteral("G:w%1").arg(i));
        ASSERT_TRUE(user) << "WebSocket client " << i << " is served";
        EXPECT_TRUE(call(*clients.back(), "limits", "sayHi", Json{{"version", 250}}, user->uid).ok());
    }
    for (const auto& socket : slow)
        EXPECT_TRUE(closed(*socket)) << "a request without its headers or its body is closed by the time-out";
    auto later = slowRequest();
    EXPECT_EQ(later->state(), QAbstractSocket::ConnectedState) << "closed ones make room again";
}

TEST_F(Limits, AConnectionOverItsListenerOrMessageCapIsRefusedAndTheOthersAreServed) {
    QWebSocket greedy;
    std::vector<Json> answers;
    QObject::connect(&greedy, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (message.contains("id")) answers.push_back(message);
    });
    greedy.open(urlOf(server->port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return greedy.state() == QAbstractSocket::ConnectedState; }, 5000));
    const auto send = [&](const Json& request) {
        greedy.sendTextMessage(QString::fromStdString(request.dump()));
    };
    send(Json{
        {"id", 1}, {"op", "signIn"}, {"project", "limits"}, {"playerId", "G:greedy"}, {"displayName", "G"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, 5000));
    const std::string own = "players/" + answers[0]["data"].value("uid", std::string());
    for (int i = 0; i < 4; ++i)
        send(Json{
            {"id", 10 + i}, {"op", "listen"}, {"project", "limits"}, {"path", own}, {"listener", i + 1}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 5; }, 5000));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(answers[i].value("ok", false)) << answers[i];
    EXPECT_EQ(answers[4]["error"]["code"], "resource-exhausted") << "the fourth listener is over the cap";

    // Far more than 20 a second (bursts of 40): past the burst they are refused without running,
    // and the connection is read no further until its budget refills, so the rest wait in the
    // kernel and are answered (mostly refused) once it has.
    answers.clear();
    for (int i = 0; i < 100; ++i)
        send(Json{{"id", 100 + i}, {"op", "get"}, {"project", "limits"}, {"path", own}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 100; }, 10000));
    int refused = 0;
    for (const auto& answer : answers)
        refused += answer.value("ok", true) ? 0 : answer["error"]["code"] == "resource-exhausted";
    EXPECT_GE(refused, 1);
    EXPECT_LE(refused, 100 - 30) << "the burst is served";

    RemoteTransport other(urlOf(server->port()));
    const auto user = signIn(other, "limits", "G:other");
    ASSERT_TRUE(user) << "another connection is served meanwhile";
    EXPECT_TRUE(call(other, "limits", "sayHi", Json{{"version", 250}}, user->uid).ok());
}

// ---- deadlines of connections that serve nobody ------------------------------------------------

class Deadlines : public ::testing::Test {
protected:
    static constexpr int kHandshakeMs = 800;
    static constexpr int kSignInMs = 1600;

    void SetUp() override {
        host.setAllowedProjects({"limits"});
        backend::ServerLimits limits;
        limits.headerTimeoutMs = kHandshakeMs;
        limits.signInTimeoutMs = kSignInMs;
        limits.maxConnectionsPerAddress = 8;
        limits.maxUnsignedPerAddress = 3;
        server = std::make_unique<backend::BackendServer>(host, limits);
        ASSERT_TRUE(server->listen());
    }

    // A TCP connection from another loopback address that sends `bytes` and then nothing.
    std::unique_ptr<QTcpSocket> rawClient(const QByteArray& bytes) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        socket->connectToHost(QHostAddress::LocalHost, server->port());
        if (socket->waitForConnected(2000) && !bytes.isEmpty()) socket->write(bytes);
        return socket;
    }

    // A WebSocket client from this machine's address that completed its handshake.
    std::unique_ptr<QWebSocket> openWebSocket() {
        auto socket = std::make_unique<QWebSocket>();
        socket->open(urlOf(server->port()));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000));
        return socket;
    }

    backend::BackendHost host{std::string()};
    std::unique_ptr<backend::BackendServer> server;
};

// Each holds a descriptor and serves nobody: without its own deadline it stayed open for good.
TEST_F(Deadlines, ASilentSocketAHalfHandshakeAndAConnectionThatNeverSignsInAreClosedAfterTheirDeadlines) {
    const QByteArray handshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                 "Sec-WebSocket-Version: 13\r\n\r\n";
    RemoteTransport player(urlOf(server->port()));
    const auto user = signIn(player, "limits", "G:player");
    ASSERT_TRUE(user);

    QElapsedTimer clock;
    clock.start();
    auto silent = rawClient({});
    auto half = rawClient(handshake.left(handshake.size() / 2));
    auto quiet = openWebSocket();
    std::map<std::string, qint64> closedAt;
    QObject::connect(silent.get(), &QTcpSocket::disconnected, [&] { closedAt["silent"] = clock.elapsed(); });
    QObject::connect(half.get(), &QTcpSocket::disconnected, [&] { closedAt["half"] = clock.elapsed(); });
    QObject::connect(quiet.get(), &QWebSocket::disconnected, [&] { closedAt["quiet"] = clock.elapsed(); });
    QTest::qWait(kHandshakeMs / 3);
    ASSERT_TRUE(closedAt.empty()) << "nothing is closed before its deadline";

    ASSERT_TRUE(QTest::qWaitFor([&] { return closedAt.size() == 3; }, kSignInMs + 4000))
        << "closed: " << closedAt.size();
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(closedAt["silent"], kHandshakeMs * 9 / 10);
    EXPECT_GE(closedAt["half"], kHandshakeMs * 9 / 10);
    EXPECT_GE(closedAt["quiet"], kSignInMs * 9 / 10) << "a finished handshake has the sign-in's time";
    EXPECT_EQ(quiet->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);

    // The player's connection is older than the others: past its sign-in deadline too.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, kSignInMs + 200 - clock.elapsed())));
    EXPECT_TRUE(call(player, "limits", "sayHi", Json{{"version", 250}}, user->uid).ok())
        << "a connection that signed in has no deadline";
}

// Behind one address (a balancer, a café's router) connections that never sign in take at most
// their own share of it: one more is refused at once, the players signed in there are served,
// and a connection that signs in makes room for the next.
TEST_F(Deadlines, OverTheAddressCapOfConnectionsNotSignedInTheNextIsRefusedAndSignedInPlayersAreServed) {
    RemoteTransport player(urlOf(server->port()));
    const auto user = signIn(player, "limits", "G:player");
    ASSERT_TRUE(user);
    std::vector<std::unique_ptr<QWebSocket>> waiting;
    for (int i = 0; i < 3; ++i)
        waiting.push_back(openWebSocket());

    QWebSocket extra;
    bool extraConnected = false;
    QObject::connect(&extra, &QWebSocket::connected, [&] { extraConnected = true; });
    extra.open(urlOf(server->port()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return extra.state() == QAbstractSocket::UnconnectedState; }, kHandshakeMs / 2))
        << "refused at once, not at its deadline";
    EXPECT_FALSE(extraConnected);
    EXPECT_TRUE(call(player, "limits", "sayHi", Json{{"version", 250}}, user->uid).ok())
        << "the player signed in from the same address is served";

    std::optional<Json> answer;
    QObject::connect(waiting[0].get(), &QWebSocket::textMessageReceived,
                     [&](const QString& text) { answer = Json::parse(text.toStdString(), nullptr, false); });
    waiting[0]->sendTextMessage(QString::fromStdString(
        Json{{"id", 1}, {"op", "signIn"}, {"project", "limits"}, {"playerId", "G:late"}, {"displayName", "L"}}
            .dump()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    ASSERT_TRUE(answer->value("ok", false)) << *answer;
    RemoteTransport next(urlOf(server->port()));
    EXPECT_TRUE(signIn(next, "limits", "G:next")) << "one that signed in leaves room for a new player";
    for (const auto& socket : waiting)
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
}

// What the kernel holds for a listener as its backlog, for the one listening on `port` of the
// loopback address (-1: none): the limit sock_diag gives for a listening socket.
int listenBacklogOf(quint16 port) {
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) return -1;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof(ask);
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_INET;
    ask.request.sdiag_protocol = IPPROTO_TCP;
    ask.request.idiag_states = 1u << 10; // listening
    int backlog = -1;
    if (::send(fd, &ask, sizeof(ask), 0) == static_cast<ssize_t>(sizeof(ask))) {
        alignas(nlmsghdr) char buffer[32768];
        for (bool done = false; !done;) {
            ssize_t size = ::recv(fd, buffer, sizeof(buffer), 0);
            if (size <= 0) break;
            for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, size);
                 header = NLMSG_NEXT(header, size)) {
                if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                    done = true;
                    break;
                }
                const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
                if (ntohs(socket->id.idiag_sport) == port) backlog = static_cast<int>(socket->idiag_wqueue);
            }
        }
    }
    ::close(fd);
    return backlog;
}

// Both listeners queue as many connections not yet accepted as they may hold open (up to the
// kernel's bound): at the default of 50, a burst of sign-ins or health checks found the queue full
// and waited a second each for the client's retry.
TEST(Listeners, QueueAsManyConnectionsAsTheyMayHoldOpen) {
    backend::BackendHost host{std::string()};
    host.setAllowedProjects({"limits"});
    backend::ServerLimits limits;
    limits.maxConnections = 300;
    limits.maxHttpConnections = 200;
    backend::BackendServer server(host, limits);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(server.listenHttp());
    int bound = SOMAXCONN;
    if (std::ifstream file("/proc/sys/net/core/somaxconn"); file) file >> bound;
    EXPECT_EQ(listenBacklogOf(server.port()), std::min(300, bound)) << "the WebSocket listener";
    EXPECT_EQ(listenBacklogOf(server.httpPort()), std::min(200, bound)) << "the HTTP listener";
}

// A call parked for a shared turn (every place for waiting threads taken) holds back none of its
// connection's reads: a read sent behind it is answered while it waits. A write sent behind it still
// waits for it, and so does the read after that write, which then sees it.
TEST(ParkedCalls, HoldBackNoneOfTheirConnectionsReads) {
    backend::TurnGate::configure(backend::TurnLimits{60000, 1, 0});
    struct Restore {
        ~Restore() { backend::TurnGate::configure(backend::TurnLimits{}); }
    } restore;
    backend::BackendHost host{std::string()};
    host.setAllowedProjects({"turns"});
    host.setInstaller([](backend::Backend& b) {
        using backend::Access;
        b.rules().add({"notes/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
        b.functions().add("takeQueueTurn", [](const Json&, const backend::CallerContext&) {
            const backend::TurnGate::Waiting wait("turns:queue");
            return backend::CallResult::success(Json{{"served", true}});
        });
    });
    backend::BackendServer server(host, backend::ServerLimits::uncapped());
    ASSERT_TRUE(server.listen());
    // The one place for a waiting thread, taken here: the call finds none and is parked.
    auto held = std::make_unique<backend::TurnGate::Waiting>("turns:other");

    QWebSocket socket;
    std::map<int, Json> answers;
    std::vector<int> order;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (!message.is_object() || !message.value("id", Json()).is_number_integer()) return;
        answers[message["id"].get<int>()] = message;
        order.push_back(message["id"].get<int>());
    });
    socket.open(urlOf(server.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000));
    const auto send = [&](const Json& request) {
        socket.sendTextMessage(QString::fromStdString(request.dump()));
    };
    send(Json{{"id", 1}, {"op", "signIn"}, {"project", "turns"}, {"playerId", "G:p"}, {"displayName", "P"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count(1) > 0; }, 10000));
    ASSERT_TRUE(answers[1].value("ok", false)) << answers[1];
    const std::string uid = answers[1]["data"]["uid"];
    const std::string note = "notes/" + uid;

    send(Json{{"id", 2}, {"op", "call"}, {"project", "turns"}, {"name", "takeQueueTurn"}, {"uid", uid}});
    send(Json{{"id", 3}, {"op", "get"}, {"project", "turns"}, {"path", note}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count(3) > 0; }, 20000))
        << "the read behind the parked call is answered while the call waits";
    EXPECT_TRUE(answers[3].value("ok", false)) << answers[3];
    EXPECT_EQ(answers.count(2), 0u) << "the call is still parked";
    send(Json{{"id", 4},
              {"op", "write"},
              {"project", "turns"},
              {"kind", "set"},
              {"path", note},
              {"data", Json{{"n", 1}}}});
    send(Json{{"id", 5}, {"op", "get"}, {"project", "turns"}, {"path", note}});

    held.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count(5) > 0; }, 20000));
    EXPECT_EQ(answers[2].value("data", Json()), (Json{{"served", true}})) << answers[2];
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4, 5}))
        << "the write and the read after it waited for the call";
    EXPECT_EQ(answers[5]["data"].value("n", 0), 1) << "the read after the write sees it: " << answers[5];
}

} // namespace
