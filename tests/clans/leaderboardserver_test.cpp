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

#include <algorithm>
#include <future>
#include <limits>
#include <map>
#include <random>
#include <thread>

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

// A clan on a board as a full working out from the records ranks it.
struct Worked {
    std::string id;
    std::int64_t name1 = 0;
    leaderboard::ClanResults results;
    std::map<std::string, leaderboard::ClanResults> members;
};
struct WorkedBoards {
    std::vector<Worked> season;
    std::vector<Worked> yesterday;
};

// The boards worked out from every clan's record and its members' day records, each read on its
// own: a member's day counts when he joined before it ended. Best first, clans without a game left
// out.
WorkedBoards workedOut(backend::DocumentStore& docs, std::int64_t nowMs) {
    const auto season = leaderboard::clanSeasonAt(nowMs / 1000);
    const std::int64_t yesterday = leaderboard::leagueDayAt(nowMs) - 1;
    const auto rank = [&](std::int64_t first, std::int64_t last) {
        std::vector<Worked> out;
        for (const auto& doc : docs.list("Clans")) {
            Worked clan{doc.id, doc.data.value("name1", std::int64_t(0)), {}, {}};
            for (const auto& m : doc.data["members"])
                for (std::int64_t day = first; day <= last; ++day) {
                    if (m["joinDate"].get<std::int64_t>() >= leaderboard::leagueDayEndMs(day)) continue;
                    const auto uid = m["uid"].get<std::string>();
                    const auto row = docs.get("ChampDays/" + std::to_string(day) + "/players/" + uid);
                    if (!row) continue;
                    for (auto* sum : {&clan.results, &clan.members[uid]}) {
                        sum->wins += row->value("wins", std::int64_t(0));
                        sum->loses += row->value("loses", std::int64_t(0));
                        sum->scored += row->value("scored", std::int64_t(0));
                        sum->diff += row->value("diff", std::int64_t(0));
                    }
                }
            if (clan.results.played()) out.push_back(std::move(clan));
        }
        std::sort(out.begin(), out.end(), [](const Worked& a, const Worked& b) {
            const auto& x = a.results;
            const auto& y = b.results;
            return std::tie(y.wins, y.diff, y.scored, a.id) < std::tie(x.wins, x.diff, x.scored, b.id);
        });
        return out;
    };
    return {rank(season.firstDay, season.lastDay), rank(yesterday, yesterday)};
}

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

    // A backend on a fresh project (or in memory), its clan functions under `options`.
    void reopen(server::FunctionOptions options) {
        if (GetParam() == Host::Postgres)
            backend = test::sharedClusterBackend(
                "r" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000));
        else
            backend = std::make_unique<backend::Backend>("");
        options.clock = [this] { return now; };
        server::registerFunctions(*backend, options);
    }

    // Every board as the full working out ranks the clans: the season board page by page, each
    // player's clan load (its rank, figures and each member's share) and the page he is shown,
    // and yesterday's top list.
    void expectBoardsAsWorkedOut(const std::vector<std::string>& players) {
        const auto worked = workedOut(backend->documents(), now);
        Json board = Json::array();
        for (std::int64_t n = 0;; ++n) {
            const Json answer = page(players[0], Json{{"pageNum", n}});
            for (const auto& c : answer["clans"])
                board.push_back(c);
            if (answer["clans"].size() < std::size_t(leaderboard::kPageSize)) break;
        }
        ASSERT_EQ(board.size(), worked.season.size());
        std::map<std::string, std::size_t> place;
        for (std::size_t i = 0; i < worked.season.size(); ++i) {
            const auto& w = worked.season[i];
            place[w.id] = i;
            EXPECT_EQ(board[i]["clanId"], w.id) << "place " << i;
            EXPECT_EQ(board[i]["rank"], std::int64_t(i) + 1);
            EXPECT_EQ(board[i]["wins"], w.results.wins);
            EXPECT_EQ(board[i]["scored"], w.results.scored);
            EXPECT_EQ(board[i]["diff"], w.results.diff);
        }
        const Json top = call("champGetDailyClansTop100", Json::object(), players[0])["ranks"]["top100"];
        ASSERT_EQ(top.size(), std::min<std::size_t>(worked.yesterday.size(), 100));
        for (std::size_t i = 0; i < top.size(); ++i) {
            const auto& w = worked.yesterday[i];
            EXPECT_EQ(top[i]["name1"], w.name1) << "yesterday's place " << i;
            EXPECT_EQ(top[i]["pos"], std::int64_t(i) + 1);
            EXPECT_EQ(top[i]["wins"], w.results.wins);
            EXPECT_EQ(top[i]["scored"], w.results.scored);
            EXPECT_EQ(top[i]["diff"], w.results.diff);
        }
        for (const auto& uid : players) {
            const Json loaded = call("getMyClan", Json{{"version", 251}}, uid);
            if (loaded["res"] != 0) continue;
            const Json& clan = loaded["clan"];
            const auto at = place.find(clan["clanId"].get<std::string>());
            const Worked none;
            const Worked& w = at == place.end() ? none : worked.season[at->second];
            EXPECT_EQ(clan["rank"], at == place.end() ? 0 : std::int64_t(at->second) + 1) << uid;
            EXPECT_EQ(clan["wins"], w.results.wins) << uid;
            EXPECT_EQ(clan["scored"], w.results.scored) << uid;
            EXPECT_EQ(clan["diff"], w.results.diff) << uid;
            for (const auto& m : clan["members"]) {
                const auto share = w.members.find(m["memberId"].get<std::string>());
                const leaderboard::ClanResults mine =
                    share == w.members.end() ? leaderboard::ClanResults{} : share->second;
                EXPECT_EQ(m["wins"], mine.wins) << uid;
                EXPECT_EQ(m["scored"], mine.scored) << uid;
                EXPECT_EQ(m["diff"], mine.diff) << uid;
            }
            EXPECT_EQ(page(uid)["pageNum"],
                      at == place.end() ? 0 : std::int64_t(at->second) / leaderboard::kPageSize)
                << uid;
        }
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

// 60 clans' members asking each board on two request threads of one server get the same answers,
// and a result or a new clan, written by another server on the same store, is on the next answer
// of every board on both threads.
TEST_P(ClanLeaderboardServer, AnotherServersWritesAreOnEveryThreadsNextAnswer) {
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

    // Founded now, so that loading one's clan has no stale activity date to write.
    now = inDay(kSeasonStart + 1, 3);
    std::vector<std::string> leaders;
    for (int i = 0; i < 60; ++i) {
        leaders.push_back(user("m" + std::to_string(i)));
        create(leaders.back(), i);
        played(kSeasonStart + (i % 2), leaders.back(), i, 1, i, i); // half of them yesterday
    }
    // The boards each thread answers every leader (the random list aside, which differs by design).
    const auto askAll = [&](backend::Backend& host) {
        Json out = Json::array();
        for (const auto& uid : leaders) {
            for (const char* board : {"getClanLeaderboardPage", "champGetDailyClansTop100"}) {
                const auto result = host.call(board, Json::object(), uid);
                EXPECT_TRUE(result.ok()) << board;
                out.push_back(result.ok() ? result.data() : Json());
            }
            EXPECT_TRUE(host.call("getRandomOpenClans", Json::object(), uid).ok());
            const auto mine = host.call("getMyClan", Json{{"version", 251}}, uid);
            EXPECT_TRUE(mine.ok());
            out.push_back(mine.ok() ? Json{mine.data()["clan"]["rank"], mine.data()["clan"]["wins"]}
                                    : Json());
        }
        return out;
    };
    const Json before = askAll(*backend);
    EXPECT_EQ(askAll(*secondThread), before);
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
    const Json after = askAll(*secondThread);
    EXPECT_NE(after, before);
    EXPECT_EQ(askAll(*backend), after);
    EXPECT_EQ(after[0]["clans"][0]["wins"], 500) << "the result is on the other thread's board too";
}

// Results, joins, leaves, kicks, removed clans and the days and seasons turning, in a random order
// (the same each run): after every step every board tells what a full working out from the
// records tells.
TEST_P(ClanLeaderboardServer, TheKeptBoardsFollowEveryChangeAsAFullWorkingOutWould) {
    server::FunctionOptions options;
    options.callsPerMinute = 100000;
    options.createsPerDay = 1000;
    options.joinsPerDay = 1000;
    reopen(options);
    std::int64_t names = 0;
    for (const unsigned seed : {7u, 11u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
        };
        const auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        now = inDay(kSeasonStart + 5 + std::int64_t(seed) * 14, 2); // near the season's end: it turns
        std::vector<std::string> players;
        for (int i = 0; i < 12; ++i)
            players.push_back(user("s" + std::to_string(seed) + "p" + std::to_string(i)));
        const auto clanOf = [&](const std::string& uid) -> std::optional<Json> {
            const auto member = backend->documents().get("ClanMembers/" + uid);
            if (!member || !member->contains("clanId")) return std::nullopt;
            return backend->documents().get("Clans/" + (*member)["clanId"].get<std::string>());
        };
        for (int step = 0; step < 70; ++step) {
            SCOPED_TRACE(step);
            const std::string& uid = players[pick(players.size())];
            const std::int64_t today = leaderboard::leagueDayAt(now);
            const auto clan = clanOf(uid);
            switch (number(0, 9)) {
            case 0:
            case 1:
            case 2: // a result of today or yesterday, written again as the league does
                played(today - std::int64_t(pick(2)), uid, number(0, 6), number(0, 3), number(0, 9),
                       number(-4, 6));
                break;
            case 3:
                if (!clan) create(uid, ++names % 100);
                break;
            case 4:
            case 5: { // a join: of another clan, leaving his own
                const auto all = backend->documents().list("Clans");
                if (!all.empty())
                    call("joinClan", Json{{"clanId", all[pick(all.size())].id}, {"lgn", "J"}}, uid);
                break;
            }
            case 6:
                if (clan) call("leaveClan", Json{{"clientClanId", (*clan)["clanId"]}}, uid);
                break;
            case 7: // the leader kicks one
                if (clan && (*clan)["members"].size() > 1) {
                    std::string leader;
                    for (const auto& m : (*clan)["members"])
                        if (m["role"] == 3) leader = m["uid"].get<std::string>();
                    const auto& members = (*clan)["members"];
                    const auto target = members[pick(members.size())]["uid"].get<std::string>();
                    call("kickClanMember", Json{{"clanId", (*clan)["clanId"]}, {"memberId", target}}, leader);
                }
                break;
            case 8: // a clan removed as a whole, or a day record taken back
                if (clan && pick(2) == 0)
                    backend->documents().remove("Clans/" + (*clan)["clanId"].get<std::string>());
                else
                    backend->documents().remove("ChampDays/" + std::to_string(today) + "/players/" + uid);
                break;
            case 9: // time goes on: hours, or past the day's turn
                now += std::int64_t(number(1, 20)) * 3600 * 1000;
                break;
            }
            expectBoardsAsWorkedOut(players);
            if (HasFatalFailure()) return;
        }
    }
}

// A player's result written on one server while another server lets him into a clan: the unit
// writing the result began (its snapshot taken) before the join committed, and writes after it.
// Neither unit saw the other's write, yet the result counts for the clan he joined that day.
TEST_P(ClanLeaderboardServer, AResultWrittenWhileItsPlayerJoinsIsNeverLost) {
    if (GetParam() == Host::Sqlite) GTEST_SKIP() << "SQLite's writers take turns: the units cannot meet";
    const std::string project = "j" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
    const auto open = [&] {
        auto made = std::make_unique<backend::Backend>(
            std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(), project));
        server::FunctionOptions options;
        options.clock = [this] { return now; };
        server::registerFunctions(*made, options);
        return made;
    };
    backend = open();
    const auto joining = open();
    now = inDay(kSeasonStart + 2, 3);
    const auto leader = user("lead");
    const auto clan = create(leader, 1);
    const auto ann = user("ann");
    std::promise<void> begun, joined;
    std::thread result([&] {
        bool waited = false;
        backend::runRetrying(backend->store(), [&] {
            backend->documents().get("ClanMembers/" + ann); // the unit's snapshot
            if (!waited) {
                waited = true;
                begun.set_value();
                joined.get_future().wait();
            }
            backend->documents().set("ChampDays/" + std::to_string(kSeasonStart + 2) + "/players/" + ann,
                                     Json{{"wins", 4}, {"loses", 1}, {"scored", 6}, {"diff", 3}});
        });
    });
    begun.get_future().wait();
    const auto answer = joining->call("joinClan", Json{{"clanId", clan}, {"lgn", "Ann"}}, ann);
    joined.set_value();
    result.join();
    ASSERT_TRUE(answer.ok());
    ASSERT_EQ(answer.data()["res"], 0);
    const Json board = page(ann);
    ASSERT_EQ(board["clans"].size(), 1u) << board.dump();
    EXPECT_EQ(board["clans"][0]["wins"], 4);
    EXPECT_EQ(call("getMyClan", Json{{"version", 251}}, ann)["clan"]["wins"], 4);
}

