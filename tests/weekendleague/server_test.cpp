// The league's server functions on one backend: the gates of the queue, the pairing, the strength
// and the match computed from the server's own records, the limit of fifteen matches, the finish
// and the daily tables.
#include "leaguefixture.h"

#include "backend/backend.h"
#include "weekendleague/championsfunctions.h"
#include "weekendleague/championsmatch.h"
#include "weekendleague/championsrecords.h"

#include <QDateTime>

#include <map>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using backend::Json;

namespace {

// Runs the league's server functions on one backend, with the seed, the clock and the pro players'
// ratings supplied by the fixture. Two players queue and are paired, and each finds the match id
// and side number in a CResp document. Each then sends a squad for that match, and the second
// squad makes the server play it and write the minutes to CMatch and the totals to ChampLeague.
// The tests change the fixture's members or those documents between the calls and check the
// answers and what was stored.
class ChampionsServer : public ::testing::Test {
protected:
    ChampionsServer() {
        // The options take bare pointers into these catalogues, so they must live as long as the
        // functions registered below.
        auto& cat = leaguetest::Catalogues::shared();
        ChampionsServerOptions options;
        options.cards = cat.cards.cardDao.get();
        options.formations = cat.formations.get();
        options.evolutions = &cat.evolutions;
        // The seed and the clock are read from the fixture at each call, so a test can change them
        // after the registration.
        options.seeds = [this] { return nextSeed; };
        options.clock = [this] { return clock; };
        options.minVersion = 250;
        // A player without an entry has no rating, and a squad with the pro card is then refused.
        options.proEntry = [this](const std::string& uid) -> std::optional<Json> {
            const auto it = proRecords.find(uid);
            return it != proRecords.end() ? std::optional(it->second) : std::nullopt;
        };
        options.proCard = leaguetest::proCards();
        registerChampionsFunctions(backend, options);
        annSquad = cat.ownedSquad(0)->cardIds();
        bobSquad = cat.ownedSquad(300)->cardIds();
    }

