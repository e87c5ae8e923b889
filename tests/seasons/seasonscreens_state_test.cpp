/*
 * Exercises the season state objects without any views: choosing a season, claiming levels, buying
 * the pass and claiming objectives and groups. Each test prepares XP, coins, counts or passes in a
 * fixture store, builds the state objects on it, and then checks both what they report and what
 * reached the store. The store's payout counter shows that refused and repeated claims pay
 * nothing. Where a list is passed to the XP data, changes made through the data must also appear
 * in the list.
 */
#include "base/userdefaults.h"
#include "seasons/views/seasonviews.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include "seasonscreens_fixture.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::seasons;

namespace {

class SeasonState : public ::testing::Test {
protected:
    void SetUp() override { store = std::make_shared<fixture::FixtureSeasonStore>(); }
    // Takes a level number counted from 1. The cast is unchecked, so n must lie within the track.
    SeasonRewardProgress* level(SeasonXPObservableData& data, int n) {
        return static_cast<SeasonRewardProgress*>(data.levels().at(n - 1));
    }
    // Declared before the store, so it is set up first and destroyed last.
    zorv::test::TempHome home;
    std::shared_ptr<fixture::FixtureSeasonStore> store;
};

TEST_F(SeasonState, FirstStartMarksSeasonEightAndChoosingStoresIt) {
    SeasonListObservableObject list(*store);
    const QVariantList seasons = list.seasonsProgress();
    ASSERT_EQ(seasons.size(), 8);
    for (const QVariant& s : seasons) {
        const QVariantMap m = s.toMap();
        // Nothing has been chosen yet, so season 8 has to be the default and the only active row.
        EXPECT_EQ(m["active"].toBool(), m["seasonNum"].toInt() == 8);
        EXPECT_EQ(m["levelsText"].toString(), QStringLiteral("0/3"));
    }
    EXPECT_EQ(seasons[0].toMap()["name"].toString(), QStringLiteral("SEASON 1"));
    EXPECT_EQ(seasons[0].toMap()["mainCardId"].toLongLong(), 300125);
    // A season without a main card yields an invalid variant, not an id of 0.
    EXPECT_FALSE(seasons[1].toMap()["mainCardId"].isValid());

    SeasonXPObservableData season3(*store, 3, &list);
    EXPECT_FALSE(season3.active());
    season3.activateSeason();
    EXPECT_TRUE(season3.active());
    EXPECT_EQ(base::UserDefaults::standard().integer("current_season"), 3);
    // Rows are indexed from 0: row 2 is season 3 and row 7 is season 8, which must lose its mark.
    EXPECT_TRUE(list.seasonsProgress()[2].toMap()["active"].toBool());
    EXPECT_FALSE(list.seasonsProgress()[7].toMap()["active"].toBool());

    list.setCurrentSeason(8);
    EXPECT_EQ(base::UserDefaults::standard().integer("current_season"), 8);
    // A newly built list can know the choice only from what was stored, so this covers the next
    // launch.
    EXPECT_EQ(SeasonListObservableObject(*store).currentSeason(), 8);
}

TEST_F(SeasonState, LevelClaimPaysOnceAndOnlyWhenReached) {
    // 1200 XP reaches levels 1 and 2 and leaves level 3, at 2100, out of reach.
    store->xpBySeason[3] = 1200;
    SeasonListObservableObject list(*store);
    SeasonXPObservableData data(*store, 3, &list);
    EXPECT_EQ(data.nextLevelXP(), 2100);
    EXPECT_FALSE(data.claimLevel(3, false)); // not reached
    EXPECT_TRUE(data.claimLevel(2, false));
    EXPECT_TRUE(level(data, 2)->claimed());
    EXPECT_FALSE(data.claimLevel(2, false)); // a second tap
    EXPECT_FALSE(data.claimLevel(1, true));  // one-line seasons have no paid line
    EXPECT_EQ(store->payouts, 1);
    // The text counts claimed levels, not reached ones: two are reached here but only one is
    // claimed.
    EXPECT_EQ(list.seasonsProgress()[2].toMap()["levelsText"].toString(), QStringLiteral("1/3"));

    // A claim made elsewhere (an earlier launch) is refused by the store; the cell shows it claimed.
    store->claims[{3, false}].insert(1);
    EXPECT_FALSE(data.claimLevel(1, false));
    EXPECT_TRUE(level(data, 1)->claimed());
    EXPECT_EQ(store->payouts, 1);
}

TEST_F(SeasonState, PassPurchaseTakesExactlyThePriceOnce) {
    struct Case {
        qint64 coins;
        bool bought;
        qint64 coinsAfter;
    };
    for (const Case c :
         {Case{1999999, false, 1999999}, Case{2000000, true, 0}, Case{2500000, true, 500000}}) {
        SCOPED_TRACE(c.coins);
        // The store is shared by all three cases. Without this reset, the pass bought and the
        // level claimed in the second case would carry over into the third.
        store->passes.clear();
        store->claims.clear();
        store->wallet.setCoins(c.coins);
        store->xpBySeason[8] = 400;
        SeasonXPObservableData data(*store, 8, nullptr);
        ASSERT_TRUE(data.twoTrack());
        // Asking for the pass has two exclusive outcomes: the dialog when the coins suffice, the
        // toast when they don't, even if just one coin is missing.
        data.openBuyPassDialog();
        EXPECT_EQ(data.modalIsDisplayed(), c.bought);
        EXPECT_EQ(data.showToastNotCoins(), !c.bought);
        EXPECT_FALSE(data.claimLevel(1, true)); // no pass yet
        EXPECT_EQ(data.buySeasonPass(), c.bought);
        EXPECT_EQ(data.paidSeasonPaid(), c.bought);
        // A second purchase is refused in each case, and the balance below confirms that the price
        // was taken at most once: 2500000 leaves 500000.
        EXPECT_FALSE(data.buySeasonPass());
        EXPECT_EQ(store->wallet.coins(), c.coinsAfter);
        EXPECT_EQ(data.claimLevel(1, true), c.bought);
    }
}

TEST_F(SeasonState, BothLinesOfATwoLineLevelClaimSeparately) {
    store->xpBySeason[7] = 1100;
    // The pass goes into the store before the data object is built, which then has to report it as
    // owned.
    store->passes.insert(7);
    SeasonXPObservableData data(*store, 7, nullptr);
    ASSERT_TRUE(data.paidSeasonPaid());
    EXPECT_TRUE(data.claimLevel(2, true));
    EXPECT_TRUE(level(data, 2)->claimedPaid());
    // Claiming the paid line must leave the free line open, so the same level can still pay once
    // more.
    EXPECT_FALSE(level(data, 2)->claimed());
    EXPECT_TRUE(data.claimLevel(2, false));
    EXPECT_FALSE(data.claimLevel(2, true));
    EXPECT_FALSE(data.claimLevel(2, false));
    EXPECT_EQ(store->payouts, 2);
    EXPECT_EQ(store->claimedLevels(7, true), std::set<std::int64_t>{2});
}

TEST_F(SeasonState, ObjectiveAndGroupClaimsAddTheirXPOnce) {
    // A reference into the store's own group, so the counts set through it are what the models
    // read.
    auto& objectives = store->groupsBySeason[5][0].objectives;
    objectives[0].count = 7; // past its total of 5
    objectives[1].count = 2;
    store->xpBySeason[5] = 1000;
    SeasonListObservableObject list(*store);
    SeasonXPObservableData data(*store, 5, &list);
    SeasonObservableObject model(*store, 5);
    auto* group = qobject_cast<SeasonObjectiveGroupItem*>(model.seasonObjectiveGroups().at(0));
    auto* packs = qobject_cast<SeasonObjectiveItem*>(group->objectives().at(0));
    auto* wins = qobject_cast<SeasonObjectiveItem*>(group->objectives().at(1));
    // The count of 7 is shown capped at the total of 5.
    EXPECT_EQ(packs->progressText(), QStringLiteral("5/5"));
    EXPECT_EQ(group->progressText(), QStringLiteral("0/2"));

    // The returned text names what to show: "objectives" while the group's reward can't be
    // claimed, "reward" when this call has just claimed it.
    EXPECT_EQ(data.openOrClaimGroup(group), QStringLiteral("objectives")); // not every objective claimed
    EXPECT_FALSE(data.claimObjective(wins));                               // 2 of 3
    EXPECT_TRUE(data.claimObjective(packs));
    EXPECT_FALSE(data.claimObjective(packs));
    EXPECT_EQ(data.xp(), 2000);
    EXPECT_EQ(group->finishedCount(), 1);
    EXPECT_EQ(list.seasonsProgress()[4].toMap()["xp"].toLongLong(), 2000);

    objectives[1].count = 3;
    // Built after the count rises to 3, so its items start from the finished objective. It must
    // also pick up the first objective's claim from the store, or the group would not become ready
    // below.
    SeasonObservableObject reloaded(*store, 5);
    group = qobject_cast<SeasonObjectiveGroupItem*>(reloaded.seasonObjectiveGroups().at(0));
    EXPECT_TRUE(data.claimObjective(group->objectives().at(1)));
    EXPECT_TRUE(group->rewardReady());
    EXPECT_EQ(data.openOrClaimGroup(group), QStringLiteral("reward"));
    EXPECT_TRUE(group->claimed());
    // Once claimed, the group only opens its objectives again, and the XP and payouts below stay
    // as they were.
    EXPECT_EQ(data.openOrClaimGroup(group), QStringLiteral("objectives"));
    // Starting XP, the two objectives and the group add up to 4500.
    EXPECT_EQ(data.xp(), 1000 + 1000 + 500 + 2000);
    EXPECT_EQ(store->payouts, 3);
    const QVariantList won = group->rewardItems();
    ASSERT_EQ(won.size(), 2);
    EXPECT_EQ(won[0].toMap()["image"].toString(), QStringLiteral("image://art/xp_icon")) << "the XP first";
    EXPECT_EQ(won[0].toMap()["name"].toString(), QStringLiteral("2000"));
    EXPECT_EQ(won[1].toMap()["kind"].toString(), QStringLiteral("card"));
    EXPECT_EQ(won[1].toMap()["cardId"].toLongLong(), 300125);
}

} // namespace
