/*
 * Times both ends of a champions match: the server call that brings in the second squad, and the
 * device's decoding of the stored match into its own result. Both drive an in-process backend by
 * calling its functions directly, with no network between. A match needs both players queued, then
 * each squad sent with the match id and number from that player's own response.
 */
#include "leaguefixture.h"

#include "backend/backend.h"
#include "weekendleague/championsfunctions.h"
#include "weekendleague/championsrecords.h"

#include <benchmark/benchmark.h>

using namespace zorv;
using namespace zorv::weekendleague;
using backend::Json;

namespace {

// The seed source captures this object, so a League must not be copied or moved. Seeds count up
// from 1, which makes a sequence of matches repeatable.
struct League {
    backend::Backend backend{""};
    std::vector<std::int64_t> ann, bob;
    std::int64_t seed = 1;

    League() {
        auto& cat = leaguetest::Catalogues::shared();
        ChampionsServerOptions options;
        options.cards = cat.cards.cardDao.get();
        options.formations = cat.formations.get();
        options.evolutions = &cat.evolutions;
        options.seeds = [this] { return seed++; };
        registerChampionsFunctions(backend, options);
        ann = cat.ownedSquad(0)->cardIds();
        bob = cat.ownedSquad(300)->cardIds();
    }
    Json call(const char* name, const Json& payload, const std::string& uid) {
        return backend.functions().call(name, payload, {uid}).data();
    }
    // The response must be the sender's own, ra for ann and rb for bob, because the match id and
    // number are copied from it.
    Json squad(const Json& resp, const std::vector<std::int64_t>& ids, const char* name) {
        return Json{{"matchId", resp["matchId"]}, {"num", resp["num"]}, {"name", name},
                    {"formation", "4-4-2"},       {"squad", ids},       {"evolutionBuffer", Json::array()}};
    }
    // Paired, with side 1's squad in: what the timed call finds.
    std::pair<Json, Json> pairedWithOneSquad() {
        // Clears both players' league records, so that nothing an earlier match left there carries
        // into this pairing.
        backend.documents().remove("ChampLeague/ann");
        backend.documents().remove("ChampLeague/bob");
        const auto a = call("addToQueueChampions", Json{{"squad", ann}}, "ann");
        const auto b = call("addToQueueChampions", Json{{"squad", bob}}, "bob");
        // Queueing returns only a key; the pairing itself is in the document under that key. Both
        // are read after the second call, when there are two players to pair.
        const auto ra = *backend.documents().get("CResp/" + a["responseKey"].get<std::string>());
        const auto rb = *backend.documents().get("CResp/" + b["responseKey"].get<std::string>());
        call("addFutChampSquad", squad(ra, ann, "Ann"), "ann");
        return {ra, rb};
    }
};

void BM_ServerSecondSquadPlaysTheMatch(benchmark::State& state) {
    League league;
    for (auto _ : state) {
        state.PauseTiming();
        // Each timed call uses up its pairing, so a new one is made with the clock paused.
        const auto [ra, rb] = league.pairedWithOneSquad();
        const auto payload = league.squad(rb, league.bob, "Bob");
        state.ResumeTiming();
        benchmark::DoNotOptimize(league.call("addFutChampSquad", payload, "bob"));
    }
}
BENCHMARK(BM_ServerSecondSquadPlaysTheMatch)->Unit(benchmark::kMicrosecond);

void BM_DeviceRebuildsTheServersMatch(benchmark::State& state) {
    League league;
    const auto [ra, rb] = league.pairedWithOneSquad();
    // The match is played once, outside the loop, as the timed part only reads its document.
    league.call("addFutChampSquad", league.squad(rb, league.bob, "Bob"), "bob");
    const auto doc = *league.backend.documents().get("CMatch/" + ra["matchId"].get<std::string>());
    auto& cat = leaguetest::Catalogues::shared();
    // Has to be the squad ann submitted, since the result is worked out for her side.
    const auto own = cat.ownedSquad(0);
    const auto catalogues = cat.squadCatalogues();
    for (auto _ : state) {
        // Decoding is inside the loop, so its cost counts along with the rebuilding.
        const auto match = ChampSimulationMatch::decode(doc);
        benchmark::DoNotOptimize(resultInfoFromMatch(*match, 1, *own, catalogues, 5));
    }
}
BENCHMARK(BM_DeviceRebuildsTheServersMatch)->Unit(benchmark::kMicrosecond);

} // namespace
