#include "screentest.h"
#include "seasons/views/seasonviews.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include "seasonscreens_fixture.h"

#include <QQuickItem>

using namespace zorv;
using namespace zorv::seasons;

namespace {

class SeasonScreensTest : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        store = std::make_shared<test::FixtureSeasonStore>();
        SeasonScreens::install(store);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        SeasonScreens::install(nullptr);
    }
    QQuickItem* find(QQuickItem* root, const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QList<QQuickItem*> findAll(QQuickItem* root, const char* name) {
        QList<QQuickItem*> out;
        for (QQuickItem* i : root->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (i->isVisible()) out.append(i);
        return out;
    }
    void tap(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        harness.settle(50);
    }
    QQuickItem* openTab(int season, SeasonXPObservableData& data) {
        return harness.load("SeasonTabView",
                            {{"seasonNum", season}, {"seasonXPObservableData", QVariant::fromValue(&data)}},
                            "Zorv.Seasons");
    }
    zorv::test::TempHome home;
    std::shared_ptr<test::FixtureSeasonStore> store;
};

TEST_F(SeasonScreensTest, SeasonListOpensASeasonsTab) {
    QQuickItem* view = harness.load("SeasonListView", {}, "Zorv.Seasons");
    ASSERT_NE(view, nullptr);
    harness.settle();
    tap(find(view, "seasonButton2"));
    harness.settle();
    QQuickItem* tabs = find(view, "seasonTabBar");
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
}

TEST_F(SeasonScreensTest, OneLineTabClaimsAReachedLevelOnce) {
    store->xpBySeason[3] = 1200;
    SeasonListObservableObject list;
    SeasonXPObservableData data(3, &list);
    QQuickItem* view = openTab(3, data);
    ASSERT_NE(view, nullptr);
    harness.settle();
    ASSERT_NE(find(view, "notActiveNotice"), nullptr);
    EXPECT_TRUE(find(view, "notActiveNotice")->isVisible());
    const auto buttons = findAll(view, "claimButton");
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
    tap(buttons[0]);
    EXPECT_TRUE(find(view, "wonRewardsPanel")->isVisible());
    tap(buttons[0]);
    EXPECT_EQ(store->payouts, 1);
    tap(find(view, "wonRewardsOk"));
    EXPECT_FALSE(find(view, "wonRewardsPanel")->isVisible());

    // Activating from the notice hides it.
    tap(find(view, "activateButton"));
    data.activateSeason();
    harness.settle();
    EXPECT_FALSE(find(view, "notActiveNotice")->isVisible());
}

TEST_F(SeasonScreensTest, TwoLineTabSellsThePassAndPaysThePaidLine) {
    store->xpBySeason[8] = 400;
    storage::GameEnvironmentData::shared().setCoins(1999999);
    SeasonListObservableObject list;
    SeasonXPObservableData data(8, &list);
    QQuickItem* view = openTab(8, data);
    ASSERT_NE(view, nullptr);
    harness.settle();
    tap(find(view, "priceButton"));
    EXPECT_TRUE(data.showToastNotCoins());
    EXPECT_FALSE(data.modalIsDisplayed());
    harness.settle(3700); // the toast hides itself
    EXPECT_FALSE(data.showToastNotCoins());

    storage::GameEnvironmentData::shared().setCoins(2000000);
    const auto paid = findAll(view, "paidButton");
    ASSERT_EQ(paid.size(), 3);
    tap(paid[2]); // a locked paid reward offers the pass
    EXPECT_TRUE(data.modalIsDisplayed());
    ASSERT_TRUE(data.buySeasonPass());
    data.setModalIsDisplayed(false);
    harness.settle();
    EXPECT_FALSE(find(view, "priceButton")->isVisible());
    EXPECT_FALSE(paid[2]->isEnabled()); // level 3 not reached
    tap(paid[0]);
    tap(findAll(view, "freeButton")[0]);
    EXPECT_EQ(store->payouts, 2);
    EXPECT_EQ(storage::GameEnvironmentData::shared().coins(), 0);
}

TEST_F(SeasonScreensTest, ObjectivesTabClaimsObjectivesThenTheGroup) {
    auto& objectives = store->groupsBySeason[8][0].objectives;
    objectives[0].count = 5;
    objectives[1].count = 3;
    SeasonListObservableObject list;
    SeasonXPObservableData data(8, &list);
    QQuickItem* view = openTab(8, data);
    ASSERT_NE(view, nullptr);
    tap(find(view, "seasonTab1"));
    harness.settle();
    EXPECT_FALSE(find(view, "notActiveNotice")->isVisible()); // 8 is active on a first start
    tap(find(view, "groupButton"));
    harness.settle();
    const auto rows = findAll(view, "objectiveButton");
    ASSERT_GE(rows.size(), 2);
    tap(rows[0]);
    harness.settle();
    QQuickItem* dialog = find(view, "objectiveDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QMetaObject::invokeMethod(dialog, "claim");
    harness.settle();
    EXPECT_EQ(data.xp(), 1000);
    EXPECT_TRUE(find(view, "wonRewardsPanel")->isVisible());
    tap(find(view, "wonRewardsOk"));
    tap(rows[0]); // claimed: nothing opens
    tap(rows[1]);
    QMetaObject::invokeMethod(dialog, "claim");
    harness.settle();
    EXPECT_EQ(data.xp(), 1500);
    EXPECT_EQ(store->payouts, 2);
}

TEST_F(SeasonScreensTest, EveryPartLoadsOnItsOwn) {
    store->xpBySeason[7] = 5000;
    SeasonXPObservableData data(7, nullptr);
    SeasonObservableObject model(7, nullptr);
    QObject* group = model.seasonObjectiveGroups().at(0);
    QObject* objective = qobject_cast<SeasonObjectiveGroupProgress*>(group)->objectives().at(0);
    const QVariant d = QVariant::fromValue(static_cast<QObject*>(&data));
    const QVariant level = QVariant::fromValue(data.levels().at(1));
    struct Case {
        const char* type;
        QVariantMap props;
    };
    const Case cases[] = {
        {"SeasonObjectiveListView", {{"seasonGroupProgress", QVariant::fromValue(group)}, {"seasonXPObservableData", d}}},
        {"ObjectiveRewardsDialog", {{"item", QVariant::fromValue(objective)}, {"seasonXPObservableData", d}}},
        {"SeasonObjectiveGroupCellView", {{"seasonObjectiveGroupProgress", QVariant::fromValue(group)}}},
        {"SeasonObjectiveCellView", {{"seasonObjectiveProgress", QVariant::fromValue(objective)}}},
        {"SeasonGroupProgressRewardView", {{"seasonGroupProgress", QVariant::fromValue(group)}}},
        {"SeasonRewardCellView", {{"seasonXPObservableData", d}, {"seasonRewardProgress", level}}},
        {"SeasonRewardCellPaidView", {{"seasonXPObservableData", d}, {"seasonRewardProgress", level}}},
        {"XPBarPaidView", {{"seasonRewardProgress", level}}},
        {"SeasonProgressCellView", {{"seasonProgress", SeasonListObservableObject().seasonsProgress().at(0)}}},
        {"ChangeSeasonDialogView", {{"seasonXPObservableData", d}, {"showDialog", true}}},
        {"SeasonWonRewardsView", {{"rewards", qobject_cast<SeasonObjectiveGroupProgress*>(group)->rewardItems()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_NE(harness.load(c.type, c.props, "Zorv.Seasons"), nullptr);
        harness.settle(100);
    }
}

} // namespace
