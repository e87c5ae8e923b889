/*
 * Draws offered tasks with goals and rewards, and moves the one chosen task towards its goal. The
 * built-in kinds each pair a goal range with a checker; drawTasks picks four kinds and asks
 * TaskReward for what each pays. Later, reported codes and finished matches enter through
 * reportEvent and checkMatchEvent, which load the stored row, let the kind's checker turn the
 * event into an increment, and pass it to addProgress to write. The catalogue does not change once
 * constructed, so the state that moves is in the TaskTable. Progress is counted only while the
 * table holds exactly one row.
 */
#include "proplayer/tasks.h"

#include "base/fatal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zorv::proplayer {

namespace {

// Entry i belongs to level i + 1, so level 5 reads the fifth value, 48.
constexpr std::array<int, 100> kTaskXpByLevel = {
    10,   20,   30,   35,   48,   60,   73,   86,   100,  114,  130,  147,  164,  182,  201,  220,  240,
    261,  282,  304,  327,  350,  373,  398,  422,  447,  473,  499,  526,  553,  580,  608,  637,  665,
    695,  725,  755,  785,  816,  848,  879,  911,  944,  977,  1010, 1044, 1078, 1112, 1147, 1182, 1218,
    1254, 1290, 1326, 1363, 1400, 1438, 1476, 1514, 1553, 1591, 1631, 1670, 1710, 1750, 1790, 1831, 1872,
    1914, 1955, 1997, 2040, 2082, 2125, 2168, 2211, 2255, 2299, 2343, 2388, 2433, 2478, 2523, 2569, 2615,
    2661, 2708, 2754, 2801, 2849, 2896, 2944, 2992, 3040, 3089, 3138, 3187, 3236, 3286, 3350};

constexpr std::array<int, 100> kTaskPointsByLevel = {
    10,   11,   12,   14,   16,   19,   22,   26,   30,   35,   40,   45,   51,   57,   64,   71,   78,
    86,   94,   103,  112,  122,  131,  142,  152,  163,  175,  187,  199,  212,  225,  238,  252,  266,
    280,  295,  310,  326,  342,  359,  375,  392,  410,  428,  446,  465,  484,  503,  523,  543,  563,
    584,  605,  627,  649,  671,  694,  717,  740,  764,  788,  812,  837,  862,  887,  913,  939,  966,
    993,  1020, 1048, 1076, 1104, 1133, 1162, 1191, 1221, 1251, 1281, 1312, 1343, 1375, 1406, 1439, 1471,
    1504, 1537, 1571, 1605, 1639, 1673, 1708, 1744, 1779, 1815, 1851, 1888, 1925, 1962, 2000};

// Levels start at 1 and the array at 0, hence the subtraction below. A level outside 1..100 stops
// the game instead of reading past the array.
double fromTable(const std::array<int, 100>& table, int level, const char* what) {
    if (level < 1 || level > static_cast<int>(table.size()))
        base::fatalStop(std::string(what) + " level outside the table: " + std::to_string(level));
    return table[static_cast<std::size_t>(level - 1)];
}

// The checkers call this before passes() has looked at the event, so a null event has to be
// handled here too.
const match::MatchSimulationResult* scoreOf(const seasons::SeasonObjectiveMatchEvent* event) {
    return event ? event->score : nullptr;
}

} // namespace

double taskXpBase(int level) {
    return fromTable(kTaskXpByLevel, level, "task xp");
}

double taskPointsBase(int level) {
    return fromTable(kTaskPointsByLevel, level, "task points");
}

// Integer arithmetic avoids rounding noise at the bounds. Adding 99 before dividing by 100 rounds
// up; the plain division rounds down. For base 48, tenths is 480: low is (3840 + 99) / 100 = 39,
// from 38.4, and high is 5760 / 100 = 57, from 57.6.
RewardRange rewardRange(double base) {
    // The tables hold whole numbers, so 0.8 and 1.2 times them are exact in tenths.
    const auto tenths = static_cast<std::int64_t>(std::llround(base * 10));
    return {(tenths * 8 + 99) / 100, (tenths * 12) / 100};
}

