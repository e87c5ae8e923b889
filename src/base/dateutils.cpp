#include "base/dateutils.h"

#include "base/localization.h"
#include "base/logging.h"

#include <QVariantList>

namespace zorv::base {
namespace {

QString untilHour(int hour, const QDateTime& now, const QTimeZone& zone) {
    const QTime local = now.toTimeZone(zone).time();
    return DateUtils::hoursMinutesText(hour - 1, 59, local.hour(), local.minute());
}

struct Unit {
    qint64 seconds;
    const char* one;
    const char* many;
};

// Fixed lengths are close enough for a "how long ago" text; the calendar is not consulted.
constexpr Unit kUnits[] = {
    {365LL * 86400, "relative_year", "relative_years"}, {30LL * 86400, "relative_month", "relative_months"},
    {7LL * 86400, "relative_week", "relative_weeks"},   {86400, "relative_day", "relative_days"},
    {3600, "relative_hour", "relative_hours"},          {60, "relative_minute", "relative_minutes"},
    {1, "relative_second", "relative_seconds"},
};

} // namespace

QTimeZone DateUtils::firstKnownZone(const QList<QByteArray>& ids, int fallbackOffsetSeconds) {
    for (const QByteArray& id : ids) {
        const QTimeZone z(id);
        if (z.isValid()) return z;
    }
    // A device without a zone database (a stripped system) still counts down, an hour off at
    // most while summer time is on, instead of leaving the game.
    qCWarning(lc::base).noquote() << "No time zone of" << ids << "is known; using a fixed offset of"
                                  << fallbackOffsetSeconds << "s";
    return QTimeZone(fallbackOffsetSeconds);
}

QTimeZone DateUtils::centralEuropeanZone() {
    // "CET" follows central European summer time too; Paris keeps the same rules should a system's
    // zone database lack the short name.
    static const QTimeZone zone =
        firstKnownZone({QByteArrayLiteral("CET"), QByteArrayLiteral("Europe/Paris")}, 3600);
    return zone;
}

QString DateUtils::timeLeftUntilHourText(int hour, const QDateTime& now) {
    return untilHour(hour, now, centralEuropeanZone());
}

QString DateUtils::timeLeftUntilHourUtcText(int hour, const QDateTime& now) {
    return untilHour(hour, now, QTimeZone::utc());
}

QString DateUtils::hoursMinutesText(int a, int b, int c, int d) {
    int hours = a - c;
    if (a < c) hours += 24;
    int minutes = b - d;
    if (b < d) minutes += 60;
    return QStringLiteral("%1h:%2m").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString DateUtils::relativeDateText(const QDateTime& date, const QDateTime& now) {
    const qint64 delta = now.secsTo(date);
    const qint64 magnitude = delta < 0 ? -delta : delta;
    if (magnitude == 0) return Localization::text(QStringLiteral("relative_now"));
    for (const Unit& unit : kUnits) {
        if (magnitude < unit.seconds) continue;
        const qint64 count = magnitude / unit.seconds;
        const QString amount = Localization::format(QString::fromLatin1(count == 1 ? unit.one : unit.many),
                                                    {QString::number(count)});
        return Localization::format(
            delta > 0 ? QStringLiteral("relative_future") : QStringLiteral("relative_past"), {amount});
    }
    return Localization::text(QStringLiteral("relative_now"));
}

} // namespace zorv::base
