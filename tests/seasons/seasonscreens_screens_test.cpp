#include "base/userdefaults.h"
#include "cloud/realcontent.h"
#include "packs/packdao.h"
#include "rewards/rewarditem.h"
#include "screentest.h"
#include "seasons/views/seasonviews.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include "seasonscreens_fixture.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

using namespace zorv;
using namespace zorv::seasons;

namespace {

// The art's pictures `item` shows under `root` by that object name: each one loaded and drawn; the
// names (queries such as a tint left off) as a set.
QSet<QString> artPictures(QQuickItem* root, const char* item) {
    QSet<QString> names;
    for (QQuickItem* picture : zorv::test::findItems(root, item, true)) {
        const QUrl source = picture->property("source").toUrl().adjusted(QUrl::RemoveQuery);
        EXPECT_TRUE(source.toString().startsWith("image://art/"))
            << item << ": " << source.toString().toStdString();
        EXPECT_EQ(picture->property("status").toInt(), 1) << item << " is drawn";
        names.insert(source.toString().mid(QStringLiteral("image://art/").size()));
    }
    return names;
}

class SeasonScreensTest : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        store = std::make_shared<fixture::FixtureSeasonStore>();
        harness.services().put<SeasonScreenStore>(store.get());
    }
    void TearDown() override {
        // The views go before the state objects they bind to.
        delete view.data();
        harness.settle(10);
        ScreenTest::TearDown();
        // The harness outlives the fixture's store.
        harness.services().put<SeasonScreenStore>(nullptr);
    }
    SeasonXPObservableData& season(int seasonNum) {
        list = std::make_unique<SeasonListObservableObject>(*store);
        data = std::make_unique<SeasonXPObservableData>(*store, seasonNum, list.get());
        return *data;
    }
    void tap(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        harness.settle(50);
    }
    QQuickItem* openTab(int seasonNum) {
        view = harness.load(
            "SeasonTabView",
            {{"seasonNum", seasonNum}, {"seasonXPObservableData", QVariant::fromValue(data.get())}},
            "Zorv.Seasons");
        return view;
    }
    zorv::test::TempHome home;
    std::shared_ptr<fixture::FixtureSeasonStore> store;
    std::unique_ptr<SeasonListObservableObject> list;
    std::unique_ptr<SeasonXPObservableData> data;
    std::unique_ptr<SeasonObservableObject> groups;
    QPointer<QQuickItem> view;
};

TEST_F(SeasonScreensTest, SeasonListOpensASeasonsTab) {
    view = harness.load("SeasonListView", {}, "Zorv.Seasons");
    ASSERT_NE(view, nullptr);
    harness.settle();
    // The list the screen makes itself reads the store its engine hands over: three-level tracks.
    EXPECT_EQ(harness.textOf("levelsText"), QStringLiteral("0/3"));
    tap(test::findItem(view, "seasonButton2"));
    harness.settle();
    QQuickItem* tabs = test::findItem(view, "seasonTabBar");
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
}

TEST_F(SeasonScreensTest, OneLineTabClaimsAReachedLevelOnce) {
    store->xpBySeason[3] = 1200;
    SeasonXPObservableData& data = season(3);
    openTab(3);
    ASSERT_NE(view, nullptr);
    harness.settle();
    ASSERT_NE(test::findItem(view, "notActiveNotice"), nullptr);
    EXPECT_TRUE(test::findItem(view, "notActiveNotice")->isVisible());
    const auto buttons = test::findItems(view, "claimButton", true);
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
    tap(buttons[0]);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "wonRewardsPanel") != nullptr; }));
    EXPECT_EQ(test::findItem(view, "wonRewardsPanel")->property("rewards").toList().size(), 1)
        << "the level's reward";
    tap(buttons[0]);
    EXPECT_EQ(store->payouts, 1);
    tap(test::findItem(view, "rewardScreenOk"));
    EXPECT_TRUE(harness.settleUntil([&] { return test::findItem(view, "wonRewardsPanel") == nullptr; }));

    // Activating from the notice hides it.
    tap(test::findItem(view, "activateButton"));
    data.activateSeason();
    harness.settle();
    EXPECT_FALSE(test::findItem(view, "notActiveNotice")->isVisible());
}

