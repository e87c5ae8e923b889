/*
 * Times AllCardsDataSet::refresh() over the shipped catalogue under three settings of the filters.
 * The catalogue is loaded once and shared, while each benchmark makes its own data set and filters
 * before the timed loop, so only repeated refreshes are measured. The "cards" counter gives the
 * size of the result, without which the times cannot be compared.
 */
#include "cardviews/allcardsdataset.h"

#include "cards/catalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

// The first caller pays for loading; the reference stays valid for the rest of the run.
const cards::ShippedCatalogue& catalogue() {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    return shipped;
}

// The browser's refresh over the whole shipped catalogue with no filter (the largest sort).
void BM_RefreshWholeCatalogue(benchmark::State& state) {
    const auto& all = catalogue().cardDao->cards();
    // The lambda returns the cards by value, so each call of it hands over a copy of the
    // container.
    cardviews::AllCardsDataSet set([&] { return all; });
    cardviews::CardFiltersInfo filters;
    for (auto _ : state) {
        set.refresh(filters);
        benchmark::DoNotOptimize(set.data().data());
    }
    // Read after the loop, from the last refresh; the filters do not change between passes.
    state.counters["cards"] = static_cast<double>(set.data().size());
}
BENCHMARK(BM_RefreshWholeCatalogue)->Unit(benchmark::kMillisecond);

// A search and a statistic sort: every clean name is scanned, the matches sorted by pace.
void BM_RefreshSearchSortedByPace(benchmark::State& state) {
    const auto& all = catalogue().cardDao->cards();
    cardviews::AllCardsDataSet set([&] { return all; });
    cardviews::CardFiltersInfo filters;
    filters.setCardName(QStringLiteral("a"));
    filters.selectSort(cards::GridSortType::PAC);
    for (auto _ : state) {
        set.refresh(filters);
        benchmark::DoNotOptimize(set.data().data());
    }
    state.counters["cards"] = static_cast<double>(set.data().size());
}
BENCHMARK(BM_RefreshSearchSortedByPace)->Unit(benchmark::kMillisecond);

// Position, gender and rating filters together.
void BM_RefreshNarrowFilters(benchmark::State& state) {
    const auto& all = catalogue().cardDao->cards();
    cardviews::AllCardsDataSet set([&] { return all; });
    cardviews::CardFiltersInfo filters;
    // Set together on one filter object, so a card has to pass all of them to be counted.
    filters.setPosition(QStringLiteral("ST"));
    filters.setGenderOption(cardviews::GenderOption::ONLY_MEN);
    filters.setOverall(84);
    for (auto _ : state) {
        set.refresh(filters);
        benchmark::DoNotOptimize(set.data().data());
    }
    state.counters["cards"] = static_cast<double>(set.data().size());
}
BENCHMARK(BM_RefreshNarrowFilters)->Unit(benchmark::kMillisecond);

} // namespace
