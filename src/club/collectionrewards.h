#pragma once

#include "cards/cardtype.h"
#include "cards/collectionrewards.h"
#include "packs/mypacksdao.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorv::club {

// How a collection list groups the catalogue.
enum class CollectionType { LEAGUES, NATIONS, CARDTYPES, POSITIONS, OVERALLS };
QString rawValue(CollectionType type);
std::optional<CollectionType> collectionTypeFromRawValue(const QString& text);

// The card kinds whose one-time collection reward has been claimed, table
// "CollectionCardTypeReward". Rows are never changed or deleted.
class CollectionCardTypeRewardDao {
public:
    bool hasCardType(const QString& cardType) const;
    bool hasCardType(storage::Connection& db, const QString& cardType) const;
    void addCardType(const QString& cardType) const;
    void addCardType(storage::Connection& db, const QString& cardType) const;

    storage::Connection open() const;
    static storage::Table table() { return storage::Table("CollectionCardTypeReward"); }

    const storage::Column<qint64> id{"id"};
    const storage::Column<QString> cardType{"cardType"};
};

// Whether the kind's reward may be claimed now: it has one, it is not claimed, and every catalogue
// card of the kind is owned.
bool canClaimCollectionReward(cards::CardType type, std::int64_t owned, std::int64_t all,
                              const CollectionCardTypeRewardDao& dao);

// Pays a complete kind's reward once: the stored packs, the coins (`addCoins` is called inside the
// unit of work and credits there) and the claim row land in one transaction, so a second claim
// (another screen, a double tap) finds the row and pays nothing, and a refused or failed write
// pays nothing at all. Returns whether this call paid.
bool claimCollectionReward(cards::CardType type, const CollectionCardTypeRewardDao& dao,
                           const packs::MyPacksDao& myPacks,
                           const std::function<void(std::int64_t)>& addCoins);

} // namespace zorv::club
