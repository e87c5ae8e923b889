#pragma once

#include "tournaments/entryfilters.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentrun.h"
#include "tournaments/tournamentscontext.h"

#include "matchview/matchobservableobject.h"
#include "squad/qml/squadmodel.h"
#include "squad/qml/squadscreens.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::tournaments {

// The entries the list shows: everything when the full content is allowed, else only the men's
// and the women's tournament.
std::vector<ActiveTournament> filterForContent(std::vector<ActiveTournament> list, bool fullContentAllowed);
QVariantMap tournamentRow(const ActiveTournament& t);

// The open online tournaments, with the time the list stays valid.
class ActiveTournamentsObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(qint64 secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(QVariantList activeTournaments READ activeTournaments NOTIFY changed)
    Q_PROPERTY(bool hasTournaments READ hasTournaments NOTIFY changed)
    // The prize overview and the trophy cabinet are offered only with the full content.
    Q_PROPERTY(bool fullContentAllowed READ fullContentAllowed NOTIFY changed)
public:
    explicit ActiveTournamentsObservableObject(QObject* parent = nullptr);

    Q_INVOKABLE void authenticateAndLoad();
    // The entry tapped, as the screen opens it: a finished run is open for a new entry at once
    // (its status becomes "ready to add"). Empty for an index outside the list.
    Q_INVOKABLE QVariantMap choose(int index);
    bool fullContentAllowed() const;
    Q_INVOKABLE bool isRefreshNeeded() const;
    Q_INVOKABLE QString remainingTimeText() const;

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    qint64 secondsLeft() const { return m_secondsLeft; }
    QVariantList activeTournaments() const;
    bool hasTournaments() const { return !m_list.empty(); }
    const std::vector<ActiveTournament>& list() const { return m_list; }

    // The answer of the list call, as the cloud access delivers it.
    void applyList(RetrieveTournamentResult result, std::optional<std::vector<ActiveTournament>> list,
                   std::int64_t secondsLeft, const QString& uid);
    // Seconds since the epoch; tests set it.
    static std::function<std::int64_t()>& clock();
    // A list made in C++ rather than by the engine is handed its context (null: the engine's again).
    void setContext(const TournamentsContext* context) { m_context = context; }

Q_SIGNALS:
    void changed();

private:
    const TournamentsContext& context() const;

    const TournamentsContext* m_context = nullptr;
    bool m_inProgress = true;
    QString m_error;
    qint64 m_secondsLeft = 0;
    qint64 m_lastRequestTime = 0;
    std::vector<ActiveTournament> m_list;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

public:
    ~ActiveTournamentsObservableObject() override { *m_alive = false; }
};

// The trophy cabinet's model, read by name by the cabinet screen.
class TrophiesObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList trophies READ trophies NOTIFY changed)
public:
    explicit TrophiesObservableObject(QObject* parent = nullptr);
    ~TrophiesObservableObject() override { *m_alive = false; }

    Q_INVOKABLE void loadTrophies();
    void applyTrophies(const std::optional<std::vector<Trophy>>& received);

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    QVariantList trophies() const { return m_trophies; }

Q_SIGNALS:
    void changed();

private:
    bool m_inProgress = true;
    QString m_error;
    QVariantList m_trophies;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Entering a tournament with the squad on its pitch: the squad kept for this tournament (saved
// again after every edit), its picker narrowed to the tournament's card filters, the requirements
// against it, the start and its connecting window. One outcome per start: the room, or a failure
// text that closes the window.
class TournamentEntryObservableObject : public QObject, public StartTournamentCallBack {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList requirements READ requirements NOTIFY changed)
    Q_PROPERTY(bool requirementsMet READ requirementsMet NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squadModel CONSTANT)
    // What the pitch's picker offers: the cards that pass the tournament's filters.
    Q_PROPERTY(zorv::squad::CardPickerFilter* cardFilter READ cardFilter CONSTANT)
    // The filter state of the pitch's card list, the tournament's for the run.
    Q_PROPERTY(zorv::cardviews::CardFiltersInfo* filters READ filters NOTIFY changed)
public:
    explicit TournamentEntryObservableObject(QObject* parent = nullptr);

    // The code under which a tournament's squad is kept: "tournament_" and its name.
    static QString savedSquadCode(const QString& tournamentName);
    ~TournamentEntryObservableObject() override;

    // Chooses the tournament (its row from the list).
    Q_INVOKABLE void setTournament(const QVariantMap& row);
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();

    bool connecting() const { return m_connecting; }
    QString error() const { return m_error; }
    QVariantList requirements() const;
    bool requirementsMet() const;
    squad::SquadModel* squadModel() { return &m_squad; }
    squad::CardPickerFilter* cardFilter() { return &m_cardFilter; }
    // The tournament's cached filters; null before a tournament with a number is set.
    cardviews::CardFiltersInfo* filters() const { return m_filters; }

    void onRoomStatus(const RoomStatus& status) override;
    void onFailed(FailedReason reason) override;
    void onProPlayerResult(const nlohmann::json& answer) override;

Q_SIGNALS:
    void changed();
    // Placed: the knockout screen opens on this room.
    void placed(const QVariantMap& tournament);

private:
    void loadSquad();
    void useFilters();

    std::optional<ActiveTournament> m_tournament;
    std::shared_ptr<StartTournamentTask> m_task;
    std::shared_ptr<StartTournamentCallBack> m_self;
    squad::SquadModel m_squad{this}; // a child, so it finds the squad context through this screen
    squad::CardPickerFilter m_cardFilter;
    // The filter states of a screen made without the game's cache.
    cardviews::FiltersCache m_ownFilters;
    cardviews::CardFiltersInfo* m_filters = nullptr;
    QMetaObject::Connection m_filtersConnection;
    bool m_connecting = false;
    QString m_error;
};

