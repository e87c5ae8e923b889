/*
 * Turns a gate call for one backend app into a signed-in user id, either at once from the stored
 * user or through a credential request followed by a sign-in. The per-app getters pick the auth
 * client of a shared helper and meet in one common method. Callers that have to wait are queued
 * under their auth client, and a single finishing step empties that queue with one result for all
 * of them.
 */
#include "cloud/authenticationmanager.h"

#include "base/logging.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"

#include <QtDebug>

namespace zorv::cloud {

AuthenticationManager& AuthenticationManager::sharedInstance() {
    static AuthenticationManager instance;
    return instance;
}

AuthenticationManager::AuthenticationManager(CredentialProvider credentials)
    : m_credentials(std::move(credentials)) {
    // getFirebasePlayer calls the provider without testing it, and calling an empty std::function
    // throws, so a default is put in here.
    if (!m_credentials) {
        m_credentials = [](auto done) { GameKitHelper::shared().requestCredential(std::move(done)); };
    }
}

void AuthenticationManager::getFirebaseDraftMasterPlayer(Continuation continuation) {
    getFirebasePlayer(FirestoreSecondDraftMasterAppHelper::shared().firestore().app().auth(),
                      std::move(continuation));
}

void AuthenticationManager::getFirebaseMainPlayer(Continuation continuation) {
    getFirebasePlayer(FirestoreThirdAppHelper::shared().firestore().app().auth(), std::move(continuation));
}

void AuthenticationManager::getFirebaseSimulationPlayer(Continuation continuation) {
    getFirebasePlayer(FirestoreSecondSimulationAppHelper::shared().firestore().app().auth(),
                      std::move(continuation));
}

// A user "u1" named Ann gives `FireAuth: Optional("Ann") u1`; without a name it gives `FireAuth:
// nil u1`.
QString AuthenticationManager::userLine(const AuthUser& user) {
    const QString name =
        user.displayName ? QStringLiteral("Optional(\"%1\")").arg(*user.displayName) : QStringLiteral("nil");
    return QStringLiteral("FireAuth: ") + name + QLatin1Char(' ') + user.uid;
}

void AuthenticationManager::getFirebasePlayer(AuthClient& auth, Continuation continuation) {
    // Both tests are needed: currentUser() also returns a user stored by an earlier run, for whom
    // signedInThisRun() is still false.
    if (const auto user = auth.currentUser(); user && auth.signedInThisRun()) {
        qCInfo(lc::cloud).noquote() << "FireAuth: already logged";
        qCInfo(lc::cloud).noquote() << userLine(*user);
        continuation(true, user->uid);
        return;
    }
    // The caller is queued before the credential is asked for, because a provider may answer
    // inside the call and finish() must find it. With three calls before the answer the sizes are
    // 1, 2 and 3, and the first alone goes on to the provider.
    auto& waiting = (*m_waiting)[&auth];
    waiting.append(std::move(continuation));
    // A sign-in for this app is already on its way: its outcome answers this call too.
    if (waiting.size() > 1) return;

    AuthClient* client = &auth;
    std::weak_ptr<Waiting> state = m_waiting;
    m_credentials(
        [state, client](const std::optional<GameCenterCredential>& credential, const QString& error) {
            if (!credential) {
                qCInfo(lc::cloud).noquote() << "FireAuth: Game center getCredential error: " + error;
                finish(state, client, false, std::nullopt);
                return;
            }
            client->signIn(*credential,
                           [state, client](const std::optional<AuthUser>& user, const QString& signInError) {
                               if (!user) {
                                   qCInfo(lc::cloud).noquote() << "FireAuth: error(2): " + signInError;
                                   finish(state, client, false, std::nullopt);
                                   return;
                               }
                               qCInfo(lc::cloud).noquote() << "FireAuth: Player signed in!";
                               // AuthClient stores the user before it reports success, so this
                               // reads the stored form; the answer's user is the fallback.
                               const AuthUser current = client->currentUser().value_or(*user);
                               qCInfo(lc::cloud).noquote() << userLine(current);
                               finish(state, client, true, current.uid);
                           });
        });
}

void AuthenticationManager::finish(const std::weak_ptr<Waiting>& waiting, AuthClient* auth, bool success,
                                   const std::optional<QString>& uid) {
    const auto current = waiting.lock();
    if (!current) return;
    // take() removes the entry before any continuation runs. A continuation that calls the gate
    // again therefore starts a new queue instead of changing the list being walked.
    const QList<Continuation> continuations = current->take(auth);
    for (const auto& continuation : continuations)
        continuation(success, uid);
}

} // namespace zorv::cloud
