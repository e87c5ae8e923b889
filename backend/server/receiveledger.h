#pragma once

// The ledger of bytes received and not yet handled, by client address, by player and in all, and
// the receipt each request carries for its bytes. It owns only those sums; it reads no socket and
// pauses none: the socket worker asks it whether a budget is passed and holds back the reading.

#include "backend/server/serverlimits.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorv::backend {

// Bytes received and not yet handled, by client address, by player and in all, shared by every
// socket and request thread. A Receipt travels with each request and gives its bytes back when
// the request goes, run or dropped, wherever that happens.
class ReceiveLedger {
public:
    explicit ReceiveLedger(const ServerLimits& limits);

    // `bytes` more (or, negative, fewer) under the client's address, the player (none: "") and
    // in all; an address's or a player's sum never falls below nothing.
    void add(const QString& client, const std::string& player, qint64 bytes);

    // Whether the address, the player or the server is past its budget.
    bool over(const QString& client, const std::string& player) const;

    qint64 total() const { return m_total.load(); }

private:
    const qint64 m_perAddress;
    const qint64 m_perPlayer;
    const qint64 m_all;
    static constexpr quint64 kSweepEvery = 4096;
    mutable std::mutex m_lock;
    // Hashed: a request's bytes are counted as it comes and as it goes, each time under its
    // address and player, and ordered maps of thousands of players compared names a dozen times.
    std::unordered_map<QString, qint64> m_byAddress;
    std::unordered_map<std::string, qint64> m_byPlayer;
    quint64 m_changes = 0;
    std::atomic<qint64> m_total{0};
};

// One received request's bytes, counted under its connection, address, player and the server
// for as long as any copy of it is held.
class Receipt {
public:
    Receipt(std::shared_ptr<ReceiveLedger> ledger, std::shared_ptr<std::atomic<qint64>> connection,
            QString client, std::shared_ptr<const std::string> player, qint64 bytes);
    ~Receipt();
    Receipt(const Receipt&) = delete;
    Receipt& operator=(const Receipt&) = delete;

private:
    std::shared_ptr<ReceiveLedger> m_ledger;
    std::shared_ptr<std::atomic<qint64>> m_connection;
    QString m_client;
    // The connection's player when it arrived, shared by its requests (no copy each).
    std::shared_ptr<const std::string> m_player;
    qint64 m_bytes;
};
using Ticket = std::shared_ptr<Receipt>;

} // namespace zorv::backend
