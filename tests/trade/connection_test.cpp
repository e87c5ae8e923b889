// The device's side of a live trade's connection over a scripted backend: leaving at every stage,
// the one failure a trade shows, a partner that is this same account, and an inbox whose
// documents arrive in any order and in bursts.
#include "../online/fakecloud.h"
#include "base/localization.h"
#include "trade/tradeconnection.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using cloud::Json;

namespace {

// The fake, except that answers of the functions in `held` wait until the test releases them.
class HoldingCloud : public test::FakeOnlineCloud {
public:
    // Names of the backend functions to park. A test may fill it before or after building the
    // connection, since it is looked up on each call.
    std::set<QString> held;
    // Parked calls in the order they were made, so front() is the oldest one still unanswered.
    std::vector<std::pair<QString, Answer>> waiting;

    void call(const QString& name, const cloud::Json& payload, Answer done) override {
        if (!held.count(name)) return FakeOnlineCloud::call(name, payload, std::move(done));
        // A parked call never reaches the base class, so it is recorded here; without this,
        // count() and lastCall() would miss it while it waits.
        calls.push_back({name, payload});
        waiting.emplace_back(name, std::move(done));
    }
    void release(const QString& name, const std::optional<Json>& answer) {
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
            if (it->first == name) {
                // The callback is copied out and its entry erased before it runs: answering may
                // make the connection call again, which can append to waiting and invalidate the
                // iterator. Returning at once also keeps the loop off the erased entry.
                const auto done = it->second;
                waiting.erase(it);
                return done(answer);
            }
        // Reached when nothing by that name is parked. The failure is recorded and the test goes
        // on, with no answer delivered.
        ADD_FAILURE() << "no held call " << name.toStdString();
    }
    int count(const QString& name) const {
        return int(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
    }
    bool deletedPath(const QString& path) const {
        return std::find(deleted.begin(), deleted.end(), path) != deleted.end();
    }
};

// The key handed out by registered(). The connection must then listen to TResp3/resp1 and present
// the same key when it cancels its place in the queue.
const QString kKey = QStringLiteral("resp1");
// Built from the match id T1 that match() pushes and this account's uid "me"; pushing a partner
// uid of "me" therefore means a trade with oneself.
const QString kInbox = QStringLiteral("Trade3/T1/me");

Json registered() {
    return Json{{"res", 0}, {"responseKey", kKey.toStdString()}};
}
// A greeting carries a name, badge and wishlist and no "m" array, which is what sets it apart from
// message(). Both share one run of seq numbers, with the greeting expected at 1.
Json hello(std::int64_t seq) {
    return Json{{"name", "Bob"}, {"badgeId", 4}, {"wishlist", {8801}}, {"seq", seq}};
}
Json message(std::int64_t seq, std::vector<std::int64_t> m) {
    return Json{{"m", m}, {"seq", seq}};
}

class TradeConnectionTest : public ::testing::Test {
protected:
    // Also called by hand from a test that swaps the cloud inside a loop, so it works on whatever
    // cloud currently is and replaces the previous connection. All three registration functions
    // get an answer, so a trade of any kind can start.
    void SetUp() override {
        for (const auto* f : {"addToQueueTrade", "addTradeInvitation", "acceptTradeInvitation"})
            cloud->answers[QString::fromLatin1(f)] = registered();
        trade::TraderCard me;
        me.name = QStringLiteral("Ann");
        connection = std::make_unique<trade::TradeConnection>(cloud, me);
    }

