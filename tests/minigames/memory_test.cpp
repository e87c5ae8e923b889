/*
 * Checks the memory game in three layers: the generator that deals related pairs, the rules that
 * turn a number of tries into a pack and a text, and the game object played tap by tap on a fake
 * clock. The score counts tries, so lower is better. The fake context records claims, events and
 * leaderboard reports, which lets a test check what a finished game paid and sent. Delayed steps
 * run only when a test advances the clock.
 */
#include "minigames/memory/memorygenerator.h"
#include "minigames/qml/memoryobservableobject.h"

#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "minigamestestutil.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::minigames {
namespace {

using cards::CardType;
using test::card;

// 40 clubs in 10 leagues, six players each over 8 nations, rated 80 to 90; plus cards the deal
// must never use.
std::vector<cards::CardPtr> fixtureCatalogue() {
    std::vector<cards::CardPtr> cards;
    std::int64_t id = 1000;
    for (std::int64_t club = 0; club < 40; ++club)
        for (std::int64_t p = 0; p < 6; ++p) {
            ++id;
            // Ratings spread over 80 to 90, so some cards fall below the 83 the deal needs: id
            // 1001 gets 80 and id 1002 gets 87. Four clubs share a league: clubs 500 to 503 are in
            // league 10.
            cards.push_back(card(id, 80 + (id * 7) % 11, id, 500 + club, 10 + club / 4, (club + p) % 8));
        }
    // All three share club, league and nation, so only their type or their rating of 82 can keep
    // them out of a deal.
    cards.push_back(card(1, 95, 1, 500, 10, 0, CardType::LEGEND));
    cards.push_back(card(2, 95, 2, 500, 10, 0, CardType::TOTW_GOLD));
    cards.push_back(card(3, 82, 3, 500, 10, 0));
    return cards;
}

void expectValidDeal(const std::vector<CardPair>& pairs) {
    // A failed ASSERT leaves only this function; the caller's loop goes on with the next seed.
    ASSERT_EQ(pairs.size(), 8u);
    std::set<std::int64_t> players;
    std::vector<cards::CardPtr> all;
    for (const auto& [a, b] : pairs) {
        EXPECT_GE(MemoryGenerator::relation(*a, *b), 2);
        for (const auto& c : {a, b}) {
            EXPECT_GE(c->overall, 83);
            EXPECT_NE(c->cardType, CardType::LEGEND);
            EXPECT_NE(c->cardType, CardType::TOTW_GOLD);
            EXPECT_TRUE(players.insert(c->playerId).second) << "player twice: " << c->playerId;
            // Partners are stored side by side, so index / 2 is the pair's number: 6 and 7 both
            // belong to pair 3.
            all.push_back(c);
        }
    }
    // Each card is related to its partner and to no other card on the board.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (i / 2 != j / 2) {
                EXPECT_LE(MemoryGenerator::relation(*all[i], *all[j]), 1);
            }
}

TEST(MemoryGeneratorTest, DealsEightUnrelatedPairsOverManySeeds) {
    const auto catalogue = fixtureCatalogue();
    for (qint64 seed = 1; seed <= 60; ++seed) {
        base::Random random(seed);
        expectValidDeal(MemoryGenerator::generate(catalogue, random, 4));
    }
    // The last argument is the board's side: 4 needs eight pairs, 2 needs two, and a single tile
    // makes none.
    base::Random random(1);
    EXPECT_TRUE(MemoryGenerator::generate(catalogue, random, 1).empty());
}

TEST(MemoryGeneratorTest, AThinCatalogueEndsTheDealWithAnError) {
    // Three clubs of two players: three pairs at most, and the draws must not go on for ever.
    std::vector<cards::CardPtr> thin;
    // Halving i gives two cards to each club and league, while the nations all differ, so each
    // card has just one possible partner.
    for (std::int64_t i = 0; i < 6; ++i)
        thin.push_back(card(i + 1, 85, i + 1, 700 + i / 2, 20 + i / 2, i));
    // A card that no pick can pair, drawn over and over by the script.
    thin.push_back(card(99, 99, 99, 999, 999, 999));
    test::ScriptedRandom random;
    for (int i = 0; i < 1000; ++i)
        random.ints.push_back(0); // always the top card: the unpaired 99
    EXPECT_THROW(MemoryGenerator::generate(thin, random, 4), base::RuntimeError);
    // The bound then falls back to the first card that has a partner.
    test::ScriptedRandom again;
    for (int i = 0; i < 1000; ++i)
        again.ints.push_back(0);
    EXPECT_EQ(MemoryGenerator::generate(thin, again, 2).size(), 2u);
}

