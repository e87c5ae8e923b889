// The clan's own screen of name, badge, kit and recruitment, played by taps from the clan screens:
// its rows, the two pickers, the creators behind one bar, the leader's save and the member's view.
#include "faketransport.h"
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "clans/clanhelper.h"
#include "clanscreens.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// A clan of two whose second member is the player, in `role` (0 member, 2 co-leader, 3 leader).
Json clanWithMe(int role) {
    auto c = minimalClan();
    c["name1"] = 40;
    c["name2"] = 300;
    c["open"] = 0;
    const auto member = [](const std::string& id, int r, bool me, const std::string& lgn) {
        return Json{{"lgn", lgn},
                    {"memberId", id},
                    {"role", r},
                    {"joinDate", 1'600'000'000'000},
                    {"donated", 0},
                    {"wins", 0},
                    {"lastActiveDate", 1'700'000'000'000},
                    {"scored", 0},
                    {"diff", 0},
                    {"me", me}};
    };
    c["members"] =
        Json::array({member("a", role == 3 ? 0 : 3, false, "Ann"), member("me", role, true, "Me")});
    return c;
}

QString word(int i) {
    return QString::fromLatin1(ClanHelper::words()[std::size_t(i)]);
}

class ClanEditScreen : public test::ScreenTest {
protected:
    ClanEditScreen() { harness.services().put(&cloud); }
    ~ClanEditScreen() override { harness.services().put<ClanCloud>(nullptr); }

    // The clan entry at the bottom of the stack, as the game holds it, looked up with `answer`.
    bool openClans(const Json& answer) {
        stack = harness.loadFile(test::fixturesDir() + "/clans/start_stack.qml");
        if (!stack || !harness.settleUntil([&] { return !transport->sent.empty(); })) return false;
        harness.settle(100);
        transport->answer(answer);
        return true;
    }
    // The player's clan, then its information row of the side menu.
    bool openOwnClan(int role) {
        if (!openClans(Json{{"res", 0}, {"clan", clanWithMe(role)}})) return false;
        if (!harness.settleUntil([&] { return harness.item("myClanMenuView"); })) return false;
        if (!harness.tap("sideMenuButton") || !harness.tap("sideRow_info")) return false;
        return topBecomes("createClanView");
    }
    QQuickItem* top() const { return stack->property("currentItem").value<QQuickItem*>(); }
    bool topBecomes(const char* name) {
        return harness.settleUntil([&] { return top() && top()->objectName() == name; });
    }
    // The visible items `name` on the top screen.
    int shownOnTop(const char* name) const { return int(test::findItems(top(), name, true).size()); }
    QString onTop(const char* name) const {
        QQuickItem* item = test::findVisibleItem(top(), name);
        return item ? item->property("text").toString() : QString();
    }
    // True once nothing lies over the button `name` any more (a sheet slides away, its dim fades).
    bool cleared(const char* name) {
        return harness.settleUntil([&] { return harness.seenOnTop(name); }, 5000);
    }
    bool presented(const char* name) const {
        QQuickItem* item = harness.anyItem(name);
        return item && item->property("isPresented").toBool();
    }
    // Turns the picker wheel `name` by `notches` rows with the mouse wheel.
    bool turn(const char* name, int notches) {
        QQuickItem* wheel = harness.item(name);
        if (!wheel || harness.restingCentre([&] { return wheel; }).x() < 0) return false;
        const int from = wheel->property("currentIndex").toInt();
        for (int i = 0; i < notches; ++i) {
            test::wheelOver(wheel, -120);
            harness.settle(30);
        }
        const bool turned = harness.settleUntil(
            [&] { return wheel->property("currentIndex").toInt() == from + notches; }, 3000);
        EXPECT_TRUE(turned) << name << " stands at " << wheel->property("currentIndex").toInt() << ", from "
                            << from;
        return turned;
    }
    // With ZORV_CLAN_SHOTS set, the window as the player sees it now, for a look by eye.
    void shoot(const char* name) {
        if (!qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS")) return;
        harness.settle(800);
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/" + name + ".png");
    }
    QString upper(const char* key) const {
        return base::Localization::text(QString::fromLatin1(key)).toUpper();
    }

    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The screens, and the clan objects made under the harness's engine, call the fake.
    ClanCloud cloud{transport};
    QQuickItem* stack = nullptr;
};

// The leader's screen: four rows, each its label, its value and CHANGE side by side in its own
// band, the title of a customisable clan, and SAVE, which tells that nothing changed rather than
// send the clan as it is.
TEST_F(ClanEditScreen, TheLeaderSeesTheRowsAndIsToldWhenNothingChanged) {
    ASSERT_TRUE(openOwnClan(3));
    EXPECT_EQ(onTop("barTitle"), upper("customize_clan"));
    const struct {
        const char* label;
        const char* key;
        const char* value;
        const char* change;
    } rows[] = {{"nameLabel", "name", "nameWord1", "changeNameButton"},
                {"badgeLabel", "badge", "editedBadge", "changeBadgeButton"},
                {"kitLabel", "kit", "editedKit", "changeKitButton"},
                {"typeLabel", "recruitment", "clanTypeValue", "changeTypeButton"}};
    double lastY = -1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        QQuickItem* label = harness.item(row.label);
        QQuickItem* value = harness.item(row.value);
        QQuickItem* change = harness.item(row.change);
        ASSERT_TRUE(label && value && change);
        EXPECT_EQ(label->property("text").toString(), upper(row.key));
        EXPECT_EQ(change->property("text").toString(), upper("change"));
        const QRectF l = test::sceneRect(label), v = test::sceneRect(value), c = test::sceneRect(change);
        EXPECT_LT(l.center().x(), v.center().x());
        EXPECT_LT(v.center().x(), c.center().x()) << "label, value and CHANGE from left to right";
        EXPECT_NEAR(c.center().y(), l.center().y(), 2);
        EXPECT_GT(l.center().y(), lastY) << "the rows follow one another down the screen";
        lastY = l.center().y();
    }
    EXPECT_EQ(harness.textOf("nameWord1"), word(40));
    EXPECT_EQ(harness.textOf("nameWord2"), word(300));
    EXPECT_EQ(harness.textOf("clanTypeValue"), upper("clan_open"));
    shoot("clan_edit_leader");