    // Wires the callbacks to the fixture's lists, so a test checks what was reported and how
    // often. The default argument starts a trade with a random partner.
    void start(trade::TradeStart how = {}) {
        trade::TradeConnection::Callbacks c;
        c.started = [this](const trade::OpponentInfo& info, const std::vector<std::int64_t>& w) {
            started.push_back(info.name.value_or(QString()));
            wishlist = w;
        };
        c.upgrade = [this] { ++upgrades; };
        c.failed = [this](const QString& key) { failures.push_back(key); };
        c.noticed = [this](const QString& key) { notices.push_back(key); };
        c.message = [this](const std::vector<std::uint32_t>& m) {
            // Recorded before onMessage runs, because that hook may destroy the connection; the
            // message that caused it is still counted.
            messages.push_back(m);
            if (onMessage) onMessage();
        };
        connection->start(how, std::move(c));
    }
    bool waitingForPartner() {
        // The registration answer is handled through the event loop, so this spins it for up to
        // two seconds until a listener on the response document exists. Pushing a match earlier
        // would reach nobody.
        return QTest::qWaitFor([&] { return !cloud->listening(QStringLiteral("TResp3/")).isEmpty(); }, 2000);
    }
    // The server pairs this player with `uid`.
    void match(const QString& uid = QStringLiteral("bob")) {
        cloud->push(QStringLiteral("TResp3/") + kKey,
                    Json{{"matchId", "T1"}, {"num", 1}, {"uid", uid.toStdString()}, {"tradeLevel", 3}});
    }
    // One inbox snapshot listing `docs` as added, in this order.
    void deliver(const std::vector<Json>& docs) {
        // The documents all get the same path, so seq is what tells the connection their order.
        std::vector<cloud::DocumentChange> changes;
        for (const auto& d : docs)
            changes.push_back({backend::ChangeType::Added, kInbox + QStringLiteral("/d"), d});
        std::vector<online::OnlineCloud::Listener> targets;
        // The matching listeners are copied out before any is called: a delivered message can end
        // the trade and remove its listener, which would change the map during the loop.
        for (const auto& [t, l] : cloud->listeners)
            if (l.first == kInbox) targets.push_back(l.second);
        // A fatal assertion in a helper returns from the helper alone; the calling test is marked
        // failed but carries on.
        ASSERT_EQ(targets.size(), 1u) << "the inbox is not listened to";
        for (const auto& l : targets)
            l(cloud::DocumentSnapshot{kInbox, std::nullopt, false, changes, {}});
    }
    // Brings a trade to the point where the inbox is listened to but the partner's greeting has
    // not come, so started has not been reported yet.
    void live() {
        start();
        ASSERT_TRUE(waitingForPartner());
        match();
        ASSERT_EQ(cloud->listening(QStringLiteral("Trade3/")), kInbox);
    }

