// The clan functions on both stores a host may keep: SQLite (the game and the server) and
// PostgreSQL (the server), the latter on a throwaway cluster.
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/pgstore.h"
#include "clans/clancalllimit.h"
#include "clans/clanmemberships.h"
#include "clans/clanserver.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>

using namespace zorv;
using namespace zorv::clans::server;
using backend::Json;

namespace {

enum class Host { Sqlite, Postgres };

// A pro player with `points` to donate.
void setProPlayer(backend::Backend& on, const std::string& uid, std::int64_t points) {
    on.documents().set("proPlayers/" + uid, Json{{"points", points},
                                                 {"exp", 0},
                                                 {"colors", "1"},
                                                 {"parts1", "2"},
                                                 {"parts2", "3"},
                                                 {"infos", "4"},
                                                 {"inventoryParts1", "0"},
                                                 {"inventoryParts2", "0"}});
}

class ClanServer : public ::testing::TestWithParam<Host> {
protected:
    void SetUp() override {
        if (GetParam() == Host::Postgres) {
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            const auto project = "c" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
            backend = test::sharedClusterBackend(project);
        } else {
            backend = std::make_unique<backend::Backend>("");
        }
        options.clock = [this] { return now; };
        registerFunctions(*backend, options);
    }
    void reregister() { registerFunctions(*backend, options); }

    std::string user(const std::string& name) {
        return backend->auth().signInWithGameCenter("gc-" + name, name)->uid;
    }
    Json call(const char* name, const Json& payload, const std::string& uid) {
        const auto result = backend->call(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name << ": " << (result.ok() ? "" : result.error().message);
        return result.ok() ? result.data() : Json();
    }
    static Json look(std::int64_t open = 0) {
        return Json{{"badge1", "-1"}, {"badge2", "+12"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},     {"name2", 865},    {"lgn", "Ann"},  {"open", open}};
    }
    std::string create(const std::string& uid, std::int64_t open = 0) {
        const auto answer = call("createClan", look(open), uid);
        EXPECT_EQ(answer["res"], kOk) << answer.dump();
        return answer["clan"]["clanId"].get<std::string>();
    }
    std::int64_t join(const std::string& clanId, const std::string& uid) {
        return call("joinClan", Json{{"clanId", clanId}, {"lgn", "P" + uid.substr(0, 4)}}, uid)["res"]
            .get<std::int64_t>();
    }
    Json myClan(const std::string& uid) { return call("getMyClan", Json{{"version", 251}}, uid); }
    static std::int64_t roleOf(const Json& clan, const std::string& uid) {
        for (const auto& m : clan["members"])
            if (m["memberId"] == uid) return m["role"].get<std::int64_t>();
        return -1;
    }
    void setPro(const std::string& uid, std::int64_t points) { setProPlayer(*backend, uid, points); }
    void setClanPoints(const std::string& clanId, std::int64_t points) {
        auto doc = *backend->documents().get("Clans/" + clanId);
        doc["clanPoints"] = points;
        backend->documents().set("Clans/" + clanId, doc);
    }

    std::int64_t now = 1'700'000'000'000;
    FunctionOptions options;
    std::unique_ptr<backend::Backend> backend;
};

TEST_P(ClanServer, CreateFindJoinLeaveAndRejoinWithOneClanPerPlayer) {
    const auto a = user("ann"), b = user("bob");
    EXPECT_EQ(myClan(a)["res"], kNotInClan);
    auto bad = look();
    bad["name2"] = 866;
    EXPECT_EQ(call("createClan", bad, a)["res"], kBadInput);
    bad = look();
    bad["badge1"] = "1 2";
    EXPECT_EQ(call("createClan", bad, a)["res"], kBadInput);

    const auto id = create(a);
    EXPECT_EQ(call("createClan", look(), a)["res"], kCreateAlreadyInClan);
    const auto mine = myClan(a);
    EXPECT_EQ(mine["clan"]["badge1"], "-1");
    EXPECT_EQ(mine["clan"]["badge2"], "+12"); // stored exactly as sent
    EXPECT_EQ(roleOf(mine["clan"], a), 3);
    EXPECT_EQ(mine["clan"]["members"][0]["me"], true);

    const auto list = call("getRandomOpenClans", Json::object(), b);
    ASSERT_EQ(list["clans"].size(), 1u);
    EXPECT_EQ(list["clans"][0]["clanId"], id);
    EXPECT_EQ(join(id, b), kOk);
    EXPECT_EQ(join(id, b), kJoinAlreadyMember);
    const auto seenByB = myClan(b)["clan"];
    EXPECT_EQ(seenByB["members"].size(), 2u);
    for (const auto& m : seenByB["members"])
        EXPECT_EQ(m["me"], m["memberId"] == b);

    EXPECT_EQ(call("leaveClan", Json{{"clientClanId", "other"}}, b)["res"], kLeaveOtherClan);
    EXPECT_EQ(call("leaveClan", Json{{"clientClanId", id}}, b)["res"], kOk);
    EXPECT_EQ(myClan(b)["res"], kNotInClan);
    EXPECT_EQ(call("getClanOnListByClanId", Json{{"clanId", id}}, b)["membersCount"], 1);
    EXPECT_EQ(join(id, b), kOk);

    // Every action left its line, which members read and others do not.
    const auto lines = backend->documents().list("ClanLog/" + id + "/Log");
    std::vector<std::int64_t> kinds;
    for (const auto& l : lines)
        kinds.push_back(l.data["actionNum"].get<std::int64_t>());
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{0, 1, 3, 1}));
    const auto path = lines.back().path;
    EXPECT_TRUE(backend->clientGet(b, path).ok());
    EXPECT_FALSE(backend->clientGet(user("eve"), path).ok());
    EXPECT_TRUE(backend->clientWrite(a, path, backend::WriteKind::Set, Json{{"msg", "x"}}).has_value());
}

