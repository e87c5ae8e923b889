// The device's tournament client on a hand-answered backend and a hand-moved clock: the list and
// its gates, the start with its answer window, the room listener and the trophies.
#include "tournaments/tournamentcloud.h"

#include "cards/catalogue.h"
#include "faketransport.h"

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

using nlohmann::json;
using testing::FakeTransport;

// One catalogue serves all the tests here; the clients only get its address, so it has to outlive
// them, which a static does.
const TournamentDao& dao() {
    static const auto leagues = cards::shipped::loadLeagues();
    static const TournamentDao d(*leagues);
    return d;
}

// Records what a start reports. The pro result has its own counter and stays out of total(),
// because it does not end the start: a room or a failure still follows it.
struct Outcomes : StartTournamentCallBack {
    std::vector<RoomStatus> rooms;
    std::vector<FailedReason> failures;
    int proResults = 0;
    void onRoomStatus(const RoomStatus& s) override { rooms.push_back(s); }
    void onFailed(FailedReason r) override { failures.push_back(r); }
    void onProPlayerResult(const json&) override { ++proResults; }
    std::size_t total() const { return rooms.size() + failures.size(); }
};

// Records what a room listener reports, in the order of arrival, so that a test can tell seats,
// scores and rejected documents apart.
struct Room : RetrievePlayersCallBack {
    std::vector<std::pair<int, ParticipantPtr>> seats;
    std::vector<std::vector<Score>> scores;
    std::vector<QString> invalid;
    void playerAdded(int seat, ParticipantPtr p) override { seats.emplace_back(seat, p); }
    void scoresArrived(const std::vector<Score>& s) override { scores.push_back(s); }
    void roomInvalid(const QString& r) override { invalid.push_back(r); }
};

class TournamentCloud : public ::testing::Test {
protected:
    void SetUp() override {
        dao_.setCatalogue(&dao());
        // Clubs 5 and 99 are the only ones that exist here. Any other id in a room document, such
        // as 12345, has to fall back to 99.
        dao_.setClubCheck([](std::int64_t id) { return id == 5 || id == 99; });
    }
    // A complete entry: eleven card ids, all 7, and a club that the check above knows. The backend
    // is played by hand, so nothing looks the cards up.
    QueuePlayer entry() {
        QueuePlayer q;
        q.n = QStringLiteral("Ann");
        q.f = QStringLiteral("4-4-2");
        q.p = std::vector<std::int64_t>(11, 7);
        q.c = 5;
        return q;
    }
    // Runs a start up to the waiting state; the outcomes so far.
    std::shared_ptr<StartTournamentTask> startToWaiting(const std::shared_ptr<Outcomes>& out,
                                                        json queueAnswer) {
        // A start makes two calls in turn: the status check first, and the queue call only once
        // the check has answered 0. The fake returns the name of the call it answered, which
        // proves that order. After a queue answer with a key the task listens under TourResp for
        // its placement.
        auto task = dao_.startTournament(2, out, entry());
        EXPECT_EQ(fake->answer(json{{"res", 0}}), QStringLiteral("checkTournamentStatus"));
        EXPECT_EQ(fake->answer(std::move(queueAnswer)), QStringLiteral("addToQueueTournaments"));
        return task;
    }

    // Declared before the client because members are built in declaration order and the client
    // takes this transport in its initializer. The client is also destroyed first.
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    FirebaseTournamentDao dao_{fake};
};

TEST_F(TournamentCloud, ListGatesAndEntries) {
    struct Case {
        const char* name;
        std::optional<json> answer;
        RetrieveTournamentResult result;
        std::int64_t version; // the tournament version after the answer (it starts at 0)
    };
    const std::vector<Case> cases = {
        {"no answer", std::nullopt, RetrieveTournamentResult::ERROR, 0},
        {"maintenance wins over a wrong version",
         json{{"maintenance", true}, {"wrongVersion", true}, {"version", 9}},
         RetrieveTournamentResult::MAINTENANCE, 0},
        {"wrong version", json{{"wrongVersion", 1}, {"version", 9}}, RetrieveTournamentResult::OLD_VERSION,
         0},
        {"open list",
         json{{"version", 7}, {"secondsLeft", 120}, {"uid", "u1"}, {"tournaments", json::array()}},
         RetrieveTournamentResult::OK, 7},
    };
    for (const auto& c : cases) {
        // A new client for each case puts the version back to 0, so a version kept from one answer
        // cannot hide a mistake in the next.
        FirebaseTournamentDao fresh(fake);
        fresh.setCatalogue(&dao());
        int calls = 0;
        RetrieveTournamentResult got{};
        fresh.getTournaments([&](RetrieveTournamentResult r, auto, std::int64_t, QString) {
            ++calls;
            got = r;
        });
        ASSERT_EQ(fake->answer(c.answer), QStringLiteral("getTournaments")) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(got, c.result) << c.name;
        // Only an open list moves the version. The maintenance and wrong-version answers both
        // carry version 9, yet the client stays at 0.
        EXPECT_EQ(fresh.tournamentVersion(), c.version) << c.name;
    }
}

