#pragma once

#include <cstdint>

namespace zorv::backend {
class Backend;
}

namespace zorv::proplayer::server {

// What a host chooses: the pro points a new pro player starts with.
struct FunctionOptions {
    std::int64_t startingPoints = 500;
};

// "buyProPlayerItem", "sellProPlayerItem" and "saveProPlayer" over the record "proPlayers/<uid>"
// (points and experience as integers, the six words as decimal texts, as on the wire). Refusals
// carry the stored record so the client can replace its out-of-date state.
void registerFunctions(backend::Backend& backend, FunctionOptions options = {});
// The same functions on the in-process backend's simulation app, when the game runs on it.
bool registerEmbeddedFunctions(FunctionOptions options = {});

} // namespace zorv::proplayer::server
