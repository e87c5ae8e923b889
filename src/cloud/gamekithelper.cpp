/*
 * Settles one identity for the local player and uses it to reach the backend's leaderboard
 * functions. The constructor takes id and name from the user defaults, the configuration or a
 * random draw; authenticateLocalPlayer later sets the authenticated flag from the event loop, and
 * setEnabled passes the change on as a signal. Score calls meet in callLeaderboards, which sends
 * an identified player through m_gate first; the gate gets its credential by calling back into
 * requestCredential. Before a successful sign-in, submitScore refuses while loadTopScores still
 * makes its call.
 */
#include "cloud/gamekithelper.h"

#include "base/logging.h"
#include "base/userdefaults.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapp.h"
#include "cloud/cloudfunctionexecutor.h"
#include "platform/notificationcenter.h"

#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QtDebug>

#include <memory>

namespace zorv::cloud {
namespace {
const QString kPlayerIdKey = QStringLiteral("gamekit_player_id");
const QString kPlayerNameKey = QStringLiteral("gamekit_player_name");

// Returns the owning pointer by reference, so that shared() can fill and resetShared() can empty
// the same slot. The static is built on first use, which spares it any dependence on the order of
// global initialisation.
std::unique_ptr<GameKitHelper>& sharedSlot() {
    static std::unique_ptr<GameKitHelper> helper;
    return helper;
}

// Configures the app under its name on the first call; later calls find it by that name and leave
// its configuration as it is.
BackendApp& leaderboardApp() {
    const QString name = CloudConfiguration::gameCenterAppName;
    if (!BackendApp::app(name)) BackendApp::configure(name, CloudConfiguration::current().app(name));
    return *BackendApp::app(name);
}

CloudFunctionExecutor leaderboardExecutor() {
    return CloudFunctionExecutor(leaderboardApp().functions(CloudFunctionExecutor::REGION));
}
} // namespace

QString PopupControllerMessage::rawValue(Case c) {
    switch (c) {
    case PresentAuthentication:
        return QStringLiteral("PresentAuthenticationViewController");
    case LeaderBoardGameCenter:
        return QStringLiteral("GameCenterViewController");
    case MatchMaking:
        return QStringLiteral("MatchMakings");
    }
    // Reached only by a value outside the enum, which has no notification name.
    return {};
}

// Compares the text with the name of each case: "MatchMakings" gives MatchMaking, while
// "MatchMaking" gives nothing. A new case has to be added to this list as well as to the switch in
// rawValue, or it can be posted but not read back.
std::optional<PopupControllerMessage::Case> PopupControllerMessage::fromRawValue(const QString& raw) {
    for (Case c : {PresentAuthentication, LeaderBoardGameCenter, MatchMaking})
        if (rawValue(c) == raw) return c;
    return std::nullopt;
}

void PopupControllerMessage::postNotification(Case c) {
    platform::NotificationCenter::shared().post(rawValue(c));
}

void PopupControllerMessage::leaderboardNotification(Case c, const QString& leaderboardId) {
    platform::NotificationCenter::shared().post(rawValue(c),
                                                {{QStringLiteral("leaderboardId"), leaderboardId}});
}

// The configuration is read when the helper is made; a later change to it shows only after
// resetShared() and the next call here.
GameKitHelper& GameKitHelper::shared() {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_unique<GameKitHelper>(CloudConfiguration::current().gameCenter);
    return *slot;
}

// References obtained from shared() dangle after this. The id and name survive in the user
// defaults, so the next helper is the same player.
void GameKitHelper::resetShared() {
    sharedSlot().reset();
}

GameKitHelper::GameKitHelper(GameCenterSettings settings, base::UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_defaults(defaults) {
    // The identity is made once per install; configuration only seeds it.
    base::UserDefaults& store = this->defaults();
    QString id = store.string(kPlayerIdKey);
    if (id.isEmpty()) {
        // With nothing stored or configured and a draw of 1234567890, the id becomes
        // "G:1234567890" and the name "Player 7890". The lower bound is inclusive and the upper
        // one exclusive, so the number has ten digits and still fits an int.
        id = m_settings.playerId;
        if (id.isEmpty())
            id = QStringLiteral("G:%1").arg(QRandomGenerator::system()->bounded(1000000000, 2000000000));
        store.setString(kPlayerIdKey, id);
    }
    QString name = store.string(kPlayerNameKey);
    if (name.isEmpty()) {
        name = m_settings.displayName;
        if (name.isEmpty()) name = QStringLiteral("Player ") + id.right(4);
        store.setString(kPlayerNameKey, name);
    }
    // A stored identity is not a sign-in: each helper starts unauthenticated until
    // authenticateLocalPlayer has been answered.
    m_player = LocalPlayer{id, name, false};
    // The gate keeps a callback on this helper. It is owned by the helper and so goes away
    // together with it.
    m_gate =
        std::make_unique<AuthenticationManager>([this](auto done) { requestCredential(std::move(done)); });
}

// Defined here because the header only declares AuthenticationManager, and destroying the
// unique_ptr to it needs the complete type.
GameKitHelper::~GameKitHelper() = default;

base::UserDefaults& GameKitHelper::defaults() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

// Being authenticated is not enough: a player signed in with the id "UnknownID" has no identity of
// his own and counts as unidentified.
bool GameKitHelper::isIdentified() const {
    if (!m_player.isAuthenticated) return false;
    return m_player.gamePlayerID != unknownId && m_player.gamePlayerID != unavailableId;
}

bool GameKitHelper::isLocalPlayerIdentified() {
    return shared().isIdentified();
}
QString GameKitHelper::localPlayerId() {
    return shared().m_player.gamePlayerID;
}
QString GameKitHelper::localPlayerDisplayName() {
    return shared().m_player.displayName;
}

void GameKitHelper::authenticateLocalPlayer() {
    QPointer<GameKitHelper> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            if (self->m_settings.failSignIn) {
                // The flag changes before handleAuthentication runs, since that method derives the
                // enabled state from it.
                self->m_player.isAuthenticated = false;
                self->handleAuthentication(
                    false, QStringLiteral("The player could not be signed in to the game service."));
            } else {
                self->m_player.isAuthenticated = true;
                self->handleAuthentication(false, std::nullopt);
            }
        },
        Qt::QueuedConnection);
}