    std::shared_ptr<HoldingCloud> cloud = std::make_shared<HoldingCloud>();
    std::unique_ptr<trade::TradeConnection> connection;
    std::vector<QString> started;
    std::vector<std::int64_t> wishlist;
    int upgrades = 0;
    std::vector<QString> failures;
    std::vector<QString> notices; // told as notices ("dialog_info"), not errors
    std::vector<std::vector<std::uint32_t>> messages;
    std::function<void()> onMessage;
    // Holds on to the clouds of earlier cases, so work still queued for them finds its backend
    // alive.
    std::vector<std::shared_ptr<HoldingCloud>> used;
};

TEST_F(TradeConnectionTest, LeavingAtEachStageUndoesOnlyWhatThatStageLeftBehind) {
    using Kind = trade::TradeStart::Kind;
    enum class Stage { NeverStarted, Waiting, Matched, AnswerAfterLeaving };
    struct Case {
        const char* name;
        Kind kind;
        Stage stage;
        int queueCancels;       // "cancelAddToQueueTrade" calls
        bool invitationDeleted; // Invitations/<code>/Trades/me
        bool responseDeleted;   // TResp3/<key>
    };
    // The two ways of leaving an inviter differ. While waiting, deleting the invitation and the
    // response document is enough, with no cancel call. When the answer comes after leaving, the
    // key resp1 becomes known too late for a listener, so the cancel call carries it to the server
    // and the response document is not deleted from here. Once matched, there is no queue place
    // left to cancel.
    const Case cases[] = {
        {"never started", Kind::RandomPlayer, Stage::NeverStarted, 0, false, false},
        {"waiting in the queue", Kind::RandomPlayer, Stage::Waiting, 1, false, true},
        {"waiting as the invited friend", Kind::Invited, Stage::Waiting, 1, false, true},
        {"waiting as the inviter", Kind::Inviting, Stage::Waiting, 0, true, true},
        {"matched", Kind::RandomPlayer, Stage::Matched, 0, false, true},
        {"queue answer after leaving", Kind::RandomPlayer, Stage::AnswerAfterLeaving, 1, false, false},
        {"invitation answer after leaving", Kind::Inviting, Stage::AnswerAfterLeaving, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh device per case; the last one's scripted backend stays until its timers ran.
        used.push_back(cloud);
        cloud = std::make_shared<HoldingCloud>();
        SetUp();
        started.clear();
        failures.clear();
        const trade::TradeStart how{c.kind, QStringLiteral("ABC123"), QStringLiteral("inviter")};
        if (c.stage == Stage::AnswerAfterLeaving) {
            // Both registration calls are held, whichever one the case's kind uses, so the single
            // parked call is the one released below.
            cloud->held = {QStringLiteral("addToQueueTrade"), QStringLiteral("addTradeInvitation")};
            start(how);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !cloud->waiting.empty(); }, 2000));
            // Leaves while the registration is still unanswered; the answer released next reaches
            // a connection that has already been left and must still undo the registration.
            connection->cancel();
            cloud->release(cloud->waiting.front().first, registered());
        } else if (c.stage != Stage::NeverStarted) {
            start(how);
            ASSERT_TRUE(waitingForPartner());
            if (c.stage == Stage::Matched) match();
            connection->cancel();
        } else {
            connection->cancel();
        }
        // Leaving twice repeats nothing that reaches the server.
        connection->cancel();
        // Gives the event loop a moment to run anything still queued, so a late extra call or
        // report would show up in the checks.
        QTest::qWait(10);

        EXPECT_EQ(cloud->count(QStringLiteral("cancelAddToQueueTrade")), c.queueCancels);
        // In the cases that expect no cancel call there is no payload to look at, hence the null
        // check.
        if (const auto* call = cloud->lastCall(QStringLiteral("cancelAddToQueueTrade"))) {
            EXPECT_EQ(call->payload.value("response", ""), kKey.toStdString());
        }
        EXPECT_EQ(cloud->deletedPath(QStringLiteral("Invitations/ABC123/Trades/me")), c.invitationDeleted);
        EXPECT_EQ(cloud->deletedPath(QStringLiteral("TResp3/") + kKey), c.responseDeleted);
        EXPECT_TRUE(cloud->listeners.empty()) << "a listener outlived the trade";
        EXPECT_FALSE(connection->live());
        EXPECT_TRUE(failures.empty());
        EXPECT_TRUE(started.empty());
    }
}

TEST_F(TradeConnectionTest, OnlyTheFirstFailureOfATradeIsShown) {
    // A message before the greeting, then the greeting call failing as well.
    cloud->held = {QStringLiteral("sendHelloMessage")};
    live();
    // Sequence 1 is the greeting's place, so an ordinary message there ends the trade with the
    // first failure. The null answer released next is the second failure, which must stay silent.
    deliver({message(1, {'M', 0, 10, 0})});
    cloud->release(QStringLiteral("sendHelloMessage"), std::nullopt);
    EXPECT_EQ(failures, std::vector<QString>{QStringLiteral("trade_same_player")});
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(cloud->listening(QStringLiteral("Trade3/")).isEmpty());
}

TEST_F(TradeConnectionTest, ADeclinedInvitationStopsWaitingAndIsShownOnce) {
    start({trade::TradeStart::Kind::Inviting, QStringLiteral("ABC123"), {}});
    ASSERT_TRUE(waitingForPartner());
    cloud->push(QStringLiteral("TResp3/") + kKey, Json{{"reject", true}});
    // The response document now reports an error as well; after the rejection this must add
    // neither a second notice nor a failure.
    cloud->push(QStringLiteral("TResp3/") + kKey, std::nullopt, QStringLiteral("gone"));
    EXPECT_EQ(notices, std::vector<QString>{QStringLiteral("player_reject_invitation")});
    EXPECT_TRUE(failures.empty()) << "a declined invitation is a notice, not an error";
    EXPECT_TRUE(cloud->listeners.empty());
    EXPECT_TRUE(cloud->deletedPath(QStringLiteral("TResp3/") + kKey));
}

