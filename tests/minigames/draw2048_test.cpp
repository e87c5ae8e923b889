/*
 * Checks which cards a 2048 tile value can draw, what happens when its pool is empty, and how
 * reward rows are labelled. Each service is built from a small catalogue in which a card's kind,
 * overall and undroppable flag decide its pools.
 */
#include "minigames/game2048/draw2048service.h"

#include "minigamestestutil.h"

#include <gtest/gtest.h>

namespace zorv::minigames {
namespace {

using cards::CardType;
using test::card;

bool contains(const std::vector<cards::CardPtr>& pool, std::int64_t id) {
    return std::any_of(pool.begin(), pool.end(), [id](const cards::CardPtr& c) { return c->id == id; });
}

TEST(Draw2048Test, PoolsByKindThenOverall) {
    // Has the same overall as card 2, which does reach the pools, so the flag is what must keep
    // this one out.
    auto undroppable = card(1, 89, 1, 1, 1, 1);
    undroppable->undroppable = true;
    const std::vector<cards::CardPtr> catalogue{
        undroppable,
        card(2, 89, 2, 1, 1, 1),
        card(3, 91, 3, 1, 1, 1),
        card(4, 85, 4, 1, 1, 1, CardType::RARE_SILVER),
        card(5, 60, 5, 1, 1, 1, CardType::NONRARE_BRONZE),
        card(6, 76, 6, 1, 1, 1),
        card(7, 90, 7, 1, 1, 1, CardType::LEGEND),
    };
    const Draw2048Service service(catalogue);
    for (int i = 0; i < Draw2048Service::kPoolCount; ++i) {
        EXPECT_FALSE(contains(service.pool(i), 1)) << "undroppable card in pool " << i;
        EXPECT_FALSE(contains(service.pool(i), 3)) << "overall 91 in pool " << i;
    }
    EXPECT_TRUE(contains(service.poolFor(4096), 2));
    EXPECT_TRUE(contains(service.poolFor(8192), 2));
    EXPECT_EQ(service.poolFor(16).size(), 1u);
    EXPECT_TRUE(contains(service.poolFor(16), 4)); // rare silver goes by its kind only
    EXPECT_FALSE(contains(service.poolFor(1024), 4));
    EXPECT_TRUE(contains(service.poolFor(2), 5));
    EXPECT_TRUE(contains(service.poolFor(32), 6));
    EXPECT_TRUE(contains(service.poolFor(16384), 7)); // any other kind goes by its overall
    // Values past the table, like 65536, and values that are no power of two, like 3, share the
    // index of 32768.
    EXPECT_EQ(Draw2048Service::poolIndex(65536), Draw2048Service::poolIndex(32768));
    EXPECT_EQ(Draw2048Service::poolIndex(3), Draw2048Service::poolIndex(32768));
}

TEST(Draw2048Test, AnEmptyPoolFallsBackWithoutHanging) {
    test::ScriptedRandom random;
    // Only a bronze and an overall-80 card: most pools are empty.
    const Draw2048Service thin({card(1, 55, 1, 1, 1, 1, CardType::NONRARE_BRONZE), card(2, 80, 2, 1, 1, 1)});
    // The overall-80 card sits in the pool for 128. From 2048 the search goes down to it; from 16
    // it also goes down first and meets the bronze, although card 2 waits higher up.
    EXPECT_EQ(thin.drawCard(random, 128)->id, 2);  // its own pool
    EXPECT_EQ(thin.drawCard(random, 2048)->id, 2); // nearest lower pool with cards
    EXPECT_EQ(thin.drawCard(random, 16)->id, 1);   // lower first: the bronze
    const Draw2048Service onlyHigh({card(3, 90, 3, 1, 1, 1)});
    EXPECT_EQ(onlyHigh.drawCard(random, 2)->id, 3); // nothing lower: the nearest higher pool
    // The braces matter: with empty parentheses after the vector type this line would declare a
    // function.
    const Draw2048Service none(std::vector<cards::CardPtr>{});
    EXPECT_EQ(none.drawCard(random, 2), nullptr);
}

TEST(Draw2048Test, RewardListRows) {
    const auto rows = RewardsDao::buildRewards();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[4].label(), QStringLiteral("Card 75 - 76 Overall"));
    EXPECT_EQ(rows[11].label(), QStringLiteral("Card 89 Overall"));
    EXPECT_EQ(rows[12].label(), QStringLiteral("Card 89 Overall"));
    EXPECT_EQ(rows[14].label(), QStringLiteral("Card 90 Overall"));
    EXPECT_TRUE(rows[0].label().startsWith(QStringLiteral("Card ")));
    EXPECT_EQ(tileImageName(8192), QStringLiteral("game_icon_8192_optimus_91"));
    EXPECT_EQ(tileImageName(65536), QString());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_FATAL_STOP((Reward2048{QStringLiteral("x"), 75, std::nullopt, std::nullopt}.label()), "overalls");
}

} // namespace
} // namespace zorv::minigames
