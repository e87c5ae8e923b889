#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zorv::platform {

// The device services the launch sequence touches, as this build provides them: a desktop has
// none of them, so each keeps the caller's flow (and its log lines) and does nothing else.

// Push notifications: permission, registration and payload logging.
class PushNotifications {
public:
    // Asks for alert, badge and sound permission; the answer is ignored by the game.
    static void requestAuthorization(std::function<void(bool granted)> done);
    static void registerForRemoteNotifications();
};

// The tracking-permission prompt.
enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };
class TrackingPrompt {
public:
    static void requestAuthorization(std::function<void(TrackingStatus)> done);
};

// The audio session: ambient, mixing with other audio. Qt Multimedia mixes by default.
class AudioSession {
public:
    // Returns an empty string on success, else the error's description.
    static QString setAmbientMixWithOthers();
};

// Opening links and composing mail through the desktop's handlers.
class SystemLinks {
public:
    static bool openUrl(const QString& url);
    static bool composeMail(const QStringList& recipients, const QString& body);
};

} // namespace zorv::platform
