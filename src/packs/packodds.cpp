#include "packs/packodds.h"

#include "base/fatal.h"

#include <string>

namespace zorv::packs {

const std::vector<PackOddsEntry>& givenOdds() {
    static const std::vector<PackOddsEntry> entries = {
        {"gold", {{{75, 1000}, {78, 857}, {80, 524}, {82, 218}, {84, 122}}}, 0},
        {"silver", {{{65, 1000}, {71, 979}, {72, 924}, {73, 774}, {74, 467}}}, 0},
        {"bronze", {{{65, 1000}, {68, 632}, {70, 406}, {72, 223}, {74, 64}}}, 0},
        {"80+", {{{80, 1000}, {81, 572}, {82, 353}, {83, 225}, {84, 179}}}, 0},
        {"86+", {{{86, 1000}, {87, 827}, {88, 664}, {89, 495}, {90, 357}}}, 0},
        {"94+", {{{94, 1000}, {95, 543}, {96, 115}, {97, 22}, {98, 0}}}, 0},
        {"pick_82", {{{82, 1000}, {84, 887}, {86, 661}, {88, 467}, {90, 275}}}, 0},
        {"portugal_tots", {{{89, 1000}, {90, 1000}, {91, 1000}, {92, 865}, {94, 442}}}, 0},
        {"laliga_tots", {{{93, 716}, {94, 540}, {95, 435}, {96, 154}, {97, 40}}}, 0},
        {"usa", {{{65, 1000}, {68, 998}, {70, 965}, {72, 767}, {74, 444}}}, 0},
        {"old_totw", {{{75, 1000}, {80, 1000}, {82, 602}, {84, 384}, {87, 106}}}, 1000},
        {"sbc_pack", {{{75, 1000}, {78, 1000}, {80, 1000}, {82, 1000}, {84, 1000}}}, 3},
    };
    return entries;
}

void PackDaoGenerated::applyOdds(const PackMap& map) {
    for (const PackOddsEntry& entry : packOddsTable()) {
        auto it = map.find(QString::fromLatin1(entry.code));
        if (it == map.end())
            base::fatalStop(std::string("Odds for a pack not in the catalogue: ") + entry.code);
        Pack& pack = *it->second;
        for (const auto& [rating, perMille] : entry.ratings)
            pack.setOverallPercent(rating, perMille);
        pack.setCardTypePercent(cards::CardType::TOTW_GOLD, entry.totwGold);
    }
}

} // namespace zorv::packs
