// The kit and badge words packed and decoded, and a five-layer badge painted at 256 px from cold
// masks and from the tinted-layer cache.
#include "art/artimageprovider.h"
#include "customization/clubbadges.h"
#include "ui/customartitems.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

// The masks the game's engine paints its badges with.
const ui::LayerMasks& artMasks() {
    // Built on the first call and kept until the process ends, so both paint benchmarks read from
    // the same object and no iteration pays for building it.
    static const art::ArtImageProvider masks;
    return masks;
}

ui::CustomBadge fiveLayerBadge() {
    ui::CustomBadge badge = ui::CustomBadgeHelper::presetBadges()[8]; // SHAPE2: five layers
    return badge;
}

void BM_KitPackAndDecode(benchmark::State& state) {
    // The kit is decoded once outside the loop; each pass then packs its parts into two words and
    // decodes those same two words again.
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
        // A badge packs into three words, one for the icons and two for the colours, and all three
        // are needed to decode it.
        const auto w = badge.serialize();
        benchmark::DoNotOptimize(ui::CustomBadge::decodeParts(w.iconInfosLong, w.colors1Long, w.colors2Long));
    }
}
BENCHMARK(BM_BadgePackAndDecode);

void BM_BadgePaintFirst(benchmark::State& state) {
    const ui::CustomBadge badge = fiveLayerBadge();
    for (auto _ : state) {
        // Has to be inside the loop: without it only the first pass would paint from cold masks
        // and the rest would hit the cache. The time to clear is therefore part of the result.
        ui::LayerPainter::clearCache();
        benchmark::DoNotOptimize(ui::LayerPainter::renderBadge(artMasks(), badge, 256));
    }
}
BENCHMARK(BM_BadgePaintFirst)->Unit(benchmark::kMicrosecond);

void BM_BadgePaintCached(benchmark::State& state) {
    const ui::CustomBadge badge = fiveLayerBadge();
    // Fills the cache before timing starts. The masks, badge and size must match those in the
    // loop, or the first timed pass would do cold work.
    ui::LayerPainter::renderBadge(artMasks(), badge, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::LayerPainter::renderBadge(artMasks(), badge, 256));
}
BENCHMARK(BM_BadgePaintCached)->Unit(benchmark::kMicrosecond);

// 2,000 owned badges of 200 clubs, filtered by name with the duplicates tick on.
void BM_OwnedBadgeListOf2000(benchmark::State& state) {
    std::vector<std::shared_ptr<const cards::Club>> clubs;
    for (int i = 0; i < 200; ++i) {
        auto c = std::make_shared<cards::Club>();
        c->id = i + 1;
        c->rarity = i % 5;
        c->shortName = QStringLiteral("Club %1").arg(i);
        c->cleanName = QStringLiteral("club %1").arg(i);
        clubs.push_back(c);
    }
    std::vector<cards::InventoryItemPtr> items;
    for (int i = 0; i < 2000; ++i) {
        auto item = std::make_shared<cards::InventoryItem>();
        item->inventoryItemId = i + 1;
        // 37 and 200 share no factor, so the steps 0, 37, 74 and on reach all 200 clubs before
        // repeating, and each club ends up with exactly ten badges.
        item->club = clubs[std::size_t((i * 37) % 200)];
        items.push_back(item);
    }
    // Of the 200 clean names, 111 begin with "club 1": 1 itself, 10 to 19 and 100 to 199.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            customization::BadgeListRules::ownedList(items, QStringLiteral("club 1"), true));
}
BENCHMARK(BM_OwnedBadgeListOf2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; offscreen lets the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A data directory already set in the environment wins over the built-in one.
    if (qEnvironmentVariableIsEmpty("ZORV_DATA_DIR")) qputenv("ZORV_DATA_DIR", ZORV_BENCH_DATA_DIR);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
