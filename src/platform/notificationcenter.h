#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zorv::platform {

// The app-wide notification centre: a feature posts a named notification, the scene's observers
// react (the Game Center sign-in and leaderboard screens are requested this way).
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    // Kept: the platform's one notification centre; the platform's own scene callbacks reach it.
    static NotificationCenter& shared();

    void post(const QString& name, const QVariantMap& userInfo = {}) { Q_EMIT posted(name, userInfo); }

Q_SIGNALS:
    void posted(const QString& name, const QVariantMap& userInfo);
};

} // namespace zorv::platform
