#pragma once

#include "worldcup/scoresmanager.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zorv::worldcup {

// The cup squad's two requirements before a match: no injured starter, no suspended starter (two
// yellows or a red). Bench cards are not checked.
bool startersHealthy(const std::vector<std::int64_t>& starterIds,
                     const std::map<std::int64_t, PlayerStatus>& statuses);
bool startersNotSuspended(const std::vector<std::int64_t>& starterIds,
                          const std::map<std::int64_t, PlayerStatus>& statuses);

// A live match's side as the substitutions panel sees it.
struct LiveSquadState {
    // Card id per slot: 0 to 10 the starters, 11 on the bench; none for an empty slot.
    std::vector<std::optional<std::int64_t>> slots;
    // The live maker's marks by card id (match::MatchMask codes).
    std::map<std::int64_t, int> marks;
    std::set<std::int64_t> takenOff;
    int substitutions = 0;
};

struct SubstitutionVerdict {
    bool allowed = false;
    bool isSubstitution = false;
    std::int64_t playerOff = 0;
    std::int64_t playerOn = 0;
    // The localisation key of a refusal.
    QString refusal;
};

inline constexpr int kMaxSubstitutions = 5;

// Whether the pitch may swap the cards of slots `from` and `to` (-1: nothing picked). Swaps within
// the starters or within the bench are free; a swap across is a substitution, checked in order:
// all used, a returning player, then the marks. Throws std::out_of_range for a slot outside the
// squad or an empty one.
SubstitutionVerdict trySubstitution(int from, int to, const LiveSquadState& squad);

} // namespace zorv::worldcup
