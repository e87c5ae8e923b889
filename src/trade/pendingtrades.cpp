/*
 * Keeps a table of trades that still await their outcome and brings each one to an end. settle()
 * loads the rows into m_watches and signs in; each trade then gets a listener on its record and a
 * getTradeOutcome call. A completed trade is applied and forgotten, one that ended otherwise is
 * just forgotten, and a pending or unreadable answer is asked again after a growing delay. Answers
 * may arrive inside the call that requests them, so marks are set before calls and watches are
 * looked up again after them. Callbacks check a copy of m_alive before they touch the settler.
 */
#include "trade/pendingtrades.h"

#include "storage/databaseutils.h"
#include "storage/table.h"
#include "trade/tradecontext.h"
#include "trade/tradeexchange.h"
#include "trade/traderecords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace zorv::trade {
namespace {
const storage::Table kPending("PendingTrades");
const storage::Column<qint64> kId("id");
const storage::Column<QString> kTradeId("tradeId");
const storage::Column<QString> kGiven("given");

storage::Connection open() {
    return storage::DatabaseUtils::openConnection(kPending,
                                                  {kId.primaryKey(), kTradeId.unique(), kGiven.def()});
}
} // namespace

void PendingTrades::remember(const QString& tradeId, const std::vector<std::int64_t>& givenInventoryIds) {
    QStringList ids;
    for (const auto id : givenInventoryIds)
        ids << QString::number(id);
    auto db = open();
    // The trade id is unique, so remembering a trade again replaces its row. Ids 12, 7 and 30 are
    // stored as "12,7,30", and all() splits them in the same order.
    kPending.insertOrReplace(db, {kTradeId.set(tradeId), kGiven.set(ids.join(QLatin1Char(',')))});
}

void PendingTrades::forget(const QString& tradeId) {
    auto db = open();
    kPending.remove(db, kTradeId == tradeId);
}

std::vector<PendingTrades::Entry> PendingTrades::all() {
    auto db = open();
    return db.map(kPending.select(), [](const storage::Row& row) {
        Entry e{row[kTradeId], {}};
        for (const auto& part : row[kGiven].split(QLatin1Char(','), Qt::SkipEmptyParts))
            e.givenInventoryIds.push_back(part.toLongLong());
        return e;
    });
}

PendingTradeSettler::PendingTradeSettler(std::shared_ptr<online::OnlineCloud> cloud, PendingTradeBook book,
                                         Later later)
    : m_cloud(std::move(cloud))
    , m_book(std::move(book))
    , m_later(std::move(later)) {}

// The mark falls first, so an answer or timer that comes later returns without using the destroyed
// object.
PendingTradeSettler::~PendingTradeSettler() {
    *m_alive = false;
    for (auto& [id, watch] : m_watches)
        if (watch.listener) m_cloud->removeListener(*watch.listener);
}

void PendingTradeSettler::settle() {
    if (!m_cloud || !m_book.all) return;
    // Watches already present keep their listener, delay and marks, so settle() may be called
    // repeatedly.
    for (const auto& entry : m_book.all())
        if (!m_watches.count(entry.tradeId)) m_watches[entry.tradeId].given = entry.givenInventoryIds;
    if (m_watches.empty() || m_signingIn) return;
    if (m_signedIn) {
        // By id: an answer may come at once and end its watch.
        for (const auto& id : ids())
            if (const auto it = m_watches.find(id);
                it != m_watches.end() && !it->second.asking && !it->second.retrying)
                watch(id);
        return;
    }
    // Set before the call, since signedIn() clears it and may run inside signIn(). Trades loaded
    // meanwhile are picked up by signedIn(), which goes through all watches.
    m_signingIn = true;
    m_cloud->signIn([this, alive = m_alive](const std::optional<QString>& uid) {
        if (*alive) signedIn(uid.has_value());
    });
}

void PendingTradeSettler::signedIn(bool ok) {
    m_signingIn = false;
    m_signedIn = ok;
    for (const auto& id : ids()) {
        if (!m_watches.count(id)) continue;
        if (ok)
            watch(id);
        else
            retry(id);
    }
}

void PendingTradeSettler::watch(const QString& tradeId) {
    // The record's listener: a change of the record, or the fresh snapshot a listener hears after
    // a reconnect, asks again at once.
    if (!m_watches[tradeId].listener) {
        const auto token =
            m_cloud->listen(QStringLiteral("TMatch/") + tradeId,
                            [this, alive = m_alive, tradeId](const cloud::DocumentSnapshot& s) {
                                if (!*alive || !s.error.isEmpty()) return;
                                const auto w = m_watches.find(tradeId);
                                if (w == m_watches.end() || w->second.asking) return;
                                // News of the record starts the delays over; a timer already
                                // running is left as it is.
                                w->second.delayMs = kFirstRetryMs;
                                ask(tradeId);
                            });
        // The listener fired during listen() and its answer ended the watch. drop() had no token
        // to remove then, so it is removed here.
        if (!m_watches.count(tradeId)) return m_cloud->removeListener(token);
        m_watches[tradeId].listener = token;
    }
    if (!m_watches[tradeId].asking) ask(tradeId);
}

