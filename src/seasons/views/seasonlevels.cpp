/*
 * Turns a season's ascending XP thresholds and the player's XP into one drawable state per level,
 * and finds the next target for the header. Both functions work from their arguments alone and
 * keep no state.
 */
#include "seasons/views/seasonlevels.h"

#include "base/fatal.h"

namespace zorv::seasons {

std::vector<SeasonLevelState> buildSeasonLevels(const std::vector<qint64>& thresholds, qint64 xp,
                                                const std::set<qint64>& claimed,
                                                const std::set<qint64>& claimedPaid) {
    std::vector<SeasonLevelState> levels;
    levels.reserve(thresholds.size());
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const qint64 h = thresholds[i];
        const qint64 p = i == 0 ? 0 : thresholds[i - 1];
        // The last level has no successor, so n equals h, u equals h and the upper half below
        // never applies.
        const qint64 n = i + 1 < thresholds.size() ? thresholds[i + 1] : h;
        const qint64 m = i == 0 ? 0 : h - (h - p) / 2;
        // With thresholds 100, 200 and 300, level 2 runs from 150 to 250: 175 XP fills 0.25 of it,
        // 200 gives 0.5 and 225 gives 0.75.
        const qint64 u = h + (n - h) / 2;
        SeasonLevelState level;
        level.levelNum = static_cast<int>(i) + 1;
        level.threshold = h;
        if (m <= xp && xp < h)
            level.xpBias = static_cast<float>(xp - m) / static_cast<float>(h - m) * 0.5f;
        else if (h <= xp && xp < u)
            level.xpBias = static_cast<float>(xp - h) / static_cast<float>(u - h) * 0.5f + 0.5f;
        // A started season always shows a little fill on its first level.
        if (i == 0 && xp < h && level.xpBias && *level.xpBias < 0.12f) level.xpBias = 0.12f;
        level.finished = xp >= h;
        // Claims are looked up by the 1-based level number, not by the loop index.
        level.claimed = claimed.count(level.levelNum) > 0;
        level.claimedPaid = claimedPaid.count(level.levelNum) > 0;
        level.last = i + 1 == thresholds.size();
        levels.push_back(level);
    }
    return levels;
}

qint64 nextLevelXP(const std::vector<qint64>& thresholds, qint64 xp) {
    base::require(!thresholds.empty(), "A season's reward track is empty");
    for (qint64 h : thresholds)
        if (h > xp) return h;
    return thresholds.back();
}

} // namespace zorv::seasons
