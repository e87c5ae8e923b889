#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zorv::trade {

struct TradeContext;

// The trades this device sent to the server's check and has not settled yet. A trade the app lost
// between the check and the outcome (a kill, a lost connection) is asked for at the next start, so
// both clubs end changed or neither does.
class PendingTrades {
public:
    struct Entry {
        QString tradeId;
        std::vector<std::int64_t> givenInventoryIds;
    };

    static void remember(const QString& tradeId, const std::vector<std::int64_t>& givenInventoryIds);
    static void forget(const QString& tradeId);
    static std::vector<Entry> all();
};

// Asks the server how each pending trade ended: a completed one is applied (once, by its id), a
// failed one forgotten, one still open kept for the next time.
void settlePendingTrades(const TradeContext& context);

} // namespace zorv::trade
