/*
 * Runs the daily tasks and the skill tree against the backend: asks whether tasks may be
 * refreshed, offers and stores them, claims or skips the chosen one, and buys skill nodes. Answers
 * are parsed strictly before they touch any state, and a refused one leaves the stored progress as
 * it was. The last refresh answer is kept in memory and reused until its time runs out, with its
 * count updated by each accepted claim answer. Views read the public fields after notify() or the
 * changed callback, so fields are set before either is called.
 */
#include "proplayer/careerflow.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "base/random.h"
#include "proplayer/skilltree.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUuid>

#include <algorithm>
#include <set>

namespace zorv::proplayer {

// Off unless a logging rule switches it on, as every area's debug lines.
Q_LOGGING_CATEGORY(lcCareerFlow, "zorv.proplayer.career", QtWarningMsg)

namespace {

using backend::Json;

QString tr(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

std::int64_t nowSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// All three numbers are required. They are read first and checked together through ok(), so one
// bad field refuses the whole answer.
std::optional<RefreshTaskFunResult> parseRefreshAnswer(const Json& answer) {
    if (!answer.is_object()) return std::nullopt;
    backend::PayloadReader in(answer);
    const auto res = in.integer("res");
    const auto remaining = in.integer("remainingSeconds");
    const auto count = in.integer("count");
    if (!in.ok()) {
        qCWarning(lcCareerFlow).noquote()
            << "canRefreshTasks answer refused:" << QString::fromStdString(in.fault());
        return std::nullopt;
    }
    return RefreshTaskFunResult{remaining, count, res};
}

// Absent numbers are let through as empty optionals, because which ones are needed depends on
// `res`; onClaimAnswer() decides that.
std::optional<ClaimAnswer> parseClaimAnswer(const Json& answer) {
    if (!answer.is_object()) return std::nullopt;
    backend::PayloadReader in(answer);
    ClaimAnswer out;
    out.result.res = in.maybeInteger("res");
    out.result.points = in.maybeInteger("points");
    out.result.exp = in.maybeInteger("exp");
    out.result.count = in.maybeInteger("count");
    out.result.pointsBonus = in.maybeInteger("pointsBonus");
    out.result.expBonus = in.maybeInteger("expBonus");
    if (!in.ok()) {
        qCWarning(lcCareerFlow).noquote()
            << "claimTask answer refused:" << QString::fromStdString(in.fault());
        return std::nullopt;
    }
    // A record of another shape is no record: the claim stands without one.
    if (const Json* record =
            backend::PayloadReader(answer, {.wrongTypeIsAbsent = true}).maybeObject("record"))
        out.record = *record;
    return out;
}

// An unknown tree or node yields no bonuses rather than an error, so callers can pass stored nodes
// unchecked.
std::vector<ProPlayerBonus> skillTreeNodeBonuses(const SkillNode& node) {
    const auto type = bonusTypeFromTreeId(node.treeId);
    if (!type) return {};
    const auto* found = MissionTreeDao::shipped().getMissionTree(*type).getBranch().getNode(node.nodeId);
    return found ? found->bonusses : std::vector<ProPlayerBonus>{};
}

std::array<std::int64_t, 6> skillBonusesOf(const std::vector<BoughtNode>& nodes) {
    std::array<std::int64_t, 6> out{};
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    for (const auto& n : nodes) {
        // A node stored twice counts once.
        if (!seen.emplace(n.treeId, n.nodeId).second) continue;
        for (const auto& bonus : skillTreeNodeBonuses(n))
            out[static_cast<std::size_t>(bonus.type)] += bonus.points;
    }
    return out;
}

// Each level above the first gives one point and each distinct node in trees 1 to 6 costs one:
// level 5 with three nodes leaves 5 - 1 - 3 = 1. The result can be negative when more nodes are
// stored than the level pays for.
std::int64_t skillPointsOf(std::int64_t xp, const std::vector<BoughtNode>& nodes) {
    std::set<std::pair<std::int64_t, std::int64_t>> distinct;
    for (const auto& n : nodes)
        if (n.treeId >= 1 && n.treeId <= 6) distinct.emplace(n.treeId, n.nodeId);
    return levelFromXp(xp) - 1 - static_cast<std::int64_t>(distinct.size());
}

ProPlayerTasksObservableObject::ProPlayerTasksObservableObject(Services services)
    : claimTaskToastText(tr("reward_added"))
    , m_s(std::move(services)) {
    // Only the clock, fresh generator and guid source have defaults; the remaining services must
    // come from the caller.
    if (!m_s.clock) m_s.clock = nowSeconds;
    if (!m_s.freshRandom) m_s.freshRandom = [] { return std::make_unique<base::Random>(); };
    if (!m_s.newGuid) m_s.newGuid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
}

// Clears everything a former load left and notifies before asking, so the view shows progress and
// no old tasks. With a valid kept answer the completion runs before this method returns.
void ProPlayerTasksObservableObject::loadTasks() {
    inProgress = true;
    error.reset();
    chosenTask.reset();
    tasksStatus = TasksStatus::NO_REFRESH;
    tasksFinishedToday = 0;
    claimInProgress = false;
    tasksList.clear();
    notify();
    requestTasksList([this](TasksStatus status, std::int64_t count) { refreshTaskList(status, count); });
}

void ProPlayerTasksObservableObject::requestTasksList(
    const std::function<void(TasksStatus, std::int64_t)>& completion) {
    if (lastRequestResult) {
        const auto now = m_s.clock();
        const auto& r = *lastRequestResult;
        const auto upTime = r.requestUpTime.value_or(0);
        // Both ends count: an answer taken at 1000 with 600 seconds remaining serves from 1000 to
        // 1600. A clock set back before 1000 makes it expire as well, so it cannot be held longer
        // than intended.
        if (upTime <= now && now <= upTime + r.remaining.value_or(0)) {
            qCDebug(lcCareerFlow) << "requestTasksList old request valid - no refresh";
            // A refusal stays a refusal while the answer is valid, whatever count came with it.
            if (r.refused) return completion(TasksStatus::NO_REFRESH, 4);
            const auto finished = r.taskFinishedToday.value_or(0);
            return completion(finished > 3 ? TasksStatus::NO_REFRESH : TasksStatus::CAN_REFRESH, finished);
        }
        qCDebug(lcCareerFlow) << "requestTasksList expired - send request";
    }
    m_s.cloud.canRefreshTasks([this, completion](const std::optional<Json>& answer) {
        const auto parsed = answer ? parseRefreshAnswer(*answer) : std::nullopt;
        // A failed request leaves lastRequestResult untouched, so no failure is ever reused as an
        // answer.
        if (!parsed) return completion(TasksStatus::NO_NETWORK, -1);
        lastRequestResult =
            RequestResult{parsed->count, parsed->remainingSeconds, m_s.clock(), parsed->res != 0};
        // A refusal is reported with a count of 4, the same figure the kept answer gives above, so
        // both paths look alike to refreshTaskList().
        if (parsed->res != 0) return completion(TasksStatus::NO_REFRESH, 4);
        completion(TasksStatus::CAN_REFRESH, parsed->count);
    });
}

void ProPlayerTasksObservableObject::refreshTaskList(TasksStatus status, std::int64_t count) {
    qCDebug(lcCareerFlow) << "refreshTaskList finished";
    if (status == TasksStatus::NO_NETWORK) {
        qCDebug(lcCareerFlow) << "refreshTaskList network error";
        // The stored tasks stay as they are, and the list is still empty from loadTasks(), so a
        // later load can pick them up again.
        error = tr("network_error");
    } else {
        tasksStatus = status;
        tasksFinishedToday = count;
        const auto stored = m_s.table.getTasks();
        // A row this build cannot show (an unknown kind, a broken goal) makes the list unusable.
        const auto rows = usableTaskRows(stored);
        // One row is a task already chosen, since chooseTask() stores it alone; four rows are an
        // offer still open. Other sizes count as damaged, as does a list that lost a row to the
        // filter.
        const bool consistent = rows.size() == stored.size() && (rows.size() == 1 || rows.size() == 4);
        if (consistent) {
            tasksList = rows;
        } else {
            if (!stored.empty()) m_s.table.deleteAll();
            // With up to two tasks finished a new offer replaces the unusable rows. From three on
            // nothing is drawn, the same limit onClaimFinished() uses.
            if (count <= 2) {
                tasksList = drawTasks(m_s.random);
                m_s.table.replaceTasks(tasksList);
            } else {
                tasksList.clear();
            }
        }
        // Restores the choice made before a restart, unless the day's four tasks are done.
        if (tasksFinishedToday != 4 && tasksList.size() == 1) chosenTask = tasksList.front();
    }
    inProgress = false;
    notify();
}

std::vector<TaskRecord> ProPlayerTasksObservableObject::drawTasks(base::RandomGenerator& random) const {
    return proplayer::drawTasks(random, m_s.state.xp(), m_s.newGuid);
}

// Uses a newly made generator instead of the shared m_s.random, and overwrites the stored offer in
// the same step so that memory and table agree.
void ProPlayerTasksObservableObject::drawFreshTasks() {
    const auto random = m_s.freshRandom();
    tasksList = drawTasks(*random);
    m_s.table.replaceTasks(tasksList);
    notify();
}

// The table is cut down to the chosen task, which makes the choice survive a restart. tasksList
// keeps the whole offer until the next load.
void ProPlayerTasksObservableObject::chooseTask(std::size_t index) {
    if (index >= tasksList.size()) return;
    chosenTask = tasksList[index];
    m_s.table.replaceTasks({*chosenTask});
    notify();
}

// Sets the fields only; the caller must notify() afterwards for the toast to appear.
void ProPlayerTasksObservableObject::toast(const QString& text) {
    claimTaskToastText = text;
    showClaimTaskToast = true;
}

// Sends the chosen task as claimed or skipped. The early returns do not run `completion`, so a
// caller must not wait for it when nothing is chosen, the inventory is full or the task is already
// claimed.
void ProPlayerTasksObservableObject::claimOrSkip(bool skipped, ClaimCompletion completion) {
    if (!chosenTask) return;
    // A copy, because a reload may reset or replace chosenTask before the answer arrives.
    const auto task = *chosenTask;
    // Only a claim that brings a part needs a free slot; a skip goes through with a full
    // inventory.
    if (!skipped && task.partTypeNum && task.rewardPart() &&
        m_s.state.inventory().occupiedCount() >= ProPlayerInventory::kSlotCount) {
        toast(tr("inventory_full"));
        notify();
        return;
    }
    if (task.claimed) return;
    qCDebug(lcCareerFlow) << "claimTask started!";
    const auto inventory = m_s.state.inventory().serialize();
    // Words travel as decimal texts and an absent part as 0; the server reads both forms.
    const Json payload{{"partTypeId", task.partTypeNum.value_or(0)},
                       {"itemIndex", task.partNum.value_or(0)},
                       {"points", task.points},
                       {"exp", task.xp},
                       {"skipped", skipped},
                       {"guid", task.guid.value_or(QString()).toStdString()},
                       {"parts1", std::to_string(m_s.state.wornParts1())},
                       {"inventoryParts1", std::to_string(inventory.partsLong1)},
                       {"inventoryParts2", std::to_string(inventory.partsLong2)}};
    // Raised before the call, so that an answer given at once can lower it again.
    claimInProgress = true;
    notify();
    m_s.cloud.claimTask(payload, [this, skipped, task, completion](const std::optional<Json>& answer) {
        onClaimAnswer(answer, skipped, task, completion);
    });
}

// Settles a claim in stages: no answer, an unusable answer, success, then the server's refusals.
// The stored tasks are left alone here; onClaimFinished() deals with them.
void ProPlayerTasksObservableObject::onClaimAnswer(const std::optional<Json>& raw, bool skipped,
                                                   const TaskRecord& task,
                                                   const ClaimCompletion& completion) {
    claimInProgress = false;
    if (!raw) {
        notify();
        // No answer gives an empty optional, while an unusable one gives a result without `res`,
        // which onClaimFinished() ignores. Either way the task stays chosen and can be tried
        // again.
        if (completion) completion(std::nullopt);
        return;
    }
    const auto parsed = parseClaimAnswer(*raw);
    const bool settled = parsed && parsed->result.res == 0;
    // An answer without its count, or a settled claim without the new totals, is not trusted:
    // it fails the claim and nothing stored changes.
    if (!parsed || !parsed->result.res || !parsed->result.count ||
        (settled && (!parsed->result.exp || !parsed->result.points))) {
        toast(tr("request_error"));
        notify();
        if (completion) completion(ClaimTaskFunResult{});
        return;
    }
    const auto& answer = parsed->result;
    tasksFinishedToday = *answer.count;
    // Keeps the reusable refresh answer in step. If this claim was the fourth, a reload within the
    // valid time then reports NO_REFRESH instead of an outdated count.
    if (lastRequestResult) lastRequestResult->taskFinishedToday = *answer.count;
    // The claim in memory is the one sent, even if the screen reloaded meanwhile.
    const bool current = chosenTask && chosenTask->guid == task.guid;
    // When another task is chosen by now, the copy taken at sending decides, and that task's
    // claimed flag must not be touched.
    const bool alreadyClaimed = current ? chosenTask->claimed : task.claimed;
    if (*answer.res == 0 && !alreadyClaimed) {
        if (skipped) {
            // A skip takes over the new totals but gives no part and shows no toast.
            m_s.state.applyClaim(answer.exp, answer.points, nullptr);
            notify();
            if (completion) completion(answer);
            return;
        }
        if (current) chosenTask->claimed = true;
        // Stays null when the task has no part or its type is unknown; the totals are applied all
        // the same.
        PartPtr part;
        if (task.partTypeNum && task.partNum)
            if (const auto type = partTypeFromRawValue(*task.partTypeNum))
                part = ProPlayerPartDao::shared().findPart(*task.partNum, *type);
        m_s.state.applyClaim(answer.exp, answer.points, part);
        // An absent bonus counts as zero. The clan text appears if either is set, and takes
        // experience before points: 20 and 5 for an expBonus of 20 and a pointsBonus of 5.
        const auto pointsBonus = answer.pointsBonus.value_or(0);
        const auto expBonus = answer.expBonus.value_or(0);
        if (pointsBonus == 0 && expBonus == 0)
            toast(tr("reward_added"));
        else
            toast(base::Localization::format(
                QStringLiteral("reward_added_clan_bonus"),
                {QVariant::fromValue(expBonus), QVariant::fromValue(pointsBonus)}));
        notify();
        if (completion) completion(answer);
        return;
    }
    // Refusals may lack the totals, so the optionals are passed on as they came, with no part.
    m_s.state.applyClaim(answer.exp, answer.points, nullptr);
    switch (*answer.res) {
    case 1:
        toast(tr("too_many_tasks"));
        break;
    case 4:
        toast(tr("Level too low for this item"));
        break;
    case 5:
        toast(tr("inventory_full"));
        break;
    case 6:
        toast(tr("task_already_claimed"));
        break;
    case 10:
        // The server's record, if it came with the answer, goes to the state before the toast.
        // This branch returns without `completion`; onClaimFinished() has no step for code 10.
        if (parsed->record) m_s.state.applyProPlayerResult(*parsed->record);
        toast(tr("different_inventory"));
        notify();
        return;
    default:
        toast(tr("request_error"));
        break;
    }
    notify();
    if (completion) completion(answer);
}

// Tidies the tasks after a claim, by result code. Code 1 empties only the lists in memory and
// leaves the table alone, 0 and 6 delete the stored task as well, and other codes change nothing,
// so the task remains chosen.
void ProPlayerTasksObservableObject::onClaimFinished(const ClaimTaskFunResult& answer) {
    if (!answer.res) return;
    if (*answer.res == 1) {
        chosenTask.reset();
        tasksList.clear();
    } else if (*answer.res == 0 || *answer.res == 6) {
        // An offer the server settled earlier (the device was stopped before it stored the
        // outcome) is done here too, or the stored task could never be claimed nor skipped.
        m_s.table.deleteAll();
        // A count of 2 brings a fresh offer, a count of 3 leaves the list empty. An absent count
        // is taken as 0.
        if (answer.count.value_or(0) < 3) {
            drawFreshTasks();
            chosenTask.reset();
        } else {
            chosenTask.reset();
            tasksList.clear();
        }
    } else {
        return;
    }
    notify();
}

// The total shown is 3 until a fourth task comes into play. Two finished give 2/3; three give 3/3,
// or 3/4 while a stored task is still unclaimed; four give 4/4.
QString ProPlayerTasksObservableObject::titleText() const {
    int m = 3;
    if (tasksFinishedToday >= 4) m = 4;
    if (tasksFinishedToday == 3 && !m_s.table.getTasks().empty() && (!chosenTask || !chosenTask->claimed))
        m = 4;
    return tr("daily_tasks").toUpper() + QStringLiteral(" %1/%2").arg(tasksFinishedToday).arg(m);
}

// Checks the points locally first, which saves a request that cannot succeed. `completion`
// receives an empty optional on success and otherwise the text to show.
void ProPlayerSkillTreeObservableObject::buySkillNode(std::int64_t treeId, std::int64_t nodeNum,
                                                      Completion completion) {
    if (getSkillPoints() < 1) {
        completion(tr("not_enough_skill_points"));
        return;
    }
    m_cloud.buyProPlayerSkillNode(treeId, nodeNum,
                                  [this, treeId, nodeNum, completion](const std::optional<Json>& answer) {
                                      onBuyAnswer(answer, treeId, nodeNum, completion);
                                  });
}

void ProPlayerSkillTreeObservableObject::onBuyAnswer(const std::optional<Json>& answer, std::int64_t treeId,
                                                     std::int64_t nodeNum, const Completion& completion) {
    const bool object = answer && answer->is_object();
    // A null value to read from when there is no object. As a static it lets the reader be given
    // an lvalue in both cases, without a temporary copy of the answer.
    static const Json none;
    backend::PayloadReader in(object ? *answer : none);
    const auto res = in.maybeInteger("res");
    const auto points = in.maybeInteger("skillPoints");
    // Both numbers must be present even though only `res` is used below; an answer lacking either
    // is treated like a lost connection.
    if (!object || !in.ok() || !res || !points) {
        qCDebug(lcCareerFlow).noquote()
            << "buyProPlayerSkillNode unsuccessful" << QString::fromStdString(in.fault());
        completion(tr("network_error"));
        return;
    }
    // A node this build's trees do not hold changes nothing, whatever the server said.
    const auto type = bonusTypeFromTreeId(treeId);
    if (!type || !MissionTreeDao::shipped().getMissionTree(*type).getBranch().getNode(nodeNum)) {
        completion(tr("request_error"));
        return;
    }
    switch (*res) {
    case 0:
    case 1: {
        // Owned on the server either way: stored here once, so points and trees agree.
        const BoughtNode node{treeId, nodeNum};
        const auto nodes = m_state.skillNodes();
        if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) m_state.addSkillNode(node);
        refresh();
        // Code 1 stores the node and refreshes just as code 0 does, but still tells the player it
        // was already owned.
        completion(*res == 0 ? std::nullopt : std::optional<QString>(tr("skill_already_have")));
        return;
    }
    case 2:
        completion(tr("not_enough_skill_points"));
        return;
    default:
        completion(tr("request_error"));
        return;
    }
}

// The version and the card are brought up to date before `changed` runs, so an observer reads the
// new state.
void ProPlayerSkillTreeObservableObject::refresh() {
    ++objectVersion;
    m_state.refreshCard();
    if (changed) changed();
}

// Used as a set: a node is finished when its id is a key, and the value 1 carries nothing more.
// Nodes stored twice fall together.
std::map<std::int64_t, std::int64_t>
ProPlayerSkillTreeObservableObject::finishedNodesOfTree(std::int64_t treeId) const {
    std::map<std::int64_t, std::int64_t> out;
    for (const auto& node : m_state.skillNodes())
        if (node.treeId == treeId) out[node.nodeId] = 1;
    return out;
}

} // namespace zorv::proplayer
