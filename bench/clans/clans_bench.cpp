// Targets: decoding a clan answer of 50 members with their pro players into the model well under
// 1 ms; a join on the server under 2 ms.
#include "backend/backend.h"
#include "clans/clanmodel.h"
#include "clans/clanrecords.h"
#include "clans/clanserver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// A made-up clan answer with the same content on every call. Each member has a pro player under
// the same memberId, so the decoder has a full set of fifty to work through.
Json fiftyMembers() {
    Json members = Json::array(), pros = Json::array();
    for (int i = 0; i < 50; ++i) {
        const auto id = "member" + std::to_string(i);
        // Member 0 gets role 3, the seven multiples of 7 from 7 to 49 get role 2, and the other 42
        // get role 0. Only member 17 is marked as the asking player.
        members.push_back(Json{{"lgn", "Player " + std::to_string(i)},
                               {"memberId", id},
                               {"role", i == 0       ? 3
                                        : i % 7 == 0 ? 2
                                                     : 0},
                               {"joinDate", 1'600'000'000'000LL + i},
                               {"me", i == 17},
                               {"donated", i * 10},
                               {"lastActiveDate", 1'700'000'000'000LL},
                               {"wins", i},
                               {"scored", 2 * i},
                               {"diff", i % 5}});
        pros.push_back(Json{{"memberId", id},
                            {"ovr", 50 + i},
                            {"colorsLong", "123456789"},
                            {"partsLong1", "-987654321"},
                            {"partsLong2", "42"},
                            {"infosLong", "7"},
                            {"points", 1000 + i}});
    }
    return Json{{"clanId", "BENCH"},  {"badge1", "842150400"},
                {"badge2", "0"},      {"badge3", "0"},
                {"kit1", "-1"},       {"kit2", "0"},
                {"name1", 10},        {"name2", 20},
                {"upgrade1Lvl", 10},  {"upgrade2Lvl", 3},
                {"upgrade3Lvl", 4},   {"upgrade4Lvl", 5},
                {"clanPoints", 100},  {"open", 0},
                {"rank", 3},          {"members", members},
                {"proPlayers", pros}, {"wins", 1},
                {"scored", 2},        {"diff", 3}};
}

void DecodeClanOfFifty(benchmark::State& state) {
    // Built once outside the loop, so making the JSON is not timed.
    const Json answer = fiftyMembers();
    for (auto _ : state) {
        // The clan is also destroyed within the pass, which adds to the measured time.
        auto clan = Clan::initWithData(decodeClanData(answer));
        benchmark::DoNotOptimize(clan);
    }
}
BENCHMARK(DecodeClanOfFifty)->Unit(benchmark::kMicrosecond);

// Calls the backend directly in this process, so no network time is included. Just the join is
// timed; signing in and leaving happen while the clock is paused.
void JoinOnTheServer(benchmark::State& state) {
    backend::Backend b("");
    server::registerFunctions(b); // the limits a host runs with

    const auto leader = b.auth().signInWithGameCenter("lead", "Lead")->uid;
    const Json look{{"badge1", "0"}, {"badge2", "0"}, {"badge3", "0"}, {"kit1", "0"}, {"kit2", "0"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Lead"}, {"open", 0}};
    // The id is read straight from the answer, so everything after this depends on the clan having
    // been made.
    const auto clanId = b.call("createClan", look, leader).data()["clan"]["clanId"].get<std::string>();
    int n = 0;
    for (auto _ : state) {
        // A new player each time, as on a live server (one player's daily joins are limited).
        state.PauseTiming();
        // The counter gives "join0", "join1" and so on, a name not used before in this backend.
        const auto joiner = b.auth().signInWithGameCenter("join" + std::to_string(n++), "Join")->uid;
        state.ResumeTiming();
        benchmark::DoNotOptimize(b.call("joinClan", Json{{"clanId", clanId}, {"lgn", "Join"}}, joiner));
        state.PauseTiming();
        // Leaving again brings the clan back to its leader alone, so each pass joins a clan of the
        // same size and the clan does not fill up.
        b.call("leaveClan", Json{{"clientClanId", clanId}}, joiner);
        state.ResumeTiming();
    }
}
BENCHMARK(JoinOnTheServer)->Unit(benchmark::kMicrosecond);

} // namespace
