#pragma once

#include "rewards/rewarditem.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>

namespace zorv::storage {
class StateService;
}
namespace zorv::cards {
class PlayerFutStatDao;
}
namespace zorv::ui {
class OnTheFlyObservable;
}
namespace zorv::packs {
class LeaderboardReporter;
}
namespace zorv::base {
class ScreenServices;
}

namespace zorv::rewards {

class EventService;

// What the reward screens work on. The rewards unit puts the game's into the screen services it is
// given; tests put their own into their engine's set.
struct RewardScreenServices {
    RewardServices rewards;
    storage::StateService* stateService = nullptr;
    // Loaded on first use: the real-life player data is large.
    std::function<const cards::PlayerFutStatDao*()> playerStats;
    packs::LeaderboardReporter* leaderboard = nullptr;
    // The app's toasts, where completed achievements are shown (null: none).
    ui::OnTheFlyObservable* toasts = nullptr;
    // The game's achievement counter: its completed achievements go to the toast queue, and the
    // rewards unit hands it to every screen through `screens` (the game's set).
    EventService* achievements = nullptr;
    base::ScreenServices* screens = nullptr;

    // The services `screenObject` finds through the engine that made it (or one of its parents);
    // none (no state, no catalogue, no club) for an object outside every wired engine.
    static const RewardScreenServices& of(const QObject* screenObject);
};

#define ZORV_REWARDS_PROPERTY(Type, name, Setter)                                                            \
public:                                                                                                      \
    Type name() const {                                                                                      \
        return m_##name;                                                                                     \
    }                                                                                                        \
                                                                                                             \
protected:                                                                                                   \
    void Setter(const Type& value) {                                                                         \
        if (m_##name == value) return;                                                                       \
        m_##name = value;                                                                                    \
        Q_EMIT changed();                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##name{};

// The daily reward dialog's state: the five days, the current one and whether it can be claimed.
// The backend decides; a refused or failed claim pays nothing, an accepted one pays that day once.
class DailyRewardObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int rewardDay READ rewardDay NOTIFY changed)
    Q_PROPERTY(bool canClaim READ canClaim NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    ZORV_REWARDS_PROPERTY(bool, inProgress, setInProgress)
    ZORV_REWARDS_PROPERTY(QString, error, setError)
    ZORV_REWARDS_PROPERTY(int, rewardDay, setRewardDay)
    ZORV_REWARDS_PROPERTY(bool, canClaim, setCanClaim)
    ZORV_REWARDS_PROPERTY(QVariantList, days, setDays)

public:
    explicit DailyRewardObservableObject(QObject* parent = nullptr);
    // The days are named again once the engine's services can be found.
    void classBegin() override;
    void componentComplete() override {}
    Q_INVOKABLE void load();
    Q_INVOKABLE void claim();

Q_SIGNALS:
    void changed();
    void claimed(const QString& rewardName);

private:
    void fail(const QString& key);
    // `key`'s text, or the storage's when the device refused a write since `refusalsBefore`.
    void failUnlessRefused(const QString& key, std::uint64_t refusalsBefore);
    void rebuildDays();
    std::int64_t m_serverDay = -1;
};

// The birthday calendar: the catalogue cards of players born on the server's day, and one card
// to claim per day.
class CalendarObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(bool canClaim READ canClaim NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    ZORV_REWARDS_PROPERTY(bool, inProgress, setInProgress)
    ZORV_REWARDS_PROPERTY(QString, error, setError)
    ZORV_REWARDS_PROPERTY(QVariantList, cards, setCards)
    ZORV_REWARDS_PROPERTY(bool, canClaim, setCanClaim)
    ZORV_REWARDS_PROPERTY(QString, dateText, setDateText)

public:
    explicit CalendarObservableObject(QObject* parent = nullptr);
    Q_INVOKABLE void load();
    // Grants today's card (the highest rated, the lowest id among equals) once.
    Q_INVOKABLE void claim();

Q_SIGNALS:
    void changed();
    void claimedCard(qint64 cardId);

private:
    std::int64_t m_serverDay = -1;
    std::int64_t m_bestCardId = 0;
};

// The redeem-code screen.
class EnterCodeModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString installCode READ installCode CONSTANT)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY changed)
    ZORV_REWARDS_PROPERTY(bool, inProgress, setInProgress)
    ZORV_REWARDS_PROPERTY(QString, error, setError)
    ZORV_REWARDS_PROPERTY(QString, message, setMessage)
    ZORV_REWARDS_PROPERTY(QVariantList, rewards, setRewards)

public:
    explicit EnterCodeModel(QObject* parent = nullptr);
    // The install code is the state's, which the engine's services hand over only from here on.
    void classBegin() override { readInstallCode(); }
    void componentComplete() override {}
    QString installCode() const { return m_installCode; }
    Q_INVOKABLE void redeem(const QString& code);
    Q_INVOKABLE void dismissRewards() { setRewards({}); }

Q_SIGNALS:
    void changed();

private:
    void readInstallCode();
    QString m_installCode;
};

// The achievements list: every catalogue entry with its progress, and the claim of a completed
// one's reward, paid once per achievement (an achievement completed before claims existed is
// claimed the same way).
class AchievementListModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int completed READ completed NOTIFY changed)
    // The rewards the last claim paid, as reward views for the reward screen; empty otherwise.
    Q_PROPERTY(QVariantList claimedRewards READ claimedRewards NOTIFY changed)
    ZORV_REWARDS_PROPERTY(QVariantList, rows, setRows)
    ZORV_REWARDS_PROPERTY(int, completed, setCompleted)
    ZORV_REWARDS_PROPERTY(QVariantList, claimedRewards, setClaimedRewards)

public:
    // The claim key of an achievement's reward in "RewardClaims".
    static QString claimKey(const QString& code) { return QStringLiteral("achievement_") + code; }

    explicit AchievementListModel(QObject* parent = nullptr);
    // Follows the progress of the achievement counter its engine hands the screens.
    void classBegin() override;
    void componentComplete() override {}
    Q_INVOKABLE void refresh();
    // Pays a completed achievement's reward in one unit with its claim key; false (nothing paid)
    // for one not completed, one claimed before, or a claim the device refused (the storage
    // toast says so).
    Q_INVOKABLE bool claim(const QString& code);
    Q_INVOKABLE void dismissClaimed() { setClaimedRewards({}); }

Q_SIGNALS:
    void changed();
};

// The records screens: the stored best pack ("pack") or the best nine cards ("cards").
class RecordsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(qint64 value READ value NOTIFY changed)
    ZORV_REWARDS_PROPERTY(QVariantList, entries, setEntries)
    ZORV_REWARDS_PROPERTY(qint64, value, setValue)

public:
    static inline const QString kBestPackLeaderboard = QStringLiteral("BestPack25");
    static inline const QString kBestCardsLeaderboard = QStringLiteral("BestTop25");

    explicit RecordsModel(QObject* parent = nullptr);
    // The first read waits for the engine: the club comes through its services.
    void classBegin() override { refresh(); }
    void componentComplete() override {}
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openLeaderboard();

Q_SIGNALS:
    void changed();

private:
    QString m_kind = QStringLiteral("pack");
};

#undef ZORV_REWARDS_PROPERTY

} // namespace zorv::rewards
