/*
 * Runs an online friendly from search to counted result and feeds two QML lists, invitations
 * received and opponents met before. A search passes the sign-in, availability and squad checks
 * and hands its callbacks to a fresh engine. A found opponent leads to playFriendlyMatch, which
 * simulates the whole match at once from the seed and leaves the counting in m_pendingCount for
 * leaveMatch. The invitation list signs in and claims its code before it listens, and holds the
 * latest result apart from the rows on screen, so publishing can pause.
 */
#include "onlinescreens.h"

#include "backend/inputchecks.h"
#include "base/dateutils.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "cards/contentswitch.h"
#include "match/matchsimulator.h"
#include "online/onlinelog.h"
#include "storage/stateservice.h"

#include <algorithm>

namespace zorv::online {
namespace {
QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// The context's own source wins when it has one; otherwise the code comes from the stored state,
// the same place listen() writes a newly bound code to.
QString ownInviteCode(const OnlineContext& context) {
    return context.inviteCode ? context.inviteCode() : storage::StateService().tradeCode();
}
} // namespace

// --- MatchObservableData ---

MatchObservableData::MatchObservableData(QObject* parent)
    : squad::FriendlyMatchModel(parent) {
    connect(this, &squad::FriendlyMatchModel::cancelRequested, this, &MatchObservableData::cancelMatchmaking);
}

MatchObservableData::~MatchObservableData() {
    // A screen closed while searching leaves the queue or takes its invitation back.
    if (m_connecting && m_engine) m_engine->cancelSearch();
    // startSearch had the idle timer disabled, and once this object is gone none of its callbacks
    // would enable it again.
    if (m_connecting) idleTimer(false);
}

// Codes are kept in capitals, so "ab12" and "AB12" invite the same player. An empty name becomes
// no name at all rather than a blank one.
void MatchObservableData::setInviting(const QString& code, const QString& name) {
    m_invitationType = Inviting{code.toUpper(), name.isEmpty() ? std::nullopt : std::optional<QString>(name)};
}

// A context set by hand wins. Otherwise the services are looked up through this object and cached
// once found; a lookup that finds nothing is tried again on the next call.
const OnlineContext& MatchObservableData::context() const {
    if (m_context) return *m_context;
    if (!m_screens) m_screens = base::ScreenServices::of(this);
    return OnlineContext::in(m_screens);
}

void MatchObservableData::idleTimer(bool disabled) {
    if (context().setIdleTimerDisabled) context().setIdleTimerDisabled(disabled);
}

// Clears what the previous attempt left, so an old error or upgrade notice does not stay up beside
// the new search. The connecting state is announced before startSearch, which may end in an error
// within this same call.
void MatchObservableData::startMatchmaking() {
    m_connectingMessage = text("connecting_to_server");
    m_error.clear();
    m_showError = false;
    m_shouldUpgradeApp = false;
    m_titleError.clear();
    m_connecting = true;
    Q_EMIT changed();
    startSearch();
}

// Common end of a search or match that cannot go on. The state is complete before the one signal
// goes out, so bindings read the message together with its title.
void MatchObservableData::failed(const QString& message) {
    idleTimer(false);
    m_connecting = false;
    m_titleError = text("error");
    m_error = message;
    m_showError = true;
    Q_EMIT changed();
}

// The checks run before anything is acquired: a refused player costs neither an engine nor a
// disabled idle timer.
void MatchObservableData::startSearch() {
    const OnlineContext& c = context();
    // A context without this function counts as a player who is not identified.
    if (!c.isPlayerIdentified || !c.isPlayerIdentified()) {
        qCInfo(lc::online) << "not authenticated";
        m_error = text("not_logged_game_center");
        m_titleError = text("error");
        m_showError = true;
        m_connecting = false;
        Q_EMIT changed();
        // Asked for last, when the error state is already set and announced. The search does not
        // resume by itself after a sign-in; startMatchmaking has to be called again.
        if (c.requestSignIn) c.requestSignIn();
        return;
    }
    qCInfo(lc::online) << "authenticated";
    auto mine = c.friendlySquad ? c.friendlySquad() : nullptr;
    if (!c.canPlayOnline() || !mine) return failed(text("online_unavailable"));
    // The device must not go to sleep while the player waits. The ways out of the search (match
    // found, upgrade, failure, cancel, destruction) each give the timer back.
    idleTimer(true);
    m_connecting = true;
    Q_EMIT changed();
    // One engine per search; the assignment destroys the engine of an earlier one.
    m_engine = std::make_unique<FirebaseDraftFriendlySimulationDao>(c.engineDependencies());
    // The engine may report after the screen has closed. The QPointer turns null when this object
    // is destroyed, and each callback tests it before touching a member.
    QPointer<MatchObservableData> self(this);
    EngineCallbacks callbacks;
    callbacks.onMatchStart = [self](const FriendlyDraftSimulationPlayer& opponent) {
        if (!self) return;
        self->idleTimer(false);
        // Cleared before the match is played, so a screen closed from here on does not cancel a
        // search that has already succeeded.
        self->m_connecting = false;
        self->playFriendlyMatch(opponent);
    };
    // Not routed through failed(): the search ends without an error text, and the two flags let
    // the screen show an upgrade notice instead.
    callbacks.onShouldUpgradeApp = [self] {
        if (!self) return;
        self->idleTimer(false);
        self->m_connecting = false;
        self->m_shoudUpgradeModalActive = true;
        self->m_shouldUpgradeApp = true;
        Q_EMIT self->changed();
    };
    callbacks.onFailedToStartMatch = [self](const QString&, const QString& message) {
        if (self) self->failed(message);
    };
    callbacks.onProgress = [self](const QString& message) {
        if (!self) return;
        self->m_connectingMessage = message;
        Q_EMIT self->changed();
    };
    OwnSide side = c.ownSide(mine->rating());
    // Read from the same squad that is passed to the engine below, so the flag and the squad sent
    // agree.
    side.withPro = holdsProCard(*mine);
    m_engine->start(c.friendlyConfig(), mine, std::move(side), std::move(callbacks), m_invitationType);
}

// May be called when no search is running: the timer is given back only while connecting, so it is
// not touched twice for one search.
void MatchObservableData::cancelMatchmaking() {
    if (m_engine) m_engine->cancelSearch();
    if (m_connecting) idleTimer(false);
    m_connecting = false;
    Q_EMIT changed();
}

// Plays the match to its end before the replay is shown. The result is therefore known here, while
// its effects wait in m_pendingCount until leaveMatch runs them.
void MatchObservableData::playFriendlyMatch(const FriendlyDraftSimulationPlayer& opponent) {
    const OnlineContext& c = context();
    // The squad sent is the one the opponent plays against, whatever the saved squad became since.
    auto mine = opponent.ownSquad ? opponent.ownSquad : c.friendlySquad ? c.friendlySquad() : nullptr;
    // Without a squad, a seed or the card catalogue the match cannot be simulated, so the player
    // gets an error instead of a line-up.
    if (!mine || !opponent.seed || !c.cardDao) return failed(text("online_no_seed"));
    // The own pro card plays as the server rated it, on a copy: the saved squad stays as it is.
    if (opponent.ownProCard && holdsProCard(*mine) && mine->startersComplete()) {
        mine = mine->copyStartingEleven();
        playServerRatedProCard(*mine, *opponent.ownProCard);
    }
    auto simulation = std::make_shared<match::MatchSimulation>(
        makeOwnFriendlyTeam(c, mine, opponent.ownUid, opponent.ownName), makeOpponentTeam(opponent));
    qCInfo(lc::online) << "Seed: " << *opponent.seed;
    // A friendly always has a winner.
    auto result = simulation->makeSimulator(*opponent.seed, *c.cardDao)->simulateMatch(false);
    // A match replaced by a new one was left: it counts now.
    leaveMatch();
    m_simulation = simulation;
    // Deferred deletion, because a handler of the old setup, or a view bound to it, may still be
    // in use during this call. The new setup is a child of this object and goes with it.
    if (m_friendlyMatch) m_friendlyMatch->deleteLater();
    m_friendlyMatch = new matchview::MatchSetup(text("friendly_match"), simulation, result, this);
    m_friendlyMatch->friendly = true;
    Q_EMIT changed();
    // The own team is passed first to MatchSimulation, so goals1 is its score: 2 to 1 counts as
    // won, 1 to 2 does not.
    const bool won = result->goals1 > result->goals2;
    // Copied out of the context, so the pending count holds what it needs and does not reach back
    // through this object when it runs.
    const auto matchFinished = c.matchFinished;
    const auto friendlyWon = c.friendlyWon;
    // Counted once per match and player, also when the replay is opened again after a restart.
    const auto lookup = c.inventoryIdOfCard;
    const auto record = [mine, result, lookup] {
        if (lookup) packs::PlayerStatsService(lookup).recordMatchStats(matchStatsInput(*mine, *result));
    };
    // The uid is part of the key, so two players of the same match on one device are counted
    // apart: match "m1" gives "m1_u7" and "m1_u8".
    const QString matchKey = opponent.matchId + QLatin1Char('_') + opponent.ownUid;
    // Captures by value and keeps the squad and the result alive through their shared pointers
    // until the count has run.
    m_pendingCount = [=] {
        countOnlineMatchOnce(matchKey, record, [=] {
            if (matchFinished) matchFinished(*mine, match::MatchType::FRIENDLY, *result);
            if (won && friendlyWon) friendlyWon();
        });
    };
    QPointer<MatchObservableData> self(this);
    m_friendlyMatch->onFinish = [self](const match::MatchSimulationResult&) {
        if (self) self->leaveMatch();
    };
    // Raised after friendlyMatch is in place, so a screen that opens on this flag finds the setup
    // ready.
    m_matchStart = true;
    Q_EMIT changed();
}

// Safe to call more than once for a match: the replay's end, the screen and the next match may
// each call it, and the first call takes the count.
void MatchObservableData::leaveMatch() {
    if (!m_pendingCount) return;
    const auto count = std::move(m_pendingCount);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly. This comes
    // before count(), so a call back into leaveMatch from there finds nothing left to run.
    m_pendingCount = nullptr;
    count();
}

// --- InvitationsModel ---

InvitationsModel::InvitationsModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Replies still under way hold a weak pointer to m_alive. It expires with this object, and their
// lambdas then return before using it.
InvitationsModel::~InvitationsModel() {
    *m_alive = false;
    stopListening();
}

// A flat list: a valid parent is a row, and rows have no children.
int InvitationsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_invitations.size());
}

