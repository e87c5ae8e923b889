#pragma once

#include "cloud/backendapp.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::cloud {

// The sign-in gate in front of the extra backend apps: makes sure the app has a signed-in user
// (signing in with the local Game Center identity when there is none), then runs the continuation.
//
// Only one sign-in runs per app at a time: a gate call made while one is in flight waits for it and
// gets the same outcome. Continuations run on the UI thread: inside the call when a user is already
// signed in, later otherwise.
class AuthenticationManager {
public:
    using Continuation = std::function<void(bool success, const std::optional<QString>& uid)>;
    using CredentialProvider = std::function<void(
        std::function<void(const std::optional<GameCenterCredential>&, const QString& error)>)>;

    static AuthenticationManager& sharedInstance();

    // `credentials` empty: the shared Game Center helper's local player.
    explicit AuthenticationManager(CredentialProvider credentials = {});
    virtual ~AuthenticationManager() = default;

    virtual void getFirebaseDraftMasterPlayer(Continuation continuation);
    virtual void getFirebaseMainPlayer(Continuation continuation);
    virtual void getFirebaseSimulationPlayer(Continuation continuation);
    virtual void getFirebasePlayer(AuthClient& auth, Continuation continuation);

    void signInDm(Continuation c) { getFirebaseDraftMasterPlayer(std::move(c)); }
    void signInThird(Continuation c) { getFirebaseMainPlayer(std::move(c)); }
    void signInSimulation(Continuation c) { getFirebaseSimulationPlayer(std::move(c)); }
    void signInFor(AuthClient& auth, Continuation c) { getFirebasePlayer(auth, std::move(c)); }

    // The "FireAuth: " line naming a user: its display name as an optional value, then its uid.
    static QString userLine(const AuthUser& user);

private:
    // The callers waiting for each app's sign-in; the answers hold it weakly, so a gate dropped
    // while a sign-in is on its way is never touched afterwards.
    using Waiting = QHash<AuthClient*, QList<Continuation>>;
    static void finish(const std::weak_ptr<Waiting>& waiting, AuthClient* auth, bool success,
                       const std::optional<QString>& uid);

    CredentialProvider m_credentials;
    std::shared_ptr<Waiting> m_waiting = std::make_shared<Waiting>();
};

} // namespace zorv::cloud
