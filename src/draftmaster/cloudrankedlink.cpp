#include "draftmaster/firestoredraftmasterdao.h"
#include "draftmaster/rankedserver.h"

#include "cloud/authenticationmanager.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"
#include "cloud/versioncheck.h"
#include "storage/gameenvironmentdata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zorv::draftmaster {

namespace {

// The standalone server answers REST on the port after its WebSocket one unless
// ZORV_RANKED_HTTP_URL names another address.
QUrl remoteHttpBase() {
    if (const QByteArray url = qgetenv("ZORV_RANKED_HTTP_URL"); !url.isEmpty())
        return QUrl(QString::fromUtf8(url));
    QUrl url(cloud::CloudConfiguration::current().remoteUrl);
    url.setScheme(url.scheme() == QLatin1String("wss") ? QStringLiteral("https") : QStringLiteral("http"));
    url.setPort(url.port(8765) + 1);
    url.setPath({});
    return url;
}

class CloudRankedLink final : public RankedLink {
public:
    CloudRankedLink() {
        auto& helper = cloud::FirestoreSecondDraftMasterAppHelper::shared();
        m_app = &helper.firestore().app();
    }

    void signIn(const QString&, SignedIn done) override {
        cloud::AuthenticationManager::sharedInstance().getFirebaseDraftMasterPlayer(
            [done = std::move(done)](bool success, const std::optional<QString>& uid) {
                done(success && uid ? uid : std::nullopt);
            });
    }

    void request(const QString& method, const QString& path, const QByteArray& body, Answer done) override {
        const QString route = QString::fromStdString(RankedServer::kApiPath) + path;
        const QString project = m_app->options().projectId;
        if (auto* embedded = cloud::BackendApp::embeddedTransport()) {
            embedded->request(project, method, route, body, std::move(done));
            return;
        }
        QUrl url = remoteHttpBase();
        url.setPath(QLatin1Char('/') + project + route);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(15000);
        if (const auto user = m_app->auth().currentUser()) {
            request.setRawHeader("X-Zorv-Uid", user->uid.toUtf8());
            request.setRawHeader("Authorization", "Bearer " + m_app->auth().secret().toUtf8());
        }
        QNetworkReply* reply =
            method == QLatin1String("GET") ? m_network.get(request) : m_network.post(request, body);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            done(status, reply->readAll());
            reply->deleteLater();
        });
    }

    ListenerHandle listen(const QString& documentPath, Snapshot listener) override {
        auto registration = m_app->firestore().addSnapshotListener(
            documentPath, [listener = std::move(listener)](const cloud::DocumentSnapshot& snapshot) {
                listener(snapshot.error.isEmpty() ? snapshot.data : std::nullopt, snapshot.error);
            });
        return ListenerHandle([registration]() mutable { registration.remove(); });
    }

    void deleteDocument(const QString& documentPath) override {
        m_app->firestore().deleteDocument(documentPath, [](const QString&) {});
    }

    std::int64_t appVersionNumber() const override {
        return cloud::VersionCheck::appVersionNumber(cloud::VersionCheck::appShortVersion());
    }
    std::int64_t badgeId() const override { return storage::GameEnvironmentData::shared().badge(); }

private:
    cloud::BackendApp* m_app = nullptr;
    QNetworkAccessManager m_network;
};

} // namespace

std::shared_ptr<RankedLink> cloudRankedLink() {
    return std::make_shared<CloudRankedLink>();
}

bool registerEmbeddedRankedRoutes() {
    auto* embedded = cloud::BackendApp::embeddedTransport();
    if (!embedded) return false;
    auto& app = cloud::FirestoreSecondDraftMasterAppHelper::shared().firestore().app();
    registerRankedRoutes(embedded->backendFor(app.options().projectId));
    return true;
}

} // namespace zorv::draftmaster
