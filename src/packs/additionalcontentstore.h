#pragma once

#include "cards/additionalcardtype.h"
#include "packs/additionalcontent.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zorv::packs {

// A package ready to be stored: its version, its JSON text and the look that came with it.
struct StoredPackage {
    std::int64_t version = 0;
    QByteArray data;
    std::optional<cards::AdditionalCardType> cardType;
};

// The main-menu message of a package.
struct ContentMessage {
    QByteArray image;
    std::optional<QString> link;
};

// Where imported content is kept on the device.
class ContentStore {
public:
    virtual ~ContentStore() = default;
    // The highest stored package version; 0 when nothing is stored.
    virtual std::int64_t findMaxVersion() = 0;
    // The readable packages in ascending version order; an unreadable row is logged and skipped.
    virtual std::vector<UpgradeRequestPack> loadPackages() = 0;
    virtual std::map<std::int64_t, cards::AdditionalCardType> loadCardTypes() = 0;
    // Drops the packages and looks of versions below `version`.
    virtual void deleteOldVersions(std::int64_t version) = 0;
    // One import as one unit: every package with its look (a look replaces the one stored under
    // the same version, a package the one of the same version), then the message, which replaces
    // every stored message. False when a full or failing device refused it whole (the storage
    // toast says so; the import is fetched again on a later check).
    virtual bool storeImport(const std::vector<StoredPackage>& packages,
                             const std::optional<ContentMessage>& message) = 0;
};

// The store in the local database: tables "AdditionalCards", "AdditionalCardTypeTable3" and
// "AdditionalMessageTable".
class SqliteContentStore : public ContentStore {
public:
    std::int64_t findMaxVersion() override;
    std::vector<UpgradeRequestPack> loadPackages() override;
    std::map<std::int64_t, cards::AdditionalCardType> loadCardTypes() override;
    void deleteOldVersions(std::int64_t version) override;
    bool storeImport(const std::vector<StoredPackage>& packages,
                     const std::optional<ContentMessage>& message) override;

    // The stored message, for the main menu; nothing when none is stored.
    std::optional<ContentMessage> lastMessage();
    void deleteAllMessages();

private:
    storage::Connection open();

    // "AdditionalCards"
    const storage::Column<qint64> id{"id"};
    const storage::Column<qint64> version{"version"};
    const storage::Column<QString> data{"data"};
    const storage::Column<qint64> controlSum{"sc"};
    // "AdditionalCardTypeTable3"
    const storage::Column<QString> code{"code"};
    const storage::Column<QString> name{"name"};
    const storage::Column<QString> nameColor{"nameColor"};
    const storage::Column<QString> overallAndPositionColor{"overallAndPositionColor"};
    const storage::Column<QString> propertiesColor{"propertiesColor"};
    const storage::Column<QString> sbPositionColor{"sbPositionColor"};
    const storage::Column<QString> bannerColor{"bannerColor"};
    const storage::Column<QString> textColorBanner{"textColorBanner"};
    const storage::Column<bool> dynamic{"dynamic"};
    const storage::Column<QByteArray> bigCard{"bigCard"};
    const storage::Column<QByteArray> miniCard{"miniCard"};
    const storage::Column<QString> konfettiColors{"konfettiColors"};
    // "AdditionalMessageTable"
    const storage::Column<QByteArray> messageImg{"messageImg"};
    const storage::Column<std::optional<QString>> messageLink{"messageLink"};
};

} // namespace zorv::packs
