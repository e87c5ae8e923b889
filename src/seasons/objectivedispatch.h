#pragma once

#include "base/userdefaults.h"
#include "seasons/seasonobjective.h"
#include "seasons/seasonsservice.h"

#include <QString>

#include <functional>
#include <map>

namespace zorv::seasons {

// The toast of a just-finished objective: its name, an icon and a localised sentence.
struct ObjectiveToast {
    QString name;
    QString icon;
    QString text;
    bool operator==(const ObjectiveToast&) const = default;
};

// The toast queue as the dispatcher sees it (the app-wide OnTheFlyObservable behind it).
class ObjectiveToastSink {
public:
    virtual ~ObjectiveToastSink() = default;
    virtual void enqueueSeasonObjectiveToast(const ObjectiveToast& toast) = 0;
};

// The stored choice of the active season ("current_season"; 0 or never written reads as 8).
std::int64_t currentSeason(base::UserDefaults& defaults);
void setCurrentSeason(base::UserDefaults& defaults, std::int64_t season);

// Applies one game event to every objective of the active season: each checker's increment is
// added to the objective's stored count, and an objective that reaches its total raises one toast
// (the group toast when it completes its whole group). All writes of one event commit together.
class ObjectiveDispatcher {
public:
    using DayNumber = std::function<std::int64_t()>;

    ObjectiveDispatcher(
        base::UserDefaults& defaults, const SeasonsService& seasons, ObjectiveToastSink* toasts,
        DayNumber dayNumber = [] { return SeasonsService::dayNumber(); });

    void processObjectiveEvent(const SeasonObjectiveEvent& event);
    std::int64_t currentSeason() const;
    // The screens install the app's toast queue once it exists; until then no toast is shown.
    void setToasts(ObjectiveToastSink* toasts) { m_toasts = toasts; }

    // The groups the dispatcher walks for a season today: downloaded, daily, built-in. The built-in
    // groups never change while the game runs, so they are built once per season.
    SeasonObjectiveGroups groups(std::int64_t season);

private:
    base::UserDefaults& m_defaults;
    const SeasonsService& m_seasons;
    ObjectiveToastSink* m_toasts;
    DayNumber m_dayNumber;
    std::map<std::int64_t, SeasonObjectiveGroups> m_builtIn;
    std::map<std::int64_t, std::pair<std::int64_t, SeasonObjectiveGroupPtr>> m_daily;
};

// Joins a season's groups with the stored rows into the progress objects the screens show.
class SeasonObjectivesService {
public:
    static std::vector<SeasonObjectiveProgressPtr>
    buildObjectiveProgress(const SeasonObjectiveGroup& group, SeasonObjectiveGroupProgress* groupProgress,
                           const std::map<QString, SeasonObjectiveRecord>& records);
    // One progress per group of the season, in the service's order.
    static std::vector<SeasonObjectiveGroupProgressPtr>
    loadGroupProgress(const SeasonObjectiveGroups& groups);
    static std::vector<SeasonObjectiveGroupProgressPtr> loadGroupProgress(const SeasonsService& seasons,
                                                                          std::int64_t season);
    static bool isObjectiveClaimed(const SeasonObjective& objective);
};

} // namespace zorv::seasons
