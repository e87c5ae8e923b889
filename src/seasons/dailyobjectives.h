#pragma once

#include "seasons/seasonobjective.h"

#include <vector>

namespace zorv::seasons {

enum class DailyObjectiveType : std::uint8_t {
    DAILY_WIN_MATCHES,
    DAILY_SCORE_GOALS,
    DAILY_MADE_SBC,
    DAILY_OPEN_PACKS
};

// The day's three objectives of a season, drawn from the portable generator seeded with the day
// number (which carries the season), so every device shows the same three on the same day.
class DailyObjectivesDao {
public:
    // `day` is the day number plus 1500 times the season. Codes carry the day and the season
    // ("day_win<day>_s<season>"), so two seasons can never share a stored count.
    static std::vector<SeasonObjectivePtr> dailyObjectives(std::int64_t day, std::int64_t season);
};

} // namespace zorv::seasons
