#pragma once

#include "seasons/seasonobjective.h"
#include "seasons/seasonrewarditem.h"

#include <QDateTime>
#include <QSet>

#include <cstdint>
#include <map>
#include <vector>

namespace zorv::seasons {

// The eight seasons compiled into the game: their objective groups (downloaded ones, the day's
// group, the built-in ones), reward tracks and main cards. Downloaded groups live only in memory
// and are added again by the content import at every start.
class SeasonsService {
public:
    static constexpr int kSeasonCount = 8;
    static constexpr std::int64_t kSeasonPassPrice = 2000000;

    // 1 to 7 stay themselves; anything else reads as season 8.
    static std::int64_t normalizedSeason(std::int64_t season);
    static bool isSeason7(std::int64_t season) { return season == 7; }
    // Seasons 7 and later have a free and a paid line.
    static bool hasPaidLine(std::int64_t season) { return season >= 7; }

    std::map<std::int64_t, SeasonObjectiveGroups> additionalObjectivesGroups;
    // The groups go in front of those of earlier calls, in the given order.
    void addAdditionalSeasonGroupObjectives(std::int64_t seasonNum, const SeasonObjectiveGroups& groups);

    // The groups of a season on today's day number: downloaded groups, the daily group, then the
    // built-in ones. New objects on every call.
    SeasonObjectiveGroups objectiveGroups(std::int64_t season) const;
    SeasonObjectiveGroups objectiveGroups(std::int64_t season, std::int64_t dayNumber) const;
    // The built-in groups of one season (1 to 8), in display order.
    static SeasonObjectiveGroups builtInGroups(std::int64_t season);
    static SeasonObjectiveGroupPtr dailyGroup(std::int64_t season, std::int64_t dayNumber);

    static std::int64_t seasonMainCardId(std::int64_t season);
    static std::vector<SeasonReward> seasonRewards(std::int64_t season);
    static const std::vector<std::int64_t>& seasonCardIds();
    // Whole days from 2024-07-20T00:00:00+0000 to `now` (negative before it).
    static std::int64_t dayNumber(const QDateTime& now = QDateTime::currentDateTime());
    // Card rewards of the groups and then of their objectives, in order, duplicates kept.
    static std::vector<SeasonRewardItem> cardRewards(const SeasonObjectiveGroups& groups);

    // Every group and objective code of the built-in groups of all seasons.
    static const QSet<QString>& builtInCodes();
    // True for a code of the daily shapes ("daily<S>_<seed>", "day_win…", …).
    static bool isDailyShapedCode(const QString& code);

    // The group templates; a count below 1 gives a total of 1.
    static SeasonObjectiveGroupPtr makeQuizGroup(const QString& code, std::int64_t count, const QString& pack,
                                                 const QString& title, std::int64_t cardId);
    static SeasonObjectiveGroupPtr makeSilverGroup(const QString& code, std::int64_t count,
                                                   const QString& pack, const QString& title,
                                                   std::int64_t cardId);
    static SeasonObjectiveGroupPtr makeNationWinGroup(const QString& code, std::int64_t count,
                                                      const QString& pack, const QString& title,
                                                      std::int64_t cardId, std::int64_t nationId,
                                                      const QString& nationKey);
    static SeasonObjectiveGroupPtr makeLeagueWinGroup(const QString& code, std::int64_t count,
                                                      const QString& pack, const QString& title,
                                                      std::int64_t cardId, std::int64_t leagueId,
                                                      const QString& leagueName);
    static SeasonObjectiveGroupPtr makeMidfielderGoalsGroup(const QString& code, std::int64_t count,
                                                            const QString& pack, const QString& title,
                                                            std::int64_t cardId);
    static SeasonObjectiveGroupPtr makeDefenderGoalsGroup(const QString& code, std::int64_t count,
                                                          const QString& pack, const QString& title,
                                                          std::int64_t cardId);
    static SeasonObjectiveGroupPtr makeWingerGoalsGroup(const QString& code, std::int64_t count,
                                                        const QString& pack, const QString& title,
                                                        std::int64_t cardId);
    static SeasonObjectiveGroupPtr makeForwardGoalsGroup(const QString& code, std::int64_t count,
                                                         const QString& pack, const QString& title,
                                                         std::int64_t cardId);
};

// Texts of the season tables ("LocalizableSeasons").
QString seasonText(const QString& key);
QString seasonFormat(const QString& key, const QVariantList& args);

} // namespace zorv::seasons
