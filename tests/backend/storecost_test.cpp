// What the boards and counts cost the store, on a store holding many rows beside the caller's own:
// each call reads its page (a hundred rows, one kept row, a few index entries), never the day's
// players, the item's votes, the board's scores, the users, the clans' results or the players
// waiting in a queue. The reads are
// the store's own counts: on PostgreSQL the rows and index entries the unit's statements read
// (pg_stat_get_xact_tuples_returned over the project's tables and indexes), on SQLite the pages
// its statements touched. The rows beside are written as the records' own forms, before the
// store is opened again and the modes installed, so the counts and tables those keep are filled
// for data that was there before them.
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "backend/pgstore.h"
#include "backend/queuefront.h"
#include "backend/store.h"
#include "clans/clanserver.h"
#include "quizzes/votingserver.h"
#include "tournaments/tournamentserver.h"
#include "trade/tradefunctions.h"
#include "weekendleague/championsfunctions.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <pqxx/pqxx>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace zorv;
using backend::Json;

namespace {

enum class Kind { Sqlite, Postgres };

// Rows of each kind beside the caller's own.
constexpr std::int64_t kMany = 20000;
// Clans beside the caller's, each of one player of the league days seeded.
constexpr std::int64_t kClans = 2000;

std::string randomProject() {
    return QStringLiteral("c%1")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .toStdString();
}

std::int64_t today() {
    return weekendleague::championsDayNumber(std::time(nullptr));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The statements that write `kMany` rows of each kind in the stores' own tables (%N rows): a
// collection's documents (%P the collection, %J the record), one board's scores and the users.
const char* const kSqliteSeed[] = {
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %N)"
    " INSERT INTO Documents (path, parent, docId, data, createSeq, updateSeq)"
    " SELECT '%P/' || 'u' || i, '%P', 'u' || i, %J, i, i FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %N)"
    " INSERT INTO Scores (leaderboard, playerId, displayName, score)"
    " SELECT 'BestPack25', 'G:s' || i, 'S' || i, i FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %N)"
    " INSERT INTO Users (uid, provider, externalId, displayName, secretHash)"
    " SELECT 'u' || i, 'gamecenter', 'G:u' || i, 'U' || i, '' FROM n",
    // A file from before the users were counted.
    "DELETE FROM Counters WHERE name = 'users'",
    "UPDATE Counters SET value = %N * 10 WHERE name = 'seq'",
};

const char* const kPostgresSeed[] = {
    "INSERT INTO @.documents (path, parent, doc_id, data, create_seq, update_seq)"
    " SELECT '%P/' || 'u' || i, '%P', 'u' || i, %J, nextval('@.doc_seq'), currval('@.doc_seq')"
    " FROM generate_series(1, %N) i",
    "INSERT INTO @.scores (leaderboard, player_id, display_name, score)"
    " SELECT 'BestPack25', 'G:s' || i, 'S' || i, i FROM generate_series(1, %N) i",
    "INSERT INTO @.users (uid, provider, external_id, display_name, secret_hash)"
    " SELECT 'u' || i, 'gamecenter', 'G:u' || i, 'U' || i, '' FROM generate_series(1, %N) i",
    // A schema from before the users were counted.
    "DELETE FROM @.counters WHERE name >= 'users:' AND name < 'users;'",
    // As a store in use has them.
    "ANALYZE @.documents",
    "ANALYZE @.scores",
    "ANALYZE @.users",
};

// The collections of documents seeded, with each one's record (`i` the row's number).
struct Collection {
    std::string parent;
    const char* sqlite;
    const char* postgres;
    std::int64_t rows = kMany;
};

std::vector<Collection> seededCollections(std::int64_t today) {
    const auto day = [](std::int64_t d) { return "ChampDays/" + std::to_string(d) + "/players"; };
    return {
        {day(today),
         "json_object('name', 'P' || i, 'badgeId', 1, 'wins', i % 15, 'loses', 1, 'scored', i % 9,"
         " 'diff', i % 5, 'orderNum', i)",
         "json_build_object('name', 'P' || i, 'badgeId', 1, 'wins', i % 15, 'loses', 1, 'scored', i % 9,"
         " 'diff', i % 5, 'orderNum', i)::text"},
        {day(today - 1), "json_object('name', 'P' || i, 'wins', 1, 'loses', 0, 'orderNum', i)",
         "json_build_object('name', 'P' || i, 'wins', 1, 'loses', 0, 'orderNum', i)::text"},
        {"predictorVotes/101/votes",
         "json_object('cardIds', json('[1,2,3,4,5,6,7,8,9,10,11]'), 'name', 'V' || i, 'badgeId', 1, 'at', i)",
         "json_build_object('cardIds', '[1,2,3,4,5,6,7,8,9,10,11]'::json, 'name', 'V' || i, 'badgeId', 1,"
         " 'at', i)::text"},
        {"whoWinVotes/201/votes",
         "json_object('scores', json('[1,0,2,1]'), 'name', 'V' || i, 'badgeId', 1, 'at', i)",
         "json_build_object('scores', '[1,0,2,1]'::json, 'name', 'V' || i, 'badgeId', 1, 'at', i)::text"},
        // Open clans of one founder each, the players of the days above: all on the clan boards.
        {"Clans",
         "json_object('clanId', 'u' || i, 'name1', i % 100, 'name2', 1, 'open', 0, 'members',"
         " json_array(json_object('uid', 'u' || i, 'lgn', 'L', 'role', 3, 'joinDate', 0)))",
         "json_build_object('clanId', 'u' || i, 'name1', i % 100, 'name2', 1, 'open', 0, 'members',"
         " json_build_array(json_build_object('uid', 'u' || i, 'lgn', 'L', 'role', 3, 'joinDate', 0)))::text",
         kClans},
        // Trade searchers waiting since the test began.
        {"TradeQueue/trade/entries", "json_object('responseKey', 'k' || i, 'since', %T)",
         "json_build_object('responseKey', 'k' || i, 'since', %T)::text"},
    };
}

class StoreCost : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Postgres && !test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { backend::AuthService::setMaxPlayers(0); }

