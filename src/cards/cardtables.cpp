/*
 * Keeps three database tables: unlocked players, downloaded card designs and downloaded card
 * packages. Every query goes through its class's open(), which creates the table if it is absent,
 * so no set-up call has to come first. Designs and packages are both filed under a version, by
 * which they are replaced and old ones removed. Package text is parsed on loading, not on storing.
 */
#include "cards/cardtables.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

#include <QDebug>

namespace zorv::cards {

using storage::Connection;
using storage::DatabaseUtils;
using storage::Row;
using storage::Table;

namespace {
// These are the names in the stored database. Changing one would start a new empty table and leave
// the existing rows behind under the old name.
const Table kTrueNames("TrueNames");
const Table kCardTypes("AdditionalCardTypeTable3");
const Table kCards("AdditionalCards");
} // namespace

Connection TrueNameDao::open() const {
    Connection db = DatabaseUtils::openConnection();
    kTrueNames.createIfAbsent(db, {playerId.unique()});
    return db;
}

std::unordered_set<std::int64_t> TrueNameDao::loadAll() const {
    Connection db = open();
    std::unordered_set<std::int64_t> ids;
    db.each(kTrueNames.select(), [&](const Row& row) { ids.insert(row[playerId]); });
    return ids;
}

// version carries no unique constraint here. That a version has at most one design rests on
// insertCardType replacing by version.
Connection AdditionalCardTypeDao::open() const {
    Connection db = DatabaseUtils::openConnection();
    kCardTypes.createIfAbsent(db, {id.primaryKey(), version.def(), code.def(), name.def(), nameColor.def(),
                                   overallAndPositionColor.def(), propertiesColor.def(),
                                   sbPositionColor.def(), bannerColor.def(), textColorBanner.def(),
                                   dynamic.def(), bigCard.def(), miniCard.def(), konfettiColors.def()});
    return db;
}

bool AdditionalCardTypeDao::insertCardType(std::int64_t v, const AdditionalCardType& d) const {
    // These fields are dereferenced below without a further check, so each one must be tested
    // here. The banner colours and images are not, as they go through value_or.
    if (!d.code || !d.name || !d.nameColor || !d.overallAndPositionColor || !d.propertiesColor ||
        !d.sbPositionColor || !d.dynamic) {
        qWarning().noquote()
            << QStringLiteral("insertCardType: incomplete design for version %1 refused").arg(v);
        return false;
    }
    Connection db = open();
    // The columns are not null: an absent banner colour or image is stored empty and read back
    // as absent. Delete and insert happen as one unit.
    kCardTypes.replace(
        db, version == v,
        {version.set(v), code.set(*d.code), name.set(*d.name), nameColor.set(*d.nameColor),
         overallAndPositionColor.set(*d.overallAndPositionColor), propertiesColor.set(*d.propertiesColor),
         sbPositionColor.set(*d.sbPositionColor), bannerColor.set(d.bannerColor.value_or(QString())),
         dynamic.set(*d.dynamic), textColorBanner.set(d.textColorBanner.value_or(QString())),
         bigCard.set(d.bigCard.value_or(QByteArray())), miniCard.set(d.miniCard.value_or(QByteArray())),
         konfettiColors.set(d.konfettiColorsString())});
    return true;
}

std::map<std::int64_t, AdditionalCardType> AdditionalCardTypeDao::loadAll() const {
    Connection db = open();
    std::map<std::int64_t, AdditionalCardType> designs;
    // Undoes the empty-for-absent storage. Without it an absent banner colour would come back as a
    // present but empty text. A design stored with an empty colour therefore also reads back as
    // having none.
    const auto optionalText = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional(s); };
    const auto optionalBytes = [](const QByteArray& b) {
        return b.isEmpty() ? std::nullopt : std::optional(b);
    };
    // Should two rows share a version, the one with the higher id is assigned last and wins. The
    // returned map is ordered by version, whatever the row order.
    db.each(kCardTypes.select().orderBy(id.asc()), [&](const Row& row) {
        AdditionalCardType d;
        d.code = row[code];
        d.name = row[name];
        d.nameColor = row[nameColor];
        d.overallAndPositionColor = row[overallAndPositionColor];
        d.propertiesColor = row[propertiesColor];
        d.sbPositionColor = row[sbPositionColor];
        d.bannerColor = optionalText(row[bannerColor]);
        d.textColorBanner = optionalText(row[textColorBanner]);
        d.dynamic = row[dynamic];
        d.bigCard = optionalBytes(row[bigCard]);
        d.miniCard = optionalBytes(row[miniCard]);
        d.konfettiColors = AdditionalCardType::parseKonfettiColors(row[konfettiColors]);
        designs[row[version]] = d;
    });
    return designs;
}

