#pragma once

#include "seasons/seasonrewarditem.h"

#include <QString>

#include <memory>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace zorv::cards {
class Card;
class CardLookupProvider;
} // namespace zorv::cards

namespace zorv::seasons {

// One level of a track as the reward lists show it: reached, claimed on each line, and the filled
// share of its segment of the XP bar.
struct SeasonLevelState {
    std::int64_t levelNum = 0; // from 1
    const SeasonReward* seasonReward = nullptr;
    std::optional<float> xpBias; // 0 to below 1; empty when the XP lies outside the segment
    bool last = false;
    bool finished = false;
    bool claimed = false;
    bool claimedPaid = false;
};

// The levels of `track` for `xp`. Each level's bar segment runs from half-way after the previous
// threshold to half-way before the next (integer halving); the first level shows at least 0.12
// while it is not reached.
std::vector<SeasonLevelState> buildLevelList(const std::vector<SeasonReward>& track, std::int64_t xp,
                                             const std::set<std::int64_t>& claimedFree,
                                             const std::set<std::int64_t>& claimedPaid);
// The same with the stored claims of the season (one-line seasons from "SeasonLevels", two-line
// seasons from "SeasonPaid"). The track must outlive the result.
std::vector<SeasonLevelState> seasonLevels(std::int64_t seasonNum, const std::vector<SeasonReward>& track,
                                           std::int64_t xp);
// The threshold of the first level above `xp`, or the last threshold once all are reached.
std::int64_t nextLevelXP(const std::vector<SeasonReward>& track, std::int64_t xp);

// One season as the season list shows it.
struct SeasonProgress {
    std::optional<std::int64_t> seasonNum;
    std::optional<QString> name;
    std::optional<std::int64_t> xp; // none while nothing was earned
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> doneLevels; // free-line claims
    std::optional<std::int64_t> allLevels;
    std::shared_ptr<const cards::Card> mainCard;
    bool active = false;

    // "3/20"; both counts must be present.
    QString levelsText() const;
    float progressFraction() const;
    // Equal when season, XP, activity and claimed levels are.
    bool operator==(const SeasonProgress& other) const {
        return seasonNum == other.seasonNum && xp == other.xp && active == other.active &&
               doneLevels == other.doneLevels;
    }
    std::size_t hashValue() const;
};

// The eight summaries, season 1 first; `currentSeason` is the active one.
std::vector<SeasonProgress> loadSeasonProgress(std::int64_t currentSeason,
                                               const cards::CardLookupProvider& cards);

} // namespace zorv::seasons