QVariant InvitationsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& inv = m_invitations[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return inv.name;
    case BadgeIdRole:
        return QVariant::fromValue(inv.badgeId);
    case AgeRole:
        // Worked out when the view asks, so a shown age stays as it was until the row is read
        // again.
        return base::DateUtils::relativeDateText(inv.timestamp);
    case UidRole:
        return inv.uid;
    }
    return {};
}

QHash<int, QByteArray> InvitationsModel::roleNames() const {
    return {{NameRole, "name"}, {BadgeIdRole, "badgeId"}, {AgeRole, "age"}, {UidRole, "uid"}};
}

bool InvitationsModel::realImages() const {
    return cards::realContentEnabled();
}

// While publishing is off, snapshots still update m_invitations2 and the visible rows stand still.
// Turning it on copies the latest state over at once, without waiting for another change.
void InvitationsModel::setPublishChanges(bool publish) {
    m_publishChanges = publish;
    qCInfo(lc::online) << "publish changes " << (publish ? "true" : "false");
    if (publish) this->publish();
}

void InvitationsModel::publish() {
    beginResetModel();
    m_invitations = m_invitations2;
    endResetModel();
    // A model reset does not notify the count property, so QML bindings on it need their own
    // signal.
    Q_EMIT countChanged();
}

// Takes a localization key, not a finished text; an empty key clears the error.
void InvitationsModel::setError(const QString& key) {
    m_errorText = key.isEmpty() ? QString() : base::Localization::text(key);
    Q_EMIT errorTextChanged();
}