    // A fresh store of this kind on the test's project or file.
    std::unique_ptr<backend::Store> openStore() {
        if (GetParam() == Kind::Postgres)
            return std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(),
                                                      m_project);
        return std::make_unique<backend::BackendDatabase>(m_dir.filePath("s.sqlite").toStdString());
    }

    // Writes the rows beside through the store's own tables, as the records of an earlier version.
    void seed() {
        const auto store = openStore();
        const auto fill = [&](std::string text, const std::string& parent, const std::string& record,
                              std::int64_t rows = kMany) {
            text = replaced(replaced(replaced(text, "%N", std::to_string(rows)), "%P", parent), "%J", record);
            text = replaced(text, "%T", std::to_string(std::time(nullptr)));
            if (GetParam() == Kind::Sqlite) {
                static_cast<backend::BackendDatabase&>(*store).db().exec(text);
                return;
            }
            pqxx::connection c(test::sharedCluster().connection().toStdString());
            pqxx::work w(c);
            w.exec(replaced(text, "@.", c.quote_name("p_" + m_project) + "."));
            w.commit();
        };
        const bool sqlite = GetParam() == Kind::Sqlite;
        for (const auto& collection : seededCollections(today()))
            fill(sqlite ? kSqliteSeed[0] : kPostgresSeed[0], collection.parent,
                 sqlite ? collection.sqlite : collection.postgres, collection.rows);
        if (sqlite)
            for (std::size_t i = 1; i < std::size(kSqliteSeed); ++i)
                fill(kSqliteSeed[i], {}, {});
        else
            for (std::size_t i = 1; i < std::size(kPostgresSeed); ++i)
                fill(kPostgresSeed[i], {}, {});
    }

    // The backend over the seeded store, opened again, with the modes installed.
    std::unique_ptr<backend::Backend> open() {
        auto b = std::make_unique<backend::Backend>(openStore());
        weekendleague::registerChampionsFunctions(*b);
        const std::int64_t closed = quizzes::voting::systemClock() - 3600;
        quizzes::voting::Content content;
        content.squads.push_back({101, "TOTW", "433", closed, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}});
        content.groups.push_back({201, "Matchday", {1, 2, 3, 4}, false, false, closed, {1, 0, 2, 1}});
        quizzes::voting::registerFunctions(*b, content, {}, quizzes::voting::systemClock);
        clans::server::registerFunctions(*b);
        trade::registerTradeFunctions(*b);
        return b;
    }

    // What `work` read of the store (see the file's head), in one unit that is rolled back.
    std::int64_t readsOf(backend::Backend& b, const std::function<void()>& work) {
        if (GetParam() == Kind::Sqlite) {
            sqlite3* db = static_cast<backend::BackendDatabase&>(b.store()).db().getHandle();
            b.store().begin();
            int current = 0, highest = 0;
            sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_HIT, &current, &highest, 1);
            sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 1);
            work();
            int hits = 0, misses = 0;
            sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_HIT, &hits, &highest, 0);
            sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
            b.store().rollback();
            return hits + misses;
        }
        static constexpr backend::TableStatement kRead{
            "SELECT 0",
            "SELECT coalesce(sum(pg_stat_get_xact_tuples_returned(c.oid)), 0)::bigint FROM pg_class c"
            " WHERE c.relnamespace = (SELECT relnamespace FROM pg_class WHERE oid = "
            "'@.documents'::regclass)"};
        return countedBy(b, kRead, work);
    }

    // The pages `work` read (on PostgreSQL the blocks of the project's tables and indexes, found
    // in the buffers or not), in one unit that is rolled back.
    std::int64_t pagesOf(backend::Backend& b, const std::function<void()>& work) {
        if (GetParam() == Kind::Sqlite) return readsOf(b, work);
        static constexpr backend::TableStatement kBlocks{
            "SELECT 0",
            "SELECT coalesce(sum(pg_stat_get_xact_blocks_fetched(c.oid)), 0)::bigint FROM pg_class c"
            " WHERE c.relnamespace = (SELECT relnamespace FROM pg_class WHERE oid = "
            "'@.documents'::regclass)"};
        return countedBy(b, kBlocks, work);
    }

    // How far the count `statement` answers moved over `work`, in one unit that is rolled back.
    static std::int64_t countedBy(backend::Backend& b, const backend::TableStatement& statement,
                                  const std::function<void()>& work) {
        b.store().begin();
        const std::int64_t before = b.store().run(statement, {}).rows.at(0).integer(0);
        work();
        const std::int64_t after = b.store().run(statement, {}).rows.at(0).integer(0);
        b.store().rollback();
        return after - before;
    }

    // The most a call that answers `rows` rows may read: its page and the few index entries that
    // find it (on SQLite the pages of a lookup of each row), never the rows beside.
    std::int64_t mostRead(std::int64_t rows) const {
        return GetParam() == Kind::Sqlite ? 3 * rows + 40 : rows + 20;
    }

    QTemporaryDir m_dir;
    std::string m_project = randomProject();
};

} // namespace

