#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zorv::cards {
class CardDao;
}
namespace zorv::packs {
class CardService;
}
namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::trade {

// This device's half of an exchange the server recorded as completed.
struct SettledTrade {
    QString tradeId;
    std::vector<std::int64_t> givenInventoryIds; // this club's copies that leave
    std::vector<std::int64_t> receivedCardIds;   // catalogue cards that arrive as new copies
    std::int64_t coinsGiven = 0;
    std::int64_t coinsReceived = 0;
};

enum class ApplyResult {
    Applied,
    AlreadyApplied, // the trade id was applied before: nothing changed
    Refused,        // a given copy is gone, a card is unknown, or the balance is short: nothing changed
};

// Applies the exchange in one unit of work on the game database: the given copies' rows go, the
// received cards become new copies (not first owner), the coin difference moves through the wallet
// and the trade id is recorded, all together or not at all. The club in memory follows the commit;
// `completed` runs after it, once per trade id.
ApplyResult applyTrade(packs::CardService& cards, const cards::CardDao& catalogue,
                       storage::GameEnvironmentData& wallet, const SettledTrade& trade,
                       const std::function<void()>& completed = {});

// The claim key under which a trade id is recorded as applied.
QString appliedKey(const QString& tradeId);

} // namespace zorv::trade
