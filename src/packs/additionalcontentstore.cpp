/*
 * Keeps imported packages, their card looks and the main-menu message in three tables of the local
 * database. Every operation starts at open(), which creates absent tables, so no call depends on
 * an earlier one. Packages and looks sit in separate tables joined only by their version number,
 * and an import writes both together with the message in one unit. A package travels as JSON text,
 * decoded again on loading, while a look is spread over one column per field.
 */
#include "packs/additionalcontentstore.h"

#include "storage/databaseutils.h"

#include <QDebug>

namespace zorv::packs {

using storage::Table;

namespace {
const Table kPackages("AdditionalCards");
const Table kCardTypes("AdditionalCardTypeTable3");
const Table kMessages("AdditionalMessageTable");

// Any 64-bit hash will do: nothing reads the column back.
qint64 controlSumOf(std::int64_t version, const QByteArray& data) {
    // Unsigned arithmetic makes each multiplication wrap modulo 2^64 instead of overflowing.
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ULL;
    };
    // Shifting takes the low byte first on any machine: version 258 mixes 2, then 1, then six
    // zeros.
    for (int i = 0; i < 8; ++i)
        mix(std::uint8_t(std::uint64_t(version) >> (8 * i)));
    for (const char c : data)
        mix(std::uint8_t(c));
    return static_cast<qint64>(h);
}
} // namespace

// Only the package table declares its version unique. The look table does not, which is why
// storeImport treats the two differently.
storage::Connection SqliteContentStore::open() {
    auto db = storage::DatabaseUtils::openConnection();
    kPackages.createIfAbsent(db, {id.primaryKey(true), version.unique(), data.def(), controlSum.def()});
    kCardTypes.createIfAbsent(db, {id.primaryKey(true), version.def(), code.def(), name.def(),
                                   nameColor.def(), overallAndPositionColor.def(), propertiesColor.def(),
                                   sbPositionColor.def(), bannerColor.def(), textColorBanner.def(),
                                   dynamic.def(), bigCard.def(), miniCard.def(), konfettiColors.def()});
    kMessages.createIfAbsent(db, {id.primaryKey(true), messageImg.def(), messageLink.def()});
    return db;
}

std::int64_t SqliteContentStore::findMaxVersion() {
    auto db = open();
    return db.max(kPackages.select(), version).value_or(0);
}

std::vector<UpgradeRequestPack> SqliteContentStore::loadPackages() {
    auto db = open();
    std::vector<UpgradeRequestPack> out;
    // Ascending order matters to the caller, which applies packages one after another on top of
    // the earlier ones.
    db.each(kPackages.select().orderBy(version.asc()), [&](const storage::Row& row) {
        const QString text = row[data];
        try {
            out.push_back(decodeUpgradeRequestPack(text.toUtf8()));
        } catch (const ContentError& e) {
            qWarning().noquote() << "row data Error " + QString::fromStdString(e.what());
        }
    });
    return out;
}

std::map<std::int64_t, cards::AdditionalCardType> SqliteContentStore::loadCardTypes() {
    auto db = open();
    std::map<std::int64_t, cards::AdditionalCardType> out;
    db.each(kCardTypes.select().orderBy(id.asc()), [&](const storage::Row& row) {
        cards::AdditionalCardType d;
        d.code = row[code];
        d.name = row[name];
        d.nameColor = row[nameColor];
        d.overallAndPositionColor = row[overallAndPositionColor];
        d.propertiesColor = row[propertiesColor];
        d.sbPositionColor = row[sbPositionColor];
        d.bannerColor = row[bannerColor];
        d.textColorBanner = row[textColorBanner];
        d.dynamic = row[dynamic];
        d.bigCard = row[bigCard];
        d.miniCard = row[miniCard];
        d.konfettiColors = cards::AdditionalCardType::parseKonfettiColors(row[konfettiColors]);
        // Should two rows share a version, the one with the higher id wins, because rows arrive by
        // ascending id and the later assignment overwrites.
        out[row[version]] = std::move(d);
    });
    return out;
}

void SqliteContentStore::deleteOldVersions(std::int64_t v) {
    auto db = open();
    // Refused by a full or failing device, the old versions stay until the next start.
    db.writeAlone([&] {
        // The comparison builds a row condition and is strict: with v = 2413, version 2412 goes
        // and 2413 stays.
        kPackages.remove(db, version < v);
        kCardTypes.remove(db, version < v);
    });
}

bool SqliteContentStore::storeImport(const std::vector<StoredPackage>& packages,
                                     const std::optional<ContentMessage>& message) {
    auto db = open();
    return db.writeAlone([&] {
        for (const StoredPackage& p : packages) {
            if (p.cardType) {
                const auto& d = *p.cardType;
                // The look table has no unique version, so the old row must be removed first or
                // the insert would leave two looks for one version.
                kCardTypes.remove(db, version == p.version);
                // Unset fields are written as empty text, empty bytes or false, so loadCardTypes
                // gives them back as set but empty values.
                kCardTypes.insert(
                    db, {version.set(p.version), code.set(d.code.value_or(QString())),
                         name.set(d.name.value_or(QString())), nameColor.set(d.nameColor.value_or(QString())),
                         overallAndPositionColor.set(d.overallAndPositionColor.value_or(QString())),
                         propertiesColor.set(d.propertiesColor.value_or(QString())),
                         sbPositionColor.set(d.sbPositionColor.value_or(QString())),
                         bannerColor.set(d.bannerColor.value_or(QString())),
                         dynamic.set(d.dynamic.value_or(false)),
                         textColorBanner.set(d.textColorBanner.value_or(QString())),
                         bigCard.set(d.bigCard.value_or(QByteArray())),
                         miniCard.set(d.miniCard.value_or(QByteArray())),
                         konfettiColors.set(d.konfettiColorsString())});
            }
            // The unique version column makes this a replacement when the version is already
            // stored, so importing version 30 twice leaves one row.
            kPackages.insertOrReplace(db, {version.set(p.version), data.set(QString::fromUtf8(p.data)),
                                           controlSum.set(controlSumOf(p.version, p.data))});
        }
        // An import without a message leaves the stored one in place.
        if (message) {
            kMessages.removeAll(db);
            kMessages.insert(db, {messageImg.set(message->image), messageLink.set(message->link)});
        }
    });
}

std::optional<ContentMessage> SqliteContentStore::lastMessage() {
    auto db = open();
    // The highest id is the message inserted last; an empty table gives nothing.
    return db.first(kMessages.select().orderBy(id.desc()), [&](const storage::Row& row) {
        return ContentMessage{row[messageImg], row[messageLink]};
    });
}

void SqliteContentStore::deleteAllMessages() {
    auto db = open();
    kMessages.removeAll(db);
}

} // namespace zorv::packs
