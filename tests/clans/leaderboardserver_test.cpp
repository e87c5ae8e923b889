// The clan leaderboards on the server, on both stores a host may keep (SQLite; PostgreSQL on a
// throwaway cluster): the clans are ranked from the weekend league's day results of their members.
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/pgstore.h"
#include "clans/clanserver.h"
#include "clans/leaderboardserver.h"
#include "server/serverconfig.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;
using backend::Json;

namespace {

// League day `day` begins at 17:00 UTC; milliseconds `hours` into it.
std::int64_t inDay(std::int64_t day, std::int64_t hours) {
    return ((day * 86400) + 17 * 3600 + hours * 3600) * 1000;
}

// The first day of the 53rd clan season, a Friday.
constexpr std::int64_t kSeasonStart = leaderboard::kFirstSeasonDay + 52 * leaderboard::kSeasonDays;

enum class Host { Sqlite, Postgres };

class ClanLeaderboardServer : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        if (GetParam() == Host::Postgres) {
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            const auto project = "l" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
            backend = test::sharedClusterBackend(project);
        } else {
            backend = std::make_unique<backend::Backend>("");
        }
        server::FunctionOptions options;
        options.clock = [this] { return now; };
        options.callsPerMinute = 1000;
        server::registerFunctions(*backend, options);
    }

    std::string user(const std::string& name) {
        return backend->auth().signInWithGameCenter("gc-" + name, name)->uid;
    }
    Json call(const char* name, const Json& payload, const std::string& uid) {
        const auto result = backend->call(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name << ": " << (result.ok() ? "" : result.error().message);
        return result.ok() ? result.data() : Json();
    }
    std::string create(const std::string& uid, std::int64_t name1) {
        const Json look{{"badge1", "11"}, {"badge2", "12"}, {"badge3", "13"}, {"kit1", "4"}, {"kit2", "5"},
                        {"name1", name1}, {"name2", 2},     {"lgn", "L"},     {"open", 0}};
        const auto answer = call("createClan", look, uid);
        EXPECT_EQ(answer["res"], 0) << answer.dump();
        return answer["clan"]["clanId"].get<std::string>();
    }
    // A player's day as the weekend league keeps it.
    void played(std::int64_t day, const std::string& uid, std::int64_t wins, std::int64_t loses,
                std::int64_t scored, std::int64_t diff) {
        backend->documents().set("ChampDays/" + std::to_string(day) + "/players/" + uid,
                                 Json{{"name", "P"},
                                      {"badgeId", 1},
                                      {"wins", wins},
                                      {"loses", loses},
                                      {"scored", scored},
                                      {"diff", diff},
                                      {"orderNum", wins}});
    }
    Json page(const std::string& uid, const Json& payload = Json::object()) {
        return call("getClanLeaderboardPage", payload, uid);
    }
    static std::vector<std::int64_t> winsOf(const Json& answer) {
        std::vector<std::int64_t> out;
        for (const auto& c : answer["clans"])
            out.push_back(c["wins"].get<std::int64_t>());
        return out;
    }

    std::int64_t now = inDay(kSeasonStart + 2, 1);
    std::unique_ptr<backend::Backend> backend;
};