    // Hands back the result unjudged, for calls that are expected to fail.
    backend::CallResult raw(const char* name, const Json& payload, const std::string& uid) {
        return backend.functions().call(name, payload, {uid});
    }
    // For calls that must be answered. An answer with a refusal code such as res 3 still counts as
    // answered; an error fails the test and yields a null value.
    Json call(const char* name, const Json& payload, const std::string& uid) {
        const auto result = raw(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name << " " << (result.ok() ? std::string() : result.error().message);
        return result.ok() ? result.data() : Json();
    }
    Json queue(const std::string& uid, const std::vector<std::int64_t>& squad,
               const std::string& requestId = {}) {
        // 250 is the lowest version that the options above admit.
        Json payload{{"version", 250}, {"squad", squad}};
        // The field is left out when no id is given, so ordinary searches are not taken for
        // repeats of each other.
        if (!requestId.empty()) payload["requestId"] = requestId;
        return call("addToQueueChampions", payload, uid);
    }
    Json response(const Json& queued) {
        // Gives null while the search is unpaired, because the document does not exist yet. The
        // queue's answer must carry a responseKey.
        return backend.documents().get("CResp/" + queued["responseKey"].get<std::string>()).value_or(Json());
    }
    Json squadPayload(const Json& resp, const std::vector<std::int64_t>& squad, const std::string& name) {
        return Json{{"matchId", resp["matchId"]},
                    {"num", resp["num"]},
                    {"name", name},
                    {"badgeId", 3},
                    {"kitId", 1},
                    {"kitCdId", 2},
                    {"formation", "4-4-2"},
                    {"overall", 999},
                    {"squad", squad},
                    {"evolutionBuffer", Json::array()}};
    }
    // One whole match between Ann and Bob; the match document.
    Json playOne() {
        // The order decides the sides: Ann searches first and becomes number 1, Bob completes the
        // pair as number 2. Tests that read wins1, squad1 or side1 as Ann's depend on it.
        const auto a = queue("ann", annSquad);
        const auto b = queue("bob", bobSquad);
        const auto ra = response(a), rb = response(b);
        EXPECT_EQ(ra["num"], 1);
        EXPECT_EQ(rb["num"], 2);
        EXPECT_EQ(call("addFutChampSquad", squadPayload(ra, annSquad, "Ann"), "ann")["res"], 0);
        // Bob's squad is the second one, so the match is played within this call.
        EXPECT_EQ(call("addFutChampSquad", squadPayload(rb, bobSquad, "Bob"), "bob")["res"], 0);
        // The next match gets another seed; the first one in a test runs on 4242.
        ++nextSeed;
        return backend.documents().get("CMatch/" + ra["matchId"].get<std::string>()).value_or(Json());
    }

    // Both leagues go on without suspensions or injuries: a test that plays many matches.
    void clearStatuses() {
        for (const char* uid : {"ChampLeague/ann", "ChampLeague/bob"}) {
            auto record = backend.documents().get(uid).value();
            // Only the card statuses are dropped, while wins, losses and the locked squad stay.
            // Without this a suspended starter would soon make the queue answer 6, and playOne
            // could not go on.
            record.erase("cards");
            backend.documents().set(uid, record);
        }
    }

    backend::Backend backend{""};
    // The server's own ratings of the players' pro players.
    std::map<std::string, Json> proRecords;
    // The seed handed to the next match; the first test repeats this number to compute the same
    // match locally.
    std::int64_t nextSeed = 4242;
    // Noon, five hours before the league's day turns at 17:00 UTC.
    std::int64_t clock = QDateTime(QDate(2026, 5, 2), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    std::vector<std::int64_t> annSquad, bobSquad;
};

TEST_F(ChampionsServer, ThePairedMatchIsTheSharedEngineRunFromTheServersSeed) {
    const auto doc = playOne();
    ASSERT_EQ(doc.value("finished", false), true);
    // The same squads and seed on a device give the same minutes; the sent "overall" played no part.
    auto& cat = leaguetest::Catalogues::shared();
    const auto formation = cat.formations->formation(QStringLiteral("4-4-2"));
    // The null argument stands for a squad without a pro card.
    auto s1 = match::SimulationHelper::makeSquadBuilder(formation, annSquad, nullptr, *cat.cards.cardDao);
    auto s2 = match::SimulationHelper::makeSquadBuilder(formation, bobSquad, nullptr, *cat.cards.cardDao);
    const auto players = doc["players"];
    // The seed is written out because playOne has already raised nextSeed to 4243.
    const auto local = simulateChampionsMatch(s1, s2, 4242, "Ann", "Bob", QString::fromStdString(players[0]),
                                              QString::fromStdString(players[1]), *cat.cards.cardDao);
    Json expected = Json::array();
    for (const auto& m : local)
        expected.push_back(toJson(m));
    // Comparing the complete list also checks the order and the fields of each minute.
    EXPECT_EQ(doc["result"], expected);
    const auto decoded = ChampSimulationMatch::decode(doc);
    ASSERT_TRUE(decoded);
    int g1 = 0, g2 = 0;
    // Type 0 is a goal, and forFirstTeam tells whose it is.
    for (const auto& m : local)
        if (m.type == 0) ++(*m.forFirstTeam ? g1 : g2);
    // The checks below treat "not more goals" as a loss, which holds only when there is no draw.
    ASSERT_NE(g1, g2) << "league matches have a winner";
    // The fallback -1 is no possible count, so a missing field fails the check. The difference
    // below uses -99, since -1 would be a real value there.
    EXPECT_EQ(decoded->side1.wins.value_or(-1), g1 > g2 ? 1 : 0);
    EXPECT_EQ(decoded->side2.loses.value_or(-1), g1 > g2 ? 1 : 0);
    EXPECT_EQ(decoded->side1.scored.value_or(-1), g1);
    EXPECT_EQ(decoded->side2.diff.value_or(-99), g2 - g1);
    // The first result is appended to an empty form of 0, as 3 for a win and 1 for a loss.
    EXPECT_EQ(decoded->side1.newForm.value_or(-1),
              match::SimulationHelper::appendFormResult(0, g1 > g2 ? 3 : 1));
    // A second squad for a side is refused and changes nothing.
    const Json again{{"matchId", backend.documents().list("CMatch")[0].id},
                     {"num", 1},
                     {"name", "Ann"},
                     {"formation", "4-4-2"},
                     {"squad", annSquad}};
    // The call must end in an error here, not in a refusal code.
    EXPECT_FALSE(raw("addFutChampSquad", again, "ann").ok());
    EXPECT_EQ(backend.documents().list("CMatch")[0].data, doc);
}

TEST_F(ChampionsServer, QueueGatesAnswerTheirCodes) {
    // One version below the minimum is answered with code 2, while a short squad and a missing
    // user id are errors.
    EXPECT_EQ(call("addToQueueChampions", Json{{"version", 249}, {"squad", annSquad}}, "ann")["res"], 2);
    EXPECT_FALSE(
        raw("addToQueueChampions", Json{{"version", 250}, {"squad", Json::array({1, 2})}}, "ann").ok());
    EXPECT_FALSE(raw("addToQueueChampions", Json{{"version", 250}, {"squad", annSquad}}, "").ok());
    // Queued alone, then paired: a player is never paired with himself.
    const auto first = queue("ann", annSquad);
    EXPECT_EQ(first["res"], 0);
    EXPECT_TRUE(first["responseKey"].is_string());
    EXPECT_TRUE(first["rand"].is_number_integer());
    // Searching again while unpaired is allowed, and it is this later response key that receives
    // the opponent.
    const auto again = queue("ann", annSquad);
    EXPECT_TRUE(response(again).is_null());
    const auto bob = queue("bob", bobSquad);
    EXPECT_EQ(response(bob)["uid"], "ann");
    EXPECT_EQ(response(again)["uid"], "bob");
    // The match still waits for its squads: a new search must wait for it.
    EXPECT_EQ(queue("ann", annSquad)["res"], 4);
    // Ten minutes after the pairing, the unplayed match no longer holds the player back.
    clock += 600;
    EXPECT_EQ(queue("ann", annSquad)["res"], 0) << "an abandoned match stops blocking";
}

TEST_F(ChampionsServer, SquadChangesAndUnavailableStartersAreRefusedAtTheQueue) {
    // The first match creates Ann's league record and locks her squad, and both are needed for the
    // answers below.
    playOne();
    // The server's own record of Ann's cards: a starter booked twice, a bench card injured.
    auto record = backend.documents().get("ChampLeague/ann").value();
    // Slot 3 is a starter and slot 15 is on the bench; y counts bookings, r a sending-off and i an
    // injury.
    record["cards"] = Json{{std::to_string(annSquad[3]), {{"y", 2}, {"r", 0}, {"i", 0}}},
                           {std::to_string(annSquad[15]), {{"y", 0}, {"r", 0}, {"i", 2}}}};
    backend.documents().set("ChampLeague/ann", record);
    const auto answer = queue("ann", annSquad);
    EXPECT_EQ(answer["res"], 6);
    // The map reports bench cards too: the card booked twice shows as 21 and the injury of 2 as 5,
    // though only the starter causes the refusal.
    EXPECT_EQ(answer["squadMap"][std::to_string(annSquad[3])], 21);
    EXPECT_EQ(answer["squadMap"][std::to_string(annSquad[15])], 5);
    // The same cards in other slots are the same squad; the bench card is no starter's problem.
    auto moved = annSquad;
    // The booked starter moves to the bench, so the search is accepted: neither its status nor the
    // new order of the cards stands in the way.
    std::swap(moved[3], moved[20]);
    EXPECT_EQ(queue("ann", moved)["res"], 0);
    auto changed = annSquad;
    changed[22] = bobSquad[22];
    // The booked card is a starter again in this squad, yet the answer is 5 and not 6: a changed
    // squad is reported before the statuses.
    EXPECT_EQ(queue("ann", changed)["res"], 5);
}

TEST_F(ChampionsServer, MatchesAgeTheServersCardStatuses) {
    // Whatever a match books, sends off or injures shows in the server's record of the cards.
    for (int i = 0; i < 15; ++i) {
        // A single match may hold few bookings or injuries; fifteen with different seeds give the
        // checks more to work on, and are as many as a league allows.
        const auto doc = playOne();
        const auto cards = backend.documents().get("ChampLeague/ann").value()["cards"];
        for (const auto& e : doc["result"]) {
            // The record read above is Ann's, so Bob's events are skipped.
            if (!e["forFirstTeam"].get<bool>()) continue;
            const auto state = cards[std::to_string(e["cardId"].get<std::int64_t>())];
            const auto type = e["type"].get<std::int64_t>();
            // Type 2 is a sending-off and must leave the card marked in r.
            if (type == 2) {
                EXPECT_EQ(state["r"], 1);
            }
            // Types from 4 up are injuries, and the stored value is the type less 3: type 4 gives
            // 1 and type 6 gives 3.
            if (type >= 4) {
                EXPECT_EQ(state["i"], type - 3);
            }
            // A booked card may also have been sent off in the same match, so the booking may show
            // in either y or r.
            if (type == 1) {
                EXPECT_GE(state["y"].get<std::int64_t>() + state["r"].get<std::int64_t>(), 1);
            }
        }
        // Without this, a starter sent off in one match would be refused at the next search.
        clearStatuses();
    }
}

// A match record whose field is held as another type (a damaged or older record) reads as if the
// field were absent: the squad that completes the match is answered, never failed, and a side the
// record cannot play is marked as a squad that cannot be built. Each case pairs players of its own.
TEST_F(ChampionsServer, AMatchFieldOfAnotherTypeReadsAsAbsent) {
    struct Case {
        const char* name;
        const char* field;
        Json held;        // in a list of players, the second one is the second side's
        const char* mark; // the match record's field that shows what came of it
        Json expected;
    };
    const std::vector<Case> cases = {
        {"the finished mark as a text: not finished, so it plays", "finished", "no", "finished", true},
        {"the first side's evolution buffer as a text: none", "evolutionBuffer1", "x", "finished", true},
        {"the first side's squad as a text: that side cannot play", "squad1", "x", "res1", 1},
        {"the first side's player as a number: that side cannot play", "players", Json::array({5, "second"}),
         "res1", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const std::string first = "first" + std::to_string(i), second = "second" + std::to_string(i);
        const auto a = queue(first, annSquad);
        const auto b = queue(second, bobSquad);
        const auto ra = response(a), rb = response(b);
        const std::string path = "CMatch/" + rb["matchId"].get<std::string>();
        ASSERT_EQ(rb["num"], 2) << c.name;
        // The first squad goes in before the field is damaged, so the call that completes the
        // match is the one that meets it.
        ASSERT_EQ(call("addFutChampSquad", squadPayload(ra, annSquad, "Ann"), first)["res"], 0) << c.name;
        Json held = c.held;
        // The list was written without knowing this round's names. The second player is filled in
        // here, so that his squad is still accepted as coming from a player of the match.
        if (held.is_array()) held[1] = second;
        // The last argument merges: one field is replaced and the rest of the match stays.
        backend.documents().set(path, Json{{c.field, held}}, true);
        const auto r = raw("addFutChampSquad", squadPayload(rb, bobSquad, "Bob"), second);
        EXPECT_TRUE(r.ok()) << c.name << ": " << (r.ok() ? std::string() : r.error().message);
        // A mark that was not written reads as null and fails the comparison.
        EXPECT_EQ(backend.documents().get(path).value_or(Json()).value(c.mark, Json()), c.expected) << c.name;
    }
    // A running match whose finished mark is held as a number is still running for the next search.
    const auto queued = queue("ann", annSquad);
    queue("bob", bobSquad);
    const std::string path = "CMatch/" + response(queued)["matchId"].get<std::string>();
    backend.documents().set(path, Json{{"finished", 1}}, true);
    // The number 1 does not count as true, so the match still blocks the search.
    EXPECT_EQ(queue("ann", annSquad)["res"], queueres::kPreviousMatch);
}

TEST_F(ChampionsServer, FifteenMatchesEndTheLeagueAndTheFinishIsIdempotent) {
    Json doc;
    for (int i = 0; i < 15; ++i) {
        doc = playOne();
        // Keeps both squads free to play, so that the limit of matches is what ends the league.
        clearStatuses();
    }
    // Ann is the first side of each match, so the last document holds her totals after fifteen.
    const auto wins = doc["wins1"].get<std::int64_t>(), loses = doc["loses1"].get<std::int64_t>();
    EXPECT_EQ(wins + loses, 15);
    // The limit already stops the search, with code 3.
    EXPECT_EQ(queue("ann", annSquad)["res"], 3);
    // A sixteenth squad for a match made some other way is refused too.
    const auto matchId = backend.documents().add("CMatch", Json{{"players", {"ann", "eve"}}, {"seed", 1}});
    // This match never went through the queue, so its id and side are written by hand; the limit
    // must hold at the squad call as well.
    auto payload = squadPayload(Json{{"matchId", *matchId}, {"num", 1}}, annSquad, "Ann");
    EXPECT_EQ(call("addFutChampSquad", payload, "ann")["res"], 3);
    // The refusal is also stored in the match as the result of the first side.
    EXPECT_EQ(backend.documents().get("CMatch/" + *matchId).value()["res1"], 3);

    const auto finished = call("finishChampions", Json{{"requestId", "f1"}}, "ann");
    EXPECT_EQ(finished["wins"], wins);
    EXPECT_EQ(finished["loses"], loses);
    // The answer was lost: a retry with another request gets the same totals and league.
    const auto retried = call("finishChampions", Json{{"requestId", "f2"}}, "ann");
    // The request ids differ, so the equal answer has to come from the league's own record and not
    // from a repeated request.
    EXPECT_EQ(retried, finished);
    // The finish lifts the limit, so the search that gave 3 before is accepted now.
    EXPECT_EQ(queue("ann", annSquad)["res"], 0) << "a new league starts";
}

TEST_F(ChampionsServer, ARepeatedRequestIsAnsweredAsTheFirst) {
    const auto first = queue("ann", annSquad, "q1");
    const auto repeat = queue("ann", annSquad, "q1");
    // The whole answer is the same, including the response key, so a client that lost the first
    // answer can still find its match.
    EXPECT_EQ(first, repeat);
    // The repeat has added no second entry for Ann.
    EXPECT_EQ(backend.documents().list("ChampQueue").size(), 1u);
    const auto b = queue("bob", bobSquad);
    const auto rb = response(b);
    auto payload = squadPayload(rb, bobSquad, "Bob");
    // Only the id separates a retry from a second squad; without it the second call would be
    // refused.
    payload["requestId"] = "s1";
    EXPECT_EQ(call("addFutChampSquad", payload, "bob")["res"], 0);
    EXPECT_EQ(call("addFutChampSquad", payload, "bob")["res"], 0)
        << "the retry is not refused as a second squad";
}

TEST_F(ChampionsServer, BadSquadsAreRefusedWithNoChange) {
    const auto a = queue("ann", annSquad);
    const auto b = queue("bob", bobSquad);
    const auto ra = response(a);
    // A copy from before the cases. All of them use this one match, which works because a refusal
    // leaves it as it was.
    const auto before = backend.documents().get("CMatch/" + ra["matchId"].get<std::string>());
    struct Case {
        const char* what;
        // Changes the payload in one respect, starting from a squad that would be accepted.
        std::function<void(Json&)> spoil;
        // Most cases are sent by Ann; the one about a stranger names another user.
        std::string uid = "ann";
    };
    for (const auto& c : std::vector<Case>{
             {"unknown card", [](Json& p) { p["squad"][4] = 987654321; }},
             {"22 cards", [](Json& p) { p["squad"].erase(p["squad"].begin()); }},
             {"a text id", [](Json& p) { p["squad"][0] = "7"; }},
             {"unknown formation", [](Json& p) { p["formation"] = "1-1-8"; }},
             {"broken evolutions",
              [](Json& p) {
                  p["evolutionBuffer"] = Json::array({0, 90, 1, 5});
              }},
             {"another side", [](Json& p) { p["num"] = 2; }},
             {"path in the match id", [](Json& p) { p["matchId"] = "../ChampLeague/ann"; }},
             {"not a player of the match", [](Json&) {}, "eve"},
             {"the pro card without a pro player", [](Json& p) { p["squad"][4] = -1; }},
         }) {
        auto payload = squadPayload(ra, annSquad, "Ann");
        c.spoil(payload);
        EXPECT_FALSE(raw("addFutChampSquad", payload, c.uid).ok()) << c.what;
    }
    // One comparison at the end covers all the cases, as any change would have stayed in the
    // document.
    EXPECT_EQ(backend.documents().get("CMatch/" + ra["matchId"].get<std::string>()), before);
}

TEST_F(ChampionsServer, OnlyTheSquadQueuedForTheMatchPlays) {
    const auto a = queue("ann", annSquad);
    const auto b = queue("bob", bobSquad);
    const auto ra = response(a), rb = response(b);
    const std::string path = "CMatch/" + ra["matchId"].get<std::string>();
    const auto before = backend.documents().get(path);
    auto swapped = annSquad;
    // Slot 11 is the first on the bench. The 23 cards stay the same, but a card that was not
    // queued as a starter would now play.
    std::swap(swapped[0], swapped[11]);
    auto stronger = annSquad;
    stronger[5] = bobSquad[5];
    for (const auto& [what, squad] : std::vector<std::pair<const char*, std::vector<std::int64_t>>>{
             {"another card in a starter's slot", stronger},
             {"a bench card brought into the eleven", swapped},
             {"the opponent's squad", bobSquad},
         }) {
        EXPECT_FALSE(raw("addFutChampSquad", squadPayload(ra, squad, "Ann"), "ann").ok()) << what;
        // Checked after each squad, so a failure names the one that left a trace.
        EXPECT_EQ(backend.documents().get(path), before) << what;
    }
    // The squad that passed the queue's gates plays; the league locks exactly that squad.
    EXPECT_EQ(call("addFutChampSquad", squadPayload(ra, annSquad, "Ann"), "ann")["res"], 0);
    EXPECT_EQ(call("addFutChampSquad", squadPayload(rb, bobSquad, "Bob"), "bob")["res"], 0);
    // The match keeps the squad in its slot order, because the slots decide who plays.
    EXPECT_EQ(backend.documents().get(path).value()["squad1"], annSquad);
    auto locked = annSquad;
    std::sort(locked.begin(), locked.end());
    // The league keeps the cards sorted, without their slots. That is why a later search may
    // rearrange the same cards but not exchange one.
    EXPECT_EQ(backend.documents().get("ChampLeague/ann").value()["squad"], locked);
}

TEST_F(ChampionsServer, AnAbandonedMatchTakesNoSquadOnceTheNextSearchBegan) {
    const auto a = queue("ann", annSquad);
    queue("bob", bobSquad);
    const auto ra = response(a);
    // The waiting time has to pass first, or the search below would be answered with 4.
    clock += 600;
    ASSERT_EQ(queue("ann", annSquad)["res"], 0);
    // The new search gives up the old match, so a late squad can no longer be entered there.
    EXPECT_FALSE(raw("addFutChampSquad", squadPayload(ra, annSquad, "Ann"), "ann").ok());
    EXPECT_FALSE(backend.documents().get("CMatch/" + ra["matchId"].get<std::string>())->contains("squad1"));
}

TEST_F(ChampionsServer, TheProCardPlaysAsTheServerRatesIt) {
    // Ann alone gets a rating: 61 overall and 72 for shooting.
    proRecords["ann"] = leaguetest::proEntry(61, 72);
    auto& cat = leaguetest::Catalogues::shared();
    const auto formation = cat.formations->formation(QStringLiteral("4-4-2"));
    struct Case {
        const char* what;
        std::vector<std::size_t> proSlots;
        bool accepted;
    };
    for (const auto& c : std::vector<Case>{
             {"a starter", {5}, true},
             {"on the bench", {20}, true},
             {"twice", {5, 20}, false},
         }) {
        // The squads differ from case to case. A league left over from the case before would
        // refuse the next one as a changed squad, or for a suspended starter.
        for (const char* league : {"ChampLeague/ann", "ChampLeague/bob"})
            backend.documents().remove(league);
        auto squad = annSquad;
        // The id -1 stands for the player's own pro card, which takes the place of an ordinary
        // card.
        for (const auto slot : c.proSlots)
            squad[slot] = -1;
        // The queue lets even the doubled pro card through; that squad is refused when it is sent
        // for the match.
        const auto a = queue("ann", squad);
        const auto b = queue("bob", bobSquad);
        const auto ra = response(a), rb = response(b);
        const std::string path = "CMatch/" + ra["matchId"].get<std::string>();
        auto payload = squadPayload(ra, squad, "Ann");
        // What the sender's device believes of its pro player plays no part.
        payload["withPro"] = true;
        payload["ovr"] = 99;
        payload["infos"] = "1";
        payload["colors"] = "2";
        if (!c.accepted) {
            const auto before = backend.documents().get(path);
            EXPECT_FALSE(raw("addFutChampSquad", payload, "ann").ok()) << c.what;
            EXPECT_EQ(backend.documents().get(path), before) << c.what;
            continue;
        }
        EXPECT_EQ(call("addFutChampSquad", payload, "ann")["res"], 0) << c.what;
        EXPECT_EQ(call("addFutChampSquad", squadPayload(rb, bobSquad, "Bob"), "bob")["res"], 0) << c.what;
        const auto doc = backend.documents().get(path).value_or(Json());
        ASSERT_EQ(doc.value("finished", false), true) << c.what;
        // The opponent's device reads the server's rating of the pro player.
        const auto decoded = ChampSimulationMatch::decode(doc);
        ASSERT_TRUE(decoded && decoded->side1.pro) << c.what;
        const auto& pro = *decoded->side1.pro;
        EXPECT_EQ(pro.ovr, 61) << c.what;
        EXPECT_EQ(pro.attSho, 72) << c.what;
        EXPECT_EQ(pro.colors, QString::fromStdString(proRecords["ann"]["colorsLong"].get<std::string>()))
            << c.what;
        EXPECT_EQ(pro.infos, QString::fromStdString(proRecords["ann"]["infosLong"].get<std::string>()))
            << c.what;
        // Bob's squad has no pro card, so his side must carry no rating.
        EXPECT_FALSE(decoded->side2.pro) << c.what;
        // The minutes are the engine's with the card the server's rating makes, not another one.
        const auto minutes = [&](const Json& rating) {
            auto s1 = match::SimulationHelper::makeSquadBuilder(
                formation, squad, online::proCardOfEntry(leaguetest::proCards(), rating), *cat.cards.cardDao);
            auto s2 =
                match::SimulationHelper::makeSquadBuilder(formation, bobSquad, nullptr, *cat.cards.cardDao);
            Json out = Json::array();
            for (const auto& m :
                 simulateChampionsMatch(s1, s2, doc["seed"].get<std::int64_t>(), "Ann", "Bob",
                                        QString::fromStdString(doc["players"][0]),
                                        QString::fromStdString(doc["players"][1]), *cat.cards.cardDao))
                out.push_back(toJson(m));
            return out;
        };
        EXPECT_EQ(doc["result"], minutes(proRecords["ann"])) << c.what;
        // A starter's rating shows in the minutes; the bench only plays when it comes on.
        if (c.proSlots.front() < 11) {
            EXPECT_NE(doc["result"], minutes(leaguetest::proEntry(99, 99))) << c.what;
        }
    }
}

TEST_F(ChampionsServer, DailyTablesTurnAtFiveAndRankTheCaller) {
    playOne();
    auto today = call("champGetTop100", Json{{"today", true}}, "ann");
    ASSERT_EQ(today["ranks"].size(), 2u);
    // Ann is first or second depending on who won, so the test asks only for a place.
    EXPECT_GE(today["rank"].get<std::int64_t>(), 1);
    // A caller who has played no match gets rank 0.
    EXPECT_EQ(call("champGetTop100", Json{{"today", true}}, "eve")["rank"], 0);
    const auto day = today["day"].get<std::int64_t>();
    // The first second of the next league day; one second earlier would still be the same table.
    clock = QDateTime(QDate(2026, 5, 2), QTime(17, 0), Qt::UTC).toSecsSinceEpoch();
    const auto next = call("champGetTop100", Json{{"today", true}}, "ann");
    EXPECT_EQ(next["day"], day + 1);
    EXPECT_TRUE(next["ranks"].empty());
    const auto yesterday = call("champGetTop100", Json{{"today", false}}, "ann");
    // The table that was today's keeps its number and its order and is now reached as yesterday's.
    EXPECT_EQ(yesterday["day"], day);
    EXPECT_EQ(yesterday["rank"], today["rank"]);
    // The client's own decoder must be able to read the server's answer, with both rows.
    const auto decoded = Top100Response::decode(yesterday);
    ASSERT_TRUE(decoded && decoded->ranks);
    EXPECT_EQ(decoded->ranks->size(), 2u);
}

} // namespace

TEST_F(ChampionsServer, APlayedMatchCountsTowardTheTradersLeagueTask) {
    // Level 6's task is five league matches; Bob is at level 1, whose task is a trade.
    backend.documents().set("TradeLevels/ann", Json{{"level", 6}, {"progress", 0}, {"claimedDay", -1}});
    // One match raises Ann's progress from 0 to 1, out of the five that her task asks for.
    playOne();
    EXPECT_EQ(backend.documents().get("TradeLevels/ann")->at("progress"), 1);
    // Bob played the same match, but not even an empty record is created for him.
    EXPECT_FALSE(backend.documents().get("TradeLevels/bob")) << "another task kind is not counted";
}
