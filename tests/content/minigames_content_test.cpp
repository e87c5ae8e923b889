// The mini-games' needs of the shipped catalogue: memory boards deal, the help page's example pairs
// are pairs, every 2048 tile value has cards to pay, and the duel can ask every kind of question.
#include "base/random.h"
#include "cards/catalogue.h"
#include "minigames/duel/duelgame.h"
#include "minigames/game2048/draw2048service.h"
#include "minigames/memory/memorygenerator.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;

namespace {

const cards::ShippedCatalogue& catalogue() {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    return shipped;
}

TEST(MiniGamesContent, MemoryDealsEightUnrelatedPairsFromAHundredSeeds) {
    const auto& cards = catalogue().cardDao->cards();
    for (qint64 seed = 1; seed <= 100; ++seed) {
        base::Random random(seed);
        const auto pairs = minigames::MemoryGenerator::generate(cards, random, 4);
        ASSERT_EQ(pairs.size(), 8u) << "seed " << seed;
        std::vector<cards::CardPtr> board;
        std::set<std::int64_t> players;
        for (const auto& [a, b] : pairs) {
            EXPECT_GE(minigames::MemoryGenerator::relation(*a, *b), 2) << "seed " << seed;
            board.push_back(a);
            board.push_back(b);
        }
        for (const auto& c : board)
            EXPECT_TRUE(players.insert(c->playerId).second) << "seed " << seed << " player " << c->playerId;
        for (std::size_t i = 0; i < board.size(); ++i)
            for (std::size_t j = i + 1; j < board.size(); ++j)
                if (i / 2 != j / 2)
                    EXPECT_LE(minigames::MemoryGenerator::relation(*board[i], *board[j]), 1)
                        << "seed " << seed;
    }
}

TEST(MiniGamesContent, MemoryHelpPairsAreRelated) {
    const auto& ids = catalogue().cardDao->cardIds();
    auto card = [&](std::int64_t id) {
        const auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    };
    for (auto id : {300122, 300140, 300221, 300168})
        ASSERT_TRUE(card(id)) << id;
    EXPECT_EQ(card(300122)->clubId, card(300140)->clubId);
    EXPECT_EQ(card(300221)->leagueId, card(300168)->leagueId);
    EXPECT_EQ(card(300221)->nationId, card(300168)->nationId);
}

TEST(MiniGamesContent, No2048PoolIsEmpty) {
    const minigames::Draw2048Service service(*catalogue().cardDao);
    for (int i = 0; i < minigames::Draw2048Service::kPoolCount; ++i)
        EXPECT_FALSE(service.pool(i).empty()) << "tile " << (std::int64_t{2} << i);
}

TEST(MiniGamesContent, DuelPoolsGiveFourDistinctValuesPerKind) {
    base::Random random(11);
    minigames::DuelGame game(catalogue().cardDao->cards(), random);
    for (const auto kind : minigames::kAllDuelQuestionTypes)
        for (const bool keeper : {false, true})
            for (int round = 0; round < 10; ++round) {
                std::vector<cards::CardPtr> drawn;
                ASSERT_NO_THROW(drawn = game.drawCards(kind, keeper))
                    << minigames::rawValue(kind).toStdString() << (keeper ? " keepers" : " outfield");
                std::set<std::int64_t> values;
                for (const auto& c : drawn)
                    values.insert(minigames::cardValue(*c, kind));
                EXPECT_EQ(values.size(), 4u) << minigames::rawValue(kind).toStdString();
            }
}

} // namespace