// Three steps, each started from the reply to the one before: sign in, claim the code, then listen
// under the code the server confirmed. Listening earlier could follow a code that belongs to
// someone else.
void InvitationsModel::listen() {
    stopListening();
    const OnlineContext& c = context();
    m_code = ownInviteCode(c);
    Q_EMIT codeChanged();
    if (!c.cloud) return setError(QStringLiteral("online_unavailable"));
    m_cloud = c.cloud();
    std::weak_ptr<bool> alive = m_alive;
    auto cloud = m_cloud;
    m_cloud->signIn([this, alive, cloud](const std::optional<QString>& uid) {
        // A later listen() may have put another cloud in m_cloud; a reply from the earlier one is
        // then dropped, so it cannot change the code or add a listener.
        if (!alive.lock() || cloud != m_cloud) return;
        if (!uid) return setError(QStringLiteral("draftmaster_error1"));
        // The server binds the code to this player, or hands out a fresh one when it is taken.
        cloud->call(QStringLiteral("claimInviteCode"), cloud::Json{{"code", m_code.toStdString()}},
                    [this, alive, cloud](const std::optional<cloud::Json>& answer) {
                        if (!alive.lock() || cloud != m_cloud) return;
                        const auto it = answer ? answer->find("code") : cloud::Json::const_iterator{};
                        // The missing answer is tested first, since the iterator can be compared
                        // with answer->end() only when there is an answer. A code of the wrong
                        // form is refused before it can be stored or put into a path.
                        if (!answer || it == answer->end() || !it->is_string() ||
                            !isInviteCodeForm(QString::fromStdString(it->get<std::string>())))
                            return setError(QStringLiteral("draftmaster_error1"));
                        const QString bound = QString::fromStdString(it->get<std::string>());
                        if (bound != m_code) {
                            // The new code is saved as well as shown; otherwise the next start
                            // would claim the old one again.
                            storage::StateService().setTradeCode(bound);
                            m_code = bound;
                            Q_EMIT codeChanged();
                        }
                        setError({});
                        // Documents gathered under an earlier code or kind must not mix with those
                        // of the new path.
                        m_documents.clear();
                        m_listener = cloud->listen(QStringLiteral("Invitations/%1/%2").arg(m_code, kindOf()),
                                                   [this, alive](const cloud::DocumentSnapshot& s) {
                                                       if (alive.lock()) handleSnapshot(s);
                                                   });
                    });
    });
}