TEST_P(ClanServer, TheLeaderRulesRolesAndKicksAndLeadershipPassesOn) {
    const auto leader = user("lea"), co = user("cole"), m1 = user("mem1"), m2 = user("mem2");
    const auto id = create(leader);
    for (const auto& u : {co, m1, m2})
        ASSERT_EQ(join(id, u), kOk);
    const auto role = [&](const std::string& by, const std::string& who, std::int64_t r) {
        return call("changeClanRole", Json{{"clanId", id}, {"memberId", who}, {"role", r}}, by)["res"];
    };
    EXPECT_EQ(role(m1, co, 2), kRoleNotLeader);
    EXPECT_EQ(role(leader, co, 1), kRoleBad);
    EXPECT_EQ(role(leader, "ghost", 2), kRoleTargetMissing);
    EXPECT_EQ(role(leader, co, 2), kOk);
    EXPECT_EQ(role(co, m1, 2), kRoleNotLeader);

    // Who may remove whom: the leader anyone else, a co-leader members only, a member nobody.
    const auto kick = [&](const std::string& by, const std::string& who) {
        return call("kickClanMember", Json{{"clanId", id}, {"memberId", who}}, by)["res"];
    };
    EXPECT_EQ(kick(m1, m2), kKickNoPermission);
    EXPECT_EQ(kick(co, leader), kKickNoPermission);
    EXPECT_EQ(kick(co, co), kKickSelf);
    EXPECT_EQ(kick(co, m2), kOk);
    EXPECT_EQ(kick(co, m2), kKickTargetMissing);
    EXPECT_EQ(myClan(m2)["res"], kNotInClan);
    EXPECT_EQ(kick(m1, co), kKickNoPermission);
    EXPECT_EQ(call("kickClanMember", Json{{"clanId", "../Clans"}, {"memberId", m1}}, leader)["res"],
              kKickOtherClan);

    // Handing over the leadership keeps the old leader as a co-leader; leaving passes it on.
    EXPECT_EQ(role(leader, m1, 3), kOk);
    auto clan = myClan(leader)["clan"];
    EXPECT_EQ(roleOf(clan, m1), 3);
    EXPECT_EQ(roleOf(clan, leader), 2);
    EXPECT_EQ(kick(leader, m1), kKickNoPermission);
    EXPECT_EQ(call("leaveClan", Json{{"clientClanId", id}}, m1)["res"], kOk);
    clan = myClan(leader)["clan"];
    EXPECT_EQ(roleOf(clan, co) + roleOf(clan, leader), 5) << clan.dump(); // one leader, one co-leader
    for (const auto& u : {co, leader})
        call("leaveClan", Json{{"clientClanId", id}}, u);
    EXPECT_FALSE(backend->documents().get("Clans/" + id).has_value()) << "an empty clan is removed";
}

