#include "backend/store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>
#include <unordered_map>

namespace zorv::backend {

namespace {
using TurnClock = std::chrono::steady_clock;

// Each player's turns of each key: a budget refilled at the minute's rate, up to a third of it.
struct TurnBudget {
    double tokens = 0;
    TurnClock::time_point refilled;
};

struct TurnCounts {
    // Read on every turn, without the lock.
    std::atomic<int> waitMs{TurnLimits{}.waitMs};
    std::atomic<int> waiters{TurnLimits{}.waiters};
    std::atomic<int> perMinute{TurnLimits{}.turnsPerPlayerPerMinute};
    std::mutex lock;
    std::unordered_map<std::string, TurnBudget> budgets;
    TurnClock::time_point swept;
    std::atomic<int> waiting{0};
    // "<player>\n<key>" -> units of that player in this process that hold the key or wait for it.
    std::unordered_map<std::string, int> inTurn;
};

TurnCounts& turnCounts() {
    static TurnCounts counts;
    return counts;
}

thread_local std::string t_caller;

double burstOf(int perMinute) {
    return std::max(1.0, perMinute / 3.0);
}

// A player who waited for a turn this few times lately (his share nearly whole) waits rarely.
constexpr double kRareWaits = 3;

// The places among the waiting threads kept for players who wait rarely: many accounts each
// waiting as often as their share lets them would otherwise hold every place, and a player who
// waits for his clan's log a moment, once in a while, was parked behind them with his connection's
// later requests (his reads) waiting too.
int reservedOf(int most) {
    return most > 1 ? std::max(1, most / 3) : 0;
}
} // namespace

void TurnGate::configure(const TurnLimits& limits) {
    TurnCounts& counts = turnCounts();
    std::lock_guard guard(counts.lock);
    counts.waitMs = limits.waitMs;
    counts.waiters = limits.waiters;
    counts.perMinute = limits.turnsPerPlayerPerMinute;
    counts.budgets.clear();
}

TurnLimits TurnGate::limits() {
    const TurnCounts& counts = turnCounts();
    return TurnLimits{counts.waitMs.load(), counts.waiters.load(), counts.perMinute.load()};
}

TurnGate::Caller::Caller(const std::string& player)
    : m_before(std::exchange(t_caller, player)) {}

TurnGate::Caller::~Caller() {
    t_caller = std::move(m_before);
}

std::string TurnGate::enter(const std::string& key) {
    if (t_caller.empty()) return {};
    std::string token = t_caller + '\n' + key;
    TurnCounts& counts = turnCounts();
    std::lock_guard guard(counts.lock);
    ++counts.inTurn[token];
    return token;
}

void TurnGate::leave(const std::string& token) {
    TurnCounts& counts = turnCounts();
    std::lock_guard guard(counts.lock);
    const auto it = counts.inTurn.find(token);
    if (it != counts.inTurn.end() && --it->second <= 0) counts.inTurn.erase(it);
}

bool TurnGate::takeTurn(const std::string& key) {
    // Housekeeping (a sweep) and sign-ins are nobody's turns.
    if (t_caller.empty()) return false;
    TurnCounts& counts = turnCounts();
    const int perMinute = counts.perMinute.load();
    if (perMinute <= 0) return true;
    std::lock_guard guard(counts.lock);
    // Only a wait behind the player's own other call counts: one that keeps several calls in one
    // queue. A wait for a turn that others hold is no use of his: while 200 accounts kept the
    // trade turn busy, an honest player's every search waited, spent his share and 28 % of his
    // searches ended "unavailable".
    const std::string token = t_caller + '\n' + key;
    const auto own = counts.inTurn.find(token);
    const bool charged = own != counts.inTurn.end() && own->second > 0;
    const auto now = TurnClock::now();
    const double rate = perMinute / 60.0;
    const double burst = burstOf(perMinute);
    // A budget refilled to the brim is as good as none: the players who went are forgotten.
    if (now - counts.swept > std::chrono::minutes(1)) {
        counts.swept = now;
        for (auto it = counts.budgets.begin(); it != counts.budgets.end();) {
            const double seconds = std::chrono::duration<double>(now - it->second.refilled).count();
            if (it->second.tokens + seconds * rate >= burst)
                it = counts.budgets.erase(it);
            else
                ++it;
        }
    }
    const auto kept = counts.budgets.find(token);
    if (kept == counts.budgets.end()) {
        if (!charged) return true;
        counts.budgets.emplace(token, TurnBudget{burst - 1, now});
        return burst - 1 >= burst - kRareWaits;
    }
    TurnBudget& budget = kept->second;
    const double seconds = std::chrono::duration<double>(now - budget.refilled).count();
    budget.tokens = std::min(burst, budget.tokens + seconds * rate);
    budget.refilled = now;
    if (!charged) return budget.tokens >= burst - kRareWaits;
    if (budget.tokens < 1) throw StoreBusy("this player took his share of the turns of " + key);
    budget.tokens -= 1;
    return budget.tokens >= burst - kRareWaits;
}

TurnGate::Waiting::Waiting(const std::string& key) {
    const bool rare = takeTurn(key);
    TurnCounts& counts = turnCounts();
    const int most = counts.waiters.load();
    const int taken = counts.waiting.fetch_add(1);
    if (most > 0 && (taken >= most || (!rare && taken >= most - reservedOf(most)))) {
        --counts.waiting;
        throw StoreTurnsTaken("too many request threads wait for a turn");
    }
    m_token = enter(key);
}

TurnGate::Waiting::~Waiting() {
    if (!m_token.empty()) leave(m_token);
    --turnCounts().waiting;
}

int TurnGate::waiting() {
    return turnCounts().waiting.load();
}

bool TurnGate::full() {
    const TurnCounts& counts = turnCounts();
    const int most = counts.waiters.load();
    return most > 0 && counts.waiting.load() >= most - reservedOf(most);
}

void Store::lockKey(const std::string& key, int waitMs) {
    if (!inTransaction()) return;
    lockKeyWaiting(key, waitMs > 0 ? waitMs : std::max(1, turnCounts().waitMs.load()));
    // Held to the unit's end: the player's next call that waits for it waits behind his own.
    if (auto token = TurnGate::enter(key); !token.empty()) m_turnsHeld.push_back(std::move(token));
}

void Store::leaveTurns() {
    for (const auto& token : m_turnsHeld)
        TurnGate::leave(token);
    m_turnsHeld.clear();
}

void Store::begin() {
    if (m_depth == 0) {
        m_failed = false;
        // Counted only once it has begun: a BEGIN that gives up (a busy file, a lost connection)
        // must not leave every later unit taken for a nested one that never commits.
        beginWork();
    }
    ++m_depth;
}

void Store::commit() {
    if (m_depth <= 0) return;
    if (--m_depth > 0) return;
    leaveTurns();
    if (m_failed) {
        // An inner scope rolled back: the whole unit goes.
        rollbackWork();
        m_afterCommit.clear();
        return;
    }
    try {
        commitWork();
    } catch (...) {
        m_afterCommit.clear();
        throw;
    }
    auto work = std::exchange(m_afterCommit, {});
    for (auto& w : work)
        w();
}

void Store::rollback() {
    if (m_depth <= 0) return;
    m_failed = true;
    if (--m_depth > 0) return;
    leaveTurns();
    m_afterCommit.clear();
    rollbackWork();
}

void Store::afterCommit(std::function<void()> work) {
    if (m_depth == 0)
        work();
    else
        m_afterCommit.push_back(std::move(work));
}

std::optional<StoredDocument> Store::createDocument(const std::string& path, const std::string& parent,
                                                    const std::string& id, const std::string& data,
                                                    const std::vector<std::string>& players) {
    if (document(path)) return std::nullopt;
    return putDocument(path, parent, id, data, players);
}

std::vector<std::string> playersNamed(const Json& data) {
    std::vector<std::string> out;
    if (!data.is_object()) return out;
    const auto it = data.find("players");
    if (it == data.end() || !it->is_array()) return out;
    for (const auto& player : *it)
        if (player.is_string() && std::find(out.begin(), out.end(), player.get<std::string>()) == out.end())
            out.push_back(player.get<std::string>());
    return out;
}

std::vector<StoredDocument> Store::firstDocuments(const std::string& parent, const std::string& player,
                                                  std::size_t limit) {
    std::vector<StoredDocument> page;
    for (auto& doc : documents(parent)) {
        if (page.size() >= limit) break;
        const auto named = playersNamed(doc.data);
        if (player.empty() || std::find(named.begin(), named.end(), player) != named.end())
            page.push_back(std::move(doc));
    }
    return page;
}

bool Store::insertUserWithin(const UserRecord& user, std::int64_t most) {
    if (most > 0 && userCount() >= most) return false;
    insertUser(user);
    return true;
}

std::vector<StoredDocument> Store::documentsAfter(const std::string& parent, const StoredDocument* after,
                                                  std::size_t limit) {
    // In the order of documents(): by creation, then by path (documents made before creations
    // were counted share theirs).
    std::vector<StoredDocument> page;
    for (auto& doc : documents(parent)) {
        if (page.size() >= limit) break;
        if (!after || std::tie(doc.createSeq, doc.path) > std::tie(after->createSeq, after->path))
            page.push_back(std::move(doc));
    }
    return page;
}

std::vector<std::pair<std::string, std::int64_t>>
Store::trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection) {
    std::vector<std::pair<std::string, std::int64_t>> removed;
    const auto docs = documents(parent);
    if (docs.size() <= keep) return removed;
    // In creation order: the first ones are past the newest `keep`.
    for (std::size_t i = 0; i + keep < docs.size(); ++i) {
        for (const auto& inner : documents(docs[i].path + "/" + subcollection))
            if (const auto seq = removeDocument(inner.path)) removed.emplace_back(inner.path, *seq);
        if (const auto seq = removeDocument(docs[i].path)) removed.emplace_back(docs[i].path, *seq);
    }
    return removed;
}

