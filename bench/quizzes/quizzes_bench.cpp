#include "quizzes/logocatalogue.h"

#include "base/paths.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace zorv::quizzes;

namespace {

// Start-up: the whole shipped catalogue with its 476 letter pools (target: under 2 ms).
void BM_BuildLogoCatalogue(benchmark::State& state) {
    QFile file(zorv::base::Paths::bundleResource(QStringLiteral("logos"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no logos.json");
        return;
    }
    const QByteArray json = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(LogoManager::build(json));
}
BENCHMARK(BM_BuildLogoCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace
