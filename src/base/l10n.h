#pragma once

#include "base/dateutils.h"
#include "base/localization.h"
#include "base/localizedtext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorv::base {

// Localised texts for the views: L10n.text("not_enough_coins"), L10n.format("days", [3]).
class L10n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString text(const QString& key, const QString& table = Localization::kDefaultTable) const {
        return Localization::text(key, table);
    }
    Q_INVOKABLE QString format(const QString& key, const QVariantList& args,
                               const QString& table = Localization::kDefaultTable) const {
        return Localization::format(key, args, table);
    }
    // A count's text: "<key>_one" for 1 where the table has it ("1 point"), else `key` ("3 points").
    Q_INVOKABLE QString formatCount(const QString& key, qint64 count) const {
        return Localization::formatCount(key, count);
    }
    Q_INVOKABLE QString upper(const QString& key) const { return Localization::text(key).toUpper(); }

    // Countdowns and dates: L10n.remainingTimeText(90061) is "1d 1h".
    Q_INVOKABLE QString remainingTimeText(qint64 seconds) const { return base::remainingTimeText(seconds); }
    Q_INVOKABLE QString timeLeftUntilHourText(int hour) const {
        return DateUtils::timeLeftUntilHourText(hour);
    }
    Q_INVOKABLE QString relativeDateText(const QDateTime& date) const {
        return DateUtils::relativeDateText(date);
    }
};

} // namespace zorv::base