TEST_P(ClanServer, CapacityClosedClansAndTheJoinLimit) {
    options.joinsPerDay = 100;
    reregister();
    const auto leader = user("lead");
    const auto id = create(leader);
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(join(id, user("u" + std::to_string(i))), kOk) << i;
    const auto late = user("late");
    EXPECT_EQ(join(id, late), kJoinFull);
    EXPECT_TRUE(call("getRandomOpenClans", Json::object(), late)["clans"].empty());
    setClanPoints(id, 60);
    EXPECT_EQ(call("upgradeClan", Json{{"clanId", id}, {"upgradeNum", 1}, {"currentUpgradeLvlOnClient", 0}},
                   leader)["res"],
              kOk);
    EXPECT_EQ(join(id, late), kOk);

    const auto closed = create(user("shut"), 1);
    EXPECT_EQ(join(closed, user("knock")), kJoinClosed);
    EXPECT_EQ(join("no/such", late), kJoinNotFound);

    options.joinsPerDay = 2;
    reregister();
    const auto hopper = user("hop");
    const auto c1 = create(user("o1")), c2 = create(user("o2")), c3 = create(user("o3"));
    EXPECT_EQ(join(c1, hopper), kOk);
    EXPECT_EQ(join(c2, hopper), kOk); // moving on leaves the first clan
    EXPECT_EQ(call("getClanOnListByClanId", Json{{"clanId", c1}}, hopper)["membersCount"], 1);
    EXPECT_EQ(join(c3, hopper), kJoinLimit);
    now += 25LL * 3600 * 1000;
    EXPECT_EQ(join(c3, hopper), kOk);
}

TEST_P(ClanServer, DonationsMoveProPointsWholeAndUpgradesPayTheTablePrice) {
    const auto a = user("don"), b = user("nopro");
    const auto id = create(a);
    ASSERT_EQ(join(id, b), kOk);
    const auto donate = [&](const std::string& uid, Json points) {
        return call("donatePointsToClan", Json{{"clanId", id}, {"pointsToAdd", points}}, uid);
    };
    EXPECT_EQ(donate(b, 10)["res"], kDonateNoProPlayer);
    setPro(a, 500);
    for (const auto& bad : {Json(0), Json(-5), Json("10"), Json(2.5)})
        EXPECT_EQ(donate(a, bad)["res"], kDonateBadAmount) << bad;
    EXPECT_EQ(donate(a, 501)["res"], kDonateShort);
    const auto after = donate(a, 440);
    ASSERT_EQ(after["res"], kOk);
    EXPECT_EQ(after["clan"]["clanPoints"], 440);
    EXPECT_EQ(backend->documents().get("proPlayers/" + a)->at("points"), 60);
    EXPECT_EQ(backend->documents().get("proPlayers/" + a)->at("colors"), "1")
        << "the rest of the record stays";
    EXPECT_EQ(after["clan"]["proPlayers"][0]["points"], 60);

    const auto upgrade = [&](const std::string& uid, std::int64_t num, std::int64_t level) {
        return call("upgradeClan",
                    Json{{"clanId", id}, {"upgradeNum", num}, {"currentUpgradeLvlOnClient", level}},
                    uid)["res"];
    };
    EXPECT_EQ(upgrade(b, 2, 0), kUpgradeNoPermission);
    EXPECT_EQ(upgrade(a, 5, 0), kUpgradeBadNumber);
    EXPECT_EQ(upgrade(a, 2, 1), kUpgradeStale);
    EXPECT_EQ(upgrade(a, 2, 0), kOk);           // 60
    EXPECT_EQ(upgrade(a, 2, 1), kOk);           // 140
    EXPECT_EQ(upgrade(a, 2, 2), kUpgradeShort); // 300 > 240
    auto clan = myClan(a)["clan"];
    EXPECT_EQ(clan["clanPoints"], 240);
    EXPECT_EQ(clan["upgrade2Lvl"], 2);

    setClanPoints(id, 40250);
    for (std::int64_t level = 0; level < 10; ++level)
        ASSERT_EQ(upgrade(a, 3, level), kOk) << level;
    EXPECT_EQ(upgrade(a, 3, 10), kUpgradeMaxed);
    EXPECT_EQ(myClan(a)["clan"]["clanPoints"], 40250 - 40250);
}

