#include "trade/pendingtrades.h"

#include "storage/databaseutils.h"
#include "storage/table.h"
#include "trade/tradecontext.h"
#include "trade/tradeexchange.h"
#include "trade/traderecords.h"

#include <QStringList>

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

void settlePendingTrades(const TradeContext& context) {
    if (!context.canTrade()) return;
    const auto pending = PendingTrades::all();
    if (pending.empty()) return;
    auto cloud = context.cloud();
    if (!cloud) return;
    // Copies: the answers may come after the caller's frame is gone.
    auto* cards = context.cardService;
    const auto* catalogue = context.cardDao;
    auto* wallet = context.wallet;
    const auto finished = context.tradeFinished;
    cloud->signIn([cloud, pending, cards, catalogue, wallet, finished](const std::optional<QString>& uid) {
        if (!uid) return;
        for (const auto& entry : pending)
            cloud->call(
                QStringLiteral("getTradeOutcome"), {{"tradeId", entry.tradeId.toStdString()}},
                [entry, cards, catalogue, wallet, finished](const std::optional<cloud::Json>& answer) {
                    const auto outcome = answer ? decodeTradeOutcome(*answer) : std::nullopt;
                    if (!outcome || outcome->kind == TradeOutcome::Kind::Pending) return;
                    if (outcome->kind == TradeOutcome::Kind::Completed) {
                        const SettledTrade settled{entry.tradeId, entry.givenInventoryIds,
                                                   outcome->oppCardIds, outcome->offerCoins,
                                                   outcome->oppCoins};
                        if (applyTrade(*cards, *catalogue, *wallet, settled, finished) ==
                            ApplyResult::Refused)
                            return; // kept: a later start tries again
                    }
                    PendingTrades::forget(entry.tradeId);
                });
    });
}

} // namespace zorv::trade
