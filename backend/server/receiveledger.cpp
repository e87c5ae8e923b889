/*
 * Keeps the sums of bytes in hand by having each receipt add its amount when made and add the
 * negative when destroyed. One mutex guards both maps and the change counter; the total is atomic,
 * so it can be read without that lock.
 */
#include "backend/server/receiveledger.h"

namespace zorv::backend {

ReceiveLedger::ReceiveLedger(const ServerLimits& limits)
    : m_perAddress(limits.maxReceiveBytesPerAddress)
    , m_perPlayer(limits.maxReceiveBytesPerPlayer)
    , m_all(limits.maxReceiveBytes) {}

void ReceiveLedger::add(const QString& client, const std::string& player, qint64 bytes) {
    if (bytes == 0) return;
    std::lock_guard lock(m_lock);
    m_total += bytes;
    // An entry that falls to nothing stays until the next sweep: a request's bytes come and go
    // within it, and an entry made and dropped for each was four allocations a request.
    if (qint64& from = m_byAddress[client]; (from += bytes) < 0) from = 0;
    if (!player.empty())
        if (qint64& by = m_byPlayer[player]; (by += bytes) < 0) by = 0;
    // A receipt makes two changes, so the sweep comes about every 2048 requests.
    if (++m_changes % kSweepEvery == 0) {
        std::erase_if(m_byAddress, [](const auto& entry) { return entry.second == 0; });
        std::erase_if(m_byPlayer, [](const auto& entry) { return entry.second == 0; });
    }
}

// Being exactly at a budget is not over it: with 1000, 1001 bytes are. A budget of 0 or less is
// not checked.
bool ReceiveLedger::over(const QString& client, const std::string& player) const {
    if (m_all > 0 && m_total.load() > m_all) return true;
    std::lock_guard lock(m_lock);
    if (m_perAddress > 0)
        if (const auto it = m_byAddress.find(client); it != m_byAddress.end() && it->second > m_perAddress)
            return true;
    if (m_perPlayer > 0 && !player.empty())
        if (const auto it = m_byPlayer.find(player); it != m_byPlayer.end() && it->second > m_perPlayer)
            return true;
    return false;
}

Receipt::Receipt(std::shared_ptr<ReceiveLedger> ledger, std::shared_ptr<std::atomic<qint64>> connection,
                 QString client, std::shared_ptr<const std::string> player, qint64 bytes)
    : m_ledger(std::move(ledger))
    , m_connection(std::move(connection))
    , m_client(std::move(client))
    , m_player(std::move(player))
    , m_bytes(bytes) {
    *m_connection += m_bytes;
    // Reads the members because the parameters have been moved from; none of the three pointers
    // may be null, and no player is an empty string.
    m_ledger->add(m_client, *m_player, m_bytes);
}

Receipt::~Receipt() {
    *m_connection -= m_bytes;
    m_ledger->add(m_client, *m_player, -m_bytes);
}

} // namespace zorv::backend
