#include "proplayer/avatarlayers.h"
#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <benchmark/benchmark.h>

using namespace zorv::proplayer;

namespace {

// Target: packing and unpacking the four words and the inventory under 1 us.
void BM_PackAndUnpackWords(benchmark::State& state) {
    const auto player = ProPlayer::makeDefault(true);
    const auto& dao = ProPlayerPartDao::shared();
    ProPlayerInventory inventory;
    for (const char* name : {"BALL35", "SHOES31", "JERSEY_4", "SOCKS_2", "HAIR17", "BEARD9"})
        inventory.addToFirstFreeSlot(dao.findPartByName(name));
    for (auto _ : state) {
        const auto words = player->serialize();
        benchmark::DoNotOptimize(ProPlayer::fromSerialized(words, nullptr));
        const auto slots = inventory.serialize();
        benchmark::DoNotOptimize(ProPlayerInventory::fromSerialized(slots));
    }
}
BENCHMARK(BM_PackAndUnpackWords);

void BM_AvatarLayerList(benchmark::State& state) {
    auto player = ProPlayer::makeDefault(true);
    player->positionIndex = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(avatarLayers(*player));
}
BENCHMARK(BM_AvatarLayerList);

} // namespace