TEST_P(StoreCost, BoardsCountsAndStampsReadTheirPageNotTheRowsBeside) {
    seed();
    auto b = open();
    const auto me = b->auth().signInWithGameCenter("G:me", "Me");
    ASSERT_TRUE(me) << me.error.message;
    const std::string uid = me->uid;
    b->leaderboards().report("BestPack25", "G:me", "Me", kMany + 5);

    struct Case {
        const char* name;
        // The rows its answer comes from (the users' count is kept in 16 rows, read three times
        // near the bound: counted, taken in turn, counted again).
        std::int64_t rows;
        std::function<void()> call;
    };
    const auto answered = [&](const char* function, Json payload,
                              const std::function<void(const Json&)>& check) {
        return [&b, &uid, function, payload, check] {
            const auto result = b->call(function, payload, uid);
            ASSERT_TRUE(result.ok()) << function << ": " << result.error().message;
            check(result.data());
        };
    };
    const Case cases[] = {
        {"today's league table", 100,
         answered("champGetTop100", Json{{"today", true}},
                  [](const Json& a) {
                      ASSERT_EQ(a["ranks"].size(), 100u);
                      EXPECT_EQ(a["ranks"][0]["orderNum"], kMany) << "filled from the day's records";
                  })},
        {"yesterday's league table", 100,
         answered("champGetTop100", Json{{"today", false}},
                  [](const Json& a) { EXPECT_EQ(a["ranks"].size(), 100u); })},
        // Every seeded vote is right in full: the earliest hundred lead, filled from the votes.
        {"a closed predictor item's board", 100,
         answered("predictorGetLeaderboard", Json{{"squadId", 101}},
                  [](const Json& a) {
                      ASSERT_EQ(a["res"].size(), 100u);
                      EXPECT_EQ(a["res"][0], (Json{{"name", "V1"}, {"badgeId", 1}, {"score", 11}}));
                      EXPECT_EQ(a["res"][99]["name"], "V100");
                  })},
        {"a closed who-wins item's board", 100,
         answered("whoWinGetLeaderboard", Json{{"groupId", 201}},
                  [](const Json& a) {
                      ASSERT_EQ(a["res"]["leaderboard"].size(), 100u);
                      EXPECT_EQ(a["res"]["leaderboard"][0]["name"], "V1");
                      EXPECT_EQ(a["res"]["leaderboard"][99]["name"], "V100");
                  })},
        {"a scores board", 100,
         answered("gameCenterTopScores", Json{{"leaderboardId", "BestPack25"}, {"limit", 100}},
                  [](const Json& a) {
                      ASSERT_EQ(a["entries"].size(), 100u);
                      EXPECT_EQ(a["entries"][0]["playerId"], "G:me");
                  })},
        // A page of the queue, then six writes (the caller's response, the match, both responses
        // filled in, the two entries gone), each through the documents' indexes.
        {"a trade search paired with the longest waiting", 8 + 6 * 7,
         [&b, &uid] {
             const auto result = b->call("addToQueueTrade", Json::object(), uid);
             ASSERT_TRUE(result.ok()) << result.error().message;
             const auto response = b->documents().get("TResp3/" + result.data().value("responseKey", ""));
             ASSERT_TRUE(response);
             EXPECT_EQ(response->value("uid", ""), "u1");
         }},
        {"a new player near the players' bound", 3 * 16,
         [&b] {
             backend::AuthService::setMaxPlayers(kMany + 10);
             EXPECT_TRUE(b->auth().signInWithGameCenter("G:new", "New"));
         }},
    };
    for (const auto& c : cases) {
        const std::int64_t read = readsOf(*b, c.call);
        EXPECT_LE(read, mostRead(c.rows)) << c.name;
    }
    // At the bound: counted exactly from the users there were before the count was kept.
    backend::AuthService::setMaxPlayers(kMany + 2);
    EXPECT_TRUE(b->auth().signInWithGameCenter("G:last", "Last"));
    const auto past = b->auth().signInWithGameCenter("G:past", "Past");
    EXPECT_FALSE(past);
    EXPECT_EQ(past.error.code, backend::errc::resourceExhausted);
    EXPECT_EQ(b->store().userCount(), kMany + 2);
    EXPECT_LE(readsOf(*b, [&b] { EXPECT_FALSE(b->auth().signInWithGameCenter("G:past2", "P")); }),
              GetParam() == Kind::Sqlite ? 8 : 1)
        << "a refusal at the bound reads the one user it looked for, nothing more";
}

