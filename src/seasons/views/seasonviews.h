#pragma once

#include "seasons/seasonlevels.h"
#include "seasons/views/seasonscreenstore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorv::seasons {

// One level of the reward track in a list; the cells redraw when its flags change.
class SeasonRewardProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the season state")
    Q_PROPERTY(int levelNum READ levelNum CONSTANT)
    Q_PROPERTY(qint64 threshold READ threshold NOTIFY changed)
    Q_PROPERTY(bool hasXpBias READ hasXpBias NOTIFY changed)
    Q_PROPERTY(double xpBias READ xpBias NOTIFY changed)
    Q_PROPERTY(bool last READ last NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool claimed READ claimed NOTIFY changed)
    Q_PROPERTY(bool claimedPaid READ claimedPaid NOTIFY changed)
    Q_PROPERTY(QVariantMap reward READ reward NOTIFY changed)
    Q_PROPERTY(QVariantMap rewardPaid READ rewardPaid NOTIFY changed)
    // The two rewards as reward views, for the reward screen after a claim.
    Q_PROPERTY(QVariantMap rewardView READ rewardView NOTIFY changed)
    Q_PROPERTY(QVariantMap rewardPaidView READ rewardPaidView NOTIFY changed)

public:
    explicit SeasonRewardProgress(int levelNum, QObject* parent = nullptr)
        : QObject(parent)
        , m_state{levelNum} {}

    int levelNum() const { return static_cast<int>(m_state.levelNum); }
    qint64 threshold() const { return m_threshold; }
    bool hasXpBias() const { return m_state.xpBias.has_value(); }
    double xpBias() const { return m_state.xpBias.value_or(0.f); }
    bool last() const { return m_state.last; }
    bool finished() const { return m_state.finished; }
    bool claimed() const { return m_state.claimed; }
    bool claimedPaid() const { return m_state.claimedPaid; }
    QVariantMap reward() const { return m_reward; }
    QVariantMap rewardPaid() const { return m_rewardPaid; }
    QVariantMap rewardView() const { return m_rewardView; }
    QVariantMap rewardPaidView() const { return m_rewardPaidView; }
    const SeasonLevelState& state() const { return m_state; }

    void update(const SeasonLevelState& state, const SeasonReward& entry,
                const rewards::RewardServices& rewards);
    void markClaimed(bool paid);

Q_SIGNALS:
    void changed();

private:
    SeasonLevelState m_state;
    qint64 m_threshold = 0;
    QVariantMap m_reward;
    QVariantMap m_rewardPaid;
    QVariantMap m_rewardView;
    QVariantMap m_rewardPaidView;
};

// The eight seasons as the season list shows them, and the choice of the active season.
class SeasonListObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList seasonsProgress READ seasonsProgress NOTIFY seasonsProgressChanged)
    Q_PROPERTY(int currentSeason READ currentSeason NOTIFY currentSeasonChanged)

public:
    // Made by the engine: the seasons load once its store can be found (classBegin).
    explicit SeasonListObservableObject(QObject* parent = nullptr);
    // Made by C++ code on `store` (kept by the caller): the seasons load at once.
    explicit SeasonListObservableObject(const SeasonScreenStore& store, QObject* parent = nullptr);

    // The store the list and the seasons opened from it work on.
    const SeasonScreenStore& store() const { return m_store ? *m_store : SeasonScreenStore::of(this); }
    void classBegin() override { reload(); }
    void componentComplete() override {}

    QVariantList seasonsProgress() const { return m_seasonsProgress; }
    int currentSeason() const { return m_currentSeason; }

    QVariantList loadSeasons() const;
    Q_INVOKABLE void reload();
    Q_INVOKABLE void setCurrentSeason(int season);

Q_SIGNALS:
    void seasonsProgressChanged();
    void currentSeasonChanged();

private:
    const SeasonScreenStore* m_store = nullptr;
    QVariantList m_seasonsProgress;
    int m_currentSeason = 8;
};

class SeasonObjectiveGroupItem;

class SeasonObjectiveItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the objective groups")
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(qint64 xp READ xp CONSTANT)
    Q_PROPERTY(qint64 total READ total CONSTANT)
    Q_PROPERTY(qint64 count READ count NOTIFY changed)
    Q_PROPERTY(bool claimed READ claimed NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QVariantMap reward READ reward CONSTANT)
    Q_PROPERTY(QVariantList rewardItems READ rewardItems CONSTANT)

