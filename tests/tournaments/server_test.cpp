// The server's tournament rooms: seating, filling with generated participants, scores that are
// never a draw, the watched rounds, the trophies, and who may read what.
#include "tournaments/tournamentserver.h"

#include "../online/onlinefixture.h"
#include "backend/backend.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "server/serverconfig.h"
#include "testsupport.h"
#include "tournaments/bracket.h"
#include "tournaments/tournamentdefs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zorv::tournaments::server {
namespace {

using backend::Json;

// Runs the tournament functions on an in-process backend without a card catalogue. Time, card
// ratings and pro player records come from the fixture's own fields through the option callbacks,
// so a test changes a field and the next call sees it.
class TournamentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TournamentServerOptions o;
        o.tournamentVersion = 3;
        // Only these two are open; the refusal test enters number 16 to hit a closed one.
        o.openTournaments = {2, 41};
        o.fillAfterSeconds = 30;
        o.closesAt = 5000;
        // The callbacks capture the fixture and read its fields at call time, so moving `now`
        // after registration moves the server's clock.
        o.clock = [this] { return now; };
        // A rating that can be worked out from the id: 8000 gives 80. Ids below 1000 are unknown
        // cards, which is how card 7 becomes a refused entry.
        o.overallOf = [](std::int64_t id) -> std::optional<std::int64_t> {
            if (id < 1000) return std::nullopt;
            return id / 100;
        };
        o.proEntry = [this](const std::string& uid) -> std::optional<Json> {
            const auto it = proRecords.find(uid);
            if (it == proRecords.end()) return std::nullopt;
            return it->second;
        };
        // The same record is returned whoever asks. While it is unset, an entry with a pro card is
        // seated without any comparison of the device's words.
        o.proRecord = [this](const std::string&) { return heldRecord; };
        // This fixture supplies no catalogue, and without one the tournament calls are refused
        // unless unchecked entries are allowed. The rules themselves are tested by the fixture
        // with a catalogue further down.
        o.uncheckedEntries = true;
        options = o;
        rooms = registerTournamentFunctions(server, o);
    }
    // The account is derived from the number, so two players in one test need different numbers.
    std::string player(int i) {
        return server.auth().signInWithGameCenter("G:" + std::to_string(i), "P" + std::to_string(i))->uid;
    }
    // A refusal arrives as an ordinary answer with a `res` code and passes here; only a call that
    // failed outright is reported. A null value is then returned so that the test can go on to its
    // other checks.
    Json call(const std::string& name, Json payload, const std::string& uid) {
        const auto r = server.call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name << ": " << r.error().message;
        return r.ok() ? r.data() : Json();
    }
    // A complete entry that the server accepts. The refusal tests take a copy and damage one
    // field, so the refusal can be put down to that field.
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
        // The answer does not name the room itself. It gives a key, and the document under that
        // key holds the room in `r`, so seating is checked through the same two steps a device
        // takes.
        const auto a = call("addToQueueTournaments", entry(num, card), uid);
        EXPECT_EQ(a.value("res", -9), res::kOk);
        const auto resp = server.documents().get("TourResp/" + a.value("respKey", std::string("x")));
        EXPECT_TRUE(resp);
        return resp ? resp->value("r", std::string()) : std::string();
    }
    std::vector<std::int64_t> scores(const std::string& room) {
        // The score document exists only once the room has been scored, so an empty list means
        // that it is still waiting for seats.
        const auto s = server.documents().get("TourRoom/" + room + "/players/s");
        if (!s) return {};
        return (*s)["scores"].get<std::vector<std::int64_t>>();
    }
    // A null value means that the tournament is not in the caller's list.
    Json listEntry(const std::string& uid, std::int64_t num) {
        const auto l = call("getTournaments", {{"ios", 1}, {"version", 300}}, uid);
        for (const auto& e : l["tournaments"])
            if (e["n"] == num) return e;
        return Json();
    }

    // Seconds, moved by the tests. It starts 4000 before closesAt, the figure the list test
    // expects as the time left.
    std::int64_t now = 1000;
    // The pro players the server has records of, as it rates them.
    std::map<std::string, Json> proRecords;
    backend::Backend server{""};
    TournamentServerOptions options;
    // Kept because sweepRooms works on this object and not on the backend.
    std::shared_ptr<TournamentRooms> rooms;
    // The whole pro player the server stores for every caller, when set.
    std::optional<Json> heldRecord;
};

