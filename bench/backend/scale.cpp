// What a call costs as the store grows: two stores of the same kind (a throwaway PostgreSQL cluster
// each, or a SQLite folder each), one of --small players and one of --players, are filled and
// then measured one call at a time over a WebSocket to a zorv_backend_server started on each.
//
// Filling: in this process, through the server's own functions (the same installServerFunctions
// the server runs, on a BackendHost over the store), so what is left is exactly what the server's
// writes leave, counters and indexes included. On PostgreSQL --threads hosts call at once, each
// on its own session, as the server's request threads do; on SQLite one host does, a clan's calls
// in one unit. Each host runs its modes' sweeps between clans, as a request thread does between
// calls. For every ten players: their first sign-in, a clan (founded by the first, joined by the
// other nine, two lines in its log), a score each on one leaderboard, one friendly pairing (two
// players through the friendly queue) and four trade pairings (eight through the trade queue; a
// searcher who found the queue's turn taken is paired by its sweep; left paired, no cards
// traded). Five market listings per ten players go in through the market's own store
// (MarketStore, the functions' record form of a listing), since listing through `putOnSale`
// needs a card bought from a pack first. The modes whose records need the game's content, in one
// unit per clan through their own record forms (scalemodes.h): on each of three league days
// (today, yesterday and the day before) two players in ten have a day record of one to five
// matches with its row of the day's table (the league's addMatchToDay), and three in ten have a
// vote on a closed predictor item and on a closed who-wins item (the items of the voting's first
// round, its schedule started a day before; the vote functions' record). Then one player in
// twenty enters a tournament through its entry function with a bronze eleven that meets its
// rule, sixteen to a room, and watches its four rounds to the end: rooms scored and over.
//
// Measuring: one new player signs in over the wire, founds a clan and then makes every function
// the server registers (each with a payload from the table below; the first call of one that
// changes state does so, the later ones may be refused by the game, and are still measured; a
// call that answers a partner's invitation or plays in a pairing has it made before it, outside
// its time), a `get` of his own document, a `query` of each pairing collection and of his clan's
// log, and the first snapshot of a `listen` of them, --repeat times each. A row a call:
//   name | small p50 ms | small p99 ms | large p50 ms | large p99 ms | large CPU ms per call
// the CPU being the server's and PostgreSQL's (from /proc) while the large store's calls ran.
// The voting and tournament calls name the filled items and tournament.
// On the large store, before the calls that take the probe out of his clan, the pressure step
// (pressure.h): for each read or call that once grew with the store, two new accounts on eight
// connections each ask it back to back for --pressure seconds while an honest player reads his own
// document, a row each: `asked | their answers/s | their errors | honest read p50 ms | p99 ms`;
// then 100 new players in clans of ten load their clan once a second each, and the line gives
// `getMyClan`'s p50 and p99.
// Then the rows of today's league table and of the closed items' boards on the large store, the
// large store's server's resident memory once all that was asked, the seeding time and size of
// each store and the bytes a player adds. Exits non-zero when a call was answered with an error
// (the row says which), but for kNoValidPayload's, or a clan load was not answered with the clan.
//   zorv_backend_scale [--players 1000000] [--small 10000] [--store postgres|sqlite] [--threads 8]
//                      [--repeat 30] [--pressure 3]
#include "backend/backenddatabase.h"
#include "backend/backendhost.h"
#include "backend/pgstore.h"
#include "benchhost.h"
#include "market/marketstore.h"
#include "pgcluster.h"
#include "pressure.h"
#include "processmemory.h"
#include "scalemodes.h"
#include "server/serverconfig.h"
#include "serverrun.h"
#include "wireclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Json = nlohmann::json;

namespace {
using Clock = std::chrono::steady_clock;
using zorv::bench::kAskedCards;
using zorv::bench::kFirstCard;
using zorv::bench::kProject;

const std::string kBoard = "BestPack25";
constexpr int kClanSize = 10;

struct Options {
    int players = 1000000;
    int small = 10000;
    bool postgres = true;
    int threads = 8;
    int repeat = 30;
    double pressureSeconds = 3;
};

void printHelp() {
    std::printf(
        "zorv_backend_scale: every server function and read, one call at a time, on a small and a large\n"
        "store filled through the server's own functions.\n"
        "  --players N      players of the large store (default 1000000)\n"
        "  --small M        players of the small store (default 10000)\n"
        "  --store KIND     postgres (a throwaway cluster per store) or sqlite (default postgres)\n"
        "  --threads T      hosts filling a PostgreSQL store at once (default 8)\n"
        "  --repeat R       calls of each function and read per store (default 30)\n"
        "  --pressure S     seconds of each heavy read under 2 accounts x 8 connections on the large\n"
        "                   store, and of 100 players loading their clans every second (default 3; 0: none)\n"
        "  --help           this text\n");
}

// One store being filled and measured: its own cluster or folder.
struct Site {
    explicit Site(bool pg)
        : postgres(pg) {}
    bool open() {
        if (!folder.isValid()) return false;
        sqliteFolder = folder.filePath(QStringLiteral("sqlite")).toStdString();
        std::filesystem::create_directories(sqliteFolder);
        if (!postgres) return true;
        if (!cluster.start()) {
            std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
            return false;
        }
        connection = cluster.connection().toStdString();
        zorv::bench::setPredicateLockLimits(connection);
        // PostgreSQL's table of predicate locks has max_pred_locks_per_transaction entries a
        // connection, read at start: with the limits above a unit holds its reads row by row, and
        // past 900,000 players the filling units ran out of it ("out of shared memory"). Raised as
        // the README's capacity paragraph tells operators of large stores, with a restart.
        try {
            pqxx::connection db(connection);
            pqxx::nontransaction(db).exec("ALTER SYSTEM SET max_pred_locks_per_transaction = 1024");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "max_pred_locks_per_transaction not raised: %s\n", e.what());
        }
        if (!cluster.stopFast() || !cluster.startAgain()) {
            std::fprintf(stderr, "PostgreSQL did not restart: %s\n",
                         cluster.error().toLocal8Bit().constData());
            return false;
        }
        return true;
    }
    std::unique_ptr<zorv::backend::Store> store() const {
        if (postgres) return std::make_unique<zorv::backend::PgStore>(connection, kProject);
        return std::make_unique<zorv::backend::BackendDatabase>(
            (std::filesystem::path(sqliteFolder) / zorv::backend::BackendHost::fileNameFor(kProject))
                .string());
    }
    // Bytes the store takes: the database's size, or the SQLite folder's files.
    double bytes() const {
        if (postgres) {
            try {
                pqxx::connection db(connection);
                pqxx::nontransaction q(db);
                return q.exec("SELECT pg_database_size(current_database())")[0][0].as<double>();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "database size: %s\n", e.what());
                return 0;
            }
        }
        double total = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sqliteFolder))
            if (entry.is_regular_file()) total += static_cast<double>(entry.file_size());
        return total;
    }

    bool postgres;
    QTemporaryDir folder;
    zorv::test::PgCluster cluster;
    std::string connection;
    std::string sqliteFolder;
};