// The activation question outlives a change of tab: tapping the objectives tab while it is open
// shows the objectives with the question up again, and answering it there makes the season active.
TEST_F(SeasonScreensTest, TappingATabWhileTheActivationQuestionIsOpenKeepsTheQuestion) {
    // The sheet draws its content through a rounded mask, so what shows at the question's buttons is
    // the sheet's own layer: the question is seen when the sheet's frame is on top there.
    const auto questionOnTop = [&] {
        const QPoint centre = harness.restingCentre([&] { return harness.item("decision2"); });
        QQuickItem* sheet = harness.item("activationSheet");
        QQuickItem* top = centre.x() < 0 ? nullptr : harness.topItemAt(centre);
        return sheet && top && sheet->isAncestorOf(top);
    };
    QQuickItem* stack = harness.loadInStack("SeasonListView", "Zorv.Seasons");
    ASSERT_NE(stack, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.tap("seasonButton2"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("seasonTabBar") != nullptr; }));
    ASSERT_TRUE(harness.tap("activateButton"));
    ASSERT_TRUE(questionOnTop());

    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("groupList") != nullptr; }))
        << "the tab still changes";
    ASSERT_TRUE(questionOnTop()) << "the question is up again over the objectives";
    EXPECT_NE(harness.item("notActiveNotice"), nullptr);

    ASSERT_TRUE(harness.tap("decision2"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("notActiveNotice") == nullptr; }));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("decision2") == nullptr; }));
    EXPECT_EQ(base::UserDefaults::standard().integer(QString::fromLatin1(SeasonScreens::kCurrentSeasonKey)),
              2);

    // Back on the track the season is active: no notice and no question.
    ASSERT_TRUE(harness.tap("seasonTab0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardList") != nullptr; }));
    harness.settle(600);
    EXPECT_EQ(harness.item("notActiveNotice"), nullptr);
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("decision2") == nullptr; }));
}

TEST_F(SeasonScreensTest, TwoLineTabSellsThePassAndPaysThePaidLine) {
    store->xpBySeason[8] = 400;
    store->wallet.setCoins(1999999);
    SeasonXPObservableData& data = season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    harness.settle();
    tap(test::findItem(view, "priceButton"));
    EXPECT_TRUE(data.showToastNotCoins());
    EXPECT_FALSE(data.modalIsDisplayed());
    harness.settle(3700); // the toast hides itself
    EXPECT_FALSE(data.showToastNotCoins());

    store->wallet.setCoins(2000000);
    const auto paid = test::findItems(view, "paidButton", true);
    ASSERT_EQ(paid.size(), 3);
    tap(paid[2]); // a locked paid reward offers the pass
    EXPECT_TRUE(data.modalIsDisplayed());
    ASSERT_TRUE(data.buySeasonPass());
    data.setModalIsDisplayed(false);
    harness.settle();
    EXPECT_FALSE(test::findItem(view, "priceButton")->isVisible());
    EXPECT_FALSE(paid[2]->isEnabled()); // level 3 not reached
    tap(paid[0]);
    tap(test::findItems(view, "freeButton", true)[0]);
    EXPECT_EQ(store->payouts, 2);
    EXPECT_EQ(store->wallet.coins(), 0);
}

TEST_F(SeasonScreensTest, ObjectivesTabClaimsObjectivesThenTheGroup) {
    auto& objectives = store->groupsBySeason[8][0].objectives;
    objectives[0].count = 5;
    objectives[1].count = 3;
    SeasonXPObservableData& data = season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    view->setProperty("currentTab", 1);
    harness.settle();
    EXPECT_FALSE(test::findItem(view, "notActiveNotice")->isVisible()); // 8 is active on a first start
    tap(test::findItem(view, "groupButton"));
    harness.settle();
    const auto rows = test::findItems(view, "objectiveButton", true);
    ASSERT_GE(rows.size(), 2);
    tap(rows[0]);
    harness.settle();
    QQuickItem* dialog = test::findItem(view, "objectiveDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    tap(test::findItem(dialog, "objectiveDialogButton"));
    harness.settle();
    EXPECT_EQ(data.xp(), 1000);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "wonRewardsPanel") != nullptr; }));
    EXPECT_EQ(test::findItem(view, "wonRewardsPanel")->property("rewards").toList().size(), 2)
        << "the XP and the reward";
    tap(test::findItem(view, "rewardScreenOk"));
    tap(rows[0]); // claimed: nothing opens
    tap(rows[1]);
    QMetaObject::invokeMethod(dialog, "claim");
    harness.settle();
    EXPECT_EQ(data.xp(), 1500);
    EXPECT_EQ(store->payouts, 2);
}

