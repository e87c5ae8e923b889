/*
 * Checks that the reward of a complete card kind is paid once. A claim looks for the kind's stored
 * record, and when there is none it saves the packs, hands the coins to a callback and leaves the
 * record that blocks the next claim. The screen model adds the condition that each card of the
 * kind is owned.
 */
#include "club/collectionrewards.h"

#include "../fixtures/club/clubworld.h"
#include "club/clubqml.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

TEST(CollectionRewardStore, LookupCreatesTheTableAndFindsOnlyClaimedKinds) {
    test::TempHome home;
    const CollectionCardTypeRewardDao dao;
    // Runs on a new home with no earlier write, so the lookup itself has to cope with a table that
    // does not exist yet.
    EXPECT_FALSE(dao.hasCardType("RARE_GOLD"));
    dao.addCardType("RARE_GOLD");
    dao.addCardType("RARE_GOLD");
    EXPECT_TRUE(dao.hasCardType("RARE_GOLD"));
    EXPECT_FALSE(dao.hasCardType("NONRARE_GOLD"));
    auto db = dao.open();
    // Adding the same kind twice leaves two rows. The store does not refuse duplicates, so paying
    // once depends on the lookup before the claim.
    EXPECT_EQ(CollectionCardTypeRewardDao::table().count(db), 2);
}

TEST(CollectionRewardStore, CollectionTypesRoundTripTheirRawValuesOnly) {
    for (auto type : {CollectionType::LEAGUES, CollectionType::NATIONS, CollectionType::CARDTYPES,
                      CollectionType::POSITIONS, CollectionType::OVERALLS})
        EXPECT_EQ(collectionTypeFromRawValue(rawValue(type)), type);
    // Matching is exact: a missing plural or the upper-case name gives no type.
    EXPECT_FALSE(collectionTypeFromRawValue("cardType"));
    EXPECT_FALSE(collectionTypeFromRawValue("LEAGUES"));
}

class CollectionClaimTest : public ::testing::Test {
protected:
    CollectionClaimTest()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880),
                 test::clubCard(2, CardType::RARE_GOLD, 85, 850),
                 test::clubCard(3, CardType::NONRARE_SILVER, 70, 300)}) {}

    // Reads the table itself, so the count shows what was really saved.
    std::int64_t storedPacks() {
        auto db = world.myPacks->open();
        return packs::MyPacksDao::table().count(db);
    }

    test::TempHome home;
    test::ClubWorld world;
};

TEST_F(CollectionClaimTest, AKindPaysItsPacksAndCoinsOnceWithItsRecord) {
    const auto rewards = cards::makeCollectionRewards(CardType::RARE_GOLD);
    ASSERT_EQ(rewards.size(), 3u);
    std::int64_t coins = 0;
    const CollectionCardTypeRewardDao dao;
    EXPECT_TRUE(claimCollectionReward(CardType::RARE_GOLD, dao, *world.myPacks, [&](auto c) { coins += c; }));
    EXPECT_FALSE(
        claimCollectionReward(CardType::RARE_GOLD, dao, *world.myPacks, [&](auto c) { coins += c; }));
    // Checked after both claims, so the refused one must not have called the coin callback. Of the
    // three rewards the third carries these coins and the other two are the stored packs.
    EXPECT_EQ(coins, rewards[2].coins);
    EXPECT_EQ(storedPacks(), 2);
    EXPECT_TRUE(dao.hasCardType("RARE_GOLD"));
}

TEST_F(CollectionClaimTest, TheScreenModelClaimsOnlyCompleteKindsWithRewards) {
    CollectionsModel model(world.services());
    const qint64 before = world.wallet.coins();
    world.own(1);
    EXPECT_FALSE(model.claim("RARE_GOLD")) << "card 2 is missing";
    world.own(2);
    // A duplicate of card 2 does not disturb completeness.
    world.own(2);
    EXPECT_TRUE(model.claim("RARE_GOLD"));
    EXPECT_FALSE(model.claim("RARE_GOLD"));
    EXPECT_EQ(world.wallet.coins() - before, cards::makeCollectionRewards(CardType::RARE_GOLD)[2].coins);

    // Stays false when the kind is not listed at all, so the check also fails on a missing entry.
    bool sawClaimed = false;
    for (const auto& entry : model.groups("cardTypes")) {
        const auto map = entry.toMap();
        if (map["value"] == "RARE_GOLD") {
            sawClaimed = map["claimed"].toBool() && !map["canClaim"].toBool();
        }
    }
    EXPECT_TRUE(sawClaimed);
}

} // namespace
} // namespace zorv::club