TEST_F(TournamentCloud, ListKeepsKnownEntriesInAnswerOrder) {
    std::optional<std::vector<ActiveTournament>> list;
    std::int64_t seconds = 0;
    QString uid;
    dao_.getTournaments([&](RetrieveTournamentResult, auto l, std::int64_t s, QString u) {
        list = l;
        seconds = s;
        uid = u;
    });
    // The version sent is the one the client holds, still 0 because no list has been answered yet.
    EXPECT_EQ(fake->calls.front().payload, (json{{"ios", 1}, {"version", 0}}));
    // Three entries go in and two come out. Number 16 is no known kind and is dropped, so kind 2
    // moves up to index 1. Status 2 on kind 41 reads as WATCHED1; kind 2 has neither status nor
    // room and becomes READY_TO_ADD with no room.
    fake->answer(json{{"version", 3},
                      {"secondsLeft", 90},
                      {"uid", "me"},
                      {"tournaments", {{{"n", 41}, {"s", 2}, {"r", "room7"}}, {{"n", 16}}, {{"n", 2}}}}});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].num, 41);
    EXPECT_EQ((*list)[0].status, TournamentStatus::WATCHED1);
    EXPECT_EQ((*list)[0].room, QStringLiteral("room7"));
    EXPECT_EQ((*list)[1].num, 2);
    EXPECT_EQ((*list)[1].status, TournamentStatus::READY_TO_ADD);
    EXPECT_FALSE((*list)[1].room);
    EXPECT_EQ(seconds, 90);
    EXPECT_EQ(uid, QStringLiteral("me"));
}

TEST_F(TournamentCloud, AnswerAfterThreeSecondsPlacesThePlayerOnce) {
    auto out = std::make_shared<Outcomes>();
    auto task = startToWaiting(out, json{{"res", 0}, {"respKey", "k1"}});
    EXPECT_TRUE(task->waiting());
    // Three seconds lie well inside the ten-second answer window, so both the listener and the
    // timer are still live when the answer comes.
    fake->advance(3000);
    fake->push(QStringLiteral("TourResp/k1"), {{}, std::nullopt, {}}); // not written yet: keep waiting
    fake->push(QStringLiteral("TourResp/k1"), {{}, json{{"r", "roomA"}, {"s", 1}}, {}});
    // The clock now stands at 23 seconds, past the moment the time-out would have fired had the
    // placement not disarmed it.
    fake->advance(20000);
    ASSERT_EQ(out->rooms.size(), 1u);
    EXPECT_EQ(out->rooms[0].r, QStringLiteral("roomA"));
    EXPECT_EQ(out->rooms[0].s, 1);
    EXPECT_TRUE(out->failures.empty()) << "the time-out must not follow a placement";
    EXPECT_EQ(fake->liveListeners(), 0);
    EXPECT_EQ(fake->armedTimers(), 0);
}

TEST_F(TournamentCloud, NoAnswerTimesOutAtTenSeconds) {
    auto out = std::make_shared<Outcomes>();
    startToWaiting(out, json{{"res", 0}, {"respKey", "k1"}});
    // One millisecond short of the limit nothing is reported; the next step reaches exactly 10000
    // and fires the time-out. The pair pins the boundary from both sides.
    fake->advance(9999);
    EXPECT_EQ(out->total(), 0u);
    fake->advance(1);
    ASSERT_EQ(out->failures, std::vector<FailedReason>{FailedReason::TIMEOUT});
    EXPECT_EQ(fake->liveListeners(), 0);
    // A placement written after the time-out must not reach the caller, who has already been told
    // that the start failed. The total therefore stays at one.
    fake->push(QStringLiteral("TourResp/k1"), {{}, json{{"r", "late"}}, {}});
    EXPECT_EQ(out->total(), 1u);
}