TEST_P(ClanLeaderboardServer, TheSeasonRanksClansByTheirMembersLeagueDaysPageByPage) {
    now = inDay(kSeasonStart - 3, 1); // the clans are founded in the season before
    std::vector<std::string> leaders, clans;
    for (int i = 0; i < 12; ++i) {
        leaders.push_back(user("lead" + std::to_string(i)));
        clans.push_back(create(leaders.back(), i));
    }
    now = inDay(kSeasonStart + 2, 1);
    for (int i = 0; i < 12; ++i)
        played(kSeasonStart + 1, leaders[std::size_t(i)], i, 1, 2 * i, i - 1);
    played(kSeasonStart - 1, leaders[0], 50, 0, 90, 90); // the season before does not count
    // Equal wins: the goal difference, then the goals decide.
    played(kSeasonStart + 2, leaders[3], 1, 0, 9, 0); // 4 wins, diff 2, 15 goals
    played(kSeasonStart + 2, leaders[2], 2, 0, 1, 1); // 4 wins, diff 2, 5 goals

    const std::string stranger = user("stranger");
    const Json first = page(stranger);
    EXPECT_EQ(first["res"], 0);
    EXPECT_EQ(first["pageNum"], 0) << "outside a clan: the first page";
    EXPECT_EQ(first["seasonNum"], 53);
    EXPECT_EQ(first["remainingSeconds"], 5 * 86400 - 3600);
    EXPECT_EQ(winsOf(first), (std::vector<std::int64_t>{11, 10, 9, 8, 7, 6, 5, 4, 4, 4}));
    EXPECT_EQ(first["clans"][7]["clanId"], clans[4]) << "the best difference";
    EXPECT_EQ(first["clans"][8]["clanId"], clans[3]) << "then the most goals";
    EXPECT_EQ(first["clans"][9]["clanId"], clans[2]);
    EXPECT_EQ(first["clans"][0]["rank"], 1);
    EXPECT_EQ(first["clans"][9]["rank"], 10);
    EXPECT_EQ(first["clans"][0]["scored"], 22);
    EXPECT_EQ(first["clans"][0]["diff"], 10);
    EXPECT_EQ(first["clans"][0]["membersCount"], 1);
    EXPECT_EQ(first["clans"][0]["badge1"], "11");

    // The leader of the last clan (no win, but a match) is on the second page, which the server
    // chooses when no page is asked for.
    const Json mine = page(leaders[0]);
    EXPECT_EQ(mine["pageNum"], 1);
    EXPECT_EQ(winsOf(mine), (std::vector<std::int64_t>{1, 0}));
    EXPECT_EQ(mine["clans"][1]["clanId"], clans[0]);
    EXPECT_EQ(mine["clans"][1]["rank"], 12) << "ranks count across pages";

    struct Case {
        Json asked;
        std::int64_t answered;
        std::size_t clans;
    };
    for (const auto& c : std::vector<Case>{
             {-1, 0, 10},
             {1, 1, 2},
             {5, 5, 0},
             {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), 0},
             {Json(std::uint64_t(1) << 63), 2, 0},
             {"1", 0, 10}}) {
        SCOPED_TRACE(c.asked.dump());
        const Json answer = page(stranger, Json{{"pageNum", c.asked}});
        EXPECT_EQ(answer["pageNum"], c.answered);
        EXPECT_EQ(answer["clans"].size(), c.clans);
    }
}

TEST_P(ClanLeaderboardServer, AMembersDaysCountForTheClanFromTheDayTheyJoined) {
    now = inDay(kSeasonStart, 1);
    const auto ann = user("ann"), bob = user("bob");
    const auto clan = create(ann, 7);
    played(kSeasonStart, bob, 6, 0, 12, 10); // before bob joins, in another clan's day
    played(kSeasonStart, ann, 1, 0, 1, 1);
    now = inDay(kSeasonStart + 1, 5);
    ASSERT_EQ(call("joinClan", Json{{"clanId", clan}, {"lgn", "Bob"}}, bob)["res"], 0);
    played(kSeasonStart + 1, bob, 2, 1, 3, 1); // the day bob joined counts whole
    const Json answer = page(ann);
    ASSERT_EQ(answer["clans"].size(), 1u);
    EXPECT_EQ(answer["clans"][0]["wins"], 3);
    EXPECT_EQ(answer["clans"][0]["scored"], 4);
    EXPECT_EQ(answer["clans"][0]["membersCount"], 2);

    // Once bob leaves his days go with him.
    ASSERT_EQ(call("leaveClan", Json{{"clientClanId", clan}}, bob)["res"], 0);
    EXPECT_EQ(page(ann)["clans"][0]["wins"], 1);
}

// Loading one's clan tells its standing as the season's leaderboard does after every change the
// standing comes from, however many loads came before it: a result of another clan's member, a
// join, a leave, a clan that goes, the next season.
TEST_P(ClanLeaderboardServer, TheClanLoadFollowsEveryChangeOfTheStandings) {
    now = inDay(kSeasonStart, 1);
    const auto ann = user("ann"), bob = user("bob"), cid = user("cid"), dan = user("dan");
    const auto mine = create(ann, 7);
    const auto theirs = create(cid, 8);
    const auto standing = [&] {
        const Json clan = call("getMyClan", Json{{"version", 251}}, ann)["clan"];
        return std::vector<std::int64_t>{clan.value("rank", -1), clan.value("wins", -1),
                                         clan.value("scored", -1)};
    };
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{0, 0, 0})) << "no results yet";
    played(kSeasonStart, ann, 2, 0, 3, 2);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{1, 2, 3}));
    played(kSeasonStart, cid, 5, 0, 6, 5);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{2, 2, 3})) << "the other clan's result";
    played(kSeasonStart, bob, 4, 0, 4, 4);
    ASSERT_EQ(call("joinClan", Json{{"clanId", mine}, {"lgn", "Bob"}}, bob)["res"], 0);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{1, 6, 7})) << "bob's day counts from his join";
    ASSERT_EQ(call("leaveClan", Json{{"clientClanId", mine}}, bob)["res"], 0);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{2, 2, 3})) << "his days went with him";
    ASSERT_EQ(call("joinClan", Json{{"clanId", theirs}, {"lgn", "Dan"}}, dan)["res"], 0);
    backend->documents().remove("Clans/" + theirs);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{1, 2, 3})) << "the other clan is gone";
    now = inDay(kSeasonStart + leaderboard::kSeasonDays, 1);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{0, 0, 0})) << "a new season";
    played(kSeasonStart + leaderboard::kSeasonDays, ann, 1, 0, 1, 1);
    EXPECT_EQ(standing(), (std::vector<std::int64_t>{1, 1, 1}));
}

