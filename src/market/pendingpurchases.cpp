/*
 * Keeps a table of purchases that were asked for but not settled, and works to get them reversed
 * or applied. settle walks the rows: one with a settled price goes to applyOwed, another to
 * cancel, which leads to a reversal, to collected (asks for the price, stores it, applies it) or
 * to retry. m_busy keeps requests for the same row from overlapping and carries its retry delay,
 * while m_held leaves out rows a screen is working on. Server answers arrive in callbacks, which
 * check a shared alive flag before they touch the settler.
 */
#include "market/pendingpurchases.h"

#include "market/marketcloud.h"
#include "market/marketserver.h"
#include "market/marketservices.h"

#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/table.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace zorv::market {

namespace {

const storage::Table kPending("PendingPurchases");
const storage::Column<qint64> kId("id");
const storage::Column<QString> kRequestId("requestId");
const storage::Column<bool> kForCard("forCard");
const storage::Column<qint64> kItemId("itemId");
const storage::Column<qint64> kMaxPrice("maxPrice");
const storage::Column<std::optional<qint64>> kSettledPrice("settledPrice");

storage::Connection open() {
    return storage::DatabaseUtils::openConnection(kPending,
                                                  {kId.primaryKey(), kRequestId.unique(), kForCard.def(),
                                                   kItemId.def(), kMaxPrice.def(), kSettledPrice.def()});
}

// Filled by position, so this list has to follow the member order of PendingPurchase. The id is
// left out: it serves for the ordering in all().
PendingPurchase fromRow(const storage::Row& row) {
    return {row[kRequestId], row[kForCard], row[kItemId], row[kMaxPrice], row[kSettledPrice]};
}

} // namespace

std::optional<storage::LedgerError> PendingPurchases::remember(const PendingPurchase& purchase) {
    return storage::Ledger::run([&](storage::Connection&) {
        auto db = open();
        // requestId is unique, so remembering the same request again replaces its row, settled
        // price included.
        kPending.insertOrReplace(db, {kRequestId.set(purchase.requestId), kForCard.set(purchase.forCard),
                                      kItemId.set(purchase.itemId), kMaxPrice.set(purchase.maxPrice),
                                      kSettledPrice.set(purchase.settledPrice)});
    });
}

void PendingPurchases::forget(const QString& requestId) {
    auto db = open();
    kPending.remove(db, kRequestId == requestId);
}

std::optional<storage::LedgerError> PendingPurchases::owe(const QString& requestId, std::int64_t price) {
    return storage::Ledger::run([&](storage::Connection&) {
        auto db = open();
        kPending.update(db, {kSettledPrice.set(price)}, kRequestId == requestId);
    });
}

std::optional<PendingPurchase> PendingPurchases::find(const QString& requestId) {
    auto db = open();
    return db.first(kPending.where(kRequestId == requestId), fromRow);
}

std::vector<PendingPurchase> PendingPurchases::all() {
    auto db = open();
    return db.map(kPending.select().orderBy(kId.asc()), fromRow);
}

PendingPurchaseSettler::PendingPurchaseSettler(Later later)
    : m_later(std::move(later)) {}

// Callbacks hold their own copy of the pointer, so the flag outlives the settler and tells them
// not to use `this`.
PendingPurchaseSettler::~PendingPurchaseSettler() {
    *m_alive = false;
}

PendingPurchaseSettler::Later PendingPurchaseSettler::onEventLoop() {
    return [](int ms, std::function<void()> task) {
        // With the application object as context, the task runs on that object's thread and is
        // dropped if the application is gone first.
        QTimer::singleShot(ms, QCoreApplication::instance(), std::move(task));
    };
}

// Holds are counted: after two holds of a request, one release still leaves it held.
void PendingPurchaseSettler::hold(const QString& requestId) {
    ++m_held[requestId];
}

void PendingPurchaseSettler::release(const QString& requestId) {
    const auto it = m_held.find(requestId);
    if (it != m_held.end() && --it->second <= 0) m_held.erase(it);
}

void PendingPurchaseSettler::settle(const MarketServices& services) {
    if (!services.ready()) return;
    for (const auto& purchase : PendingPurchases::all()) {
        if (m_held.count(purchase.requestId)) continue;
        const auto it = m_busy.find(purchase.requestId);
        // An entry with both flags down does not block the row; it is there to carry the grown
        // delay into the next try.
        if (it != m_busy.end() && (it->second.asking || it->second.retrying)) continue;
        if (purchase.settledPrice)
            applyOwed(services, purchase, *purchase.settledPrice);
        else
            cancel(services, purchase);
    }
}

