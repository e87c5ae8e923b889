// One attempt to play a league match on a device: the queue answers, the response and match
// documents, the once-only outcomes and the rebuild of the server's match from this side.
#include "../online/fakecloud.h"
#include "leaguedevice.h"
#include "leaguefixture.h"
#include "testsupport.h"

#include "base/localization.h"
#include "match/simulationhelper.h"
#include "weekendleague/championsdaos.h"
#include "weekendleague/firestorefutchampionssimulationdao.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using cloud::Json;

namespace {

// The expected texts are looked up by key through the localisation table, so the checks keep
// holding when the wording of a message changes.
QString l10n(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// Plays one device against a fake cloud. A test scripts the cloud's answers, starts the attempt
// and pushes documents to the listeners the client opened; the client's callbacks write into the
// counters and lists below, which the test then compares. GoogleTest builds a new fixture for each
// test, but the rounds of a loop inside one test share it, so the loops reset what they check.
class Attempt : public ::testing::Test {
protected:
    Attempt() {
        auto& cat = leaguetest::Catalogues::shared();
        squad = cat.ownedSquad(0);
        // Starts 300 entries further into the catalogue, so the two squads have no card in common
        // as long as the first one fills up before that entry. Goals and injuries are matched by
        // card id, and a shared id would blur whose they are.
        opponent = cat.ownedSquad(300)->cardIds();
        dao = std::make_unique<FirestoreFutChampionsSimulationDao>(dependencies());
    }

    // The device's league client; `proCards` builds the pro cards a match carries.
    ChampionsMatchDependencies dependencies(online::ProCardOfEntry proCards = {}) {
        ChampionsMatchDependencies deps;
        deps.cloud = cloud;
        deps.appVersion = 250;
        deps.catalogues = leaguetest::Catalogues::shared().squadCatalogues(std::move(proCards));
        deps.loginName = [] { return QStringLiteral("Ann"); };
        // Differs on purpose from the 77 in the queue's answer: a cancel that sends 77 has taken
        // the number from the server and not from here.
        deps.nextRand = [] { return 7; };
        return deps;
    }

    void start() {
        // The match start goes into `starts` and `result`, while the upgrade, finish and failure
        // callbacks share `outcomes`. One list comparison therefore shows which ending came, in
        // what order, and that no second one followed.
        dao->start(squad,
                   {[this](const match::SimulationPlayer& p, const ChampSimulationResultInfo& info) {
                        ++starts;
                        opponentSeen = p;
                        result = info;
                    },
                    [this] { outcomes.push_back("upgrade"); }, [this] { outcomes.push_back("finish"); },
                    [this](const QString& text) { outcomes.push_back(text); },
                    [this](const QString& text) { progress.push_back(text); }});
    }
    // Runs the event loop until the condition holds or five seconds have passed, and returns false
    // on a timeout. Callers assert on the result so that a missing callback stops the test here.
    bool settle(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    // Queued with key "k1" and paired as `num` into match "m1".
    void pair(int num, const QString& otherUid = QStringLiteral("bob")) {
        // The answer has to be in place before `start()`, because the attempt asks for it right
        // away. The response is pushed once its listener exists, and that listener appears after
        // the queue has answered.
        cloud->answers["addToQueueChampions"] = Json{{"res", 0}, {"responseKey", "k1"}, {"rand", 77}};
        start();
        ASSERT_TRUE(settle([&] { return !cloud->listening("CResp/k1").isEmpty(); }));
        cloud->push("CResp/k1", Json{{"matchId", "m1"}, {"num", num}, {"uid", otherUid.toStdString()}});
        // An attempt may also end during pairing, as when the squad is refused, and then there may
        // be no match listener left to see. Since any entry in `outcomes` ends this wait, a test
        // that pairs repeatedly must clear the list first.
        ASSERT_TRUE(settle([&] { return !cloud->listening("CMatch/m1").isEmpty() || !outcomes.empty(); }));
    }
    // A finished match document: side 1 "Ann" and side 2 "Bob" with their squads, `result` the minutes.
    Json matchDoc(const Json& result) {
        // The two sides carry different totals, such as 3 wins against 0 and form 3133 against
        // 1111, so a client that reads the wrong side's fields is caught.
        return Json{{"finished", true},
                    {"seed", 4},
                    {"name1", "Ann"},
                    {"name2", "Bob"},
                    {"formation1", "4-4-2"},
                    {"formation2", "4-4-2"},
                    {"squad1", squad->cardIds()},
                    {"squad2", opponent},
                    {"badgeId2", 9},
                    {"form2", 313},
                    {"kitId2", 5},
                    {"wins1", 3},
                    {"loses1", 1},
                    {"scored1", 8},
                    {"diff1", 4},
                    {"newForm1", 3133},
                    {"wins2", 0},
                    {"loses2", 4},
                    {"scored2", 2},
                    {"diff2", -6},
                    {"newForm2", 1111},
                    {"result", result}};
    }
    // Gives the catalogue's card id, which the match documents use. The career rows and the
    // injuries of a result go by inventory id instead. The slot must be filled.
    std::int64_t own(int slot) const { return squad->cardAt(slot)->cardId(); }

    // Declared first, so it is built before the other members and destroyed after them.
    test::TempHome home;
    std::shared_ptr<test::FakeOnlineCloud> cloud = std::make_shared<test::FakeOnlineCloud>();
    std::unique_ptr<FirestoreFutChampionsSimulationDao> dao;
    squad::SquadBuilderPtr squad;
    // Card ids by slot: position 4 here is slot 4 of the opponent's rebuilt squad.
    std::vector<std::int64_t> opponent;
    int starts = 0;
    std::optional<match::SimulationPlayer> opponentSeen;
    std::optional<ChampSimulationResultInfo> result;
    std::vector<QString> outcomes, progress;
};

// Each row pairs one answer of the queue call with the single outcome it must lead to. All rows
// run on the same client, so this also shows that an ended attempt leaves room for the next.
TEST_F(Attempt, QueueAnswersEndTheAttemptWithTheirTexts) {
    struct Case {
        std::optional<Json> answer;
        QString outcome;
    };
    // The empty optional stands for a call without an answer. The last two rows look like success
    // but are not usable: one lacks the response key, the other has its code as text, and both end
    // like the unanswered call. The unknown code 9 is put into the message itself.
    for (const auto& c : std::vector<Case>{
             {std::nullopt, l10n("draftmaster_error1")},
             {Json{{"res", 1}}, l10n("draftmaster_maintenance")},
             {Json{{"res", 2}}, "upgrade"},
             {Json{{"res", 3}}, "finish"},
             {Json{{"res", 4}}, "Wait for previous match to finish."},
             {Json{{"res", 5}}, "Squad chanched during Champions. Click finish button."},
             {Json{{"res", 6}, {"squadMap", Json::object()}}, "Check you squad again."},
             {Json{{"res", 9}}, base::Localization::format(QStringLiteral("clan_unknown_error"), {9})},
             {Json{{"res", 0}}, l10n("draftmaster_error1")},
             {Json{{"res", "0"}}, l10n("draftmaster_error1")},
         }) {
        outcomes.clear();
        cloud->answers["addToQueueChampions"] = c.answer;
        start();
        ASSERT_TRUE(settle([&] { return !outcomes.empty(); })) << c.outcome.toStdString();
        // The wait above ends at the first outcome. These extra milliseconds let a second one
        // arrive, which the comparison with a one-element list would then catch.
        QTest::qWait(20);
        EXPECT_EQ(outcomes, std::vector<QString>{c.outcome});
    }
    const auto* sent = cloud->lastCall("addToQueueChampions");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payload["version"], 250);
    EXPECT_EQ(sent->payload["squad"], squad->cardIds());
    EXPECT_TRUE(sent->payload["requestId"].is_string());
}

TEST_F(Attempt, CheckTheSquadRebuildsTheStatusesOfTheSquadsOwnCards) {
    // Stores an injury of 4 for the card in slot 9, which the server's map below does not mention.
    // It can drop to 0 or less only if the old statuses are cleared before the map is applied.
    CareerDao().updateAfterMatch(0, {squad->cardAt(9)->inventoryId().value()}, {}, {},
                                 {{squad->cardAt(9)->inventoryId().value(), 4}});
    // The map goes by card id as text, the career rows by inventory id, so the client has to
    // translate through the squad. For example 21 on slot 0 becomes two yellows, 5 on slot 1 an
    // injury of 2, and 2 on slot 4 a red card. The last key belongs to no card of the squad and
    // must not disturb the rest.
    const Json map{{std::to_string(own(0)), 21}, {std::to_string(own(1)), 5}, {std::to_string(own(2)), 0},
                   {std::to_string(own(3)), 1},  {std::to_string(own(4)), 2}, {"123456789", 21}};
    cloud->answers["addToQueueChampions"] = Json{{"res", 6}, {"squadMap", map}};
    start();
    ASSERT_TRUE(settle([&] { return !outcomes.empty(); }));
    std::map<std::int64_t, CareerSquadPlayer> rows;
    for (const auto& p : CareerDao().getLeaguePlayers())
        rows[*p.inventoryId] = p;
    const auto inv = [&](int slot) { return squad->cardAt(slot)->inventoryId().value(); };
    EXPECT_EQ(rows[inv(0)].yellows, 2) << "booked twice: suspended";
    EXPECT_EQ(rows[inv(1)].injury, 2);
    EXPECT_EQ(rows[inv(2)].yellows, 0);
    // A missing injury and one that has run out both count as fit, hence the default of 0 and the
    // comparison with "at most".
    EXPECT_LE(rows[inv(2)].injury.value_or(0), 0);
    EXPECT_EQ(rows[inv(3)].yellows, 1);
    EXPECT_EQ(rows[inv(4)].red, 1);
    EXPECT_LE(rows[inv(9)].injury.value_or(0), 0) << "the server's map replaces the old statuses";
    // The squad in memory must follow as well as the stored rows: mask 4 for the suspended card
    // and 1 for the injured one.
    EXPECT_EQ(squad->maskOfCard(0), 4);
    EXPECT_EQ(squad->maskOfCard(1), 1);
}

TEST_F(Attempt, TheResponseDocumentDecidesThePairing) {
    struct Case {
        Json response;
        QString outcome;
    };
    // In the first row the other player's uid is the device's own, so it was paired with itself
    // and gets a text of its own. The other rows lack a field or have `num` as text, and share one
    // error.
    for (const auto& c : std::vector<Case>{
             {Json{{"matchId", "m1"}, {"num", 1}, {"uid", "me"}}, l10n("draftmaster_same_player")},
             {Json{{"matchId", "m1"}, {"num", 1}}, l10n("draftmaster_error2")},
             {Json{{"matchId", "m1"}, {"num", "1"}, {"uid", "bob"}}, l10n("draftmaster_error2")},
             {Json{{"num", 1}, {"uid", "bob"}}, l10n("draftmaster_error2")},
         }) {
        outcomes.clear();
        // Emptied so that the deletion found below belongs to this round and not to an earlier one
        // with the same key.
        cloud->deleted.clear();
        cloud->answers["addToQueueChampions"] = Json{{"res", 0}, {"responseKey", "k1"}, {"rand", 77}};
        start();
        ASSERT_TRUE(settle([&] { return !cloud->listening("CResp/k1").isEmpty(); }));
        cloud->push("CResp/k1", c.response);
        ASSERT_TRUE(settle([&] { return !outcomes.empty(); }));
        EXPECT_EQ(outcomes, std::vector<QString>{c.outcome}) << c.response.dump();
        EXPECT_NE(std::find(cloud->deleted.begin(), cloud->deleted.end(), "CResp/k1"), cloud->deleted.end());
        // The listener must be gone as well: the next round uses "k1" again, and a leftover would
        // satisfy its wait before the new attempt is listening.
        EXPECT_TRUE(cloud->listening("CResp/").isEmpty());
    }
}

// Cancels twice, once while waiting for an opponent and once after the pairing. The first must
// tell the server, with the number and key from the queue's answer; the second must not, yet both
// drop every listener.
TEST_F(Attempt, CancelLeavesTheQueueOnlyWhileQueued) {
    cloud->answers["addToQueueChampions"] = Json{{"res", 0}, {"responseKey", "k1"}, {"rand", 77}};
    start();
    ASSERT_TRUE(settle([&] { return !cloud->listening("CResp/k1").isEmpty(); }));
    dao->cancel();
    ASSERT_TRUE(settle([&] { return cloud->lastCall("cancelAddToQueueChampions") != nullptr; }));
    EXPECT_EQ(cloud->lastCall("cancelAddToQueueChampions")->payload,
              (Json{{"rand", 77}, {"responseKey", "k1"}}));
    EXPECT_TRUE(cloud->listeners.empty());

    // Forgets the first cancel call, which `lastCall` would otherwise still find after the second
    // one.
    cloud->calls.clear();
    pair(1);
    dao->cancel();
    // A call that must not happen cannot be waited for, so the test gives it a moment to show up.
    QTest::qWait(20);
    EXPECT_EQ(cloud->lastCall("cancelAddToQueueChampions"), nullptr);
    EXPECT_TRUE(cloud->listeners.empty());
    EXPECT_TRUE(outcomes.empty()) << "cancelling reports nothing";
}

// Plays the same match as side 1 and as side 2. The document is mirrored for side 2, so the
// expectations below are the same for both.
TEST_F(Attempt, AFinishedMatchStartsOnceFromEitherSide) {
    for (const int side : {1, 2}) {
        starts = 0;
        result.reset();
        cloud->calls.clear();
        pair(side);
        const auto* sent = cloud->lastCall("addFutChampSquad");
        // The squad may be sent after `pair` has returned, so the pointer is fetched anew on each
        // check until the call is there.
        ASSERT_TRUE(settle([&] { return (sent = cloud->lastCall("addFutChampSquad")) != nullptr; }));
        EXPECT_EQ(sent->payload["num"], side);
        EXPECT_EQ(sent->payload["withPro"], false);
        EXPECT_EQ(sent->payload["squad"].size(), 23u);
        // Side 1 scores twice and side 2 once; an injury of type 5 hits side 1's starter.
        Json minutes = Json::array({
            {{"minute", 10}, {"cardId", own(8)}, {"type", 0}, {"forFirstTeam", true}},
            {{"minute", 30}, {"cardId", opponent[9]}, {"type", 0}, {"forFirstTeam", false}},
            {{"minute", 30}, {"cardId", own(3)}, {"type", 5}, {"forFirstTeam", true}},
            {{"minute", 70}, {"cardId", 999999999}, {"type", 0}, {"forFirstTeam", true}},
        });
        Json doc = matchDoc(minutes);
        if (side == 2) {
            // Seen from side 2 the squads are the other way round.
            doc["squad2"] = squad->cardIds();
            doc["squad1"] = opponent;
            doc["name1"] = "Bob";
            doc["badgeId1"] = 9;
            doc["form1"] = 313;
            // With the squads exchanged, the flags must turn too. The goal of `own(8)` is then
            // marked as not the first team's, which is side 2 and still this device.
            for (auto& m : doc["result"])
                m["forFirstTeam"] = !m["forFirstTeam"].get<bool>();
            doc["result"][1]["cardId"] = opponent[9];
            // Moves this device's totals to the fields ending in 2: `wins2` becomes 3 and `wins1`
            // 0, so 3 wins are expected from either side.
            for (const char* k : {"wins", "loses", "scored", "diff", "newForm"})
                std::swap(doc[std::string(k) + "1"], doc[std::string(k) + "2"]);
        }
        Json waiting = doc;
        waiting["finished"] = false;
        cloud->push("CMatch/m1", waiting);
        QTest::qWait(20);
        EXPECT_EQ(starts, 0) << "an unfinished match keeps the screen waiting";
        cloud->push("CMatch/m1", doc);
        ASSERT_TRUE(settle([&] { return starts == 1; }));
        // The same finished document arrives a second time, as a listener may report it again; the
        // count must stay at 1.
        cloud->push("CMatch/m1", doc);
        QTest::qWait(20);
        EXPECT_EQ(starts, 1);
        ASSERT_TRUE(result);
        EXPECT_EQ(opponentSeen->name, "Bob");
        EXPECT_EQ(opponentSeen->badgeId, 9);
        EXPECT_EQ(result->wins, 3);
        EXPECT_EQ(result->form, 3133);
        EXPECT_EQ(dao->form(), 3133);
        // This device's goals come first in the result whichever side it played: minutes 10 and 70
        // make 2, the opponent's minute 30 makes 1.
        EXPECT_EQ(result->goals1, 2) << "a goal of an unknown card still counts";
        EXPECT_EQ(result->goals2, 1);
        EXPECT_EQ(result->matchSimulationResult->goals1, 2);
        const auto injuries = result->matchSimulationResult->injuriesOfFirstTeam();
        EXPECT_EQ(injuries.at(squad->cardAt(3)->inventoryId().value()), 2) << "type 5: two matches out";
        // `squadBuilder` is the opponent's squad rebuilt from the document's card ids and
        // formation, so all its slots must be filled.
        EXPECT_TRUE(result->squadBuilder->isFull());
        // Ends this attempt before the next side pairs under the same response key and match id.
        dao->cancel();
    }
}

TEST_F(Attempt, TheProCardsGoAsIdMinusOneAndTheOpponentsPlaysAsTheServerRatedIt) {
    // Replaces the fixture's client, which has no maker of pro cards, with one that can build
    // them.
    dao = std::make_unique<FirestoreFutChampionsSimulationDao>(dependencies(leaguetest::proCards()));
    // This device rates its own pro player far higher than the server does.
    const auto ownPro = proplayer::ProPlayer::opponentCardFromEntry(leaguetest::proEntry(99, 99), {});
    ASSERT_TRUE(squad->setCard(10, squad::SBCardImplPtr(match::SimulationHelper::makeProPlayerCard(ownPro))));
    // The id -1 marks a pro player in a squad list. It cannot be looked up in the catalogue, so
    // the card has to come from the rating in the match document.
    opponent[4] = -1;
    const auto rated = leaguetest::proEntry(61, 72);
    // The match document names the fields differently from the server's entry: `attSho` for `sho`,
    // `colors` for `colorsLong`. The client must translate them before it builds the card.
    const Json pro{{"ovr", 61},
                   {"attSho", 72},
                   {"colors", rated["colorsLong"]},
                   {"parts1", rated["partsLong1"]},
                   {"parts2", rated["partsLong2"]},
                   {"infos", rated["infosLong"]}};
    // Works on a copy, so each row spoils one thing and `pro` stays whole for the others.
    const auto spoilt = [&](const std::function<void(Json&)>& spoil) {
        Json p = pro;
        spoil(p);
        return p;
    };
    struct Case {
        const char* what;
        std::optional<Json> pro;
        // 0: the slot stays empty.
        std::int64_t overall, shooting;
    };
    // A damaged rating does not cost the player the match: whatever is wrong with it, the card
    // falls back to 45 for both values. If the rating is missing altogether, the match still
    // starts with slot 4 empty.
    for (const auto& c : std::vector<Case>{
             {"the server's rating", pro, 61, 72},
             {"no shooting", spoilt([](Json& p) { p.erase("attSho"); }), 45, 45},
             {"a rating as text", spoilt([](Json& p) { p["ovr"] = "61"; }), 45, 45},
             {"a word that is no number", spoilt([](Json& p) { p["colors"] = "blue"; }), 45, 45},
             {"not a record", Json("61"), 45, 45},
             {"no rating at all", std::nullopt, 0, 0},
         }) {
        starts = 0;
        result.reset();
        cloud->calls.clear();
        pair(1);
        const test::FakeOnlineCloud::Call* sent = nullptr;
        ASSERT_TRUE(settle([&] { return (sent = cloud->lastCall("addFutChampSquad")) != nullptr; }));
        EXPECT_EQ(sent->payload["withPro"], true);
        EXPECT_EQ(sent->payload["squad"][10], -1);
        // The opponent's pro player scores.
        Json doc =
            matchDoc(Json::array({{{"minute", 30}, {"cardId", -1}, {"type", 0}, {"forFirstTeam", false}}}));
        // The device is side 1 here, so the opponent's rating is in the field ending in 2. The
        // last row leaves the field out.
        if (c.pro) doc["pro2"] = *c.pro;
        cloud->push("CMatch/m1", doc);
        // Also stops at a failure, so a refused match is reported by the next check at once and
        // not after the full timeout.
        ASSERT_TRUE(settle([&] { return starts == 1 || !outcomes.empty(); })) << c.what;
        ASSERT_EQ(starts, 1) << c.what;
        // The goal counts in every row, even in the last one, where its scorer has no card in the
        // squad.
        EXPECT_EQ(result->goals2, 1) << c.what;
        const auto& card = result->squadBuilder->cardAt(4);
        if (c.overall == 0) {
            EXPECT_FALSE(card) << c.what;
        } else {
            ASSERT_TRUE(card) << c.what;
            EXPECT_EQ(card->cardId(), -1) << c.what;
            EXPECT_EQ(card->overall(), c.overall) << c.what;
            EXPECT_EQ(card->getSho(), c.shooting) << c.what;
            EXPECT_TRUE(result->squadBuilder->isFull()) << c.what;
        }
        dao->cancel();
    }
}

TEST_F(Attempt, AMatchTheDeviceCannotPlayFailsWithoutStopping) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
    };
    // The first five rows damage the single event, the others the document around it: missing
    // totals, a refusal for side 2, and a formation that cannot be found. Each must end in the
    // same error text, without a start and without a listener left behind.
    for (const auto& c : std::vector<Case>{
             {"type 3", [](Json& d) { d["result"][0]["type"] = 3; }},
             {"negative type", [](Json& d) { d["result"][0]["type"] = -1; }},
             {"no card", [](Json& d) { d["result"][0].erase("cardId"); }},
             {"no side", [](Json& d) { d["result"][0].erase("forFirstTeam"); }},
             {"a text minute", [](Json& d) { d["result"][0]["minute"] = "10"; }},
             {"no totals", [](Json& d) { d.erase("wins1"); }},
             {"refused by the server", [](Json& d) { d["res2"] = 1; }},
             {"unknown formation", [](Json& d) { d["formation2"] = "9-9-9"; }},
         }) {
        outcomes.clear();
        starts = 0;
        pair(1);
        // The one event is a valid goal, like those that play in the tests above, so what the row
        // spoils is the reason for the failure.
        Json doc = matchDoc(
            Json::array({{{"minute", 10}, {"cardId", own(8)}, {"type", 0}, {"forFirstTeam", true}}}));
        c.spoil(doc);
        cloud->push("CMatch/m1", doc);
        ASSERT_TRUE(settle([&] { return !outcomes.empty(); })) << c.what;
        EXPECT_EQ(outcomes, std::vector<QString>{l10n("draftmaster_error3")}) << c.what;
        EXPECT_EQ(starts, 0) << c.what;
        EXPECT_TRUE(cloud->listening("CMatch/").isEmpty()) << c.what;
        // A second failure of the same attempt is not shown.
        cloud->answers["addFutChampSquad"] = Json{{"res", 1}};
        QTest::qWait(20);
        EXPECT_EQ(outcomes.size(), 1u) << c.what;
        // Taken back so that the next row's squad send is not refused, which would end that
        // attempt before its document is read.
        cloud->answers.erase("addFutChampSquad");
    }
}

