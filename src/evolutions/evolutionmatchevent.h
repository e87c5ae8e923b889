#pragma once

#include "evolutions/evolutiontypes.h"

#include <optional>

namespace zorv::match {
class MatchSimulationResult;
enum class MatchType : std::uint8_t;
} // namespace zorv::match

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::evolutions {

// The evolutions' name for the mode a match was played in (the two enumerations share their cases).
MatchType evolutionMatchType(match::MatchType type);

// A finished match as the evolution progress reads it: the mode, the regular score (shoot-out
// goals are left out) and the eleven starters of the player's squad, by inventory id when owned
// and by catalogue id. A missing squad gives no starters; a missing result a 0:0.
EvolutionMatchEvent makeEvolutionMatchEvent(const squad::SquadBuilder* squad,
                                            std::optional<match::MatchType> matchType,
                                            const match::MatchSimulationResult* result);
inline EvolutionMatchEvent makeEvolutionMatchEvent(const squad::SquadBuilder& squad,
                                                   match::MatchType matchType,
                                                   const match::MatchSimulationResult& result) {
    return makeEvolutionMatchEvent(&squad, matchType, &result);
}

} // namespace zorv::evolutions
