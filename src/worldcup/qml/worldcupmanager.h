#pragma once

#include "matchview/matchobservableobject.h"
#include "squadmodel.h"
#include "worldcup/cuprun.h"
#include "worldcup/cupsquadrules.h"
#include "worldcup/worldcupcontext.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::worldcup {

// The league table of the running cup, first place first.
class WCTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the cup")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        PositionRole = Qt::UserRole + 1,
        TeamIdRole,
        NameRole,
        BadgeRole,
        PlayedRole,
        WinsRole,
        DrawsRole,
        LossesRole,
        GoalsForRole,
        GoalsAgainstRole,
        PointsRole,
        MineRole,
        // 0 straight to the last 16, 1 the play-off, 2 out.
        ZoneRole,
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset(std::vector<TableTeam> rows, std::int64_t myTeamId);
Q_SIGNALS:
    void countChanged();

private:
    std::vector<TableTeam> m_rows;
    std::int64_t m_myTeamId = 0;
};

// The observable object through which the cup screens see and drive the running cup: it restores
// the stored cup when it is made, starts a new one for a chosen club, hands the live match to
// the match screen and records its result, and raises the winner dialog once the cup is paid.
class WorldCupManager : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int refreshVal READ refreshVal CONSTANT)
    Q_PROPERTY(bool hasCup READ hasCup NOTIFY changed)
    Q_PROPERTY(bool isOver READ isOver NOTIFY changed)
    Q_PROPERTY(QString restoreError READ restoreError WRITE setRestoreError NOTIFY changed)
    Q_PROPERTY(QString myTeamName READ myTeamName NOTIFY changed)
    Q_PROPERTY(QString myTeamBadge READ myTeamBadge NOTIFY changed)
    Q_PROPERTY(int myTeamLevel READ myTeamLevel NOTIFY changed)
    Q_PROPERTY(QString stageName READ stageName NOTIFY changed)
    Q_PROPERTY(int currentStage READ currentStage NOTIFY changed)
    Q_PROPERTY(QString backgroundImage READ backgroundImage CONSTANT)
    Q_PROPERTY(QVariantMap nextMatch READ nextMatch NOTIFY changed)
    Q_PROPERTY(int myPoints READ myPoints NOTIFY changed)
    Q_PROPERTY(int myGoals READ myGoals NOTIFY changed)
    Q_PROPERTY(int myPlayedMatchCount READ myPlayedMatchCount NOTIFY changed)
    Q_PROPERTY(bool leaguePhaseFinished READ leaguePhaseFinished NOTIFY changed)
    Q_PROPERTY(bool hasWonCup READ hasWonCup NOTIFY changed)
    Q_PROPERTY(zorv::worldcup::WCTableModel* table READ table CONSTANT)
    Q_PROPERTY(QVariantList fixtures READ fixtures NOTIFY changed)
    Q_PROPERTY(QVariantList bracket READ bracket NOTIFY changed)
    Q_PROPERTY(QVariantList topScorers READ topScorers NOTIFY changed)
    Q_PROPERTY(QVariantList selectableClubs READ selectableClubs CONSTANT)
    Q_PROPERTY(zorv::matchview::MatchSetup* matchSetup READ matchSetup NOTIFY matchChanged)
    // My eleven and bench for the next match, the automatic pick until the player changes it; the
    // live match plays this squad.
    Q_PROPERTY(zorv::squad::SquadModel* lineup READ lineup CONSTANT)
    // My cup players, the cards the lineup may be picked from.
    Q_PROPERTY(QVariantList lineupPlayerIds READ lineupPlayerIds NOTIFY matchChanged)
    // The lineup's requirements as rows of text and fulfilled; the match kicks off only when all are.
    Q_PROPERTY(QVariantList lineupRequirements READ lineupRequirements NOTIFY lineupChanged)
    Q_PROPERTY(bool lineupValid READ lineupValid NOTIFY lineupChanged)
    // My players who may not play the next match: name and why.
    Q_PROPERTY(QVariantList unavailablePlayers READ unavailablePlayers NOTIFY matchChanged)
    Q_PROPERTY(bool showWinner READ showWinner WRITE setShowWinner NOTIFY changed)
    Q_PROPERTY(QString winnerTitle READ winnerTitle NOTIFY changed)
    Q_PROPERTY(QString winnerText READ winnerText NOTIFY changed)
    Q_PROPERTY(QString winnerImage READ winnerImage NOTIFY changed)
    Q_PROPERTY(QStringList prizePacks READ prizePacks NOTIFY changed)
public:
    // Made by the engine: the stored cup is restored in classBegin, over the context found there.
    explicit WorldCupManager(QObject* parent = nullptr);
    // Made in C++: over `context` (kept by the caller), the stored cup restored at once.
    explicit WorldCupManager(const WorldCupContext& context, QObject* parent = nullptr);
    ~WorldCupManager() override;

    void classBegin() override { restore(); }
    void componentComplete() override {}
    // Null: the context the engine finds again (or the stand-alone one).
    void setContext(const WorldCupContext* context) { m_context = context; }

    int refreshVal() const { return 0; }
    bool hasCup() const { return m_run != nullptr; }
    bool isOver() const { return m_run && m_run->isOver(); }
    QString restoreError() const { return m_restoreError; }
    void setRestoreError(const QString& text);
    QString myTeamName() const;
    QString myTeamBadge() const;
    int myTeamLevel() const { return m_run ? m_run->myTeamLevel() : 0; }
    QString stageName() const { return m_run ? m_run->currentStageName() : QString(); }
    int currentStage() const { return m_run ? static_cast<int>(m_run->cup().currentStage()) : 0; }
    QString backgroundImage() const;
    QVariantMap nextMatch() const;
    int myPoints() const { return m_run ? m_run->cup().myPoints() : 0; }
    int myGoals() const { return m_run ? static_cast<int>(m_run->cup().myGoals()) : 0; }
    int myPlayedMatchCount() const {
        return m_run ? static_cast<int>(m_run->cup().myPlayedMatches().size()) : 0;
    }
    bool leaguePhaseFinished() const { return m_run && m_run->cup().isLeaguePhaseFinished(); }
    bool hasWonCup() const { return m_run && m_run->cup().hasWonCup(); }
    WCTableModel* table() { return &m_table; }
    QVariantList fixtures() const;
    QVariantList bracket() const;
    QVariantList topScorers() const;
    QVariantList selectableClubs() const;
    matchview::MatchSetup* matchSetup() const { return m_setup; }
    squad::SquadModel* lineup() { return &m_lineup; }
    QVariantList lineupPlayerIds() const;
    QVariantList lineupRequirements() const;
    bool lineupValid() const;
    QVariantList unavailablePlayers() const;
    bool showWinner() const { return m_showWinner; }
    void setShowWinner(bool show);
    QString winnerTitle() const { return m_winnerTitle; }
    QString winnerText() const { return m_winnerText; }
    QString winnerImage() const { return m_winnerImage; }
    QStringList prizePacks() const { return m_prizePacks; }

    // A new cup for the club (its catalogue squad), replacing a finished one. False when a cup
    // is still running or the club is not in the cup.
    Q_INVOKABLE bool startCup(qint64 teamId);
    // The live match of my next fixture, on matchSetup; false when the cup is over.
    Q_INVOKABLE bool playNextMatch();
    // The lineup of the next match back to the automatic pick.
    Q_INVOKABLE void resetLineup();
    // The live match may start: false while the lineup breaks a requirement. My players who may
    // not play are marked on the bench (injured, or sent off for a suspension), so the
    // substitutions panel keeps them off the pitch.
    Q_INVOKABLE bool kickOff();
    // The match screen closed: the setup goes, the screens refresh.
    Q_INVOKABLE void closeMatch();

    // Pays a finished cup whose prizes a kill kept back, and raises the winner dialog for it.
    Q_INVOKABLE void settlePrizes();

    // The result of my live match, as the match screen reports it.
    void matchFinished(const match::MatchSimulationResult& result);
    CupRun* run() { return m_run.get(); }

Q_SIGNALS:
    void changed();
    void matchChanged();
    void lineupChanged();

private:
    const WorldCupContext& context() const;
    void restore();
    void refresh();
    std::vector<std::unique_ptr<sbc::SBCRequirement>> requirements() const;
    void showOutcome(const CupOutcome& outcome);
    QVariantMap matchValues(const Match& m) const;
    QVariantMap tieValues(const MatchWithRematch& tie) const;
    QString badgeOf(std::int64_t teamId) const;

    const WorldCupContext* m_context = nullptr;
    std::unique_ptr<CupRun> m_run;
    WCTableModel m_table;
    squad::SquadModel m_lineup{this}; // a child, so it finds the squad context through this screen
    QString m_restoreError;
    QPointer<matchview::MatchSetup> m_setup;
    bool m_showWinner = false;
    QString m_winnerTitle, m_winnerText, m_winnerImage;
    QStringList m_prizePacks;
};

// The substitutions panel of a live cup match: my squad's slots with their marks, and the swap
// that turns a move between pitch and bench into a substitution of the live match.
class WCFieldSubsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QVariantList squadSlots READ slotValues NOTIFY changed)
    Q_PROPERTY(int subs READ subs NOTIFY changed)
    Q_PROPERTY(QString subsText READ subsText NOTIFY changed)
    Q_PROPERTY(QString errorMsg READ errorMsg NOTIFY changed)
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY changed)
    Q_PROPERTY(bool statsMode MEMBER m_statsMode NOTIFY changed)
    // My squad of the live match for the pitch, and who went off for whom (off card id -> on).
    Q_PROPERTY(zorv::squad::SquadModel* squadModel READ squadModel CONSTANT)
    Q_PROPERTY(QVariantMap substitutions READ substitutions NOTIFY changed)
public:
    using QObject::QObject;
    ~WCFieldSubsModel() override;
    matchview::MatchObservableObject* model() const { return m_model; }
    void setModel(matchview::MatchObservableObject* model);
    QVariantList slotValues() const;
    int subs() const;
    QString subsText() const;
    QString errorMsg() const { return m_errorMsg; }
    bool showError() const { return m_showError; }
    void setShowError(bool show);
    squad::SquadModel* squadModel() { return &m_squadModel; }
    QVariantMap substitutions() const;

    // Whether the pitch may swap the cards of the two slots (-1: nothing picked yet); a refusal
    // fills errorMsg and raises showError.
    Q_INVOKABLE bool trySubstitution(int from, int to);
    // The panel goes: the match runs on.
    Q_INVOKABLE void resumeMatch();

Q_SIGNALS:
    void changed();

private:
    LiveSquadState state() const;
    std::shared_ptr<squad::SquadBuilder> squad() const;

    QPointer<matchview::MatchObservableObject> m_model;
    int m_subs = 0;
    QString m_errorMsg;
    bool m_showError = false;
    bool m_statsMode = false;
    bool m_resumed = false;
    squad::SquadModel m_squadModel;
};

// The cup trophies for the trophy cabinet: loadTrophies(), inProgress, error, trophies.
class WCTrophiesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList trophies READ trophies NOTIFY changed)
public:
    using QObject::QObject;
    bool inProgress() const { return false; }
    QString error() const { return m_error; }
    QVariantList trophies() const { return m_trophies; }
    Q_INVOKABLE void loadTrophies();
    // A model made in C++ rather than by the engine is handed its context (null: the engine's again).
    void setContext(const WorldCupContext* context) { m_context = context; }

Q_SIGNALS:
    void changed();

private:
    const WorldCupContext* m_context = nullptr;
    QString m_error;
    QVariantList m_trophies;
};

} // namespace zorv::worldcup
