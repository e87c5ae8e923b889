#pragma once

#include <QtGlobal>

#include <optional>
#include <set>
#include <vector>

namespace zorv::seasons {

// One level of a reward track as the reward lists draw it.
struct SeasonLevelState {
    int levelNum = 0;
    qint64 threshold = 0;
    // Filled share of this level's bar segment; absent while the XP lies outside the segment.
    std::optional<float> xpBias;
    bool last = false;
    bool finished = false;
    bool claimed = false;
    bool claimedPaid = false;
};

// Each level's segment of the bar runs from half-way after the previous threshold to half-way
// before the next (the last ends at its own threshold); the halvings drop the remainder.
std::vector<SeasonLevelState> buildSeasonLevels(const std::vector<qint64>& thresholds, qint64 xp,
                                                const std::set<qint64>& claimed,
                                                const std::set<qint64>& claimedPaid = {});

// The target in the list header: the first threshold above the XP, or the last one when every
// level is reached. Stops on an empty track.
qint64 nextLevelXP(const std::vector<qint64>& thresholds, qint64 xp);

} // namespace zorv::seasons
