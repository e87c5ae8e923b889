#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zorv::base {

// Localised texts. Every visible text is a key looked up in one of the tables: the default table
// ("Localizable"), "LocalizableSBC", "LocalizableSeasons" or "LocalizableRequirements". A table is
// every JSON object file in data/localization/<table>/ merged together (so each module ships its
// own file). A key no table knows shows as the key itself.
//
// Patterns insert their arguments at %1, %2, ... and, printf-style, at %lld, %d, %@, %s ... in
// order (see formatPattern).
class Localization {
public:
    static inline const QString kDefaultTable = QStringLiteral("Localizable");

    static QString text(const QString& key, const QString& table = kDefaultTable);
    static bool has(const QString& key, const QString& table = kDefaultTable);

    // Looks up `key` and inserts `args` (texts and numbers) in order.
    static QString format(const QString& key, const QVariantList& args, const QString& table = kDefaultTable);
    static QString formatPattern(QString pattern, const QVariantList& args);
    // The same for a count: the text of "<key>_one" when `count` is 1 and the table has one ("Win
    // 1 match"), else the text of `key` ("Win 3 matches"), with the count as its first argument.
    static QString formatCount(const QString& key, qint64 count, const QString& table = kDefaultTable);

    // The loaded tables, for tests that check every used key has a text.
    static QStringList tableNames();
    static QStringList keys(const QString& table);

    // Forgets the loaded tables (tests that change the bundle folder).
    static void reload();
};

} // namespace zorv::base
