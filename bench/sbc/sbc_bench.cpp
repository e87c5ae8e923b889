// Checking every requirement of a challenge against a full squad (the pitch screen does it on
// every redraw) and building the whole challenge catalogue (once, on the first challenge query).
#include "cards/catalogue.h"
#include "sbc/sbcservice.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace zorv;

// The work is done in the constructor's body because ZORV_HOME has to point at the temporary
// directory before anything is loaded. The directory lasts as long as the fixture.
struct Fixture {
    QTemporaryDir home;
    cards::ShippedCatalogue catalogue;
    std::unique_ptr<squad::FormationDao> formations;

    Fixture() {
        qputenv("ZORV_HOME", home.path().toUtf8());
        catalogue = cards::ShippedCatalogue::load();
        formations = squad::FormationDao::loadShipped();
    }
    std::unique_ptr<sbc::SBCService> service() const {
        return std::make_unique<sbc::SBCService>(*catalogue.nationDao, *catalogue.leagueDao,
                                                 *catalogue.clubDao, *catalogue.simpleCardDao, false);
    }
};

// Built on the first call and shared by both benchmarks, so the catalogue is loaded once.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void CheckAllRequirements(benchmark::State& state) {
    auto service = fixture().service();
    const auto& group = service->sbcByCode("league_and_nation_hybrid_ok");
    const auto& challenge = *group->childSBCs->list().front(); // six rules incl. chemistry, plus size
    squad::SquadBuilder squad(fixture().formations->formation("4-3-3"), false);
    int slot = 0;
    // Fills the slots in order in a single pass over the cards. A card is taken when it lists the
    // current slot's position and setCard accepts it; otherwise the slot waits for the next card.
    // A card passed over for slot 0 is not tried again for slot 1.
    for (const auto& card : fixture().catalogue.simpleCardDao->cards()) {
        if (slot == 11) break;
        if (card->position && card->listPositions().contains(squad.formation()->positionName(slot)) &&
            squad.setCard(slot, *card))
            ++slot;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(challenge.allRequirementsFulfilled(squad));
}
BENCHMARK(CheckAllRequirements);

void BuildCatalogue(benchmark::State& state) {
    // A new service for every iteration keeps a catalogue built by an earlier one from being
    // reused.
    for (auto _ : state) {
        auto service = fixture().service();
        benchmark::DoNotOptimize(service->getAllSBCs().count());
    }
}
BENCHMARK(BuildCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