// m_cloud stays set, because the token belongs to it and reject() still needs it. Calling this
// without a listener does nothing.
void InvitationsModel::stopListening() {
    if (m_listener && m_cloud) m_cloud->removeListener(*m_listener);
    m_listener.reset();
}

// Applies the changes to m_documents, then rebuilds the short list from it. On an error the rows
// and documents stay as they were and only the error text changes.
void InvitationsModel::handleSnapshot(const cloud::DocumentSnapshot& snapshot) {
    if (!snapshot.error.isEmpty()) {
        qCInfo(lc::online).noquote() << "invitations listener: " << snapshot.error;
        return setError(QStringLiteral("draftmaster_error2"));
    }
    if (snapshot.initial) m_documents.clear();
    for (const auto& change : snapshot.changes) {
        if (change.type == backend::ChangeType::Removed || !change.data)
            m_documents.erase(change.path);
        else
            m_documents[change.path] = *change.data;
    }
    // One reading of the clock serves the whole list, so the invitations of a snapshot are all
    // built against the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<FriendlyInvitation> all;
    for (const auto& [path, data] : m_documents)
        all.push_back(invitationFromDocument(path, data, now));
    // Newest first. Equal timestamps keep the path order of the map, so such rows do not swap
    // places between snapshots.
    std::stable_sort(all.begin(), all.end(), [](const FriendlyInvitation& a, const FriendlyInvitation& b) {
        return a.timestamp > b.timestamp;
    });
    // Only the shown list is cut, not m_documents: with five invitations the newest three appear,
    // and when one of them is removed the fourth moves up.
    if (all.size() > kShown) all.resize(kShown);
    m_invitations2 = std::move(all);
    if (m_publishChanges) publish();
}

bool InvitationsModel::accept(int row, MatchObservableData* match) {
    if (!match || row < 0 || row >= rowCount()) return false;
    // Stops the rows from changing under the player. It leaves m_invitations untouched, so the row
    // index checked above still names the same invitation below.
    setPublishChanges(false);
    match->setInvited(m_invitations[static_cast<std::size_t>(row)]);
    return true;
}

QString InvitationsModel::acceptTrade(int row) {
    if (m_forFriendly || row < 0 || row >= rowCount()) return {};
    const auto& inv = m_invitations[static_cast<std::size_t>(row)];
    // The uid comes from a document another player caused to be written, so its form is checked
    // before it is handed on. A refused row leaves the list following.
    if (!backend::isValidId(inv.uid.toStdString())) return {};
    setPublishChanges(false);
    return inv.uid;
}

// Does not restart a running listener: the kind enters the path in listen(), which has to be
// called for the new kind to be followed.
void InvitationsModel::setForFriendly(bool forFriendly) {
    if (m_forFriendly == forFriendly) return;
    m_forFriendly = forFriendly;
    Q_EMIT forFriendlyChanged();
}

QString InvitationsModel::kindOf() const {
    return m_forFriendly ? QStringLiteral("Friendly") : QStringLiteral("Trades");
}

// Needs the cloud that listen() obtained; before that the call does nothing.
void InvitationsModel::reject(int row) {
    if (row < 0 || row >= rowCount() || !m_cloud) return;
    const auto& inv = m_invitations[static_cast<std::size_t>(row)];
    if (!backend::isValidId(inv.uid.toStdString())) return;
    // The inviter's wait ends with a notice; the listener then drops the row.
    m_cloud->call(QStringLiteral("rejectInvitation"),
                  cloud::Json{{"uid", inv.uid.toStdString()}, {"kind", kindOf().toStdString()}},
                  [](const std::optional<cloud::Json>& answer) {
                      if (!answer) qCInfo(lc::online) << "reject failed";
                  });
}