TEST_F(TradeConnectionTest, AnUpgradeNoticeIsTheTradesOneReport) {
    // A res of 2 leads to the upgrade callback instead of a wait. This answer has no response key,
    // so there is no document to listen to.
    cloud->answers[QStringLiteral("addToQueueTrade")] = Json{{"res", 2}};
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return upgrades > 0; }, 2000));
    connection->cancel();
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(cloud->listeners.empty());
}

TEST_F(TradeConnectionTest, APartnerThatIsThisSameAccountEndsTheTradeBeforeAnyGreeting) {
    start();
    ASSERT_TRUE(waitingForPartner());
    match(QStringLiteral("me"));
    EXPECT_EQ(failures, std::vector<QString>{QStringLiteral("trade_same_player")});
    EXPECT_EQ(cloud->count(QStringLiteral("sendHelloMessage")), 0);
    EXPECT_TRUE(cloud->listeners.empty()) << "no inbox for a trade with oneself";
    EXPECT_TRUE(cloud->deletedPath(QStringLiteral("TResp3/") + kKey));
    EXPECT_FALSE(connection->live());
    EXPECT_TRUE(started.empty());
}

TEST_F(TradeConnectionTest, TheInboxHandsOverTheGreetingAndMessagesInSendingOrder) {
    live();
    const auto* helloCall = cloud->lastCall(QStringLiteral("sendHelloMessage"));
    ASSERT_NE(helloCall, nullptr);
    EXPECT_EQ(helloCall->payload.value("opponentUid", ""), "bob");

    // One snapshot, listed out of order: the greeting first, then 2 and 3, each on its own.
    deliver({message(3, {'A', 0, 0, 0}), hello(1), message(2, {'M', 0, 500, 0})});
    EXPECT_EQ(started, std::vector<QString>{QStringLiteral("Bob")});
    EXPECT_EQ(wishlist, std::vector<std::int64_t>{8801});
    EXPECT_EQ(messages, (std::vector<std::vector<std::uint32_t>>{{'M', 0, 500, 0}, {'A', 0, 0, 0}}));

    // A gap waits for its missing document; a malformed one keeps its place and is dropped.
    deliver({message(6, {'R', 0, 0, 0})});
    // A negative number cannot be a message word, so this document is unusable, yet it still fills
    // place 5. Nothing is handed over, because 4 is missing.
    deliver({Json{{"m", {-1, 0, 0, 0}}, {"seq", 5}}});
    EXPECT_EQ(messages.size(), 2u);
    // Closes the gap: 4 is handed over, 5 is skipped and 6 follows from the earlier snapshot,
    // taking the count from 2 to 4.
    deliver({message(4, {'B', 3, 0, 0})});
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2], (std::vector<std::uint32_t>{'B', 3, 0, 0}));
    EXPECT_EQ(messages[3], (std::vector<std::uint32_t>{'R', 0, 0, 0}));

    // After a reconnect the store lists everything again: nothing is handed over twice.
    deliver({hello(1), message(2, {'M', 0, 500, 0}), message(3, {'A', 0, 0, 0}), message(4, {'B', 3, 0, 0}),
             message(6, {'R', 0, 0, 0})});
    EXPECT_EQ(messages.size(), 4u);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(connection->live());

    // A second greeting is not the partner's: the trade stops listening.
    deliver({hello(7)});
    // Sequence 7 is the next one due after 6, so the greeting is looked at rather than passed over
    // as a repeat, and it ends the trade.
    EXPECT_EQ(failures, std::vector<QString>{QStringLiteral("trade_same_player")});
    EXPECT_FALSE(connection->live());
}

