/*
 * Checks the career's view of the pro player cache: claims, server records and bought nodes must
 * change the cache in memory and also reach the stored state. The fixture fills a cache with a
 * complete record, a test changes it through CacheCareerState, and a second cache built over the
 * same state then shows what a restart would load. Both caches use the same card rules, so their
 * cards can be compared. The last test leaves the fixture out to cover a cache that never received
 * a pro player.
 */
#include "proplayer/careerstate.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayercache.h"
#include "proplayer/skilltree.h"
#include "proplayer/stateserviceproplayer.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;

namespace {

// The career working on a real cache over a throwaway home, reopened to see what was stored.
class CareerOnCache : public ::testing::Test {
protected:
    // The starting record must be complete or the cache does not take it. That is why the skill
    // trees and inventory words are set to 0 explicitly: a zero is a value, while an unset field
    // counts as missing. Every test starts with 100 experience, 50 points, an empty inventory and
    // the default man.
    void SetUp() override {
        cache = std::make_unique<ProPlayerCache>(state, SkillTreeProgressDao{}, rules());
        ProPlayerResult r;
        const auto w = ProPlayer::makeDefault(true)->serialize();
        for (auto& t : r.skillTrees)
            t = 0;
        r.exp = 100;
        r.points = 50;
        r.infos = w.infosLong;
        r.colors = w.colorsLong;
        r.parts1 = w.partsLong1;
        r.parts2 = w.partsLong2;
        r.inventoryParts1 = 0;
        r.inventoryParts2 = 0;
        ASSERT_TRUE(cache->applyProPlayerResult(r));
    }
    // Passing skillTreeNodeBonuses lets bought nodes count toward the card. Without it the
    // shooting value could not rise in the node test.
    static ProCardRules rules() { return {{}, skillTreeNodeBonuses}; }
    ProPlayerCache reopened() { return ProPlayerCache(state, SkillTreeProgressDao{}, rules()); }