public:
    SeasonObjectiveItem(SeasonObjectiveShow data, const rewards::RewardServices& rewards,
                        SeasonObjectiveGroupItem* parentGroup);

    QString code() const { return m_data.code; }
    QString name() const { return m_data.name; }
    QString description() const { return m_data.description; }
    qint64 xp() const { return m_data.xp; }
    qint64 total() const { return m_data.total; }
    qint64 count() const { return m_data.count; }
    bool claimed() const { return m_data.claimed; }
    bool completed() const { return m_data.count >= m_data.total; }
    QString progressText() const;
    QVariantMap reward() const { return SeasonScreens::rewardMap(m_rewards, m_data.reward); }
    // What the reward screen shows after the claim, as reward views: the XP, then the reward.
    QVariantList rewardItems() const;
    SeasonObjectiveGroupItem* parentGroup() const { return m_parentGroup; }

    void setClaimed(bool claimed);

Q_SIGNALS:
    void changed();

private:
    SeasonObjectiveShow m_data;
    rewards::RewardServices m_rewards;
    QPointer<SeasonObjectiveGroupItem> m_parentGroup;
};

class SeasonObjectiveGroupItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the season's objectives")
    Q_PROPERTY(QString groupCode READ groupCode CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(qint64 xp READ xp CONSTANT)
    Q_PROPERTY(QVariantMap reward READ reward CONSTANT)
    Q_PROPERTY(QVariantList rewardItems READ rewardItems CONSTANT)
    Q_PROPERTY(bool claimed READ claimed NOTIFY changed)
    Q_PROPERTY(int finishedCount READ finishedCount NOTIFY changed)
    Q_PROPERTY(int objectivesCount READ objectivesCount CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY changed)
    Q_PROPERTY(QList<QObject*> objectives READ objectives CONSTANT)

public:
    SeasonObjectiveGroupItem(const SeasonGroupShow& data, const rewards::RewardServices& rewards,
                             QObject* parent = nullptr);

    QString groupCode() const { return m_data.groupCode; }
    QString name() const { return m_data.name; }
    QString description() const { return m_data.description; }
    qint64 xp() const { return m_data.xp; }
    QVariantMap reward() const { return SeasonScreens::rewardMap(m_rewards, m_data.reward); }
    QVariantList rewardItems() const;
    bool claimed() const { return m_data.claimed; }
    int finishedCount() const { return m_finishedCount; }
    int objectivesCount() const { return static_cast<int>(m_objectives.size()); }
    QString progressText() const;
    double progressFraction() const;
    QList<QObject*> objectives() const { return m_objectives; }
    int countClaimedObjectives() const;
    // Every objective claimed and the group's own reward still open.
    bool rewardReady() const { return !claimed() && countClaimedObjectives() >= objectivesCount(); }

    void updateFinishedCount();
    void setClaimed(bool claimed);

Q_SIGNALS:
    void changed();

private:
    SeasonGroupShow m_data; // objectives live in m_objectives
    rewards::RewardServices m_rewards;
    QList<QObject*> m_objectives;
    int m_finishedCount = 0;
};

// The objective groups of one season, loaded once when the objectives tab is built.
class SeasonObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int seasonNum READ seasonNum WRITE setSeasonNum NOTIFY seasonNumChanged)
    Q_PROPERTY(
        QList<QObject*> seasonObjectiveGroups READ seasonObjectiveGroups NOTIFY seasonObjectiveGroupsChanged)

public:
    explicit SeasonObservableObject(QObject* parent = nullptr);
    // Made by C++ code on `store` (kept by the caller): the groups load at once.
    SeasonObservableObject(const SeasonScreenStore& store, int seasonNum, QObject* parent = nullptr);

    int seasonNum() const { return m_seasonNum; }
    void setSeasonNum(int season);
    QList<QObject*> seasonObjectiveGroups() const { return m_groups; }
    Q_INVOKABLE void load();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void seasonNumChanged();
    void seasonObjectiveGroupsChanged();

private:
    const SeasonScreenStore& store() const { return m_store ? *m_store : SeasonScreenStore::of(this); }

    const SeasonScreenStore* m_store = nullptr;
    int m_seasonNum = 8;
    bool m_complete = true;
    QList<QObject*> m_groups;
};