// Stores the error even when it is empty, which clears the one from an earlier attempt. The
// enabled state follows m_player.isAuthenticated, not the error passed in.
void GameKitHelper::handleAuthentication(bool signInScreen, const std::optional<QString>& error) {
    m_lastError = error;
    qCInfo(lc::cloud).noquote() << "Game center: ";
    setEnabled(m_player.isAuthenticated);
    if (signInScreen) {
        m_hasAuthenticationScreen = true;
        PopupControllerMessage::postNotification(PopupControllerMessage::PresentAuthentication);
        return;
    }
    if (m_enabled) qCInfo(lc::cloud).noquote() << "Game center enabled!!";
}

void GameKitHelper::updateEnabled() {
    setEnabled(m_player.isAuthenticated);
    qCInfo(lc::cloud).noquote() << (m_enabled ? "Game Center authenticated!"
                                              : "Game Center unAuthenticated!");
}

// Stores the value before the signal, so slots read the new state, and stays silent when nothing
// changed; repeated sign-ins with the same outcome therefore cause no updates.
void GameKitHelper::setEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    Q_EMIT enabledChanged();
}

// Tests only the authenticated flag, not the id, so a player with a placeholder id passes here
// although submitScore turns him away.
bool GameKitHelper::gameCenterViewController() const {
    if (!m_player.isAuthenticated) {
        qCInfo(lc::cloud).noquote() << "Local player is not authenticated";
        return false;
    }
    return true;
}

void GameKitHelper::requestCredential(
    std::function<void(const std::optional<GameCenterCredential>&, const QString& error)> done) {
    // Identity and credential are taken at the time of the call. A sign-in that completes before
    // the queued answer runs does not alter that answer.
    const bool identified = isIdentified();
    const GameCenterCredential credential{m_player.gamePlayerID, m_player.displayName};
    QMetaObject::invokeMethod(
        this,
        [done = std::move(done), identified, credential] {
            if (identified)
                done(credential, QString());
            else
                done(std::nullopt, notAuthenticatedError);
        },
        Qt::QueuedConnection);
}