TEST_F(Attempt, AMissingMatchDocumentEndsTheAttemptInTime) {
    ChampionsMatchDependencies deps;
    deps.cloud = cloud;
    deps.catalogues = leaguetest::Catalogues::shared().squadCatalogues();
    // Far below the five seconds of `settle`. No match document is pushed, so this timeout is what
    // has to end the attempt, and it must drop the listeners too.
    deps.matchTimeoutMs = 200;
    dao = std::make_unique<FirestoreFutChampionsSimulationDao>(deps);
    pair(1);
    ASSERT_TRUE(settle([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<QString>{l10n("draftmaster_error3")});
    EXPECT_TRUE(cloud->listeners.empty());
}

TEST_F(Attempt, AFailedSquadSendAndAListenerErrorShowOnlyTheFirst) {
    // A refused squad ends the attempt first. The listener error that follows must add nothing,
    // neither a second error nor its own text "gone".
    cloud->answers["addFutChampSquad"] = Json{{"res", 2}};
    pair(1);
    ASSERT_TRUE(settle([&] { return !outcomes.empty(); }));
    cloud->push("CMatch/m1", std::nullopt, QStringLiteral("gone"));
    QTest::qWait(20);
    EXPECT_EQ(outcomes, std::vector<QString>{l10n("draftmaster_error3")});
}

} // namespace
