// The clan chat's screens load without a QML warning and show what their state says: own and
// other members' messages and events, the input row or the age notice, the message overlay, the
// emoji picker and the reactions sheet.
#include "fakecloud.h"
#include "faketransport.h"
#include "screentest.h"

#include "chatscreens.h"
#include "clans/clanchat.h"
#include "clanscreens.h"
#include "storage/stateservice.h"

#include <QDateTime>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

Json member(const std::string& id, int role, bool me, const std::string& lgn) {
    return Json{{"lgn", lgn},          {"memberId", id}, {"role", role}, {"joinDate", 0}, {"donated", 0},
                {"lastActiveDate", 0}, {"wins", 0},      {"scored", 0},  {"diff", 0},     {"me", me}};
}

// A first log with one line of each sort: an event, an own message, another member's message with
// reactions and a deleted message. The dates run from 1000 to 4000, and the deleted line still
// counts, so the chat holds 4 rows.
cloud::DocumentSnapshot sampleLog() {
    cloud::DocumentSnapshot s;
    s.path = clanLogPath("K");
    s.initial = true;
    const auto msg = [](std::int64_t date, const std::string& id, const std::string& lgn,
                        const std::string& text) {
        return Json{{"actionNum", 100}, {"lgn1", lgn}, {"date", date}, {"msg", text}, {"memberId", id}};
    };
    // Markup in the name and text would change the display if it were read as rich text, and the
    // %2 would be replaced if the text went through a later QString::arg call.
    Json reacted = msg(3000, "b", "<b>Bo</b>", "<i>look</i> %2");
    reacted["reactions"] = Json{{"\U0001F600", 5}, {"\U0001F44D", 3}, {"\U0001F622", 2}, {"\u2764\uFE0F", 1}};
    Json deleted = msg(4000, "b", "Bo", "gone");
    deleted["clrLgn"] = "Me";
    s.changes = {logDocument("K", "e1", Json{{"actionNum", 1}, {"lgn1", "<b>Ann</b>"}, {"date", 1000}}),
                 logDocument("K", "mine", msg(2000, "me", "Me", "hello")),
                 logDocument("K", "theirs", reacted), logDocument("K", "gone", deleted)};
    return s;
}

// Fixture that feeds the chat screens from fakes: scope.cloud delivers log documents to listeners,
// and transport records the calls the screens send and answers them on demand. Member order
// matters, since destruction runs backwards: the two view models go first, then the cloud, its
// transport and finally the scope they were made in.
class ChatScreens : public test::ScreenTest {
protected:
    // The cloud is put into the harness's services before a test loads a view, so the screens find
    // the fake. Age 18 is the lowest that shows chat lines; tests for other ages store their own
    // value before loading.
    ChatScreens() {
        harness.services().put(&cloud);
        storage::StateService().setChatAge(18);
        auto c = minimalClan();
        c["members"] = Json::array({member("me", 0, true, "Me"), member("b", 2, false, "<b>Bo</b>")});
        clanModel.onMyClanResult(0, false, decodeClanData(c));
        chat.setClanId("K");
        chat.setShowChatMessages(true);
        chat.setClan(clanModel.clan());
    }
    // The services were given a bare pointer to cloud, so it is taken out here, while the member
    // still exists.
    ~ChatScreens() override { harness.services().put<ClanCloud>(nullptr); }
    // childItems() returns a copy of the list, so deleting items while looping over it leaves the
    // loop intact.
    void TearDown() override {
        test::ScreenTest::TearDown();
        // The views go before the models they show, and their last events run here.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.settle(50);
    }

    // Loads the view first, so that it is listening when the log is delivered, then waits for the
    // rows to slide in. Returns null when the view doesn't load, which callers check before using
    // it.
    QQuickItem* loadChat() {
        QQuickItem* view = harness.load("ChatView",
                                        {{"mainClanModel", QVariant::fromValue<QObject*>(&clanModel)},
                                         {"viewModel", QVariant::fromValue<QObject*>(&chat)}},
                                        "Zorv.Clans");
        if (!view) return nullptr;
        scope.cloud->deliver(clanLogPath("K"), sampleLog());
        harness.settle(400);
        return view;
    }
    void expectNoWarnings() {
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    }
    // isVisible() is true only if the item's parents are visible too, so an item in a hidden
    // overlay counts as not shown. A missing item gives false as well, so a false result doesn't
    // tell hidden from absent.
    static bool shown(QQuickItem* root, const char* name) {
        auto* item = test::findItem(root, name);
        return item && item->isVisible();
    }