TEST_P(ClanLeaderboardServer, YesterdaysTopListTakesTheBestHundredOfThePreviousDay) {
    now = inDay(kSeasonStart, 1);
    std::vector<std::string> leaders;
    for (int i = 0; i < 101; ++i) {
        leaders.push_back(user("y" + std::to_string(i)));
        create(leaders.back(), i);
        played(kSeasonStart + 1, leaders.back(), i, 1, i + 3, i - 1);
    }
    played(kSeasonStart + 2, leaders[0], 500, 0, 500, 500); // today: not yesterday's
    const std::string outsider = user("outsider");
    played(kSeasonStart + 1, outsider, 900, 0, 900, 900); // in no clan
    now = inDay(kSeasonStart + 2, 3);

    const Json answer = call("champGetDailyClansTop100", Json::object(), outsider);
    EXPECT_EQ(answer["res"], 0);
    EXPECT_EQ(answer["ranks"]["day"], kSeasonStart + 1);
    const Json& top = answer["ranks"]["top100"];
    ASSERT_EQ(top.size(), 100u);
    EXPECT_EQ(top[0], (Json{{"name1", 100},
                            {"name2", 2},
                            {"badge1", "11"},
                            {"badge2", "12"},
                            {"badge3", "13"},
                            {"wins", 100},
                            {"scored", 103},
                            {"diff", 99},
                            {"pos", 1}}));
    EXPECT_EQ(top[99]["wins"], 1);
    EXPECT_EQ(top[99]["pos"], 100);
}

TEST_P(ClanLeaderboardServer, NoResultsGiveAnEmptyBoardAndTheCallerMustBeSignedIn) {
    const auto ann = user("ann");
    create(ann, 1); // a clan without a match is not on the board
    const Json answer = page(ann);
    EXPECT_EQ(answer["clans"], Json::array());
    EXPECT_EQ(answer["pageNum"], 0);
    EXPECT_EQ(call("champGetDailyClansTop100", Json::object(), ann)["ranks"]["top100"], Json::array());
    EXPECT_FALSE(backend->call("getClanLeaderboardPage", Json::object(), "").ok());
    EXPECT_FALSE(backend->call("champGetDailyClansTop100", Json::object(), "").ok());
}