void GameKitHelper::callLeaderboards(const QString& name, const Json& payload,
                                     std::function<void(const std::optional<Json>&)> done) {
    // The standalone server knows a caller only from this run's sign-in on its connection: a user
    // stored by an earlier run is refused (and signed out) until it has signed in again, so the
    // local player's calls wait for that sign-in. Without an identified Game Center player there
    // is nobody to sign in, and the call goes as the app's client stands.
    if (!isIdentified()) {
        leaderboardExecutor().callFunctionResult(name, payload, std::move(done));
        return;
    }
    m_gate->signInFor(leaderboardApp().auth(),
                      [name, payload, done = std::move(done)](bool success, const std::optional<QString>&) {
                          // A failed sign-in ends the call with an empty answer, the same result
                          // the callers handle for a function that gave none; the function itself
                          // is not called.
                          if (!success) {
                              done(std::nullopt);
                              return;
                          }
                          leaderboardExecutor().callFunctionResult(name, payload, done);
                      });
}

void GameKitHelper::submitScore(const QString& leaderboardId, qint64 score, std::function<void(bool)> done) {
    // A player without a real id has no account of his own to hold the score.
    if (!isIdentified()) {
        qCInfo(lc::cloud).noquote() << notAuthenticatedError;
        // Answered through the event loop, so that `done` does not run inside the caller's own
        // call to submitScore.
        if (done)
            QMetaObject::invokeMethod(
                this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    // The backend records the score for the signed-in caller (never for a player id the payload
    // names).
    const Json payload{{"leaderboardId", leaderboardId.toStdString()}, {"score", score}};
    callLeaderboards(QStringLiteral("gameCenterReportScore"), payload,
                     [done](const std::optional<Json>& answer) {
                         // Any answer counts as success; its content is not looked at.
                         const bool ok = answer.has_value();
                         qCInfo(lc::cloud).noquote()
                             << (ok ? QStringLiteral("Best Score submitted to your Leaderboard!")
                                    : QStringLiteral("The score could not be reported to the game service."));
                         if (done) done(ok);
                     });
}

// Unlike submitScore this needs no identified player, and `done` must be callable, as it is
// invoked without a check.
void GameKitHelper::loadTopScores(
    const QString& leaderboardId, int limit,
    std::function<void(const std::optional<std::vector<LeaderboardScore>>&)> done) {
    const Json payload{{"leaderboardId", leaderboardId.toStdString()}, {"limit", limit}};
    callLeaderboards(
        QStringLiteral("gameCenterTopScores"), payload, [done](const std::optional<Json>& answer) {
            if (!answer || !answer->contains("entries") || !(*answer)["entries"].is_array()) {
                done(std::nullopt);
                return;
            }
            std::vector<LeaderboardScore> scores;
            try {
                for (const Json& e : (*answer)["entries"]) {
                    // Asking a non-object for a field would throw and discard the whole answer, so
                    // such an entry is skipped instead.
                    if (!e.is_object()) continue;
                    LeaderboardScore s;
                    // An absent field takes the default given here, but one of the wrong type
                    // throws: {"score": "12"} makes the whole load fail, while {} adds a row of
                    // zeros and empty names.
                    s.rank = e.value("rank", 0);
                    s.playerId = QString::fromStdString(e.value("playerId", std::string()));
                    s.displayName = QString::fromStdString(e.value("displayName", std::string()));
                    s.score = e.value("score", qint64{0});
                    scores.push_back(std::move(s));
                }
            } catch (const Json::exception&) {
                // A broken answer shows as "could not load", never as a partial list.
                done(std::nullopt);
                return;
            }
            // An empty "entries" array arrives here as an empty list, which callers can tell from
            // a failed load.
            done(scores);
        });
}

} // namespace zorv::cloud