    FakeCloudScope scope;
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The screens, and the clan objects made under the harness's engine, call the fake.
    ClanCloud cloud{transport};
    MainClanObservableObject clanModel{&harness.engine()};
    ChatViewModel chat{&harness.engine()};
};

TEST_F(ChatScreens, TheChatShowsOwnAndOtherMessagesEventsAndTheInputRow) {
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(chat.listening());
    EXPECT_EQ(chat.count(), 4);
    EXPECT_TRUE(shown(view, "ownMessage"));
    EXPECT_TRUE(shown(view, "otherMessage"));
    EXPECT_TRUE(shown(view, "eventRow"));
    EXPECT_TRUE(shown(view, "inputRow"));
    EXPECT_FALSE(shown(view, "ageNotice"));
    EXPECT_FALSE(shown(view, "messageOverlay"));
    // Other players' names and messages are never read as markup.
    auto* eventText = qobject_cast<QQuickItem*>(test::findItem(view, "eventText"));
    ASSERT_NE(eventText, nullptr);
    EXPECT_EQ(eventText->property("textFormat").toInt(), 0 /* Text.PlainText */);
    EXPECT_TRUE(eventText->property("text").toString().contains("<b>Ann</b>"));
    expectNoWarnings();
    // Pictures are written only when the variable is set; an ordinary run leaves no files.
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/ChatView.png");
}

