// The ranked draft over the shipped catalogue and drafts file.
// Targets: the server's check of a sent squad (its line read and checked, the 23 ids and the
// manager against the offer, the score recomputed) under 100 us; the summary of a full squad
// under 50 us.

#include "draft/draftsummary.h"
#include "draftmaster/draftmasteroffer.h"
#include "draftmaster/rankedserver.h"

#include "cards/carddao.h"
#include "match/simulationhelper.h"
#include "squad/formation.h"

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

struct Shipped {
    std::shared_ptr<const draftmaster::RankedCatalogue> catalogue =
        draftmaster::RankedCatalogue::loadShipped();
    draft::OneDraftDrawer offer = std::get<draft::OneDraftDrawer>(
        draftmaster::checkedDraftLine(catalogue->lines, 0, *catalogue->cards));
    QString formation = draft::DraftLines::formationForLine(0, *catalogue->formations);
    // The first option of every slot and the first manager: a full squad of the line.
    std::vector<std::int64_t> squad = [this] {
        std::vector<std::int64_t> ids;
        for (const auto& slot : offer.cards)
            ids.push_back(slot[0]);
        return ids;
    }();
    static Shipped& get() {
        static Shipped s;
        return s;
    }
};

void BM_ServerChecksAndScoresASquad(benchmark::State& state) {
    auto& s = Shipped::get();
    for (auto _ : state) {
        auto offer = draftmaster::checkedDraftLine(s.catalogue->lines, 0, *s.catalogue->cards);
        const auto scored = draftmaster::RankedServer::scoreSquad(
            *s.catalogue, std::get<draft::OneDraftDrawer>(offer), s.formation, s.squad, s.offer.managers[0]);
        benchmark::DoNotOptimize(scored.overall);
    }
}
BENCHMARK(BM_ServerChecksAndScoresASquad)->Unit(benchmark::kMicrosecond);

void BM_BuildSummaryOfAFullSquad(benchmark::State& state) {
    auto& s = Shipped::get();
    const auto squad = match::SimulationHelper::makeDraftSquadBuilder(
        s.formation, s.squad, s.offer.managers[0], *s.catalogue->formations, *s.catalogue->cards);
    for (auto _ : state) {
        const auto summary = draft::DraftSummaryModel::build(squad, *s.catalogue->cards);
        benchmark::DoNotOptimize(summary.rating);
    }
}
BENCHMARK(BM_BuildSummaryOfAFullSquad)->Unit(benchmark::kMicrosecond);

} // namespace