TEST_F(TournamentServerTest, SixteenEntriesFillOneRoomAndLockIt) {
    std::vector<std::string> uids;
    std::string room;
    for (int i = 0; i < 16; ++i) {
        uids.push_back(player(i));
        const auto r = seat(uids.back());
        if (i == 0) room = r;
        // The first entry opens the room and the next fifteen must join it, though each is sent
        // separately by another player.
        EXPECT_EQ(r, room) << i;
        EXPECT_EQ(scores(room).empty(), i < 15) << "scores come with the 16th seat only";
    }
    // Sixteen seats make 15 matches, with two goals for each.
    ASSERT_EQ(scores(room).size(), 30u);
    for (int i = 0; i < 16; ++i) {
        const auto doc = server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i));
        ASSERT_TRUE(doc);
        // Seats are numbered in the order of entry, so document i belongs to the i-th player. The
        // bracket is built from these numbers, which makes the order part of the contract.
        EXPECT_EQ((*doc)["u"], uids[static_cast<std::size_t>(i)]);
        EXPECT_TRUE((*doc)["seed"].is_number_integer());
        EXPECT_EQ((*doc)["i"], true);
    }
    // The 17th entry opens a new room; a seated player cannot enter twice.
    const auto late = player(16);
    EXPECT_NE(seat(late), room);
    // Once the room is scored, its players still have the rounds to watch, so their run counts as
    // unfinished and a second entry is turned away.
    EXPECT_EQ(call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 2}}, uids[0])["res"],
              res::kNotFinished);
    EXPECT_EQ(call("addToQueueTournaments", entry(), uids[0])["res"], res::kNotFinished);
    // `s` is 1 for a seated player who has reported no round yet. A tournament the player never
    // entered is listed with its number alone.
    EXPECT_EQ(listEntry(uids[0], 2), (Json{{"n", 2}, {"s", 1}, {"r", room}}));
    EXPECT_EQ(listEntry(uids[0], 41), (Json{{"n", 41}}));
}

TEST_F(TournamentServerTest, WaitingRoomIsFilledWithGeneratedParticipants) {
    const auto ann = player(1);
    const auto room = seat(ann);
    // One second short of fillAfterSeconds: at 29 the room must stay open, and at 30 exactly it is
    // filled, so the limit is inclusive.
    now += 29;
    call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 2}}, ann);
    EXPECT_TRUE(scores(room).empty());
    now += 1;
    sweepRooms(*rooms);
    EXPECT_EQ(scores(room).size(), 30u);
    // Seat 0 is Ann's, so the generated participants start at 1. Without a catalogue there is
    // nothing to build other squads from, and they repeat the eleven 8000 cards of her entry.
    for (int i = 1; i < 16; ++i) {
        const auto doc = server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i));
        ASSERT_TRUE(doc) << i;
        EXPECT_NE((*doc)["u"], ann);
        EXPECT_EQ((*doc)["p"], Json(std::vector<std::int64_t>(11, 8000))) << "cards every device knows";
        // Ann reads every document of her room.
        EXPECT_TRUE(server.clientGet(ann, "TourRoom/" + room + "/players/" + std::to_string(i)).ok());
    }
    EXPECT_TRUE(server.clientGet(ann, "TourRoom/" + room + "/players/s").ok());
    // Player 2 holds no seat in this room. Reading follows the seat and not merely being signed
    // in.
    EXPECT_FALSE(server.clientGet(player(2), "TourRoom/" + room + "/players/0").ok());
}

TEST(TournamentScoring, NeverADrawAndTheSameForTheSameRoom) {
    std::vector<SeatStrength> seats;
    // Strengths run over 70, 71 and 72 and each seat has its own seed, so the result depends on
    // more than one input.
    for (int i = 0; i < 16; ++i)
        seats.push_back({"u" + std::to_string(i), 70 + i % 3, 1000 + i});
    const auto a = scoreRoom(seats);
    ASSERT_EQ(a.size(), 15u);
    // Scoring the same seats again must give the same list, so neither the clock nor a running
    // random state may enter the calculation.
    EXPECT_EQ(a, scoreRoom(seats));
    // Many rooms of equal teams: level results are frequent, and every one must be broken.
    for (int r = 0; r < 40; ++r) {
        // Forty rooms of 15 matches give 600 results between teams of equal strength 75. The seeds
        // r * 100 + i never repeat between rooms, so these are different games and not one room
        // checked forty times.
        for (int i = 0; i < 16; ++i)
            seats[static_cast<std::size_t>(i)] = {"u" + std::to_string(i), 75, r * 100 + i};
        for (const auto& [g1, g2] : scoreRoom(seats))
            ASSERT_NE(g1, g2) << "room " << r;
    }
    // An incomplete room gives an empty list, which a caller can tell from a scored one by its
    // size.
    EXPECT_TRUE(scoreRoom({}).empty());
}

