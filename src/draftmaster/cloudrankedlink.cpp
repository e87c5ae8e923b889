/*
 * Connects the ranked draft's link interface to the cloud backend. Sign-in goes through the
 * authentication manager, while requests, document listeners and deletions use the second draft
 * master app picked up in the constructor. Results come back through the callbacks the caller
 * passes in.
 */
#include "draftmaster/firestoredraftmasterdao.h"
#include "draftmaster/rankedserver.h"

#include "cloud/authenticationmanager.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/versioncheck.h"

namespace zorv::draftmaster {

namespace {

class CloudRankedLink final : public RankedLink {
public:
    explicit CloudRankedLink(std::function<std::int64_t()> badgeId)
        : m_badgeId(std::move(badgeId)) {
        // The app belongs to the shared helper; this class keeps a plain pointer and must not
        // delete it.
        auto& helper = cloud::FirestoreSecondDraftMasterAppHelper::shared();
        m_app = &helper.firestore().app();
    }

    void signIn(const QString&, SignedIn done) override {
        cloud::AuthenticationManager::sharedInstance().getFirebaseDraftMasterPlayer(
            [done = std::move(done)](bool success, const std::optional<QString>& uid) {
                // Success without a uid is reported as no sign-in, so the caller has one case to
                // test.
                done(success && uid ? uid : std::nullopt);
            });
    }

    void request(const QString& method, const QString& path, const QByteArray& body, Answer done) override {
        const QString route = QString::fromStdString(RankedServer::kApiPath) + path;
        const QString project = m_app->options().projectId;
        // The routes of the app's project, as its signed-in player, on whichever backend the
        // game talks to (its own, or the server's over the one connection).
        cloud::BackendApp::transport().request(project, method, route, body, std::move(done));
    }

    ListenerHandle listen(const QString& documentPath, Snapshot listener) override {
        auto registration = m_app->firestore().addSnapshotListener(
            documentPath, [listener = std::move(listener)](const cloud::DocumentSnapshot& snapshot) {
                // With an error set, any data in the snapshot is withheld; the listener gets the
                // error text and no document.
                listener(snapshot.error.isEmpty() ? snapshot.data : std::nullopt, snapshot.error);
            });
        // The handle's callable holds its own copy of the registration, so it can end the
        // listening without this link object.
        return ListenerHandle([registration]() mutable { registration.remove(); });
    }

    void deleteDocument(const QString& documentPath) override {
        // The outcome is dropped: a failed deletion is not reported to the caller.
        m_app->firestore().deleteDocument(documentPath, [](const QString&) {});
    }

    std::int64_t appVersionNumber() const override {
        return cloud::VersionCheck::appVersionNumber(cloud::VersionCheck::appShortVersion());
    }
    // An empty badge callback gives 0; otherwise it is asked on each call, so a changed badge is
    // picked up.
    std::int64_t badgeId() const override { return m_badgeId ? m_badgeId() : 0; }

private:
    std::function<std::int64_t()> m_badgeId;
    cloud::BackendApp* m_app = nullptr;
};

} // namespace

std::shared_ptr<RankedLink> cloudRankedLink(std::function<std::int64_t()> badgeId) {
    return std::make_shared<CloudRankedLink>(std::move(badgeId));
}

} // namespace zorv::draftmaster
