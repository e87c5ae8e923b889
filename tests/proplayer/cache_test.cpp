/*
 * Tests how the pro player is kept on the device and what is worked out from it. A server record
 * goes into ProPlayerCache, which writes it to the state service and the node table and updates
 * the player and card it holds; building a second cache on the same state then shows what a
 * restart would read. The remaining tests cover the card's ratings, the shop list and the level
 * and tree arithmetic. The fixture gives every test an empty home, so no stored value passes from
 * one to the next.
 */
#include "base/userdefaults.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayercache.h"
#include "proplayer/skillprogress.h"
#include "proplayer/stateserviceproplayer.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using T = ProPlayerPartType;

namespace {

class ProCache : public ::testing::Test {
protected:
    // Makes a complete record out of a player's serialised words, with empty trees and an empty
    // inventory. Every optional field has to be set, because a record lacking one is refused as a
    // whole; tests then change or clear single fields.
    ProPlayerResult record(const ProPlayer& player, std::int64_t points = 120, std::int64_t exp = 15) {
        const auto w = player.serialize();
        ProPlayerResult r;
        for (auto& t : r.skillTrees)
            t = 0;
        r.exp = exp;
        r.points = points;
        r.infos = w.infosLong;
        r.colors = w.colorsLong;
        r.parts1 = w.partsLong1;
        r.parts2 = w.partsLong2;
        r.inventoryParts1 = 0;
        r.inventoryParts2 = 0;
        return r;
    }
    // Must stay above the state service: members are constructed in order, so the temporary home
    // is in place before the service exists and goes away only after it.
    test::TempHome home;
    StateServiceProPlayer state;
};

TEST_F(ProCache, AFreshInstallHasNoProPlayerEvenWithStrayNodeRows) {
    // A node row without a stored player must neither create a player nor show up in the cache's
    // node list.
    SkillTreeProgressDao().insertNodes({{1, 0}});
    ProPlayerCache cache(state);
    EXPECT_TRUE(cache.isProPlayerMissing());
    EXPECT_FALSE(cache.proPlayer());
    EXPECT_FALSE(cache.card());
    EXPECT_TRUE(cache.skillNodes().empty());
    EXPECT_EQ(state.getPoints(), 0);
    EXPECT_TRUE(state.isFirstRefresh());
}

TEST_F(ProCache, TheProCardIsFortyFivePlusBonusesCappedAtNinetyNine) {
    // Default kit carries no bonus; SHOES31 adds shooting 15 and passing 15.
    auto plain = ProPlayer::makeDefault(true);
    const auto card = buildProCard(plain, {}, {}, {});
    EXPECT_EQ(card.overall, 45);
    EXPECT_EQ(card.name, "Pro card");
    for (const auto stat : cards::kAllStats)
        EXPECT_EQ(card.vals.get(stat), 45);

    auto booted = ProPlayer::clone(*plain);
    booted->proPlayerPartsOnMyPlayer[T::SHOES]->proPlayerPartName = "SHOES31";
    // Tree 1 nodes give 30 pace each: two of them overflow the cap.
    const NodeBonuses bonuses = [](const SkillNode& n) {
        // The bonus lookup is passed in, so the figures here do not depend on the real skill
        // trees. The node of tree 7 gets an empty list and adds nothing.
        return n.treeId == 1 ? std::vector<ProPlayerBonus>{{ProPlayerBonusType::PAC_DIV, 30}}
                             : std::vector<ProPlayerBonus>{};
    };
    // Pace would be 45 + 30 + 30 = 105 and is held at 99. Shooting and passing are 45 + 15 = 60
    // from the shoes.
    const auto rated = buildProCard(booted, {{1, 0}, {1, 1}, {7, 0}}, {}, bonuses);
    EXPECT_EQ(rated.vals.get(cards::Stat::Pace), 99);
    EXPECT_EQ(rated.vals.get(cards::Stat::Shooting), 60);
    EXPECT_EQ(rated.vals.get(cards::Stat::Passing), 60);
    EXPECT_EQ(rated.overall, (99 + 60 + 60 + 45 + 45 + 45) / 6);

    using S = cards::Stat;
    // The sum is 349, and 349 / 6 = 58.17 must come out as 58.
    EXPECT_EQ(overallFromAttributes({{S::Pace, 99},
                                     {S::Shooting, 50},
                                     {S::Passing, 50},
                                     {S::Dribbling, 50},
                                     {S::Defending, 50},
                                     {S::Physical, 50}}),
              58);
}

TEST_F(ProCache, ApplyingARecordStoresItAllAndKeepsTheObjects) {
    ProPlayerCache cache(state);
    auto first = record(*ProPlayer::makeDefault(true));
    ASSERT_TRUE(cache.applyProPlayerResult(first));
    // Both pointers are held across the second record, to show that the cache changes these
    // objects in place and does not swap them for new ones.
    const auto held = cache.proPlayer();
    const auto card = cache.card();
    EXPECT_EQ(cache.cardVersion(), 1);

    auto woman = ProPlayer::makeDefault(false);
    woman->positionIndex = 0;
    auto second = record(*woman, 900, 329241);
    // A tree word is a set of bits, and entry 0 belongs to tree 1. The value 5 has bits 0 and 2
    // set, giving nodes {1, 0} and {1, 2}; the 1 in entry 5 gives {6, 0}.
    second.skillTrees[0] = 5;
    second.skillTrees[5] = 1;
    second.inventoryParts1 = 0x2005; // SOCKS_32 in slot 0
    ASSERT_TRUE(cache.applyProPlayerResult(second));

    EXPECT_EQ(cache.proPlayer(), held); // observers keep their object
    EXPECT_FALSE(held->isMale);
    EXPECT_EQ(cache.card(), card);
    EXPECT_EQ(cache.card()->position, "GK");
    EXPECT_EQ(cache.cardVersion(), 2);
    EXPECT_EQ(cache.points(), 900);
    EXPECT_EQ(cache.proPlayerInventory().getParts()[0]->name, "SOCKS_32");
    const std::vector<SkillNode> nodes{{1, 0}, {1, 2}, {6, 0}};
    EXPECT_EQ(cache.skillNodes(), nodes);

    // What was stored is what a restart reads.
    ProPlayerCache restarted(state);
    EXPECT_EQ(restarted.proPlayer()->serialize(), woman->serialize());
    EXPECT_EQ(restarted.xp(), 329241);
    EXPECT_EQ(restarted.points(), 900);
    EXPECT_EQ(restarted.skillNodes(), nodes);
    EXPECT_EQ(restarted.proPlayerInventory().serialize(), (ProPlayerInventorySerialized{0x2005, 0}));
    // 329241 XP is level 100, which earns 99 skill points, and three nodes are owned.
    EXPECT_EQ(restarted.getSkillPoints(), 99 - 3);
}

TEST_F(ProCache, ARecordLackingAFieldChangesNothing) {
    ProPlayerCache cache(state);
    ASSERT_TRUE(cache.applyProPlayerResult(record(*ProPlayer::makeDefault(true), 300)));
    const auto stored = state.readProPlayerSerialized();
    // Each pass clears a different field: the points, one tree word, then one inventory word. The
    // rest of the record stays valid and differs from what is stored, so a partly applied record
    // would show up as a woman, 1 point or two new nodes.
    for (int missing = 0; missing < 3; ++missing) {
        auto r = record(*ProPlayer::makeDefault(false), 1);
        r.skillTrees[0] = 3;
        if (missing == 0) r.points.reset();
        if (missing == 1) r.skillTrees[4].reset();
        if (missing == 2) r.inventoryParts2.reset();
        EXPECT_FALSE(cache.applyProPlayerResult(r)) << missing;
    }
    EXPECT_EQ(cache.points(), 300);
    EXPECT_TRUE(cache.proPlayer()->isMale);
    // The state and the node table are compared as well as the cache, since the refusal has to
    // come before the first write.
    EXPECT_EQ(state.readProPlayerSerialized(), stored);
    EXPECT_EQ(state.getPoints(), 300);
    EXPECT_TRUE(SkillTreeProgressDao().getAllNodes().empty());
}

TEST_F(ProCache, ResetReplacesAStoredPlayerByTheDefaultMan) {
    {
        ProPlayerCache empty(state);
        empty.resetLocalState(); // nothing stored: nothing happens
        EXPECT_TRUE(empty.isProPlayerMissing());
    }
    ProPlayerCache cache(state);
    // Sex, points, XP, nodes and inventory all differ from the default, so that each check after
    // the reset proves something.
    auto r = record(*ProPlayer::makeDefault(false), 700, 5000);
    r.skillTrees[2] = 7;
    r.inventoryParts1 = 0x2005;
    ASSERT_TRUE(cache.applyProPlayerResult(r));
    cache.resetLocalState();
    EXPECT_EQ(state.readProPlayerSerialized(), ProPlayer::makeDefault(true)->serialize());
    EXPECT_EQ(state.getPoints(), 0);
    EXPECT_EQ(state.getXp(), 0);
    EXPECT_EQ(state.readInventorySerialized(), (ProPlayerInventorySerialized{0, 0}));
    EXPECT_TRUE(SkillTreeProgressDao().getAllNodes().empty());
    // The card held in memory follows the reset too: default kit and no nodes rate at the base of
    // 45.
    EXPECT_EQ(cache.card()->overall, 45);
}

TEST_F(ProCache, AddingANodeKeepsTheCardAndRewritesTheTable) {
    ProPlayerCache cache(state);
    ASSERT_TRUE(cache.applyProPlayerResult(record(*ProPlayer::makeDefault(true), 0, 100)));
    const int version = cache.cardVersion();
    cache.addSkillNode({2, 4});
    cache.addSkillNode({2, 4}); // a repeated row counts once
    EXPECT_EQ(cache.cardVersion(), version);
    // The table keeps both rows although they name the same node. Only the skill points count
    // distinct nodes, so a single point is taken from the levelFromXp(100) - 1 earned.
    EXPECT_EQ(SkillTreeProgressDao().getAllNodes().size(), 2u);
    EXPECT_EQ(cache.getSkillPoints(), levelFromXp(100) - 1 - 1);
}

TEST_F(ProCache, TheShopListStoresEmptyEntriesAndReadsUnknownOnesAsEmpty) {
    const auto& dao = ProPlayerPartDao::shared();
    // Null entries stand for empty places and sit between full ones, so the test also shows that
    // positions are kept.
    StateServiceProPlayer::ShopList shop{
        dao.findPartByName("BALL1"),   nullptr, dao.findPartByName("SOCKS_32"),
        dao.findPartByName("SHOES31"), nullptr, dao.findPartByName("BALL25")};
    ASSERT_TRUE(shop[0] && shop[2] && shop[3] && shop[5]);
    state.storeShop(shop);
    EXPECT_FALSE(state.isFirstRefresh());
    // The stored keys count from 1, so the empty entry 1 is found under pro_shop2 and the type of
    // the empty entry 4 under pro_shop5t. Both hold -1.
    EXPECT_EQ(state.defaults().integer("pro_shop2"), -1);
    EXPECT_EQ(state.defaults().integer("pro_shop5t"), -1);
    EXPECT_EQ(state.readShop(), shop);
    // Neither 0 nor 14 is accepted as a part type, so the first entry, which held a ball, now
    // reads as empty.
    for (qint64 badType : {0, 14}) {
        state.defaults().setInteger("pro_shop1t", badType);
        EXPECT_FALSE(state.readShop()[0]) << badType;
    }
    // A number stored where a flag belongs reads as the flag when it is 0 or 1, else as the default.
    state.defaults().setInteger("pro_firstRefresh", 0);
    EXPECT_FALSE(state.isFirstRefresh());
    state.defaults().setInteger("pro_firstRefresh", 2);
    EXPECT_TRUE(state.isFirstRefresh());
}

TEST(ProLevels, LevelBarFigures) {
    struct Case {
        std::int64_t xp;
        int level;
        std::int64_t into, of;
        float progress;
    };
    // Level 2 starts at 10 XP and is 13 long, so 15 XP is 5 into it. Level 100 has no level above
    // it: at 400000 XP the bar is 70759 into a length of 10759, and only the progress is capped,
    // at 1. A progress of -1 marks a case where that figure is not compared.
    for (const auto& c :
         {Case{0, 1, 0, 10, 0.0f}, Case{9, 1, 9, 10, 0.9f}, Case{10, 2, 0, 13, 0.0f},
          Case{15, 2, 5, 13, 5.0f / 13}, Case{329240, 99, 329240 - 319431, 329241 - 319431, -1},
          Case{329241, 100, 0, 340000 - 329241, 0.0f},
          Case{400000, 100, 400000 - 329241, 340000 - 329241, 1.0f}}) {
        const auto p = levelProgress(c.xp);
        EXPECT_EQ(p.level, c.level) << c.xp;
        EXPECT_EQ(p.xpIntoLevel, c.into) << c.xp;
        EXPECT_EQ(p.xpOfLevel, c.of) << c.xp;
        if (c.progress >= 0) {
            EXPECT_FLOAT_EQ(p.progress, c.progress) << c.xp;
        }
    }
    // XP below zero reads as the first level.
    EXPECT_EQ(levelFromXp(-5), 1);
}

TEST(ProTreeWords, BitsAreNodesInIncreasingOrder) {
    // 5 is binary 101, so bits 0 and 2 become nodes 0 and 2, lowest first.
    EXPECT_EQ(skillNodesFromTreeWord(1, 5), (std::vector<SkillNode>{{1, 0}, {1, 2}}));
    EXPECT_TRUE(skillNodesFromTreeWord(3, 0).empty());
    // -1 has all 64 bits set, so the sign bit must count as a node like the others.
    EXPECT_EQ(skillNodesFromTreeWord(2, std::int64_t(-1)).size(), 64u);
}

} // namespace
