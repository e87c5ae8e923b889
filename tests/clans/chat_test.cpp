// The clan chat: the lines a listener's deliveries add up to, the one listener the model keeps, who
// may delete what, where the message overlay goes, and the screen's actions on messages.
#include "fakecloud.h"
#include "faketransport.h"
#include "testsupport.h"

#include "backend/backend.h"
#include "base/localization.h"
#include "chatscreens.h"
#include "clans/clanchat.h"
#include "clans/clanserver.h"
#include "clanscreens.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/embeddedtransport.h"
#include "storage/stateservice.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// Looks an expected string up by its key, so the assertions below name keys and hold whatever
// wording a key has.
QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// One entry of a clan's member list with every statistic at zero; only the id, the role and the
// `me` mark vary. The name is the id behind an "n", so member "b" is called "nb".
Json member(const std::string& id, int role, bool me) {
    return Json{{"lgn", "n" + id},     {"memberId", id}, {"role", role}, {"joinDate", 0}, {"donated", 0},
                {"lastActiveDate", 0}, {"wins", 0},      {"scored", 0},  {"diff", 0},     {"me", me}};
}

// A clan "K" with the player "me" in `myRole` and the member "b"; no entry for the player at all
// when myRole is negative.
std::unique_ptr<Clan> clanWithMe(int myRole) {
    // The member list of the minimal clan is replaced, not extended, so "b" and perhaps the player
    // are its only entries.
    auto c = minimalClan();
    c["members"] = Json::array({member("b", 0, false)});
    if (myRole >= 0) c["members"].push_back(member("me", myRole, true));
    return Clan::initWithData(decodeClanData(c));
}

// A chat message is a line with actionNum 100 and a text; the name is derived from the author's id
// as in member(). The tests that hide or select messages depend on both fields being there.
Json message(std::int64_t date, const std::string& memberId, const std::string& msg = "hi") {
    return Json{
        {"actionNum", 100}, {"lgn1", "n" + memberId}, {"date", date}, {"msg", msg}, {"memberId", memberId}};
}
// An event line carries neither a text nor a member id, and an actionNum other than 100, so it
// stays visible when chat messages are hidden and cannot be selected.
Json event(std::int64_t date) {
    return Json{{"actionNum", 1}, {"lgn1", "ann"}, {"date", date}};
}

// The first delivery a listener gets: the lines already stored, marked initial. Deliveries built
// by changes() come after it and are merged into what the model holds.
cloud::DocumentSnapshot initial(std::vector<cloud::DocumentChange> changes) {
    cloud::DocumentSnapshot s;
    s.path = clanLogPath("K");
    s.initial = true;
    s.changes = std::move(changes);
    return s;
}
// A later delivery, holding only the lines that were added or removed since. It is the same
// snapshot as initial() builds, with the flag cleared.
cloud::DocumentSnapshot changes(std::vector<cloud::DocumentChange> changes) {
    auto s = initial(std::move(changes));
    s.initial = false;
    return s;
}

// The ids in the order shown, so that one comparison checks the content, the order and the absence
// of other lines.
QStringList ids(const ChatViewModel& model) {
    QStringList out;
    for (const auto& line : model.messages())
        out << line.id;
    return out;
}