TEST_F(TournamentCloud, ProResultKeepsWaiting) {
    auto out = std::make_shared<Outcomes>();
    // A result of -1 that comes with a key is no failure: the pro result is passed on at once and
    // the task goes on listening under that key for the room.
    startToWaiting(out, json{{"res", -1}, {"respKey", "k2"}});
    EXPECT_EQ(out->proResults, 1);
    EXPECT_EQ(out->total(), 0u);
    fake->push(QStringLiteral("TourResp/k2"), {{}, json{{"r", "roomB"}, {"s", 1}}, {}});
    EXPECT_EQ(out->rooms.size(), 1u);
}

// Whatever goes wrong and at whichever of the two calls, the caller hears exactly one failure, and
// no call, listener or timer stays behind. A failed check gives NOT_FINISHED, a failed queue call
// NETWORK_ERROR.
TEST_F(TournamentCloud, EachFailedStartReportsOneOutcomeAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::optional<json> check;
        std::optional<json> queue; // unused when the check fails
        FailedReason reason;
    };
    // The last row has a result of 0, so only its key can fail it: the key becomes part of the
    // document path, and one with slashes would lead to another place than TourResp.
    const std::vector<Case> cases = {
        {"check unanswered", std::nullopt, {}, FailedReason::NOT_FINISHED},
        {"still seated", json{{"res", 1}}, {}, FailedReason::NOT_FINISHED},
        {"queue unanswered", json{{"res", 0}}, std::nullopt, FailedReason::NETWORK_ERROR},
        {"no key", json{{"res", 0}}, json{{"res", 0}}, FailedReason::NETWORK_ERROR},
        {"refused", json{{"res", 0}}, json{{"res", 2}, {"respKey", "k3"}}, FailedReason::NETWORK_ERROR},
        {"key that is a path", json{{"res", 0}}, json{{"res", 0}, {"respKey", "../TourRoom/x"}},
         FailedReason::NETWORK_ERROR},
    };
    for (const auto& c : cases) {
        auto out = std::make_shared<Outcomes>();
        dao_.startTournament(2, out, entry());
        fake->answer(c.check);
        // A check that fails ends the start before the queue call is made, so there is then no
        // second call to answer.
        if (!fake->calls.empty()) fake->answer(c.queue);
        // A minute of clock time would set off a forgotten time-out, and it would show up as a
        // second failure in the comparison below.
        fake->advance(60000);
        // Key k3 belongs to the refused case. Had that start listened in spite of the refusal,
        // this document would seat the player and fill the rooms.
        fake->push(QStringLiteral("TourResp/k3"), {{}, json{{"r", "x"}}, {}});
        EXPECT_EQ(out->failures, std::vector<FailedReason>{c.reason}) << c.name;
        EXPECT_TRUE(out->rooms.empty()) << c.name;
        EXPECT_EQ(fake->liveListeners(), 0) << c.name;
        EXPECT_EQ(fake->armedTimers(), 0) << c.name;
        EXPECT_TRUE(fake->calls.empty()) << c.name;
    }
}

TEST_F(TournamentCloud, CancelledStartReportsNothing) {
    auto out = std::make_shared<Outcomes>();
    auto task = startToWaiting(out, json{{"res", 0}, {"respKey", "k4"}});
    // Stopping also disarms the time-out. Without that, the advance past ten seconds would report
    // a failure to a caller who has cancelled.
    task->stopListening();
    fake->advance(20000);
    fake->push(QStringLiteral("TourResp/k4"), {{}, json{{"r", "x"}}, {}});
    EXPECT_EQ(out->total(), 0u);
    EXPECT_EQ(fake->armedTimers(), 0);
}

// The cloud app outlives the tournaments' client: what it delivers after the client is gone (a
// list, the trophies, a start's answers, a room's players) reaches nobody and touches nothing.
TEST_F(TournamentCloud, AnswersArrivingAfterTheClientIsGoneReachNobody) {
    // This client is separate from the fixture's so that it can be destroyed halfway while the
    // transport lives on.
    auto client = std::make_unique<FirebaseTournamentDao>(fake);
    auto out = std::make_shared<Outcomes>();
    auto start = client->startTournament(2, out, entry());
    EXPECT_EQ(fake->answer(json{{"res", 0}}), QStringLiteral("checkTournamentStatus"));
    int reported = 0;
    client->getTournaments([&](auto&&...) { ++reported; });
    client->getTournamentTrophies([&](auto&&) { ++reported; });
    auto room = std::make_shared<Room>();
    auto players = client->listenRoomPlayers(QStringLiteral("roomA"), room);
    // Three calls are open: the queue call that followed the answered check, the list and the
    // trophies. The room listener is no call and is not counted.
    ASSERT_EQ(fake->calls.size(), 3u);
    client.reset();

    // The answers below follow the order in which the calls were made, so each one has the shape
    // its call expects and would be reported if the client were still there.
    fake->answer(json{{"res", 0}, {"respKey", "k9"}});
    fake->answer(json{{"version", 3}, {"tournaments", json::array()}});
    fake->answer(json{{"trophies", {{"2", 1}}}});
    fake->push(QStringLiteral("TourRoom/roomA/players"),
               {{}, {}, {{QStringLiteral("1"), json{{"n", "Bo"}}}}});
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(out->total(), 0u);
    EXPECT_TRUE(room->seats.empty());
    EXPECT_TRUE(room->invalid.empty());
}

