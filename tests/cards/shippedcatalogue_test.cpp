/*
 * Validates the real data files rather than the small fixture: the whole catalogue is loaded once
 * and shared read-only by the tests of the suite. Where the bundle has no players file, the tests
 * are skipped instead of failing. The checks cover what loading one card cannot show, such as
 * pinned ids that must exist, gaps in the price table and players without statistics.
 */
#include "cards/cardpresentation.h"
#include "cards/catalogue.h"
#include "cards/playerstats.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace zorv::cards {
namespace {

// The committed data/ files, loaded the way start-up loads them.
class ShippedCatalogueTest : public ::testing::Test {
protected:
    // Runs once before the suite because loading everything for each test would be repeated work.
    // Returning early leaves the pointer null, which SetUp takes as the sign to skip.
    static void SetUpTestSuite() {
        if (base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")).isEmpty()) return;
        catalogue = new ShippedCatalogue(ShippedCatalogue::load());
    }
    static void TearDownTestSuite() {
        delete catalogue;
        catalogue = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies may dereference the
        // pointer without a check.
        if (!catalogue) GTEST_SKIP() << "no shipped players file in the bundle";
    }
    static ShippedCatalogue* catalogue;
};

ShippedCatalogue* ShippedCatalogueTest::catalogue = nullptr;

TEST_F(ShippedCatalogueTest, StartUpChecksPass) {
    const CardDao& dao = *catalogue->cardDao;
    EXPECT_EQ(dao.cards().size(), catalogue->simpleCardDao->cards().size()); // ids are unique
    EXPECT_TRUE(catalogue->clubDao->findById(99));
    EXPECT_TRUE(catalogue->clubDao->findById(10000));
    EXPECT_EQ(dao.droppableInforms().size(), 54u);
    for (const auto* list :
         {&builtin::initialDroppableInforms(), &builtin::totsChampionsInforms(), &builtin::totsGroupIds(),
          &builtin::undroppableIds(), &builtin::challengeRewardIds()})
        for (const std::int64_t id : *list)
            EXPECT_TRUE(dao.cardLookup(id)) << "pinned card " << id;
    // A rating without a price makes every card line of that rating fail to parse, so the range 40
    // to 99 must have no gap.
    for (std::int64_t overall = 40; overall <= 99; ++overall)
        EXPECT_TRUE(catalogue->priceDao->basePrice(overall)) << "no price for " << overall;
}

TEST_F(ShippedCatalogueTest, EveryCardKeepsTheCatalogueInvariants) {
    int women = 0;
    for (const CardPtr& card : catalogue->cardDao->cards()) {
        // Adds the card id to any failure message; without it a failure in this loop would not say
        // which card is at fault.
        SCOPED_TRACE(card->id);
        // ASSERT rather than EXPECT: the club, league and other pointers must be known to be set
        // before they are used, and one broken card ends the test.
        ASSERT_TRUE(card->position && card->additionalPositions);
        ASSERT_EQ(card->vals.size(), 6);
        ASSERT_TRUE(card->club && card->club->code);
        ASSERT_TRUE(card->league && card->league->code);
        ASSERT_TRUE(card->nation);
        ASSERT_TRUE(hasBuiltInPresentation(card->cardType)) << rawValue(card->cardType);
        ASSERT_GT(card->price, 0);
        women += card->male ? 0 : 1;
    }
    EXPECT_GT(women, 0);
}

TEST_F(ShippedCatalogueTest, StatsCoverTheCardsPlayers) {
    const PlayerFutStatDao stats = loadPlayerFutStats();
    // Collects players, not cards, so a player with several cards is counted once in the message.
    std::unordered_set<std::int64_t> missing;
    for (const CardPtr& card : catalogue->cardDao->cards())
        if (!stats.statMap().count(card->playerId)) missing.insert(card->playerId);
    EXPECT_TRUE(missing.empty()) << missing.size() << " players without stats";
}

} // namespace
} // namespace zorv::cards