TEST(MemoryGeneratorTest, StrictPartnerPrefersAnotherClubOfLeagueAndNation) {
    const auto a = card(1, 85, 1, 500, 10, 3);
    // Both cards share two traits with a: card 2 its club and league, card 3 its league and
    // nation. Only the strict flag decides between them.
    const std::vector<cards::CardPtr> pool{card(2, 88, 2, 500, 10, 4), card(3, 86, 3, 501, 10, 3)};
    EXPECT_EQ(MemoryGenerator::findPartner(pool, *a, true)->id, 3);
    EXPECT_EQ(MemoryGenerator::findPartner(pool, *a, false)->id, 2);
}

TEST(MemoryRulesTest, RewardBandsAndResultTexts) {
    struct Case {
        int score;
        const char* pack;
    };
    // The scores sit on both sides of each limit: 11 and 12, 14 and 15.
    for (const auto& c : {Case{8, "gold_club"}, Case{11, "gold_club"}, Case{12, "silver_club"},
                          Case{14, "silver_club"}, Case{15, "bronze_club"}})
        EXPECT_EQ(MemoryObservableObject::rewardPackFor(c.score), QString::fromLatin1(c.pack)) << c.score;
    // With a best of 10, two tries more still count as close and three more as weak.
    EXPECT_EQ(MemoryObservableObject::resultKeyFor(12, 10, false), QStringLiteral("memory_close"));
    EXPECT_EQ(MemoryObservableObject::resultKeyFor(13, 10, false), QStringLiteral("memory_weak"));
    EXPECT_EQ(MemoryObservableObject::resultKeyFor(9, 0, true), QStringLiteral("memory_great"));
}

struct MemoryGame : ::testing::Test {
    // Declared before the context that points to it, so it is built first and destroyed last.
    cards::CardDao dao{fixtureCatalogue(), {}, {}, {}};
    test::FakeContext fake{&dao};

    // The positions of pair k on the board.
    static std::pair<int, int> pairPositions(const MemoryObservableObject& game, int k) {
        // Filled in board order, so a is the lower position whichever card of the pair lies there.
        // A value of -1 means not found.
        int a = -1, b = -1;
        for (int p = 0; p < MemoryObservableObject::kTiles; ++p)
            if (game.tiles()[std::size_t(p)].num == k) (a < 0 ? a : b) = p;
        return {a, b};
    }
};

TEST_F(MemoryGame, TilesShowTheirPairs) {
    MemoryObservableObject game{fake.context};
    ASSERT_EQ(game.tiles().size(), 16u);
    for (int k = 0; k < 8; ++k) {
        const auto [a, b] = pairPositions(game, k);
        EXPECT_NE(game.tiles()[std::size_t(a)].first, game.tiles()[std::size_t(b)].first);
        const auto& pair = game.pairs()[std::size_t(k)];
        EXPECT_TRUE((game.cardAt(a) == pair.first && game.cardAt(b) == pair.second) ||
                    (game.cardAt(a) == pair.second && game.cardAt(b) == pair.first));
    }
}