// --- InviteFriendsModel ---

InviteFriendsModel::InviteFriendsModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_playedPlayers(PlayedPlayerDao().getPlayedPlayers()) {}

InviteFriendsModel::~InviteFriendsModel() {
    if (m_followed) m_followed->stop(m_playedListener);
}

void InviteFriendsModel::classBegin() {
    follow(context());
}

// The parameter hides the method of the same name, hence this->. A null pointer goes back to the
// context found through this object.
void InviteFriendsModel::setContext(const OnlineContext* context) {
    m_context = context;
    follow(this->context());
}

// Runs from classBegin and again from setContext, so the earlier registration is stopped first,
// while m_followed and m_playedListener still belong together.
void InviteFriendsModel::follow(const OnlineContext& context) {
    if (m_followed) m_followed->stop(m_playedListener);
    // An invitation this game plays while the list is shown (or just behind it) appears at once.
    m_followed = context.playedPlayers;
    // The reload waits for the event loop: the meeting may be the one a row's tap stamps, and a
    // reset under that row would destroy the delegate whose handler is still running.
    if (m_followed)
        m_playedListener = m_followed->follow([this] {
            // Several changes before the event loop turns lead to a single reload.
            if (m_reloadPending) return;
            m_reloadPending = true;
            // Passing this as the context object makes Qt drop the queued call if the model is
            // destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the reload, so a change reported during it schedules another
                    // one.
                    m_reloadPending = false;
                    reloadPlayedPlayers();
                },
                Qt::QueuedConnection);
        });
}

void InviteFriendsModel::reloadPlayedPlayers() {
    beginResetModel();
    m_playedPlayers = PlayedPlayerDao().getPlayedPlayers();
    endResetModel();
    Q_EMIT countChanged();
}

int InviteFriendsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_playedPlayers.size());
}

QVariant InviteFriendsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& p = m_playedPlayers[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return p.name;
    case BadgeIdRole:
        return QVariant::fromValue(p.badgeId);
    case AgeRole:
        return base::DateUtils::relativeDateText(p.lastPlayed);
    case CodeRole:
        return p.code;
    }
    return {};
}

QHash<int, QByteArray> InviteFriendsModel::roleNames() const {
    return {{NameRole, "name"}, {BadgeIdRole, "badgeId"}, {AgeRole, "age"}, {CodeRole, "code"}};
}

bool InviteFriendsModel::realImages() const {
    return cards::realContentEnabled();
}

void InviteFriendsModel::setCode(const QString& code) {
    // The same code still passes when the toast is up, because setting it has to take the toast
    // down.
    if (code == m_code && !m_showErrorToast) return;
    m_code = code;
    m_showErrorToast = false;
    Q_EMIT codeChanged();
    Q_EMIT errorChanged();
}

void InviteFriendsModel::editingChanged() {
    qCInfo(lc::online) << "isEditing";
    m_showErrorToast = false;
    m_errorText.clear();
    Q_EMIT errorChanged();
}

// The player's own code is passed along so that it can be compared with the typed one. On an error
// the typed text is left as it is for correction.
bool InviteFriendsModel::validateAndInvite() {
    const auto error = inviteCodeError(m_code, ownInviteCode(OnlineContext::of(this)));
    if (error) {
        m_errorText = base::Localization::text(*error);
        m_showErrorToast = true;
        Q_EMIT errorChanged();
        return false;
    }
    m_code = m_code.toUpper();
    // A typed code comes without a name, so one left from an earlier row must go. playerName has
    // no signal of its own and is announced through codeChanged.
    m_playerName.clear();
    Q_EMIT codeChanged();
    return true;
}

bool InviteFriendsModel::selectPlayedPlayer(int index) {
    if (index < 0 || index >= rowCount()) return false;
    // A copy, since recording the meeting changes the stored list that these rows mirror.
    const PlayedPlayer p = m_playedPlayers[static_cast<std::size_t>(index)];
    context().recordPlayedPlayer(p);
    // The meeting is already recorded at this point; a row whose code has the wrong form is still
    // stamped but cannot be invited.
    if (!isInviteCodeForm(p.code)) return false;
    m_code = p.code;
    m_playerName = p.name;
    Q_EMIT codeChanged();
    return true;
}

} // namespace zorv::online
