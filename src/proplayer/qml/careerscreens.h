#pragma once

#include "proplayer/careerflow.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zorv::proplayer {

// What the career screens borrow from the game: the cloud, the pro player's cached state, the
// stored tasks, the game's random source, the clan bonuses and the rewarded advert.
struct CareerScreenServices {
    CareerCloud* cloud = nullptr;
    CareerState* state = nullptr;
    TaskTable* table = nullptr;
    base::RandomGenerator* random = nullptr;
    ClanBonusSource clanBonus; // empty: no clan
    std::function<bool()> rewardedReady;
    std::function<void(std::function<void()> onReward)> showRewarded;
    std::function<void()> retryRewardedLoad;
};

// The career screens' context: what they borrow, and the daily tasks' state, which lives as long as
// the context once made, so that leaving the screen keeps it. The pro player's unit puts the game's
// into the screen services; the screens find it through their engine.
class CareerScreenContext {
public:
    explicit CareerScreenContext(CareerScreenServices services = {});
    ~CareerScreenContext();

    // The context a screen object finds through its engine; without one an empty context, which
    // has no tasks state and no advert.
    static const CareerScreenContext& of(const QObject* screenObject);

    const CareerScreenServices& services() const { return m_services; }
    // Null until the cloud, the state, the tasks and the random source are all there. Made once and
    // owned here: a screen keeps only a weak hold on it, since the context may go first.
    std::shared_ptr<ProPlayerTasksObservableObject> tasksState() const;
    // Shows the rewarded advert, loading it again once when it is not ready; false when there is
    // still none to show (`onReward` then never runs).
    bool showRewardedAdvert(std::function<void()> onReward) const;

private:
    CareerScreenServices m_services;
    // Made on first ask by a screen, which the const look-up hands the context to.
    mutable std::shared_ptr<ProPlayerTasksObservableObject> m_tasks;
};
// The advert of the career context `screenObject` finds; false without one.
bool showRewardedAdvert(const QObject* screenObject, std::function<void()> onReward);

// The daily tasks screens' view of the tasks state (the deck's animation stays in the view).
class DailyTasksModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(QVariantList tasks READ tasks NOTIFY changed)
    Q_PROPERTY(QVariantMap chosenTask READ chosenTask NOTIFY changed)
    Q_PROPERTY(bool hasChosenTask READ hasChosenTask NOTIFY changed)
    Q_PROPERTY(bool chosenTaskComplete READ chosenTaskComplete NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int tasksFinishedToday READ tasksFinishedToday NOTIFY changed)
    Q_PROPERTY(bool claimInProgress READ claimInProgress NOTIFY changed)
    Q_PROPERTY(bool showClaimTaskToast READ showClaimTaskToast WRITE setShowClaimTaskToast NOTIFY changed)
    Q_PROPERTY(QString claimTaskToastText READ claimTaskToastText NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(QString clanBonusText READ clanBonusText NOTIFY changed)
    // The pro points balance the screen's bar shows.
    Q_PROPERTY(qint64 points READ points NOTIFY changed)

public:
    explicit DailyTasksModel(QObject* parent = nullptr);
    ~DailyTasksModel() override;

    bool ready() const { return state() != nullptr; }
    QVariantList tasks() const;
    QVariantMap chosenTask() const;
    bool hasChosenTask() const { return state() && state()->chosenTask.has_value(); }
    bool chosenTaskComplete() const { return hasChosenTask() && state()->chosenTask->complete(); }
    bool inProgress() const { return !state() || state()->inProgress; }
    QString error() const;
    int tasksFinishedToday() const { return state() ? static_cast<int>(state()->tasksFinishedToday) : 0; }
    bool claimInProgress() const { return state() && state()->claimInProgress; }
    bool showClaimTaskToast() const { return state() && state()->showClaimTaskToast; }
    void setShowClaimTaskToast(bool show);
    QString claimTaskToastText() const { return state() ? state()->claimTaskToastText : QString(); }
    QString titleText() const;
    QString clanBonusText() const;
    qint64 points() const;

    // The card of one task: its texts, reward and progress, as the card view draws them. A part
    // reward is the part's tile, with the picture of the pro player's gender.
    static QVariantMap cardOf(const TaskRecord& task, bool isMale, bool isGoalkeeper);

    Q_INVOKABLE void loadTasks();
    Q_INVOKABLE void chooseTask(int index);
    // The answers come back through claimAnswered / skipAnswered: the result code, -1 without an
    // answer (the screen shows its network toast), -2 for an answer the model already reported.
    Q_INVOKABLE void claimTask();
    Q_INVOKABLE void skipTask();
    Q_INVOKABLE void finishClaim();
    Q_INVOKABLE void drawFreshTasks();
    // Shows the rewarded advert; adRewardEarned follows when it paid, adsNotReady when none is loaded.
    Q_INVOKABLE void watchAd();

    // The engine is known from here on: the tasks state of its career context is taken then.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();
    void claimAnswered(int res);
    void skipAnswered(int res);
    void adRewardEarned();
    void adsNotReady();

private:
    void answered(bool skipped, const std::optional<ClaimTaskFunResult>& answer);
    // The card of a task for the pro player the career context holds.
    QVariantMap cardOf(const TaskRecord& task) const;

    // The context's tasks state, null once the context is gone (a screen closed after its game).
    ProPlayerTasksObservableObject* state() const { return m_state.lock().get(); }
    std::weak_ptr<ProPlayerTasksObservableObject> m_state;
    std::optional<ClaimTaskFunResult> m_lastAnswer;
};

