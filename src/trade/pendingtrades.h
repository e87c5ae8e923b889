#pragma once

#include "online/onlinecloud.h"
#include "trade/tradeexchange.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorv::trade {

struct TradeContext;

// The trades this device sent to the server's check and has not settled yet. A trade the app lost
// between the check and the outcome (a kill, a lost connection) is asked for again, so both clubs
// end changed or neither does.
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

// Where a device keeps its pending trades and how it applies one: the game's table and club, or a
// test's own.
struct PendingTradeBook {
    std::function<std::vector<PendingTrades::Entry>()> all;
    std::function<void(const QString& tradeId)> forget;
    std::function<ApplyResult(const SettledTrade&)> apply;
};

// Settles the pending trades from the server's record: a completed one is applied (once, by its
// id), a failed one forgotten. One the server could not be asked about (no connection) or still
// holds open is asked about again, sooner when the record changes or the connection comes back
// (the record's listener hears a fresh snapshot then), at the latest after the retry delay, which
// grows while nothing answers. One this club refuses to apply is kept for the next `settle`.
class PendingTradeSettler {
public:
    using Later = std::function<void(int ms, std::function<void()> task)>;
    static constexpr int kFirstRetryMs = 2000;
    static constexpr int kLongestRetryMs = 30000;

    PendingTradeSettler(std::shared_ptr<online::OnlineCloud> cloud, PendingTradeBook book, Later later);
    ~PendingTradeSettler();
    PendingTradeSettler(const PendingTradeSettler&) = delete;
    PendingTradeSettler& operator=(const PendingTradeSettler&) = delete;

    // Asks about every pending trade that is not being asked about already.
    void settle();
    // Trades still being watched.
    std::size_t watching() const { return m_watches.size(); }

private:
    struct Watch {
        std::vector<std::int64_t> given;
        std::optional<online::OnlineCloud::Token> listener;
        bool asking = false;
        bool retrying = false;
        int delayMs = kFirstRetryMs;
    };
    void signedIn(bool ok);
    // Listens to the trade's record and asks about it.
    void watch(const QString& tradeId);
    void ask(const QString& tradeId);
    void answered(const QString& tradeId, const std::optional<cloud::Json>& answer);
    void retry(const QString& tradeId);
    void drop(const QString& tradeId);
    std::vector<QString> ids() const;

    std::shared_ptr<online::OnlineCloud> m_cloud;
    PendingTradeBook m_book;
    Later m_later;
    std::map<QString, Watch> m_watches;
    bool m_signingIn = false;
    bool m_signedIn = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The game's: the table above, applied to the context's club. The context keeps the settler, so a
// second call (at start-up, when a trade screen closes) joins the one already asking.
void settlePendingTrades(const TradeContext& context);

} // namespace zorv::trade