// Joining and activity are stamped from the server's clock, never from the client: the member's
// own calls move his last-active moment, and nobody else's.
TEST_P(ClanServer, JoinAndLastActiveComeFromTheServersClock) {
    const auto a = user("ann"), b = user("bob"), c = user("cyd");
    const auto created = now;
    const auto id = create(a);
    now += 60'000;
    const auto joined = now;
    ASSERT_EQ(call("joinClan", Json{{"clanId", id}, {"lgn", "Bob"}, {"joinDate", 1}, {"lastActiveDate", 1}},
                   b)["res"],
              kOk);
    ASSERT_EQ(join(id, c), kOk);
    const auto entry = [](const Json& clan, const std::string& uid) {
        for (const auto& m : clan["members"])
            if (m["memberId"] == uid) return m;
        return Json();
    };
    const auto look = [&] { return myClan(a)["clan"]; };
    const auto recordSeq = [&] { return backend->documents().stored("Clans/" + id)->updateSeq; };
    // Looking at one's clan is activity, written only once the stored moment is a few minutes old:
    // a read that wrote every time collided with every other member's reads.
    const struct {
        const char* what;
        std::int64_t at;
        std::function<Json()> act; // by the leader; answers his clan
        std::int64_t leaderActive;
        bool writes;
    } steps[] = {
        {"looking at the clan", created + 3'600'000, look, created + 3'600'000, true},
        {"looking again a minute later", created + 3'660'000, look, created + 3'600'000, false},
        {"and four minutes after that", created + 3'899'999, look, created + 3'600'000, false},
        {"five minutes after the last write", created + 3'900'000, look, created + 3'900'000, true},
        {"kicking a member", created + 3'910'000,
         [&] {
             return call("kickClanMember", Json{{"clanId", id}, {"memberId", c}}, a)["clan"];
         },
         created + 3'910'000, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        now = step.at;
        const auto before = recordSeq();
        const auto clan = step.act();
        EXPECT_EQ(recordSeq() != before, step.writes);
        EXPECT_EQ(entry(clan, a)["joinDate"], created);
        EXPECT_EQ(entry(clan, a)["lastActiveDate"], step.leaderActive);
        EXPECT_EQ(entry(clan, b)["joinDate"], joined) << "the payload's dates are ignored";
        EXPECT_EQ(entry(clan, b)["lastActiveDate"], joined) << "another member's moment stays";
    }
    EXPECT_EQ(entry(myClan(a)["clan"], c), Json());
}

// A call counts once against the limit however often its unit ran: on PostgreSQL a read of one's
// clan whose date went stale runs as a one-statement read, as a read and then as a writer.
TEST_P(ClanServer, ACallCountsOnceHoweverOftenItsUnitRan) {
    options.callsPerMinute = 2;
    reregister();
    const auto a = user("steady");
    const auto id = create(a);
    now += 6 * 60'000; // the leader's last-active date has gone stale
    const auto before = backend->documents().get("Clans/" + id);
    EXPECT_EQ(myClan(a)["res"], kOk);
    EXPECT_NE(backend->documents().get("Clans/" + id), before) << "the stale date was written";
    EXPECT_EQ(myClan(a)["res"], kOk);
    EXPECT_EQ(myClan(a)["res"], kOperationLimit);
}

TEST_P(ClanServer, EveryFunctionIsLimitedAndNeedsASignedInCaller) {
    options.callsPerMinute = 3;
    reregister();
    const auto a = user("busy");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(myClan(a)["res"], kNotInClan);
    EXPECT_EQ(myClan(a)["res"], kOperationLimit);
    EXPECT_EQ(call("getRandomOpenClans", Json::object(), a)["res"], kOk) << "limits are per function";
    now += 61'000;
    EXPECT_EQ(myClan(a)["res"], kNotInClan);
    EXPECT_FALSE(backend->call("getMyClan", Json::object(), "").ok());

    options.minVersion = 300;
    reregister();
    EXPECT_EQ(myClan(a)["res"], kUpdateApp);
    options.maintenance = true;
    reregister();
    EXPECT_EQ(myClan(a)["res"], kMaintenance);
}

// A server whose players left forgets what it kept of them (their call counts, their watched
// memberships) and keeps what it holds of the players still there: a player forgotten starts a
// new minute and is read again from the store, one still there does neither.
TEST_P(ClanServer, PlayersWhoLeftAreForgottenAndTheOthersKept) {
    options.callsPerMinute = 3;
    reregister();
    const auto stays = user("stays");
    const auto left = user("left");
    create(stays);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(myClan(stays)["res"], kOk);
        EXPECT_EQ(myClan(left)["res"], kNotInClan);
    }
    EXPECT_EQ(myClan(left)["res"], kOperationLimit);
    backend->forgetAbsent([&](const std::string& uid) { return uid == stays; });
    EXPECT_EQ(myClan(stays)["res"], kOperationLimit) << "the player still there keeps his minute";
    EXPECT_EQ(myClan(left)["res"], kNotInClan) << "the player who left starts a new one";
    EXPECT_EQ(myClan(left)["res"], kNotInClan);
}