TEST_F(TournamentCloud, QueuePayloadLeavesAbsentFieldsOut) {
    QueuePlayer q;
    q.n = QStringLiteral("Ann");
    q.f = QStringLiteral("4-3-3");
    q.p = std::vector<std::int64_t>{1, 2};
    // Only name, formation and players are set. The club, the kits and the other optional fields
    // must be left out of the object, not sent as null; withPro and the version are present
    // regardless.
    const auto p = FirebaseTournamentDao::queuePayload(q, 4);
    EXPECT_EQ(p, (json{{"withPro", false},
                       {"tournamentVersion", 4},
                       {"teamName", "Ann"},
                       {"formation", "4-3-3"},
                       {"players", {1, 2}}}));
    // The pro player's words go along only with the pro card, and never over an entry's own field.
    q.pro = json{{"infos", "5"}, {"proPosition", "ST"}, {"players", "x"}};
    EXPECT_FALSE(FirebaseTournamentDao::queuePayload(q, 4).contains("infos"));
    q.withPro = true;
    const auto withPro = FirebaseTournamentDao::queuePayload(q, 4);
    EXPECT_EQ(withPro["withPro"], true);
    EXPECT_EQ(withPro["infos"], "5");
    EXPECT_EQ(withPro["proPosition"], "ST");
    EXPECT_EQ(withPro["players"], json({1, 2}));
}

TEST_F(TournamentCloud, RoomDocumentsBecomeSeatsAndScores) {
    auto room = std::make_shared<Room>();
    auto task = dao_.listenRoomPlayers(QStringLiteral("r1"), room);
    ASSERT_TRUE(task->listening());
    const QString path = QStringLiteral("TourRoom/r1/players");
    // A pushed snapshot holds a document, or none, and then the changed documents by id. In a room
    // a numeric id is a seat and "s" holds the scores. Unknown fields such as zz are skipped.
    fake->push(path, {{},
                      std::nullopt,
                      {{QStringLiteral("3"), json{{"u", "bob"},
                                                  {"n", "Bob"},
                                                  {"f", "4-4-2"},
                                                  {"c", 5},
                                                  {"p", {9, 8}},
                                                  {"seed", 12},
                                                  {"i", true},
                                                  {"k", 1},
                                                  {"k2", 2},
                                                  {"zz", "ignored"}}},
                       {QStringLiteral("4"), json{{"u", "eve"}, {"c", 12345}}},
                       {QStringLiteral("s"), json{{"scores", {2, 1, 0, 3}}}}}});
    ASSERT_EQ(room->seats.size(), 2u);
    EXPECT_EQ(room->seats[0].first, 3);
    const auto& bob = *room->seats[0].second;
    EXPECT_EQ(bob.uid, QStringLiteral("bob"));
    EXPECT_EQ(bob.name, QStringLiteral("Bob"));
    EXPECT_EQ(bob.clubId, 5);
    EXPECT_EQ(bob.seed, 12);
    // Both kit fields are present with different values, so the 2 shows that kitCdId is read from
    // k2 and not from k.
    EXPECT_EQ(bob.kitCdId, 2);
    EXPECT_EQ(bob.players, (std::vector<std::int64_t>{9, 8}));
    EXPECT_EQ(room->seats[1].second->clubId, 99) << "an unknown club plays as club 99";
    ASSERT_EQ(room->scores.size(), 1u);
    // The flat list is read in pairs, one pair to a match: {2, 1, 0, 3} becomes 2-1 and 0-3. The
    // last two numbers of each score stay 0.
    EXPECT_EQ(room->scores[0], (std::vector<Score>{{2, 1, 0, 0}, {0, 3, 0, 0}}));
    task->stopListening();
    EXPECT_EQ(fake->liveListeners(), 0);
}