TEST_F(TournamentServerTest, WatchedRoundsMoveForwardAndTheWinnerGetsTheTrophy) {
    std::vector<std::string> uids;
    std::string room;
    for (int i = 0; i < 16; ++i) {
        uids.push_back(player(i));
        room = seat(uids.back());
    }
    // The winner is settled when the room is scored, long before anybody reports a round, so the
    // test can look it up and report on that player's behalf.
    const auto info = server.documents().get("TourRoomInfo/" + room);
    ASSERT_TRUE(info);
    const auto winner = (*info)["winner"].get<std::string>();
    // Any other seat will do as the loser; the choice only has to avoid the winner, whose seat
    // depends on the scores.
    const auto loser = winner == uids[0] ? uids[1] : uids[0];
    const auto report = [&](const std::string& uid, int round) {
        return call("increaseTournamentRound",
                    {{"tournamentVersion", 3}, {"tournamentNum", 2}, {"currentRound", round}}, uid)["res"];
    };
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(report(winner, r), res::kOk);
    // Seating sets 1 and the four reported rounds carry it to 5, the value of a finished run.
    EXPECT_EQ(listEntry(winner, 2)["s"], 5);
    EXPECT_EQ(report(winner, 4), res::kRefused) << "a finished run counts once";
    // Trophies are counted per tournament, with the number as a text key. The refused repeat just
    // above must not have raised the count to 2.
    EXPECT_EQ(call("getTournamentTrophies", Json::object(), winner)["trophies"], (Json{{"2", 1}}));
    // The loser claims the last round directly. The answer code is left open here; what matters is
    // that the claim brings no trophy, because the server goes by the winner it stored.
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
    // Each case damages one field of an otherwise accepted entry and must come back as a refusal
    // in `res`, not as a failed call.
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
    // The pro card has the id -1 in these entries, so -2 is negative without being that card.
    auto negativeCard = entry();
    negativeCard["players"][4] = -2;
    // A field sent malformed is refused, never seated as if it had been left out.
    auto textInBuffer = entry();
    textInBuffer["evolutionBuffer"] = {1, "2"};
    auto textKit = entry();
    textKit["kitId"] = "7";
    const std::vector<Case> cases = {{"a text in the evolution buffer", textInBuffer, res::kRefused},
                                     {"a kit that is no number", textKit, res::kRefused},
                                     {"unknown card", badCard, res::kRefused},
                                     {"short squad", shortSquad, res::kRefused},
                                     {"stale version", stale, res::kRefused},
                                     {"closed tournament", closed, res::kRefused},
                                     {"no formation", noFormation, res::kRefused},
                                     {"empty slot", emptySlot, res::kRefused},
                                     {"negative card", negativeCard, res::kRefused}};
    for (const auto& c : cases)
        EXPECT_EQ(call("addToQueueTournaments", c.payload, ann)["res"], c.res) << c.name;
    // Checked once after the whole loop with the same player: if even one of the refused entries
    // had left a record behind, it would be found here.
    EXPECT_FALSE(server.documents().get("TourEntries/" + ann)) << "nothing seated";
    // An empty caller id makes the call itself fail, unlike the refusals above, which are
    // answered.
    EXPECT_FALSE(server.call("getTournaments", Json::object(), "").ok()) << "signed-in callers only";
    const auto l = call("getTournaments", {{"ios", 1}, {"version", 300}}, ann);
    // closesAt 5000 less the clock's 1000.
    EXPECT_EQ(l["secondsLeft"], 4000);
    EXPECT_EQ(l["uid"], ann);
    EXPECT_EQ(l["version"], 3);
}

// A record of the server's own whose field is held as another type (a damaged or older record)
// reads as if the field were absent: the call is answered, never failed, and the rooms go on.
TEST_F(TournamentServerTest, AStoredFieldOfAnotherTypeReadsAsAbsent) {
    const std::vector<std::int64_t> eleven(11, 8000);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Json>> stored; // "{u}" stands for the caller
        const char* function;
        Json payload;
        const char* answer; // a JSON pointer into the answer
        Json expected;
    };
    const Json list{{"ios", 1}, {"version", 300}};
    const auto round = [](int r) {
        return Json{{"tournamentVersion", 3}, {"tournamentNum", 2}, {"currentRound", r}};
    };
    // The cases share one server and run in order, so each uses a room name of its own. The record
    // of the filling room for tournament 2 is written twice: the roomS case replaces the one that
    // the roomE case stored. Where a number stands for `scored`, only a real true counts, so the
    // report is refused; where it stands for the winner, the round is accepted and nobody is the
    // winner.
    const std::vector<Case> cases = {
        {"an entry's room as a number",
         {{"TourEntries/{u}", {{"2", {{"s", 1}, {"r", 7}}}}}},
         "getTournaments",
         list,
         "/tournaments/0",
         {{"n", 2}, {"s", 1}, {"r", ""}}},
        {"a room's scored mark as a number: not scored yet",
         {{"TourEntries/{u}", {{"2", {{"s", 1}, {"r", "roomB"}}}}},
          {"TourRoomInfo/roomB", {{"num", 2}, {"since", 1000}, {"seats", Json::array()}, {"scored", 1}}}},
         "increaseTournamentRound",
         round(1),
         "/res",
         res::kRefused},
        {"a room's winner as a number: no winner",
         {{"TourEntries/{u}", {{"2", {{"s", 4}, {"r", "roomC"}}}}},
          {"TourRoomInfo/roomC",
           {{"num", 2}, {"since", 1000}, {"seats", Json::array()}, {"scored", true}, {"winner", 5}}}},
         "increaseTournamentRound",
         round(4),
         "/res",
         res::kOk},
        {"a waiting room whose first seat holds its player, name and formation as numbers",
         {{"TourFilling/2", {{"room", "roomE"}}},
          {"TourEntries/{u}", {{"2", {{"s", 1}, {"r", "roomE"}}}}},
          {"TourRoomInfo/roomE", {{"num", 2}, {"since", 0}, {"seats", {"x"}}}},
          {"TourRoom/roomE/players/0",
           {{"u", 9}, {"n", 5}, {"f", 5}, {"p", eleven}, {"o", 80}, {"seed", 3}}}},
         "checkTournamentStatus",
         {{"tournamentVersion", 3}, {"tournamentNum", 2}},
         "/res",
         res::kNotFinished},
        {"the filling room's name as a number",
         {{"TourFilling/41", {{"room", 7}}}},
         "addToQueueTournaments",
         entry(41),
         "/res",
         res::kOk},
        {"a waiting room whose seats are a text: the entry opens a new room",
         {{"TourFilling/2", {{"room", "roomS"}}},
          {"TourRoomInfo/roomS", {{"num", 2}, {"since", 0}, {"seats", "x"}}}},
         "addToQueueTournaments",
         entry(2),
         "/res",
         res::kOk},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // A new player for each case, so that an entry stored for an earlier one does not decide
        // the answer of the next.
        const auto uid = player(100 + static_cast<int>(i));
        // Path and document are taken by value because the caller's id is written into the path,
        // and the case itself is const. Only the first placeholder in a path is replaced.
        for (auto [path, doc] : c.stored) {
            if (const auto at = path.find("{u}"); at != std::string::npos) path.replace(at, 3, uid);
            // `set` returns an error, if there is one, so false means that the document was
            // stored.
            ASSERT_FALSE(server.documents().set(path, doc)) << c.name;
        }
        // Called directly and not through the helper, so that a failed call is reported with the
        // case's name and the loop goes on.
        const auto r = server.call(c.function, c.payload, uid);
        EXPECT_TRUE(r.ok()) << c.name << ": " << r.error().message;
        if (!r.ok()) continue;
        EXPECT_EQ(r.data().value(Json::json_pointer(c.answer), Json()), c.expected) << c.name;
    }
    // roomE waited since 0 with the clock at 1000, far beyond the 30 seconds, so it was due for
    // filling. Its only seat holds unreadable fields, and still it counts as one of the sixteen
    // that were scored.
    EXPECT_EQ(scores("roomE").size(), 30u) << "the waiting room was filled and scored";
    // The generated seats normally take over what the first seat plays. Its formation is a number
    // here and reads as absent, so they get 4-4-2 and do not copy the 5.
    EXPECT_EQ(server.documents().get("TourRoom/roomE/players/1").value_or(Json())["f"], "4-4-2");
}