// Clans and results stored before the boards' tables existed (a store of an earlier version) are
// on the boards once the clans' functions are installed on it, and later writes move them on.
TEST_P(ClanLeaderboardServer, ClansAndResultsStoredBeforeTheTablesAreOnTheBoards) {
    QTemporaryDir folder;
    const std::string project = "f" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
    const auto open = [&] {
        if (GetParam() == Host::Postgres)
            return std::make_unique<backend::Backend>(std::make_unique<backend::PgStore>(
                test::sharedCluster().connection().toStdString(), project));
        return std::make_unique<backend::Backend>(folder.filePath(QStringLiteral("f.db")).toStdString());
    };
    now = inDay(kSeasonStart + 3, 4);
    const std::int64_t today = kSeasonStart + 3;
    std::string ann, bob, cid, dan;
    {
        // Written as the records' own forms, with no clan function installed.
        const auto before = open();
        const auto player = [&](const char* name) {
            return before->auth().signInWithGameCenter(std::string("gc-") + name, name)->uid;
        };
        ann = player("ann"), bob = player("bob"), cid = player("cid"), dan = player("dan");
        auto& docs = before->documents();
        const auto record = [&](const std::string& id, std::int64_t name1, bool open,
                                const std::vector<std::pair<std::string, std::int64_t>>& members) {
            Json list = Json::array();
            for (const auto& [uid, joined] : members)
                list.push_back(Json{{"uid", uid}, {"lgn", uid}, {"role", 3}, {"joinDate", joined}});
            docs.set("Clans/" + id, Json{{"clanId", id},
                                         {"name1", name1},
                                         {"name2", 2},
                                         {"open", open ? 0 : 1},
                                         {"members", list}});
            for (const auto& [uid, joined] : members)
                docs.set("ClanMembers/" + uid, Json{{"clanId", id}});
        };
        record("AAAA", 1, true, {{ann, inDay(kSeasonStart - 10, 0)}, {bob, inDay(today - 1, 5)}});
        record("BBBB", 2, false, {{cid, inDay(kSeasonStart - 10, 0)}});
        record("CCCC", 3, true, {{dan, inDay(today, 1)}});
        const auto day = [&](std::int64_t d, const std::string& uid, std::int64_t wins, std::int64_t scored) {
            docs.set("ChampDays/" + std::to_string(d) + "/players/" + uid,
                     Json{{"wins", wins}, {"loses", 1}, {"scored", scored}, {"diff", wins - 1}});
        };
        day(kSeasonStart, ann, 4, 9);
        day(today - 1, ann, 1, 2);
        day(today - 1, bob, 5, 5); // the day bob joined counts whole
        day(today - 2, bob, 9, 9); // before he joined: not the clan's
        day(today - 1, cid, 3, 3);
        day(kSeasonStart - 1, cid, 50, 50); // the season before
        day(today - 1, dan, 7, 7);          // before he joined
    }
    backend = open();
    server::FunctionOptions options;
    options.clock = [this] { return now; };
    server::registerFunctions(*backend, options);
    const Json season = page(ann);
    ASSERT_EQ(season["clans"].size(), 2u) << season.dump();
    EXPECT_EQ(season["clans"][0]["clanId"], "AAAA");
    EXPECT_EQ(season["clans"][0]["wins"], 10);
    EXPECT_EQ(season["clans"][0]["scored"], 16);
    EXPECT_EQ(season["clans"][1]["clanId"], "BBBB");
    EXPECT_EQ(season["clans"][1]["wins"], 3);
    const Json top = call("champGetDailyClansTop100", Json::object(), ann)["ranks"]["top100"];
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]["name1"], 1);
    EXPECT_EQ(top[0]["wins"], 6);
    EXPECT_EQ(top[1]["name1"], 2);
    const Json mine = call("getMyClan", Json{{"version", 251}}, bob)["clan"];
    EXPECT_EQ(mine["rank"], 1);
    EXPECT_EQ(mine["wins"], 10);
    std::vector<std::string> offered;
    const Json randomAnswer = call("getRandomOpenClans", Json::object(), cid);
    for (const auto& c : randomAnswer["clans"])
        offered.push_back(c["clanId"].get<std::string>());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"AAAA", "CCCC"})) << "the closed clan is not offered";

    // A result written now moves what the fill kept, and a second opening keeps it as it is.
    played(today, cid, 20, 0, 20, 20);
    backend = open();
    server::registerFunctions(*backend, options);
    const Json later = page(ann);
    ASSERT_EQ(later["clans"].size(), 2u);
    EXPECT_EQ(later["clans"][0]["clanId"], "BBBB");
    EXPECT_EQ(later["clans"][0]["wins"], 23);
    EXPECT_EQ(later["clans"][1]["wins"], 10);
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