TEST_F(MemoryGame, TapsWrongPairsAndTheEndOfAGame) {
    fake.state.setBestScoreMemory(10);
    MemoryObservableObject game{fake.context};
    EXPECT_EQ(game.highScore(), 10);
    const auto [a0, b0] = pairPositions(game, 0);
    const auto [a1, b1] = pairPositions(game, 1);
    EXPECT_TRUE(game.tapTile(a0));
    // Refused, and no try is counted: a try needs two different tiles.
    EXPECT_FALSE(game.tapTile(a0)); // the open tile again
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.tapTile(a1)); // a wrong pair
    EXPECT_EQ(game.score(), 1);
    EXPECT_FALSE(game.tapTile(b0)); // ignored during the pause
    // The pause lasts exactly 2000 ms: one millisecond earlier both tiles are still open.
    fake.clock.advance(1999);
    EXPECT_TRUE(game.isShown(a1));
    fake.clock.advance(1);
    EXPECT_FALSE(game.isShown(a0));
    EXPECT_FALSE(game.isShown(a1));
    // Four more wrong tries, then every pair: 5 + 8 = 13 tries.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game.tapTile(a0));
        ASSERT_TRUE(game.tapTile(a1));
        // Without this the next tap would fall into the pause and be refused.
        fake.clock.advance(2000);
    }
    for (int k = 0; k < 8; ++k) {
        const auto [a, b] = pairPositions(game, k);
        // A right pair starts no pause, so the next pair can be tapped without moving the clock.
        ASSERT_TRUE(game.tapTile(a));
        ASSERT_TRUE(game.tapTile(b));
    }
    EXPECT_FALSE(game.tapTile(b1)); // a matched tile
    EXPECT_EQ(game.score(), 13);
    EXPECT_FALSE(game.rewardDisplayed());
    fake.clock.advance(2000);
    EXPECT_TRUE(game.rewardDisplayed());
    EXPECT_EQ(game.highScore(), 10); // no new best
    // Leaderboard and achievements hear only of a new best, while the event is sent for every
    // finished game, here with 13 tries.
    EXPECT_TRUE(fake.reported.empty());
    EXPECT_TRUE(fake.memoryAchievements.empty());
    EXPECT_EQ(fake.memoryEvents, (std::vector<std::int64_t>{13}));
    ASSERT_EQ(fake.claims.size(), 1u);
    EXPECT_EQ(game.reward().value(QStringLiteral("kind")).toString(), QStringLiteral("pack"));

    // Play again: a new deal and a new claim key; the old game stays paid once.
    const QString firstKey = game.gameKey();
    game.newGame();
    EXPECT_NE(game.gameKey(), firstKey);
    EXPECT_EQ(game.score(), 0);
    // A newly made ledger refuses the key too, so the record of the claim does not live in the
    // game object.
    EXPECT_FALSE(rewards::RewardLedger().claimOnce(firstKey, {}));
}

TEST_F(MemoryGame, APerfectFirstGameIsANewBestAndLeavingDuringThePauseStillPays) {
    {
        MemoryObservableObject game{fake.context};
        // A best of 0 means no game yet; otherwise 8 tries could never beat it.
        EXPECT_EQ(game.highScore(), 0);
        for (int k = 0; k < 8; ++k) {
            const auto [a, b] = pairPositions(game, k);
            game.tapTile(a);
            game.tapTile(b);
        }
        // The screen closes before the result shows.
    }
    // The game is gone by now, so a step still on the clock must neither touch it nor pay a second
    // time.
    fake.clock.advance(2000);
    EXPECT_EQ(fake.state.bestScoreMemory(), 8);
    EXPECT_EQ(fake.reported, (std::vector<std::pair<QString, std::int64_t>>{{kBestMemoryLeaderboard, 8}}));
    EXPECT_EQ(fake.memoryAchievements, (std::vector<std::int64_t>{8}));
    EXPECT_EQ(fake.memoryEvents, (std::vector<std::int64_t>{8}));
    EXPECT_EQ(fake.claims.size(), 1u);
}

TEST_F(MemoryGame, AThinCatalogueShowsAnErrorInsteadOfABoard) {
    // Two cards make one pair at most, where the board needs eight.
    cards::CardDao thin({card(1, 85, 1, 1, 1, 1), card(2, 85, 2, 1, 1, 1)}, {}, {}, {});
    fake.context.cardDao = &thin;
    MemoryObservableObject game{fake.context};
    EXPECT_FALSE(game.dealError().isEmpty());
    EXPECT_TRUE(game.tiles().empty());
    // The board has no tiles, so even position 0 is out of range and the tap must be refused.
    EXPECT_FALSE(game.tapTile(0));
}

} // namespace
} // namespace zorv::minigames