void PendingPurchaseSettler::cancel(const MarketServices& services, const PendingPurchase& purchase) {
    // Raised before the call, so a settle that runs before the answer skips this row.
    m_busy[purchase.requestId].asking = true;
    services.cloud().cancelPurchase(purchase.requestId, [this, alive = m_alive, services,
                                                         purchase](std::optional<std::int64_t> res) {
        if (!*alive) return;
        m_busy[purchase.requestId].asking = false;
        if (res == reversal::kReversed) {
            // Nobody paid or got anything: the row goes, with nothing else to change.
            storage::Ledger::run([&](storage::Connection&) { PendingPurchases::forget(purchase.requestId); });
            return done(purchase.requestId);
        }
        if (res == reversal::kCollected) return collected(services, purchase);
        // A missing answer equals neither code, so it ends up here, as does a code not handled
        // above.
        retry(services, purchase.requestId);
    });
}

void PendingPurchaseSettler::collected(const MarketServices& services, const PendingPurchase& purchase) {
    m_busy[purchase.requestId].asking = true;
    // The same request id: the server answers what it settled then, never a new purchase.
    services.cloud().buyItem(
        purchase.itemId, purchase.forCard, purchase.maxPrice, services.buyerAccount(), purchase.requestId,
        [this, alive = m_alive, services, purchase](std::optional<BuyItemResult> answer) {
            if (!*alive) return;
            m_busy[purchase.requestId].asking = false;
            if (!answer || answer->res != buy::kBought) {
                qWarning().noquote() << "Market purchase" << purchase.requestId
                                     << "stands but its price was not given:"
                                     << (answer ? QString::number(answer->res) : QStringLiteral("no answer"));
                // The row still has no settled price, so the next settle starts over with cancel.
                return retry(services, purchase.requestId);
            }
            // Kept first, so a refusal below leaves the price to apply later without asking again.
            PendingPurchases::owe(purchase.requestId, answer->price);
            applyOwed(services, purchase, answer->price);
        });
}

void PendingPurchaseSettler::applyOwed(const MarketServices& services, const PendingPurchase& purchase,
                                       std::int64_t price) {
    const auto applied = applyPurchase(services, purchase.requestId, purchase.forCard, purchase.itemId, price,
                                       QVariant::fromValue<qlonglong>(purchase.itemId));
    // Drops the busy entry whatever the outcome: a refused purchase must be free for a later
    // settle to pick up.
    done(purchase.requestId);
    if (applied == PurchaseApplied::AlreadyApplied) return;
    if (applied == PurchaseApplied::Refused) watchCoins(services);
    // A purchase that keeps waiting is told of once a run, not at every retry of another.
    if (applied == PurchaseApplied::Refused && !m_told.insert(purchase.requestId).second) return;
    if (services.purchaseNotice)
        services.purchaseNotice(purchaseNoticeText(applied, price, services.coins()));
}

void PendingPurchaseSettler::retry(const MarketServices& services, const QString& requestId) {
    auto& busy = m_busy[requestId];
    // One timer at a time for a request. Without a timer function the row waits for the next call
    // of settle.
    if (busy.retrying || !m_later) return;
    busy.retrying = true;
    const int delay = busy.delayMs;
    // The waits run 2000, 4000, 8000, 16000 and then 30000 ms, as doubling to 32000 meets the cap.
    // They start afresh once done has dropped the entry.
    busy.delayMs = std::min(2 * busy.delayMs, kLongestRetryMs);
    m_later(delay, [this, alive = m_alive, services, requestId] {
        if (!*alive) return;
        const auto it = m_busy.find(requestId);
        if (it == m_busy.end()) return;
        it->second.retrying = false;
        // Goes through the whole table, so other rows that are free get their turn as well.
        settle(services);
    });
}

// Watches one environment at a time. The receiver is the member m_context, so the connection ends
// with the settler and its lambda needs no alive check.
void PendingPurchaseSettler::watchCoins(const MarketServices& services) {
    // m_watched turns null when the environment is destroyed, so a new one at the same address is
    // not taken for the old.
    if (!services.environment || m_watched == services.environment) return;
    QObject::disconnect(m_coins);
    m_watched = services.environment;
    // Queued: the balance changes as another action commits, and the purchase lands as an action of
    // its own after it.
    m_coins = QObject::connect(
        services.environment, &storage::GameEnvironmentData::coinsChanged, &m_context,
        [this, services] { settle(services); }, Qt::QueuedConnection);
}

void PendingPurchaseSettler::done(const QString& requestId) {
    m_busy.erase(requestId);
}

} // namespace zorv::market