bool StoreSnapshot::sees(std::int64_t txid) const {
    if (txid < xmin) return true;
    if (txid >= xmax) return false;
    return std::find(running.begin(), running.end(), txid) == running.end();
}

std::optional<StoreSnapshot> StoreSnapshot::parse(const std::string& text) {
    StoreSnapshot snapshot;
    const auto first = text.find(':');
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    char* end = nullptr;
    snapshot.xmin = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + first) return std::nullopt;
    snapshot.xmax = std::strtoll(text.c_str() + first + 1, &end, 10);
    if (end != text.c_str() + second) return std::nullopt;
    std::stringstream running(text.substr(second + 1));
    for (std::string id; std::getline(running, id, ',');) {
        if (id.empty()) continue;
        snapshot.running.push_back(std::strtoll(id.c_str(), &end, 10));
        if (*end != '\0') return std::nullopt;
    }
    if (snapshot.xmin <= 0 || snapshot.xmax < snapshot.xmin) return std::nullopt;
    return snapshot;
}

void pauseBeforeRetry(int attempt) {
    // 1, 2, 4, 8 ms at most, then 16 for every later attempt: a collision is settled in a few
    // round trips, and a request thread must not sit long while its other sockets wait.
    const int shift = std::clamp(attempt - 2, 0, 4);
    thread_local std::minstd_rand random{std::random_device{}()};
    const int limitUs = 1000 << shift;
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, limitUs)(random)));
}

} // namespace zorv::backend