TEST_F(TournamentServerTest, TheProCardPlaysAsTheServerRatesIt) {
    const auto ann = player(1);
    // The record's names differ from those in the seat document: ovr becomes po, sho ps,
    // colorsLong pc, partsLong1 pp1, partsLong2 pp2 and infosLong pi. The values here are all
    // different, so a mix-up between two fields would show.
    proRecords[ann] = Json{{"ovr", 58},          {"sho", 61},          {"colorsLong", "11"},
                           {"partsLong1", "22"}, {"partsLong2", "33"}, {"infosLong", "44"}};
    auto withPro = entry();
    // Id -1 marks the slot of the pro card, and `withPro` has to agree with it.
    withPro["players"][3] = -1;
    withPro["withPro"] = true;
    // What the device says of its pro player is never read.
    withPro.update(Json{{"ovr", 99}, {"po", 99}, {"ps", 99}, {"pi", "1"}, {"infos", "1"}, {"colors", "1"}});
    const auto a = call("addToQueueTournaments", withPro, ann);
    ASSERT_EQ(a.value("res", -9), res::kOk);
    const auto room = server.documents().get("TourResp/" + a["respKey"].get<std::string>())->value("r", "");
    const auto seatDoc = [&](int i) {
        return server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i)).value_or(Json());
    };
    const auto doc = seatDoc(0);
    EXPECT_EQ(doc["p"][3], -1);
    // 10 * 80 + 58 = 858, and 858 / 11 = 78. Had the device's 99 been used, the sum would be 899
    // and the average 81.
    EXPECT_EQ(doc["o"], (10 * 80 + 58) / 11) << "ten cards at 80 and the server's 58";
    const std::vector<std::pair<std::string, Json>> stored = {{"po", 58},    {"ps", 61},    {"pc", "11"},
                                                              {"pp1", "22"}, {"pp2", "33"}, {"pi", "44"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(doc.value(key, Json()), value) << key;
    // Generated seats play the first squad, its pro player included.
    now += 30;
    sweepRooms(*rooms);
    EXPECT_EQ(seatDoc(1)["p"][3], -1);
    EXPECT_EQ(seatDoc(1)["po"], 58);
    EXPECT_EQ(seatDoc(1)["pi"], "44");
}

// A device whose pro player is not the one held here is told so with the held record, and seated.
TEST_F(TournamentServerTest, DifferentProPlayerWordsAreAnsweredWithTheServersRecord) {
    // The first six fields are the words a device sends along with its entry. The other three are
    // never sent by the cases below, yet they must come back, since a differing device receives
    // the whole record.
    const Json record{{"colors", "11"},         {"parts1", "22"},         {"parts2", "33"}, {"infos", "44"},
                      {"inventoryParts1", "5"}, {"inventoryParts2", "6"}, {"points", 70},   {"exp", 9},
                      {"skillTree1", 1}};
    heldRecord = record;
    struct Case {
        const char* name;
        Json words;
        std::int64_t res;
    };
    const std::vector<Case> cases = {
        {"the same pro player",
         {{"colors", "11"},
          {"parts1", "22"},
          {"parts2", "33"},
          {"infos", "44"},
          {"inventoryParts1", "5"},
          {"inventoryParts2", "6"}},
         res::kOk},
        {"another avatar",
         {{"colors", "11"},
          {"parts1", "22"},
          {"parts2", "33"},
          {"infos", "45"},
          {"inventoryParts1", "5"},
          {"inventoryParts2", "6"}},
         res::kProPlayerRecord},
        {"another inventory",
         {{"colors", "11"},
          {"parts1", "22"},
          {"parts2", "33"},
          {"infos", "44"},
          {"inventoryParts1", "5"},
          {"inventoryParts2", "7"}},
         res::kProPlayerRecord},
        {"no words", Json::object(), res::kProPlayerRecord},
        // The game sends each word as its decimal text: a number there is a field of the wrong
        // form, and the entry is refused before its seat.
        {"a word sent as a number",
         {{"colors", "11"},
          {"parts1", "22"},
          {"parts2", "33"},
          {"infos", 44},
          {"inventoryParts1", "5"},
          {"inventoryParts2", "6"}},
         res::kRefused},
    };
    int n = 40;
    for (const auto& c : cases) {
        const auto uid = player(++n);
        // The rating record has to exist for each player, or the entry would be refused for having
        // no pro player before its words were compared.
        proRecords[uid] = Json{{"ovr", 70},          {"sho", 70},          {"colorsLong", "11"},
                               {"partsLong1", "22"}, {"partsLong2", "33"}, {"infosLong", "44"}};
        auto e = entry();
        e["players"][3] = -1;
        e["withPro"] = true;
        e.update(c.words);
        const auto a = call("addToQueueTournaments", e, uid);
        EXPECT_EQ(a.value("res", -9), c.res) << c.name;
        // A difference in the words does not cost the seat: the answer then carries both the room
        // key and the record. Only the malformed word leads to a refusal, and then there must be
        // neither a key nor a stored entry.
        const bool seated = c.res != res::kRefused;
        EXPECT_EQ(a.contains("respKey"), seated) << c.name;
        EXPECT_EQ(server.documents().get("TourEntries/" + uid).has_value(), seated)
            << c.name << ": seated with either pro player";
        if (c.res == res::kProPlayerRecord) {
            for (const auto& [key, value] : record.items())
                EXPECT_EQ(a.value(key, Json()), value) << c.name << " " << key;
        }
    }
    // Without the pro card nothing is compared.
    const auto plain = player(++n);
    EXPECT_EQ(call("addToQueueTournaments", entry(), plain).value("res", -9), res::kOk);
}

TEST_F(TournamentServerTest, AProCardNeedsTheServersRecordAndComesOnce) {
    struct Case {
        const char* name;
        std::vector<int> proSlots;
        bool record;
        std::int64_t res;
    };
    // The held record stays unset in this test, so the accepted pro card needs no words from the
    // device. What decides is the rating record and the number of slots with -1.
    const std::vector<Case> cases = {
        {"pro card without a pro player", {3}, false, res::kRefused},
        {"pro card twice", {3, 7}, true, res::kRefused},
        {"pro card once", {3}, true, res::kOk},
        {"no pro card, no pro player", {}, false, res::kOk},
    };
    int n = 10;
    for (const auto& c : cases) {
        // Each case has its own player, because a rating record or a seat left by an earlier case
        // would change the outcome.
        const auto uid = player(++n);
        if (c.record)
            proRecords[uid] = Json{{"ovr", 70},         {"sho", 70},         {"colorsLong", "1"},
                                   {"partsLong1", "2"}, {"partsLong2", "3"}, {"infosLong", "4"}};
        auto e = entry();
        for (const auto slot : c.proSlots)
            e["players"][static_cast<std::size_t>(slot)] = -1;
        e["withPro"] = !c.proSlots.empty();
        EXPECT_EQ(call("addToQueueTournaments", e, uid)["res"], c.res) << c.name;
        EXPECT_EQ(server.documents().get("TourEntries/" + uid).has_value(), c.res == res::kOk) << c.name;
    }
}

TEST(TournamentServerGates, MaintenanceWinsOverAnOldVersion) {
    backend::Backend server{""};
    // Both gates apply to the first call: maintenance is on, and version 100 is below the minimum
    // of 250. The answer must show maintenance and no list.
    TournamentServerOptions o;
    o.maintenance = true;
    o.minVersion = 250;
    o.uncheckedEntries = true;
    registerTournamentFunctions(server, o);
    const auto uid = server.auth().signInWithGameCenter("G:1", "A")->uid;
    const auto r = server.call("getTournaments", {{"ios", 1}, {"version", 100}}, uid);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.data().contains("maintenance"));
    EXPECT_FALSE(r.data().contains("tournaments"));

    // A second backend, registered with maintenance off and the other options unchanged, shows
    // that the version gate does hold for the same request once it is not covered.
    backend::Backend old{""};
    o.maintenance = false;
    registerTournamentFunctions(old, o);
    const auto u = old.auth().signInWithGameCenter("G:1", "A")->uid;
    EXPECT_TRUE(
        old.call("getTournaments", {{"ios", 1}, {"version", 100}}, u).data().contains("wrongVersion"));
}

