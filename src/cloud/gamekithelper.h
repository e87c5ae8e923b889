#pragma once

#include "cloud/cloudconfiguration.h"
#include "cloud/transport.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::cloud {

class AuthenticationManager;

// The names of the notifications through which features ask the scene for the Game Center screens.
class PopupControllerMessage {
public:
    enum Case { PresentAuthentication, LeaderBoardGameCenter, MatchMaking };

    static QString rawValue(Case c);
    static std::optional<Case> fromRawValue(const QString& raw);
    // Posts the case's notification without user info.
    static void postNotification(Case c);
    // Posts the case's notification with {"leaderboardId": identifier}.
    static void leaderboardNotification(Case c, const QString& leaderboardId);
};

// The local Game Center player of this install.
struct LocalPlayer {
    QString gamePlayerID;
    QString displayName;
    bool isAuthenticated = false;
};

struct LeaderboardScore {
    int rank = 0;
    QString playerId;
    QString displayName;
    qint64 score = 0;
};

// The game's tie to Game Center: the local player's sign-in, the identity test that gates every
// online feature, and score reports to the leaderboards (kept by the backend). Game Center itself
// is not on this machine: the local player's id and name come from configuration, are made once
// per install and kept in the user defaults; a setting makes every sign-in fail.
class GameKitHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    static inline const QString unknownId = QStringLiteral("UnknownID");
    static inline const QString unavailableId = QStringLiteral("Unavailable Player Identification");
    static inline const QString achievementsId = QStringLiteral("Achivements");
    static inline const QString notAuthenticatedError = QStringLiteral(
        "The requested operation could not be completed because local player has not been authenticated.");

    // Kept: the game service's local player, one per process as the platform gives it; its sign-in
    // callbacks have no other way in.
    static GameKitHelper& shared();
    // Drops the shared helper (tests that change the configuration).
    static void resetShared();

    // `defaults` null: the standard store, read at each use.
    explicit GameKitHelper(GameCenterSettings settings, base::UserDefaults* defaults = nullptr,
                           QObject* parent = nullptr);
    ~GameKitHelper() override;

    static bool isLocalPlayerIdentified();
    static QString localPlayerId();
    static QString localPlayerDisplayName();

    const LocalPlayer& localPlayer() const { return m_player; }
    bool isIdentified() const;

    // Installs the sign-in handler; Game Center answers it later (on the UI thread).
    void authenticateLocalPlayer();
    // The handler's body: `signInScreen` tells whether Game Center handed over a sign-in screen.
    void handleAuthentication(bool signInScreen, const std::optional<QString>& error);
    void updateEnabled();

    bool enabled() const { return m_enabled; }
    bool hasAuthenticationViewController() const { return m_hasAuthenticationScreen; }
    const std::optional<QString>& lastError() const { return m_lastError; }

    // Whether the Game Center screen may be shown; logs "Local player is not authenticated" when not.
    bool gameCenterViewController() const;

    // The local player's credential for signing in to a backend app; always answers later.
    void requestCredential(
        std::function<void(const std::optional<GameCenterCredential>&, const QString& error)> done);

    // Reports one score; the outcome is logged (and passed to `done` for callers that care).
    void submitScore(const QString& leaderboardId, qint64 score, std::function<void(bool)> done = {});
    // The best scores of a leaderboard, best first; nothing when they cannot be loaded.
    void loadTopScores(const QString& leaderboardId, int limit,
                       std::function<void(const std::optional<std::vector<LeaderboardScore>>&)> done);

Q_SIGNALS:
    void enabledChanged();

private:
    base::UserDefaults& defaults() const;
    void setEnabled(bool value);
    // Calls a function of the leaderboard app as the local player, signed in to it this run.
    void callLeaderboards(const QString& name, const Json& payload,
                          std::function<void(const std::optional<Json>&)> done);

    GameCenterSettings m_settings;
    base::UserDefaults* m_defaults;
    LocalPlayer m_player;
    bool m_enabled = false;
    bool m_hasAuthenticationScreen = false;
    std::optional<QString> m_lastError;
    // The leaderboard app's sign-in, made with this helper's player.
    std::unique_ptr<AuthenticationManager> m_gate;
};

} // namespace zorv::cloud