bool ModeFilteredChecker::passes(const seasons::SeasonObjectiveMatchEvent* event) const {
    if (!event) return false;
    if (!matchType) return true;
    // An event that carries no mode fails a checker that asks for one.
    return event->matchType && *event->matchType == *matchType;
}

std::int64_t WinMatchesEventChecker::check(const seasons::SeasonObjectiveMatchEvent* event) const {
    const auto* score = scoreOf(event);
    // Draws count as no win: 2-2 gives 0, 2-1 gives 1.
    return passes(event) && score && score->goals1 > score->goals2 ? 1 : 0;
}

std::int64_t ScoreGoalsEventChecker::check(const seasons::SeasonObjectiveMatchEvent* event) const {
    const auto* score = scoreOf(event);
    // A negative goal count is read as 0, so this checker can't take progress away.
    return passes(event) && score ? std::max(0, score->goals1) : 0;
}

std::int64_t PlayMatchesEventChecker::check(const seasons::SeasonObjectiveMatchEvent* event) const {
    return passes(event) ? 1 : 0;
}

std::int64_t WinMatchesInRowEventChecker::check(const seasons::SeasonObjectiveMatchEvent* event) const {
    const auto* score = scoreOf(event);
    // The -100 relies on addProgress storing a negative sum as 0: a count of 3 becomes -97 and is
    // written as 0. That clears counts up to 100, so a goal above 100 would need a larger drop.
    return passes(event) && score && score->goals1 > score->goals2 ? 1 : -100;
}

std::int64_t ScoreGoalsInOneMatchEventChecker::check(const seasons::SeasonObjectiveMatchEvent* event) const {
    const auto* score = scoreOf(event);
    return passes(event) && score && score->goals1 > 0 ? 1 : 0;
}

ProPlayerTask::ProPlayerTask(QString code_, QString imageResId_, QString descResId_, std::int64_t minTotal_,
                             std::int64_t maxTotal_, std::shared_ptr<const TaskEventChecker> checker)
    : code(std::move(code_))
    , imageResId(std::move(imageResId_))
    , descResId(std::move(descResId_))
    , minTotal(minTotal_)
    , maxTotal(maxTotal_)
    , taskEventChecker(std::move(checker)) {
    // The checks read the members because the parameters have already been moved from. Together
    // they keep the goal draw in drawTasks at least one value wide and stop a fresh count of 0
    // from being complete.
    if (maxTotal < minTotal) base::fatalStop("ProPlayerTask maxTotal<minTotal: " + code.toStdString());
    if (minTotal < 1) base::fatalStop("ProPlayerTask minTotal<1 " + code.toStdString());
}

// The kind decides whether there is a part at all; a kind without a number looks up index 0.
PartPtr TaskRecord::rewardPart() const {
    if (!partTypeNum) return nullptr;
    return ProPlayerPartDao::shared().getProPlayerPartFromIndex(partNum.value_or(0), *partTypeNum);
}

TaskReward TaskReward::generate(std::int64_t xp, base::RandomGenerator& random) {
    // The level must come out within 1..100, or the table lookup below stops the game.
    const int level = levelFromXp(xp);
    TaskReward reward;
    const auto xpRange = rewardRange(taskXpBase(level));
    // The + 1 makes the upper bound reachable. At level 1 the base is 10, the range 8..12, and the
    // draw one of five values.
    reward.xp = xpRange.low + random.nextInt(xpRange.high - xpRange.low + 1);
    const auto pointsRange = rewardRange(taskPointsBase(level));
    const auto d = random.nextInt(pointsRange.high - pointsRange.low + 1);
    // Only 0 out of 0..4 leads to a part; the other four values pay points.
    const auto k = random.nextInt(5);
    if (k != 0) {
        reward.points = pointsRange.low + d;
        return reward;
    }
    const auto candidates = ProPlayerPartDao::shared().getPartsForXp(xp);
    if (candidates.empty()) {
        // Uses the points offset drawn earlier, so this fallback takes no further number from the
        // generator.
        reward.points = pointsRange.low + d;
        return reward;
    }
    const auto& part =
        candidates[static_cast<std::size_t>(random.nextInt(static_cast<qint64>(candidates.size())))];
    // A part replaces the points, while the experience is paid in either case.
    reward.points = 0;
    reward.partNum = part->index;
    reward.partTypeNum = rawValue(part->proPlayerPartType);
    return reward;
}

