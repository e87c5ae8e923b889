// Drawing a whole offline draft (5 captains and 23 x 5 options) over the shipped catalogue.
// Target: under 2 ms per draft.

#include "draft/draftdrawer.h"

#include "base/paths.h"
#include "cards/catalogue.h"
#include "squad/formation.h"

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

struct Shipped {
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::loadOrStop();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    draft::DraftPoolPtr pool = std::make_shared<draft::DraftPool>(catalogue.cardDao->cards());
    static Shipped& get() {
        static Shipped s;
        return s;
    }
};

void BM_DrawWholeDraft(benchmark::State& state) {
    auto& s = Shipped::get();
    const auto formation = s.formations->formation(QStringLiteral("4-3-3"));
    std::int64_t seed = 1;
    for (auto _ : state) {
        draft::DraftDrawerImpl drawer(seed++, s.pool, formation);
        drawer.drawDraft();
        benchmark::DoNotOptimize(drawer.draft().data());
    }
}
BENCHMARK(BM_DrawWholeDraft)->Unit(benchmark::kMicrosecond);

// The pool itself is built once at start-up and shared by every draft.
void BM_BuildDraftPool(benchmark::State& state) {
    auto& s = Shipped::get();
    for (auto _ : state) {
        draft::DraftPool pool(s.catalogue.cardDao->cards());
        benchmark::DoNotOptimize(pool.totalPlayers());
    }
}
BENCHMARK(BM_BuildDraftPool)->Unit(benchmark::kMicrosecond);

} // namespace