// The XP an objective's claim earned leads the reward screen, reached by taps: the XP icon in a
// frame of its proportions (0.63 of its height wide, 0.82 of the view high) above the amount in
// bold white at 0.15 of the view's height, with its shadow.
TEST_F(SeasonScreensTest, TheClaimedXPShowsItsIconAboveTheAmount) {
    store->groupsBySeason[8][0].objectives[0].count = 5;
    season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.tap("groupButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") != nullptr; }));
    ASSERT_TRUE(harness.tap("objectiveButton"));
    ASSERT_TRUE(harness.tap("objectiveDialogButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    harness.settle(800); // the items' reveal
    const auto names = test::findItems(harness.item("wonRewardsPanel"), "rewardName", true);
    ASSERT_EQ(names.size(), 2u) << "the XP, then the objective's reward";
    QQuickItem* name = names[0];
    QQuickItem* xp = name->parentItem();
    const double h = xp->height();
    EXPECT_EQ(name->property("text").toString(), QString::number(data->xp()));
    EXPECT_EQ(data->xp(), 1000);
    EXPECT_NEAR(name->height(), 0.18 * h, 1);
    EXPECT_NEAR(name->property("font").value<QFont>().pixelSize(), 0.15 * h, 1);
    EXPECT_TRUE(name->property("font").value<QFont>().bold() ||
                name->property("font").value<QFont>().family().contains("Bold"));
    EXPECT_TRUE(name->property("layer").value<QObject*>()->property("enabled").toBool()) << "its shadow";
    QQuickItem* picture = test::findItem(xp, "rewardPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->property("source").toUrl().toString().endsWith("xp_icon"));
    EXPECT_NEAR(picture->height(), 0.82 * h, 1);
    EXPECT_NEAR(picture->width(), 0.82 * 0.63 * h, 1);
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
}

// Every season mark is the art's picture, as the player meets it: on the two-line track the XP
// mark of the header, the bar and the levels still to reach, the lock of the paid line, the pink
// circle of a reached level and, once claimed, its tick and the claimed overlay's tick; on the
// objectives the tick and the pink circle of each cell, the XP of the dialog and the group's mark.
TEST_F(SeasonScreensTest, EverySeasonMarkIsTheArtsPicture) {
    store->xpBySeason[8] = 400;
    season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    harness.settle();
    using Names = QSet<QString>;
    struct Case {
        const char* item;
        Names names;
    };
    const auto expectMarks = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(artPictures(view, c.item), c.names) << c.item;
    };
    expectMarks({{"xpIcon", Names{"xp_icon"}},
                 {"xpMarker", Names{"xp_icon"}},
                 {"lockIcon", Names{"lock"}},
                 {"xpBadgeImage", Names{"circle_reward_pink"}}});
    tap(test::findItems(view, "freeButton", true)[0]);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "wonRewardsPanel") != nullptr; }));
    tap(test::findItem(view, "rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "wonRewardsPanel") == nullptr; }));
    expectMarks({{"xpBadgeImage", Names{"circle_accent_tick"}}, {"claimedTick", Names{"accent_tick"}}});
    delete view.data();

    // One objective claimed, the other done and waiting: a tick and a pink circle.
    auto& objectives = store->groupsBySeason[8][0].objectives;
    objectives[0].claimed = true;
    objectives[0].count = 5;
    objectives[1].count = 3;
    season(8);
    openTab(8);
    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.tap("groupButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") != nullptr; }));
    harness.settle();
    expectMarks({{"objectiveStatusIcon", Names{"tick", "circle_reward_pink"}}});
    tap(test::findItems(view, "objectiveButton", true)[1]);
    QQuickItem* dialog = test::findItem(view, "objectiveDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(artPictures(dialog, "xpIcon"), Names{"xp_icon"});
    QQuickItem* xp = test::findItem(dialog, "xpIcon");
    ASSERT_NE(xp, nullptr);
    EXPECT_NEAR(xp->height(), 80, 0.5);
    delete view.data();

    // Both claimed, the group's own reward open: the group shows the pink circle.
    objectives[1].claimed = true;
    season(8);
    openTab(8);
    ASSERT_TRUE(harness.tap("seasonTab1"));
    harness.settle();
    expectMarks({{"groupStatusIcon", Names{"circle_reward_pink"}}});
}

