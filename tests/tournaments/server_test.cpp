// The server's tournament rooms: seating, filling with generated participants, scores that are
// never a draw, the watched rounds, the trophies, and who may read what.
#include "tournaments/tournamentserver.h"

#include "backend/backend.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::tournaments::server {
namespace {

using backend::Json;

class TournamentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TournamentServerOptions o;
        o.tournamentVersion = 3;
        o.openTournaments = {2, 41};
        o.fillAfterSeconds = 30;
        o.closesAt = 5000;
        o.clock = [this] { return now; };
        o.overallOf = [](std::int64_t id) -> std::optional<std::int64_t> {
            if (id < 1000) return std::nullopt;
            return id / 100;
        };
        options = o;
        rooms = registerTournamentFunctions(server, o);
    }
    std::string player(int i) {
        return server.auth().signInWithGameCenter("G:" + std::to_string(i), "P" + std::to_string(i))->uid;
    }
    Json call(const std::string& name, Json payload, const std::string& uid) {
        const auto r = server.call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name << ": " << r.error().message;
        return r.ok() ? r.data() : Json();
    }
    Json entry(std::int64_t num = 2, std::int64_t card = 8000) {
        return Json{{"tournamentVersion", 3},
                    {"tournamentNum", num},
                    {"formation", "4-4-2"},
                    {"teamName", "Team"},
                    {"players", std::vector<std::int64_t>(11, card)},
                    {"flag", 5},
                    {"kitId", 1},
                    {"kitCdId", 2},
                    {"evolutionBuffer", Json::array()},
                    {"withPro", false}};
    }
    // Seats the player; the room from the answer document.
    std::string seat(const std::string& uid, std::int64_t num = 2, std::int64_t card = 8000) {
        const auto a = call("addToQueueTournaments", entry(num, card), uid);
        EXPECT_EQ(a.value("res", -9), res::kOk);
        const auto resp = server.documents().get("TourResp/" + a.value("respKey", std::string("x")));
        EXPECT_TRUE(resp);
        return resp ? resp->value("r", std::string()) : std::string();
    }
    std::vector<std::int64_t> scores(const std::string& room) {
        const auto s = server.documents().get("TourRoom/" + room + "/players/s");
        if (!s) return {};
        return (*s)["scores"].get<std::vector<std::int64_t>>();
    }
    Json listEntry(const std::string& uid, std::int64_t num) {
        const auto l = call("getTournaments", {{"ios", 1}, {"version", 300}}, uid);
        for (const auto& e : l["tournaments"])
            if (e["n"] == num) return e;
        return Json();
    }

    std::int64_t now = 1000;
    backend::Backend server{""};
    TournamentServerOptions options;
    std::shared_ptr<TournamentRooms> rooms;
};

TEST_F(TournamentServerTest, SixteenEntriesFillOneRoomAndLockIt) {
    std::vector<std::string> uids;
    std::string room;
    for (int i = 0; i < 16; ++i) {
        uids.push_back(player(i));
        const auto r = seat(uids.back());
        if (i == 0) room = r;
        EXPECT_EQ(r, room) << i;
        EXPECT_EQ(scores(room).empty(), i < 15) << "scores come with the 16th seat only";
    }
    ASSERT_EQ(scores(room).size(), 30u);
    for (int i = 0; i < 16; ++i) {
        const auto doc = server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i));
        ASSERT_TRUE(doc);
        EXPECT_EQ((*doc)["u"], uids[static_cast<std::size_t>(i)]);
        EXPECT_TRUE((*doc)["seed"].is_number_integer());
        EXPECT_EQ((*doc)["i"], true);
    }
    // The 17th entry opens a new room; a seated player cannot enter twice.
    const auto late = player(16);
    EXPECT_NE(seat(late), room);
    EXPECT_EQ(call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 2}}, uids[0])["res"],
              res::kNotFinished);
    EXPECT_EQ(call("addToQueueTournaments", entry(), uids[0])["res"], res::kNotFinished);
    EXPECT_EQ(listEntry(uids[0], 2), (Json{{"n", 2}, {"s", 1}, {"r", room}}));
    EXPECT_EQ(listEntry(uids[0], 41), (Json{{"n", 41}}));
}

TEST_F(TournamentServerTest, WaitingRoomIsFilledWithGeneratedParticipants) {
    const auto ann = player(1);
    const auto room = seat(ann);
    now += 29;
    call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 2}}, ann);
    EXPECT_TRUE(scores(room).empty());
    now += 1;
    sweepRooms(*rooms);
    EXPECT_EQ(scores(room).size(), 30u);
    for (int i = 1; i < 16; ++i) {
        const auto doc = server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i));
        ASSERT_TRUE(doc) << i;
        EXPECT_NE((*doc)["u"], ann);
        EXPECT_EQ((*doc)["p"], Json(std::vector<std::int64_t>(11, 8000))) << "cards every device knows";
        // Ann reads every document of her room.
        EXPECT_TRUE(server.clientGet(ann, "TourRoom/" + room + "/players/" + std::to_string(i)).ok());
    }
    EXPECT_TRUE(server.clientGet(ann, "TourRoom/" + room + "/players/s").ok());
    EXPECT_FALSE(server.clientGet(player(2), "TourRoom/" + room + "/players/0").ok());
}

