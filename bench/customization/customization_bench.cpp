// The kit and badge words packed and decoded, and a five-layer badge painted at 256 px from cold
// masks and from the tinted-layer cache.
#include "art/artpainter.h"
#include "ui/customartitems.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

ui::CustomBadge fiveLayerBadge() {
    ui::CustomBadge badge = ui::CustomBadgeHelper::presetBadges()[8]; // SHAPE2: five layers
    return badge;
}

void BM_KitPackAndDecode(benchmark::State& state) {
    const ui::CustomKit kit(0, ui::CustomKit::decodeParts(8623488770, 22037661744901));
    for (auto _ : state) {
        const auto words = kit.serialize();
        benchmark::DoNotOptimize(ui::CustomKit::decodeParts(words.data1, words.data2));
    }
}
BENCHMARK(BM_KitPackAndDecode);

void BM_BadgePackAndDecode(benchmark::State& state) {
    const ui::CustomBadge badge = fiveLayerBadge();
    for (auto _ : state) {
        const auto w = badge.serialize();
        benchmark::DoNotOptimize(ui::CustomBadge::decodeParts(w.iconInfosLong, w.colors1Long, w.colors2Long));
    }
}
BENCHMARK(BM_BadgePackAndDecode);

void BM_BadgePaintFirst(benchmark::State& state) {
    const ui::CustomBadge badge = fiveLayerBadge();
    for (auto _ : state) {
        ui::LayerPainter::clearCache();
        benchmark::DoNotOptimize(ui::LayerPainter::renderBadge(badge, 256));
    }
}
BENCHMARK(BM_BadgePaintFirst)->Unit(benchmark::kMicrosecond);

void BM_BadgePaintCached(benchmark::State& state) {
    const ui::CustomBadge badge = fiveLayerBadge();
    ui::LayerPainter::renderBadge(badge, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::LayerPainter::renderBadge(badge, 256));
}
BENCHMARK(BM_BadgePaintCached)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZORV_DATA_DIR")) qputenv("ZORV_DATA_DIR", ZORV_BENCH_DATA_DIR);
    QGuiApplication app(argc, argv);
    ui::LayerPainter::setMaskSource(
        [](const QString& name, QSize size) { return art::ArtPainter::paint(name, size); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
