// One whole match played through the match screen model on a hand-run clock, without delays: the
// clock's work, the minute queue, the listing and, with the dots on, every move built and sampled.
#include "../../tests/match/matchfixtures.h"
#include "match/matchsimulator.h"
#include "matchview/matchobservableobject.h"

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

// Ignores every request, so no audio is played or timed.
class SilentSounds : public matchview::MatchSounds {
public:
    void play(Channel, audio::SoundEnum, bool) override {}
    void stop(Channel) override {}
};

// Two elevens and the simulation built from them. Members are initialised in the order they are
// declared, so the card lists must stay above the simulation, whose initialiser reads both.
struct Teams {
    std::vector<std::shared_ptr<squad::SBCardImpl>> a = match::test::elevenCards(1, 82);
    std::vector<std::shared_ptr<squad::SBCardImpl>> b = match::test::elevenCards(100, 78);
    std::shared_ptr<match::MatchSimulation> simulation = std::make_shared<match::MatchSimulation>(
        match::TeamSquad{QStringLiteral("A"), 1, match::test::squadBuilderOf(a)},
        match::TeamSquad{QStringLiteral("B"), 2, match::test::squadBuilderOf(b)});
    // Makes a new simulator for each call over the same cards, so only the seed changes from match
    // to match.
    match::MatchSimulationResultPtr simulate(std::int64_t seed) const {
        match::MatchSimulator sim(std::make_shared<match::test::TestSquad>(82, a),
                                  std::make_shared<match::test::TestSquad>(78, b), seed, QStringLiteral("A"),
                                  QStringLiteral("B"));
        return sim.simulateMatch(true);
    }
};

// Plays one match from start to finish. The match itself is simulated here too, so its cost is
// part of both results below.
void playOne(const Teams& teams, std::int64_t seed, bool dots) {
    matchview::MatchObservableObject::Dependencies deps;
    auto clock = std::make_unique<matchview::ManualMatchClock>();
    // The owning pointer is moved into the dependencies on the next line, so a raw one is kept to
    // drive the clock afterwards.
    auto* c = clock.get();
    deps.clock = std::move(clock);
    deps.sounds = std::make_unique<SilentSounds>();
    matchview::MatchObservableObject model(QStringLiteral("Bench"), teams.simulation, teams.simulate(seed),
                                           std::nullopt, nullptr, std::move(deps));
    // Done before the match starts, so that no part of it is played with the dots on.
    if (!dots) model.hideDots();
    model.startMatch();
    // The hand-run clock goes from event to event until the model reports the end, without waiting
    // in real time.
    c->runUntil([&] { return model.finished(); });
    benchmark::DoNotOptimize(model.goal1());
}

void BM_MatchThroughModelDotsOff(benchmark::State& state) {
    Teams teams;
    std::int64_t seed = 1;
    // A new seed for each pass spreads the result over many different matches; both benchmarks
    // start at 1 and so play the same sequence.
    for (auto _ : state)
        playOne(teams, seed++, false);
}
BENCHMARK(BM_MatchThroughModelDotsOff)->Unit(benchmark::kMicrosecond);

void BM_MatchThroughModelDotsOn(benchmark::State& state) {
    Teams teams;
    std::int64_t seed = 1;
    for (auto _ : state)
        playOne(teams, seed++, true);
}
BENCHMARK(BM_MatchThroughModelDotsOn)->Unit(benchmark::kMicrosecond);

} // namespace