// The bound itself is kept: 5 removes versions up to 4 and leaves 5.
void AdditionalCardTypeDao::deleteCardType(std::int64_t belowVersion) const {
    Connection db = open();
    kCardTypes.remove(db, version < belowVersion);
}

void AdditionalCardTypeDao::deleteByVersion(std::int64_t v) const {
    Connection db = open();
    kCardTypes.remove(db, version == v);
}

Connection AdditionalCardsDao::open() const {
    Connection db = DatabaseUtils::openConnection();
    // The unique version is what lets insertOrReplace in insertCards replace a row, as the id is
    // not given there.
    kCards.createIfAbsent(db, {id.primaryKey(), version.unique(), data.def(), controlSumColumn.def()});
    return db;
}

std::int64_t AdditionalCardsDao::controlSum(std::int64_t v, const QString& text) {
    // FNV-1a over the version's bytes and the UTF-8 text.
    std::uint64_t hash = 14695981039346656037ull;
    const auto feed = [&](const char* bytes, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i) {
            // The cast matters for non-ASCII text: where char is signed, byte 0xC3 would widen to
            // 0xFFFFFFFFFFFFFFC3 and change the upper bits of the hash as well.
            hash ^= static_cast<unsigned char>(bytes[i]);
            hash *= 1099511628211ull;
        }
    };
    // Feeding the version first gives the same text a different start under each version.
    feed(reinterpret_cast<const char*>(&v), sizeof v);
    const QByteArray utf8 = text.toUtf8();
    feed(utf8.constData(), utf8.size());
    // The column is signed, so the stored sum may be negative; the 64 bits are unchanged.
    return static_cast<std::int64_t>(hash);
}

void AdditionalCardsDao::insertCards(std::int64_t v, const QString& text) const {
    Connection db = open();
    kCards.insertOrReplace(db, {version.set(v), data.set(text), controlSumColumn.set(controlSum(v, text))});
}

std::vector<UpgradeRequestPack> AdditionalCardsDao::loadAll() const {
    Connection db = open();
    std::vector<UpgradeRequestPack> packs;
    db.each(kCards.select().orderBy(version.asc()), [&](const Row& row) {
        const QString text = row[data];
        qDebug() << "row data";
        qDebug().noquote() << "row data : " + text;
        // The try sits inside the row callback, so one bad row does not cost the others: with
        // versions 3, 4 and 5 and broken text in 4, the result holds 3 and 5. A position in the
        // result therefore says nothing about the version. The caught type is the base of the
        // library's exceptions, which covers malformed JSON as well as missing or mistyped fields.
        try {
            const QByteArray utf8 = text.toUtf8();
            packs.push_back(
                nlohmann::json::parse(utf8.constBegin(), utf8.constEnd()).get<UpgradeRequestPack>());
        } catch (const nlohmann::json::exception& e) {
            qWarning().noquote() << QStringLiteral("row data Error %1").arg(QString::fromUtf8(e.what()));
        }
    });
    return packs;
}

// Looks at the version column alone, so a package that loadAll skips as unreadable still counts.
std::int64_t AdditionalCardsDao::findMaxVersion() const {
    Connection db = open();
    return db.max(kCards.select(), version).value_or(0);
}

// Strictly below, so passing the result of findMaxVersion keeps the newest row.
void AdditionalCardsDao::deleteOldVersions(std::int64_t belowVersion) const {
    Connection db = open();
    kCards.remove(db, version < belowVersion);
}

} // namespace zorv::cards
