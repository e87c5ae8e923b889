/*
 * Answers permission, push and audio requests on the spot with fixed results, and hands links and
 * mail to QDesktopServices. Both permission callbacks run before the request returns, so a caller
 * must finish its own setup first.
 */
#include "platform/device.h"

#include "platform/notificationcenter.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace zorv::platform {

NotificationCenter& NotificationCenter::shared() {
    // Allocated on first use and not deleted here, so the reference stays usable during static
    // destruction.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void PushNotifications::requestAuthorization(std::function<void(bool)> done) {
    // No notification service on this platform: the request is answered "not granted".
    if (done) done(false);
}

void PushNotifications::registerForRemoteNotifications() {}

void TrackingPrompt::requestAuthorization(std::function<void(TrackingStatus)> done) {
    if (done) done(TrackingStatus::NotDetermined);
}

QString AudioSession::setAmbientMixWithOthers() {
    return {};
}

bool SystemLinks::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool SystemLinks::composeMail(const QStringList& recipients, const QString& body) {
    // Recipients a and b give mailto:a,b, with the body added as a query item.
    QUrl url(QStringLiteral("mailto:") + recipients.join(QLatin1Char(',')));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("body"), body);
    url.setQuery(query);
    return QDesktopServices::openUrl(url);
}

} // namespace zorv::platform
