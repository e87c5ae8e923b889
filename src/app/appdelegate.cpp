#include "app/appdelegate.h"

#include "app/appmanager.h"
#include "base/logging.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"
#include "cloud/networkmanager.h"
#include "platform/adprovider.h"
#include "platform/device.h"
#include "platform/notificationcenter.h"
#include "storage/connection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtDebug>

namespace zorv::app {

QStringList AppDelegate::adTestDevices() {
    const QByteArray env = qgetenv("ZORV_AD_TEST_DEVICES");
    return env.isEmpty() ? QStringList{} : QString::fromUtf8(env).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool AppDelegate::configureAtLaunch() {
    // 1. Advertising starts first, without waiting for it.
    platform::AdProvider::shared().start(adTestDevices());
    // 2. The default backend app.
    cloud::BackendApp::configureDefault();
    // 3. The network monitor only logs.
    cloud::NetworkManager::shared().installLoggingHandler();
    // 4-6. Notifications.
    platform::PushNotifications::requestAuthorization([](bool) {});
    platform::PushNotifications::registerForRemoteNotifications();
    // 7. The whole object graph.
    AppManager::shared();
    // 8. Audio mixes with other apps.
    const QString audioError = platform::AudioSession::setAmbientMixWithOthers();
    if (!audioError.isEmpty()) qCInfo(lc::app).noquote() << audioError;
    // 9. The extra backend apps refresh their signed-in users' tokens; answers come later.
    cloud::refreshTokenIfSignedIn("dm",
                                  cloud::FirestoreSecondDraftMasterAppHelper::shared().firestore().app());
    cloud::refreshTokenIfSignedIn("main", cloud::FirestoreThirdAppHelper::shared().firestore().app());
    cloud::refreshTokenIfSignedIn("sim",
                                  cloud::FirestoreSecondSimulationAppHelper::shared().firestore().app());
    // The save is open and current, and so are the on-device backend's files the refreshes
    // opened: from here on a lone write the device refuses (or a backend file it will not set up)
    // is refused alone, with the storage toast or as with no network, instead of stopping the game.
    storage::Connection::setLoneWritesRefusable(true);
    return true;
}

void AppDelegate::logPayload(const QVariantMap& payload, const QString& prefix) {
    if (payload.contains(gcmMessageIDKey))
        qCInfo(lc::app).noquote() << prefix + payload.value(gcmMessageIDKey).toString();
    qCInfo(lc::app).noquote()
        << QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap& payload) {
    logPayload(payload, QStringLiteral("Message ID: "));
}

void AppDelegate::willPresentNotification(const QVariantMap& payload) {
    logPayload(payload, QStringLiteral("Message ID: "));
}

void AppDelegate::didReceiveNotificationResponse(const QVariantMap& payload) {
    logPayload(payload, QStringLiteral("Message ID from userNotificationCenter didReceive: "));
}

SceneDelegate::SceneDelegate(QObject* parent)
    : QObject(parent) {
    connect(&platform::NotificationCenter::shared(), &platform::NotificationCenter::posted, this,
            &SceneDelegate::onNotification);
}

void SceneDelegate::onNotification(const QString& name, const QVariantMap& userInfo) {
    if (name == presentAuthentication) {
        // The stand-in sign-in has no screen of its own to present: refresh the signed-in flag.
        cloud::GameKitHelper::shared().updateEnabled();
        Q_EMIT authenticationRequested();
    } else if (name == gameCenterView) {
        const QVariant id = userInfo.value(QStringLiteral("leaderboardId"));
        const bool isText = id.typeId() == QMetaType::QString;
        if (isText && id.toString() == QLatin1String("Achivements"))
            Q_EMIT leaderboardRequested({}, true);
        else
            Q_EMIT leaderboardRequested(isText ? id.toString() : QString(), false);
    }
}

void SceneDelegate::sceneDidBecomeActive() {
    QTimer::singleShot(100, this, [] {
        qCInfo(lc::app) << "requestAppTrackingPermission";
        platform::TrackingPrompt::requestAuthorization([](platform::TrackingStatus status) {
            switch (status) {
            case platform::TrackingStatus::NotDetermined:
                qCInfo(lc::app) << "Tracking not determined";
                break;
            case platform::TrackingStatus::Restricted:
                qCInfo(lc::app) << "Tracking restricted";
                break;
            case platform::TrackingStatus::Denied:
                qCInfo(lc::app) << "Tracking denied";
                break;
            case platform::TrackingStatus::Authorized:
                qCInfo(lc::app) << "Tracking authorized";
                break;
            }
        });
    });
}

void SceneDelegate::sceneWillEnterForeground() {
    qCInfo(lc::app) << "sceneWillEnterForeground from Scene";
}

} // namespace zorv::app