// A server without the catalogue cannot check an entry against its tournament's rule: it seats
// nobody and says why, instead of taking any eleven. The trophies won before stay readable.
TEST(TournamentServerGates, WithoutTheCatalogueEveryTournamentCallIsRefusedWithTheReason) {
    backend::Backend server{""};
    // Default options give neither a catalogue nor the permission for unchecked entries, which is
    // the combination under test.
    registerTournamentFunctions(server, TournamentServerOptions{});
    const auto uid = server.auth().signInWithGameCenter("G:1", "A")->uid;
    // One payload with the fields of all four functions, so that none of them can fail merely
    // because a field is missing.
    const Json entry{{"tournamentVersion", 1},
                     {"tournamentNum", 2},
                     {"formation", "4-4-2"},
                     {"teamName", "Team"},
                     {"players", std::vector<std::int64_t>(11, 150000)},
                     {"flag", 5},
                     {"currentRound", 1},
                     {"ios", 1},
                     {"version", 300}};
    for (const char* name :
         {"getTournaments", "checkTournamentStatus", "addToQueueTournaments", "increaseTournamentRound"}) {
        const auto r = server.call(name, entry, uid);
        ASSERT_FALSE(r.ok()) << name;
        // A failed call with a reason, and not a `res` code: the fault lies in the server's setup,
        // and nothing about the entry could mend it.
        EXPECT_EQ(r.error().code, backend::errc::failedPrecondition) << name;
        EXPECT_NE(r.error().message.find("catalogue"), std::string::npos)
            << name << ": " << r.error().message;
    }
    EXPECT_FALSE(server.documents().get("TourEntries/" + uid)) << "nobody is seated";
    EXPECT_TRUE(server.call("getTournamentTrophies", Json::object(), uid).ok());
}

