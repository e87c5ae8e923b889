// The season pass as the player reaches it in the wired game: from the home screen's season tile
// through a season's track and objectives to what a claim pays, by taps.
// With ZORV_SHOTS set to a folder, every step leaves a picture of the screen there.

#include "gamewiring.h"
#include "screentest.h"
#include "testsupport.h"

#include "seasons/seasonstorage.h"
#include "seasons/views/seasonscreenstore.h"

#include "seasonscreens_fixture.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

namespace zorv::seasons {
namespace {

class SeasonJourney : public zorv::test::ScreenTest {
protected:
    void SetUp() override { harness.useServices(zorv::test::wireGameModesOnce().screenServices()); }
    void shot(const char* name) { harness.keepShot(QStringLiteral("season_") + QLatin1String(name)); }
    // A finger's slow swipe up over `item`, which scrolls it without a fling.
    void swipeUp(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPoint from = test::centreOf(item);
        QTest::mousePress(&harness.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 15; ++step)
            QTest::mouseMove(&harness.window(), from - QPoint(0, step * 20), 16);
        QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, from - QPoint(0, 300), 400);
        harness.settle(300);
    }
    bool inWindow(QQuickItem* item) {
        if (!item) return false;
        const QRectF r = test::sceneRect(item);
        return r.top() >= 0 && r.bottom() <= harness.window().height();
    }
    // A reached reward's button asks for its claim in the white of every text of the track.
    static void expectClaimAskedInWhite(QQuickItem* button) {
        QQuickItem* status = test::findItem(button, "levelStatusText");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->property("text").toString(), QStringLiteral("CLAIM REWARD"));
        EXPECT_EQ(status->property("color").value<QColor>(), QColor(Qt::white));
    }
    // Home → the season tile → the season list → season `seasonNum`'s screen.
    bool openSeason(int seasonNum) {
        if (!harness.loadFile(zorv::test::fixturesDir() + "/menus/home_stack.qml")) return false;
        harness.settle(100);
        if (!harness.tap("tab1") || !harness.tap("tile_seasons")) return false;
        const QByteArray button = "seasonButton" + QByteArray::number(seasonNum);
        if (!harness.settleUntil([&] { return harness.item(button.constData()) != nullptr; })) return false;
        harness.settle(500);
        shot("list");
        EXPECT_NE(harness.item("seasonsBackground"), nullptr) << "the list lies over the season picture";
        // The later seasons lie below the fold: the player scrolls down to them.
        for (int turn = 0; turn < 20 && !inWindow(harness.item(button.constData())); ++turn) {
            swipeUp(harness.item("seasonList"));
        }
        if (!harness.tap(button.constData())) {
            ADD_FAILURE() << "season " << seasonNum << " not reached: the list scrolled to "
                          << harness.item("seasonList")->property("contentY").toDouble();
            return false;
        }
        return harness.settleUntil([&] { return harness.item("seasonTabBar") != nullptr; });
    }
};