TEST_F(TournamentCloud, UntrustedRoomDocumentsAreReportedNotApplied) {
    // A room has seats 0 to 15, so 16 is the first number too high. The score rows fail for
    // different reasons: a string instead of a list, a string inside the list, a negative goal and
    // a missing list. Each bad document is reported once and none of it is applied, not even its
    // valid first goal.
    const std::vector<std::pair<QString, json>> cases = {
        {QStringLiteral("16"), json{{"u", "x"}}},
        {QStringLiteral("-1"), json{{"u", "x"}}},
        {QStringLiteral("seat"), json{{"u", "x"}}},
        {QStringLiteral("s"), json{{"scores", "2,1"}}},
        {QStringLiteral("s"), json{{"scores", {2, "1"}}}},
        {QStringLiteral("s"), json{{"scores", {2, -1}}}},
        {QStringLiteral("s"), json::object()},
    };
    for (const auto& [id, data] : cases) {
        Room room;
        dao_.handleRoomDocument(id, data, room);
        EXPECT_EQ(room.invalid.size(), 1u) << id.toStdString() << data.dump();
        EXPECT_TRUE(room.seats.empty() && room.scores.empty()) << data.dump();
    }
    auto room = std::make_shared<Room>();
    // The room name becomes part of a path, so a name that is a path itself is reported as invalid
    // and no listener is opened for it.
    dao_.listenRoomPlayers(QStringLiteral("../x"), room);
    EXPECT_EQ(room->invalid.size(), 1u);
    EXPECT_EQ(fake->liveListeners(), 0);
}

TEST_F(TournamentCloud, TrophiesAreNamedFromTheParsedNumber) {
    std::optional<std::vector<Trophy>> got;
    dao_.getTournamentTrophies([&](auto t) { got = t; });
    // The key is parsed as a number and the names are made from that number. "x/../y" does not
    // parse and is dropped; 900 parses, so it is kept, but no kind has that number and its name is
    // empty. Three of the four remain.
    fake->answer(json{{"trophies", {{"3", 2}, {"41", 1}, {"x/../y", 4}, {"900", 1}}}});
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 3u);
    std::map<std::int64_t, Trophy> byId;
    for (const auto& t : *got)
        byId[t.id] = t;
    EXPECT_EQ(byId[3].trophyFile, QStringLiteral("t3"));
    EXPECT_EQ(byId[3].trophyName, QStringLiteral("No Icon Tournament"));
    EXPECT_EQ(byId[900].trophyName, QString());
    // The sum is 2 + 1 + 1 = 4, with the cup of the unknown kind 900 included and the dropped key
    // left out.
    EXPECT_EQ(trophyCount(*got), 4) << "two cups of kind 3 count two";

    // Merging goes by the catalogue: one trophy for each of the 35 kinds in catalogue order, with
    // a count of 0 where the player has none. Number 900 has no kind and disappears here.
    const auto merged = mergeTrophies(dao(), *got);
    ASSERT_EQ(merged.size(), 35u);
    EXPECT_EQ(merged[0].id, 2);
    EXPECT_EQ(merged[0].cnt, 0);
    EXPECT_EQ(merged[0].trophyFile, QStringLiteral("t2"));
    for (const auto& t : merged)
        EXPECT_EQ(t.cnt, t.id == 3 ? 2 : t.id == 41 ? 1 : 0) << t.id;

    got.reset();
    dao_.getTournamentTrophies([&](auto t) { got = t; });
    // An unanswered call leaves no list at all, which a caller can tell from an empty list of
    // trophies.
    fake->answer(std::nullopt);
    EXPECT_FALSE(got);
}

TEST(TournamentCountdown, Boundaries) {
    // A unit is used only above its full size, not at it: 3600 seconds are still 60 minutes and 60
    // are still 60 seconds, while 3601 gives 1 hour by whole division. Zero and negative values
    // pass through as seconds.
    const std::vector<std::pair<std::int64_t, Countdown>> cases = {
        {3601, {QStringLiteral("hours_remaining"), 1}}, {3600, {QStringLiteral("minutes_remaining"), 60}},
        {61, {QStringLiteral("minutes_remaining"), 1}}, {60, {QStringLiteral("seconds_remaining"), 60}},
        {0, {QStringLiteral("seconds_remaining"), 0}},  {-5, {QStringLiteral("seconds_remaining"), -5}},
    };
    for (const auto& [s, want] : cases)
        EXPECT_EQ(remainingTime(s), want) << s;
}

} // namespace
} // namespace zorv::tournaments