// A reward screen covers the screen it opened from, bar included: one bar, whose back closes the
// reward and leaves the player where the claim was made. With no stack to push on, a group's
// objectives cover the season's screen the same way, and their back returns to the groups.
TEST_F(SeasonScreensTest, RewardScreensAndAGroupsObjectivesShowOneBarWhoseBackWorks) {
    store->xpBySeason[8] = 400;
    store->groupsBySeason[8][0].objectives[0].count = 5;
    store->groupsBySeason[8][0].objectives[1].count = 3;
    season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    const QStringList seasonBar{QStringLiteral("SEASON 8")}, groupBar{QStringLiteral("FIRST STEPS")};
    const auto seen = [&] { return fixture::seenBarTitles(harness); };
    const auto back = [&] {
        harness.settle(400);
        return harness.tap("backButton");
    };
    // The reward screen shows under the one bar `bar`; its back closes it and leaves `stays` shown.
    const auto rewardUnderOneBar = [&](const QStringList& bar, const char* stays) {
        SCOPED_TRACE(stays);
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
        EXPECT_EQ(seen(), bar);
        ASSERT_TRUE(back());
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") == nullptr; }));
        EXPECT_NE(harness.item(stays), nullptr) << "back leaves the reward for what it covered";
    };
    ASSERT_TRUE(harness.tap("freeButton"));
    rewardUnderOneBar(seasonBar, "rewardList"); // the level's reward

    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.tap("groupButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") != nullptr; }));
    harness.settle(400);
    EXPECT_EQ(seen(), groupBar) << "the group's objectives";
    ASSERT_TRUE(harness.tap("objectiveButton"));
    ASSERT_TRUE(harness.tap("objectiveDialogButton"));
    rewardUnderOneBar(groupBar, "objectiveButton"); // the objective's reward
    ASSERT_NE(harness.item("objectiveButton"), nullptr);
    // The other objective, then back to the groups.
    QMetaObject::invokeMethod(test::findItems(view, "objectiveButton", true).value(1), "clicked");
    ASSERT_TRUE(harness.tap("objectiveDialogButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") == nullptr; }));
    ASSERT_TRUE(back());
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") == nullptr; }));
    EXPECT_NE(harness.item("groupButton"), nullptr) << "back leaves the objectives for the groups";
    EXPECT_EQ(seen(), seasonBar);

    // The finished group's reward, under the season's bar; back returns to the groups.
    ASSERT_TRUE(harness.tap("groupButton"));
    rewardUnderOneBar(seasonBar, "groupButton"); // the group's reward
    EXPECT_EQ(store->payouts, 4) << "the level, two objectives and the group, once each";
}

// Each tab shows its icon, filled while it is the chosen one and in outline otherwise.
TEST_F(SeasonScreensTest, EachTabShowsItsIconFilledWhileChosen) {
    season(8);
    openTab(8);
    ASSERT_NE(view, nullptr);
    harness.settle();
    const auto icons = [&] {
        QStringList names;
        for (const char* tab : {"seasonTab0", "seasonTab1"}) {
            QQuickItem* icon = harness.item(tab) ? test::findItem(harness.item(tab), "tabIcon") : nullptr;
            names << (icon ? icon->property("name").toString() : QStringLiteral("none"));
        }
        return names;
    };
    EXPECT_EQ(icons(), QStringList({"icon_progress_filled", "icon_xp"}));
    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("groupButton") != nullptr; }));
    EXPECT_EQ(icons(), QStringList({"icon_progress", "icon_xp_filled"}));
}

TEST_F(SeasonScreensTest, WithoutTheStartupCheckOnlyTheTrackIsOffered) {
    season(8);
    // The start-up check answered 0: the season's screen reads that answer itself.
    cloud::switchOffRealContent();
    view = harness.load("SeasonTabView",
                        {{"seasonNum", 8}, {"seasonXPObservableData", QVariant::fromValue(data.get())}},
                        "Zorv.Seasons");
    cloud::resetRealContentForTests();
    ASSERT_NE(view, nullptr);
    harness.settle();
    EXPECT_NE(test::findItem(view, "seasonTab0"), nullptr);
    EXPECT_EQ(test::findItem(view, "seasonTab1"), nullptr);
    view->setProperty("currentTab", 1);
    harness.settle();
    EXPECT_TRUE(test::findItems(view, "groupButton", true).isEmpty());
}

