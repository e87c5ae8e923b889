/*
 * Turns keys and typed arguments into finished texts by passing them to Localization with a fixed
 * table, or with the default one. Counts become locale-formatted strings before they reach the
 * pattern, whereas the duration text at the end passes plain digits.
 */
#include "base/localizedtext.h"

#include "base/localization.h"

#include <QLocale>
#include <QVariantList>

namespace zorv::base {
namespace {
const QString kSBC = QStringLiteral("LocalizableSBC");
const QString kRequirements = QStringLiteral("LocalizableRequirements");

// Follows the default QLocale, so 12345 becomes "12,345" under US English. The result is a string,
// and an integer conversion in the pattern leaves such a grouped number as it is.
QString number(qint64 n) {
    return QLocale().toString(n);
}
} // namespace

QString localizedSBCText(const QString& key) {
    return Localization::text(key, kSBC);
}

QString localizedSBCTextWithNumbers(const QString& key, qint64 first, qint64 second) {
    return Localization::format(key, {number(first), number(second)}, kSBC);
}

QString localizedRequirementText(const QString& key, const QString& text) {
    return Localization::format(key, {text}, kRequirements);
}

QString localizedRequirementTextWithCount(const QString& key, const QString& text, qint64 count) {
    return Localization::format(key, {text, number(count)}, kRequirements);
}

QString localizedRequirementTextWithNumber(const QString& key, qint64 first, qint64 second) {
    return Localization::format(key, {number(first), number(second)}, kRequirements);
}

// The text fills %1, `first` fills %2 and `second` fills %3.
QString localizedRequirementTextWithTwoCounts(const QString& key, const QString& text, qint64 first,
                                              qint64 second) {
    return Localization::format(key, {text, number(first), number(second)}, kRequirements);
}

QString localizedTextWithTwoStrings(const QString& key, const QString& first, const QString& second) {
    return Localization::format(key, {first, second});
}

QString localizedTextWithCount(const QString& key, const QString& text, qint64 count) {
    return Localization::format(key, {text, number(count)});
}

// Divides down without rounding: 93784 seconds give 1 day and 26 % 24 = 2 hours, and the remaining
// minutes are dropped. Zero and negative values reach the last line and show as seconds.
QString remainingTimeText(qint64 s) {
    const auto unit = [](const char* key, qint64 n) {
        return Localization::format(QString::fromLatin1(key), {QString::number(n)});
    };
    const auto join = [&](const char* big, qint64 bigValue, const char* small, qint64 smallValue) {
        QString text = unit(big, bigValue);
        // Only the next smaller unit is considered, so 86460 seconds show as one day, without the
        // extra minute.
        if (smallValue != 0) text += QLatin1Char(' ') + unit(small, smallValue);
        return text;
    };
    if (s >= 86400) return join("days", s / 86400, "hours", (s / 3600) % 24);
    if (s >= 3600) return join("hours", s / 3600, "minutes", (s / 60) % 60);
    if (s >= 60) return join("minutes", s / 60, "seconds", s % 60);
    return unit("seconds", s);
}

} // namespace zorv::base