// The membership watches of players no longer there go, listeners and all; asked about again, a
// forgotten player is read as the store has him now.
TEST(ClanMembershipWatches, PlayersWhoLeftAreForgotten) {
    backend::Backend on("");
    std::int64_t now = 1'700'000'000'000;
    ClanMemberships members(on, [&] { return now; });
    for (const char* uid : {"stays", "left"}) {
        on.documents().set(std::string("ClanMembers/") + uid, Json{{"clanId", "C1"}});
        EXPECT_TRUE(members.isMemberNow(uid, "C1"));
    }
    members.forgetAbsent([](const std::string& uid) { return uid == "stays"; });
    EXPECT_EQ(members.watched(), 1u);
    on.documents().set("ClanMembers/left", Json{{"clanId", "C2"}});
    EXPECT_EQ(members.watched(), 1u) << "a change of a forgotten player watches him again";
    EXPECT_TRUE(members.isMember("stays", "C1"));
    EXPECT_FALSE(members.isMember("left", "C1"));
    EXPECT_TRUE(members.isMember("left", "C2"));
}

// What the limit holds goes with the players who stopped calling: after a quiet minute only the
// players who called since are kept.
TEST(ClanCallLimits, PlayersWhoStoppedCallingAreForgotten) {
    backend::Backend on("");
    ClanCallLimit limit(on.store(), 1'000'000);
    const std::int64_t now = 1'700'000'000'000;
    for (int i = 0; i < 5000; ++i)
        limit.overLimit("getMyClan", "p" + std::to_string(i), now);
    EXPECT_GE(limit.tracked(), 4000u);
    // A minute later one player's calls sweep the others away.
    for (int i = 0; i < 5000; ++i)
        limit.overLimit("getMyClan", "late", now + 61'000);
    EXPECT_EQ(limit.tracked(), 1u);
}

// Counts shared by the request threads forget the players who left the server, whichever
// thread asks, and give up the room they took: one who left starts a new minute, one still
// connected keeps his.
TEST(ClanCallLimits, SharedCountsForgetThePlayersWhoLeft) {
    backend::Backend first("");
    backend::Backend second("");
    const auto counts = std::make_shared<ClanCallLimit::Counts>();
    ClanCallLimit here(first.store(), 1, counts);
    ClanCallLimit there(second.store(), 1, counts);
    const std::int64_t now = 1'700'000'000'000;
    for (const char* uid : {"stays", "left"}) {
        EXPECT_FALSE(here.overLimit("getMyClan", uid, now));
        EXPECT_TRUE(there.overLimit("getMyClan", uid, now + 1)) << uid << ": one minute for both threads";
    }
    for (int i = 0; i < 4000; ++i)
        EXPECT_FALSE(here.overLimit("getMyClan", "p" + std::to_string(i), now));
    there.forgetAbsent([](const std::string& uid) { return uid == "stays"; }, now + 2);
    EXPECT_EQ(here.tracked(), 1u);
    EXPECT_LT(counts->calls.bucket_count(), 100u) << "the table shrinks with what it holds";
    EXPECT_TRUE(here.overLimit("getMyClan", "stays", now + 3)) << "the player still there keeps his minute";
    EXPECT_FALSE(here.overLimit("getMyClan", "left", now + 3)) << "the player who left starts a new one";
}

// What the membership watches hold goes with the players nobody asks about any more (they left):
// after a quiet half minute only the players asked about since are watched, and one who was
// dropped is read again, with what changed meanwhile, when he is asked about next.
TEST(ClanMembershipWatches, PlayersNoLongerAskedAboutAreDropped) {
    backend::Backend on("");
    std::int64_t now = 1'700'000'000'000;
    ClanMemberships members(on, [&] { return now; });
    on.documents().set("ClanMembers/stays", Json{{"clanId", "C1"}});
    for (int i = 0; i < 500; ++i) {
        on.documents().set("ClanMembers/p" + std::to_string(i), Json{{"clanId", "C1"}});
        EXPECT_TRUE(members.isMemberNow("p" + std::to_string(i), "C1"));
    }
    EXPECT_TRUE(members.isMember("stays", "C1"));
    EXPECT_EQ(members.watched(), 501u);
    now += ClanMemberships::kIdleMs / 2;
    EXPECT_TRUE(members.isMember("stays", "C1"));
    now += ClanMemberships::kIdleMs / 2 + 1;
    on.documents().set("ClanMembers/p7", Json{{"clanId", "C2"}});
    EXPECT_TRUE(members.isMember("stays", "C1"));
    EXPECT_EQ(members.watched(), 1u) << "only the player asked about in the last half minute";
    EXPECT_FALSE(members.isMember("p7", "C1"));
    EXPECT_TRUE(members.isMember("p7", "C2"));
}

// Players who set up clans together found them at the same moment and then join them at the same
// moment, each on a request thread (and PostgreSQL connection) of his own, on PostgreSQL's default
// predicate-lock limits: every call gets its answer, none is "unavailable" for having collided
// with the others once too often. Meanwhile a leader donates to his clan again and again: no
// donation is lost to a join that wrote the clan's record from what it read before.
TEST(ClanBursts, PlayersFoundingAndJoiningNewClansAtOnceAllGetIn) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const auto project = "b" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
    FunctionOptions options;
    options.callsPerMinute = 1'000'000;
    constexpr int kClans = 4;
    constexpr int kJoiners = 10; // a clan's room once its stadium is up a level
    constexpr int kPlayers = kClans * (1 + kJoiners);
    std::vector<std::unique_ptr<backend::Backend>> backends;
    std::vector<std::string> uids;
    for (int i = 0; i < kPlayers; ++i) {
        backends.push_back(test::sharedClusterBackend(project));
        registerFunctions(*backends.back(), options);
        uids.push_back(
            backends.back()->auth().signInWithGameCenter("gc-burst" + std::to_string(i), "B")->uid);
    }
    // Each player's call on a thread of his own, all let go together; the answers by player.
    const auto atOnce = [&](const std::vector<int>& players,
                            const std::function<backend::CallResult(int)>& call) {
        std::latch start(std::ptrdiff_t(players.size()));
        std::vector<std::string> answers(players.size());
        std::vector<std::thread> threads;
        for (std::size_t n = 0; n < players.size(); ++n)
            threads.emplace_back([&, n] {
                start.arrive_and_wait();
                const auto result = call(players[n]);
                answers[n] = result.ok() ? result.data().dump() : result.error().code;
            });
        for (auto& t : threads)
            t.join();
        return answers;
    };
    const auto leaderOf = [](int clan) { return clan * (1 + kJoiners); };

    std::vector<int> leaders;
    for (int c = 0; c < kClans; ++c)
        leaders.push_back(leaderOf(c));
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Lead"}, {"open", 0}};
    const auto made = atOnce(leaders, [&](int p) {
        return backends[std::size_t(p)]->call("createClan", look, uids[std::size_t(p)]);
    });
    std::vector<std::string> clanIds;
    for (const auto& answer : made) {
        const Json data = Json::parse(answer, nullptr, false);
        ASSERT_TRUE(data.is_object() && data.value("res", -1) == kOk) << answer;
        clanIds.push_back(data["clan"]["clanId"].get<std::string>());
        auto& docs = backends[0]->documents();
        auto record = *docs.get("Clans/" + clanIds.back());
        record["upgrade1Lvl"] = 1;
        docs.set("Clans/" + clanIds.back(), record);
    }

    constexpr int kDonations = 20;
    setProPlayer(*backends[0], uids[0], 1000);
    std::vector<int> joiners{leaderOf(0)};
    for (int p = 0; p < kPlayers; ++p)
        if (p % (1 + kJoiners) != 0) joiners.push_back(p);
    const auto joined = atOnce(joiners, [&](int p) {
        auto& mine = *backends[std::size_t(p)];
        if (p == leaderOf(0)) {
            for (int i = 0; i < kDonations; ++i) {
                const auto donated = mine.call("donatePointsToClan",
                                               Json{{"clanId", clanIds[0]}, {"pointsToAdd", 1}}, uids[0]);
                if (!donated.ok() || donated.data().value("res", -1) != kOk) return donated;
            }
            return backend::CallResult::success(Json{{"res", kOk}});
        }
        const Json payload{{"clanId", clanIds[std::size_t(p / (1 + kJoiners))]},
                           {"lgn", "J" + std::to_string(p)}};
        return mine.call("joinClan", payload, uids[std::size_t(p)]);
    });
    const std::string ok = Json{{"res", kOk}}.dump();
    for (std::size_t n = 0; n < joined.size(); ++n)
        EXPECT_EQ(joined[n], ok) << "player " << joiners[n];
    EXPECT_EQ(backends[0]->documents().get("Clans/" + clanIds[0])->value("clanPoints", -1), kDonations);
    for (int c = 0; c < kClans; ++c) {
        const auto clan =
            backends[0]->call("getMyClan", Json{{"version", 251}}, uids[std::size_t(leaderOf(c))]);
        ASSERT_TRUE(clan.ok());
        EXPECT_EQ(clan.data()["clan"]["members"].size(), std::size_t(1 + kJoiners));
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, ClanServer, ::testing::Values(Host::Sqlite, Host::Postgres),
                         [](const auto& info) { return info.param == Host::Sqlite ? "Sqlite" : "Postgres"; });

} // namespace