// The member order matters. The fake cloud is made before the model and outlives it, because the
// model takes its listener off the cloud when it is destroyed. The tester watches the model, so it
// comes last and goes first.
class ChatModel : public ::testing::Test {
protected:
    // The clan id is set before a test starts listening, because the listener's path is built from
    // it: "K" gives "ClanLog/K/Log".
    ChatModel() { model.setClanId("K"); }
    FakeCloudScope scope;
    ChatViewModel model;
    // With Fatal reporting, a row signal that does not fit the model's content ends the test run
    // at once instead of being logged.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Sixty lines dated 1000 to 60000 meet a window of fifty, so the ten oldest, d01 to d10, are not
// shown and d11 is the first. A line dated 61000 then moves the window on by one.
TEST_F(ChatModel, HoldsTheFiftyNewestLinesOldestFirstAndANewLinePushesTheOldestOut) {
    // Every stored line here is a chat message, so the list would stay empty without this.
    model.setShowChatMessages(true);
    model.startListening();
    // Asserted rather than expected, since the next line reads the first listener.
    ASSERT_EQ(scope.cloud->listeners.size(), 1u);
    EXPECT_EQ(scope.cloud->listeners.begin()->second.first, "ClanLog/K/Log");

    std::vector<cloud::DocumentChange> stored;
    // Written out of date order: the order shown is by date, not by arrival.
    for (int i = 60; i >= 1; --i)
        stored.push_back(logDocument("K", QString("d%1").arg(i, 2, 10, QChar('0')), message(1000 * i, "b")));
    scope.cloud->deliver(clanLogPath("K"), initial(stored));
    ASSERT_EQ(model.count(), 50);
    EXPECT_EQ(model.messages().front().id, "d11");
    EXPECT_EQ(model.messages().back().id, "d60");
    EXPECT_TRUE(std::is_sorted(model.messages().begin(), model.messages().end(),
                               [](const auto& a, const auto& b) { return a.date < b.date; }));

    // The spies are set up after the first load, so their counts cover the single new line alone.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // 61000 is later than d60's 60000, so the line goes to the end, and the count stays at fifty
    // because d11 leaves at the front.
    scope.cloud->deliver(clanLogPath("K"), changes({logDocument("K", "new", message(61'000, "b"))}));
    ASSERT_EQ(model.count(), 50);
    EXPECT_EQ(model.messages().front().id, "d12");
    EXPECT_EQ(model.messages().back().id, "new");
    // The rows that stayed are not rebuilt, so the list keeps its place.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);

    // A removed line lets the next older one back in.
    scope.cloud->deliver(clanLogPath("K"),
                         changes({logDocument("K", "new", {}, backend::ChangeType::Removed)}));
    // Removing "new" leaves d12 to d60, which is 49 lines. The delivery does not carry d11, so the
    // model must still hold lines that are outside the window it shows.
    EXPECT_EQ(model.messages().front().id, "d11");
    EXPECT_EQ(model.count(), 50);
}

// The flag hides chat messages only. A line with actionNum 100 but no text counts as an event, so
// "e2" is shown in both passes while "m1" appears only in the second.
TEST_F(ChatModel, WithoutTheAgeChatLinesAreHiddenAndEventsKept) {
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show);
        // Each pass has a model of its own. The fixture's model never starts listening in this
        // test, so it takes no part.
        ChatViewModel m;
        m.setClanId("K");
        m.setShowChatMessages(show);
        m.startListening();
        Json noText = event(3000);
        noText["actionNum"] = 100; // a message line without its text is not a chat message
        scope.cloud->deliver(clanLogPath("K"), initial({logDocument("K", "e1", event(1000)),
                                                        logDocument("K", "m1", message(2000, "b")),
                                                        logDocument("K", "e2", noText)}));
        EXPECT_EQ(ids(m), show ? QStringList({"e1", "m1", "e2"}) : QStringList({"e1", "e2"}));
        m.stopListening();
    }
}

// A line that cannot be decoded costs only itself: one has a number for a name, one has no name,
// and the good lines on either side of them are both kept.
TEST_F(ChatModel, ABadDocumentIsSkippedAndAnErrorKeepsTheList) {
    model.startListening();
    Json wrongType = event(2000);
    wrongType["lgn1"] = 7;
    Json noName = event(3000);
    noName.erase("lgn1");
    scope.cloud->deliver(clanLogPath("K"),
                         initial({logDocument("K", "a", event(1000)), logDocument("K", "bad", wrongType),
                                  logDocument("K", "missing", noName), logDocument("K", "z", event(4000))}));
    EXPECT_EQ(ids(model), QStringList({"a", "z"}));

    // A refusal arrives as a snapshot with an error and no changes. Taking it for an empty log
    // would wipe the lines the player is reading.
    cloud::DocumentSnapshot refused;
    refused.error = "PERMISSION_DENIED";
    scope.cloud->deliver(clanLogPath("K"), refused);
    EXPECT_EQ(ids(model), QStringList({"a", "z"}));
}

// The model is held by pointer so that its destruction can be placed at a chosen step and its
// effect on the cloud checked.
TEST_F(ChatModel, KeepsOneListenerAndRemovesItWhenItGoes) {
    auto chat = std::make_unique<ChatViewModel>();
    chat->setClanId("K");
    chat->startListening();
    // The callback is copied out of the fake, so it can still be called after the model has
    // replaced that listener.
    const auto first = scope.cloud->listeners.begin()->second.second;
    chat->startListening();
    // `registered` counts every registration made, `listeners` only the open ones: two starts give
    // 2 and 1, so the second start took the first listener away.
    EXPECT_EQ(scope.cloud->registered, 2);
    EXPECT_EQ(scope.cloud->listeners.size(), 1u);

    // A delivery of the replaced listener that was already on its way changes nothing.
    first(initial({logDocument("K", "old", event(1000))}));
    // Had the late delivery been accepted, the line "old" would be here. The model has to tell its
    // present listener from earlier ones.
    EXPECT_EQ(chat->count(), 0);

    chat->stopListening();
    EXPECT_TRUE(scope.cloud->listeners.empty());
    chat->startListening();
    EXPECT_EQ(scope.cloud->listeners.size(), 1u);
    // Destroyed without stopListening(): the destructor must remove the listener, or the cloud
    // would keep a callback into a model that is gone.
    chat.reset();
    EXPECT_TRUE(scope.cloud->listeners.empty());
}

// The model on the embedded backend with the clan functions' rules: a member of the clan reads
// its lines as they are written; a player of another clan reads none.
TEST(ChatOnTheBackend, AMemberFollowsTheLinesWrittenForThem) {
    // The backend's directory lies inside this home, so the home is declared first and outlives
    // everything that uses it.
    test::TempHome home;
    cloud::CloudConfiguration configuration;
    configuration.backendDir = home.file("backend");
    // The backend apps, their transport and the configuration are shared by the whole process.
    // What earlier tests left is cleared before the new configuration is set, so that the
    // transport is made from it.
    cloud::resetExtraBackendAppHelpers();
    cloud::BackendApp::resetAll();
    cloud::CloudConfiguration::setCurrent(configuration);
    {
        const QString project =
            configuration.app(cloud::FirestoreSecondSimulationAppHelper::appName).projectId;
        // The cast gives access to the backend behind the transport, which the test needs in order
        // to write lines as the server does.
        auto* transport = dynamic_cast<cloud::EmbeddedTransport*>(&cloud::BackendApp::transport());
        ASSERT_NE(transport, nullptr);
        backend::Backend& backend = transport->backendFor(project);
        server::registerFunctions(backend);
        std::optional<cloud::AuthUser> user;
        transport->signInWithGameCenter(
            project, {"G:1", "Ann", {}},
            [&](const std::optional<cloud::AuthUser>& u, const QString&) { user = u; });
        // The answer to a sign-in may come only once the event loop runs, so the test waits for it
        // before it uses the uid.
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.has_value(); }, 2000));
        const std::string uid = user->uid.toStdString();
        // Writes straight to the document store, not as a client, and lets the store choose the
        // id.
        const auto write = [&](const char* clan, std::int64_t date) {
            backend.documents().add(std::string("ClanLog/") + clan + "/Log", event(date));
        };
        // The membership is written directly, with no joinClan call. This one document makes the
        // player a reader of K's log and of no other clan's.
        backend.documents().set("ClanMembers/" + uid, Json{{"clanId", "K"}});
        write("K", 1000);
        write("K", 2000);
        // A line in the other clan gives the second model something it could wrongly show.
        write("L", 2500);

        ChatViewModel model;
        model.setClanId("K");
        QSignalSpy changed(&model, &ChatViewModel::messagesChanged);
        model.startListening();
        // Waits for the first change signal. The two lines of K must have come together by then,
        // and the line of L must not be among them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 2000));
        ASSERT_EQ(model.count(), 2);
        EXPECT_EQ(model.messages().front().date, 1000);

        write("K", 3000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.count() == 3; }, 2000));
        EXPECT_EQ(model.messages().back().date, 3000);