zorv::backend::ServerConfig configFor(const Site& site) {
    zorv::backend::ServerConfig config;
    config.storeKind = site.postgres ? "postgres" : "sqlite";
    config.postgres = site.connection;
    config.sqliteFolder = site.sqliteFolder;
    config.projects = {kProject};
    config.settings.shared = std::make_shared<zorv::backend::SharedState>();
    return config;
}

Json clanLook(const std::string& name, bool open) {
    return {{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"},        {"kit1", "4"}, {"kit2", "5"},
            {"name1", 0},    {"name2", 1},    {"open", open ? 1 : 0}, {"lgn", name}};
}

// The seeding errors, by function and answer, from every filling thread, and the players who
// are to sit in tournament rooms.
struct Tally {
    std::mutex lock;
    std::map<std::string, int> errors;
    std::atomic<long> calls = 0;
    std::atomic<long> modeRecords = 0;
    std::vector<std::string> entrants;
    void add(const std::string& what) {
        std::lock_guard hold(lock);
        ++errors[what];
    }
    void enter(const std::string& uid) {
        std::lock_guard hold(lock);
        entrants.push_back(uid);
    }
};

// A host of the server's functions over the store, as a request thread of the server has.
std::unique_ptr<zorv::backend::BackendHost> fillingHost(const Site& site,
                                                        zorv::backend::ServerConfig& config) {
    using namespace zorv::backend;
    auto host =
        std::make_unique<BackendHost>([&site](const std::string&) { return site.store(); }, config.settings);
    host->setAllowedProjects({kProject});
    host->setInstaller([&config](Backend& backend) { installServerFunctions(backend, config); });
    return host;
}

// Calls a function as `uid`, again after a pause while the store answers unavailable: its data, or
// null (tallied) when it was refused.
Json callServer(zorv::backend::Backend& b, Tally& tally, const char* name, const Json& payload,
                const std::string& uid) {
    using namespace zorv::backend;
    for (int attempt = 0;; ++attempt) {
        const CallResult r = b.call(name, payload, uid);
        ++tally.calls;
        if (r.ok()) return r.data();
        if (r.error().code == errc::unavailable && attempt < 20) {
            QThread::msleep(static_cast<unsigned long>(2 + attempt));
            continue;
        }
        tally.add(std::string(name) + " " + r.error().code + " " + r.error().message);
        return Json();
    }
}

const std::string kTradeWaiting = "TradeQueue/trade/entries";
const std::string kFriendlyWaiting = "OnlineQueue/friendly/entries";

// Fills clans first..end (stepping by `step`) of one store through one host.
void fillClans(const Site& site, zorv::backend::ServerConfig& config, const zorv::bench::ModeContent& content,
               int clans, int first, int step, Tally& tally, std::atomic<int>& done) {
    using namespace zorv::backend;
    const auto host = fillingHost(site, config);
    Backend& b = host->project(kProject);
    std::mt19937_64 random(static_cast<std::uint64_t>(first) * 7919 + 1);
    const auto call = [&](const char* name, const Json& payload, const std::string& uid) {
        return callServer(b, tally, name, payload, uid);
    };
    for (int c = first; c < clans; c += step) {
        std::optional<StoreTransaction> unit;
        if (!site.postgres) unit.emplace(b.store());
        std::vector<std::string> uids;
        for (int m = 0; m < kClanSize; ++m) {
            const std::string id = std::to_string(c * kClanSize + m);
            const auto user = b.auth().signInWithGameCenter("G:s" + id, "Player " + id);
            ++tally.calls;
            if (!user) {
                tally.add("signIn " + user.error.code + " " + user.error.message);
                continue;
            }
            uids.push_back(user->uid);
        }
        if (uids.size() < kClanSize) continue;
        const Json made = call("createClan", clanLook("Clan " + std::to_string(c), c % 2 == 0), uids[0]);
        const std::string clanId = made.is_object() && made.contains("clan")
                                       ? made["clan"].value("clanId", std::string())
                                       : std::string();
        if (!clanId.empty()) {
            for (int m = 1; m < kClanSize; ++m)
                call("joinClan", {{"clanId", clanId}, {"lgn", "Player"}}, uids[std::size_t(m)]);
            for (int line = 0; line < 2; ++line)
                call("sendMsgToClan", {{"clanId", clanId}, {"msg", "line " + std::to_string(line)}}, uids[0]);
        }
        for (const auto& uid : uids)
            call("gameCenterReportScore",
                 {{"leaderboardId", kBoard},
                  {"score", std::uniform_int_distribution<int>(0, 1000000)(random)}},
                 uid);
        for (int m = 0; m < 2; ++m)
            call("addToQueueFriendly",
                 {{"responseKey", "f" + uids[std::size_t(m)].substr(0, 20)},
                  {"version", 250},
                  {"rand", 7},
                  {"ovr", 80}},
                 uids[std::size_t(m)]);
        for (int m = 2; m < kClanSize; ++m)
            call("addToQueueTrade", Json::object(), uids[std::size_t(m)]);
        {
            StoreTransaction listing(b.store());
            zorv::market::MarketStore listings(b.store());
            for (int n = 0; n < 5; ++n) {
                const int k = c * 5 + n;
                listings.addListing({uids[std::size_t(n)], "card", "g" + std::to_string(k),
                                     kFirstCard + k % kAskedCards, 2000 + 37 * (k % 97), std::nullopt, 0});
            }
            listing.commit();
        }
        try {
            // Its records stand beside the other lanes' clans': a unit that collided runs again.
            tally.modeRecords += runRetrying(
                b.store(),
                [&] { return zorv::bench::seedClanModes(b, content, uids, c * kClanSize, random); }, 50);
        } catch (const std::exception& e) {
            tally.add(std::string("league days and votes: ") + e.what());
        }
        if (c % (zorv::bench::kEntrantsIn / kClanSize) == 0) tally.enter(uids[1]);
        if (unit) unit->commit();
        ++done;
        // The sweeps of the host's modes run between its calls, as on a server's request thread:
        // searchers who joined a queue while its turn was taken are paired a moment later.
        QCoreApplication::processEvents();
    }
    // Searchers who joined beside another lane's last ones: paired by a sweep of any lane (30 s
    // at most; what is left is said after the fill).
    const auto until = Clock::now() + std::chrono::seconds(30);
    const auto waiting = [&b] {
        return !b.documents().page(kTradeWaiting, nullptr, 1).empty() ||
               !b.documents().page(kFriendlyWaiting, nullptr, 1).empty();
    };
    while (waiting() && Clock::now() < until) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Runs `work` for each of `lanes` lanes at once, each on a thread of its own (QThreads: the
// functions' hosts start timers of their own), until all are done; a lane that stopped on an
// exception says so in `tally`.
void runLanes(int lanes, Tally& tally, const std::function<void(int lane)>& work) {
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < lanes; ++t)
        workers.emplace_back(QThread::create([&, t] {
            try {
                work(t);
            } catch (const std::exception& e) {
                tally.add(std::string("filling stopped: ") + e.what());
            }
        }));
    for (auto& w : workers)
        w->start();
    for (auto& w : workers)
        w->wait();
}

// Fills a store to `players`; the seconds it took. `content` is what the modes were filled for.
double fill(const Site& site, int players, int threads, bool& ok, zorv::bench::ModeContent& content) {
    auto config = configFor(site);
    {
        // The market's tables, as the server makes them on its first start.
        const auto store = site.store();
        zorv::market::MarketStore::createTables(*store);
    }
    Tally tally;
    {
        const auto host = fillingHost(site, config);
        if (const std::string missing = content.prepare(host->project(kProject)); !missing.empty())
            tally.add("no content for the modes:" + missing);
    }
    const int clans = players / kClanSize;
    const int lanes = site.postgres ? std::max(1, threads) : 1;
    std::atomic<int> done = 0;
    const auto started = Clock::now();
    std::atomic<bool> filled = false;
    std::thread progress([&] {
        int reported = 0;
        while (!filled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int tenth = done * 10 / std::max(1, clans);
            if (tenth > reported) {
                reported = tenth;
                std::fprintf(stderr, "  %d of %d players in %.0f s\n", done.load() * kClanSize, players,
                             std::chrono::duration<double>(Clock::now() - started).count());
            }
        }
    });
    runLanes(lanes, tally,
             [&](int lane) { fillClans(site, config, content, clans, lane, lanes, tally, done); });
    filled = true;
    progress.join();
    {
        // Tournament rooms, one after the other: entries take one turn on every server. Then the
        // seated players watch their rounds, on every lane at once.
        const auto roomsStarted = Clock::now();
        const auto host = fillingHost(site, config);
        auto& b = host->project(kProject);
        const auto on = [&tally](zorv::backend::Backend& at) {
            return [&tally, &at](const char* name, const Json& payload, const std::string& uid) {
                return callServer(at, tally, name, payload, uid);
            };
        };
        const auto refused = [&tally](const std::string& what) { tally.add(what); };
        auto& entrants = tally.entrants;
        entrants.resize(entrants.size() - entrants.size() % zorv::bench::kRoomSeats);
        const std::int64_t version =
            entrants.empty() ? 1 : zorv::bench::tournamentVersion(on(b), entrants.front());
        zorv::bench::seatTournamentRooms(on(b), content, version, entrants, refused);
        runLanes(lanes, tally, [&](int lane) {
            const auto own = fillingHost(site, config);
            std::vector<std::string> mine;
            for (std::size_t i = std::size_t(lane); i < entrants.size(); i += std::size_t(lanes))
                mine.push_back(entrants[i]);
            zorv::bench::finishTournamentRuns(on(own->project(kProject)), content, version, mine, refused);
        });
        std::fprintf(
            stderr,
            "  %ld league day records and votes, %zu players in %zu finished tournament rooms (%.1f s)\n",
            tally.modeRecords.load(), entrants.size(), entrants.size() / zorv::bench::kRoomSeats,
            std::chrono::duration<double>(Clock::now() - roomsStarted).count());
        const auto left = [&b](const std::string& queue) {
            return b.documents().page(queue, nullptr, 100).size();
        };
        if (const auto trades = left(kTradeWaiting), friendlies = left(kFriendlyWaiting);
            trades + friendlies > 0)
            tally.add("left waiting in the trade and friendly queues: " + std::to_string(trades) + " and " +
                      std::to_string(friendlies) + " (100 at most counted)");
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ok = tally.errors.empty();
    for (const auto& [what, n] : tally.errors)
        std::fprintf(stderr, "  seeding refused %d: %s\n", n, what.c_str());
    std::fprintf(stderr, "  %ld calls in %.1f s\n", tally.calls.load(), seconds);
    return seconds;
}

using zorv::bench::WireClient;

// What the measuring player has, for the payloads.
struct Probe {
    std::string uid;
    std::string clanId;
    // A line of his clan's log.
    std::string msgId;
    // Another new player on a connection of his own, and the pairings the two are in.
    WireClient* client = nullptr;
    WireClient* partnerClient = nullptr;
    // Two more connections for a league match, opened for each pair (the server closes a
    // connection that does not sign in soon), and the pairs signed in so far.
    quint16 port = 0;
    std::unique_ptr<WireClient> league[2];
    int leaguePairs = 0;
    // Who makes the next measured call, when not the probe.
    WireClient* caller = nullptr;
    std::string partner;
    std::string champMatch;
    std::int64_t champNum = 0;
    std::string friendlyMatch;
    std::string tradeId;
    std::string tradeResponse;
    // The closed voting items and the tournament the store was filled with, and the version the
    // tournament list hands out.
    const zorv::bench::ModeContent* content = nullptr;
    std::int64_t tournamentVersion = 1;
    std::string key() const { return "m" + uid.substr(0, 20); }
};

// A function's payload for the measuring player.
using PayloadMaker = std::function<Json(const Probe&)>;

Json card() {
    return kFirstCard + 3;
}

// The code the probe claims, that his partner invites him by.
const std::string kInviteCode = "SBBBBB";
// The partner's, that the probe invites him by.
const std::string kPartnerCode = "SCCCCC";

// The partner's response key.
std::string partnerKey(const Probe& p) {
    return "p" + p.partner.substr(0, 20);
}

// A weekend-league squad of 23 cards.
Json squad() {
    Json ids = Json::array();
    for (int i = 0; i < 23; ++i)
        ids.push_back(kFirstCard + i);
    return ids;
}

// Every function's payload; a function missing here is called with the game's version only.
const std::map<std::string, PayloadMaker>& payloads() {
    static const std::map<std::string, PayloadMaker> table = {
        {"sayHi",
         [](const Probe&) {
             return Json{{"version", 250}};
         }},
        {"getMyClan",
         [](const Probe&) {
             return Json{{"version", 250}};
         }},
        {"createClan", [](const Probe&) { return clanLook("Probe", true); }},
        {"changeClanInfo",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"open", 1}};
         }},
        {"sendMsgToClan",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"msg", "hello"}};
         }},
        {"getClanOnListByClanId",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}};
         }},
        {"joinClan",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"lgn", "Probe"}};
         }},
        {"donatePointsToClan",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"pointsToAdd", 1}};
         }},
        {"upgradeClan",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"upgradeNum", 1}, {"currentUpgradeLvlOnClient", 0}};
         }},
        {"changeClanRole",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"memberId", p.uid}, {"role", 2}};
         }},
        {"kickClanMember",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"memberId", p.uid}};
         }},
        {"leaveClan",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}};
         }},
        {"setRectionToClanMsg",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"msgId", p.msgId}, {"reaction", "\xF0\x9F\x91\x8D"}};
         }},
        {"getReactionsToMsg",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"msgId", p.msgId}};
         }},
        {"clearClanMsg",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"msgId", p.msgId}};
         }},
        {"reportClanMsg",
         [](const Probe& p) {
             return Json{{"clanId", p.clanId}, {"msgId", p.msgId}};
         }},
        {"checkLightingRound",
         [](const Probe&) {
             return Json{{"version", 250}, {"system", 1}};
         }},
        {"evoCampStart",
         [](const Probe&) {
             return Json{{"groupId", 901}};
         }},
        {"evoCampClaimLevel",
         [](const Probe&) {
             return Json{{"groupId", 901}, {"withSpeedUp", false}};
         }},
        {"claimInviteCode",
         [](const Probe&) {
             return Json{{"code", kInviteCode}};
         }},
        {"startPreInvitation",
         [](const Probe& p) {
             return Json{{"code", kPartnerCode}, {"responseKey", p.key()}};
         }},
        {"acceptInvitation",
         [](const Probe& p) {
             return Json{{"uid1", p.partner}, {"responseKey", p.key()}};
         }},
        {"acceptTradeInvitation",
         [](const Probe& p) {
             return Json{{"uid1", p.partner}};
         }},
        {"addTradeInvitation",
         [](const Probe&) {
             return Json{{"code", kPartnerCode}, {"name", "Probe"}};
         }},
        {"cancelAddToQueueTrade",
         [](const Probe& p) {
             return Json{{"response", p.tradeResponse}};
         }},
        {"sendHelloMessage",
         [](const Probe& p) {
             return Json{{"tradeKey", p.tradeId}, {"name", "Probe"}, {"wishlist", Json::array()}};
         }},
        {"sendTradeMessage",
         [](const Probe& p) {
             return Json{{"tradeKey", p.tradeId}, {"m", {1, 2, 3, 4}}};
         }},
        {"confirmAndCheckTrade",
         [](const Probe& p) {
             return Json{{"tradeId", p.tradeId}, {"cardIds", Json::array()}, {"oppCardsIds", Json::array()}};
         }},
        {"getTradeOutcome",
         [](const Probe& p) {
             return Json{{"tradeId", p.tradeId}};
         }},
        {"addToQueueChampions",
         [](const Probe&) {
             return Json{{"version", 250}, {"squad", squad()}};
         }},
        {"cancelAddToQueueChampions",
         [](const Probe& p) {
             return Json{{"responseKey", p.key()}};
         }},
        {"addFutChampSquad",
         [](const Probe& p) {
             return Json{{"matchId", p.champMatch},
                         {"num", p.champNum},
                         {"squad", squad()},
                         {"formation", "4-4-2"},
                         {"name", "Probe"}};
         }},
        {"sendMatchPart",
         [](const Probe& p) {
             return Json{{"kind", "friendly"},
                         {"matchId", p.friendlyMatch},
                         {"squad", {{"$bytes", "AAAA"}}},
                         {"nam", "Probe"}};
         }},
        {"contentFile",
         [](const Probe&) {
             return Json{{"name", "scale.png"}};
         }},
        {"rejectInvitation",
         [](const Probe& p) {
             return Json{{"uid", p.partner}, {"kind", "Friendly"}};
         }},
        {"buyProPlayerSkillNode",
         [](const Probe&) {
             return Json{{"branchNum", 0}, {"nodeNum", 0}};
         }},
        {"buyProPlayerItem",
         [](const Probe&) {
             return Json{{"partTypeId", 5}, {"itemIndex", 32}};
         }},
        {"sellProPlayerItem",
         [](const Probe&) {
             return Json{{"partTypeId", 5}, {"itemIndex", 32}, {"price", 99999}};
         }},
        {"claimDailyRewardDay",
         [](const Probe&) {
             return Json{{"day", 1}};
         }},
        {"redeemCode",
         [](const Probe&) {
             return Json{{"code", "NOSUCHCODE"}, {"installCode", "QQQQQ"}};
         }},
        {"finishChampions",
         [](const Probe&) {
             return Json{{"requestId", "scale-1"}};
         }},
        {"putOnSale",
         [](const Probe&) {
             return Json{{"itemId", card()}, {"itemGuid", "scale-A"}, {"price", 5000}};
         }},
        {"buyItem",
         [](const Probe&) {
             return Json{{"itemId", card()}, {"price", 2000}, {"coins", 1000000}};
         }},
        {"takeFromSale",
         [](const Probe&) {
             return Json{{"itemGuid", "scale-A"}, {"forceRemove", false}};
         }},
        {"cancelPurchase",
         [](const Probe&) {
             return Json{{"requestId", "scale-1"}};
         }},
        {"finalizeSell",
         [](const Probe&) {
             return Json{{"itemGuid", "scale-A"}};
         }},
        {"predictorGetAllVoting",
         [](const Probe&) {
             return Json{{"version", 250}};
         }},
        {"predictorAddVote",
         [](const Probe&) {
             return Json{{"squadId", 7}};
         }},
        {"predictorGetReward",
         [](const Probe& p) {
             return Json{{"squadId", p.content->squadId}};
         }},
        {"whoWinGetAllVoting",
         [](const Probe&) {
             return Json{{"version", 250}};
         }},
        {"whoWinAddVote",
         [](const Probe&) {
             return Json{{"groupId", 9}, {"scores", {1, -1, 0, 0}}, {"name", "A"}, {"badgeId", 0}};
         }},
        {"whoWinGetReward",
         [](const Probe& p) {
             return Json{{"groupId", p.content->groupId}, {"requestId", "scale-1"}};
         }},
        {"checkForCards",
         [](const Probe&) {
             return Json{{"version", 250}};
         }},
        {"getClanLeaderboardPage",
         [](const Probe&) {
             return Json{{"page", 0}};
         }},
        {"champGetDailyClansTop100", [](const Probe&) { return Json::object(); }},
        {"getRandomOpenClans", [](const Probe&) { return Json::object(); }},
        {"findBestPrice",
         [](const Probe&) {
             return Json{{"itemId", card()}, {"kind", "card"}};
         }},
        {"checkPrices",
         [](const Probe&) {
             return Json{{"cardIds", Json::array({card(), card()})}, {"kind", "card"}};
         }},
        {"findPlayerItems",
         [](const Probe&) {
             return Json{{"kind", "card"}};
         }},
        {"addToQueueFriendly",
         [](const Probe& p) {
             return Json{{"responseKey", p.key()}, {"version", 250}, {"rand", 7}, {"ovr", 80}};
         }},
        {"cancelAddToQueueFriendly",
         [](const Probe& p) {
             return Json{{"responseKey", p.key()}};
         }},
        {"addToQueryDraft",
         [](const Probe& p) {
             return Json{{"responseKey", p.key()}, {"version", 250}, {"rand", 7}, {"ovr", 80}};
         }},
        {"cancelAddToQueryDraft",
         [](const Probe& p) {
             return Json{{"responseKey", p.key()}};
         }},
        {"addToQueueTrade", [](const Probe&) { return Json::object(); }},
        {"gameCenterReportScore",
         [](const Probe&) {
             return Json{{"leaderboardId", kBoard}, {"score", 500}};
         }},
        {"gameCenterTopScores",
         [](const Probe&) {
             return Json{{"leaderboardId", kBoard}, {"limit", 100}};
         }},
        {"champGetTop100",
         [](const Probe&) {
             return Json{{"today", true}};
         }},
        {"predictorGetLeaderboard",
         [](const Probe& p) {
             return Json{{"squadId", p.content->squadId}};
         }},
        {"whoWinGetLeaderboard",
         [](const Probe& p) {
             return Json{{"groupId", p.content->groupId}};
         }},
        {"getTournaments",
         [](const Probe&) {
             return Json{{"ios", 1}, {"version", 250}};
         }},
        {"checkTournamentStatus",
         [](const Probe& p) {
             return Json{{"tournamentVersion", p.tournamentVersion},
                         {"tournamentNum", p.content->tournamentNum}};
         }},
        // The first seats him; the later ones find him seated.
        {"addToQueueTournaments",
         [](const Probe& p) {
             return Json{{"tournamentVersion", p.tournamentVersion},
                         {"tournamentNum", p.content->tournamentNum},
                         {"formation", p.content->formation},
                         {"teamName", "Probe"},
                         {"players", p.content->eleven},
                         {"flag", 5},
                         {"kitId", 0},
                         {"kitCdId", 0},
                         {"evolutionBuffer", Json::array()},
                         {"withPro", false}};
         }},
        {"increaseTournamentRound",
         [](const Probe& p) {
             return Json{{"tournamentVersion", p.tournamentVersion},
                         {"tournamentNum", p.content->tournamentNum},
                         {"currentRound", 1}};
         }},
    };
    return table;
}

