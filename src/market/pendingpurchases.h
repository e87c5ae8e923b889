#pragma once

#include "storage/ledger.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zorv::market {

struct MarketServices;

// A purchase this device asked the server for and has not settled yet. The row is written before
// "buyItem" is sent and goes in the unit that applies the purchase (or once the server took it
// back), so a kill at any instant leaves either the purchase applied or this row to finish it.
struct PendingPurchase {
    QString requestId;
    bool forCard = true;
    std::int64_t itemId = 0;
    // The most the player agreed to pay.
    std::int64_t maxPrice = 0;
    // Set once the server said the sale stands (the seller collected it): the price to charge.
    std::optional<std::int64_t> settledPrice;
    bool operator==(const PendingPurchase&) const = default;
};

// The device's table of pending purchases. Every write is its own ledger unit, or joins the one
// under way on this thread; a full device refuses it.
class PendingPurchases {
public:
    PendingPurchases() = delete;
    static std::optional<storage::LedgerError> remember(const PendingPurchase& purchase);
    // Removes the row; joins the caller's unit when there is one.
    static void forget(const QString& requestId);
    static std::optional<storage::LedgerError> owe(const QString& requestId, std::int64_t price);
    static std::optional<PendingPurchase> find(const QString& requestId);
    static std::vector<PendingPurchase> all();
};

// Finishes the pending purchases no screen is busy with: at start-up, after each purchase's
// answer and when a buy dialog closes, again after a growing delay while the server does not
// answer, and when the balance changes while a purchase waits for coins.
//
// A row without a settled price is taken back first ("cancelPurchase"), never bought again: the
// server may never have seen the request (then the cancel makes a late "buyItem" of it buy
// nothing, where sending "buyItem" again would make a new purchase nobody is waiting for), or it
// sold under it and nobody collected yet (then the listing is on sale again and nobody paid or
// got anything). Only when the seller collected first does the sale stand; then "buyItem" under
// the same request id gives its first answer again, with the settled price, and the purchase is
// applied. A purchase this club cannot take now (not enough coins) stays, with its price, until it
// can, and the player is told.
class PendingPurchaseSettler {
public:
    using Later = std::function<void(int ms, std::function<void()> task)>;
    static constexpr int kFirstRetryMs = 2000;
    static constexpr int kLongestRetryMs = 30000;

    explicit PendingPurchaseSettler(Later later);
    ~PendingPurchaseSettler();
    PendingPurchaseSettler(const PendingPurchaseSettler&) = delete;
    PendingPurchaseSettler& operator=(const PendingPurchaseSettler&) = delete;

    // Waits on the UI thread's event loop (the game's settler).
    static Later onEventLoop();

    // A screen still working on a purchase keeps it from being taken back under it.
    void hold(const QString& requestId);
    void release(const QString& requestId);

    // Finishes every pending purchase that is neither held nor being asked about already.
    void settle(const MarketServices& services);
    // Rows being asked about or waiting for their retry.
    std::size_t busy() const { return m_busy.size(); }
    // True while this settler lives: an answer or a closing screen that may come after it checks.
    std::shared_ptr<const bool> alive() const { return m_alive; }

private:
    struct Busy {
        bool asking = false;
        bool retrying = false;
        int delayMs = kFirstRetryMs;
    };
    void cancel(const MarketServices& services, const PendingPurchase& purchase);
    void collected(const MarketServices& services, const PendingPurchase& purchase);
    void applyOwed(const MarketServices& services, const PendingPurchase& purchase, std::int64_t price);
    void retry(const MarketServices& services, const QString& requestId);
    void done(const QString& requestId);
    // Settles again whenever the balance changes, while a purchase waits for coins.
    void watchCoins(const MarketServices& services);

    Later m_later;
    std::map<QString, int> m_held;
    std::map<QString, Busy> m_busy;
    std::set<QString> m_told;
    QObject m_context;
    QPointer<QObject> m_watched;
    QMetaObject::Connection m_coins;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::market