TEST_F(SeasonScreensTest, EveryPartLoadsOnItsOwn) {
    store->xpBySeason[7] = 5000;
    SeasonXPObservableData& data = season(7);
    groups = std::make_unique<SeasonObservableObject>(*store, 7);
    SeasonObservableObject& model = *groups;
    QObject* group = model.seasonObjectiveGroups().at(0);
    QObject* objective = qobject_cast<SeasonObjectiveGroupItem*>(group)->objectives().at(0);
    const QVariant d = QVariant::fromValue(static_cast<QObject*>(&data));
    const QVariant seasonCell = SeasonListObservableObject(*store).seasonsProgress().at(0);
    const QVariant level = QVariant::fromValue(data.levels().at(1));
    struct Case {
        const char* type;
        QVariantMap props;
    };
    const Case cases[] = {
        {"SeasonObjectiveListView",
         {{"seasonGroupProgress", QVariant::fromValue(group)}, {"seasonXPObservableData", d}}},
        {"ObjectiveRewardsDialog", {{"item", QVariant::fromValue(objective)}, {"seasonXPObservableData", d}}},
        {"SeasonObjectiveGroupCellView", {{"seasonObjectiveGroupProgress", QVariant::fromValue(group)}}},
        {"SeasonObjectiveCellView", {{"seasonObjectiveProgress", QVariant::fromValue(objective)}}},
        {"SeasonGroupProgressRewardView", {{"seasonGroupProgress", QVariant::fromValue(group)}}},
        {"SeasonRewardCellView", {{"seasonXPObservableData", d}, {"seasonRewardProgress", level}}},
        {"SeasonRewardCellPaidView", {{"seasonXPObservableData", d}, {"seasonRewardProgress", level}}},
        {"XPBarPaidView", {{"seasonRewardProgress", level}}},
        {"SeasonProgressCellView", {{"seasonProgress", seasonCell}}},
        {"ChangeSeasonDialogView", {{"seasonXPObservableData", d}, {"showDialog", true}}},
        {"SeasonWonRewardsView",
         {{"rewards", qobject_cast<SeasonObjectiveGroupItem*>(group)->rewardItems()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        delete view.data();
        view = harness.load(c.type, c.props, "Zorv.Seasons");
        EXPECT_NE(view, nullptr);
        harness.settle(100);
    }
}

} // namespace

namespace {

// A pack reward shows as the pack: its picture and its name, on the level's cell, on the reward
// screen after the claim, and in an objective's dialog.
class SeasonPackRewards : public SeasonScreensTest {
protected:
    void SetUp() override {
        SeasonScreensTest::SetUp();
        packDao.initWithList(packs::PackDao::createPacks());
        store->rewards.packDao = &packDao;
        gold = packDao.getPack(QStringLiteral("gold"));
        ASSERT_NE(gold, nullptr);
    }
    // The reward view's title and picture, as shown.
    void expectTheGoldPack(QQuickItem* reward, const char* where) {
        ASSERT_NE(reward, nullptr) << where;
        QQuickItem* title = test::findItem(reward, "seasonRewardTitle");
        QQuickItem* image = test::findItem(reward, "seasonRewardImage");
        ASSERT_NE(title, nullptr) << where;
        ASSERT_NE(image, nullptr) << where;
        EXPECT_EQ(title->property("text").toString(), gold->name.value_or(QString())) << where;
        EXPECT_TRUE(image->isVisible()) << where;
        EXPECT_EQ(image->property("source").toUrl().toString(),
                  "image://art/" + gold->fileName.value_or(QString()))
            << where;
    }
    packs::PackDao packDao;
    packs::PackPtr gold;
};

TEST_F(SeasonPackRewards, AClaimedLevelAndAnObjectiveShowThePacksPictureAndName) {
    store->xpBySeason[3] = 1200;
    season(3);
    openTab(3);
    ASSERT_NE(view, nullptr);
    harness.settle();
    const auto buttons = test::findItems(view, "claimButton", true);
    ASSERT_EQ(buttons.size(), 3);
    expectTheGoldPack(test::findItem(buttons[0], "seasonReward"), "the level's cell");

    ASSERT_TRUE(harness.tap("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    const QVariantMap won = harness.item("wonRewardsPanel")->property("rewards").toList().value(0).toMap();
    EXPECT_EQ(won.value("name").toString(), gold->name.value_or(QString())) << "the reward screen";
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") == nullptr; }));

    // The objective that pays the gold pack shows it in its dialog.
    store->groupsBySeason[3][0].objectives[0].count = 2;
    delete view.data();
    harness.settle(10);
    season(3);
    openTab(3);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.tap("groupButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") != nullptr; }));
    ASSERT_TRUE(harness.tap("objectiveButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveDialog") != nullptr; }));
    expectTheGoldPack(test::findItem(harness.item("objectiveDialog"), "seasonReward"),
                      "the objective's dialog");
}

} // namespace
