// One player action end to end on a warm connection: a paid pack opening, a quick sell and a
// reward claim, each one unit of work on the game database.
#include "../../tests/fixtures/club/clubworld.h"
#include "../../tests/fixtures/packs/drawfixture.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "packs/qml/packopening.h"
#include "rewards/rewarditem.h"
#include "storage/gameenvironmentdata.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

std::vector<cards::CardPtr> catalogue() {
    std::vector<cards::CardPtr> list;
    for (int i = 1; i <= 200; ++i)
        list.push_back(test::clubCard(i, cards::CardType::NONRARE_GOLD, 75 + i % 10, 500 + i));
    return list;
}

struct Game {
    Game() {
        base::Paths::setDocumentsDir(home.path());
        base::UserDefaults::resetStandard({});
        world.wallet.setCoins(1'000'000'000'000);
    }
    ~Game() { base::Paths::setDocumentsDir({}); }
    QTemporaryDir home;
    test::ClubWorld world{catalogue()};
    packs::GameEnvironmentCoins wallet{world.wallet};
    packs::PackPtr pack = packs::test::packBuilder(QStringLiteral("GOLD")).gold(8).badges(1).build();
    // What the claimed rewards are stored through.
    rewards::RewardServices rewards{world.myPacks.get(), nullptr, world.service.get(), world.cardDao.get(),
                                    &world.wallet};
};

// A club of 300 cards; each opening's cards and badge are sold again between the timed runs, so
// the club the draw looks at keeps its size.
void BM_PaidPackOpening(benchmark::State& state) {
    Game game;
    for (int i = 0; i < 300; ++i)
        game.world.own(1 + i % 200);
    auto& service = *game.world.service;
    for (auto _ : state) {
        auto opening = service.openPackPaying(*game.pack, game.wallet, game.pack->getPrice());
        state.PauseTiming();
        if (!opening.ok()) state.SkipWithError("pack not opened");
        for (const auto& entry : *opening.result->cards) {
            if (const auto copy = packs::ownedCopy(entry)) service.removeCard(*copy);
            if (entry.inventoryItem)
                service.inventoryItemDao().deleteItem(*entry.inventoryItem->inventoryItemId);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaidPackOpening)->Unit(benchmark::kMicrosecond);

void BM_QuickSell(benchmark::State& state) {
    Game game;
    packs::ShowPackPresenterImpl presenter(*game.world.service, game.wallet, *game.world.priceDao, nullptr,
                                           QStringLiteral("GOLD"));
    for (auto _ : state) {
        state.PauseTiming();
        const auto copy = game.world.own(1 + static_cast<std::int64_t>(state.iterations() % 200));
        cards::CardInfo entry(copy);
        state.ResumeTiming();
        if (!presenter.quickSell(entry)) state.SkipWithError("not sold");
    }
}
BENCHMARK(BM_QuickSell)->Unit(benchmark::kMicrosecond);

void BM_RewardClaim(benchmark::State& state) {
    Game game;
    const rewards::RewardLedger ledger;
    std::int64_t key = 0;
    for (auto _ : state) {
        ledger.claimOnce(QStringLiteral("bench_%1").arg(++key),
                         {rewards::CoinsRewardItem::make(game.rewards, 1000),
                          rewards::PackRewardItem::make(game.rewards, QStringLiteral("GOLD")),
                          rewards::CardRewardItem::make(game.rewards, 1 + key % 200)});
    }
}
BENCHMARK(BM_RewardClaim)->Unit(benchmark::kMicrosecond);

} // namespace