        ChatViewModel other;
        other.setClanId("L");
        other.startListening();
        // There is no event to wait for when nothing is expected, so a fixed time gives an
        // unwanted delivery the chance to arrive.
        QTest::qWait(200);
        EXPECT_EQ(other.count(), 0) << "another clan's log is not read";
    }
    // The inner block has ended by now, and with it the models and their listeners, before the
    // backend they listened on is taken down.
    cloud::resetExtraBackendAppHelpers();
    cloud::BackendApp::resetAll();
    cloud::CloudConfiguration::resetCurrent();
}

// The game's clan watch on the embedded backend: the player follows the clan's record as the
// server writes it, marked as his own, and hears the end of it once removed.
TEST(ClanWatchOnTheBackend, ThePlayerFollowsTheClanRecordUntilRemoved) {
    test::TempHome home;
    cloud::CloudConfiguration configuration;
    configuration.backendDir = home.file("backend");
    cloud::resetExtraBackendAppHelpers();
    cloud::BackendApp::resetAll();
    cloud::CloudConfiguration::setCurrent(configuration);
    {
        // Called before the app is looked up by name below, where it has to be found.
        cloud::FirestoreSecondSimulationAppHelper::shared();
        auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
        ASSERT_NE(app, nullptr);
        auto* transport = dynamic_cast<cloud::EmbeddedTransport*>(&cloud::BackendApp::transport());
        ASSERT_NE(transport, nullptr);
        backend::Backend& backend = transport->backendFor(app->options().projectId);
        server::registerFunctions(backend);
        bool signedIn = false;
        // Ann signs in through the app itself, because the watch further down runs as the app's
        // current user. Bob needs no device and signs in directly at the backend.
        app->auth().signIn({"G:ann", "Ann", {}}, [&](const std::optional<cloud::AuthUser>& u,
                                                     const QString&) { signedIn = u.has_value(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn; }, 2000));
        const std::string ann = app->auth().currentUser()->uid.toStdString();
        const std::string bob = backend.auth().signInWithGameCenter("G:bob", "Bob")->uid;
        const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                        {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
        // Bob creates the clan, which gives him the right to remove Ann later; had Ann created it,
        // she would not be the one to lose the record.
        const std::string id = backend.call("createClan", look, bob).data()["clan"].value("clanId", "");
        ASSERT_FALSE(id.empty());
        ASSERT_EQ(backend.call("joinClan", Json{{"clanId", id}, {"lgn", "Ann"}}, ann).data()["res"], 0);

        std::vector<std::optional<Json>> heard;
        // The call returns a function that ends the watch. An empty value in `heard` means that
        // there is no longer a record to follow.
        const auto stop = ClanTransport::cloud()->watchClan(
            QString::fromStdString(id), [&](const std::optional<Json>& c) { heard.push_back(c); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }, 2000));
        ASSERT_TRUE(heard[0].has_value());
        const ClanData first = decodeClanData(*heard[0]);
        ASSERT_EQ(first.members->size(), 2u);
        // The record is one for all members, so the mark has to depend on who reads it: set on
        // Ann's entry, false or absent on Bob's.
        for (const auto& m : *first.members)
            EXPECT_EQ(m.me.value_or(false), m.memberId == ann) << *m.memberId;

        // A kick changes the record and also ends Ann's right to read it. What she must hear last
        // is the end of the record, not a version without her.
        ASSERT_EQ(backend.call("kickClanMember", Json{{"clanId", id}, {"memberId", ann}}, bob).data()["res"],
                  0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= 2; }, 2000));
        EXPECT_FALSE(heard.back().has_value());
        // Ended here because the callback writes into the local `heard`, which goes away with this
        // block.
        stop();
    }
    cloud::resetExtraBackendAppHelpers();
    cloud::BackendApp::resetAll();
    cloud::CloudConfiguration::resetCurrent();
}

