#pragma once

#include "packs/packdao.h"

#include <array>
#include <utility>
#include <vector>

namespace zorv::packs {

// The displayed odds of one catalogue pack: per mille of its five rating rows (ascending rating)
// and of its "TOTW_GOLD" row. A rating row's value is the chance that the pack holds at least one
// card of that rating or better; the kind row's value the chance that it holds a card of that kind.
struct PackOddsEntry {
    const char* code;
    std::array<std::pair<int, int>, 5> ratings;
    int totwGold;
};

// One entry per catalogue pack, in catalogue order (packodds_table.cpp, written by the packodds
// tool from sampled draws of the shipped catalogue).
const std::vector<PackOddsEntry>& packOddsTable();

// The entries whose values are fixed whatever the sampled draws say (kept verbatim in the table);
// each must still be what the draw gives (tests/content checks every pack against a fresh sample).
const std::vector<PackOddsEntry>& givenOdds();

class PackDaoGenerated {
public:
    // Sets every pack's odds rows from the table; a code or row the catalogue lacks stops.
    static void applyOdds(const PackMap& map);
};

} // namespace zorv::packs
