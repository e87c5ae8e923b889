#pragma once

#include "cards/carddao.h"
#include "cards/reference.h"
#include "packs/pack.h"
#include "packs/packodds.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::packs {

// The odds of one pack measured by drawing it: for each of its five rating rows the share of draws
// holding at least one card of that rating or better, for the kind row the share holding a card of
// that kind, in per mille.
struct SampledOdds {
    QString code;
    std::array<std::pair<int, int>, 5> ratings{};
    int totwGold = 0;
    int draws = 0;
    std::string error; // set when the pack could not be drawn
};

// Draws `pack` `draws` times with a source seeded by `seed` (a player who owns nothing).
SampledOdds samplePackOdds(const Pack& pack, const cards::CardDao& cardDao, const cards::ClubDao& clubDao,
                           int draws, std::int64_t seed);

// Samples every pack of the catalogue, in catalogue order, spread over `threads` workers; each
// pack gets its own seed derived from `seed` and its position, so the result does not depend on
// the number of workers.
std::vector<SampledOdds> sampleCatalogueOdds(const std::vector<PackPtr>& packs, const cards::CardDao& cardDao,
                                             const cards::ClubDao& clubDao, int draws, std::int64_t seed,
                                             int threads);

// The odds table source file for the sampled entries; the fixed entries are kept verbatim.
std::string writeOddsTable(const std::vector<SampledOdds>& sampled, int draws);

} // namespace zorv::packs