// The overlay keeps 5 from either edge. With a screen of 800 and an overlay of 200 its top may be
// at most 800 - 200 - 5 = 595, so 700 becomes 595, while 0 and -40 become 5. The bottom limit wins
// where both cannot hold: 800 - 900 - 5 = -105.
TEST(ChatOverlay, ValidOffsetKeepsTheOverlayOnScreen) {
    struct Case {
        const char* what;
        double screen, overlay, y, expected;
    };
    const Case cases[] = {
        {"where the row stands", 800, 200, 300, 300},
        {"near the bottom: raised to 5 above it", 800, 200, 700, 595},
        {"above the top: 5 below it", 800, 200, -40, 5},
        {"never reported (0): 5 below the top", 800, 200, 0, 5},
        {"taller than the screen: the bottom stays on it", 800, 900, 300, -105},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(validOffset(c.screen, c.overlay, c.y), c.expected) << c.what;
}

// Role 0 may delete only his own lines, roles 2 and 3 any line, even one without an author. A
// player who has no entry in the clan may delete nothing, not even a line that bears his id.
TEST(ChatOverlay, WhoMayDeleteAMessage) {
    ClanLog own, others, nobody;
    own.memberId = "me";
    others.memberId = "b";
    nobody.memberId = "";
    struct Case {
        const char* what;
        int myRole;
        bool own, others, nobody;
    };
    const Case cases[] = {
        {"member", 0, true, false, false},
        {"co-leader", 2, true, true, true},
        {"leader", 3, true, true, true},
        {"no member entry", -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clan = clanWithMe(c.myRole);
        EXPECT_EQ(mayDeleteLine(*clan, own), c.own);
        EXPECT_EQ(mayDeleteLine(*clan, others), c.others);
        EXPECT_EQ(mayDeleteLine(*clan, nobody), c.nobody);
        // An empty member id must match nobody. This holds for every role, so a leader may delete
        // such a line without its being shown as his own.
        EXPECT_FALSE(isOwnLine(*clan, nobody));
    }
}

// The chat screen's actions over a hand-answered clan transport.
class ChatScreenActions : public ::testing::Test {
protected:
    // Brings the screen to a usual state: a player old enough to write, who is a plain member, and
    // a log with his own message, another's, an event and a deleted message. The log is delivered
    // before the actions get the chat, so every test can select at once.
    ChatScreenActions() {
        storage::StateService().setChatAge(18);
        clanModel.showClan(clanWithMe(0));
        chat.setClanId("K");
        chat.setShowChatMessages(true);
        chat.setClan(clanModel.clan());
        chat.startListening();
        scope.cloud->deliver(clanLogPath("K"), initial({logDocument("K", "mine", message(1000, "me")),
                                                        logDocument("K", "theirs", message(2000, "b")),
                                                        logDocument("K", "event", event(3000))}));
        // `clrLgn` holds the name of the member who deleted a message. Its presence makes the line
        // a deleted one, though this one still has its text.
        Json deleted = message(4000, "b");
        deleted["clrLgn"] = "boss";
        scope.cloud->deliver(clanLogPath("K"), changes({logDocument("K", "gone", deleted)}));
        actions.setMainClanModel(&clanModel);
        actions.setChat(&chat);
    }

    // The toast text shown once the toast's delay has run; "" when none was raised.
    QString toast() {
        // The toast is raised by a timer, and the fake runs timers only when told to. Without this
        // step every toast would look as if it had not been raised.
        transport->runTimers();
        return actions.showToast() ? actions.toastText() : QString();
    }

    // The first member, so that it is in place before the constructor's body stores the chat age.
    test::TempHome home;
    FakeCloudScope scope;
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The chat objects made under it call the fake.
    FakeTransportEngine engine{transport};
    MainClanObservableObject clanModel{engine.parent()};
    ChatViewModel chat{engine.parent()};
    // The last member and so the first destroyed, since it is given pointers to the clan model and
    // the chat declared above.
    ChatActions actions{engine.parent()};
};

// The field is emptied when the message is sent, not when the answer comes. A failed send puts the
// text back, but only while the field is still empty.
TEST_F(ChatScreenActions, SendingClearsTheFieldAndAFailureGivesTheTextBack) {
    actions.sendMessage();
    EXPECT_TRUE(transport->sent.empty()) << "an empty field sends nothing";

    actions.setNewMessageText("  hello  ");
    actions.sendMessage();
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent.back().name, "sendMsgToClan");
    // The text goes out as typed, spaces included.
    EXPECT_EQ(transport->sent.back().payload, (Json{{"clanId", "K"}, {"msg", "  hello  "}}));
    EXPECT_EQ(actions.newMessageText(), "");
    transport->answer(Json{{"res", 0}});
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(actions.newMessageText(), "");

    struct Case {
        std::optional<Json> answer;
        QString shown;
    };
    // No answer at all is told as a network error; the answers 21, 20 and 1 each have a text of
    // their own.
    const Case cases[] = {{std::nullopt, text("network_error")},
                          {Json{{"res", 21}}, text("you_have_been_muted")},
                          {Json{{"res", 20}}, text("operation_limit_exceeded")},
                          // Removed from the clan meanwhile: said so, not as an unknown fault.
                          {Json{{"res", 1}}, text("clan_you_were_removed")}};
    for (const Case& c : cases) {
        // Puts the last case's toast away, so that toast() cannot report an old text as the new
        // one.
        actions.setShowToast(false);
        actions.setNewMessageText("lost?");
        actions.sendMessage();
        EXPECT_EQ(actions.newMessageText(), "");
        transport->answer(c.answer);
        EXPECT_EQ(actions.newMessageText(), "lost?");
        EXPECT_EQ(toast(), c.shown);
    }

    // A text typed while the send was on its way stays.
    actions.setNewMessageText("first");
    actions.sendMessage();
    actions.setNewMessageText("second");
    // The failure would bring back "first", but the field already holds "second", and what the
    // player typed last must not be overwritten.
    transport->answer(std::nullopt);
    EXPECT_EQ(actions.newMessageText(), "second");
}

TEST_F(ChatScreenActions, OnlyLiveMessagesOpenTheOverlayAndItOffersWhatThePlayerMayDo) {
    // An event, a deleted message and an id that is not in the list: none of them opens the
    // overlay.
    for (const char* id : {"event", "gone", "unknown"}) {
        actions.selectMessage(id, 100);
        EXPECT_FALSE(actions.hasSelection()) << id;
    }
    actions.selectMessage("mine", 120);
    ASSERT_TRUE(actions.hasSelection());
    EXPECT_EQ(actions.offsetY(), 120);
    EXPECT_TRUE(actions.selectedOwn());
    EXPECT_TRUE(actions.selectedMayDelete());
    EXPECT_EQ(actions.selectedLine().value("id").toString(), "mine");

    // Selecting another line while the overlay is open moves it there, and what it offers is
    // worked out anew for that line.
    actions.selectMessage("theirs", 300);
    EXPECT_FALSE(actions.selectedOwn());
    EXPECT_FALSE(actions.selectedMayDelete());
    // The delete row is not offered, and the action does not go behind the overlay's back.
    actions.deleteMessage();
    // The overlay closes even though nothing was sent, so a refused action does not leave it
    // standing.
    EXPECT_FALSE(actions.hasSelection());
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(ChatScreenActions, AReactionIsSentEveryTimeAndTwoEmojiAreRefusedWithTheirOwnText) {
    const QString thumbs = QString::fromUtf8("\U0001F44D");
    // The same emoji is chosen twice on purpose: the screen must not take the second choice for a
    // repetition and drop it.
    for (int i = 0; i < 2; ++i) {
        actions.selectMessage("theirs", 0);
        actions.chooseReaction(thumbs);
        EXPECT_FALSE(actions.hasSelection()) << "the overlay closes before the answer";
    }
    ASSERT_EQ(transport->sent.size(), 2u) << "the emoji chosen last time is sent again";
    EXPECT_EQ(transport->sent[1].name, "setRectionToClanMsg");
    EXPECT_EQ(transport->sent[1].payload,
              (Json{{"clanId", "K"}, {"msgId", "theirs"}, {"reaction", thumbs.toStdString()}}));
    transport->answer(Json{{"res", 0}});
    EXPECT_EQ(toast(), "");

    actions.selectMessage("theirs", 0);
    actions.chooseReaction(QString::fromUtf8("\u2764\uFE0F"));
    EXPECT_EQ(transport->sent.size(), 3u) << "a heart with its variation selector is one emoji";
    transport->answer(Json{{"res", 21}});
    EXPECT_EQ(toast(), text("you_have_been_muted"));

    actions.setShowToast(false);
    actions.selectMessage("theirs", 0);
    actions.chooseReaction(QString::fromUtf8("\U0001F600\U0001F622"));
    // The count is still 3, so two emoji are refused on the device and no call is made.
    EXPECT_EQ(transport->sent.size(), 3u);
    EXPECT_FALSE(actions.hasSelection());
    EXPECT_EQ(toast(), text("reaction_one_emoji"));
    // If both keys had the same wording, the check before this one would pass for the wrong toast
    // as well.
    EXPECT_NE(text("reaction_one_emoji"), text("network_error"));
}

// Each case makes exactly one call and ends in one toast. The code 7 has no text of its own, so it
// is shown in the general error text with the number filled in.
TEST_F(ChatScreenActions, DeleteReportAndTakingBackAReactionTellTheirOutcome) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* function;
        Json answer;
        QString shown;
    };
    const std::vector<Case> cases{
        {"delete",
         [&] {
             actions.selectMessage("mine", 0);
             actions.deleteMessage();
         },
         "clearClanMsg", Json{{"res", 0}}, text("msg_deleted")},
        {"report",
         [&] {
             actions.selectMessage("theirs", 0);
             actions.reportMessage();
         },
         "reportClanMsg", Json{{"res", 0}}, text("msg_reported")},
        {"report refused",
         [&] {
             actions.selectMessage("theirs", 0);
             actions.reportMessage();
         },
         "reportClanMsg", Json{{"res", 7}}, formatOnce(text("clan_unknown_error"), {qint64(7)})},
        {"remove reaction",
         [&] {
             actions.openReactions("theirs");
             EXPECT_TRUE(actions.showReactions());
             actions.removeMyReaction();
             EXPECT_FALSE(actions.showReactions());
         },
         "setRectionToClanMsg", Json{{"res", 0}}, text("reaction_removed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the size of 1 below counts this case's call only.
        transport->sent.clear();
        actions.setShowToast(false);
        c.act();
        EXPECT_FALSE(actions.hasSelection());
        ASSERT_EQ(transport->sent.size(), 1u);
        EXPECT_EQ(transport->sent.back().name, c.function);
        // Setting and taking back use one function, and only the absence of the "reaction" key
        // tells them apart.
        EXPECT_FALSE(transport->sent.back().payload.contains("reaction")) << "taking back sends no emoji";
        transport->answer(c.answer);
        EXPECT_EQ(toast(), c.shown);
    }
}

// The age is changed after the actions were made, so they have to read it at each use and not keep
// it. The limit lies between 17 and 18.
TEST_F(ChatScreenActions, TheAgeDecidesWhetherThePlayerMayWrite) {
    for (const auto& [age, allowed] :
         std::vector<std::pair<int, bool>>{{0, false}, {17, false}, {18, true}}) {
        storage::StateService().setChatAge(age);
        EXPECT_EQ(actions.chatAllowed(), allowed) << age;
        actions.setNewMessageText("x");
        // sendMessage() is called whether or not writing is allowed: it must refuse by itself and
        // not count on the screen to hide the field.
        actions.sendMessage();
        EXPECT_EQ(transport->sent.size(), allowed ? 1u : 0u) << age;
        transport->sent.clear();
    }
}

// The three rows are the player's own, one of somebody no longer in the clan, and one with an
// empty member id.
TEST_F(ChatScreenActions, TheReactionsListMarksOnlyThePlayersRowAndKnowsNoOneWhoLeft) {
    ReactionsViewModel reactions{engine.parent()};
    QAbstractItemModelTester tester(&reactions, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy errors(&reactions, &ReactionsViewModel::errorShown);
    EXPECT_TRUE(reactions.isLoading());
    reactions.loadReactions(&clanModel, "theirs");
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent.back().payload, (Json{{"clanId", "K"}, {"msgId", "theirs"}}));
    transport->answer(
        Json{{"res", 0},
             {"reactions", Json::array({Json{{"lgn1", "nme"}, {"memberId", "me"}, {"reaction", "x"}},
                                        Json{{"lgn1", "gone"}, {"memberId", "left"}, {"reaction", "y"}},
                                        Json{{"lgn1", "anon"}, {"memberId", ""}, {"reaction", "z"}}})}});
    EXPECT_FALSE(reactions.isLoading());
    ASSERT_EQ(reactions.rowCount(), 3);
    const auto at = [&](int row, int role) { return reactions.data(reactions.index(row), role); };
    // The hint to click is part of the own row's name and is appended directly, without a
    // separator.
    EXPECT_EQ(at(0, ReactionsViewModel::Name).toString(), "nme" + text("click_to_remove_reaction"));
    EXPECT_TRUE(reactions.isOwnRow(0));
    EXPECT_FALSE(reactions.isOwnRow(2)) << "an empty member id is nobody's";
    // The id "left" is not in the clan's member list, so there is nothing to look up: the row
    // falls back to the plain member role and an Ovr of 45.
    EXPECT_EQ(at(1, ReactionsViewModel::RoleName).toString(), ClanRoles::localizedName(ClanRole::MEMBER));
    EXPECT_EQ(at(1, ReactionsViewModel::Ovr).toLongLong(), 45);
    EXPECT_EQ(errors.count(), 0);

    reactions.loadReactions(&clanModel, "theirs");
    transport->answer(Json{{"res", 20}});
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.back().at(0).toString(), text("operation_limit_exceeded"));
    // A failed load must end the loading state too, or the screen would wait for ever.
    EXPECT_FALSE(reactions.isLoading());
}

// The clan screens' trace (a long press's overlay numbers, each delivery, each lookup) is off
// unless a logging rule turns it on, as every other category of the game.
TEST_F(ChatScreenActions, TheClanScreensTraceNothingUnlessARuleAsksForIt) {
    // A message handler is a plain function pointer, so the lambda can capture nothing and has to
    // collect into a static list.
    static QStringList lines;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString&) {
            if (context.category && QByteArray(context.category).startsWith("zorv.clans"))
                lines << context.category;
        });
    // Does the same things in both rounds, so the logging rules are the only difference between
    // them. The list is emptied first because it outlives each round.
    const auto play = [&] {
        lines.clear();
        actions.selectMessage("mine", 120);
        (void)actions.validOffset(800, 200, 120);
        actions.closeOverlay();
        scope.cloud->deliver(clanLogPath("K"), changes({logDocument("K", "new", message(5000, "b"))}));
        clanModel.loadMyClan();
        return lines;
    };
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(play().isEmpty()) << lines.join(' ').toStdString();
    QLoggingCategory::setFilterRules(QStringLiteral("zorv.clans.*=true"));
    EXPECT_TRUE(play().contains("zorv.clans.chat")) << "the trace is there for a rule that asks";
    EXPECT_TRUE(lines.contains("zorv.clans.screens"));
    // The rules and the handler belong to the whole process and are put back for later tests. The
    // checks above are EXPECTs, so a failure among them does not skip this.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
}

} // namespace