// The watch must exist: operator[] would otherwise create one without given ids.
void PendingTradeSettler::ask(const QString& tradeId) {
    auto& watch = m_watches[tradeId];
    watch.asking = true;
    m_cloud->call(QStringLiteral("getTradeOutcome"), {{"tradeId", tradeId.toStdString()}},
                  [this, alive = m_alive, tradeId](const std::optional<cloud::Json>& answer) {
                      if (*alive) answered(tradeId, answer);
                  });
}

void PendingTradeSettler::answered(const QString& tradeId, const std::optional<cloud::Json>& answer) {
    const auto it = m_watches.find(tradeId);
    if (it == m_watches.end()) return;
    it->second.asking = false;
    const auto outcome = answer ? decodeTradeOutcome(*answer) : std::nullopt;
    // No answer, one that does not decode and a pending trade are treated alike: none of them
    // proves an end, so the row stays.
    if (!outcome || outcome->kind == TradeOutcome::Kind::Pending) return retry(tradeId);
    if (outcome->kind == TradeOutcome::Kind::Completed) {
        const SettledTrade settled{tradeId, it->second.given, outcome->oppCardIds, outcome->offerCoins,
                                   outcome->oppCoins};
        // Refused: kept in the table for the next settle; nothing changed.
        if (!m_book.apply || m_book.apply(settled) == ApplyResult::Refused) return drop(tradeId);
    }
    // Forgotten only after apply: if the program stops in between, the row remains and the trade
    // is asked about again.
    if (m_book.forget) m_book.forget(tradeId);
    drop(tradeId);
}

// Sets at most one timer per watch and doubles the delay for the next: with delayMs at 1000 this
// wait is 1000 and the following 2000, until kLongestRetryMs caps it. Without m_later, only the
// listener or another settle() asks again.
void PendingTradeSettler::retry(const QString& tradeId) {
    auto& watch = m_watches[tradeId];
    if (watch.retrying || !m_later) return;
    watch.retrying = true;
    const int delay = watch.delayMs;
    watch.delayMs = std::min(2 * watch.delayMs, kLongestRetryMs);
    m_later(delay, [this, alive = m_alive, tradeId] {
        if (!*alive) return;
        const auto it = m_watches.find(tradeId);
        if (it == m_watches.end()) return;
        // Cleared before settle(): if signing in fails there, retry() must be able to set a new
        // timer for this watch.
        it->second.retrying = false;
        if (!m_signedIn) return settle();
        if (!it->second.asking) ask(tradeId);
    });
}

// A copy of the keys, because watch() can erase entries while the caller loops.
std::vector<QString> PendingTradeSettler::ids() const {
    std::vector<QString> out;
    for (const auto& [id, watch] : m_watches)
        out.push_back(id);
    return out;
}

// Ends the watch in memory only; the table row is left to forget().
void PendingTradeSettler::drop(const QString& tradeId) {
    const auto it = m_watches.find(tradeId);
    if (it == m_watches.end()) return;
    if (it->second.listener) m_cloud->removeListener(*it->second.listener);
    m_watches.erase(it);
}

void settlePendingTrades(const TradeContext& context) {
    if (!context.canTrade()) return;
    // Built once and kept in the context, so later calls share its watches instead of asking
    // twice. With no cloud nothing is kept, and the next call tries again.
    if (!context.settler) {
        // Copies: the settler outlives the caller's frame.
        auto* cards = context.cardService;
        const auto* catalogue = context.cardDao;
        auto* wallet = context.wallet;
        const auto finished = context.tradeFinished;
        PendingTradeBook book;
        book.all = [] { return PendingTrades::all(); };
        book.forget = [](const QString& id) { PendingTrades::forget(id); };
        book.apply = [cards, catalogue, wallet, finished](const SettledTrade& settled) {
            return applyTrade(*cards, *catalogue, *wallet, settled, finished);
        };
        auto cloud = context.cloud();
        if (!cloud) return;
        context.settler = std::make_shared<PendingTradeSettler>(
            std::move(cloud), std::move(book), [](int ms, std::function<void()> task) {
                QTimer::singleShot(ms, QCoreApplication::instance(), std::move(task));
            });
    }
    context.settler->settle();
}

} // namespace zorv::trade
