/*
 * Checks buying, selling, saving and offer rolls as operations on a stored record of points,
 * experience, avatar and inventory. The tests build serialized inventories from part names, hand
 * them to the rule functions and then compare the record with what it should have become. buy,
 * sell and save change the record in place, so the steps inside a test depend on their order.
 * After a refused call the compared fields must still hold their old values.
 */
#include "proplayer/serverrules.h"

#include <gtest/gtest.h>

using namespace zorv::proplayer;
using namespace zorv::proplayer::server;
using T = ProPlayerPartType;

namespace {

PartPtr part(const char* name) {
    return ProPlayerPartDao::shared().findPartByName(name);
}

// Names fill the slots in list order. A null name leaves its slot empty but still uses up a
// number, so {nullptr, "BALL35"} puts the ball in slot 1.
ProPlayerInventorySerialized inventoryOf(std::initializer_list<const char*> names) {
    ProPlayerInventory inv;
    int slot = 0;
    for (const char* name : names) {
        if (name) inv.setSlot(part(name), slot);
        ++slot;
    }
    return inv.serialize();
}

StoredProPlayer stored(std::int64_t points, std::int64_t exp, ProPlayerInventorySerialized inventory) {
    return {points, exp, ProPlayer::makeDefault(true)->serialize(), inventory};
}

// At level 33 the bonus sums 9 to 11 pass and 12 fails, while at level 2 a sum of 2 is already too
// much, so the allowed sum grows with the level.
TEST(ProServerRules, LevelWindowIsStrictOnBothSides) {
    EXPECT_TRUE(withinLevelWindow(10, 33));
    EXPECT_TRUE(withinLevelWindow(9, 33));
    EXPECT_TRUE(withinLevelWindow(11, 33));
    EXPECT_FALSE(withinLevelWindow(12, 33));
    EXPECT_FALSE(withinLevelWindow(2, 2)); // 666 - 200 = 466
    EXPECT_TRUE(withinLevelWindow(1, 2));
}

TEST(ProServerRules, BuyChargesTheCataloguePriceOrRefusesWhole) {
    // The rules take experience, not a level. The assertion below ties 12000 to level 33, so a
    // changed level table fails here and not as a confusing case result.
    const std::int64_t level33 = 12000;
    ASSERT_EQ(levelFromXp(level33), 33);
    const auto empty = inventoryOf({});
    const auto full = inventoryOf({"NOSE2", "NOSE3", "NOSE4", "NOSE5", "NOSE6", "NOSE7"});
    const auto def = ProPlayer::makeDefault(true)->serialize();
    struct Case {
        const char* what;
        std::int64_t points, exp;
        ProPlayerInventorySerialized storedInv, sentInv;
        int kind;
        long long index;
        BuyResult res;
        // Stands in for the cases that give no offer; "no offer at all" replaces it with an empty
        // one.
        ProPlayerInventorySerialized offer = inventoryOf({"BALL8", "SOCKS_23", "JERSEY_24"});
    };
    // SOCKS_23 gives 10 points (row 23): price 319.
    for (const auto& c : {
             // A balance of 319 pays the price exactly and 318 is refused, which pins the limit
             // from both sides. The last two cases show that the sent inventory must hold the same
             // parts as the stored one, while the slots they lie in do not matter.
             Case{"bought", 319, level33, empty, empty, 5, 23, kBought},
             Case{"one point short", 318, level33, empty, empty, 5, 23, kTooFewPoints},
             Case{"no free slot", 5000, level33, full, full, 5, 23, kBuyInventoryFull},
             Case{"too good for the level", 5000, 0, empty, empty, 5, 23, kOutsideLevelWindow},
             Case{"not on the player's offer", 5000, level33, empty, empty, 3, 23, kNotOffered},
             Case{"no offer at all", 5000, level33, empty, empty, 5, 23, kNotOffered, {}},
             Case{"unknown part", 5000, level33, empty, empty, 8, 5, kBuyRefused},
             Case{"unknown kind", 5000, level33, empty, empty, 14, 1, kBuyRefused},
             Case{"client's inventory out of date", 5000, level33, inventoryOf({"JERSEY_9"}), empty, 5, 23,
                  kBuyRefused},
             Case{"rearranged inventory is the same", 5000, level33, inventoryOf({"JERSEY_9", nullptr}),
                  inventoryOf({nullptr, "JERSEY_9"}), 5, 23, kBought},
         }) {
        // buy writes to both the record and the offer, so each case works on copies and c keeps
        // the starting values for the comparisons below.
        auto s = stored(c.points, c.exp, c.storedInv);
        auto offer = c.offer;
        const auto before = s.points;
        // partsLong1 comes from the same default avatar that stored() puts in the record, so a
        // refusal here is not caused by differing avatars.
        const auto res = buy(s, offer, c.kind, c.index, def.partsLong1, c.sentInv);
        EXPECT_EQ(res, c.res) << c.what;
        if (res == kBought) {
            EXPECT_EQ(s.points, before - 319) << c.what;
            const auto slots = ProPlayerInventory::fromSerialized(s.inventory).getParts();
            EXPECT_TRUE(std::ranges::any_of(slots, [](const PartPtr& p) {
                return p && p->name == "SOCKS_23";
            })) << c.what;
            // Its offer entry is sold: the same part cannot be bought from it again.
            EXPECT_EQ(offer, inventoryOf({"BALL8", nullptr, "JERSEY_24"})) << c.what;
        } else {
            // A refusal may not be half done: points, inventory and offer all have to match their
            // starting values.
            EXPECT_EQ(s.points, before) << c.what;
            EXPECT_EQ(s.inventory, c.storedInv) << c.what;
            EXPECT_EQ(offer, c.offer) << c.what;
        }
    }
}

TEST(ProServerRules, AnOfferIsTheShopsDrawFromTheKeptSeedAndRoll) {
    const std::int64_t level33 = 12000;
    const auto offer = rollOffer(7, 1, level33);
    // The same seed, roll and experience must give the same offer again, while changing either the
    // seed or the roll gives another.
    EXPECT_EQ(rollOffer(7, 1, level33), offer);
    EXPECT_NE(rollOffer(7, 2, level33), offer);
    EXPECT_NE(rollOffer(8, 1, level33), offer);
    const auto parts = ProPlayerInventory::fromSerialized(offer).getParts();
    for (const auto& p : parts) {
        // An offer has no empty slot; stopping here also keeps the next line from reading through
        // a null part.
        ASSERT_TRUE(p);
        EXPECT_TRUE(withinLevelWindow(p->bonusSum(), 33)) << p->name.toStdString();
    }
}

TEST(ProServerRules, SellCreditsHalfTheCataloguePriceOfAnOwnedPart) {
    auto s = stored(10, 0, inventoryOf({"NOSE2", "SHOES31"}));
    // The index is the part's row and not the number in its name: SHOES31 is sold as 30, while
    // JERSEY_9 is sold as 9.
    EXPECT_EQ(sell(s, rawValue(T::SHOES), 30), kSold);
    EXPECT_EQ(s.points, 10 + 1800);
    EXPECT_EQ(s.inventory, inventoryOf({"NOSE2"}));
    // Not owned: sold already, no such part, no kind; face parts and a kind's default part are
    // everyone's (the creator and a save hand them out freely), so none is bought back.
    for (const auto& [kind, index] : std::vector<std::pair<int, long long>>{{6, 30},
                                                                            {6, 99},
                                                                            {0, 0},
                                                                            {2, 0},
                                                                            {rawValue(T::NOSE), 1},
                                                                            {rawValue(T::JERSEY), 0},
                                                                            {rawValue(T::SHOES), 0}}) {
        // The record is carried over from the sale above, so the first pair tries to sell the same
        // shoes twice and the balance has to stay at 10 + 1800 = 1810.
        EXPECT_EQ(sell(s, kind, index), kSellRefused) << kind << "/" << index;
        EXPECT_EQ(s.points, 1810);
    }
}

TEST(ProServerRules, AWornPartSellsAndLeavesItsPlaceEmpty) {
    // Wearing JERSEY_9, with the default jersey it replaced in slot 0 and a second JERSEY_9 in slot 1.
    auto player = ProPlayer::makeDefault(true);
    player->proPlayerPartsOnMyPlayer[T::JERSEY]->proPlayerPartName = "JERSEY_9";
    // Serialized after the rename, so the stored avatar wears JERSEY_9. One copy is worn and one
    // lies in slot 1, which allows exactly two sales.
    StoredProPlayer s{0, 0, player->serialize(), inventoryOf({"MALE_JERSEY", "JERSEY_9"})};
    const auto price = part("JERSEY_9")->sellPrice();

    // The copy in a slot goes first; the avatar keeps its jersey.
    EXPECT_EQ(sell(s, rawValue(T::JERSEY), 9), kSold);
    EXPECT_EQ(s.inventory, inventoryOf({"MALE_JERSEY"}));
    EXPECT_EQ(s.avatar, player->serialize());
    // Then the worn one: its place is empty, the default jersey stays in its slot.
    EXPECT_EQ(sell(s, rawValue(T::JERSEY), 9), kSold);
    EXPECT_EQ(s.points, 2 * price);
    EXPECT_EQ(s.inventory, inventoryOf({"MALE_JERSEY"}));
    // The expected avatar has no jersey entry at all; the default jersey is not put back on.
    auto shirtless = ProPlayer::clone(*player);
    shirtless->proPlayerPartsOnMyPlayer.erase(T::JERSEY);
    EXPECT_EQ(s.avatar, shirtless->serialize());
    // Both copies are gone. The jersey left in slot 0 is a different part and does not satisfy
    // this sale.
    EXPECT_EQ(sell(s, rawValue(T::JERSEY), 9), kSellRefused);
    EXPECT_EQ(s.points, 2 * price);
}

TEST(ProServerRules, SaveTakesFaceChangesButOnlyOwnedKit) {
    const auto owned = inventoryOf({"JERSEY_9", "BALL35"});
    auto s = stored(0, 0, owned);

    // The record was made with makeDefault(true), so this save also swaps the whole default look,
    // not just the hair.
    auto player = ProPlayer::makeDefault(false);
    player->proPlayerPartsOnMyPlayer[T::HAIR]->proPlayerPartName = "HAIR17";
    player->proPlayerPartsOnMyPlayer[T::JERSEY]->proPlayerPartName = "JERSEY_9";
    // Wearing the owned jersey moves it out of the inventory; the default jersey is no one's.
    EXPECT_TRUE(save(s, player->serialize(), inventoryOf({nullptr, "BALL35"})));
    EXPECT_EQ(s.avatar, player->serialize());

    // Kept by value so that the three refused saves below can be shown to have left the avatar
    // alone.
    const auto savedAvatar = s.avatar;
    auto cheat = ProPlayer::clone(*player);
    // SHOES31 is neither worn in the stored avatar nor in a slot, so wearing it is refused.
    cheat->proPlayerPartsOnMyPlayer[T::SHOES]->proPlayerPartName = "SHOES31";
    EXPECT_FALSE(save(s, cheat->serialize(), inventoryOf({nullptr, "BALL35"})));
    // One BALL35 is owned and two are sent, so copies are counted and not just names.
    EXPECT_FALSE(save(s, player->serialize(), inventoryOf({"BALL35", "BALL35"})));
    auto faceless = ProPlayer::clone(*player);
    // Face parts may be changed freely, but the skin may not be missing.
    faceless->proPlayerPartsOnMyPlayer.erase(T::SKIN);
    EXPECT_FALSE(save(s, faceless->serialize(), inventoryOf({nullptr, "BALL35"})));
    EXPECT_EQ(s.avatar, savedAvatar);
}

} // namespace
