#include "base/localization.h"
#include "cards/catalogue.h"
#include "quizzes/logocatalogue.h"
#include "quizzes/teamcatalogue.h"
#include "quizzes/teamsearch.h"
#include "squad/formation.h"

#include "base/paths.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace zorv::quizzes;

namespace {

// Start-up: the whole shipped catalogue with its 476 letter pools.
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

namespace {

// One keystroke of the team guesser's search over every nation and club (target: under 1 ms).
void BM_SearchKeystroke(benchmark::State& state) {
    const auto shipped = zorv::cards::ShippedCatalogue::load();
    const auto search =
        TeamSearch::fromCatalogue(*shipped.nationDao, *shipped.clubDao,
                                  [](const QString& key) { return zorv::base::Localization::text(key); });
    for (auto _ : state)
        benchmark::DoNotOptimize(search.filteredList(QStringLiteral("ra")));
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The pools alone, as start-up generates them for every row (target: under 2 ms).
void BM_GenerateAllPools(benchmark::State& state) {
    std::vector<std::pair<QString, std::int64_t>> answers;
    for (const LevelLogo& logo : LogoManager::shared().items())
        answers.emplace_back(logo.name, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogoManager::generateAllLetters(answers));
}
BENCHMARK(BM_GenerateAllPools)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The best eleven of one team over every formation of the catalogue, as a team page builds it
// (target: under 2 ms).
void BM_BestEleven(benchmark::State& state) {
    const auto shipped = zorv::cards::ShippedCatalogue::load();
    const auto formations = zorv::squad::FormationDao::loadShipped();
    const GuesserTeam& team = TeamGuesserManager::shared().items().at(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(bestTeamSquad(*shipped.cardDao, *formations, team));
}
BENCHMARK(BM_BestEleven)->Unit(benchmark::kMicrosecond);

} // namespace
