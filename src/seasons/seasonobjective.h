#pragma once

#include "base/observableobject.h"
#include "seasons/seasonevents.h"
#include "seasons/seasonrewarditem.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::seasons {

// One objective of a season: counts game events towards `total` and pays its reward and XP.
class SeasonObjective {
public:
    // A total below 1 becomes 1.
    SeasonObjective(QString code, std::int64_t xp, QString name, SeasonRewardItemPtr rewardItem,
                    std::int64_t total, QString description, EventCheckerPtr squadChecker);

    QString code;
    QString name;
    SeasonRewardItemPtr rewardItem;
    std::int64_t xp;
    std::int64_t total;
    QString description;
    EventCheckerPtr squadChecker;
};
using SeasonObjectivePtr = std::shared_ptr<SeasonObjective>;

// A group of objectives with a reward of its own, paid once every objective is claimed.
class SeasonObjectiveGroup {
public:
    SeasonObjectiveGroup(QString groupCode, std::int64_t xp, QString name, QString description,
                         SeasonRewardItemPtr rewardItem, std::vector<SeasonObjectivePtr> objectives)
        : groupCode(std::move(groupCode))
        , xp(xp)
        , description(std::move(description))
        , rewardItem(std::move(rewardItem))
        , objectives(std::move(objectives))
        , name(std::move(name)) {}

    std::size_t objectivesCount() const { return objectives.size(); }

    QString groupCode;
    std::int64_t xp;
    QString description;
    SeasonRewardItemPtr rewardItem;
    std::vector<SeasonObjectivePtr> objectives;
    QString name;
};
using SeasonObjectiveGroupPtr = std::shared_ptr<SeasonObjectiveGroup>;
using SeasonObjectiveGroups = std::vector<SeasonObjectiveGroupPtr>;

// One stored row of "SeasonObjectives".
struct SeasonObjectiveRecord {
    std::optional<QString> code;
    std::optional<std::int64_t> cnt;
    std::optional<bool> claimed;
};

class SeasonObjectiveGroupProgress;

// What the season screens show of one objective: its definition, stored count and claim.
class SeasonObjectiveProgress : public zorv::base::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool claimed READ claimed WRITE setClaimed NOTIFY claimedChanged)
    Q_PROPERTY(qint64 count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString objectiveDescription READ objectiveDescription CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY countChanged)
    Q_PROPERTY(float progressFraction READ progressFraction NOTIFY countChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY countChanged)

public:
    using ObservableObject::ObservableObject;

    const SeasonObjectivePtr& seasonObjective() const { return m_objective; }
    void setSeasonObjective(SeasonObjectivePtr objective) { m_objective = std::move(objective); }
    // The group progress that lists this one; does not keep it alive.
    SeasonObjectiveGroupProgress* parentGroup() const;
    void setParentGroup(SeasonObjectiveGroupProgress* group);

    bool claimed() const { return m_claimed; }
    void setClaimed(bool claimed);
    qint64 count() const { return m_count; }
    void setCount(qint64 count);

    QString code() const { return definition().code; }
    QString name() const { return definition().name; }
    // count / total, not clamped.
    float progressFraction() const;
    QString objectiveDescription() const { return definition().description; }
    bool isCompleted() const { return m_count >= definition().total; }
    // min(count, total) "/" total.
    QString progressText() const;

    // Equal when the definitions' codes are.
    bool sameAs(const SeasonObjectiveProgress& other) const { return code() == other.code(); }
    std::size_t hashValue() const;

Q_SIGNALS:
    void claimedChanged();
    void countChanged();

private:
    const SeasonObjective& definition() const;

    SeasonObjectivePtr m_objective;
    QPointer<QObject> m_parent;
    bool m_claimed = false;
    qint64 m_count = 0;
};
using SeasonObjectiveProgressPtr = std::shared_ptr<SeasonObjectiveProgress>;

// What the season screens show of one group. Completion counts claimed objectives, not finished
// ones.
class SeasonObjectiveGroupProgress : public zorv::base::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool claimed READ claimed WRITE setClaimed NOTIFY claimedChanged)
    Q_PROPERTY(qint64 finishedCount READ finishedCountOrZero NOTIFY finishedCountChanged)
    Q_PROPERTY(QString groupCode READ groupCodeText CONSTANT)
    Q_PROPERTY(QString name READ nameText CONSTANT)
    Q_PROPERTY(QString description READ descriptionText CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY finishedCountChanged)
    Q_PROPERTY(float progressFraction READ progressFraction NOTIFY finishedCountChanged)

public:
    using ObservableObject::ObservableObject;

    std::optional<QString> groupCode;
    std::optional<std::int64_t> xp;
    std::optional<QString> description;
    SeasonRewardItemPtr rewardItem;
    std::optional<QString> name;

    std::optional<std::int64_t> finishedCount() const { return m_finishedCount; }
    void setFinishedCount(std::optional<std::int64_t> count);
    bool claimed() const { return m_claimed; }
    void setClaimed(bool claimed);
    // Must be set before any operation that reads it.
    const std::vector<SeasonObjectiveProgressPtr>& objectives() const;
    void setObjectives(std::vector<SeasonObjectiveProgressPtr> objectives);
    bool hasObjectives() const { return m_objectives.has_value(); }

    void updateFinishedCount() { setFinishedCount(countClaimedObjectives()); }
    // Claimed objectives / objectives; 1 for a group without objectives.
    float progressFraction() const;
    bool isCompleted() const { return countClaimedObjectives() >= objectivesCount(); }
    QString progressText() const;
    std::int64_t objectivesCount() const { return static_cast<std::int64_t>(objectives().size()); }
    std::int64_t countClaimedObjectives() const;

    // Equal when code, claim and finished count are; the objective lists are not compared.
    bool sameAs(const SeasonObjectiveGroupProgress& other) const;
    std::size_t hashValue() const;

    QString groupCodeText() const { return groupCode.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    qint64 finishedCountOrZero() const { return m_finishedCount.value_or(0); }

Q_SIGNALS:
    void claimedChanged();
    void finishedCountChanged();
    void objectivesChanged();

private:
    std::optional<std::int64_t> m_finishedCount;
    bool m_claimed = false;
    std::optional<std::vector<SeasonObjectiveProgressPtr>> m_objectives;
};
using SeasonObjectiveGroupProgressPtr = std::shared_ptr<SeasonObjectiveGroupProgress>;

} // namespace zorv::seasons