// The clan boards on a store of many clans with results beside the caller's: each call, on a
// server just started (nothing of the boards kept in its memory), reads its page of the boards'
// tables, never the clans or the league days' results.
TEST_P(StoreCost, ClanBoardsReadTheirPageNotTheClansBeside) {
    seed();
    std::string uid, myClan;
    {
        const auto b = open();
        const auto me = b->auth().signInWithGameCenter("G:me", "Me");
        ASSERT_TRUE(me) << me.error.message;
        uid = me->uid;
        // The caller's clan, the season's best with today's result, among the seeded clans.
        const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                        {"name1", 1},    {"name2", 2},    {"lgn", "Me"},   {"open", 0}};
        const auto founded = b->call("createClan", look, uid);
        ASSERT_TRUE(founded.ok() && founded.data()["res"] == 0) << founded.data().dump();
        myClan = founded.data()["clan"]["clanId"].get<std::string>();
        b->documents().set("ChampDays/" + std::to_string(today()) + "/players/" + uid,
                           Json{{"wins", 99}, {"loses", 0}, {"scored", 99}, {"diff", 99}});
    }
    struct Case {
        const char* name;
        std::int64_t rows; // the rows its answer comes from
        const char* function;
        Json payload;
        std::function<void(const Json&)> check;
    };
    const Case cases[] = {
        // A board's row and its clan's entry each.
        {"the clan season's page of the caller's clan", 2 * 10, "getClanLeaderboardPage", Json::object(),
         [&myClan](const Json& a) {
             ASSERT_EQ(a["clans"].size(), 10u);
             EXPECT_EQ(a["pageNum"], 0);
             EXPECT_EQ(a["clans"][0]["clanId"], myClan);
             EXPECT_GE(a["clans"][1]["wins"], 14) << "filled from the clans and days before";
         }},
        // A numbered page is found by skipping the places before it on the index (as many as a
        // player pages through), never the clans behind it.
        {"a later page of the clan season", 2 * 40, "getClanLeaderboardPage", Json{{"pageNum", 3}},
         [](const Json& a) {
             ASSERT_EQ(a["clans"].size(), 10u);
             EXPECT_EQ(a["clans"][0]["rank"], 31);
         }},
        {"yesterday's clans", 2 * 100, "champGetDailyClansTop100", Json::object(),
         [](const Json& a) { EXPECT_EQ(a["ranks"]["top100"].size(), 100u); }},
        {"the caller's clan with its standing", 10, "getMyClan", Json{{"version", 251}},
         [](const Json& a) {
             EXPECT_EQ(a["clan"]["rank"], 1);
             EXPECT_EQ(a["clan"]["wins"], 99);
         }},
        {"ten open clans at random", 10, "getRandomOpenClans", Json::object(),
         [](const Json& a) { EXPECT_EQ(a["clans"].size(), 10u); }},
    };
    for (const auto& c : cases) {
        const auto b = open();
        const std::int64_t read = readsOf(*b, [&] {
            const auto result = b->call(c.function, c.payload, uid);
            ASSERT_TRUE(result.ok()) << c.function << ": " << result.error().message;
            c.check(result.data());
        });
        EXPECT_LE(read, mostRead(c.rows)) << c.name;
    }
}

