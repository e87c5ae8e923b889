#pragma once

// The odds rating sets and the odds helper shared by the written-out catalogue files. The odds
// table fills in their values, so a change here needs the packodds tool.
#include "packs/packdao.h"

#include <vector>

namespace zorv::packs::catalogue_sets {

inline std::vector<ChanceOddsPtr> odds(const std::vector<int>& ratings) {
    return PackDao::makeChanceOdds(cards::CardType::TOTW_GOLD, ratings);
}

inline const std::vector<int> kTop = {86, 87, 88, 89, 90};
inline const std::vector<int> kPromo = {75, 80, 82, 84, 87};
inline const std::vector<int> kHigh = {85, 86, 87, 88, 89};
inline const std::vector<int> kElite = {93, 94, 95, 96, 97};
inline const std::vector<int> kStrong = {84, 85, 86, 87, 88};
inline const std::vector<int> kSilverBronze = {65, 68, 70, 72, 74};
inline const std::vector<int> kGold = {75, 78, 80, 82, 84};
inline const std::vector<int> kSilver = {65, 71, 72, 73, 74};

} // namespace zorv::packs::catalogue_sets
