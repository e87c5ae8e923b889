#include "packs/packodds.h"

#include "base/fatal.h"

#include <string>

namespace zorv::packs {

const std::vector<PackOddsEntry>& givenOdds() {
    // Only entries our draw meets stay fixed: a shown chance is a promise to the player, so every
    // other entry is the measured one (tools/packodds). "sbc_pack" keeps its 3 per mille kind row,
    // which a sample of a few thousand draws cannot tell from what the pack gives.
    static const std::vector<PackOddsEntry> entries = {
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
