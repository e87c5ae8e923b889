#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace zorv::base {

// Countdown and relative-date texts. Every operation that depends on the time takes "now" as an
// argument (the current time when left out), so tests and replays can fix it.
class DateUtils {
public:
    // The time left until `hour`:00 in central European time, as hoursMinutesText of
    // (hour - 1, 59) against the current hour and minute there. Stops when the system knows no
    // central European zone.
    static QString timeLeftUntilHourText(int hour, const QDateTime& now = QDateTime::currentDateTimeUtc());
    // The same against the hour and minute in UTC.
    static QString timeLeftUntilHourUtcText(int hour, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // (a:b) minus (c:d) as "2h:05m": hours wrap by 24 and minutes by 60 separately, with no borrow
    // between them.
    static QString hoursMinutesText(int a, int b, int c, int d);

    // "in 3 hours", "2 days ago", "now": the largest whole unit between `date` and `now`.
    static QString relativeDateText(const QDateTime& date,
                                    const QDateTime& now = QDateTime::currentDateTimeUtc());

    // The zone the central European countdowns use.
    static QTimeZone centralEuropeanZone();
    // The first of `ids` the system's zone database knows; without one, a zone of the fixed offset.
    static QTimeZone firstKnownZone(const QList<QByteArray>& ids, int fallbackOffsetSeconds);
};

} // namespace zorv::base
