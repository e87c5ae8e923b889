/*
 * Drives the ranked routes in memory, as two signed-in players would call them, and compares the
 * answers with the stored documents. A match starts when a second player queues: each gets a
 * response document with the match id and a seat, announces himself with startMatch and sends a
 * squad. The second squad finishes the match and sets the new ratings, or a sweep does so once the
 * wait is over. The tests move the clock by hand, in milliseconds, because both the accepted draft
 * times and the end of the wait depend on it.
 */
#include "draftmaster/rankedserver.h"

#include "backend/backend.h"
#include "draft/draftsummary.h"
#include "match/simulationhelper.h"
#include "rankedfixture.h"
#include "squad/squadbuilder.h"

#include <gtest/gtest.h>

namespace zorv::draftmaster {
namespace {

using nlohmann::json;

// A body that is not JSON leaves a discarded value here instead of throwing, since call() parses
// with exceptions off.
struct Answer {
    int status = 0;
    json body;
};

// One backend project with the ranked routes and two signed-in players.
struct RankedEnv {
    // The routes keep lambdas that capture this and read the catalogue and the clock at each call,
    // so a change to now takes effect at once and the object must stay where it was built. The
    // last lambda fixes the drawn line at 1, which the pairing test finds again as the match's
    // seed.
    RankedEnv() {
        server = registerRankedRoutes(
            backend, [this] { return world.catalogue; }, {}, [this] { return now; },
            [](std::int64_t) { return 1; });
        anna = signIn("gc-anna", "Anna");
        bo = signIn("gc-bo", "Bo");
    }

    std::string signIn(const std::string& player, const std::string& name) {
        return backend.auth().signInWithGameCenter(player, name).user->uid;
    }
    // The uid stands for the signed-in caller, apart from any uid in the body; an empty one means
    // nobody is signed in. A null body is sent as empty text, and a path no route takes becomes
    // 404.
    Answer call(const std::string& method, const std::string& route, const json& body,
                const std::string& uid) {
        const auto response = backend.routes().handle(backend::HttpRequest{
            method, RankedServer::kApiPath + route, body.is_null() ? "" : body.dump(), uid});
        if (!response) return {404, {}};
        return {response->status, json::parse(response->body, nullptr, false)};
    }
    Answer queue(const std::string& uid, const std::string& key) {
        return call("POST", "addToQueue", {{"responseKey", key}, {"uid", uid}, {"version", 250}}, uid);
    }
    // Anna in seat 1 and Bo in seat 2 of one match, both announced.
    std::string pair() {
        // The order gives the seats. Anna waits in the queue and gets seat 1; Bo's call makes the
        // pair, so her response document can be read only after it.
        queue(anna, "respAnna");
        queue(bo, "respBo");
        const auto id = backend.documents().get("Resp/respAnna")->value("matchId", std::string());
        call("POST", "startMatch",
             {{"uid", anna}, {"name", "Anna"}, {"badgeId", 4}, {"matchId", id}, {"num", 1}}, anna);
        call("POST", "startMatch", {{"uid", bo}, {"name", "Bo"}, {"badgeId", 9}, {"matchId", id}, {"num", 2}},
             bo);
        return id;
    }
    // The time is in seconds and manager 0 means none. The claimed overall of 999 is deliberately
    // false, so a server that copied it would fail the score check.
    Answer send(const std::string& uid, const std::string& id, int num, std::vector<std::int64_t> squad,
                int time, std::int64_t manager = 0, int claimedOverall = 999) {
        return call("POST", "sendSquad",
                    {{"matchId", id},
                     {"num", num},
                     {"squad", squad},
                     {"time", time},
                     {"managerId", manager},
                     {"overall", claimedOverall},
                     {"formation", "4-3-3"}},
                    uid);
    }
    json match(const std::string& id) { return *backend.documents().get("Match/" + id); }
    // The squad's score as the device computes it on its own pitch.
    int deviceScore(const std::vector<std::int64_t>& ids, std::int64_t manager) {
        auto squad = squad::SquadBuilder::makeDraftSquad(world.catalogue->formations->find("4-3-3"));
        squad->setForDraft(true);
        // Expects 23 ids. An id without a card, such as 0, leaves its slot empty.
        for (int slot = 0; slot < 23; ++slot)
            if (const auto card = world.catalogue->cards->cardLookup(ids[static_cast<size_t>(slot)]))
                squad->setCard(slot, *card);
        if (manager) squad->setManager(squad::ManagersDao::findManager(manager));
        return draft::draftScore(*squad);
    }

