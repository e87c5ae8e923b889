// The league's screens load without a QML warning and show what their objects hold: the home
// screen with its ladder and finish dialogs, the pitch with its requirements, the daily tables and
// the leaderboards menu.
#include "../online/fakecloud.h"
#include "screentest.h"
#include "testsupport.h"

#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using cloud::Json;

namespace {

class LeagueScreens : public test::ScreenTest {
protected:
    LeagueScreens() {
        context.cloud = [this] { return cloud; };
        context.isPlayerIdentified = [] { return true; };
        context.displayName = [] { return QStringLiteral("Ann"); };
        context.claimOnce = [this](const QString& key, const rewards::RewardList&) {
            claims << key;
            return true;
        };
        ChampionsContext::install(&context);
        auto& state = FutChampionsObservableData::shared();
        state.resetAndLock();
        state.saveLastRewardDay(0);
    }
    ~LeagueScreens() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        ChampionsContext::install(nullptr);
    }
    QQuickItem* find(const char* name) { return test::findItem(harness.window().contentItem(), name); }
    void tap(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    test::TempHome home;
    ChampionsContext context;
    std::shared_ptr<test::FakeOnlineCloud> cloud = std::make_shared<test::FakeOnlineCloud>();
    QStringList claims;
};

TEST_F(LeagueScreens, HomeScreenShowsTheRecordAndFinishesTheLeague) {
    auto& state = FutChampionsObservableData::shared();
    state.unlock();
    state.saveWins(7);
    state.saveLoses(3);
    state.saveScored(21);
    state.saveDiff(9);
    state.saveForm(3133);
    auto* screen =
        harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    ASSERT_NE(screen, nullptr);
    harness.settle();
    ASSERT_NE(find("summary_total"), nullptr);
    EXPECT_EQ(find("summary_total")->property("text").toString(), "7 - 3  (21:12)");
    EXPECT_EQ(find("summary_match_points")->property("text").toString(), "31");
    ASSERT_NE(find("rank_9"), nullptr);
    EXPECT_FALSE(find("lockedNote")->isVisible());

    // Ten matches: the rank dialog; its decision finishes with the server's count.
    cloud->answers["finishChampions"] = Json{{"wins", 7}, {"loses", 3}, {"leagueId", 4}};
    tap(find("finishButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return find("rankDialog") && find("rankDialog")->isVisible(); }));
    EXPECT_EQ(find("rankName")->property("text").toString(), "Rank VII");
    tap(find("decisionButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return state.championsLocked(); }));
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_rank_4")});
    EXPECT_EQ(state.matchesPlayed(), 0);
    harness.settle();
    EXPECT_TRUE(find("lockedNote")->isVisible());
}

TEST_F(LeagueScreens, AFailedFinishChangesNothingAndSaysSo) {
    auto& state = FutChampionsObservableData::shared();
    state.unlock();
    state.saveWins(1);
    harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    cloud->answers["finishChampions"] = std::nullopt;
    tap(find("finishButton"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return find("fewMatchesDialog") && find("fewMatchesDialog")->isVisible(); }));
    QMetaObject::invokeMethod(find("fewMatchesDialog"), "action2");
    ASSERT_TRUE(harness.settleUntil([&] { return cloud->lastCall("finishChampions") != nullptr; }));
    harness.settle();
    EXPECT_EQ(state.wins(), 1);
    EXPECT_FALSE(state.championsLocked());
    EXPECT_TRUE(claims.isEmpty());
}

TEST_F(LeagueScreens, PitchShowsTheEntryRules) {
    FutChampionsObservableData::shared().unlock();
    harness.load(QStringLiteral("FutChampionFieldView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    tap(find("playButton"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return find("requirement_2") && find("requirement_2")->isVisible(); }));
    // An empty squad fails the 23-card rule: OK only closes the popup, nothing is searched.
    tap(find("requirementsOk"));
    harness.settle();
    EXPECT_EQ(cloud->lastCall("addToQueueChampions"), nullptr);
}

TEST_F(LeagueScreens, YesterdaysTableOffersThePlaceReward) {
    cloud->answers["champGetTop100"] = Json{
        {"day", 20400},
        {"rank", 2},
        {"ranks",
         Json::array(
             {{{"name", "Bob"}, {"badgeId", 0}, {"wins", 9}, {"loses", 1}, {"scored", 30}, {"diff", 20}},
              {{"name", "Ann"}, {"badgeId", 0}, {"wins", 8}, {"loses", 2}, {"scored", 10}, {"diff", 4}}})}};
    harness.load(QStringLiteral("Top100ListView"), {{"todayTop100", false}},
                 QStringLiteral("Zorv.Weekendleague"));
    ASSERT_TRUE(harness.settleUntil([&] { return find("claimButton") && find("claimButton")->isVisible(); }));
    EXPECT_EQ(cloud->lastCall("champGetTop100")->payload, (Json{{"today", false}}));
    tap(find("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return !claims.isEmpty(); }));
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_day_20400")});
    EXPECT_EQ(FutChampionsObservableData::shared().lastRewardDay(), 20400);
    // The paid prize is shown on the reward screen, whose button closes it.
    ASSERT_TRUE(
        harness.settleUntil([&] { return find("rewardScreenOk") && find("rewardScreenOk")->isVisible(); }));
    tap(find("rewardScreenOk"));
    harness.settle();
    EXPECT_FALSE(find("wonPrizes")->isVisible());
    const auto rows = find("ranks");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->property("count").toInt(), 2);
}

TEST_F(LeagueScreens, LeaderboardsMenuAndTodaysTableLoad) {
    cloud->answers["champGetTop100"] = Json{{"day", 20401}, {"rank", 0}};
    harness.load(QStringLiteral("FutChampionsLeaderboardsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    for (const char* tile : {"todayTile", "yesterdayTile", "clansSeasonTile", "clansYesterdayTile"})
        EXPECT_NE(find(tile), nullptr) << tile;
    for (QQuickItem* item : harness.window().contentItem()->childItems())
        delete item;
    harness.load(QStringLiteral("Top100ListView"), {{"todayTop100", true}},
                 QStringLiteral("Zorv.Weekendleague"));
    ASSERT_TRUE(harness.settleUntil([&] {
        return find("statusText") && find("statusText")->property("text").toString() != "waiting" &&
               cloud->lastCall("champGetTop100");
    }));
    harness.settle();
    EXPECT_EQ(find("rewardDialog")->property("isPresented").toBool(), false);
}

} // namespace
