// The mini-games' needs of the shipped catalogue: memory boards deal, the help page's example pairs
// are pairs, every 2048 tile value has cards to pay, the duel can ask every kind of question, and
// every pack-and-play pack opens into two card rows and the bot fields at least nine starters.
#include "base/random.h"
#include "cards/catalogue.h"
#include "minigames/common/minigamescontext.h"
#include "minigames/duel/duelgame.h"
#include "minigames/game2048/draw2048service.h"
#include "minigames/memory/memorygenerator.h"
#include "minigames/packandplay/packandplaygame.h"
#include "packs/drawpackservice.h"
#include "packs/packdao.h"
#include "squad/formation.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;

namespace {

// Loaded on first use and shared by the tests here, which only read it.
const cards::ShippedCatalogue& catalogue() {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    return shipped;
}

TEST(MiniGamesContent, MemoryDealsEightUnrelatedPairsFromAHundredSeeds) {
    const auto& cards = catalogue().cardDao->cards();
    for (qint64 seed = 1; seed <= 100; ++seed) {
        // Each board has its own generator, so a failing seed can be replayed alone.
        base::Random random(seed);
        const auto pairs = minigames::MemoryGenerator::generate(cards, random, 4);
        ASSERT_EQ(pairs.size(), 8u) << "seed " << seed;
        std::vector<cards::CardPtr> board;
        std::set<std::int64_t> players;
        for (const auto& [a, b] : pairs) {
            // Partners must score at least 2 and cards of different pairs at most 1, which leaves
            // each card exactly one right partner on the board.
            EXPECT_GE(minigames::MemoryGenerator::relation(*a, *b), 2) << "seed " << seed;
            // Pushing both partners together puts pair k at positions 2k and 2k + 1; the check
            // across pairs below depends on this order.
            board.push_back(a);
            board.push_back(b);
        }
        // The 16 cards must show 16 different players, partners included.
        for (const auto& c : board)
            EXPECT_TRUE(players.insert(c->playerId).second) << "seed " << seed << " player " << c->playerId;
        // Dividing a position by two gives its pair: 4 and 5 both give 2 and are skipped, while 5
        // and 6 give 2 and 3 and are compared.
        for (std::size_t i = 0; i < board.size(); ++i)
            for (std::size_t j = i + 1; j < board.size(); ++j)
                if (i / 2 != j / 2) {
                    EXPECT_LE(minigames::MemoryGenerator::relation(*board[i], *board[j]), 1)
                        << "seed " << seed;
                }
    }
}

TEST(MiniGamesContent, MemoryHelpPairsAreRelated) {
    const auto& ids = catalogue().cardDao->cardIds();
    auto card = [&](std::int64_t id) {
        const auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    };
    // Asserted first because the comparisons below dereference these cards.
    for (auto id : {300122, 300140, 300221, 300168})
        ASSERT_TRUE(card(id)) << id;
    // The first example pair shares a club, the second both league and nation.
    EXPECT_EQ(card(300122)->clubId, card(300140)->clubId);
    EXPECT_EQ(card(300221)->leagueId, card(300168)->leagueId);
    EXPECT_EQ(card(300221)->nationId, card(300168)->nationId);
}

TEST(MiniGamesContent, No2048PoolIsEmpty) {
    const minigames::Draw2048Service service(*catalogue().cardDao);
    // Pool i belongs to tile 2 shifted left by i: pool 0 is tile 2, pool 3 is tile 16.
    for (int i = 0; i < minigames::Draw2048Service::kPoolCount; ++i)
        EXPECT_FALSE(service.pool(i).empty()) << "tile " << (std::int64_t{2} << i);
}

TEST(MiniGamesContent, DuelPoolsGiveFourDistinctValuesPerKind) {
    base::Random random(11);
    minigames::DuelGame game(catalogue().cardDao->cards(), random);
    // Each question kind is drawn ten times for keepers and ten times for outfield players, since
    // a kind may have enough values in one group and too few in the other.
    for (const auto kind : minigames::kAllDuelQuestionTypes)
        for (const bool keeper : {false, true})
            for (int round = 0; round < 10; ++round) {
                std::vector<cards::CardPtr> drawn;
                ASSERT_NO_THROW(drawn = game.drawCards(kind, keeper))
                    << minigames::rawValue(kind).toStdString() << (keeper ? " keepers" : " outfield");
                std::set<std::int64_t> values;
                for (const auto& c : drawn)
                    values.insert(minigames::cardValue(*c, kind));
                // The set merges equal values, so two of four cards with the same answer would
                // leave only three.
                EXPECT_EQ(values.size(), 4u) << minigames::rawValue(kind).toStdString();
            }
}

} // namespace

namespace {

// Pack and play over the shipped catalogue and packs, without a club.
struct ShippedPackAndPlay {
    // The context below holds a plain pointer to the formations and callbacks that capture this
    // object, so it has to stay in place and outlive whatever uses the context.
    std::unique_ptr<packs::PackDao> packDao = packs::PackDao::create();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    base::Random random{11};
    minigames::MiniGamesContext context = minigames::MiniGamesContext::standAlone();

    ShippedPackAndPlay() {
        // The explicit reference return type matters: a deduced one would return a copy, and each
        // call would then start again from the same generator state.
        context.random = [this]() -> base::Random& { return random; };
        context.formations = formations.get();
        // Hands out a copy of the pack, or null for an unknown code.
        context.packByCode = [this](const QString& code) -> packs::PackPtr {
            const auto pack = packDao->getPack(code);
            return pack ? std::make_shared<packs::Pack>(*pack) : nullptr;
        };
        // Openings draw from the same generator as the game, so the whole run follows from the one
        // seed.
        context.openPack = [this](const packs::Pack& pack) {
            packs::DrawPackService service(*catalogue().cardDao, *catalogue().clubDao, pack, random);
            return service.drawPack({}, {});
        };
    }
};

} // namespace

TEST(MiniGamesContent, PackAndPlayPoolsOpenIntoTwoCardRowsAndANearlyFullBotEleven) {
    ShippedPackAndPlay shipped;
    // Checks the codes up front, so a missing pack is named here instead of surfacing as a failed
    // game.
    for (const auto& pool : minigames::PackAndPlayDao::pools())
        for (const QString& code : pool.codes)
            ASSERT_TRUE(shipped.packDao->getPack(code)) << code.toStdString();
    for (int game = 0; game < 40; ++game) {
        // The game object is new each time but the generator runs on, so the 40 games differ and
        // still repeat from run to run.
        minigames::PackAndPlayDao dao{shipped.context};
        ASSERT_FALSE(dao.newGame()) << "game " << game;
        for (const auto& side : dao.drawnPacks())
            for (const auto& info : side) {
                // The size is asserted before the first eight entries, the two card rows, are read
                // by index.
                ASSERT_GE(info.cards->size(), 8u);
                for (std::size_t i = 0; i < 8; ++i)
                    EXPECT_TRUE((*info.cards)[i].card) << "game " << game << " entry " << i << " is a badge";
            }
        const auto bot = dao.buildOpponentSquad();
        int placed = 0;
        // Slots 0 to 10 are the starting eleven.
        for (int slot = 0; slot < 11; ++slot)
            placed += bot->hasCardAt(slot) ? 1 : 0;
        // The bot's fill takes cards of each slot's own position on a drawn formation, so a position
        // no opening held stays empty; the result screen shows the slot empty.
        EXPECT_GE(placed, 9) << "game " << game << " " << bot->formation()->formationName().toStdString();
    }
}