TEST_F(ChatScreens, TheListOpensAtItsNewestLineAndFollowsNewOnes) {
    // The view is loaded by hand, because loadChat() would deliver the short sample first and the
    // long list would no longer be the first.
    QQuickItem* view = harness.load("ChatView",
                                    {{"mainClanModel", QVariant::fromValue<QObject*>(&clanModel)},
                                     {"viewModel", QVariant::fromValue<QObject*>(&chat)}},
                                    "Zorv.Clans");
    ASSERT_NE(view, nullptr);
    cloud::DocumentSnapshot many;
    many.initial = true;
    // Ids are padded to run from m01 to m40, so they sort as text in the same order as their
    // dates.
    for (int i = 1; i <= 40; ++i)
        many.changes.push_back(logDocument(
            "K", QString("m%1").arg(i, 2, 10, QChar('0')),
            Json{
                {"actionNum", 100}, {"lgn1", "Bo"}, {"date", 1000 * i}, {"msg", "line"}, {"memberId", "b"}}));
    scope.cloud->deliver(clanLogPath("K"), many);
    QQuickItem* list = test::findItem(view, "messageList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("loaded").toBool(); }, 2000));
    harness.settle(50);
    EXPECT_TRUE(list->property("atYEnd").toBool()) << "the first list is shown at its end at once";
    // A list that fits the view is at its end without scrolling; a positive contentY shows that
    // the 40 lines really overflow it.
    EXPECT_GT(list->property("contentY").toDouble(), 0);

    // The old position is needed because atYEnd is already true before the new row arrives; only a
    // larger contentY proves that the list moved. The date 99000 puts the row after the last one,
    // 40000.
    const double before = list->property("contentY").toDouble();
    cloud::DocumentSnapshot added;
    added.changes.push_back(logDocument(
        "K", "new",
        Json{{"actionNum", 100}, {"lgn1", "Me"}, {"date", 99'000}, {"msg", "hey"}, {"memberId", "me"}}));
    scope.cloud->deliver(clanLogPath("K"), added);
    // A later line is scrolled to (smoothly, so only its end is checked).
    EXPECT_TRUE(harness.settleUntil(
        [&] { return list->property("atYEnd").toBool() && list->property("contentY").toDouble() > before; },
        2000));
    expectNoWarnings();
}

TEST_F(ChatScreens, WithoutTheAgeTheNoticeTakesTheInputsPlace) {
    storage::StateService().setChatAge(17);
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(shown(view, "ageNotice"));
    EXPECT_FALSE(shown(view, "inputRow"));
    expectNoWarnings();
}

TEST_F(ChatScreens, TheOverlayAndItsEmojiPickerOpenOverTheChat) {
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    auto* actions = view->findChild<ChatActions*>("chatActions");
    ASSERT_NE(actions, nullptr);

    // The second argument is the height at which the message stands in the view. At 900 the box
    // would run past the bottom, so it is moved up to end 5 above the view's lower edge.
    actions->selectMessage("theirs", 900);
    harness.settle(200);
    ASSERT_TRUE(shown(view, "messageOverlay"));
    EXPECT_TRUE(shown(view, "reportAction"));
    EXPECT_FALSE(shown(view, "deleteAction")) << "a member may not delete another's message";
    auto* box = test::findItem(view, "overlayBox");
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->y() + box->height(), view->height() - 5, 0.5) << "raised to stay on screen";
    EXPECT_NEAR(box->x(), view->width() * 0.05, 0.5);

    actions->selectMessage("mine", 100);
    harness.settle(200);
    EXPECT_TRUE(shown(view, "deleteAction"));
    // Another member's box starts at 5 percent of the width and an own one at 30 percent: in a
    // view 400 wide, at 20 and 120.
    EXPECT_NEAR(box->x(), view->width() * 0.3, 0.5);
    EXPECT_NEAR(test::findItem(box, "overlayCell")->mapToItem(view, {0, 0}).y(), 100, 0.5)
        << "the lifted copy stands where the message stands, the reactions above it";

    test::findItem(view, "messageOverlay")->setProperty("showEmojiPicker", true);
    harness.settle(400);
    EXPECT_TRUE(shown(view, "emojiPicker"));
    expectNoWarnings();
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/ChatOverlay.png");

    // Closing also resets showEmojiPicker, so the next message lifted doesn't open with the picker
    // already up.
    actions->closeOverlay();
    harness.settle(400);
    EXPECT_FALSE(shown(view, "messageOverlay"));
    EXPECT_FALSE(test::findItem(view, "messageOverlay")->property("showEmojiPicker").toBool());
    expectNoWarnings();
}

// Played as a player does: a long press lifts the message (its copy over the message, with the
// same time), a tap on a quick reaction sends it for that message, and the stored reaction shows.
TEST_F(ChatScreens, ALongPressAndATapOnAQuickReactionReactToTheMessage) {
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    QQuickItem* message = test::findItem(view, "ownMessage");
    ASSERT_NE(message, nullptr);
    // Rows slide in from the right as the log arrives: press the bubble once it has come to rest,
    // and hold it until the long press has lifted the message.
    const QPoint bubble = harness.restingCentre([&] { return test::findItem(message, "messageBubble"); });
    ASSERT_GE(bubble.x(), 0) << "the message never came to rest";
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, bubble);
    const bool lifted = harness.settleUntil([&] { return shown(view, "messageOverlay"); });
    // The button is released before the assertion, since a failed ASSERT leaves the test at once
    // and would keep it pressed.
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, bubble);
    ASSERT_TRUE(lifted);
    harness.settle(100);

    QQuickItem* copy = test::findItem(view, "overlayCell");
    ASSERT_NE(copy, nullptr);
    // Message and copy sit in different parts of the item tree, so their positions are compared in
    // scene coordinates, to within one pixel.
    EXPECT_NEAR(copy->mapToScene({0, 0}).y(), message->mapToScene({0, 0}).y(), 1.0);
    EXPECT_NEAR(copy->mapToScene({0, 0}).x(), message->mapToScene({0, 0}).x(), 1.0);
    EXPECT_EQ(test::findItem(copy, "messageTime")->property("text"),
              test::findItem(message, "messageTime")->property("text"));

    // Earlier calls are dropped, so a non-empty list and its last entry speak for the tap alone.
    transport->sent.clear();
    QQuickItem* heart = test::findItem(view, "quickReaction0");
    ASSERT_NE(heart, nullptr);
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findItem(view, "quickReaction0"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }, 2000))
        << "the tap reached the reaction, not the area that closes the overlay";
    EXPECT_EQ(transport->sent.back().name, "setRectionToClanMsg");
    EXPECT_EQ(transport->sent.back().payload.value("msgId", ""), "mine");
    EXPECT_EQ(transport->sent.back().payload.value("reaction", ""), "\u2764\uFE0F");
    harness.settle(100);
    // The overlay closes on the tap itself: the server's answer is given only afterwards.
    EXPECT_FALSE(shown(view, "messageOverlay"));
    transport->answer(Json{{"res", 0}});

    // The server stored it; the listener brings the line with its count.
    cloud::DocumentSnapshot stored;
    // A Modified change carries the whole line under the same id, now with its count. The check
    // below goes through the old message pointer, so the row has to be updated in place and not
    // rebuilt.
    stored.changes.push_back(logDocument("K", "mine",
                                         Json{{"actionNum", 100},
                                              {"lgn1", "Me"},
                                              {"date", 2000},
                                              {"msg", "hello"},
                                              {"memberId", "me"},
                                              {"reactions", Json{{"\u2764\uFE0F", 1}}}},
                                         backend::ChangeType::Modified));
    scope.cloud->deliver(clanLogPath("K"), stored);
    EXPECT_TRUE(harness.settleUntil([&] { return shown(message, "reactionsControl"); }, 2000));
    EXPECT_FALSE(test::findItem(view, "chatToast")->property("isPresented").toBool())
        << test::findItem(view, "chatToast")->property("text").toString().toStdString();
    expectNoWarnings();
}