// A tournament's calls after many of its rooms have filled, locked and been scored one after the
// other: each reads the caller's entry and the room that fills, never a trace of the rooms before
// (on PostgreSQL a record made and removed at every room leaves a dead version behind under its
// path and its collection, which each read of either walks until a vacuum comes).
TEST_P(StoreCost, TournamentCallsReadTheRoomThatFillsNotTheRoomsBefore) {
    constexpr int kRooms = 150;
    const auto b = std::make_unique<backend::Backend>(openStore());
    std::int64_t now = 1000;
    tournaments::server::TournamentServerOptions options;
    options.tournamentVersion = 3;
    options.fillAfterSeconds = 5;
    options.clock = [&now] { return now; };
    options.uncheckedEntries = true;
    tournaments::server::registerTournamentFunctions(*b, options);
    const auto entry = [](const std::string& uid, int num) {
        return Json{{"tournamentVersion", 3},
                    {"tournamentNum", num},
                    {"formation", "4-4-2"},
                    {"teamName", uid},
                    {"players", std::vector<std::int64_t>(11, 8000)},
                    {"flag", 1}};
    };
    const auto signedIn = [&b](const std::string& name) {
        const auto player = b->auth().signInWithGameCenter("G:" + name, name);
        return player ? player->uid : std::string();
    };
    // Each entrant comes after the last room's wait: his call fills, locks and scores it first.
    std::string last;
    for (int i = 0; i < kRooms; ++i) {
        now += 10;
        last = signedIn("p" + std::to_string(i));
        const auto r = b->call("addToQueueTournaments", entry(last, 2), last);
        ASSERT_TRUE(r.ok() && r.data()["res"] == 0)
            << i << ": " << (r.ok() ? r.data().dump() : r.error().message);
    }
    const auto newcomer = signedIn("new"), other = signedIn("other");
    const auto check = Json{{"tournamentVersion", 3}, {"tournamentNum", 2}};
    struct Case {
        const char* name;
        std::int64_t rows; // the rows it reads and writes
        std::function<void()> call;
    };
    const Case cases[] = {
        {"the list", 5,
         [&] {
             ASSERT_TRUE(b->call("getTournaments", Json{{"version", 300}}, last).ok());
         }},
        {"a waiting player's check", 5,
         [&] { EXPECT_EQ(b->call("checkTournamentStatus", check, last).data()["res"], 1); }},
        // The entries, the filling record, the room's record, its seats and the answer, written
        // through the documents' indexes.
        {"an entrant to the room that fills", 40,
         [&] { EXPECT_EQ(b->call("addToQueueTournaments", entry(newcomer, 2), newcomer).data()["res"], 0); }},
        {"an entrant to another tournament", 40,
         [&] { EXPECT_EQ(b->call("addToQueueTournaments", entry(other, 3), other).data()["res"], 0); }},
    };
    for (const auto& c : cases)
        EXPECT_LE(readsOf(*b, c.call), mostRead(c.rows)) << c.name;
}

