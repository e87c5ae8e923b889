/*
 * Times one unit of work in each of three mini-games: dealing a memory board, swiping a 2048 board
 * and setting up a pack-and-play game. The games take their surroundings from outside, so each
 * benchmark passes in seeded generators, fixed hooks or lambdas in place of the running app. The
 * card games read one catalogue that is loaded on first use and then shared.
 */
#include "base/random.h"
#include "cards/catalogue.h"
#include "minigames/common/minigamescontext.h"
#include "minigames/game2048/gamelogic.h"
#include "minigames/memory/memorygenerator.h"
#include "minigames/packandplay/packandplaygame.h"
#include "packs/drawpackservice.h"
#include "packs/packdao.h"
#include "squad/formation.h"

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

const cards::ShippedCatalogue& catalogue() {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    return shipped;
}

// One memory deal over the shipped catalogue (pool, sort, eight picks).
void BM_MemoryDeal(benchmark::State& state) {
    const auto& cards = catalogue().cardDao->cards();
    // One generator runs on through all passes, so deals differ from each other while the sequence
    // starts the same each time.
    base::Random random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(minigames::MemoryGenerator::generate(cards, random, 4));
}
BENCHMARK(BM_MemoryDeal)->Unit(benchmark::kMillisecond);

// One 2048 swipe that merges: a full board of pairs swiped left, laid out again each time.
void BM_2048SwipeWithMerge(benchmark::State& state) {
    minigames::GameLogic::Hooks hooks;
    // A constant in place of chance makes each swipe do the same work.
    hooks.random = [](int) { return 0; };
    // Drops the callback, so whatever the game logic defers through this hook never runs.
    hooks.schedule = [](int, std::function<void()>) {};
    minigames::GameLogic logic(4, hooks);
    minigames::TileMatrix board(4);
    std::int64_t id = 0;
    // Rows hold equal neighbours: row 0 is 2 2 4 4 and row 3 is 16 16 32 32. A left swipe thus has
    // two merges in every row, row 0 becoming 4 8. Ids run from 1 to 16.
    for (std::int64_t r = 0; r < 4; ++r)
        for (std::int64_t c = 0; c < 4; ++c)
            board.set(r, c, minigames::IdentifiedTile{++id, std::int64_t{2} << (r + (c / 2))});
    for (auto _ : state) {
        // The swipe changes the board, so it is laid out again for each pass with the timer
        // stopped.
        state.PauseTiming();
        logic.loadBoard(board);
        state.ResumeTiming();
        benchmark::DoNotOptimize(logic.move(minigames::Direction::left));
    }
}
BENCHMARK(BM_2048SwipeWithMerge)->Unit(benchmark::kMicrosecond);

// A pack-and-play game: ten packs, twenty openings over the shipped catalogue, and the bot's best
// eleven of its openings.
void BM_PackAndPlayNewGame(benchmark::State& state) {
    const auto packDao = packs::PackDao::create();
    const auto formations = squad::FormationDao::loadShipped();
    base::Random random(42);
    minigames::MiniGamesContext context = minigames::MiniGamesContext::standAlone();
    context.random = [&]() -> base::Random& { return random; };
    context.formations = formations.get();
    context.packByCode = [&](const QString& code) -> packs::PackPtr {
        // Hands out a copy, so the game never holds the pack list's own object; an unknown code
        // stays null.
        const auto pack = packDao->getPack(code);
        return pack ? std::make_shared<packs::Pack>(*pack) : nullptr;
    };
    context.openPack = [&](const packs::Pack& pack) {
        packs::DrawPackService service(*catalogue().cardDao, *catalogue().clubDao, pack, random);
        return service.drawPack({}, {});
    };
    context.packValue = [](const std::vector<cards::CardInfo>&) { return std::int64_t(0); };
    for (auto _ : state) {
        minigames::PackAndPlayDao game(context);
        benchmark::DoNotOptimize(game.newGame());
        // Comes after newGame because the opponent's eleven is chosen from the openings made
        // there.
        benchmark::DoNotOptimize(game.buildOpponentSquad());
    }
}
BENCHMARK(BM_PackAndPlayNewGame)->Unit(benchmark::kMillisecond);

} // namespace
