/*
 * Times one gold pack draw in two ways: with the draw service built once ahead of the timed loop,
 * and with it rebuilt on every iteration, so the gap between the two results is the cost of
 * construction. Both take their cards and clubs from one catalogue that is built on first use and
 * kept for the whole process; they ask for it before their loops, so loading or generating it is
 * not timed. Each seeds its own random source with 1 and lets it run on through the loop, so it
 * starts from the same state in every run.
 */
#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/catalogue.h"
#include "packs/drawpackservice.h"
#include "packs/packdao.h"

#include <benchmark/benchmark.h>

#include <QDebug>

#include <memory>

using namespace zorv;

namespace {

// The shipped card catalogue when the bundle has one; otherwise a generated one of the same shape
// (about 17000 cards across the basic and special kinds, the ratings weighted towards the
// middle), so the benchmark runs on a fresh checkout too.
struct Catalogue {
    std::unique_ptr<cards::ShippedCatalogue> shipped;
    std::unique_ptr<cards::CardDao> generated;
    std::unique_ptr<cards::ClubDao> clubs;
    // The benchmarks read through these two pointers only. They point into shipped, or into
    // generated and clubs, so those owners have to live as long as the pointers are used.
    const cards::CardDao* cardDao = nullptr;
    const cards::ClubDao* clubDao = nullptr;
    std::unique_ptr<packs::PackDao> packDao = packs::PackDao::create();

    Catalogue() {
        try {
            // A RuntimeError from load leaves shipped null, because the assignment is never
            // reached, and control falls through to the generator below.
            shipped = std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load());
            cardDao = shipped->cardDao.get();
            clubDao = shipped->clubDao.get();
            qInfo() << "shipped catalogue:" << cardDao->cards().size() << "cards";
            return;
        } catch (const base::RuntimeError& e) {
            qInfo() << "no shipped catalogue (" << e.what() << "), generating one";
        }
        std::vector<cards::CardPtr> list;
        // The fixed seed gives the same generated cards on every run, which keeps results
        // comparable.
        base::Random random(99);
        const cards::CardType kinds[] = {cards::CardType::NONRARE_BRONZE, cards::CardType::RARE_BRONZE,
                                         cards::CardType::NONRARE_SILVER, cards::CardType::RARE_SILVER,
                                         cards::CardType::NONRARE_GOLD,   cards::CardType::RARE_GOLD};
        std::int64_t id = 1;
        for (int i = 0; i < 15000; ++i) {
            auto c = std::make_shared<cards::Card>();
            c->id = id++;
            c->playerId = c->id;
            // The sum of two draws runs from 50 to 93 and favours the middle, where one wide draw
            // would be flat.
            c->overall = 50 + random.nextInt(25) + random.nextInt(20);
            // The band is the index of a pair in kinds: an overall of 70 gives 2, and the draw of
            // 0 or 1 then picks NONRARE_SILVER or RARE_SILVER.
            const int band = c->overall < 65 ? 0 : (c->overall < 75 ? 2 : 4);
            c->cardType = kinds[band + random.nextInt(2)];
            // The range has to match the club ids 1 to 600 generated below, or cards would name
            // clubs that the ClubDao lacks.
            c->clubId = 1 + random.nextInt(600);
            list.push_back(c);
        }
        for (int i = 0; i < 2000; ++i) {
            auto c = std::make_shared<cards::Card>();
            c->id = id++;
            c->playerId = c->id;
            c->overall = 84 + random.nextInt(14);
            // Every third card is a LEGEND, 667 of the 2000; the ids carry on from 15001.
            c->cardType = i % 3 == 0 ? cards::CardType::LEGEND : cards::CardType::FLASH;
            list.push_back(c);
        }
        generated =
            std::make_unique<cards::CardDao>(list, std::unordered_set<std::int64_t>{},
                                             std::vector<std::int64_t>{}, std::vector<std::int64_t>{});
        std::vector<cards::Club> clubList;
        for (int i = 1; i <= 600; ++i) {
            cards::Club c;
            c.id = i;
            c.rarity = i % 6;
            c.shortName = QStringLiteral("Club %1").arg(i);
            clubList.push_back(c);
        }
        clubs = std::make_unique<cards::ClubDao>(clubList);
        cardDao = generated.get();
        clubDao = clubs.get();
    }
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

} // namespace

// One draw of the store's standard gold pack (3 gold, 3 silver, 3 bronze, 3 rares) from prepared
// candidate lists.
static void BM_DrawGoldPack(benchmark::State& state) {
    auto& c = catalogue();
    const auto pack = c.packDao->getPack(QStringLiteral("gold"));
    base::Random random(1);
    packs::DrawPackService service(*c.cardDao, *c.clubDao, *pack, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(service.drawPack({}, {}));
    state.counters["draws/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawGoldPack);

// What an opening pays: sorting the catalogue into candidate lists, then the draw.
static void BM_PrepareAndDrawGoldPack(benchmark::State& state) {
    auto& c = catalogue();
    const auto pack = c.packDao->getPack(QStringLiteral("gold"));
    base::Random random(1);
    for (auto _ : state) {
        packs::DrawPackService service(*c.cardDao, *c.clubDao, *pack, random);
        benchmark::DoNotOptimize(service.drawPack({}, {}));
    }
    state.counters["draws/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrepareAndDrawGoldPack);
