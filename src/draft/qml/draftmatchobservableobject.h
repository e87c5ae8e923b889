#pragma once

#include "draft/draftevents.h"
#include "draft/draftrun.h"
#include "draft/draftstate.h"
#include "matchview/matchobservableobject.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::draft {

class DraftContext;

// The match phase of the offline draft: plays the run's matches against the computer (or an
// online opponent through the matchmaking interface), publishes each match for the match screen,
// keeps the ladder and pays the prizes. The prize screen owns one for its lifetime and calls
// leave() when it goes away: a running search is cancelled, its listeners removed and the idle
// timer restored.
class DraftMatchObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool matchStart READ matchStart WRITE setMatchStart NOTIFY changed)
    Q_PROPERTY(zorv::matchview::MatchSetup* matchSetup READ matchSetup NOTIFY changed)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(QString connectingMessage READ connectingMessage NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool shouldUpgradeApp READ shouldUpgradeApp NOTIFY changed)
    Q_PROPERTY(bool shoudUpgradeModalActive READ shoudUpgradeModalActive WRITE setShoudUpgradeModalActive
                   NOTIFY changed)
    Q_PROPERTY(int draftState READ draftState NOTIFY changed)
    Q_PROPERTY(bool canPlayBotMatch READ canPlayBotMatch NOTIFY changed)
    Q_PROPERTY(bool canPlayOnlineMatch READ canPlayOnlineMatch NOTIFY changed)
    Q_PROPERTY(int wins READ wins NOTIFY changed)
    Q_PROPERTY(int matchesPlayed READ matchesPlayed NOTIFY changed)
    Q_PROPERTY(bool isDraftWon READ isDraftWon NOTIFY changed)
    // Five entries: null or {goals1, goals2, penalty1, penalty2, won}.
    Q_PROPERTY(QVariantList scoreSlots READ scoreSlots NOTIFY changed)
    // The three prize packs as reward views, for the reward screen (RewardItemView).
    Q_PROPERTY(QVariantList prizeItems READ prizeItems NOTIFY changed)
    // The match title: "draft_match" with the number of the match just played.
    Q_PROPERTY(QString matchTitle READ matchTitle NOTIFY changed)
    // An advert on leaving the match screen: the match was won and the wins are 1 or 3.
    Q_PROPERTY(bool showAdOnLeave READ showAdOnLeave NOTIFY changed)
public:
    explicit DraftMatchObservableObject(QObject* parent = nullptr);
    ~DraftMatchObservableObject() override;
    // Made in C++ rather than by the engine: the context to read (null: the one the engine finds).
    void setContext(const DraftContext* context) { m_context = context; }

    bool matchStart() const { return m_matchStart; }
    void setMatchStart(bool v);
    matchview::MatchSetup* matchSetup() const { return m_setup; }
    bool connecting() const { return m_connecting; }
    QString connectingMessage() const { return m_connectingMessage; }
    QString titleError() const { return m_titleError; }
    bool showError() const { return m_showError; }
    void setShowError(bool v);
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool shouldUpgradeApp() const { return m_shouldUpgradeApp; }
    bool shoudUpgradeModalActive() const { return m_upgradeModal; }
    void setShoudUpgradeModalActive(bool v);
    // The run as the ladder shows it: while a match is on screen, as it stood before that match
    // (its result is stored at once, but told only by the match itself).
    int draftState() const { return m_beforeMatch ? m_beforeMatch->state : run().store.getState(); }
    bool canPlayBotMatch() const { return run().rules.canPlayBotMatch(); }
    bool canPlayOnlineMatch() const { return run().rules.canPlayOnlineMatch(); }
    int wins() const { return m_beforeMatch ? m_beforeMatch->wins : run().rules.wins(); }
    int matchesPlayed() const { return m_beforeMatch ? m_beforeMatch->played : run().rules.matchesPlayed(); }
    bool isDraftWon() const { return m_beforeMatch ? m_beforeMatch->won : run().rules.isDraftWon(); }
    QVariantList scoreSlots() const { return m_beforeMatch ? m_beforeMatch->slots : storedScoreSlots(); }
    QVariantList prizeItems() const;
    QString matchTitle() const;
    bool showAdOnLeave() const;

    // The next match against the computer, at once; false (and nothing stored) when the run does not
    // allow one or the squad "draft" is not complete.
    Q_INVOKABLE bool playBotMatch();
    // The online search; without a Game Center player, the error dialog and the sign-in request.
    Q_INVOKABLE void startOnlineMatch();
    // Stops a running search (listeners removed) and restores the idle timer.
    Q_INVOKABLE void cancelSearch();
    // The prize screen goes away.
    Q_INVOKABLE void leave();
    // Stage 4 and the three stored packs; returns whether anything was paid.
    Q_INVOKABLE bool collectPrizes();

    const match::MatchSimulationResultPtr& matchSimulationResult() const { return m_result; }
    const std::shared_ptr<match::MatchSimulation>& matchSimulation() const { return m_simulation; }

Q_SIGNALS:
    void changed();

private:
    const DraftContext& context() const;
    // The run's store on the context's defaults and its rules over it, reporting to the context's
    // events; made at each use, so they follow the context the object finds.
    struct Run {
        explicit Run(const DraftContext& context);
        // The rules hold the store by reference: a copy would point at the one copied.
        Run(const Run&) = delete;
        StateServiceDraft store;
        DraftRun rules;
    };
    Run run() const;
    std::shared_ptr<squad::SquadBuilder> loadMySquad() const;
    // The signed-in display name, or "My team" while nobody is signed in.
    QString myTeamName() const;
    match::TeamSquad myTeam(std::shared_ptr<squad::SquadBuilder> squad, const QString& name) const;
    void playMatch(match::TeamSquad me, match::TeamSquad opponent, std::int64_t seed);
    void searchOpponent();
    void endSearch();

    const DraftContext* m_context = nullptr;
    bool m_matchStart = false;
    QPointer<matchview::MatchSetup> m_setup;
    std::shared_ptr<match::MatchSimulation> m_simulation;
    match::MatchSimulationResultPtr m_result;
    bool m_connecting = false;
    bool m_searching = false;
    QString m_connectingMessage;
    QString m_titleError;
    bool m_showError = false;
    std::optional<QString> m_error;
    bool m_shouldUpgradeApp = false;
    bool m_upgradeModal = false;
    bool m_lastWon = false;
    struct Ladder {
        int state = 0, wins = 0, played = 0;
        bool won = false;
        QVariantList slots;
    };
    std::optional<Ladder> m_beforeMatch;
    QVariantList storedScoreSlots() const;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::draft
