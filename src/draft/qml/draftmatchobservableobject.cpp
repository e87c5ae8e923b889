/*
 * Runs one match of the draft at a time and publishes it to QML. Bot and online play differ only
 * in how the opponent and seed are found; both end in playMatch, which simulates the match,
 * snapshots the ladder, stores the result and then shows the match. The snapshot hides the stored
 * result from the ladder properties until matchStart goes back to false. An online search is
 * asynchronous: its callbacks act only while the object lives and m_searching is set. All
 * properties share the one changed() signal, so state is updated before it is emitted.
 */
#include "draftmatchobservableobject.h"

#include "base/localization.h"
#include "base/logging.h"
#include "base/random.h"
#include "cards/carddao.h"
#include "draft/draftcontext.h"
#include "draft/draftprizes.h"
#include "platform/notificationcenter.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <QDebug>

namespace zorv::draft {

DraftMatchObservableObject::DraftMatchObservableObject(QObject* parent)
    : QObject(parent) {}

// The alive flag falls first, so a callback fired from within cancel() finds the guard closed and
// does not touch an object that is being destroyed.
DraftMatchObservableObject::~DraftMatchObservableObject() {
    *m_alive = false;
    if (m_searching) {
        const auto& context = this->context();
        if (context.matchmaker) context.matchmaker->cancel();
        if (context.setIdleTimerDisabled) context.setIdleTimerDisabled(false);
    }
}

// Without a context set by hand the lookup is made again at each call and not cached.
const DraftContext& DraftMatchObservableObject::context() const {
    return m_context ? *m_context : DraftContext::of(this);
}

// The store must be declared before the rules in the struct, since members are built in that order
// and the rules bind to it.
DraftMatchObservableObject::Run::Run(const DraftContext& context)
    : store(context.defaults)
    , rules(store, context.events, context.unlockWeekendLeague) {}

// Returned as a temporary built in place, which is why the deleted copy constructor is no
// obstacle. Its state lives in the user defaults, so each call sees what the last one wrote.
DraftMatchObservableObject::Run DraftMatchObservableObject::run() const {
    return Run(context());
}

void DraftMatchObservableObject::setMatchStart(bool v) {
    if (m_matchStart == v) return;
    m_matchStart = v;
    // The match has been shown: the ladder tells its result now.
    if (!v) m_beforeMatch.reset();
    Q_EMIT changed();
}

// Closing the dialog also drops the message, so hasError turns false with it; the title stays
// until the next search or error.
void DraftMatchObservableObject::setShowError(bool v) {
    if (m_showError == v) return;
    m_showError = v;
    if (!v) m_error.reset();
    Q_EMIT changed();
}

void DraftMatchObservableObject::setShoudUpgradeModalActive(bool v) {
    if (m_upgradeModal == v) return;
    m_upgradeModal = v;
    Q_EMIT changed();
}

// Reads the store directly, past the snapshot; scoreSlots() chooses between the two. An empty
// place is kept as an invalid QVariant so that later results stay on their own ladder places.
QVariantList DraftMatchObservableObject::storedScoreSlots() const {
    QVariantList out;
    for (const auto& s : run().store.resultTrack()) {
        if (!s) {
            out << QVariant();
            continue;
        }
        out << QVariantMap{{QStringLiteral("goals1"), s->goals1},
                           {QStringLiteral("goals2"), s->goals2},
                           {QStringLiteral("penalty1"), s->penalty1},
                           {QStringLiteral("penalty2"), s->penalty2},
                           {QStringLiteral("won"), s->firstTeamWins()}};
    }
    return out;
}

QVariantList DraftMatchObservableObject::prizeItems() const {
    return rewards::viewsOf(prizeRewards(context().rewards, run().store.prizeCodes()));
}

// Counts from the store and not from the snapshot. After the first match is recorded it gives 1,
// while the ladder's matchesPlayed still says 0.
QString DraftMatchObservableObject::matchTitle() const {
    return base::Localization::format(QStringLiteral("draft_match"), {run().rules.matchesPlayed()});
}

// The win count alone is not enough: after a win and then a loss it is still 1, and m_lastWon
// rules that case out.
bool DraftMatchObservableObject::showAdOnLeave() const {
    const int w = run().rules.wins();
    return m_lastWon && (w == 1 || w == 3);
}

// Loads the saved squad afresh and gives null when it is missing or has gaps, which callers treat
// as a refusal to play. The draft mark makes the summary rate the squad with its bench.
std::shared_ptr<squad::SquadBuilder> DraftMatchObservableObject::loadMySquad() const {
    auto squad = squad::SquadPersistorImpl::loadSavedSquad(StateServiceDraft::kSquadCode, true, true, false,
                                                           squad::SquadContext::of(this).sources());
    if (!squad || !squad->isFull()) return nullptr;
    squad->setForDraft(true);
    return squad;
}

QString DraftMatchObservableObject::myTeamName() const {
    const auto& context = this->context();
    const bool identified = context.isPlayerIdentified && context.isPlayerIdentified();
    return identified && context.playerDisplayName ? context.playerDisplayName() : QStringLiteral("My team");
}

// Badge and kit ids fall back to 0 when the context supplies no source for them.
match::TeamSquad DraftMatchObservableObject::myTeam(std::shared_ptr<squad::SquadBuilder> squad,
                                                    const QString& name) const {
    const auto& context = this->context();
    return makeDraftTeam(std::move(squad), name, context.badgeId ? context.badgeId() : 0,
                         context.kit ? context.kit() : std::pair<std::int64_t, std::int64_t>{0, 0});
}

// The order is fixed: simulate, snapshot the ladder, record the result, then build the title,
// which needs the new match count. The squad pointer is copied first because the team is moved
// into the simulation, yet recordResult still needs the squad.
void DraftMatchObservableObject::playMatch(match::TeamSquad me, match::TeamSquad opponent,
                                           std::int64_t seed) {
    const auto& context = this->context();
    auto mySquad = me.squadBuilder;
    m_simulation = std::make_shared<match::MatchSimulation>(std::move(me), std::move(opponent));
    m_result = simulateDraftMatch(*m_simulation, seed, *context.cardDao);
    // Stored before the match plays, so leaving it cannot undo a loss; the ladder under the match
    // keeps the run as it stood until the match has been shown.
    if (!m_beforeMatch) {
        // An existing snapshot is kept, so a match started before the previous one was closed does
        // not reveal that earlier result on the ladder.
        const Run before(context);
        m_beforeMatch = Ladder{before.store.getState(), before.rules.wins(), before.rules.matchesPlayed(),
                               before.rules.isDraftWon(), storedScoreSlots()};
    }
    const auto outcome = run().rules.recordResult(*m_result, *mySquad);
    m_lastWon = !outcome.lost;
    // QML may still be bound to the old setup until changed() has been handled, so its deletion
    // waits for the event loop.
    if (m_setup) m_setup->deleteLater();
    m_setup = new matchview::MatchSetup(matchTitle(), m_simulation, m_result, this);
    m_matchStart = true;
    Q_EMIT changed();
}

// All checks that can refuse the match come before playMatch, so a false return leaves the ladder
// and results as they were.
bool DraftMatchObservableObject::playBotMatch() {
    const auto& context = this->context();
    if (!canPlayBotMatch() || !context.cardDao || !context.formations) return false;
    auto squad = loadMySquad();
    if (!squad) {
        qWarning() << "draft: the drafted squad is not complete";
        return false;
    }
    run().store.setBotDraft(true);
    auto& random = context.random();
    auto bot =
        makeBotTeam(*context.cardDao, *context.formations, random,
                    context.defaultKit ? context.defaultKit() : std::pair<std::int64_t, std::int64_t>{0, 0});
    if (!bot) return false;
    // Drawn from the same generator after the bot team; swapping the two would give a different
    // team and match for the same generator state.
    const std::int64_t seed = random.nextInt(1000000);
    playMatch(myTeam(std::move(squad), myTeamName()), std::move(*bot), seed);
    return true;
}

// Clears what an earlier attempt left behind, so an old error or upgrade request is not shown
// during the new search. The connecting flag is raised and announced here; searchOpponent lowers
// it again if it cannot start.
void DraftMatchObservableObject::startOnlineMatch() {
    if (!canPlayOnlineMatch()) return;
    run().store.setBotDraft(false);
    m_connectingMessage = base::Localization::text(QStringLiteral("connecting_to_server"));
    m_error.reset();
    m_showError = false;
    m_shouldUpgradeApp = false;
    m_titleError.clear();
    m_connecting = true;
    Q_EMIT changed();
    searchOpponent();
}

void DraftMatchObservableObject::searchOpponent() {
    const auto& context = this->context();
    // These early exits come before m_searching and the idle timer are set, so they only have to
    // undo the connecting flag.
    if (!(context.isPlayerIdentified && context.isPlayerIdentified())) {
        qCDebug(lc::draft) << "not authenticated";
        m_error = base::Localization::text(QStringLiteral("not_logged_game_center"));
        m_titleError = base::Localization::text(QStringLiteral("error"));
        m_showError = true;
        m_connecting = false;
        Q_EMIT changed();
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
        return;
    }
    auto squad = loadMySquad();
    if (!context.matchmaker || !squad) {
        m_connecting = false;
        m_titleError = base::Localization::text(QStringLiteral("error"));
        m_error = base::Localization::text(QStringLiteral("online_draft_unavailable"));
        m_showError = true;
        Q_EMIT changed();
        return;
    }
    qCDebug(lc::draft) << "authenticated";
    if (context.setIdleTimerDisabled) context.setIdleTimerDisabled(true);
    m_connecting = true;
    // Set before the matchmaker is called, so that a callback it makes straight away passes the
    // guard.
    m_searching = true;
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    // The alive flag is tested before m_searching, which is a member and may be read only while
    // the object exists. Once a search has ended or been cancelled, m_searching is false and a
    // late callback does nothing.
    auto guard = [alive, this]() -> DraftMatchObservableObject* {
        auto a = alive.lock();
        return a && *a && m_searching ? this : nullptr;
    };
    // Both devices play one match only from what both hold: the squads sent, the names the
    // match gives both sides (this side's is the signed-in name it was sent under), the shared
    // seed, and the two ids. Nothing read here afresh, such as the club's own name, reaches the
    // simulator.
    const QString sentName = context.playerDisplayName ? context.playerDisplayName() : QString();
    DraftMatchmaker::Callbacks callbacks;
    // Captures the very squad handed to the matchmaker, so the match does not load the saved one
    // again. Ending the search first closes the guard to further callbacks before the match is
    // built.
    callbacks.onMatchStart = [guard, mine = squad, sentName](const DraftOpponent& opponent) {
        auto* self = guard();
        if (!self) return;
        self->endSearch();
        if (!opponent.squad) return;
        match::TeamSquad theirs;
        theirs.teamName = opponent.name;
        theirs.badgeId = opponent.badgeId;
        theirs.squadBuilder = opponent.squad;
        theirs.kitId = opponent.kitId;
        theirs.kitCdId = opponent.kitCdId;
        theirs.tieBreakId = opponent.tieBreakId;
        auto me = self->myTeam(mine, opponent.ownName.isEmpty() ? sentName : opponent.ownName);
        me.tieBreakId = opponent.ownTieBreakId;
        self->playMatch(std::move(me), std::move(theirs), opponent.seed);
    };
    // The modal can be dismissed on its own, while m_shouldUpgradeApp stays set until the next
    // online start.
    callbacks.onUpgradeNeeded = [guard] {
        auto* self = guard();
        if (!self) return;
        self->endSearch();
        self->m_upgradeModal = true;
        self->m_shouldUpgradeApp = true;
        Q_EMIT self->changed();
    };
    callbacks.onFailure = [guard](const std::optional<QString>& message) {
        auto* self = guard();
        if (!self) return;
        self->endSearch();
        self->m_titleError = base::Localization::text(QStringLiteral("error"));
        // A failure without a message still stores an empty string, so hasError is true.
        self->m_error = message.value_or(QString());
        self->m_showError = true;
        Q_EMIT self->changed();
    };
    // The only callback that leaves the search running.
    callbacks.onProgress = [guard](const QString& message) {
        auto* self = guard();
        if (!self) return;
        self->m_connectingMessage = message;
        Q_EMIT self->changed();
    };
    context.matchmaker->searchDraftMatch(squad, sentName, std::move(callbacks));
}

// For a search the matchmaker has finished by itself, hence no cancel() here; cancelSearch is for
// stopping one from this side.
void DraftMatchObservableObject::endSearch() {
    m_searching = false;
    m_connecting = false;
    const auto& context = this->context();
    if (context.setIdleTimerDisabled) context.setIdleTimerDisabled(false);
    Q_EMIT changed();
}

// m_searching is cleared before cancel(), so callbacks made during the cancellation are ignored.
// The old value is remembered so that, with no search running, neither the matchmaker nor the idle
// timer is touched.
void DraftMatchObservableObject::cancelSearch() {
    const bool wasSearching = m_searching;
    m_searching = false;
    const auto& context = this->context();
    if (wasSearching && context.matchmaker) context.matchmaker->cancel();
    if (wasSearching && context.setIdleTimerDisabled) context.setIdleTimerDisabled(false);
    m_connecting = false;
    Q_EMIT changed();
}

void DraftMatchObservableObject::leave() {
    cancelSearch();
}

// Announces the change even when nothing was paid, so the screen reads the run's stage again
// either way.
bool DraftMatchObservableObject::collectPrizes() {
    const auto paid = run().rules.collectPrizes(context().storePack);
    Q_EMIT changed();
    return !paid.empty();
}

} // namespace zorv::draft