// What a function needs made again before each call, outside its time: the partner's invitation
// that the call answers, a pairing that the call plays in.
using Before = std::function<void(Probe&)>;

// The pairing the reading client's answer at `path` names: its match and the side he plays.
// The pairing a response document names, once it names one: a search that found its queue's turn
// taken is paired by the queue's sweep a moment later (ten seconds at most).
std::pair<std::string, std::int64_t> pairingAt(WireClient& client, const std::string& path) {
    for (int tries = 0; tries < 100; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Json answer = client.request({{"op", "get"}, {"path", path}});
        if (!answer.value("ok", false) || !answer["data"].is_object()) continue;
        const Json& doc = answer["data"].contains("data") ? answer["data"]["data"] : answer["data"];
        if (doc.contains("matchId"))
            return {doc.value("matchId", std::string()), doc.value("num", std::int64_t{0})};
    }
    return {};
}

const std::map<std::string, Before>& befores() {
    static const std::map<std::string, Before> table = {
        {"acceptInvitation",
         [](Probe& p) {
             p.partnerClient->call("startPreInvitation",
                                   {{"code", kInviteCode}, {"responseKey", partnerKey(p)}});
         }},
        {"rejectInvitation",
         [](Probe& p) {
             p.partnerClient->call("startPreInvitation",
                                   {{"code", kInviteCode}, {"responseKey", partnerKey(p)}});
         }},
        {"acceptTradeInvitation",
         [](Probe& p) {
             p.partnerClient->call("addTradeInvitation", {{"code", kInviteCode}, {"name", "Partner"}});
         }},
        {"addFutChampSquad",
         [](Probe& p) {
             // A squad goes to a league match once: each call is a new pair's, made by the first.
             const auto signIn = [&p](WireClient& who, const std::string& name) {
                 const Json a = who.request({{"op", "signIn"},
                                             {"playerId", "G:" + name + std::to_string(++p.leaguePairs)},
                                             {"displayName", name}});
                 who.uid = a.value("ok", false) ? a["data"].value("uid", std::string()) : std::string();
             };
             for (auto& connection : p.league)
                 connection = std::make_unique<WireClient>(p.port, kProject);
             signIn(*p.league[0], "leagueA");
             signIn(*p.league[1], "leagueB");
             const Json queued =
                 p.league[0]->call("addToQueueChampions", {{"version", 250}, {"squad", squad()}});
             p.league[1]->call("addToQueueChampions", {{"version", 250}, {"squad", squad()}});
             const std::string key = queued.value("ok", false)
                                         ? queued["data"].value("responseKey", std::string())
                                         : std::string();
             std::tie(p.champMatch, p.champNum) = pairingAt(*p.league[0], "CResp/" + key);
             if (p.champMatch.empty())
                 std::fprintf(stderr, "  no league pairing: %s\n", queued.dump().c_str());
             p.caller = p.league[0].get();
         }},
        {"sendHelloMessage",
         [](Probe& p) {
             const Json waiting = p.client->call("addToQueueTrade", Json::object());
             p.partnerClient->call("addToQueueTrade", Json::object());
             const std::string key = waiting.value("ok", false)
                                         ? waiting["data"].value("responseKey", std::string())
                                         : std::string();
             p.tradeId = pairingAt(*p.client, "TResp3/" + key).first;
         }},
        {"sendMatchPart",
         [](Probe& p) {
             p.partnerClient->call(
                 "addToQueueFriendly",
                 {{"responseKey", partnerKey(p)}, {"version", 250}, {"rand", 7}, {"ovr", 80}});
             const std::string key = "s" + p.uid.substr(0, 20);
             p.client->call("addToQueueFriendly",
                            {{"responseKey", key}, {"version", 250}, {"rand", 7}, {"ovr", 80}});
             p.friendlyMatch = pairingAt(*p.client, "FResp/" + key).first;
         }},
    };
    return table;
}