    test::RankedWorld world;
    backend::Backend backend{""};
    std::int64_t now = 1'000'000;
    std::shared_ptr<RankedServer> server;
    std::string anna, bo;
};

class RankedServerTest : public ::testing::Test, public RankedEnv {};

TEST_F(RankedServerTest, TwoQueuedPlayersArePairedOnOneLine) {
    EXPECT_EQ(queue(anna, "respAnna").body, (json{{"maintenance", 0}, {"okVersion", 1}}));
    EXPECT_FALSE(backend.documents().get("Resp/respAnna")) << "nobody to pair with yet";
    EXPECT_FALSE(backend.documents().get("Resp/respAnna2"));
    // Anna queues again under a new key, and this later key is the one that gets the response when
    // Bo arrives.
    queue(anna, "respAnna2");
    EXPECT_FALSE(backend.documents().get("Resp/respAnna2")) << "a player is never paired with himself";
    queue(bo, "respBo");
    const auto first = *backend.documents().get("Resp/respAnna2");
    const auto second = *backend.documents().get("Resp/respBo");
    EXPECT_EQ(first["num"], 1);
    EXPECT_EQ(first["uid"], bo);
    EXPECT_EQ(second["num"], 2);
    EXPECT_EQ(second["uid"], anna);
    const auto id = first["matchId"].get<std::string>();
    EXPECT_EQ(second["matchId"], id);
    const auto m = match(id);
    EXPECT_EQ(m["seed"], 1);
    EXPECT_EQ(m["formation"], "4-3-3");
    EXPECT_EQ(m["eloRating1"], 1500);
    EXPECT_FALSE(m["finished"].get<bool>());

    // Each response is its player's; the match is its two players'.
    const auto carol = signIn("gc-carol", "Carol");
    EXPECT_TRUE(backend.clientGet(anna, "Resp/respAnna2").ok());
    EXPECT_FALSE(backend.clientGet(bo, "Resp/respAnna2").ok());
    EXPECT_TRUE(backend.clientGet(bo, "Match/" + id).ok());
    EXPECT_FALSE(backend.clientGet(carol, "Match/" + id).ok());
    // No error comes back, so a player may delete his own response.
    EXPECT_TRUE(backend.clientWrite(anna, "Resp/respAnna2", backend::WriteKind::Delete, nullptr) ==
                std::nullopt);
}

TEST_F(RankedServerTest, TheCallerIsTheSignedInPlayerNeverTheBody) {
    // A uid in the body that differs from the caller gives 403, no caller gives 401, and a key or
    // id that could change the document path gives 400. The last case hides its slash as %2F, so
    // the check must hold after decoding too.
    EXPECT_EQ(call("POST", "addToQueue", {{"responseKey", "k1"}, {"uid", bo}, {"version", 250}}, anna).status,
              403);
    EXPECT_EQ(call("POST", "addToQueue", {{"responseKey", "k1"}, {"version", 250}}, "").status, 401);
    EXPECT_EQ(call("POST", "addToQueue", {{"responseKey", "../x"}, {"version", 250}}, anna).status, 400);
    EXPECT_EQ(call("POST", "cancelAddToQueue", {{"responseKey", "k1"}, {"uid", bo}}, anna).status, 403);
    EXPECT_EQ(call("GET", "formresponse/" + bo, nullptr, anna).status, 403);
    EXPECT_EQ(call("GET", "formresponse/a%2Fb", nullptr, anna).status, 400);
    const auto own = call("GET", "formresponse/" + anna, nullptr, anna);
    EXPECT_EQ(own.body, (json{{"eloRating", 1500}, {"form", 0}}));

    const auto id = pair();
    EXPECT_EQ(call("POST", "startMatch", {{"matchId", id}, {"num", 2}, {"name", "X"}}, anna).status, 403);
    EXPECT_EQ(send(anna, id, 2, world.firstOptions(), 30).status, 403) << "Anna does not sit in seat 2";
    // The refused calls for seat 2 must not have written anything: both announcements still stand.
    EXPECT_EQ(match(id)["name1"], "Anna");
    EXPECT_EQ(match(id)["badgeId2"], 9);
}

TEST_F(RankedServerTest, TheServerScoresTheSquadFromTheOfferItself) {
    const auto id = pair();
    auto outside = world.firstOptions();
    outside[3] = 5000; // a captain: not among the slots' options
    auto twice = world.firstOptions();
    twice[4] = test::RankedWorld::option(3, 1); // a second card of slot 3's five
    auto shorter = world.firstOptions();
    shorter.pop_back();
    const auto manager = world.offer.managers[2];
    EXPECT_EQ(send(anna, id, 1, outside, 30).status, 400);
    EXPECT_EQ(send(anna, id, 1, twice, 30).status, 400);
    EXPECT_EQ(send(anna, id, 1, shorter, 30).status, 400);
    EXPECT_EQ(send(anna, id, 1, world.firstOptions(), 30, 123456789).status, 400)
        << "a manager off the offer";
    EXPECT_FALSE(match(id).contains("squad1")) << "a refused squad leaves nothing";

    // Swapped places keep every card within the offer.
    auto swapped = world.firstOptions();
    std::swap(swapped[0], swapped[12]);
    // An id of 0 is an unfilled place. The server accepts it and must score the gap as deviceScore
    // does.
    swapped[5] = 0;
    // Only 50 seconds pass on the server's clock, so the 70 sent below is stored as 50.
    now += 50'000;
    ASSERT_EQ(send(anna, id, 1, swapped, 70, manager).status, 200);
    const auto m = match(id);
    EXPECT_EQ(m["overall1"], deviceScore(swapped, manager)) << "the sent 999 is not believed";
    EXPECT_EQ(m["time1"], 50) << "never longer than the server saw";
    // A retried call whose answer was lost changes nothing.
    EXPECT_EQ(send(anna, id, 1, world.firstOptions(), 10).status, 200);
    EXPECT_EQ(match(id)["time1"], 50);
}

TEST_F(RankedServerTest, BothSquadsDecideTheMatchAndTheRatings) {
    // Both players start at 1500 with no form, so a win moves 16 rating points and a draw none.
    // The form after this first match is the result's points times 10000: 30000 for a win, 20000
    // for a draw, 10000 for a loss.
    struct Case {
        int optionAnna, optionBo, timeAnna, timeBo;
        std::int64_t eloAnna, eloBo, formAnna, formBo;
    } cases[] = {
        {4, 0, 50, 30, 1516, 1484, 30000, 10000}, // the better squad wins whatever the time
        {2, 2, 40, 55, 1516, 1484, 30000, 10000}, // equal squads: the faster draft
        {2, 2, 55, 40, 1484, 1516, 10000, 30000},
        {2, 2, 60, 60, 1500, 1500, 20000, 20000}, // and equal times draw
    };
    for (const auto& c : cases) {
        RankedEnv env;
        // The names bind by position, so they must follow the declaration order of RankedEnv's
        // members. The reference matters as well: now has to be the clock that the routes read.
        auto& [world, backend, now, server, anna, bo] = env;
        (void)server;
        const auto id = env.pair();
        // Sixty seconds cover the longest time in the table. Without them the times would be cut
        // to what the server saw, and 40 against 55 could no longer decide a match.
        now += 60'000;
        auto squadOf = [](int option) {
            std::vector<std::int64_t> ids;
            for (int s = 0; s < 23; ++s)
                ids.push_back(test::RankedWorld::option(s, option));
            return ids;
        };
        ASSERT_EQ(env.send(anna, id, 1, squadOf(c.optionAnna), c.timeAnna).status, 200);
        EXPECT_FALSE(env.match(id)["finished"].get<bool>());
        ASSERT_EQ(env.send(bo, id, 2, squadOf(c.optionBo), c.timeBo).status, 200);
        const auto m = env.match(id);
        EXPECT_TRUE(m["finished"].get<bool>());
        EXPECT_EQ(m["newEloRating1"], c.eloAnna) << c.optionAnna << "/" << c.timeAnna;
        EXPECT_EQ(m["newEloRating2"], c.eloBo);
        EXPECT_EQ(m["newForm1"], c.formAnna);
        EXPECT_EQ(m["newForm2"], c.formBo);
        EXPECT_EQ(env.call("GET", "formresponse/" + anna, nullptr, anna).body["eloRating"], c.eloAnna);
        EXPECT_EQ(env.send(bo, id, 2, squadOf(0), 10).status, 200) << "a late retry of a finished match";
        const auto top = backend.leaderboards().top(kDraftMasterLeaderboard.toStdString(), 10);
        ASSERT_EQ(top.size(), 2u);
        EXPECT_EQ(top[0].score, std::max(c.eloAnna, c.eloBo)) << "the new ratings are reported";
    }
    // The last argument is the first player's points, here 1 for a loss. A lead of 200 predicts a
    // score of about 0.76, and 32 * 0.76 is about 24, so 1600 falls to 1576 and 1400 rises to
    // 1424.
    EXPECT_EQ(RankedServer::eloAfter(1600, 1400, 1), (std::pair<std::int64_t, std::int64_t>{1576, 1424}));
}

TEST_F(RankedServerTest, ASideThatNeverSendsLosesOnceTheWaitIsOver) {
    const auto id = pair();
    now += 60'000;
    ASSERT_EQ(send(bo, id, 2, world.firstOptions(), 60).status, 200);
    // Sixty seconds have already passed since the pairing, so this stops one millisecond short of
    // kLongestWait + 5 seconds. The 2 added later land one millisecond beyond it, which pins the
    // limit from both sides.
    now += (kLongestWait + 5) * 1000 - 60'000 - 1;
    server->sweep();
    EXPECT_FALSE(match(id)["finished"].get<bool>()) << "Anna may still send";
    now += 2;
    server->sweep();
    const auto m = match(id);
    ASSERT_TRUE(m["finished"].get<bool>());
    EXPECT_EQ(m["newForm1"], 10000);
    EXPECT_EQ(m["newForm2"], 30000);
    EXPECT_EQ(m["overall1"], 0);
    // The absent side still gets a squad of full length with a score of 0, so the finished match
    // has the same shape as one where both players sent.
    EXPECT_EQ(m["squad1"].size(), 23u);
    // Anna never sent a squad, so this is no retry. A repeat from a player whose squad was taken
    // gets 200, even after the finish.
    EXPECT_EQ(send(anna, id, 1, world.firstOptions(), 60).status, 409) << "too late";
}

} // namespace
} // namespace zorv::draftmaster