// The knockout bracket of one online tournament: the room's seats and scores as they arrive,
// round by round, the local player's next match and the end of the run.
class TournamentObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList matches READ matches NOTIFY changed)
    Q_PROPERTY(QVariantMap finalMatch READ finalMatch NOTIFY changed)
    Q_PROPERTY(int playerCount READ playerCount NOTIFY changed)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)
    Q_PROPERTY(QVariantList prizes READ prizes NOTIFY changed)
    // The replay of the local player's match on the shared match screen, shown while matchStart.
    Q_PROPERTY(zorv::matchview::MatchSetup* matchSetup READ matchSetup NOTIFY changed)
    Q_PROPERTY(bool matchStart READ matchStart WRITE setMatchStart NOTIFY changed)
    Q_PROPERTY(bool showAdOnDisappear READ showAdOnDisappear NOTIFY changed)
    Q_PROPERTY(bool showCup READ showCup WRITE setShowCup NOTIFY changed)
    Q_PROPERTY(
        bool showNetworkErrorToast READ showNetworkErrorToast WRITE setShowNetworkErrorToast NOTIFY changed)
    Q_PROPERTY(QString cupImage READ cupImage NOTIFY changed)
    Q_PROPERTY(QString tournamentName READ tournamentName NOTIFY changed)
    // The opponent plays a card this installation does not know: the match is not played and the
    // screen asks for an update.
    Q_PROPERTY(bool shouldUpgradeApp READ shouldUpgradeApp WRITE setShouldUpgradeApp NOTIFY changed)
    // The local player's coming match as a bracket row, while the room is full and there is one.
    Q_PROPERTY(QVariantMap nextMatch READ nextMatch NOTIFY changed)
    // The connector lines in fractions of the drawing (boxes 0.18 wide, 0.14 high): strokes of
    // points {x, y}, and the circle at the centre.
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)
    Q_PROPERTY(double circleRadius READ circleRadius CONSTANT)
public:
    explicit TournamentObservableObject(QObject* parent = nullptr);
    ~TournamentObservableObject() override;

    // The tournament entered (a list row or the start's answer).
    Q_INVOKABLE void open(const QVariantMap& tournament);
    // The screen appeared or went: the room listener is registered again or removed.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void detach();
    // Prepares the replay of the local player's next match with the room's score and opens the
    // match screen on it. Without the catalogues to rebuild both squads the round is recorded at
    // once with the room's score.
    Q_INVOKABLE void playNext();
    // The end of the watched replay, its prepared result recorded only while the device is online
    // (else the network toast shows and the player can finish again); a won final opens the cup
    // dialog.
    Q_INVOKABLE void finishMatch();

    QVariantList matches() const;
    QVariantMap finalMatch() const;
    int playerCount() const { return m_run ? m_run->bracket().playerCount() : 0; }
    int currentRound() const { return m_run ? m_run->bracket().currentRound() : 0; }
    QString statusKey() const { return m_run ? m_run->statusText() : QString(); }
    QString opponentName() const;
    bool finished() const { return m_run && m_run->state() == TournamentRun::State::OVER; }
    bool won() const { return m_run && m_run->hasWonTournament(); }
    QString error() const;
    QString lastResult() const { return m_lastResult; }
    QVariantList prizes() const;
    bool listening() const { return m_task && m_task->listening(); }
    QVariantList lines() const;
    double circleRadius() const { return 0.04; }
    matchview::MatchSetup* matchSetup() const { return m_setup; }
    bool matchStart() const { return m_matchStart; }
    void setMatchStart(bool start);
    bool showAdOnDisappear() const { return m_showAd; }
    bool showCup() const { return m_showCup; }
    void setShowCup(bool show);
    bool showNetworkErrorToast() const { return m_networkToast; }
    void setShowNetworkErrorToast(bool show);
    QString cupImage() const;
    QString tournamentName() const;
    bool shouldUpgradeApp() const { return m_shouldUpgradeApp; }
    void setShouldUpgradeApp(bool show);
    QVariantMap nextMatch() const;
    // A bracket made in C++ rather than by the engine is handed its context (null: the engine's
    // again).
    void setContext(const TournamentsContext* context) { m_context = context; }

Q_SIGNALS:
    void changed();

private:
    const TournamentsContext& context() const;
    void recordRound(int goalsMine, int goalsTheirs);

    const TournamentsContext* m_context = nullptr;
    class Relay;
    std::shared_ptr<TournamentRun> m_run;
    std::shared_ptr<Relay> m_relay;
    std::shared_ptr<RetrievePlayersTask> m_task;
    QString m_lastResult;
    QPointer<matchview::MatchSetup> m_setup;
    squad::SquadBuilderPtr m_mySquad;
    bool m_matchStart = false;
    bool m_showAd = false;
    bool m_showCup = false;
    bool m_networkToast = false;
    bool m_shouldUpgradeApp = false;
};

// The prize overview: one tier per placement, the winner's first.
class TournamentPrizeTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tiers READ tiers CONSTANT)
public:
    explicit TournamentPrizeTable(QObject* parent = nullptr)
        : QObject(parent) {}
    QVariantList tiers() const;
};

} // namespace zorv::tournaments