// Many clans asking the boards cost one working out per change, for the process: 60 clans' members
// asking each board again and again, on two request threads of one server, are served from the
// standings worked out once, and a result or a new clan, written by another server on the same
// store, is on the next answer of every board (each worked out once more). Before, every call of
// every board ranked every clan (39-49 ms a call with 2,904 clans).
TEST_P(ClanLeaderboardServer, ManyClansAskingTheBoardsCostOneWorkingOutPerChange) {
    QTemporaryDir folder;
    const std::string project = "b" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
    const auto open = [&](std::shared_ptr<backend::SharedState> shared) {
        backend::BackendSettings settings;
        settings.shared = std::move(shared);
        std::unique_ptr<backend::Backend> made;
        if (GetParam() == Host::Postgres)
            made = std::make_unique<backend::Backend>(
                std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(), project),
                settings);
        else
            made = std::make_unique<backend::Backend>(folder.filePath(QStringLiteral("b.db")).toStdString(),
                                                      settings);
        server::FunctionOptions options;
        options.clock = [this] { return now; };
        options.callsPerMinute = 100000;
        server::registerFunctions(*made, options);
        return made;
    };
    const auto process = std::make_shared<backend::SharedState>();
    backend = open(process);
    const auto secondThread = open(process);
    const auto otherServer = open(std::make_shared<backend::SharedState>());
    const auto boards = process->of<leaderboard::ClanBoards>("clans.boards");

    // Founded now, so that loading one's clan has no stale activity date to write.
    now = inDay(kSeasonStart + 1, 3);
    std::vector<std::string> leaders;
    for (int i = 0; i < 60; ++i) {
        leaders.push_back(user("m" + std::to_string(i)));
        create(leaders.back(), i);
        played(kSeasonStart + (i % 2), leaders.back(), i, 1, i, i); // half of them yesterday
    }
    const auto askAll = [&](backend::Backend& host) {
        for (const auto& uid : leaders) {
            for (const char* board :
                 {"getClanLeaderboardPage", "champGetDailyClansTop100", "getRandomOpenClans"}) {
                const auto result = host.call(board, Json::object(), uid);
                ASSERT_TRUE(result.ok()) << board;
            }
            ASSERT_TRUE(host.call("getMyClan", Json{{"version", 251}}, uid).ok());
        }
    };
    askAll(*backend);
    askAll(*secondThread);
    EXPECT_EQ(boards->workedOut(), 1u) << "240 calls on each of two threads, one working out";
    EXPECT_EQ(page(leaders[59])["clans"][0]["wins"], 59);

    // Another server's writes: a result and a new clan.
    otherServer->documents().set("ChampDays/" + std::to_string(kSeasonStart + 1) + "/players/" + leaders[0],
                                 Json{{"wins", 500}, {"loses", 0}, {"scored", 500}, {"diff", 500}});
    const Json top = page(leaders[0]);
    EXPECT_EQ(top["clans"][0]["wins"], 500) << "the other server's result is on the next page";
    EXPECT_EQ(top["pageNum"], 0) << "the caller's clan's page, first now";
    const auto fresh = otherServer->auth().signInWithGameCenter("gc-late", "late")->uid;
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 1},    {"name2", 2},    {"lgn", "L"},    {"open", 0}};
    const auto founded = otherServer->call("createClan", look, fresh);
    ASSERT_TRUE(founded.ok());
    const std::string lateClan = founded.data()["clan"]["clanId"].get<std::string>();
    bool offered = false;
    for (int i = 0; i < 200 && !offered; ++i) {
        const Json answer = call("getRandomOpenClans", Json::object(), leaders[1]);
        for (const auto& c : answer["clans"])
            offered = offered || c["clanId"] == lateClan;
    }
    EXPECT_TRUE(offered) << "the other server's new clan is among the open ones";
    askAll(*backend);
    askAll(*secondThread);
    EXPECT_EQ(boards->workedOut(), 3u) << "once per change";
}

INSTANTIATE_TEST_SUITE_P(Hosts, ClanLeaderboardServer, ::testing::Values(Host::Sqlite, Host::Postgres),
                         [](const auto& info) { return info.param == Host::Sqlite ? "Sqlite" : "Postgres"; });

TEST(ClanSeason, SeasonsAreWeeksOfLeagueDaysFromTheFirstFriday) {
    struct Case {
        std::int64_t seconds, number, remaining;
    };
    const std::int64_t start = inDay(leaderboard::kFirstSeasonDay, 0) / 1000;
    for (const auto& c : std::vector<Case>{{start, 1, 7 * 86400},
                                           {start + 7 * 86400 - 1, 1, 1},
                                           {start + 7 * 86400, 2, 7 * 86400},
                                           {start + 52 * 7 * 86400 + 3600, 53, 7 * 86400 - 3600}}) {
        SCOPED_TRACE(c.seconds);
        const auto season = leaderboard::clanSeasonAt(c.seconds);
        EXPECT_EQ(season.number, c.number);
        EXPECT_EQ(season.remainingSeconds, c.remaining);
        EXPECT_EQ(season.lastDay - season.firstDay, 6);
    }
}

// Both hosts serve the two functions: the game's embedded backend through the clans' own
// registration and the standalone server through its list of every mode's functions.
TEST(ClanLeaderboardHosts, TheGameAndTheServerBothServeTheLeaderboards) {
    backend::Backend embedded{""};
    server::registerFunctions(embedded);
    backend::Backend standalone{""};
    backend::installServerFunctions(standalone, backend::ServerConfig{});
    for (auto* b : {&embedded, &standalone}) {
        const auto uid = b->auth().signInWithGameCenter("gc-ann", "Ann")->uid;
        const auto season = b->call("getClanLeaderboardPage", Json::object(), uid);
        ASSERT_TRUE(season.ok());
        EXPECT_EQ(season.data()["res"], 0);
        EXPECT_GT(season.data()["seasonNum"].get<std::int64_t>(), 0);
        EXPECT_GT(season.data()["remainingSeconds"].get<std::int64_t>(), 0);
        const auto top = b->call("champGetDailyClansTop100", Json::object(), uid);
        ASSERT_TRUE(top.ok());
        EXPECT_TRUE(top.data()["ranks"]["top100"].is_array());
    }
}

} // namespace
