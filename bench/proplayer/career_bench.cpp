#include "proplayer/skilltree.h"
#include "proplayer/tasks.h"

#include <benchmark/benchmark.h>

using namespace zorv;
using namespace zorv::proplayer;

namespace {

// Target: laying out all six trees at width 375 under 1 ms.
void BM_LayOutAllSixTrees(benchmark::State& state) {
    const auto& trees = MissionTreeDao::shipped().getMissionTrees();
    const std::map<std::int64_t, std::int64_t> bought{{0, 1}, {1, 1}, {3, 1}};
    for (auto _ : state)
        for (const auto& [type, tree] : trees)
            benchmark::DoNotOptimize(TreeEngine::make(tree, bought, 375).arrows.size());
}
BENCHMARK(BM_LayOutAllSixTrees)->Unit(benchmark::kMicrosecond);

// Target: one match event through the task check under 10 us (the stored row in memory; the
// device's table adds its one read and one write).
void BM_DispatchOneMatchEvent(benchmark::State& state) {
    MemoryTaskTable table;
    TaskRecord row;
    row.index = 0;
    row.code = QStringLiteral("TASK3");
    row.guid = QStringLiteral("g");
    row.total = 1 << 30;
    table.rows = {row};
    match::MatchSimulationResult score(1);
    score.goals1 = 1;
    seasons::SeasonObjectiveMatchEvent event;
    event.matchType = match::MatchType::FRIENDLY;
    event.score = &score;
    const auto& dao = ProPlayerTaskDao::shared();
    for (auto _ : state)
        dao.checkMatchEvent(table, event, {});
    benchmark::DoNotOptimize(table.rows.front().cnt);
}
BENCHMARK(BM_DispatchOneMatchEvent);

} // namespace