    // Declared first so that the home exists before the state is constructed and is removed after
    // it. The cache comes last and is therefore destroyed before the state it was built from.
    test::TempHome home;
    StateServiceProPlayer state;
    std::unique_ptr<ProPlayerCache> cache;
};

TEST_F(CareerOnCache, AClaimStoresTotalsAndPartTogether) {
    CacheCareerState career(cache.get());
    ASSERT_TRUE(career.hasProPlayer());
    const auto part = ProPlayerPartDao::shared().findPartByName("SOCKS_32");
    ASSERT_TRUE(part);
    // The numbers are new totals, not amounts to add: experience goes from 100 to 140 and points
    // from 50 to 75. The part lands in slot 0, the first free one.
    career.applyClaim(140, 75, part);
    EXPECT_EQ(career.xp(), 140);
    EXPECT_EQ(career.points(), 75);
    EXPECT_EQ(career.inventory().getParts()[0], part);

    const auto restarted = reopened();
    EXPECT_EQ(restarted.xp(), 140);
    EXPECT_EQ(restarted.points(), 75);
    EXPECT_EQ(restarted.proPlayerInventory().getParts()[0], part);

    // A total the server left out keeps the held one; a full inventory keeps the part out.
    CacheCareerState again(cache.get());
    // Slot 0 already holds the claimed socks, so filling from 1 leaves no free slot.
    for (int i = 1; i < ProPlayerInventory::kSlotCount; ++i)
        cache->proPlayerInventory().setSlot(part, i);
    const auto before = cache->proPlayerInventory().serialize();
    // The part is dropped without undoing the rest of the claim: points still become 90, while the
    // serialized inventory stays as it was.
    again.applyClaim(std::nullopt, 90, ProPlayerPartDao::shared().findPartByName("BALL1"));
    EXPECT_EQ(again.xp(), 140);
    EXPECT_EQ(reopened().points(), 90);
    EXPECT_EQ(cache->proPlayerInventory().serialize(), before);
}

TEST_F(CareerOnCache, TheServersRecordReplacesTheLocalOneAndABadOneChangesNothing) {
    CacheCareerState career(cache.get());
    auto woman = ProPlayer::makeDefault(false);
    const auto w = woman->serialize();
    // The shape the claim's refusal carries: words as decimal texts, tree words as integers.
    backend::Json record{{"colors", std::to_string(w.colorsLong)},
                         {"parts1", std::to_string(w.partsLong1)},
                         {"parts2", std::to_string(w.partsLong2)},
                         {"infos", std::to_string(w.infosLong)},
                         {"inventoryParts1", "0"},
                         {"inventoryParts2", "0"},
                         {"exp", 300},
                         {"points", 9}};
    // Tree 2 gets the word 3, whose bits 0 and 1 are set, and it reads back as nodes 0 and 1 of
    // tree 2. The other trees get an explicit 0, because a record missing a tree would not be
    // complete.
    for (int t = 1; t <= 6; ++t)
        record["skillTree" + std::to_string(t)] = t == 2 ? 3 : 0;
    career.applyProPlayerResult(record);
    EXPECT_FALSE(career.isMale());
    EXPECT_EQ(career.points(), 9);
    EXPECT_EQ(career.skillNodes(), (std::vector<BoughtNode>{{2, 0}, {2, 1}}));

    auto broken = record;
    // Only one field is missing, but the whole record must be turned down. The changed points
    // expose a partial take-over: 1 instead of 9 would mean that fields were applied before the
    // check for completeness.
    broken.erase("inventoryParts2");
    broken["points"] = 1;
    career.applyProPlayerResult(broken);
    EXPECT_EQ(career.points(), 9);
    EXPECT_EQ(reopened().points(), 9);
}

TEST_F(CareerOnCache, ABoughtNodeIsListedOnceAndRaisesTheCard) {
    CacheCareerState career(cache.get());
    const auto& tree = MissionTreeDao::shipped().getMissionTree(ProPlayerBonusType::SHO_HAN).getBranch();
    ASSERT_FALSE(tree.nodes.empty());
    const auto& node = *tree.nodes.front();
    // A node can carry several bonuses, so those of this kind are added up. The gain must be above
    // 0, otherwise an unchanged card would pass the comparison below.
    std::int64_t gain = 0;
    for (const auto& b : node.bonusses)
        if (b.type == ProPlayerBonusType::SHO_HAN) gain += b.points;
    ASSERT_GT(gain, 0);
    const auto shootingBefore = cache->card()->vals.get(cards::Stat::Shooting).value_or(0);

    const BoughtNode bought{treeIdOf(ProPlayerBonusType::SHO_HAN), node.nodeNum};
    career.addSkillNode(bought);
    // The second call must change nothing. If the node were counted twice, the card would rise by
    // twice the gain and the list would hold two entries.
    career.addSkillNode(bought);
    career.refreshCard();
    EXPECT_EQ(career.skillNodes(), std::vector<BoughtNode>{bought});
    // The card's value stops at 99, so the expected number is capped the same way: 95 with a gain
    // of 6 would give 99, not 101.
    EXPECT_EQ(cache->card()->vals.get(cards::Stat::Shooting),
              std::min<std::int64_t>(99, shootingBefore + gain));
    EXPECT_EQ(reopened().skillNodes().size(), 1u);
    EXPECT_EQ(reopened().card()->vals.get(cards::Stat::Shooting),
              cache->card()->vals.get(cards::Stat::Shooting))
        << "a restart builds the same card";
}

TEST(CareerWithoutProPlayer, ReadsAsNoneAndWritesNothing) {
    test::TempHome home;
    StateServiceProPlayer state;
    // No record is applied, so the state still has no pro player. applyClaim and refreshCard must
    // then do nothing: storing the 10 points would make getPoints return 10 and leave a half-built
    // player behind.
    ProPlayerCache cache(state);
    CacheCareerState career(&cache);
    EXPECT_FALSE(career.hasProPlayer());
    EXPECT_EQ(career.wornParts1(), 0);
    career.applyClaim(10, 10, nullptr);
    career.refreshCard();
    EXPECT_TRUE(state.isProPlayerMissing());
    EXPECT_EQ(state.getPoints(), 0);
}

} // namespace
