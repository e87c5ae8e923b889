#pragma once

#include <cstdint>
#include <functional>

namespace zorv::backend {
class Backend;
}

namespace zorv::proplayer::server {

// What a host chooses: the pro points a new pro player starts with, the gates of the fetch (a
// client older than `minVersion` is told to update, `maintenance` refuses every fetch) and the
// clock the daily shop refresh counts by (seconds since the epoch).
struct FunctionOptions {
    std::int64_t startingPoints = 500;
    std::int64_t minVersion = 0;
    bool maintenance = false;
    std::function<std::int64_t()> clock;
};

// "getProPlayerWithClan", "buyProPlayerItem", "sellProPlayerItem", "saveProPlayer",
// "canRefreshShop" and "claimRefreshShop" over the record "proPlayers/<uid>" (points and
// experience as integers, the six words as decimal texts, as on the wire). Refusals carry the
// stored record so the client can replace its out-of-date state. The fetch answers res 0 with the
// record's keys beside "res", 1 when the caller has none, -1 in maintenance, -2 to an old client.
// One free shop refresh a day: "canRefreshShop" answers res 0 when it is due, else 1 with the
// seconds left; "claimRefreshShop" takes it (res 0) or refuses (res 1).
void registerFunctions(backend::Backend& backend, FunctionOptions options = {});
// The same functions on the in-process backend's simulation app, when the game runs on it.
bool registerEmbeddedFunctions(FunctionOptions options = {});

} // namespace zorv::proplayer::server