// Functions this tool cannot yet make a valid payload for (a friendly match part carries a squad
// encoded against the card catalogue): measured on their refusal, which is not counted as a fault.
const std::vector<std::string> kNoValidPayload = {"sendMatchPart"};

// Functions measured last, in this order: they take the probe out of his clan.
const std::vector<std::string> kLast = {"kickClanMember", "changeClanRole", "leaveClan"};

struct Row {
    std::vector<double> ms;
    double cpuMs = 0;
    std::string failure;
    // The last answer's data.
    Json data;
};
using Rows = std::map<std::string, Row>;

// What the heavy readers cost the others on the large store (see pressure.h).
struct Pressure {
    double seconds = 0;
    // The server's resident memory once every call and board was asked, in MB.
    double residentMb = 0;
    std::vector<zorv::bench::PressureRow> rows;
    zorv::bench::ClanLoads clanLoads;
};

// The reads and calls whose cost grew with the store before they went by an index or by what the
// writes keep: what a few accounts would ask over and over to hold the server.
std::vector<zorv::bench::PressureCase> pressureCases(const Probe& probe) {
    std::vector<zorv::bench::PressureCase> cases;
    for (const char* collection : {"TResp3", "TMatch", "FResp"})
        cases.push_back({std::string("query ") + collection + " limit 10", [collection](WireClient& c) {
                             return c.request({{"op", "query"}, {"collection", collection}, {"limit", 10}});
                         }});
    cases.push_back({"listen TMatch limit 10", [](WireClient& c) {
                         const Json answer = c.request(
                             {{"op", "listen"}, {"path", "TMatch"}, {"limit", 10}, {"listener", 1}});
                         c.request({{"op", "unlisten"}, {"listener", 1}});
                         return answer;
                     }});
    for (const char* name :
         {"champGetTop100", "predictorGetLeaderboard", "whoWinGetLeaderboard", "gameCenterTopScores",
          "getMyClan", "getClanLeaderboardPage", "champGetDailyClansTop100", "getRandomOpenClans"}) {
        const auto maker = payloads().find(name);
        const Json payload = maker != payloads().end() ? maker->second(probe) : Json{{"version", 250}};
        cases.push_back(
            {name, [name = std::string(name), payload](WireClient& c) { return c.call(name, payload); }});
    }
    return cases;
}

