/*
 * Holds objective definitions and the observable progress objects built on them. Setters announce
 * the change before storing the value and emit the specific signal after it, even when the value
 * is the same; they write nothing to storage. An objective's progress comes from its event count,
 * a group's from its members' claims.
 */
#include "seasons/seasonobjective.h"

#include "base/fatal.h"

#include <QHash>

#include <algorithm>

namespace zorv::seasons {

// The minimum total of 1 keeps progressFraction from dividing by zero and a count of 0 from
// reading as completed.
SeasonObjective::SeasonObjective(QString code, std::int64_t xp, QString name, SeasonRewardItemPtr rewardItem,
                                 std::int64_t total, QString description, EventCheckerPtr squadChecker)
    : code(std::move(code))
    , name(std::move(name))
    , rewardItem(std::move(rewardItem))
    , xp(xp)
    , total(std::max<std::int64_t>(total, 1))
    , description(std::move(description))
    , squadChecker(std::move(squadChecker)) {}

const SeasonObjective& SeasonObjectiveProgress::definition() const {
    if (!m_objective) base::fatalStop("Zorv_Games_25/SeasonObjectiveProgress: no objective set");
    return *m_objective;
}

// Null when no group was set or the group has been destroyed. The cast holds because
// setParentGroup is the only writer of m_parent.
SeasonObjectiveGroupProgress* SeasonObjectiveProgress::parentGroup() const {
    return static_cast<SeasonObjectiveGroupProgress*>(m_parent.data());
}

void SeasonObjectiveProgress::setParentGroup(SeasonObjectiveGroupProgress* group) {
    m_parent = group;
}

// The parent group is not told; its updateFinishedCount must run for its progress bindings to
// refresh.
void SeasonObjectiveProgress::setClaimed(bool claimed) {
    Q_EMIT objectWillChange();
    m_claimed = claimed;
    Q_EMIT claimedChanged();
}

void SeasonObjectiveProgress::setCount(qint64 count) {
    Q_EMIT objectWillChange();
    m_count = count;
    Q_EMIT countChanged();
}

float SeasonObjectiveProgress::progressFraction() const {
    return static_cast<float>(m_count) / static_cast<float>(definition().total);
}

// A count of 5 with a total of 4 reads "4/4" here, while progressFraction gives 1.25.
QString SeasonObjectiveProgress::progressText() const {
    const auto total = definition().total;
    return QString::number(std::min<qint64>(m_count, total)) + "/" + QString::number(total);
}

std::size_t SeasonObjectiveProgress::hashValue() const {
    return qHash(code());
}

void SeasonObjectiveGroupProgress::setFinishedCount(std::optional<std::int64_t> count) {
    Q_EMIT objectWillChange();
    m_finishedCount = count;
    Q_EMIT finishedCountChanged();
}

void SeasonObjectiveGroupProgress::setClaimed(bool claimed) {
    Q_EMIT objectWillChange();
    m_claimed = claimed;
    Q_EMIT claimedChanged();
}

// A list that was never set stops here, whereas an empty list is valid.
const std::vector<SeasonObjectiveProgressPtr>& SeasonObjectiveGroupProgress::objectives() const {
    if (!m_objectives) base::fatalStop("Zorv_Games_25/SeasonObjectiveGroupProgress: objectives not set");
    return *m_objectives;
}

// Leaves the finished count as it was, so call updateFinishedCount afterwards.
void SeasonObjectiveGroupProgress::setObjectives(std::vector<SeasonObjectiveProgressPtr> objectives) {
    Q_EMIT objectWillChange();
    m_objectives = std::move(objectives);
    Q_EMIT objectivesChanged();
}

std::int64_t SeasonObjectiveGroupProgress::countClaimedObjectives() const {
    const auto& list = objectives();
    return std::count_if(list.begin(), list.end(), [](const auto& o) { return o->claimed(); });
}

float SeasonObjectiveGroupProgress::progressFraction() const {
    const auto n = objectivesCount();
    // Avoids 0/0 and agrees with isCompleted, which is true for an empty group.
    if (n == 0) return 1.0F;
    return static_cast<float>(countClaimedObjectives()) / static_cast<float>(n);
}

QString SeasonObjectiveGroupProgress::progressText() const {
    return QString::number(countClaimedObjectives()) + "/" + QString::number(objectivesCount());
}

bool SeasonObjectiveGroupProgress::sameAs(const SeasonObjectiveGroupProgress& other) const {
    return groupCode == other.groupCode && m_claimed == other.m_claimed &&
           m_finishedCount == other.m_finishedCount;
}

// Uses only the code, so groups equal under sameAs hash alike and a claim does not change the
// hash.
std::size_t SeasonObjectiveGroupProgress::hashValue() const {
    return groupCode ? qHash(*groupCode, 1) : 0;
}

} // namespace zorv::seasons
