/*
 * Turns a game event into stored objective counts and reads those counts back for display. For an
 * event it collects the season's groups, asks every checker, and only then opens the database to
 * write the increments and work out which toasts are due. The read side joins groups with stored
 * rows by objective code. The dispatcher fills its group caches during these calls without a lock,
 * so calls on one dispatcher must not overlap.
 */
#include "seasons/objectivedispatch.h"

#include "base/localization.h"
#include "seasons/seasonstorage.h"

#include <optional>

namespace zorv::seasons {

namespace {
const QString kCurrentSeasonKey = QStringLiteral("current_season");
} // namespace

std::int64_t currentSeason(base::UserDefaults& defaults) {
    const auto stored = defaults.integer(kCurrentSeasonKey);
    return stored == 0 ? 8 : stored;
}

// Storing 0 amounts to a reset, since currentSeason reads it as 8.
void setCurrentSeason(base::UserDefaults& defaults, std::int64_t season) {
    defaults.setInteger(kCurrentSeasonKey, season);
}

ObjectiveDispatcher::ObjectiveDispatcher(base::UserDefaults& defaults, const SeasonsService& seasons,
                                         ObjectiveToastSink* toasts, DayNumber dayNumber)
    : m_defaults(defaults)
    , m_seasons(seasons)
    , m_toasts(toasts)
    , m_dayNumber(std::move(dayNumber)) {}

std::int64_t ObjectiveDispatcher::currentSeason() const {
    // The namespace is spelled out because the bare name would find this member function, not the
    // free one.
    return seasons::currentSeason(m_defaults);
}

SeasonObjectiveGroups ObjectiveDispatcher::groups(std::int64_t season) {
    const auto s = SeasonsService::normalizedSeason(season);
    SeasonObjectiveGroups result;
    // Copies the list, so the groups appended below don't end up in the service's own list.
    if (const auto it = m_seasons.additionalObjectivesGroups.find(s);
        it != m_seasons.additionalObjectivesGroups.end())
        result = it->second;
    const auto day = m_dayNumber();
    auto& daily = m_daily[s];
    // A new cache entry holds day 0 and a null group. The null test makes the first call build the
    // group even if today's number is 0; after that, a group cached for day 20 is replaced once
    // the day reads 21.
    if (!daily.second || daily.first != day) daily = {day, SeasonsService::dailyGroup(s, day)};
    result.push_back(daily.second);
    auto& builtIn = m_builtIn[s];
    if (builtIn.empty()) builtIn = SeasonsService::builtInGroups(s);
    result.insert(result.end(), builtIn.begin(), builtIn.end());
    return result;
}

void ObjectiveDispatcher::processObjectiveEvent(const SeasonObjectiveEvent& event) {
    // Keeps the groups alive for the whole call, which the raw pointers in Step depend on.
    const auto seasonGroups = groups(currentSeason());
    struct Step {
        const SeasonObjectiveGroup* group;
        const SeasonObjective* objective;
        std::int64_t increment;
    };
    std::vector<Step> steps;
    for (const auto& group : seasonGroups) {
        for (const auto& objective : group->objectives) {
            // An objective without a checker counts as 0, and anything below 1 is dropped, so a
            // count never goes down here.
            const auto increment = objective->squadChecker ? objective->squadChecker->check(event) : 0;
            if (increment >= 1) steps.push_back({group.get(), objective.get(), increment});
        }
    }
    if (steps.empty()) return;

    // Every count of this event lands in one transaction; the toasts follow the commit. A device
    // that refuses it (full or failing) loses this event's counts alone, and the storage toast says
    // so instead of the objective's.
    SeasonObjectivesDao dao;
    auto db = dao.open();
    std::vector<ObjectiveToast> toasts;
    const bool counted = db.tryTransaction([&] {
        for (const auto& step : steps) {
            const auto now = dao.addProgress(db, step.objective->code, step.increment);
            // The toast is due only when this step crosses the total. With a total of 5, a step of
            // 3 that ends at 6 started from 3 and raises it; a later step from 6 to 7 doesn't.
            const auto before = now - step.increment;
            if (!(before < step.objective->total && now >= step.objective->total)) continue;
            std::size_t finished = 0;
            // Reads through the same open transaction, so increments already made for this event
            // are included. If one event finishes both objectives of a group of two, the first
            // sees 1 of 2 and gets the single toast, the second sees 2 of 2 and gets the group
            // toast. An objective with no count reads as 0.
            for (const auto& other : step.group->objectives)
                if (dao.getCount(db, other->code).value_or(0) >= other->total) ++finished;
            const bool wholeGroup = finished >= step.group->objectives.size();
            toasts.push_back(
                {step.objective->name,
                 wholeGroup ? QStringLiteral("xp_icon_group") : QStringLiteral("xp_icon"),
                 base::Localization::text(wholeGroup ? QStringLiteral("objectives_group_finished")
                                                     : QStringLiteral("objective_finished"))});
        }
    });
    if (counted && m_toasts)
        for (const auto& t : toasts)
            m_toasts->enqueueSeasonObjectiveToast(t);
}

std::vector<SeasonObjectiveProgressPtr>
SeasonObjectivesService::buildObjectiveProgress(const SeasonObjectiveGroup& group,
                                                SeasonObjectiveGroupProgress* groupProgress,
                                                const std::map<QString, SeasonObjectiveRecord>& records) {
    std::vector<SeasonObjectiveProgressPtr> out;
    for (const auto& objective : group.objectives) {
        auto progress = std::make_shared<SeasonObjectiveProgress>();
        progress->setParentGroup(groupProgress);
        // An objective without a row keeps the state of a new progress object; a row with empty
        // fields reads as unclaimed with count 0.
        if (const auto it = records.find(objective->code); it != records.end()) {
            progress->setClaimed(it->second.claimed.value_or(false));
            progress->setCount(it->second.cnt.value_or(0));
        }
        progress->setSeasonObjective(objective);
        out.push_back(std::move(progress));
    }
    return out;
}

std::vector<SeasonObjectiveGroupProgressPtr>
SeasonObjectivesService::loadGroupProgress(const SeasonObjectiveGroups& groups) {
    std::map<QString, SeasonObjectiveRecord> records;
    // Rows without a code can't be matched and are skipped; if a code came twice, the later row
    // would win.
    for (auto& r : SeasonObjectivesDao().getAllRecords())
        if (r.code) records[*r.code] = r;
    const auto claimedGroups = SeasonObjectivesGroupDao().getClaimedGroupCodes();
    std::vector<SeasonObjectiveGroupProgressPtr> out;
    for (const auto& group : groups) {
        auto progress = std::make_shared<SeasonObjectiveGroupProgress>();
        progress->groupCode = group->groupCode;
        progress->name = group->name;
        progress->xp = group->xp;
        progress->description = group->description;
        progress->rewardItem = group->rewardItem;
        progress->setClaimed(claimedGroups.contains(group->groupCode));
        progress->setObjectives(buildObjectiveProgress(*group, progress.get(), records));
        // Runs after setObjectives so that the objectives to be counted are already attached.
        progress->updateFinishedCount();
        out.push_back(std::move(progress));
    }
    return out;
}

std::vector<SeasonObjectiveGroupProgressPtr>
SeasonObjectivesService::loadGroupProgress(const SeasonsService& seasons, std::int64_t season) {
    // Takes the groups from the service, not from the dispatcher's caches.
    return loadGroupProgress(seasons.objectiveGroups(season));
}

bool SeasonObjectivesService::isObjectiveClaimed(const SeasonObjective& objective) {
    // The code is the only key, here and for the counts, so two objectives with the same code
    // would share one claim.
    return SeasonObjectivesDao().isClaimed(objective.code);
}

} // namespace zorv::seasons