// Starts a server on the store, measures every call on it, and ends it. False when it did not start.
// With `pressure`, then what heavy readers cost the others, before the functions that take the
// probe out of his clan.
bool measure(const Site& site, const zorv::bench::ModeContent& modes,
             const std::vector<std::string>& functions, int repeat, Rows& rows,
             Pressure* pressure = nullptr) {
    QTemporaryDir work;
    const quint16 port = zorv::test::freePort();
    Json config{{"listen", "127.0.0.1"},
                {"port", port},
                {"projects", {kProject}},
                {"workers", 0},
                {"limits",
                 {{"connectionsPerAddress", 0},
                  {"unsignedPerAddress", 0},
                  {"newPlayersPerAddressPerMinute", 0},
                  {"newPlayersPerPrefixPerMinute", 0},
                  {"newPlayersPerMinute", 0},
                  {"messagesPerSecond", 0}}}};
    config["store"] = site.postgres ? Json{{"kind", "postgres"}, {"connection", site.connection}}
                                    : Json{{"kind", "sqlite"}, {"folder", site.sqliteFolder}};
    // A content file for `contentFile` to hand out.
    const QString content = work.filePath(QStringLiteral("content"));
    std::filesystem::create_directories(content.toStdString());
    {
        QFile file(content + "/scale.png");
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(QByteArray(4096, 'x'));
    }
    config["backend"] = {{"contentDir", content.toStdString()}};
    const QString configPath = work.filePath(QStringLiteral("server.json"));
    {
        QFile file(configPath);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(QByteArray::fromStdString(config.dump()));
    }
    const QString logPath = work.filePath(QStringLiteral("server.log"));
    QProcess server;
    server.setStandardOutputFile(logPath);
    server.setStandardErrorFile(logPath, QIODevice::Append);
    server.start(QCoreApplication::applicationDirPath() + "/zorv_backend_server",
                 {QStringLiteral("--config"), configPath});
    const auto started = Clock::now();
    if (!server.waitForStarted(10000) || !zorv::bench::waitForPort(port, 120)) {
        std::fprintf(stderr, "the server did not start; its log:\n");
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
        return false;
    }
    std::fprintf(stderr, "  server up in %.2f s\n",
                 std::chrono::duration<double>(Clock::now() - started).count());
    const long pid = static_cast<long>(server.processId());
    const long postmaster =
        site.postgres ? zorv::bench::postmasterPid(site.cluster.folder().toStdString()) : 0;
    const auto cpu = [&] {
        return zorv::bench::cpuSeconds(pid) + zorv::bench::clusterCpuSeconds(postmaster);
    };

    WireClient client(port, kProject);
    Probe probe;
    // One row of `repeat` requests, each made by `make`.
    const auto run = [&](const std::string& name, const std::function<Json()>& make,
                         const std::function<void()>& prepare = {}) {
        Row& row = rows[name];
        const double cpu0 = cpu();
        for (int i = 0; i < repeat; ++i) {
            if (prepare) prepare();
            const auto t0 = Clock::now();
            const Json answer = make();
            row.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (!answer.value("ok", false) && row.failure.empty())
                row.failure = answer.contains("error") ? answer["error"].dump() : answer.dump();
            row.data = answer.value("data", Json());
        }
        row.cpuMs = (cpu() - cpu0) * 1000.0 / repeat;
    };
    int fresh = 0;
    std::string secret;
    run("signIn (new player)", [&] {
        const Json a = client.request(
            {{"op", "signIn"}, {"playerId", "G:probe" + std::to_string(fresh++)}, {"displayName", "Probe"}});
        if (a.value("ok", false)) {
            client.uid = a["data"].value("uid", std::string());
            secret = a["data"].value("secret", std::string());
        }
        return a;
    });
    run("signIn (returning player)", [&] {
        return client.request({{"op", "signIn"},
                               {"playerId", "G:probe" + std::to_string(fresh - 1)},
                               {"displayName", "Probe"},
                               {"secret", secret}});
    });
    probe.uid = client.uid;
    WireClient partner(port, kProject);
    const Json other = partner.request(
        {{"op", "signIn"}, {"playerId", "G:partner" + std::to_string(fresh)}, {"displayName", "Partner"}});
    partner.uid = other.value("ok", false) ? other["data"].value("uid", std::string()) : std::string();
    probe.partner = partner.uid;
    probe.client = &client;
    probe.partnerClient = &partner;
    probe.port = port;
    probe.content = &modes;
    const Json tournaments = client.call("getTournaments", {{"ios", 1}, {"version", 250}});
    if (tournaments.value("ok", false))
        probe.tournamentVersion = tournaments["data"].value("version", std::int64_t{1});
    // A trade pairing of the two: the probe waits, the partner pairs with him.
    const Json waiting = client.call("addToQueueTrade", Json::object());
    probe.tradeResponse =
        waiting.value("ok", false) ? waiting["data"].value("responseKey", std::string()) : "";
    partner.call("addToQueueTrade", Json::object());
    probe.tradeId = pairingAt(client, "TResp3/" + probe.tradeResponse).first;
    if (probe.tradeId.empty()) std::fprintf(stderr, "  no trade pairing for the probe\n");
    const Json made = client.call("createClan", clanLook("Probe clan", true));
    if (made.value("ok", false) && made["data"].contains("clan"))
        probe.clanId = made["data"]["clan"].value("clanId", std::string());
    client.call("sendMsgToClan", {{"clanId", probe.clanId}, {"msg", "first"}});
    const Json lines = client.request({{"op", "query"},
                                       {"collection", "ClanLog/" + probe.clanId + "/Log"},
                                       {"orderBy", "date"},
                                       {"descending", true},
                                       {"limit", 1}});
    if (lines.value("ok", false) && !lines["data"].value("documents", Json::array()).empty())
        probe.msgId = lines["data"]["documents"][0].value("id", std::string());

    // The reads.
    const std::string log = "ClanLog/" + probe.clanId + "/Log";
    run("get TradeLevels/<own>", [&] {
        return client.request({{"op", "get"}, {"path", "TradeLevels/" + probe.uid}});
    });
    for (const char* collection : {"TResp3", "TMatch", "FResp", "FMatch"})
        run(std::string("query ") + collection + " limit 10", [&] {
            return client.request({{"op", "query"}, {"collection", collection}, {"limit", 10}});
        });
    run("query clan log, 50 newest", [&] {
        return client.request(
            {{"op", "query"}, {"collection", log}, {"orderBy", "date"}, {"descending", true}, {"limit", 50}});
    });
    int token = 0;
    const auto listen = [&](Json request) {
        request["op"] = "listen";
        request["listener"] = ++token;
        const Json answer = client.request(request);
        client.request({{"op", "unlisten"}, {"listener", token}});
        return answer;
    };
    run("listen clan log, 50 newest", [&] {
        return listen({{"path", log}, {"orderBy", "date"}, {"descending", true}, {"limit", 50}});
    });
    run("listen FResp/<own key>", [&] { return listen({{"path", "FResp/" + probe.key()}}); });
    for (const char* collection : {"TMatch", "TResp3"})
        run(std::string("listen ") + collection + " limit 10", [&] {
            return listen({{"path", collection}, {"limit", 10}});
        });

    // The functions.
    std::vector<std::string> order;
    for (const auto& name : functions)
        if (std::find(kLast.begin(), kLast.end(), name) == kLast.end()) order.push_back(name);
    order.insert(order.end(), kLast.begin(), kLast.end());
    // The probe's invite code, that his partner invites him by.
    client.call("claimInviteCode", {{"code", kInviteCode}});
    partner.call("claimInviteCode", {{"code", kPartnerCode}});
    for (const auto& name : order) {
        if (pressure && pressure->seconds > 0 && name == kLast.front()) {
            std::fprintf(stderr, "  under pressure\n");
            pressure->rows = zorv::bench::underPressure(port, kProject, pressureCases(probe),
                                                        {.accounts = 2,
                                                         .connections = 8,
                                                         .seconds = pressure->seconds,
                                                         .clanLook = clanLook("Heavy", true)});
            pressure->clanLoads = zorv::bench::clanLoadsEverySecond(
                port, kProject, 100, std::max(10.0, pressure->seconds), clanLook("Loaders", false));
        }
        const auto maker = payloads().find(name);
        const auto before = befores().find(name);
        run(
            name,
            [&] {
                const Json payload =
                    maker != payloads().end() ? maker->second(probe) : Json{{"version", 250}};
                WireClient& who = probe.caller ? *probe.caller : client;
                probe.caller = nullptr;
                return who.call(name, payload);
            },
            [&] {
                if (before != befores().end()) before->second(probe);
            });
    }
    if (pressure) pressure->residentMb = zorv::test::residentMegabytes(std::to_string(pid));
    server.terminate();
    server.waitForFinished(10000);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            printHelp();
            return 0;
        }
        const bool known = flag == "--players" || flag == "--small" || flag == "--store" ||
                           flag == "--threads" || flag == "--repeat" || flag == "--pressure";
        if (!known) {
            std::fprintf(stderr, "unknown flag %s (--help)\n", flag.c_str());
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value (--help)\n", flag.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (flag == "--players")
            options.players = std::max(kClanSize, std::atoi(value.c_str()));
        else if (flag == "--small")
            options.small = std::max(kClanSize, std::atoi(value.c_str()));
        else if (flag == "--store")
            options.postgres = value != "sqlite";
        else if (flag == "--threads")
            options.threads = std::clamp(std::atoi(value.c_str()), 1, 64);
        else if (flag == "--pressure")
            options.pressureSeconds = std::clamp(std::atof(value.c_str()), 0.0, 600.0);
        else
            options.repeat = std::clamp(std::atoi(value.c_str()), 1, 10000);
    }
    zorv::bench::raiseDescriptorLimit();
    QCoreApplication app(argc, argv);
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/zorv_backend_server")) {
        std::fprintf(stderr, "no zorv_backend_server beside this program: build it\n");
        return 1;
    }
    if (const std::string problem = zorv::backend::shippedCatalogueProblem(); !problem.empty())
        std::fprintf(stderr, "no card catalogue (%s): set ZORV_DATA_DIR\n", problem.c_str());

    std::vector<std::string> functions;
    bool ok = true;
    Rows rows[2];
    Pressure pressure;
    pressure.seconds = options.pressureSeconds;
    double seeded[2] = {0, 0};
    double bytes[2] = {0, 0};
    const int sizes[2] = {options.small, options.players};
    for (int s = 0; s < 2; ++s) {
        Site site(options.postgres);
        if (!site.open()) return 1;
        std::fprintf(stderr, "filling the %s store: %d players\n", s == 0 ? "small" : "large", sizes[s]);
        bool filled = true;
        zorv::bench::ModeContent content;
        seeded[s] = fill(site, sizes[s], options.threads, filled, content);
        ok = ok && filled;
        bytes[s] = site.bytes();
        if (functions.empty()) {
            auto config = configFor(site);
            zorv::backend::Backend backend(site.store(), config.settings);
            zorv::backend::installServerFunctions(backend, config);
            functions = backend.functions().names();
        }
        std::fprintf(stderr, "measuring the %s store\n", s == 0 ? "small" : "large");
        if (!measure(site, content, functions, options.repeat, rows[s], s == 1 ? &pressure : nullptr))
            return 1;
    }

    std::printf("%s store, %d and %d players, %d calls each, one at a time\n",
                options.postgres ? "PostgreSQL" : "SQLite", options.small, options.players, options.repeat);
    std::printf("%-34s | small p50 ms | small p99 ms | large p50 ms | large p99 ms | large CPU ms per call\n",
                "name");
    for (const auto& [name, large] : rows[1]) {
        const Row& small = rows[0][name];
        std::printf("%-34s | %12.2f | %12.2f | %12.2f | %12.2f | %8.2f", name.c_str(),
                    zorv::bench::percentile(small.ms, 0.5), zorv::bench::percentile(small.ms, 0.99),
                    zorv::bench::percentile(large.ms, 0.5), zorv::bench::percentile(large.ms, 0.99),
                    large.cpuMs);
        const std::string failure = !large.failure.empty() ? large.failure : small.failure;
        const bool unmade =
            std::find(kNoValidPayload.begin(), kNoValidPayload.end(), name) != kNoValidPayload.end();
        if (!failure.empty() && unmade) {
            std::printf("  refused (no valid payload made): %s", failure.c_str());
        } else if (!failure.empty()) {
            std::printf("  FAILED %s", failure.c_str());
            ok = false;
        }
        std::printf("\n");
    }
    // What the boards of the filled modes show on the large store.
    const auto shown = [&rows](const char* name, const Json::json_pointer& list) {
        const Json& data = rows[1][name].data;
        return data.contains(list) && data[list].is_array() ? data[list].size() : std::size_t{0};
    };
    std::printf("large store's boards: today's league table %zu rows, the closed predictor item's %zu, the "
                "closed who-wins item's %zu\n",
                shown("champGetTop100", Json::json_pointer("/ranks")),
                shown("predictorGetLeaderboard", Json::json_pointer("/res")),
                shown("whoWinGetLeaderboard", Json::json_pointer("/res/leaderboard")));
    if (!pressure.rows.empty()) {
        std::printf(
            "\nthe large store under 2 accounts x 8 connections asking one read or call back to back, "
            "%.0f s each, while an honest player reads his own document\n",
            pressure.seconds);
        std::printf("%-34s | their answers/s | their errors | honest read p50 ms | honest read p99 ms\n",
                    "asked");
        for (const auto& row : pressure.rows)
            std::printf("%-34s | %15.0f | %12ld | %18.2f | %18.2f\n", row.name.c_str(), row.theirPerSecond,
                        row.theirFailed, zorv::bench::percentile(row.honestMs, 0.5),
                        zorv::bench::percentile(row.honestMs, 0.99));
        const auto& loads = pressure.clanLoads;
        std::printf("100 players in clans of ten, each loading his clan every second: getMyClan p50 %.2f ms, "
                    "p99 %.2f ms, %zu loads, %ld not answered with the clan\n\n",
                    zorv::bench::percentile(loads.ms, 0.5), zorv::bench::percentile(loads.ms, 0.99),
                    loads.ms.size(), loads.failed);
        if (loads.failed > 0) ok = false;
    }
    std::printf("the large store's server once every call and board was asked: %.1f MB resident\n",
                pressure.residentMb);
    for (int s = 0; s < 2; ++s)
        std::printf("%s store: seeded in %.1f s (%.0f players a second), %.1f MB\n",
                    s == 0 ? "small" : "large", seeded[s], sizes[s] / std::max(seeded[s], 1e-9),
                    bytes[s] / 1e6);
    // What each further player adds, beside what an empty store takes.
    if (options.players > options.small)
        std::printf("bytes a player: %.0f (the large store's growth over the small one's, per player)\n",
                    (bytes[1] - bytes[0]) / (options.players - options.small));
    return ok ? 0 : 1;
}