TEST_F(TournamentServerTest, OnlyTheServerWritesAndOnlyTheOwnerReadsTheAnswer) {
    const auto ann = player(1);
    const auto bob = player(2);
    const auto a = call("addToQueueTournaments", entry(), ann);
    const auto path = "TourResp/" + a["respKey"].get<std::string>();
    EXPECT_TRUE(server.clientGet(ann, path).ok());
    EXPECT_FALSE(server.clientGet(bob, path).ok());
    const auto room = server.documents().get(path)->value("r", std::string());
    // clientWrite returns an error when a write is refused, so true means refused here. Ann owns
    // this document and may read it, but still cannot change it.
    EXPECT_TRUE(server.clientWrite(ann, path, backend::WriteKind::Set, Json{{"r", "x"}}));
    // Holding a seat in the room gives no right to write its scores, from which the bracket and
    // the prizes follow.
    EXPECT_TRUE(server.clientWrite(ann, "TourRoom/" + room + "/players/s", backend::WriteKind::Set,
                                   Json{{"scores", {1, 0}}, {"players", {ann}}}));
    EXPECT_TRUE(server.clientWrite(ann, "TourTrophies/" + ann, backend::WriteKind::Set, Json{{"2", 9}}));
    // Even her own entry record is closed to her as a client; its contents reach her only through
    // the functions' answers.
    EXPECT_FALSE(server.clientGet(ann, "TourEntries/" + ann).ok());
}

// The standalone server rates the pro card from the pro player it stores for the caller.
TEST(TournamentServerConfigTest, TheStandaloneServerRatesTheProCardFromItsRecords) {
    backend::Backend server{""};
    // Uses the installation of the real server with a default configuration, so the wiring of
    // ratings and catalogue is under test and not callbacks written for the purpose.
    backend::installServerFunctions(server, backend::ServerConfig{});
    const auto ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
    const auto bob = server.auth().signInWithGameCenter("G:2", "Bob")->uid;
    // A man: the men's tournament checks every starter's gender, the pro card's too.
    const auto w = proplayer::ProPlayer::makeDefault(true)->serialize();
    const auto saved = server.call("saveProPlayer",
                                   Json{{"colors", std::to_string(w.colorsLong)},
                                        {"infos", std::to_string(w.infosLong)},
                                        {"parts1", std::to_string(w.partsLong1)},
                                        {"parts2", std::to_string(w.partsLong2)},
                                        {"inventoryParts1", "0"},
                                        {"inventoryParts2", "0"}},
                                   ann);
    ASSERT_TRUE(saved.ok() && saved.data().value("res", false));
    // The rating is fetched from the server's own function, and the seat is compared with it at
    // the end, so the test needs no fixed rating.
    const auto rated = proplayer::server::onlineProEntry(server, ann);
    ASSERT_TRUE(rated);

    // Real cards are required because this server checks entries against its catalogue; the
    // made-up 8000 would be refused.
    auto ids = test::OnlineCatalogues::shared().friendlySquad("4-4-2", 0)->startingCardIds();
    ids[5] = online::kProCardId;
    const Json payload{{"tournamentVersion", 1},
                       {"tournamentNum", 2},
                       {"formation", "4-4-2"},
                       {"teamName", "Team"},
                       {"players", ids},
                       {"flag", 5},
                       {"withPro", true},
                       {"po", 99},
                       // The device's words of the same pro player.
                       {"colors", std::to_string(w.colorsLong)},
                       {"infos", std::to_string(w.infosLong)},
                       {"parts1", std::to_string(w.partsLong1)},
                       {"parts2", std::to_string(w.partsLong2)},
                       {"inventoryParts1", "0"},
                       {"inventoryParts2", "0"}};
    // Bob sends the very payload that is accepted from Ann below. The words in it describe a valid
    // pro player, but he has none stored, and the server's record is what counts.
    EXPECT_EQ(server.call("addToQueueTournaments", payload, bob).data()["res"], res::kRefused)
        << "Bob has no pro player";
    const auto a = server.call("addToQueueTournaments", payload, ann);
    ASSERT_EQ(a.data()["res"], res::kOk);
    const auto room =
        server.documents().get("TourResp/" + a.data()["respKey"].get<std::string>())->value("r", "");
    const auto seat = server.documents().get("TourRoom/" + room + "/players/0").value_or(Json());
    // The payload claimed a `po` of 99; the seat must show the server's rating instead.
    EXPECT_EQ(seat["po"], (*rated)["ovr"]);
    EXPECT_EQ(seat["pi"], (*rated)["infosLong"]);
}