// A tap beside the overlay closes it and sends nothing.
TEST_F(ChatScreens, ATapBesideTheOverlayClosesIt) {
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    auto* actions = view->findChild<ChatActions*>("chatActions");
    actions->selectMessage("theirs", 300);
    harness.settle(200);
    ASSERT_TRUE(shown(view, "messageOverlay"));
    transport->sent.clear();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(int(view->width()) - 5, 20));
    EXPECT_TRUE(harness.settleUntil([&] { return !shown(view, "messageOverlay"); }, 2000));
    EXPECT_TRUE(transport->sent.empty());
    expectNoWarnings();
}

// A message's time is said again as time passes, in the list as in the lifted copy.
TEST_F(ChatScreens, MessageTimesMoveOnWithTheClock) {
    QQuickItem* view = harness.load("ChatView",
                                    {{"mainClanModel", QVariant::fromValue<QObject*>(&clanModel)},
                                     {"viewModel", QVariant::fromValue<QObject*>(&chat)}},
                                    "Zorv.Clans");
    ASSERT_NE(view, nullptr);
    cloud::DocumentSnapshot fresh;
    fresh.initial = true;
    // Stamped with the present moment, so its shown time has to change within the 3.5 seconds
    // waited below; an old message could keep the same text for much longer.
    fresh.changes.push_back(logDocument("K", "now",
                                        Json{{"actionNum", 100},
                                             {"lgn1", "Me"},
                                             {"date", QDateTime::currentMSecsSinceEpoch()},
                                             {"msg", "just now"},
                                             {"memberId", "me"}}));
    scope.cloud->deliver(clanLogPath("K"), fresh);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "ownMessage"); }, 2000));
    QQuickItem* time = test::findItem(test::findItem(view, "ownMessage"), "messageTime");
    const QString first = time->property("text").toString();
    auto* actions = view->findChild<ChatActions*>("chatActions");
    // The message is lifted before its time changes, so the copy has to follow the clock too and
    // can't just take over the new text when it is made.
    actions->selectMessage("now", 200);
    EXPECT_TRUE(harness.settleUntil([&] { return time->property("text").toString() != first; }, 3500))
        << first.toStdString();
    harness.settle(50);
    EXPECT_EQ(test::findItem(test::findItem(view, "overlayCell"), "messageTime")->property("text"),
              time->property("text"));
    expectNoWarnings();
}

TEST_F(ChatScreens, TheReactionsSheetListsWhoReacted) {
    QQuickItem* view = loadChat();
    ASSERT_NE(view, nullptr);
    auto* actions = view->findChild<ChatActions*>("chatActions");
    ASSERT_NE(actions, nullptr);
    // The sheet shows its loading sign until answer() is called, so that state is checked first;
    // the rows take its place afterwards.
    actions->openReactions("theirs");
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    EXPECT_EQ(transport->sent.back().name, "getReactionsToMsg");
    EXPECT_TRUE(shown(view, "reactionsLoading"));
    transport->answer(Json{
        {"res", 0},
        {"reactions", Json::array({Json{{"lgn1", "Me"}, {"memberId", "me"}, {"reaction", "x"}},
                                   Json{{"lgn1", "<b>Bo</b>"}, {"memberId", "b"}, {"reaction", "y"}}})}});
    harness.settle(400);
    EXPECT_TRUE(shown(view, "reactionRows"));
    EXPECT_FALSE(shown(view, "reactionsLoading"));
    expectNoWarnings();
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/ChatReactions.png");
}

TEST_F(ChatScreens, TheHostBuildsTheChatForTheStoredAgeAndLeavingStopsItsListener) {
    // 17 and 18 are the two sides of the age limit: the event row shows for both, messages and
    // input for 18 alone.
    for (const int age : {17, 18}) {
        SCOPED_TRACE(age);
        storage::StateService().setChatAge(age);
        QQuickItem* host = harness.load(
            "ClanLogView", {{"mainClanModel", QVariant::fromValue<QObject*>(&clanModel)}}, "Zorv.Clans");
        ASSERT_NE(host, nullptr);
        harness.settle(200);
        EXPECT_TRUE(shown(host, "chatView"));
        // The host is given no viewModel and makes its own chat. A single listener shows that the
        // fixture's chat isn't listening as well.
        ASSERT_EQ(scope.cloud->listeners.size(), 1u);
        scope.cloud->deliver(clanLogPath("K"), sampleLog());
        harness.settle(300);
        EXPECT_TRUE(shown(host, "eventRow"));
        EXPECT_EQ(shown(host, "ownMessage"), age > 17) << "chat lines only for an age over 17";
        EXPECT_EQ(shown(host, "inputRow"), age > 17);
        expectNoWarnings();
        // Deleting the host must end its listener; one left behind would also make the next round
        // count two.
        delete host;
        harness.settle(50);
        EXPECT_TRUE(scope.cloud->listeners.empty());
    }
}

