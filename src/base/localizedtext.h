#pragma once

#include <QString>
#include <QtGlobal>

namespace zorv::base {

// Shared lookups of challenge, requirement and general texts. The key always comes first; the
// arguments follow in the order the pattern's %1, %2, ... take them. Integers are written the way
// the user's locale writes them; a key no table knows shows as the key.

// "LocalizableSBC"
QString localizedSBCText(const QString& key);
QString localizedSBCTextWithNumbers(const QString& key, qint64 first, qint64 second);

// "LocalizableRequirements"
QString localizedRequirementText(const QString& key, const QString& text);
QString localizedRequirementTextWithCount(const QString& key, const QString& text, qint64 count);
QString localizedRequirementTextWithNumber(const QString& key, qint64 first, qint64 second);
QString localizedRequirementTextWithTwoCounts(const QString& key, const QString& text, qint64 first,
                                              qint64 second);
inline QString localizedRequirementTextWithCounts(const QString& key, const QString& text, qint64 first,
                                                  qint64 second) {
    return localizedRequirementTextWithTwoCounts(key, text, first, second);
}

// The default table
QString localizedTextWithTwoStrings(const QString& key, const QString& first, const QString& second);
QString localizedTextWithCount(const QString& key, const QString& text, qint64 count);

// A duration as at most two units ("2d 5h", "1h 1m", "59s") from the "days", "hours", "minutes" and
// "seconds" patterns, numbers written plainly; the smaller unit is left out when it is 0.
QString remainingTimeText(qint64 seconds);

} // namespace zorv::base