TEST(TournamentScoring, NeverADrawAndTheSameForTheSameRoom) {
    std::vector<SeatStrength> seats;
    for (int i = 0; i < 16; ++i)
        seats.push_back({"u" + std::to_string(i), 70 + i % 3, 1000 + i});
    const auto a = scoreRoom(seats);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a, scoreRoom(seats));
    // Many rooms of equal teams: level results are frequent, and every one must be broken.
    for (int r = 0; r < 40; ++r) {
        for (int i = 0; i < 16; ++i)
            seats[static_cast<std::size_t>(i)] = {"u" + std::to_string(i), 75, r * 100 + i};
        for (const auto& [g1, g2] : scoreRoom(seats))
            ASSERT_NE(g1, g2) << "room " << r;
    }
    EXPECT_TRUE(scoreRoom({}).empty());
}

TEST_F(TournamentServerTest, WatchedRoundsMoveForwardAndTheWinnerGetsTheTrophy) {
    std::vector<std::string> uids;
    std::string room;
    for (int i = 0; i < 16; ++i) {
        uids.push_back(player(i));
        room = seat(uids.back());
    }
    const auto info = server.documents().get("TourRoomInfo/" + room);
    ASSERT_TRUE(info);
    const auto winner = (*info)["winner"].get<std::string>();
    const auto loser = winner == uids[0] ? uids[1] : uids[0];
    const auto report = [&](const std::string& uid, int round) {
        return call("increaseTournamentRound",
                    {{"tournamentVersion", 3}, {"tournamentNum", 2}, {"currentRound", round}}, uid)["res"];
    };
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(report(winner, r), res::kOk);
    EXPECT_EQ(listEntry(winner, 2)["s"], 5);
    EXPECT_EQ(report(winner, 4), res::kRefused) << "a finished run counts once";
    EXPECT_EQ(call("getTournamentTrophies", Json::object(), winner)["trophies"], (Json{{"2", 1}}));
    report(loser, 4);
    EXPECT_EQ(call("getTournamentTrophies", Json::object(), loser)["trophies"], Json::object());
    // Finished: the winner may enter again; rounds outside 1 to 4 are refused.
    EXPECT_EQ(call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 2}}, winner)["res"],
              res::kOk);
    EXPECT_EQ(report(uids[2], 0), res::kRefused);
    EXPECT_EQ(report(uids[2], 5), res::kRefused);
}

TEST_F(TournamentServerTest, GatesAndRefusals) {
    const auto ann = player(1);
    struct Case {
        const char* name;
        Json payload;
        std::int64_t res;
    };
    auto badCard = entry(2, 7);
    auto shortSquad = entry();
    shortSquad["players"] = {8000, 8000};
    auto stale = entry();
    stale["tournamentVersion"] = 2;
    auto closed = entry(16);
    auto noFormation = entry();
    noFormation.erase("formation");
    auto emptySlot = entry();
    emptySlot["players"][4] = 0;
    const std::vector<Case> cases = {
        {"unknown card", badCard, res::kRefused},     {"short squad", shortSquad, res::kRefused},
        {"stale version", stale, res::kRefused},      {"closed tournament", closed, res::kRefused},
        {"no formation", noFormation, res::kRefused}, {"empty slot", emptySlot, res::kRefused}};
    for (const auto& c : cases)
        EXPECT_EQ(call("addToQueueTournaments", c.payload, ann)["res"], c.res) << c.name;
    EXPECT_FALSE(server.documents().get("TourEntries/" + ann)) << "nothing seated";
    EXPECT_FALSE(server.call("getTournaments", Json::object(), "").ok()) << "signed-in callers only";
    const auto l = call("getTournaments", {{"ios", 1}, {"version", 300}}, ann);
    EXPECT_EQ(l["secondsLeft"], 4000);
    EXPECT_EQ(l["uid"], ann);
    EXPECT_EQ(l["version"], 3);
}

TEST(TournamentServerGates, MaintenanceWinsOverAnOldVersion) {
    backend::Backend server{""};
    TournamentServerOptions o;
    o.maintenance = true;
    o.minVersion = 250;
    registerTournamentFunctions(server, o);
    const auto uid = server.auth().signInWithGameCenter("G:1", "A")->uid;
    const auto r = server.call("getTournaments", {{"ios", 1}, {"version", 100}}, uid);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.data().contains("maintenance"));
    EXPECT_FALSE(r.data().contains("tournaments"));

    backend::Backend old{""};
    o.maintenance = false;
    registerTournamentFunctions(old, o);
    const auto u = old.auth().signInWithGameCenter("G:1", "A")->uid;
    EXPECT_TRUE(
        old.call("getTournaments", {{"ios", 1}, {"version", 100}}, u).data().contains("wrongVersion"));
}

TEST_F(TournamentServerTest, OnlyTheServerWritesAndOnlyTheOwnerReadsTheAnswer) {
    const auto ann = player(1);
    const auto bob = player(2);
    const auto a = call("addToQueueTournaments", entry(), ann);
    const auto path = "TourResp/" + a["respKey"].get<std::string>();
    EXPECT_TRUE(server.clientGet(ann, path).ok());
    EXPECT_FALSE(server.clientGet(bob, path).ok());
    const auto room = server.documents().get(path)->value("r", std::string());
    EXPECT_TRUE(server.clientWrite(ann, path, backend::WriteKind::Set, Json{{"r", "x"}}));
    EXPECT_TRUE(server.clientWrite(ann, "TourRoom/" + room + "/players/s", backend::WriteKind::Set,
                                   Json{{"scores", {1, 0}}, {"players", {ann}}}));
    EXPECT_TRUE(server.clientWrite(ann, "TourTrophies/" + ann, backend::WriteKind::Set, Json{{"2", 9}}));
    EXPECT_FALSE(server.clientGet(ann, "TourEntries/" + ann).ok());
}

} // namespace
} // namespace zorv::tournaments::server