void MemoryTaskTable::replaceTasks(const std::vector<TaskRecord>& tasks) {
    rows.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto row = tasks[i];
        // Positions are renumbered from the list order, whatever index the caller's record held. A
        // list of one therefore sits at 0, where addProgress writes.
        row.index = static_cast<std::int64_t>(i);
        row.claimed = false;
        rows.push_back(row);
    }
    ++writes;
}

void MemoryTaskTable::updateTask(std::int64_t index, std::int64_t count) {
    for (auto& row : rows)
        if (row.index == index) row.cnt = count;
    // Counts calls, not changed rows: an index that matches nothing still adds one.
    ++writes;
}

const ProPlayerTaskDao& ProPlayerTaskDao::shared() {
    static const ProPlayerTaskDao dao;
    return dao;
}

ProPlayerTaskDao::ProPlayerTaskDao() {
    using match::MatchType;
    // The checker holds no state, so one instance can serve all the reported-code kinds.
    const auto regular = std::make_shared<RegularEventChecker>();
    const auto win = [](MatchType t) { return std::make_shared<WinMatchesEventChecker>(t); };
    const auto goals = [](MatchType t) { return std::make_shared<ScoreGoalsEventChecker>(t); };
    const auto play = [](MatchType t) { return std::make_shared<PlayMatchesEventChecker>(t); };
    // The order of these inserts is the order of getAllTasks, and drawTasks picks by position in
    // it. Moving or adding a line changes which tasks a given seed offers.
    insert({"TASK1", "mini_pro", "task_win_friendly", 2, 3, win(MatchType::FRIENDLY)});
    insert({"TASK3", "mini_pro", "task_goals_friendly", 2, 8, goals(MatchType::FRIENDLY)});
    insert({"TASK5", "mini_pro", "task_play_friendly", 2, 4, play(MatchType::FRIENDLY)});
    insert({"TASK6", "stamina_icon", "task_win_tournament_match", 1, 4, win(MatchType::TOURNAMENT)});
    insert({"TASK8", "mini_toty", "task_goals_tournament_match", 2, 6, goals(MatchType::TOURNAMENT)});
    insert({"TASK10", "mini_toty", "task_play_tournament_match", 2, 4, play(MatchType::TOURNAMENT)});
    insert({"TASK11", "mini_toty", "task_open_packs", 20, 70, regular});
    insert({"TASK12", "mini_toty", "task_win_pack_and_play", 1, 3, regular});
    insert({"TASK13", "mini_toty", "task_finish_sbc", 2, 5, regular});
    insert({"TASK14", "mini_toty", "task_win_draft", 1, 1, regular});
    insert({"TASK15", "mini_toty", "task_win_draft_master", 1, 3, regular});
}

void ProPlayerTaskDao::insert(ProPlayerTask task) {
    if (m_byCode.contains(task.code)) base::fatalStop("powielony klucz: " + task.code.toStdString());
    // The current size is the position push_back is about to fill. The map has to be written
    // first, because the next line moves the task and its code away. Positions are stored instead
    // of pointers since the vector may reallocate while it grows.
    m_byCode.emplace(task.code, m_tasks.size());
    m_tasks.push_back(std::move(task));
}

// The returned pointer stays valid as long as the catalogue, because tasks are inserted only
// during construction.
const ProPlayerTask* ProPlayerTaskDao::getTask(const QString& code) const {
    const auto it = m_byCode.find(code);
    return it == m_byCode.end() ? nullptr : &m_tasks[it->second];
}

std::vector<const ProPlayerTask*> ProPlayerTaskDao::getAllTasks() const {
    std::vector<const ProPlayerTask*> out;
    for (const auto& task : m_tasks)
        out.push_back(&task);
    return out;
}

std::optional<TaskRecord> ProPlayerTaskDao::activeTask(TaskTable& table) const {
    const auto rows = table.getTasks();
    // Counted before filtering: four offered rows of which three are unusable must not pass for
    // one chosen task.
    if (rows.size() != 1) return std::nullopt;
    const auto usable = usableTaskRows(rows);
    if (usable.size() != 1) return std::nullopt;
    return usable.front();
}