// A queue whose entries came and went all day is walked from its front: on PostgreSQL the index
// entries of the removed ones stay until a vacuum, and a walk from the collection's start steps
// over every one of them at every search.
TEST_P(StoreCost, AQueueIsWalkedFromItsFrontNotOverTheEntriesGoneBefore) {
    const std::string queue = "TestQueue/q/entries";
    const auto b = std::make_unique<backend::Backend>(openStore());
    {
        // The day's entries, written and removed through the store's own statements.
        const auto fill = [&](std::string text) {
            text = replaced(replaced(replaced(text, "%N", std::to_string(kMany)), "%P", queue), "%J", "'{}'");
            if (GetParam() == Kind::Sqlite) {
                static_cast<backend::BackendDatabase&>(b->store()).db().exec(text);
                return;
            }
            pqxx::connection c(test::sharedCluster().connection().toStdString());
            pqxx::work w(c);
            w.exec(replaced(text, "@.", c.quote_name("p_" + m_project) + "."));
            w.commit();
        };
        fill(GetParam() == Kind::Sqlite ? kSqliteSeed[0] : kPostgresSeed[0]);
        fill(GetParam() == Kind::Sqlite ? "DELETE FROM Documents WHERE parent = '%P'"
                                        : "DELETE FROM @.documents WHERE parent = '%P'");
    }
    for (const char* uid : {"w1", "w2", "w3"})
        b->documents().set(queue + "/" + uid, Json{{"since", 1}});
    auto now = std::chrono::steady_clock::now();
    backend::QueueFront front(std::chrono::seconds(10), [&now] { return now; });
    const auto walk = [&] {
        std::vector<std::string> seen;
        front.walk(b->documents(), queue, 8, [&seen](const backend::StoredDocument& entry) {
            seen.push_back(entry.id);
            return true;
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"w1", "w2", "w3"}));
    };
    // The first walk starts at the collection's start and finds the front. It is taken only once
    // it has settled (an entry with an earlier number whose unit had not yet committed would be
    // passed by); a walk then starts there.
    (void)pagesOf(*b, walk);
    EXPECT_EQ(front.start(), 0);
    now += std::chrono::seconds(11);
    EXPECT_EQ(front.start() + 1, b->store().document(queue + "/w1")->createSeq);
    EXPECT_LE(pagesOf(*b, walk), GetParam() == Kind::Sqlite ? 40 : 12);
}

// Sign-ins on several connections at once (each a request thread or a server of its own) make
// exactly the players the bound leaves room for.
TEST_P(StoreCost, ConcurrentNewPlayersStopExactlyAtTheBound) {
    constexpr int kLanes = 6;
    constexpr int kEach = 4;
    std::vector<std::unique_ptr<backend::Backend>> lanes;
    for (int i = 0; i < kLanes; ++i)
        lanes.push_back(std::make_unique<backend::Backend>(openStore()));
    ASSERT_TRUE(lanes[0]->auth().signInWithGameCenter("G:first", "F"));
    backend::AuthService::setMaxPlayers(4);
    std::latch start(kLanes);
    std::atomic<int> made{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int lane = 0; lane < kLanes; ++lane)
        threads.emplace_back([&, lane] {
            start.arrive_and_wait();
            for (int n = 0; n < kEach; ++n) {
                const auto r = lanes[std::size_t(lane)]->auth().signInWithGameCenter(
                    "G:l" + std::to_string(lane) + "-" + std::to_string(n), "L");
                if (r)
                    ++made;
                else if (r.error.code == backend::errc::resourceExhausted)
                    ++refused;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(made.load(), 3);
    EXPECT_EQ(made.load() + refused.load(), kLanes * kEach);
    EXPECT_EQ(lanes[0]->store().userCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreCost, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
                         });
