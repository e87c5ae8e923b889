#pragma once

#include "cards/additionalcardtype.h"
#include "cards/upgradepack.h"

#include "storage/table.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

namespace zorv::storage {
class Connection;
}

namespace zorv::cards {

// "TrueNames": the players whose true names are unlocked. The game reads it; nothing here writes.
class TrueNameDao {
public:
    std::unordered_set<std::int64_t> loadAll() const;

    storage::Column<qint64> playerId{"playerId"};

private:
    storage::Connection open() const;
};

// "AdditionalCardTypeTable3": the downloaded designs, at most one per package version.
class AdditionalCardTypeDao {
public:
    // Stores the design as the one of its version. A design without its code, name, four text
    // colours or dynamic flag is refused (returns false) before anything is deleted, so the design
    // already stored for that version stays. Banner colours and images may be absent.
    bool insertCardType(std::int64_t version, const AdditionalCardType& design) const;
    std::map<std::int64_t, AdditionalCardType> loadAll() const;
    void deleteCardType(std::int64_t belowVersion) const; // rows of older versions
    void deleteByVersion(std::int64_t version) const;

    storage::Column<qint64> id{"id"};
    storage::Column<qint64> version{"version"};
    storage::Column<QString> code{"code"};
    storage::Column<QString> name{"name"};
    storage::Column<QString> nameColor{"nameColor"};
    storage::Column<QString> overallAndPositionColor{"overallAndPositionColor"};
    storage::Column<QString> propertiesColor{"propertiesColor"};
    storage::Column<QString> sbPositionColor{"sbPositionColor"};
    storage::Column<QString> bannerColor{"bannerColor"};
    storage::Column<QString> textColorBanner{"textColorBanner"};
    storage::Column<bool> dynamic{"dynamic"};
    storage::Column<QByteArray> bigCard{"bigCard"};
    storage::Column<QByteArray> miniCard{"miniCard"};
    storage::Column<QString> konfettiColors{"konfettiColors"};

private:
    storage::Connection open() const;
};

// "AdditionalCards": the downloaded packages as JSON text, one row per version.
class AdditionalCardsDao {
public:
    // Stores the package text of a version; a row of the same version is replaced.
    void insertCards(std::int64_t version, const QString& data) const;
    // Every readable package in ascending version; unreadable rows are logged and skipped.
    std::vector<UpgradeRequestPack> loadAll() const;
    std::int64_t findMaxVersion() const; // 0 for an empty table
    void deleteOldVersions(std::int64_t belowVersion) const;

    // A 64-bit hash of the version and the text; written with each row, read by nothing.
    static std::int64_t controlSum(std::int64_t version, const QString& data);

    storage::Column<qint64> id{"id"};
    storage::Column<qint64> version{"version"};
    storage::Column<QString> data{"data"};
    storage::Column<qint64> controlSumColumn{"sc"};

private:
    storage::Connection open() const;
};

} // namespace zorv::cards