void ProPlayerTaskDao::reportEvent(TaskTable& table, const QString& code, const CompletedToast& toast) const {
    const auto row = activeTask(table);
    // activeTask lets through only rows with a known code, so neither the code nor the getTask
    // result below can be missing.
    if (!row || *row->code != code) return;
    // Without an event a regular checker gives 1, while the win, goal and play checkers give 0.
    addProgress(table, *row, getTask(code)->taskEventChecker->check(nullptr), toast);
}

void ProPlayerTaskDao::checkMatchEvent(TaskTable& table, const seasons::SeasonObjectiveMatchEvent& event,
                                       const CompletedToast& toast) const {
    const auto row = activeTask(table);
    if (!row) return;
    const auto& checker = *getTask(*row->code)->taskEventChecker;
    // A regular checker returns 1 for whatever it is given, so without this exit each match would
    // advance a task such as opening packs.
    if (checker.isRegular()) return;
    addProgress(table, *row, checker.check(&event), toast);
}

void ProPlayerTaskDao::addProgress(TaskTable& table, const TaskRecord& record, std::int64_t increment,
                                   const CompletedToast& toast) const {
    // A finished task is left alone, which keeps the toast from showing again on later events.
    if (record.cnt >= record.total) return;
    // With a goal of 5 and a count of 4, a match with three goals gives 7, and 5 is stored. The
    // writes go to position 0 because the chosen task is the only row.
    const auto n = record.cnt + increment;
    if (n < 0) {
        table.updateTask(0, 0);
    } else if (n < record.total) {
        table.updateTask(0, n);
    } else {
        if (toast) toast();
        table.updateTask(0, record.total);
    }
}

std::vector<TaskRecord> usableTaskRows(std::vector<TaskRecord> rows) {
    const auto& dao = ProPlayerTaskDao::shared();
    // This must run before the clamp below, since std::clamp needs its lower bound not to exceed
    // the upper one; goals under 1 are gone by then.
    std::erase_if(rows, [&](const TaskRecord& r) { return !r.code || !dao.getTask(*r.code) || r.total < 1; });
    for (auto& r : rows)
        r.cnt = std::clamp<std::int64_t>(r.cnt, 0, r.total);
    return rows;
}

std::vector<TaskRecord> drawTasks(base::RandomGenerator& random, std::int64_t xp,
                                  const std::function<QString()>& newGuid) {
    const auto candidates = ProPlayerTaskDao::shared().getAllTasks();
    constexpr std::size_t kOffered = 4;
    if (candidates.size() < kOffered)
        base::fatalStop("randomListItems count>items.count " + std::to_string(candidates.size()) + " 4");
    std::vector<const ProPlayerTask*> taken;
    if (candidates.size() == kOffered) {
        taken = candidates;
    } else {
        // Picks with repeats allowed and discards kinds already taken, so the number of draws
        // varies with the seed. It can finish because there are more than four distinct kinds
        // here. Comparing pointers is enough, as the catalogue holds one object per code.
        while (taken.size() < kOffered) {
            const auto* task =
                candidates[static_cast<std::size_t>(random.nextInt(static_cast<qint64>(candidates.size())))];
            if (std::ranges::find(taken, task) == taken.end()) taken.push_back(task);
        }
    }
    std::vector<TaskRecord> out;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const auto& task = *taken[i];
        TaskRecord r;
        r.index = static_cast<std::int64_t>(i);
        r.code = task.code;
        r.guid = newGuid();
        // Each row takes its goal first and its reward right after, from the same generator, so
        // swapping the two would change the offers for a seed. A range of 2..8 draws 2 plus 0..6.
        r.total = task.minTotal + random.nextInt(task.maxTotal - task.minTotal + 1);
        const auto reward = TaskReward::generate(xp, random);
        r.xp = reward.xp.value_or(0);
        r.points = reward.points.value_or(0);
        r.partNum = reward.partNum;
        r.partTypeNum = reward.partTypeNum;
        out.push_back(r);
    }
    return out;
}

} // namespace zorv::proplayer