// Eleven catalogue cards of different players that pass `keep`, in catalogue order.
std::vector<std::int64_t> elevenOf(const std::function<bool(const cards::Card&)>& keep,
                                   std::size_t skip = 0) {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> players;
    for (const auto& c : test::OnlineCatalogues::shared().cards.cardDao->cards()) {
        // Fewer than eleven are returned when the catalogue runs out, so callers that depend on a
        // full squad check the size.
        if (ids.size() == 11) break;
        if (!keep(*c) || players.count(c->playerId)) continue;
        // Counted after the filter, so `skip` passes over suitable cards only. The player of a
        // skipped card is not recorded, and another card of that player may still be taken.
        if (skip > 0) {
            --skip;
            continue;
        }
        players.insert(c->playerId);
        ids.push_back(c->id);
    }
    return ids;
}

// The server's own catalogue: its cards, formations and tournament kinds.
class TournamentRulesTest : public ::testing::Test {
protected:
    // Unlike the first fixture, this one hands over a catalogue and does not allow unchecked
    // entries, so each entry is judged by its tournament's rule.
    void SetUp() override {
        auto& shipped = test::OnlineCatalogues::shared();
        TournamentServerOptions o;
        o.tournamentVersion = 3;
        o.fillAfterSeconds = 30;
        o.clock = [this] { return now; };
        o.overallOf = [&shipped](std::int64_t id) -> std::optional<std::int64_t> {
            const auto c = shipped.cards.cardDao->cardLookup(id);
            return c ? std::optional<std::int64_t>(c->overall) : std::nullopt;
        };
        o.catalogue = {shipped.cards.cardDao.get(), shipped.formations.get(), &kinds};
        rooms = registerTournamentFunctions(server, o);
    }
    Json entry(std::int64_t num, const std::vector<std::int64_t>& players) {
        return Json{{"tournamentVersion", 3},  {"tournamentNum", num}, {"formation", "4-4-2"},
                    {"teamName", "Ann Smith"}, {"players", players},   {"flag", 5},
                    {"withPro", false}};
    }
    // A call that failed outright gives -9, and so does an answer without `res`.
    std::int64_t enter(const std::string& uid, std::int64_t num, const std::vector<std::int64_t>& players) {
        const auto r = server.call("addToQueueTournaments", entry(num, players), uid);
        return r.ok() ? r.data().value("res", -9) : -9;
    }
    std::string player(int i) {
        return server.auth().signInWithGameCenter("G:" + std::to_string(i), "P" + std::to_string(i))->uid;
    }

    // The server's options hold plain pointers to this object. It is declared before the server
    // and therefore destroyed after it; the order matters.
    TournamentDao kinds{*test::OnlineCatalogues::shared().cards.leagueDao};
    std::int64_t now = 1000;
    backend::Backend server{""};
    std::shared_ptr<TournamentRooms> rooms;
};

TEST_F(TournamentRulesTest, AnEntryMustMeetItsTournamentsRuleOnTheServersCatalogue) {
    const auto bronze = elevenOf([](const cards::Card& c) { return c.isBronzeKind() && c.overall <= 64; });
    // Men only, because this squad has to fail the women's tournament for the players' gender. It
    // also serves as the squad of many nations.
    const auto gold = elevenOf([](const cards::Card& c) { return c.overall >= 75 && c.male; });
    const auto women = elevenOf([](const cards::Card& c) { return !c.male; });
    const auto firstNation = test::OnlineCatalogues::shared().cards.cardDao->cards().front()->nationId;
    const auto oneNation = elevenOf([&](const cards::Card& c) { return c.nationId == firstNation; });
    const auto icons = elevenOf([](const cards::Card& c) { return c.isIcon(); });
    // A filter that found fewer than eleven cards would be refused for its size, and the cases
    // that expect a refusal would then pass for the wrong reason.
    for (const auto* ids : {&bronze, &gold, &women, &oneNation, &icons})
        ASSERT_EQ(ids->size(), 11u);
    struct Case {
        const char* name;
        std::int64_t num;
        // A reference to one of the squads above, which outlive the table.
        const std::vector<std::int64_t>& players;
        std::int64_t res;
    };
    const std::vector<Case> cases = {
        {"bronze squad, bronze tournament", 23, bronze, res::kOk},
        {"gold squad, bronze tournament", 23, gold, res::kRefused},
        {"men, women's tournament", 20, gold, res::kRefused},
        {"women, women's tournament", 20, women, res::kOk},
        {"women, men's tournament", 2, women, res::kRefused},
        {"one nation", 7, oneNation, res::kOk},
        {"many nations, one-nation tournament", 7, gold, res::kRefused},
        {"icons", 6, icons, res::kOk},
        {"no icons, icons tournament", 6, bronze, res::kRefused},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Several cases enter the same tournament, and a player already seated there would be
        // turned away whatever the squad.
        const auto uid = player(++n);
        EXPECT_EQ(enter(uid, c.num, c.players), c.res) << c.name;
        EXPECT_EQ(server.documents().get("TourEntries/" + uid).has_value(), c.res == res::kOk) << c.name;
    }
}