// The state every screen of one opened season shares: its XP, the active season, the pass and the
// two purchase overlays, its reward levels, and the claims the screens offer.
class SeasonXPObservableData : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int seasonNum READ seasonNum WRITE setSeasonNum NOTIFY seasonNumChanged)
    Q_PROPERTY(zorv::seasons::SeasonListObservableObject* seasonListObservableObject READ
                   seasonListObservableObject WRITE setSeasonListObservableObject NOTIFY seasonNumChanged)
    Q_PROPERTY(qint64 xp READ xp NOTIFY xpChanged)
    Q_PROPERTY(int currentSeason READ currentSeason NOTIFY currentSeasonChanged)
    Q_PROPERTY(bool paidSeasonPaid READ paidSeasonPaid NOTIFY paidSeasonPaidChanged)
    Q_PROPERTY(bool showToastNotCoins READ showToastNotCoins WRITE setShowToastNotCoins NOTIFY
                   showToastNotCoinsChanged)
    Q_PROPERTY(
        bool modalIsDisplayed READ modalIsDisplayed WRITE setModalIsDisplayed NOTIFY modalIsDisplayedChanged)
    Q_PROPERTY(bool twoTrack READ twoTrack NOTIFY seasonNumChanged)
    Q_PROPERTY(bool active READ active NOTIFY currentSeasonChanged)
    Q_PROPERTY(QString title READ title NOTIFY seasonNumChanged)
    Q_PROPERTY(qint64 nextLevelXP READ nextLevelXP NOTIFY xpChanged)
    Q_PROPERTY(QList<QObject*> levels READ levels NOTIFY levelsChanged)

public:
    explicit SeasonXPObservableData(QObject* parent = nullptr);
    // Made by C++ code on `store` (kept by the caller): the season loads at once.
    SeasonXPObservableData(const SeasonScreenStore& store, int seasonNum, SeasonListObservableObject* list,
                           QObject* parent = nullptr);

    int seasonNum() const { return m_seasonNum; }
    void setSeasonNum(int season);
    SeasonListObservableObject* seasonListObservableObject() const { return m_list; }
    void setSeasonListObservableObject(SeasonListObservableObject* list);
    qint64 xp() const { return m_xp; }
    int currentSeason() const { return m_currentSeason; }
    bool paidSeasonPaid() const { return m_paidSeasonPaid; }
    bool showToastNotCoins() const { return m_showToastNotCoins; }
    void setShowToastNotCoins(bool shown);
    bool modalIsDisplayed() const { return m_modalIsDisplayed; }
    void setModalIsDisplayed(bool shown);
    bool twoTrack() const { return SeasonScreens::isTwoTrack(m_seasonNum); }
    bool active() const { return m_currentSeason == m_seasonNum; }
    QString title() const;
    qint64 nextLevelXP() const;
    QList<QObject*> levels() const { return m_levels; }

    Q_INVOKABLE void refreshXP();
    Q_INVOKABLE void activateSeason();
    // False when the pass was owned already or the coins are short; nothing changes then.
    Q_INVOKABLE bool buySeasonPass();
    // The price button: the dialog with enough coins, the toast without.
    Q_INVOKABLE void openBuyPassDialog();

    // The claims of the screens; each is true only when it granted something now, and only then
    // does the screen show what was won.
    Q_INVOKABLE bool claimLevel(int levelNum, bool paid);
    Q_INVOKABLE bool claimObjective(QObject* objective);
    Q_INVOKABLE bool claimObjectiveGroup(QObject* group);
    // A group tap: "reward" when it claimed the group's reward now, else "objectives".
    Q_INVOKABLE QString openOrClaimGroup(QObject* group);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void seasonNumChanged();
    void xpChanged();
    void currentSeasonChanged();
    void paidSeasonPaidChanged();
    void showToastNotCoinsChanged();
    void modalIsDisplayedChanged();
    void levelsChanged();

private:
    void load();
    void rebuildLevels();
    SeasonRewardProgress* level(int levelNum) const;
    const SeasonScreenStore& store() const { return m_store ? *m_store : SeasonScreenStore::of(this); }

    const SeasonScreenStore* m_store = nullptr;
    int m_seasonNum = 8;
    QPointer<SeasonListObservableObject> m_list;
    qint64 m_xp = 0;
    int m_currentSeason = 8;
    bool m_paidSeasonPaid = false;
    bool m_showToastNotCoins = false;
    bool m_modalIsDisplayed = false;
    bool m_complete = true;
    std::vector<SeasonReward> m_track;
    QList<QObject*> m_levels;
};

// Reads the active season from the defaults: an absent or 0 value means season 8.
int storedCurrentSeason();

} // namespace zorv::seasons