TEST_F(ChatScreens, TheClanMenusChatRowAsksTheAgeFirstAndThenOpensTheChat) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MenuOnStack.qml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The menu opens its screens on the StackView given as navigation, so the test writes a small
    // QML file that puts the menu on one.
    file.write("import QtQuick\nimport QtQuick.Controls\nimport Zorv.Clans\n"
               "StackView {\n  id: stack\n  property MainClanObservableObject clanModel: null\n"
               "  initialItem: MyClanMenuView { navigation: stack; mainClanModel: stack.clanModel }\n}\n");
    // QFile buffers its writes; closing flushes them, so the loader reads the whole file.
    file.close();
    // Age 0 means not yet answered: the dialog comes first and no listener is started. With 18 the
    // chat opens directly.
    for (const int age : {0, 18}) {
        SCOPED_TRACE(age);
        storage::StateService().setChatAge(age);
        QQuickItem* stack =
            harness.loadFile(path, {{"clanModel", QVariant::fromValue<QObject*>(&clanModel)}});
        ASSERT_NE(stack, nullptr);
        harness.settle(100);
        QQuickItem* menu = test::findItem(stack, "myClanMenuView");
        ASSERT_NE(menu, nullptr);
        QMetaObject::invokeMethod(menu, "openRow", Q_ARG(QVariant, QVariant(QStringLiteral("chat"))));
        harness.settle(500);
        EXPECT_EQ(shown(stack, "clanAgeDialog"), age == 0);
        EXPECT_EQ(shown(stack, "clanLogView"), age != 0);
        EXPECT_EQ(scope.cloud->listeners.size(), age != 0 ? 1u : 0u);
        if (age == 0) {
            // Answering the question goes on to the chat the player asked for.
            QMetaObject::invokeMethod(test::findItem(stack, "ageOk"), "clicked");
            EXPECT_TRUE(harness.settleUntil([&] { return shown(stack, "clanLogView"); }, 2000));
            EXPECT_EQ(scope.cloud->listeners.size(), 1u);
        }
        expectNoWarnings();
        delete stack;
        harness.settle(50);
    }
}

// The age wheel turns as the price wheels do: a tap on the age below or above the middle one
// brings it there, and the mouse wheel turns one age a notch; OK stores the age it stands at.
TEST_F(ChatScreens, TheAgeWheelTurnsByATapOnANeighbourAndByTheMouseWheel) {
    storage::StateService().setChatAge(0);
    QQuickItem* dialog = harness.load("ClanAgeDialog", {}, "Zorv.Clans");
    ASSERT_NE(dialog, nullptr);
    QQuickItem* wheel = harness.item("ageWheel");
    ASSERT_NE(wheel, nullptr);
    // The wheel repeats its ages every 100 entries, so the age is the index modulo 100: age501 is
    // entry 501, the age 1, and the wheel starts at entry 500 for age 0.
    const auto age = [&] { return wheel->property("currentIndex").toInt() % 100; };
    ASSERT_EQ(age(), 0);
    ASSERT_TRUE(harness.tap("age501")) << "the age below the middle one";
    // Each tap waits for the wheel to arrive, because the next neighbour is only in place after
    // the turn.
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 1; }));
    ASSERT_TRUE(harness.tap("age502"));
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 2; }));
    ASSERT_TRUE(harness.tap("age501")) << "and the one above";
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 1; }));

    // One notch is 120 units in Qt; a negative delta goes to the next higher age, a positive one
    // back.
    const auto notch = [&](int delta) { test::wheelOver(wheel, delta); };
    // The wheel stands at 1, and 1 + 17 = 18. The notches are sent without waiting between them,
    // so each has to count even while the wheel is still turning.
    for (int i = 0; i < 17; ++i)
        notch(-120);
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 18; })) << age();
    notch(120);
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 17; }));
    notch(-120);
    ASSERT_TRUE(harness.settleUntil([&] { return age() == 18; }));
    ASSERT_TRUE(harness.tap("ageOk"));
    // A new StateService reads the age back, so the value comes from the stored state and not from
    // the dialog.
    EXPECT_EQ(storage::StateService().chatAge(), 18);
    expectNoWarnings();
}

} // namespace