    const auto sent = transport->sent.size();
    EXPECT_EQ(harness.textOf("saveClanButton"), upper("save"));
    ASSERT_TRUE(harness.tap("saveClanButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return presented("clanNoChangesToast"); }));
    EXPECT_EQ(harness.anyItem("clanNoChangesToast")->property("text").toString(),
              base::Localization::text("clan_no_changes"));
    harness.settle(200);
    EXPECT_EQ(transport->sent.size(), sent) << "nothing is sent for a clan as it is";
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// The name and recruitment pickers open at the screen's choice; CANCEL after turning the wheels
// keeps it, OK hands the turned wheels back, and SAVE sends the new name and type.
TEST_F(ClanEditScreen, ThePickersChangeTheNameAndTypeOnlyWhenConfirmed) {
    ASSERT_TRUE(openOwnClan(3));
    ASSERT_TRUE(harness.tap("changeNameButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("chooseClanNameDialog"); }));
    EXPECT_EQ(harness.textOf("chooseClanNameTitle"), base::Localization::text("choose_clan_name"));
    EXPECT_EQ(harness.item("nameWheel_0")->property("currentIndex").toInt(), 40);
    EXPECT_EQ(harness.item("nameWheel_1")->property("currentIndex").toInt(), 300);
    EXPECT_EQ(harness.item("nameWheel_0")->property("count").toInt(), int(ClanHelper::kWordCount));
    ASSERT_TRUE(turn("nameWheel_0", 2));
    ASSERT_TRUE(harness.tap("cancelClanName"));
    ASSERT_TRUE(cleared("changeNameButton")) << "the picker has gone";
    EXPECT_EQ(harness.textOf("nameWord1"), word(40)) << "a cancelled pick changes nothing";

    ASSERT_TRUE(harness.tap("changeNameButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("nameWheel_0"); }));
    EXPECT_EQ(harness.item("nameWheel_0")->property("currentIndex").toInt(), 40)
        << "the wheel starts at the screen's word";
    shoot("clan_name_picker");
    ASSERT_TRUE(turn("nameWheel_0", 3));
    ASSERT_TRUE(turn("nameWheel_1", 1));
    ASSERT_TRUE(harness.tap("confirmClanName"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.textOf("nameWord1") == word(43); }));
    EXPECT_EQ(harness.textOf("nameWord2"), word(301));

    ASSERT_TRUE(harness.tap("changeTypeButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("typeWheel"); }));
    EXPECT_EQ(harness.textOf("chooseClanTypeTitle"), base::Localization::text("choose_clan_recruitment"));
    QQuickItem* wheel = harness.item("typeWheel");
    EXPECT_EQ(wheel->property("count").toInt(), 2);
    EXPECT_EQ(test::findItem(wheel, "wheelRow_0")->property("text").toString(),
              base::Localization::text("clan_open"));
    // Both words centred on the wheel, the chosen one in the middle band and the brighter.
    QQuickItem* open = test::findItem(wheel, "wheelRow_0");
    QQuickItem* closed = test::findItem(wheel, "wheelRow_1");
    const qreal middle = wheel->mapToScene({wheel->width() / 2, 0}).x();
    for (QQuickItem* row : {open, closed})
        EXPECT_NEAR(row->mapToScene({row->width() / 2, 0}).x(), middle, 2) << row->objectName().toStdString();
    QQuickItem* band = test::findItem(wheel, "wheelChoiceBand");
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(open->mapToScene({0, open->height() / 2}).y(), band->mapToScene({0, band->height() / 2}).y(),
                2);
    EXPECT_GT(open->opacity(), closed->opacity());
    ASSERT_TRUE(turn("typeWheel", 1));
    ASSERT_TRUE(harness.tap("confirmClanType"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.textOf("clanTypeValue") == upper("clan_closed"); }));

    ASSERT_TRUE(cleared("saveClanButton")) << "the picker has gone";
    ASSERT_TRUE(harness.tap("saveClanButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return transport->sent.back().name == "changeClanInfo"; }));
    const Json& payload = transport->sent.back().payload;
    EXPECT_EQ(payload["name1"], 43);
    EXPECT_EQ(payload["name2"], 301);
    EXPECT_EQ(payload["open"], 1);
    EXPECT_FALSE(presented("clanNoChangesToast"));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// The badge and kit creators come with one bar each, whose back chevron brings the player back
// to the clan's screen; what the badge creator changed shows there and is the clan's change.
TEST_F(ClanEditScreen, TheCreatorsHaveOneBarWhoseBackReturns) {
    ASSERT_TRUE(openOwnClan(3));
    const qint64 badgeBefore = harness.item("editedBadge")->property("badge1").toLongLong();
    for (const auto& [button, title] :
         {std::pair{"changeBadgeButton", "badge_creator"}, std::pair{"changeKitButton", "kit_creator"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(harness.tap(button));
        ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() != "createClanView"; }));
        harness.settle(400);
        EXPECT_EQ(shownOnTop("barTitle"), 1) << "one bar over the creator";
        EXPECT_EQ(shownOnTop("backButton"), 1);
        EXPECT_EQ(onTop("barTitle"), upper(title));
        shoot(title);
        if (title == std::string("badge_creator")) {
            ASSERT_TRUE(harness.tap("flipButton"));
        }
        ASSERT_TRUE(harness.tapWhenResting([&] { return test::findVisibleItem(top(), "backButton"); }));
        EXPECT_TRUE(topBecomes("createClanView")) << "its back chevron leaves the creator";
    }
    const qint64 badgeAfter = harness.item("editedBadge")->property("badge1").toLongLong();
    EXPECT_NE(badgeAfter, badgeBefore) << "the flipped badge shows on the clan's screen";
    ASSERT_TRUE(harness.tap("saveClanButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return transport->sent.back().name == "changeClanInfo"; }));
    EXPECT_EQ(transport->sent.back().payload["badge1"], std::to_string(badgeAfter));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// A plain member sees the clan's information: the title says so, no CHANGE and no SAVE, and the
// values stand where the leader's do.
TEST_F(ClanEditScreen, AMemberSeesTheClanReadOnly) {
    ASSERT_TRUE(openOwnClan(3));
    const QRectF leaderWord = test::sceneRect(harness.item("nameWord1"));
    delete stack;
    harness.settle(100);
    transport->sent.clear();
    ASSERT_TRUE(openOwnClan(0));
    EXPECT_EQ(onTop("barTitle"), upper("clan_info"));
    for (const char* name :
         {"changeNameButton", "changeBadgeButton", "changeKitButton", "changeTypeButton", "saveClanButton"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shownOnTop(name), 0);
    }
    EXPECT_EQ(harness.textOf("nameWord1"), word(40));
    shoot("clan_info_member");
    EXPECT_EQ(test::sceneRect(harness.item("nameWord1")), leaderWord)
        << "the hidden buttons keep their places";
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

} // namespace