// An objective that is complete: its dialog claims it and the reward screen shows under the one
// bar of the screen it opened from, whose back returns to the objectives.
TEST_F(SeasonJourney, AnObjectivesClaimShowsItsRewardUnderOneBarWhoseBackWorks) {
    const auto* games = zorv::test::wireGameModesOnce().screenServices().find<SeasonScreenStore>();
    ASSERT_NE(games, nullptr);
    const auto groups = games->groups(8);
    ASSERT_FALSE(groups.empty());
    const SeasonObjectiveShow objective = groups.front().objectives.front();
    SeasonObjectivesDao().insertRecord(objective.code, objective.total);

    ASSERT_TRUE(openSeason(8));
    harness.settle(800);
    shot("track");
    ASSERT_TRUE(harness.tap("seasonTab1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("groupButton") != nullptr; }));
    shot("groups");
    ASSERT_TRUE(harness.tap("groupButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveButton") != nullptr; }));
    harness.settle(500);
    shot("objectives");
    EXPECT_NE(harness.item("seasonsBackground"), nullptr) << "the objectives lie over the season picture";
    const QStringList groupBar{groups.front().name.toUpper()};
    EXPECT_EQ(fixture::seenBarTitles(harness), groupBar) << "the group's list has its own bar only";

    ASSERT_TRUE(harness.tap("objectiveButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("objectiveDialogButton") != nullptr; }));
    harness.settle(500);
    shot("objective_dialog");
    ASSERT_TRUE(harness.tap("objectiveDialogButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    harness.settle(800);
    shot("objective_reward");
    EXPECT_EQ(fixture::seenBarTitles(harness), groupBar) << "one bar over the reward";

    ASSERT_TRUE(harness.tap("backButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") == nullptr; }));
    EXPECT_NE(harness.item("objectiveButton"), nullptr) << "back leaves the reward for the objectives";
}

// A reached level of a one-line season: its claim shows the reward under the season's one bar; back
// returns to the track, where the level now shows as claimed.
TEST_F(SeasonJourney, AOneLineLevelsClaimShowsItsRewardThenTheClaimedLevel) {
    SeasonXPDao().addXP(2, 400);
    ASSERT_TRUE(openSeason(2));
    harness.settle(800);
    shot("one_line_track");
    QQuickItem* first = harness.item("claimButton");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isEnabled());
    expectClaimAskedInWhite(first);
    ASSERT_TRUE(harness.tap("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    harness.settle(800);
    shot("level_reward");
    EXPECT_EQ(fixture::seenBarTitles(harness), QStringList{QStringLiteral("SEASON 2")});
    ASSERT_TRUE(harness.tap("backButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") == nullptr; }));
    harness.settle(300);
    shot("one_line_claimed");
    QQuickItem* caption = test::findItem(first, "claimedCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible()) << "the claimed level names what it was";
    EXPECT_EQ(caption->property("text").toString(), QStringLiteral("TOP REWARD"));
    EXPECT_FALSE(first->isEnabled());

    // Made the active season, then back on the list: its cell counts the claimed level and is green.
    ASSERT_TRUE(harness.tap("activateButton"));
    ASSERT_TRUE(harness.tap("decision2"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("notActiveNotice") == nullptr; }));
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("seasonTabBar") == nullptr; }));
    harness.settle(500);
    shot("list_after_claim");
    QQuickItem* cell = harness.item("seasonButton2");
    ASSERT_NE(cell, nullptr);
    QQuickItem* levels = test::findItem(cell, "levelsText");
    QQuickItem* name = test::findItem(cell, "seasonName");
    ASSERT_TRUE(levels && name);
    EXPECT_TRUE(levels->property("text").toString().startsWith(QStringLiteral("1/")))
        << levels->property("text").toString().toStdString();
    EXPECT_EQ(name->property("color").value<QColor>(), QColor(QStringLiteral("#08f35c")));
    EXPECT_EQ(test::findItem(harness.item("seasonButton8"), "seasonName")->property("color").value<QColor>(),
              QColor(Qt::white))
        << "the season that was active is no longer marked";
}

// The pass of a two-line season, bought by taps: the price opens the dialog only with enough coins,
// its confirm takes exactly the price, closes the dialog and unlocks the paid line in place.
TEST_F(SeasonJourney, ThePassIsBoughtThroughItsDialogAndUnlocksThePaidLineInPlace) {
    auto& wallet = zorv::test::wireGameModesOnce().wallet();
    wallet.setCoins(SeasonScreens::kSeasonPrice - 1);
    SeasonXPDao().addXP(7, 400);
    ASSERT_TRUE(openSeason(7));
    harness.settle(800);
    ASSERT_TRUE(harness.tap("priceButton"));
    harness.settle(300);
    shot("pass_toast");
    const auto toastUp = [&] {
        QQuickItem* toast = harness.anyItem("notEnoughCoinsToast");
        return toast && toast->property("isPresented").toBool();
    };
    EXPECT_TRUE(toastUp()) << "short of coins: the toast";
    EXPECT_EQ(harness.item("coinsDialogConfirm"), nullptr) << "and never the dialog";

    wallet.setCoins(SeasonScreens::kSeasonPrice);
    ASSERT_TRUE(harness.settleUntil([&] { return !toastUp(); })) << "the toast hides itself";
    ASSERT_TRUE(harness.tap("priceButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("coinsDialogConfirm") != nullptr; }));
    harness.settle(500);
    shot("pass_dialog");
    ASSERT_TRUE(harness.tap("coinsDialogConfirm"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("coinsDialogConfirm") == nullptr; }));
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_TRUE(SeasonPaidPassDao().isPassBought(7));
    harness.settle(300);
    shot("pass_bought");
    EXPECT_EQ(harness.item("priceButton"), nullptr) << "the paid column is titled, not priced";
    QQuickItem* paid = harness.item("paidButton");
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->isEnabled()) << "the reached paid reward is claimable at once";
    expectClaimAskedInWhite(paid);
    ASSERT_TRUE(harness.tap("paidButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("wonRewardsPanel") != nullptr; }));
    EXPECT_EQ(SeasonLevelsPaidDao().getClaimedLevels(7, true), std::set<std::int64_t>{1});
}

} // namespace
} // namespace zorv::seasons
