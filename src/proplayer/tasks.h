#pragma once

#include "base/randomgenerator.h"
#include "proplayer/catalogue.h"
#include "seasons/seasonevents.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::proplayer {

// The base experience and pro points a task pays at a level (1..100); the paid amounts are drawn
// within 0.8 .. 1.2 of them, on the device and on the server alike.
double taskXpBase(int level);
double taskPointsBase(int level);

// The inclusive range a reward drawn from `base` lies in: ceil(0.8 b) .. floor(1.2 b).
struct RewardRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
    bool contains(std::int64_t v) const { return v >= low && v <= high; }
};
RewardRange rewardRange(double base);

// Turns a finished match (or a report without one) into the progress it adds to a task.
class TaskEventChecker {
public:
    virtual ~TaskEventChecker() = default;
    virtual std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const = 0;
    // Tasks of reported codes count their code only, never matches.
    virtual bool isRegular() const { return false; }
};

// The mode filter shared by the match checkers: an absent event never passes; a checker without a
// mode lets every match pass; otherwise the event must carry the same mode.
class ModeFilteredChecker : public TaskEventChecker {
public:
    explicit ModeFilteredChecker(std::optional<match::MatchType> matchType)
        : matchType(matchType) {}
    std::optional<match::MatchType> matchType;

protected:
    bool passes(const seasons::SeasonObjectiveMatchEvent* event) const;
};

// Goals and wins read the regular score only: a match won on penalties alone is no win.
class WinMatchesEventChecker final : public ModeFilteredChecker {
public:
    using ModeFilteredChecker::ModeFilteredChecker;
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const override;
};
class ScoreGoalsEventChecker final : public ModeFilteredChecker {
public:
    using ModeFilteredChecker::ModeFilteredChecker;
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const override;
};
class PlayMatchesEventChecker final : public ModeFilteredChecker {
public:
    using ModeFilteredChecker::ModeFilteredChecker;
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const override;
};
// A win of the mode adds one; anything else drops the count back to zero (through the floor).
class WinMatchesInRowEventChecker final : public ModeFilteredChecker {
public:
    using ModeFilteredChecker::ModeFilteredChecker;
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const override;
};
// One per match in which the player's side scored, however many goals.
class ScoreGoalsInOneMatchEventChecker final : public ModeFilteredChecker {
public:
    using ModeFilteredChecker::ModeFilteredChecker;
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent* event) const override;
};
class RegularEventChecker final : public TaskEventChecker {
public:
    std::int64_t check(const seasons::SeasonObjectiveMatchEvent*) const override { return 1; }
    bool isRegular() const override { return true; }
};

// One kind of daily task; kinds are equal by code.
class ProPlayerTask {
public:
    ProPlayerTask(QString code, QString imageResId, QString descResId, std::int64_t minTotal,
                  std::int64_t maxTotal, std::shared_ptr<const TaskEventChecker> taskEventChecker);

    QString code;
    QString imageResId;
    QString descResId;
    std::int64_t minTotal = 1;
    std::int64_t maxTotal = 1;
    std::shared_ptr<const TaskEventChecker> taskEventChecker;

    const QString& getCode() const { return code; }
    bool operator==(const ProPlayerTask& other) const { return code == other.code; }
};

// One offered or chosen task as the task table keeps it. `claimed` lives in memory only.
struct TaskRecord {
    std::optional<std::int64_t> index;
    std::optional<QString> code;
    std::int64_t cnt = 0;
    bool claimed = false;
    std::optional<QString> guid;
    std::int64_t total = 0;
    std::int64_t xp = 0;
    std::int64_t points = 0;
    std::optional<std::int64_t> partNum;
    std::optional<std::int64_t> partTypeNum; // the kind's stored number, 1..13

    // The catalogue part of the reward; none without a part kind.
    PartPtr rewardPart() const;
    bool complete() const { return cnt >= total; }
    bool operator==(const TaskRecord&) const = default;
};

// The reward of a newly offered task.
struct TaskReward {
    std::optional<std::int64_t> xp;
    std::optional<std::int64_t> points;
    std::optional<std::int64_t> partNum;
    std::optional<std::int64_t> partTypeNum;

    // Draws, in this order: experience, points, one in five for a part, the part. The points draw
    // is made even when a part is chosen, so a seed gives the same sequence either way. A level
    // without any part in its window pays points instead.
    static TaskReward generate(std::int64_t xp, base::RandomGenerator& random);
};

// The server's answer to a claim or skip.
struct ClaimTaskFunResult {
    std::optional<std::int64_t> res;
    std::optional<std::int64_t> points;
    std::optional<std::int64_t> exp;
    std::optional<std::int64_t> count;
    std::optional<std::int64_t> pointsBonus;
    std::optional<std::int64_t> expBonus;
};

// The stored task rows. Replacing the list is one write: a kill never leaves half a list behind.
class TaskTable {
public:
    virtual ~TaskTable() = default;
    virtual std::vector<TaskRecord> getTasks() = 0;
    // Empties the table and stores `tasks` with positions 0.. in list order.
    virtual void replaceTasks(const std::vector<TaskRecord>& tasks) = 0;
    virtual void deleteAll() = 0;
    // Sets the count of every row at list position `index`.
    virtual void updateTask(std::int64_t index, std::int64_t count) = 0;
};

// A table in memory: for tests and for a device without a database.
class MemoryTaskTable final : public TaskTable {
public:
    std::vector<TaskRecord> getTasks() override { return rows; }
    void replaceTasks(const std::vector<TaskRecord>& tasks) override;
    void deleteAll() override { rows.clear(); }
    void updateTask(std::int64_t index, std::int64_t count) override;

    std::vector<TaskRecord> rows;
    int writes = 0;
};

// The built-in catalogue of task kinds, and the progress both feeds (reported codes and matches)
// add to the one chosen task.
class ProPlayerTaskDao {
public:
    using CompletedToast = std::function<void()>;

    // Kept: immutable data compiled into the game, the same for every mode; nothing installs it.
    static const ProPlayerTaskDao& shared();

    const ProPlayerTask* getTask(const QString& code) const;
    // In catalogue order (the draw takes them at random; a fixed order keeps seeds repeatable).
    std::vector<const ProPlayerTask*> getAllTasks() const;

    // Something countable that is not a match happened once.
    void reportEvent(TaskTable& table, const QString& code, const CompletedToast& toast) const;
    // A match was played.
    void checkMatchEvent(TaskTable& table, const seasons::SeasonObjectiveMatchEvent& event,
                         const CompletedToast& toast) const;
    // Never above the goal and never below zero; the toast shows on the event that completes it.
    void addProgress(TaskTable& table, const TaskRecord& record, std::int64_t increment,
                     const CompletedToast& toast) const;

private:
    ProPlayerTaskDao();
    void insert(ProPlayerTask task);
    // The one chosen task, when exactly one usable row is stored.
    std::optional<TaskRecord> activeTask(TaskTable& table) const;

    std::vector<ProPlayerTask> m_tasks;
    std::map<QString, std::size_t> m_byCode;
};

// Declared by the task records and never used.
class ProPlayerTaskService {};
class SimpleParticipant {};

// Rows read back from storage that the screens may show: unknown codes and goals below one are
// dropped, counts are kept within 0..goal.
std::vector<TaskRecord> usableTaskRows(std::vector<TaskRecord> rows);

// Four offered tasks of four different kinds, with goals and rewards. `newGuid` names each one
// towards the server.
std::vector<TaskRecord> drawTasks(base::RandomGenerator& random, std::int64_t xp,
                                  const std::function<QString()>& newGuid);

} // namespace zorv::proplayer
