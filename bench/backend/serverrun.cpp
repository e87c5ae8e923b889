/*
 * Prepares the surroundings of a benchmark run and reads CPU use from the kernel's counters in
 * /proc. The CPU functions share one parser and return totals since a process began, so the cost
 * of a load is the difference between two readings. postmasterPid() supplies the pid that
 * clusterCpuSeconds() takes, with 0 passing through as "no cluster".
 */
#include "serverrun.h"

#include "backend/store.h"
#include "market/marketstore.h"

#include <QTcpSocket>
#include <QThread>

#include <pqxx/pqxx>

#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zorv::bench {
namespace {
// The fields of /proc/<pid>/stat after the name (field 3 is the state); none for a process that
// is gone (one of PostgreSQL's short-lived workers ends while it is read).
std::vector<std::string> statFields(const std::string& pid) {
    std::string text;
    try {
        // A file that cannot be opened throws nothing and leaves the text empty, which the search
        // for ')' below turns into no fields.
        std::ifstream stat("/proc/" + pid + "/stat");
        text.assign(std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return {};
    }
    // The name stands in parentheses and may itself hold spaces or ')', so only the last ')' marks
    // its end.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream in(text.substr(close + 2));
    // Three blanks keep the index equal to the field's number: the state lands at 3, the parent's
    // pid at 4, user and system ticks at 14 and 15.
    std::vector<std::string> fields{"", "", ""};
    for (std::string f; in >> f;)
        fields.push_back(f);
    return fields;
}

double ticksToSeconds(double ticks) {
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // An unprivileged process may raise its soft limit as far as the hard one, but no further.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

bool waitForPort(quint16 port, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Each try takes a fresh socket, and the deadline is checked only between tries, so the
        // last one may overrun it by about half a second.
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
        // ALTER SYSTEM is refused inside a transaction block, hence the nontransaction.
        pqxx::nontransaction q(db);
        q.exec("ALTER SYSTEM SET max_pred_locks_per_relation = 4096");
        q.exec("ALTER SYSTEM SET max_pred_locks_per_page = 64");
        // ALTER SYSTEM only writes the configuration file; the reload makes the running server
        // take the values up.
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
        // Offers 0, 400, 800, 1200 and 1600 all fall on card 150000, at 2000, 2444, 2888, 3332 and
        // 3776. `sellers` must not be empty, as its size is a divisor below.
        const std::int64_t card = kFirstCard + n % kListedCards;
        listings.addListing({sellers[std::size_t(n) % sellers.size()], "card", "g" + std::to_string(n), card,
                             2000 + 37 * (n % 97), std::nullopt, 0});
    }
    work.commit();
}

double cpuSeconds(long pid, bool children) {
    const auto f = statFields(std::to_string(pid));
    if (f.size() < 18) return 0;
    double ticks = std::stod(f[14]) + std::stod(f[15]);
    if (children) ticks += std::stod(f[16]) + std::stod(f[17]);
    return ticksToSeconds(ticks);
}

double clusterCpuSeconds(long postmaster) {
    // Besides a failed postmasterPid(), this keeps out parent pid 0, which the kernel gives to
    // processes such as init.
    if (postmaster <= 0) return 0;
    // The kernel adds a child's time to its parent only once it is waited for, so the reaped
    // children counted here and the living ones added below do not overlap.
    double total = cpuSeconds(postmaster, true);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        const auto f = statFields(name);
        if (f.size() < 16 || std::stol(f[4]) != postmaster) continue;
        total += ticksToSeconds(std::stod(f[14]) + std::stod(f[15]));
    }
    return total;
}

long postmasterPid(const std::string& clusterFolder) {
    std::ifstream in(clusterFolder + "/data/postmaster.pid");
    long pid = 0;
    in >> pid;
    // Still 0 when the file is missing, since a failed open leaves `pid` untouched.
    return pid;
}

} // namespace zorv::bench
