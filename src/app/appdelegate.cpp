#include "app/appdelegate.h"

#include "app/appmanager.h"
#include "platform/adprovider.h"
#include "platform/device.h"
#include "platform/notificationcenter.h"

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
    platform::PushNotifications::requestAuthorization([](bool) {});
    platform::PushNotifications::registerForRemoteNotifications();
    AppManager::shared();
    const QString audioError = platform::AudioSession::setAmbientMixWithOthers();
    if (!audioError.isEmpty()) qInfo().noquote() << audioError;
    return true;
}

void AppDelegate::logPayload(const QVariantMap& payload, const QString& prefix) {
    if (payload.contains(gcmMessageIDKey))
        qInfo().noquote() << prefix + payload.value(gcmMessageIDKey).toString();
    qInfo().noquote() << QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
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
        qInfo() << "requestAppTrackingPermission";
        platform::TrackingPrompt::requestAuthorization([](platform::TrackingStatus status) {
            switch (status) {
            case platform::TrackingStatus::NotDetermined:
                qInfo() << "Tracking not determined";
                break;
            case platform::TrackingStatus::Restricted:
                qInfo() << "Tracking restricted";
                break;
            case platform::TrackingStatus::Denied:
                qInfo() << "Tracking denied";
                break;
            case platform::TrackingStatus::Authorized:
                qInfo() << "Tracking authorized";
                break;
            }
        });
    });
}

void SceneDelegate::sceneWillEnterForeground() {
    qInfo() << "sceneWillEnterForeground from Scene";
}

} // namespace zorv::app