TEST_F(TournamentRulesTest, GeneratedSeatsPlayTheirOwnSquadsUnderTheRoomsRuleWithDistinctCodes) {
    const auto bronze = elevenOf([](const cards::Card& c) { return c.isBronzeKind() && c.overall <= 64; });
    const auto ann = player(1);
    ASSERT_EQ(enter(ann, 23, bronze), res::kOk);
    // Entries are kept in one document per player, under the tournament's number as text.
    const auto room = server.documents().get("TourEntries/" + ann)->at("23").value("r", std::string());
    now += 30;
    sweepRooms(*rooms);
    const auto& cards = *test::OnlineCatalogues::shared().cards.cardDao;
    // Ann's own code is in the set from the start, so a generated name that shortens to the same
    // letters as hers is caught too.
    std::set<QString> codes{shortName(QStringLiteral("Ann Smith"))};
    int ownSquads = 0;
    for (int i = 1; i < 16; ++i) {
        const auto doc = server.documents().get("TourRoom/" + room + "/players/" + std::to_string(i));
        ASSERT_TRUE(doc) << i;
        const auto ids = (*doc)["p"].get<std::vector<std::int64_t>>();
        // The card lists are compared in order. One of the fifteen generated seats may match the
        // entrant's eleven by chance, hence the limit of 14 below.
        if (ids != bronze) ++ownSquads;
        EXPECT_TRUE(meetsEntryRule({&cards, test::OnlineCatalogues::shared().formations.get(), &kinds}, 23,
                                   (*doc)["f"].get<std::string>(), ids, std::nullopt))
            << "seat " << i << " keeps the bronze rule";
        std::map<std::int64_t, int> clubs;
        std::int64_t sum = 0;
        for (const auto id : ids) {
            // Gathers the clubs of the seat's cards and the sum of their ratings, against which
            // the badge and the stored strength are checked. The strength is a whole-number
            // division: a sum of 700 gives 63.
            ++clubs[cards.cardLookup(id)->clubId];
            sum += cards.cardLookup(id)->overall;
        }
        EXPECT_TRUE(clubs.count((*doc)["c"].get<std::int64_t>())) << "a badge of its own cards' clubs";
        EXPECT_EQ((*doc)["o"], sum / 11);
        // insert reports false for a code already present, which covers clashes between two
        // generated seats as well as with Ann.
        EXPECT_TRUE(codes.insert(shortName(QString::fromStdString((*doc)["n"].get<std::string>()))).second)
            << "seat " << i << " shares its bracket code";
    }
    EXPECT_GE(ownSquads, 14) << "generated seats do not copy the entrant's eleven";
}

TEST_F(TournamentRulesTest, AFinishedRunCanBeEnteredAgain) {
    const auto bronze = elevenOf([](const cards::Card& c) { return c.isBronzeKind() && c.overall <= 64; });
    const auto ann = player(1);
    ASSERT_EQ(enter(ann, 23, bronze), res::kOk);
    // The room has to be filled and scored first, as rounds of an unscored room are refused.
    now += 30;
    sweepRooms(*rooms);
    for (int r = 1; r <= 4; ++r)
        server.call("increaseTournamentRound",
                    {{"tournamentVersion", 3}, {"tournamentNum", 23}, {"currentRound", r}}, ann);
    // A copy of the entry, not a view of it, so it still holds the first room after the second
    // entry has replaced the stored one.
    const auto first = server.documents().get("TourEntries/" + ann)->at("23");
    ASSERT_EQ(first["s"], 5);
    EXPECT_EQ(server.call("checkTournamentStatus", {{"tournamentVersion", 3}, {"tournamentNum", 23}}, ann)
                  .data()["res"],
              res::kOk);
    ASSERT_EQ(enter(ann, 23, bronze), res::kOk);
    const auto second = server.documents().get("TourEntries/" + ann)->at("23");
    // Entering again starts over at 1 under the same key. The first room was full and scored, so
    // the new entry must be given another one.
    EXPECT_EQ(second["s"], 1);
    EXPECT_NE(second["r"], first["r"]);
}

} // namespace
} // namespace zorv::tournaments::server
