#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zorv::app {

// The launch frame: runs the start-up sequence once, before the first screen, and answers the
// push-notification callbacks.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    static inline const QString gcmMessageIDKey = QStringLiteral("gcm.message_id");

    using QObject::QObject;

    bool configureAtLaunch();

    // Push callbacks: log the message id when present, then the payload.
    void didReceiveRemoteNotification(const QVariantMap& payload);
    void willPresentNotification(const QVariantMap& payload);
    void didReceiveNotificationResponse(const QVariantMap& payload);

    static QStringList adTestDevices();

private:
    static void logPayload(const QVariantMap& payload, const QString& prefix);
};

// The window scene: presents the Game Center screens requested through the notification centre
// and asks for tracking permission on every activation.
class SceneDelegate : public QObject {
    Q_OBJECT
public:
    static inline const QString presentAuthentication = QStringLiteral("PresentAuthenticationViewController");
    static inline const QString gameCenterView = QStringLiteral("GameCenterViewController");

    explicit SceneDelegate(QObject* parent = nullptr);

    void sceneDidBecomeActive();
    void sceneWillEnterForeground();

Q_SIGNALS:
    void authenticationRequested();
    void leaderboardRequested(const QString& leaderboardId, bool achievements);

private:
    void onNotification(const QString& name, const QVariantMap& userInfo);
};

} // namespace zorv::app
