/*
 * Runs claims and purchases through the season screens' objects and checks what reaches the
 * wallet, the pack list and the card list. A claim goes from the tapped object into the shared
 * store, which pays through the three callbacks set up by the fixture. XP and objective progress
 * are written directly through the DAOs first, because a claim is refused until they suffice. Most
 * checks repeat a call, or build a second object over the same store, to show that nothing is paid
 * twice.
 */
#include "seasons/objectivedispatch.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"
#include "seasons/views/seasonrewardpayer.h"
#include "seasons/views/seasonviews.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::seasons;

namespace {

// The screens' state objects over the real season tables in a fresh database: what a tap pays.
class SeasonStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The callbacks capture the fixture by pointer, so the store must not be used after the
        // fixture is gone.
        store = makeSeasonScreenStore(wallet, {[this](const QString& code) { packs.append(code); },
                                               [this](qint64 id) { cards.append(id); },
                                               [this](qint64 c) { wallet.addCoinsNoAchievements(c); }});
        // Starting from zero makes each later balance exactly the sum that was paid.
        wallet.setCoins(0);
    }
    zorv::test::TempHome home;
    storage::GameEnvironmentData wallet;
    std::shared_ptr<SeasonScreenStore> store; // pays into the wallet above
    QStringList packs;
    QList<qint64> cards;
};

TEST_F(SeasonStore, LevelClaimsPayOnceAndSurviveARestart) {
    SeasonXPDao().addXP(1, 1100); // season 1: 5000 coins at 300, a "gold" pack at 1100
    SeasonListObservableObject list(*store);
    SeasonXPObservableData data(*store, 1, &list);
    EXPECT_TRUE(data.claimLevel(1, false));
    EXPECT_FALSE(data.claimLevel(1, false));
    EXPECT_TRUE(data.claimLevel(2, false));
    EXPECT_FALSE(data.claimLevel(3, false)); // 2100 not reached
    EXPECT_EQ(wallet.coins(), 5000);
    EXPECT_EQ(packs, QStringList{"gold"});
    EXPECT_EQ(list.seasonsProgress()[0].toMap()["levelsText"].toString(), QStringLiteral("2/40"));

    // A second object over the same store stands in for the restart. It took no part in the claims
    // above, so claimed() can only be true if they were recorded outside the first object.
    SeasonXPObservableData reopened(*store, 1, &list);
    auto* first = static_cast<SeasonRewardProgress*>(reopened.levels().at(0));
    EXPECT_TRUE(first->claimed());
    EXPECT_FALSE(reopened.claimLevel(1, false));
    EXPECT_EQ(SeasonLevelsDao().getClaimedLevels(1), (std::set<std::int64_t>{1, 2}));
    EXPECT_TRUE(SeasonLevelsPaidDao().getClaimedLevels(1, false).empty()); // one-line seasons stay apart
}

TEST_F(SeasonStore, PaidLineOpensOnlyWithThePassBoughtFromCoins) {
    SeasonXPDao().addXP(8, 300); // season 8 level 1: "86+" free, card 326899 paid
    SeasonXPObservableData data(*store, 8, nullptr);
    EXPECT_FALSE(data.claimLevel(1, true));
    // One coin short of the price: the purchase must fail and leave the pass unrecorded.
    wallet.setCoins(1999999);
    EXPECT_FALSE(data.buySeasonPass());
    EXPECT_FALSE(SeasonPaidPassDao().isPassBought(8));
    wallet.setCoins(2000000);
    EXPECT_TRUE(data.buySeasonPass());
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_FALSE(data.buySeasonPass());
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_TRUE(SeasonXPObservableData(*store, 8, nullptr).paidSeasonPaid());
    EXPECT_FALSE(SeasonPaidPassDao().isPassBought(7));

    // The paid and the free side of one level are claimed separately, so taking one leaves the
    // other open.
    EXPECT_TRUE(data.claimLevel(1, true));
    EXPECT_FALSE(data.claimLevel(1, true));
    EXPECT_TRUE(data.claimLevel(1, false));
    EXPECT_EQ(cards, QList<qint64>{326899});
    EXPECT_EQ(packs, QStringList{"86+"});
}

TEST_F(SeasonStore, ObjectivesThenTheirGroupAddXPOnce) {
    SeasonXPObservableData data(*store, 8, nullptr);
    SeasonObservableObject model(*store, 8);
    ASSERT_FALSE(model.seasonObjectiveGroups().isEmpty());
    auto* group = qobject_cast<SeasonObjectiveGroupItem*>(model.seasonObjectiveGroups().last());
    qint64 expected = 0;
    for (QObject* o : group->objectives()) {
        auto* objective = qobject_cast<SeasonObjectiveItem*>(o);
        EXPECT_FALSE(data.claimObjective(objective)); // not finished
        SeasonObjectivesDao().addProgress(objective->code(), objective->total());
    }
    // Built after the progress is stored, so its items come up finished and can be claimed.
    SeasonObservableObject reloaded(*store, 8);
    group = qobject_cast<SeasonObjectiveGroupItem*>(reloaded.seasonObjectiveGroups().last());
    // The returned text tells what the tap did: "objectives" opens the list and adds no XP,
    // "reward" pays the group, which happens once all its objectives are claimed.
    EXPECT_EQ(data.openOrClaimGroup(group), QStringLiteral("objectives"));
    for (QObject* o : group->objectives()) {
        EXPECT_TRUE(data.claimObjective(o));
        EXPECT_FALSE(data.claimObjective(o));
        expected += qobject_cast<SeasonObjectiveItem*>(o)->xp();
    }
    EXPECT_EQ(data.xp(), expected);
    EXPECT_EQ(data.openOrClaimGroup(group), QStringLiteral("reward"));
    EXPECT_EQ(data.xp(), expected + group->xp());
    // The list rebuilt from the store after a restart refuses the group again.
    SeasonObservableObject again(*store, 8);
    auto* stored = qobject_cast<SeasonObjectiveGroupItem*>(again.seasonObjectiveGroups().last());
    EXPECT_TRUE(stored->claimed());
    EXPECT_EQ(data.openOrClaimGroup(stored), QStringLiteral("objectives"));
    EXPECT_EQ(SeasonXPDao().getXP(8), expected + group->xp());
}

} // namespace