// The skill tree screens' state: the header's rated pro card, laid-out trees, the node dialog's
// facts and the purchase. Any change of the pro player's state, here or elsewhere, is `changed`.
class SkillTreeModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(int skillPoints READ skillPoints NOTIFY changed)
    Q_PROPERTY(bool isGk READ isGk NOTIFY changed)
    Q_PROPERTY(int objectVersion READ objectVersion NOTIFY changed)
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY changed)
    Q_PROPERTY(bool hasProCard READ hasProCard NOTIFY changed)
    Q_PROPERTY(int overall READ overall NOTIFY changed)
    Q_PROPERTY(QVariantList leftStats READ leftStats NOTIFY changed)
    Q_PROPERTY(QVariantList rightStats READ rightStats NOTIFY changed)
    // The pro points balance the screen's bar shows.
    Q_PROPERTY(qint64 points READ points NOTIFY changed)

public:
    explicit SkillTreeModel(QObject* parent = nullptr);

    bool ready() const { return m_object != nullptr; }
    int skillPoints() const { return m_object ? static_cast<int>(m_object->getSkillPoints()) : 0; }
    bool isGk() const { return m_object && m_object->isGk(); }
    int objectVersion() const { return m_object ? static_cast<int>(m_object->objectVersion) : 0; }
    // The trees in page order, as tree ids: pace, shooting, passing, dribbling, defending, physical.
    QVariantList groups() const { return {1, 2, 3, 4, 5, 6}; }
    QStringList tabLabels() const;
    // The pro card's ratings, with the goalkeeper names when the card is a keeper's.
    bool hasProCard() const { return proCard() != nullptr; }
    int overall() const;
    QVariantList leftStats() const;
    QVariantList rightStats() const;
    qint64 points() const;

    // {nodes: [{nodeNum, left, top, image, bought, archetype}], arrows: [{resId, x, y, width,
    // height, colored, scaleX, scaleY}], contentHeight, cellWidth, cellHeight}
    // `version` is the screen's `objectVersion`: not used here, but a binding that passes it reads
    // it, and runs again after every purchase.
    Q_INVOKABLE QVariantMap layout(int treeId, double width, int version = 0) const;
    // {state: "bought" | "available" | "locked", image, archetype, description, bonusText}
    Q_INVOKABLE QVariantMap nodeInfo(int treeId, int nodeNum, int version = 0) const;
    // buyFinished follows with an empty text when bought, else the text to show.
    Q_INVOKABLE void buy(int treeId, int nodeNum);

    // The engine is known from here on: the tree's state is built over its career context then.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();
    void buyFinished(const QString& failureText);

private:
    std::shared_ptr<const cards::Card> proCard() const { return m_object ? m_object->proCard() : nullptr; }
    std::unique_ptr<ProPlayerSkillTreeObservableObject> m_object;
};

} // namespace zorv::proplayer
