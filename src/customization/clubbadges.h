#pragma once

#include "cards/inventory.h"
#include "cards/reference.h"
#include "packs/inventoryitemdao.h"
#include "storage/ledger.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::customization {

// The orders and filters of the two club-badge lists.
struct BadgeListRules {
    // The owned badges in club order (a stable sort, so copies of one club keep their loading
    // order), filtered by club name (case-sensitive, within the clean name). With `duplicates` only
    // the spare copies stay: every copy of a club but the first one that passed the name filter.
    static std::vector<cards::InventoryItemPtr> ownedList(std::vector<cards::InventoryItemPtr> items,
                                                          const QString& clubName, bool duplicates);
    // Every catalogue club whose clean name holds the filter, in club order.
    static std::vector<std::shared_ptr<const cards::Club>> allList(const cards::ClubDao& clubs,
                                                                   const QString& clubName);
};

// Quick sells one owned badge as one unit of work: its row goes and its club's quick-sell value is
// credited to `wallet`. Selling the last copy of the equipped badge sets the club badge back to 99
// once the sale has committed. A badge on the market, or one already gone, is refused and nothing
// changes.
std::optional<storage::LedgerError> quickSellBadge(const packs::InventoryItemDao& items,
                                                   const cards::InventoryItem& item,
                                                   const storage::GameEnvironmentData& wallet);

} // namespace zorv::customization