TEST_F(TradeConnectionTest, AMessageThatEndsTheTradeStopsTheRestOfItsSnapshot) {
    live();
    deliver({hello(1)});
    // The first message makes the screen go away, and its connection with it.
    onMessage = [this] { connection.reset(); };
    // The connection is destroyed inside its own callback for 2 while 3 is still to be processed.
    // It must notice this and not touch its members or hand over 3.
    deliver({message(2, {'L', 0, 0, 0}), message(3, {'M', 0, 1, 0})});
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(cloud->listeners.empty());
}

// Only a friend invited by code becomes a recently met player, when his greeting arrives; the
// waiting box names who it waits for.
TEST_F(TradeConnectionTest, AFriendInvitedByCodeIsMetWhenHisGreetingArrivesAndTheBoxNamesHim) {
    using Kind = trade::TradeStart::Kind;
    struct Case {
        const char* name;
        trade::TradeStart how;
        std::optional<Json> answerName; // "name" in the registration answer
        QString waitingFor;             // empty: the queue's own text
        bool met;
    };
    // The name shown is the known one if there is one, otherwise the invitation code; an accepted
    // invitation takes it from the registration answer. The last case names Bob but does not
    // record him, since he was not invited by code.
    const std::vector<Case> cases{
        {"random partner", {}, std::nullopt, {}, false},
        {"invited by code, name unknown", {Kind::Inviting, "BOB123", {}, {}}, std::nullopt, "BOB123", true},
        {"invited by code, name known", {Kind::Inviting, "BOB123", {}, "Bob"}, std::nullopt, "Bob", true},
        {"accepting the inviter's invitation", {Kind::Invited, {}, "bob", {}}, Json("Bob"), "Bob", false},
    };
    for (const auto& c : cases) {
        cloud = std::make_shared<HoldingCloud>();
        auto answer = registered();
        if (c.answerName) answer["name"] = *c.answerName;
        for (const auto* f : {"addToQueueTrade", "addTradeInvitation", "acceptTradeInvitation"})
            cloud->answers[QString::fromLatin1(f)] = answer;
        std::vector<online::PlayedPlayer> metPlayers;
        trade::TraderCard me;
        me.name = QStringLiteral("Ann");
        // Captures a list local to this round of the loop, while the connection is a fixture
        // member that would outlive it; the reset at the end of the round keeps the reference from
        // dangling.
        me.recordPlayedPlayer = [&](const online::PlayedPlayer& p) { metPlayers.push_back(p); };
        connection = std::make_unique<trade::TradeConnection>(cloud, me);
        std::vector<QString> progress;
        trade::TradeConnection::Callbacks callbacks;
        callbacks.progress = [&](const QString& text) { progress.push_back(text); };
        connection->start(c.how, callbacks);
        ASSERT_TRUE(waitingForPartner()) << c.name;
        const QString expected =
            c.waitingFor.isEmpty()
                ? QStringLiteral("draftmaster_connected")
                : base::Localization::format(QStringLiteral("connecting_to_second_player"), {c.waitingFor});
        // Searched for rather than compared with the whole list, as other progress texts may be
        // reported too.
        EXPECT_NE(std::find(progress.begin(), progress.end(), expected), progress.end()) << c.name;
        match();
        deliver({hello(1)});
        // Fatal on a mismatch, because the first element is read below.
        ASSERT_EQ(metPlayers.size(), c.met ? 1u : 0u) << c.name;
        if (c.met) {
            // The record is pieced together: the code comes from the start options, the uid from
            // the match, and the name and badge from the greeting. With the name unknown at the
            // start it is still "Bob" here.
            EXPECT_EQ(metPlayers[0].code, QStringLiteral("BOB123"));
            EXPECT_EQ(metPlayers[0].uid, QStringLiteral("bob"));
            EXPECT_EQ(metPlayers[0].name, QStringLiteral("Bob"));
            EXPECT_EQ(metPlayers[0].badgeId, 4);
        }
        connection.reset();
    }
}

} // namespace
