#pragma once

#include "matchview/matchobservableobject.h"
#include "squad/qml/squadmodel.h"
#include "weekendleague/championsflows.h"
#include "weekendleague/championsrecords.h"
#include "weekendleague/firestorefutchampionssimulationdao.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::weekendleague {

class FutChampionsObservableData;

// The league's home screen: the record, the points, the time to the day's end, the form, the rank
// ladder and the finishing of the league.
class ChampionsMain : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int wins READ wins NOTIFY changed)
    Q_PROPERTY(int loses READ loses NOTIFY changed)
    Q_PROPERTY(int points READ points NOTIFY changed)
    Q_PROPERTY(int matchesPlayed READ matchesPlayed NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY clockChanged)
    Q_PROPERTY(QVariantList form READ form NOTIFY changed)
    Q_PROPERTY(QVariantList ranks READ ranks NOTIFY changed)
    Q_PROPERTY(QVariantMap currentRank READ currentRank NOTIFY changed)
    Q_PROPERTY(bool finishing READ finishing NOTIFY flowChanged)
    Q_PROPERTY(QString error READ error NOTIFY flowChanged)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY flowChanged)
public:
    explicit ChampionsMain(QObject* parent = nullptr);
    ~ChampionsMain() override { *m_alive = false; }

    // Made by the engine: follows the record of the context found through it.
    void classBegin() override;
    void componentComplete() override {}

    int wins() const;
    int loses() const;
    int points() const;
    int matchesPlayed() const;
    bool locked() const;
    QString total() const;
    QString timeLeft() const;
    QVariantList form() const;
    QVariantList ranks() const;
    QVariantMap currentRank() const;
    bool finishing() const { return m_finishing; }
    QString error() const { return m_error; }
    QVariantList rewards() const { return m_rewards; }

    // Five matches or more: the rank dialog; fewer: the "play at least" question.
    Q_INVOKABLE bool finishShowsRank() const { return matchesPlayed() > 4; }
    // Finishing, after the player confirmed it. False when nobody is signed in (then nothing is sent).
    Q_INVOKABLE bool confirmFinish();
    // The progress dialog goes; the request goes on and its answer still counts.
    Q_INVOKABLE void dismissFinishing();
    Q_INVOKABLE void clearError();
    Q_INVOKABLE void clearRewards();

Q_SIGNALS:
    void changed();
    void clockChanged();
    void flowChanged();
    void rewardsGranted();
    void signInNeeded();

private:
    FutChampionsObservableData& state() const;

    QTimer m_clock;
    bool m_finishing = false;
    QString m_error;
    QVariantList m_rewards;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The league's pitch: the saved squad, the entry rules, the search and its outcome, and the
// match the server played.
class ChampionsField : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad CONSTANT)
    Q_PROPERTY(QVariantList requirements READ requirements NOTIFY squadChanged)
    Q_PROPERTY(bool allFulfilled READ allFulfilled NOTIFY squadChanged)
    Q_PROPERTY(bool canRemoveCards READ canRemoveCards NOTIFY squadChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool shouldUpgradeApp READ shouldUpgradeApp NOTIFY stateChanged)
    Q_PROPERTY(bool shouldFinishChampions READ shouldFinishChampions NOTIFY stateChanged)
    Q_PROPERTY(zorv::matchview::MatchSetup* match READ match NOTIFY stateChanged)
    Q_PROPERTY(bool showAdOnDisappear READ showAdOnDisappear NOTIFY stateChanged)
public:
    explicit ChampionsField(QObject* parent = nullptr);
    ~ChampionsField() override;

    // Made by the engine: the search is set up over the context found through it.
    void classBegin() override;
    void componentComplete() override {}

    squad::SquadModel* squad() const { return m_squad; }
    QVariantList requirements() const;
    bool allFulfilled() const;
    bool canRemoveCards() const;
    bool connecting() const { return m_connecting; }
    QString message() const { return m_message; }
    QString error() const { return m_error; }
    bool shouldUpgradeApp() const { return m_upgrade; }
    bool shouldFinishChampions() const { return m_finish; }
    matchview::MatchSetup* match() const { return m_match; }
    // A win that brings the league to 3, 5, 8 or 11 wins ends with an advert.
    bool showAdOnDisappear() const { return m_showAd; }

    // The popup's OK: "" when the search started, else the toast key that says why not
    // ("not_logged_game_center", "you_have_played").
    Q_INVOKABLE QString startSearch();
    Q_INVOKABLE void cancelSearch();
    Q_INVOKABLE void clearOutcome();
    Q_INVOKABLE void refreshMasks();
    // Leaving the replay: the pitch comes back with the cards' new bookings and injuries.
    Q_INVOKABLE void closeMatch();

    FirestoreFutChampionsSimulationDao& dao() { return *m_dao; }

Q_SIGNALS:
    void squadChanged();
    void stateChanged();
    // The idle timer: off while searching, on again at every outcome.
    void keepAwake(bool on);
    void signInNeeded();

private:
    void onStart(const match::SimulationPlayer& opponent, const ChampSimulationResultInfo& info);
    void endSearch();

    squad::SquadModel* m_squad;
    std::unique_ptr<FirestoreFutChampionsSimulationDao> m_dao;
    bool m_connecting = false;
    QString m_message;
    QString m_error;
    bool m_upgrade = false;
    bool m_finish = false;
    matchview::MatchSetup* m_match = nullptr;
    bool m_showAd = false;
};

// One daily table: today's or yesterday's best 100, and yesterday's place reward.
class ChampionsTop100 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool today READ today WRITE setToday NOTIFY todayChanged)
    Q_PROPERTY(QString status READ status NOTIFY loaded)
    Q_PROPERTY(QVariantList ranks READ ranks NOTIFY loaded)
    Q_PROPERTY(bool rewardOffered READ rewardOffered NOTIFY loaded)
    Q_PROPERTY(int place READ place NOTIFY loaded)
    Q_PROPERTY(int day READ day NOTIFY loaded)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY loaded)
public:
    explicit ChampionsTop100(QObject* parent = nullptr);
    ~ChampionsTop100() override { *m_alive = false; }

    bool today() const { return m_today; }
    void setToday(bool today);
    // "error", "waiting", "no_ranks" or empty when there are rows.
    QString status() const;
    QVariantList ranks() const { return m_ranks; }
    bool rewardOffered() const { return m_view.offerReward; }
    int place() const { return int(m_view.place); }
    int day() const { return int(m_view.day); }
    QVariantList rewards() const;

    Q_INVOKABLE void loadRanks();
    // The reward dialog's claim: true when the prizes were paid now (then the reward screen shows).
    Q_INVOKABLE bool claim();
    void applyTop100Response(const std::optional<Top100Response>& answer);

Q_SIGNALS:
    void todayChanged();
    void loaded();

private:
    bool m_today = true;
    bool m_wasError = false;
    bool m_hasAnswer = false;
    QVariantList m_ranks;
    Top100View m_view;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::weekendleague
