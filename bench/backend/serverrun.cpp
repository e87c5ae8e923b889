#include "serverrun.h"

#include "backend/store.h"
#include "market/marketstore.h"

#include <QTcpSocket>
#include <QThread>

#include <pqxx/pqxx>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace zorv::bench {

void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

bool waitForPort(quint16 port, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(500)) return true;
        QThread::msleep(100);
    }
    return false;
}

bool setPredicateLockLimits(const std::string& connection) {
    try {
        pqxx::connection db(connection);
        pqxx::nontransaction q(db);
        q.exec("ALTER SYSTEM SET max_pred_locks_per_relation = 4096");
        q.exec("ALTER SYSTEM SET max_pred_locks_per_page = 64");
        q.exec("SELECT pg_reload_conf()");
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "predicate-lock limits not set: %s\n", e.what());
        return false;
    }
}

void seedListings(backend::Store& store, const std::vector<std::string>& sellers) {
    market::MarketStore::createTables(store);
    backend::StoreTransaction work(store);
    market::MarketStore listings(store);
    for (int n = 0; n < kListedCards * 5; ++n) {
        const std::int64_t card = kFirstCard + n % kListedCards;
        listings.addListing({sellers[std::size_t(n) % sellers.size()], "card", "g" + std::to_string(n), card,
                             2000 + 37 * (n % 97), std::nullopt, 0});
    }
    work.commit();
}

} // namespace zorv::bench
