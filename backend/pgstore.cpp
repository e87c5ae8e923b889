#include "backend/pgstore.h"

#include <pqxx/pqxx>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zorv::backend {
namespace {
// A notification's payload: "<seq>/<txid>:<path>" (the writing transaction's id), then " -" for a deletion or
// " =<data>" for a write whose data fits (a payload holds less than 8000 bytes); a bare one is read back from
// the table.
constexpr std::size_t kMaxNotifiedData = 7000;

class Receiver : public pqxx::notification_receiver {
public:
    Receiver(pqxx::connection& connection, const std::string& channel, std::vector<ChangeNotice>& out)
        : pqxx::notification_receiver(connection, channel)
        , m_out(out) {}
    void operator()(const std::string& payload, int) override {
        const auto colon = payload.find(':');
        if (colon == std::string::npos) return;
        ChangeNotice notice;
        try {
            const auto head = payload.substr(0, colon);
            const auto slash = head.find('/');
            notice.seq = std::stoll(head.substr(0, slash));
            if (slash != std::string::npos) notice.txid = std::stoll(head.substr(slash + 1));
        } catch (const std::exception&) {
            return;
        }
        const auto space = payload.find(' ', colon + 1);
        notice.path =
            payload.substr(colon + 1, space == std::string::npos ? std::string::npos : space - colon - 1);
        if (space != std::string::npos && space + 1 < payload.size()) {
            if (payload[space + 1] == '-') notice.removed = true;
            if (payload[space + 1] == '=') notice.data = payload.substr(space + 2);
        }
        m_out.push_back(std::move(notice));
    }

private:
    std::vector<ChangeNotice>& m_out;
};

StoredDocument documentFrom(const pqxx::row& row) {
    return {row[0].as<std::string>(), row[1].as<std::string>(),
            Json::parse(row[2].as<std::string>(), nullptr, false), row[3].as<std::int64_t>(),
            row[4].as<std::int64_t>()};
}

UserRecord userFrom(const pqxx::row& row) {
    return {row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::string>(),
            row[3].as<std::string>(), row[4].as<std::string>()};
}

const char* const kDocumentByPath =
    "SELECT doc_id, path, data, create_seq, update_seq FROM @.documents WHERE path = $1";
const char* const kUserByExternalId =
    "SELECT uid, provider, external_id, display_name, secret_hash FROM @.users"
    " WHERE provider = $1 AND external_id = $2";
const char* const kUserByUid =
    "SELECT uid, provider, external_id, display_name, secret_hash FROM @.users WHERE uid = $1";

// The integer types of a result's columns (pg_type oids), read as integers; every other column
// is read as text.
constexpr pqxx::oid kInt8 = 20;
constexpr pqxx::oid kInt2 = 21;
constexpr pqxx::oid kInt4 = 23;

// The error of a connection that went away (the server restarts or stops, the network broke)
// rather than of the statement.
bool connectionGone(const pqxx::sql_error& e) {
    const std::string& state = e.sqlstate();
    return state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0;
}

// A statement that reads and cannot write: it starts with SELECT and names nothing that writes
// or locks (a sequence, a notification, an advisory or row lock, a data-changing CTE).
bool plainSelect(const char* text) {
    std::string lower;
    for (const char* c = text; *c; ++c)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    const auto start = lower.find_first_not_of(" \t\n(");
    if (start == std::string::npos || lower.compare(start, 6, "select") != 0) return false;
    for (const char* word :
         {"insert", "update", "delete", "nextval", "setval", "notify", "lock", "for share"})
        if (lower.find(word) != std::string::npos) return false;
    return true;
}

// `lock` (an advisory lock's call) waiting at most `wait` (a text like '25ms', or a parameter),
// in one statement: the statement's own lock_timeout is set before the lock and put back after
// it, so the unit's later statements wait for their row locks as before.
std::string boundedLock(const std::string& lock, const std::string& wait) {
    return "SELECT " + lock +
           ", set_config('lock_timeout', bounded.before, true) FROM (SELECT current_setting('lock_timeout')"
           " AS before, set_config('lock_timeout', " +
           wait + ", true)) AS bounded";
}

// The rows the users' count is kept in (see PgStore::insertUserWithin).
constexpr std::int64_t kUserCountShards = 16;

std::int64_t keyOf(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return static_cast<std::int64_t>(hash);
}
} // namespace

class PgSession {
public:
    // How a unit of work runs, chosen before its first statement:
    //  - Serializable: a function reads records and writes from what it read, and two servers
    //    running it for the same player at once must not both succeed on the same old state (a
    //    daily reward claimed twice). The loser gets StoreConflict and runs again.
    //  - ByLocks: a unit that orders itself by locks (Store::orderByLocks); read committed.
    //  - Read: a unit that only reads (Store::beginAsRead). Repeatable read, read only: one
    //    snapshot for all its statements, as a serializable unit has, but without the predicate
    //    locks. No rule depends on a read's isolation: a unit that commits nothing cannot break
    //    what the serializable units keep (money, listings, claims, queues), and whatever the
    //    player does with its answer is a unit of its own, checked then. Its first write is
    //    refused (StoreNeedsWrite) and the unit is run again from the start as serializable.
    //  - OneRead: a read expected to make one statement (Store::beginAsRead with `single`): the
    //    statement is sent alone, one round trip, and is its own snapshot; a second statement is
    //    refused (StoreNeedsSnapshot) and the unit runs again as a Read.
    enum class Mode { Serializable, ByLocks, Read, OneRead };

    explicit PgSession(std::string connection)
        : m_connection(std::move(connection)) {
        connect();
    }
    ~PgSession() { drop(); }
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;

    std::uint64_t generation() const { return m_generation; }
    int socket() const { return m_conn ? m_conn->sock() : -1; }

    // Hears the channel from now on, and again after every reconnect.
    void listen(const std::string& channel) {
        if (!m_channels.insert(channel).second) return;
        if (m_conn) m_receivers.push_back(std::make_unique<Receiver>(*m_conn, channel, m_changes[channel]));
    }

    std::vector<ChangeNotice> take(const std::string& channel) {
        // Inside a unit the connection is busy with it; notices wait for the next poll.
        if (!m_owner) guarded([&] { live().get_notifs(); });
        auto it = m_changes.find(channel);
        if (it == m_changes.end()) return {};
        return std::exchange(it->second, {});
    }

    // What every channel heard, read from the connection once.
    std::map<std::string, std::vector<ChangeNotice>> takeAll() {
        if (!m_owner) guarded([&] { live().get_notifs(); });
        // The receivers hold on to each channel's list: the lists are emptied, not the map.
        std::map<std::string, std::vector<ChangeNotice>> heard;
        for (auto& [channel, notices] : m_changes)
            if (!notices.empty()) heard[channel] = std::exchange(notices, {});
        return heard;
    }

    // Translates the database's errors: a collision becomes StoreConflict; a lost connection is
    // dropped (made again on the next unit) and becomes StoreUnavailable; a write in a read unit
    // becomes StoreNeedsWrite. A statement of a unit that failed fails the unit: PostgreSQL
    // would answer the unit's COMMIT with a rollback, which must not pass for a commit.
    template <typename F> auto guarded(F&& work) -> decltype(work()) {
        try {
            return work();
        } catch (const pqxx::statement_completion_unknown& e) {
            drop();
            throw StoreUnavailable(e.what());
        } catch (const pqxx::transaction_rollback& e) {
            m_failed = true;
            throw StoreConflict(e.what());
        } catch (const pqxx::in_doubt_error& e) {
            drop();
            throw StoreUnavailable(e.what());
        } catch (const pqxx::broken_connection& e) {
            drop();
            throw StoreUnavailable(e.what());
        } catch (const pqxx::sql_error& e) {
            if (!connectionGone(e) && m_conn && m_conn->is_open()) {
                m_failed = true;
                // lock_not_available: a bounded lock wait ran out (see boundedLock).
                if (e.sqlstate() == "55P03") throw StoreBusy(e.what());
                if (e.sqlstate() == "25006" && m_mode == Mode::Read) {
                    m_wantsWrite = true;
                    throw StoreNeedsWrite(e.what());
                }
                throw;
            }
            drop();
            throw StoreUnavailable(e.what());
        } catch (const pqxx::failure& e) {
            if (m_conn && m_conn->is_open()) {
                m_failed = true;
                throw;
            }
            drop();
            throw StoreUnavailable(e.what());
        }
    }

    // A prepared statement in the open unit of work (its transaction begins with its first
    // statement), or alone, committing by itself: one round trip, not three. Each text is
    // prepared once per connection: PostgreSQL then neither parses nor plans it again.
    template <typename... Args> pqxx::result exec(const std::string& sql, Args&&... args) {
        return guarded([&] {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            pqxx::connection& c = live();
            const std::string& name = prepared(c, sql);
            if (m_owner && m_mode == Mode::OneRead) {
                if (m_statements++ > 0) {
                    m_wantsSnapshot = true;
                    throw StoreNeedsSnapshot("a one-statement read made a second statement");
                }
                pqxx::nontransaction alone(c);
                auto result = alone.exec_prepared(name, std::forward<Args>(args)...);
                alone.commit();
                return result;
            }
            if (m_owner && !m_work) {
                m_work = std::make_unique<pqxx::nontransaction>(c);
                // One round trip that says the isolation too (not BEGIN, then SET TRANSACTION).
                m_work->exec(m_mode == Mode::Read      ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                             : m_mode == Mode::ByLocks ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                                       : "BEGIN ISOLATION LEVEL SERIALIZABLE");
                m_begun = true;
            }
            if (m_work) return m_work->exec_prepared(name, std::forward<Args>(args)...);
            pqxx::nontransaction alone(c);
            auto result = alone.exec_prepared(name, std::forward<Args>(args)...);
            alone.commit();
            return result;
        });
    }

    // An advisory lock held to the end of the unit's transaction. A unit ordered by locks whose
    // transaction has not begun begins with it: BEGIN and the lock in one round trip. The id is
    // the store's own number, never a caller's text.
    void lockInUnit(std::int64_t id, int waitMs) {
        if (!m_owner || m_work || m_mode != Mode::ByLocks) {
            static const std::string bounded = boundedLock("pg_advisory_xact_lock($1)", "$2");
            if (waitMs > 0)
                exec(bounded, id, std::to_string(waitMs) + "ms");
            else
                exec("SELECT pg_advisory_xact_lock($1)", id);
            return;
        }
        guarded([&] {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            pqxx::connection& c = live();
            m_work = std::make_unique<pqxx::nontransaction>(c);
            // Before the round trip: a lock refused after the BEGIN leaves a transaction to roll back.
            m_begun = true;
            const std::string lock = "pg_advisory_xact_lock(" + std::to_string(id) + ")";
            m_work->exec(
                "BEGIN ISOLATION LEVEL READ COMMITTED; " +
                (waitMs > 0 ? boundedLock(lock, "'" + std::to_string(waitMs) + "ms'") : "SELECT " + lock));
        });
    }

    // The same without waiting: whether it was free (and is now held to the end of the unit).
    bool tryLockInUnit(std::int64_t id) {
        if (!m_owner || m_work || m_mode != Mode::ByLocks)
            return exec("SELECT pg_try_advisory_xact_lock($1)", id)[0][0].as<bool>();
        return guarded([&] {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            pqxx::connection& c = live();
            m_work = std::make_unique<pqxx::nontransaction>(c);
            m_begun = true;
            // The answer of the last statement of the two.
            const auto result =
                m_work->exec("BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_try_advisory_xact_lock(" +
                             std::to_string(id) + ")");
            return result[0][0].as<bool>();
        });
    }

    // Outside the unit's transaction, on the same connection (a session lock before its snapshot).
    template <typename... Args> void execAlone(const std::string& sql, Args&&... args) {
        guarded([&] {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            pqxx::connection& c = live();
            pqxx::nontransaction alone(c);
            alone.exec_prepared(prepared(c, sql), std::forward<Args>(args)...);
            alone.commit();
        });
    }

    // A yes-or-no statement outside the unit's transaction (a session lock tried before its snapshot).
    template <typename... Args> bool queryAlone(const std::string& sql, Args&&... args) {
        return guarded([&] {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            pqxx::connection& c = live();
            pqxx::nontransaction alone(c);
            const auto result = alone.exec_prepared(prepared(c, sql), std::forward<Args>(args)...);
            alone.commit();
            const pqxx::field answer = result[0][0];
            return answer.as<bool>();
        });
    }

    // The unit of work of one store; another store of the session beginning meanwhile joins it.
    void begin(const PgStore* store) {
        if (m_owner) return;
        m_owner = store;
        m_doomed = false;
        m_lostUnit = false;
        m_failed = false;
        m_wantsWrite = false;
        m_wantsSnapshot = false;
        m_statements = 0;
        m_mode = Mode::Serializable;
    }

    // Only before the unit's transaction began: its isolation is chosen then.
    void orderByLocks() {
        if (m_owner && !m_work) m_mode = Mode::ByLocks;
    }
    bool orderedByLocks() const { return m_mode == Mode::ByLocks; }
    // Only by the unit's owner, before anything ran; a unit ordered by locks writes.
    void asRead(const PgStore* store, bool single) {
        if (m_owner == store && !m_work && m_statements == 0 && m_mode == Mode::Serializable)
            m_mode = single ? Mode::OneRead : Mode::Read;
    }
    bool reading() const { return m_owner && (m_mode == Mode::Read || m_mode == Mode::OneRead); }
    // A one-statement read sends its statement alone, where PostgreSQL would let it write: only a
    // plain SELECT goes so; anything else makes the unit a Read, where PostgreSQL refuses writes.
    void checkSentAlone(const char* text) {
        if (!m_owner || m_mode != Mode::OneRead) return;
        // Keyed by the literal's address: a statement's text is its mode's constant.
        auto known = m_plainSelects.find(text);
        if (known == m_plainSelects.end()) known = m_plainSelects.emplace(text, plainSelect(text)).first;
        if (known->second) return;
        m_wantsSnapshot = true;
        throw StoreNeedsSnapshot("a one-statement read made a statement that is not a plain SELECT");
    }
    // A write asked of a read unit: refused before it reaches the database.
    [[noreturn]] void refuseWrite() {
        m_wantsWrite = true;
        throw StoreNeedsWrite("a read unit of work was asked to write");
    }

    void commit(const PgStore* store) {
        if (m_owner != store) return;
        try {
            if (m_lostUnit) throw StoreUnavailable("the connection was lost during the unit of work");
            if (m_wantsWrite) throw StoreNeedsWrite("a read unit of work was asked to write");
            if (m_wantsSnapshot) throw StoreNeedsSnapshot("a one-statement read made a second statement");
            if (m_doomed) throw StoreConflict("a joined unit of work was rolled back");
            if (m_failed) throw std::runtime_error("a statement of the unit of work failed");
            if (m_work && m_begun) {
                guarded([&] { m_work->exec("COMMIT"); });
                m_begun = false;
            }
        } catch (...) {
            abortOpen();
            endUnit();
            throw;
        }
        endUnit();
    }

    void rollback(const PgStore* store) {
        if (m_owner != store) {
            // A joined store's writes cannot go alone: the whole unit goes.
            if (m_owner) m_doomed = true;
            return;
        }
        abortOpen();
        endUnit();
    }

    bool inUnit() const { return m_owner != nullptr; }
    bool unitStarted() const { return m_work != nullptr; }
    void heldSessionLocks() { m_sessionLocks = true; }

    // The live connection; one that was lost (or that libpqxx opened again behind our back, which
    // forgets what the session listened to and what it prepared) is made again, at most every
    // 100 ms while the database cannot be reached.
    pqxx::connection& live() {
        if (m_conn && m_conn->is_open() && (m_work || m_conn->backendpid() == m_pid)) return *m_conn;
        drop();
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextAttempt) throw StoreUnavailable("the database cannot be reached");
        m_nextAttempt = now + std::chrono::milliseconds(100);
        try {
            connect();
        } catch (const std::exception& e) {
            drop();
            throw StoreUnavailable(e.what());
        }
        return *m_conn;
    }

    // Forgets the connection (and the unit's transaction on it).
    void drop() noexcept {
        if (m_work) m_lostUnit = true;
        try {
            m_work.reset();
            m_begun = false;
            m_receivers.clear();
            m_prepared.clear();
            m_conn.reset();
        } catch (...) {
            m_conn.release();
        }
        m_sessionLocks = false;
    }

private:
    void connect() {
        m_prepared.clear();
        m_conn = std::make_unique<pqxx::connection>(m_connection);
        m_pid = m_conn->backendpid();
        for (const auto& channel : m_channels)
            m_receivers.push_back(std::make_unique<Receiver>(*m_conn, channel, m_changes[channel]));
        ++m_generation;
    }

    // The name of the statement prepared on this connection (prepared by its first use). The
    // texts are the store's and the modes' literals, so the set stays small.
    const std::string& prepared(pqxx::connection& c, const std::string& sql) {
        const auto found = m_prepared.find(sql);
        if (found != m_prepared.end()) return found->second;
        std::string name = "z" + std::to_string(m_prepared.size() + 1);
        c.prepare(name, sql);
        return m_prepared.emplace(sql, std::move(name)).first->second;
    }

    // Rolls back the unit's transaction on the database, when it began there.
    void abortOpen() noexcept {
        if (!m_work || !m_begun) return;
        try {
            m_work->exec("ROLLBACK");
        } catch (const std::exception&) {
            drop();
        }
        m_begun = false;
    }

    void endUnit() {
        m_work.reset();
        m_begun = false;
        m_owner = nullptr;
        m_mode = Mode::Serializable;
        m_doomed = false;
        m_lostUnit = false;
        m_failed = false;
        m_wantsWrite = false;
        m_wantsSnapshot = false;
        m_statements = 0;
        if (!m_sessionLocks) return;
        m_sessionLocks = false;
        try {
            if (m_conn && m_conn->is_open()) {
                pqxx::nontransaction alone(*m_conn);
                alone.exec("SELECT pg_advisory_unlock_all()");
                alone.commit();
            }
        } catch (const std::exception&) {
            // The locks go with the connection.
            drop();
        }
    }

    std::string m_connection;
    std::unique_ptr<pqxx::connection> m_conn;
    int m_pid = 0;
    std::uint64_t m_generation = 0;
    std::chrono::steady_clock::time_point m_nextAttempt;
    std::set<std::string> m_channels;
    std::vector<std::unique_ptr<Receiver>> m_receivers;
    std::map<std::string, std::vector<ChangeNotice>> m_changes;
    std::unordered_map<std::string, std::string> m_prepared;
    std::unordered_map<const char*, bool> m_plainSelects;
    const PgStore* m_owner = nullptr;
    // The unit's statements go through this; BEGIN and COMMIT are sent as statements of their own.
    std::unique_ptr<pqxx::nontransaction> m_work;
    bool m_begun = false;
    Mode m_mode = Mode::Serializable;
    bool m_doomed = false;
    bool m_lostUnit = false;
    bool m_failed = false;
    bool m_wantsWrite = false;
    bool m_wantsSnapshot = false;
    int m_statements = 0;
    bool m_sessionLocks = false;
};

class PgChangeHub::Subscription {
public:
    Subscription()
        : m_event(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~Subscription() {
        if (m_event >= 0) ::close(m_event);
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void add(const std::vector<ChangeNotice>& notices) {
        std::lock_guard lock(m_lock);
        m_notices.insert(m_notices.end(), notices.begin(), notices.end());
    }
    // Wakes whoever watches socket(); without one (out of descriptors) the taker's own timer does.
    void nudge() {
        const std::uint64_t one = 1;
        if (m_event >= 0) (void)!::write(m_event, &one, sizeof one);
    }
    std::vector<ChangeNotice> take() {
        // Quieted first: notices added from now on nudge it again.
        std::uint64_t count = 0;
        if (m_event >= 0) (void)!::read(m_event, &count, sizeof count);
        std::lock_guard lock(m_lock);
        return std::exchange(m_notices, {});
    }
    int socket() const { return m_event; }

private:
    int m_event;
    std::mutex m_lock;
    std::vector<ChangeNotice> m_notices;
};

PgChangeHub::PgChangeHub(const std::string& connection)
    : m_session(std::make_unique<PgSession>(connection))
    , m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    m_generation = m_session->generation();
    m_thread = std::thread([this] { run(); });
}

PgChangeHub::~PgChangeHub() {
    m_stop = true;
    const std::uint64_t one = 1;
    if (m_wake >= 0) (void)!::write(m_wake, &one, sizeof one);
    m_thread.join();
    if (m_wake >= 0) ::close(m_wake);
}

std::shared_ptr<PgChangeHub::Subscription> PgChangeHub::subscribe(const std::string& channel) {
    auto subscription = std::make_shared<Subscription>();
    std::lock_guard lock(m_lock);
    m_subscriptions[channel].push_back(subscription);
    try {
        m_session->guarded([&] { m_session->listen(channel); });
    } catch (const std::exception&) {
        // Listened to with every other channel when the connection is made again, which tells
        // the subscribers to start over.
        m_session->drop();
    }
    return subscription;
}

int PgChangeHub::socketOf(const Subscription& subscription) {
    return subscription.socket();
}

std::vector<ChangeNotice> PgChangeHub::take(Subscription& subscription) {
    return subscription.take();
}

void PgChangeHub::run() {
    while (!m_stop) {
        int socket = -1;
        {
            std::lock_guard lock(m_lock);
            socket = m_session->socket();
        }
        // Without a connection the wait is the pause between attempts to make it again.
        pollfd watched[2] = {{m_wake, POLLIN, 0}, {socket, POLLIN, 0}};
        ::poll(watched, socket >= 0 ? 2 : 1, 100);
        if (watched[0].revents & POLLIN) {
            std::uint64_t count = 0;
            (void)!::read(m_wake, &count, sizeof count);
        }
        if (m_stop) break;
        std::lock_guard lock(m_lock);
        try {
            deliver();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "backend: handing out change notices failed: %s\n", e.what());
        }
    }
}

void PgChangeHub::deliver() {
    std::map<std::string, std::vector<ChangeNotice>> heard;
    try {
        heard = m_session->takeAll();
    } catch (const StoreUnavailable&) {
        // Dropped: made again (and listening) on a later round.
    }
    const std::uint64_t generation = m_session->generation();
    const bool moved = generation != m_generation.load();
    // Published before the notices of the new connection: a subscriber that sees it reads its
    // records afresh, and the notices that reach it later are older than what it read or newer.
    if (moved) m_generation = generation;
    for (auto& [channel, subscribers] : m_subscriptions) {
        const auto found = heard.find(channel);
        const bool any = found != heard.end();
        for (auto it = subscribers.begin(); it != subscribers.end();) {
            const auto subscriber = it->lock();
            if (!subscriber) {
                it = subscribers.erase(it);
                continue;
            }
            if (any) subscriber->add(found->second);
            if (any || moved) subscriber->nudge();
            ++it;
        }
    }
}

std::string PgStore::channelFor(const std::string& projectId) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : projectId)
        hash = (hash ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "zorv_%016llx", static_cast<unsigned long long>(hash));
    return name;
}

std::shared_ptr<PgSession> PgStore::openSession(const std::string& connection) {
    return std::make_shared<PgSession>(connection);
}

PgStore::PgStore(const std::string& connection, const std::string& projectId)
    : PgStore(openSession(connection), projectId) {}

PgStore::PgStore(std::shared_ptr<PgSession> session, const std::string& projectId)
    : m_session(std::move(session))
    , m_projectId(projectId)
    , m_channel(channelFor(projectId)) {
    setUp();
    m_session->listen(m_channel);
}

PgStore::PgStore(std::shared_ptr<PgSession> session, const std::string& projectId,
                 std::shared_ptr<PgChangeHub> hub)
    : m_session(std::move(session))
    , m_hub(std::move(hub))
    , m_projectId(projectId)
    , m_channel(channelFor(projectId)) {
    setUp();
    m_subscription = m_hub->subscribe(m_channel);
}

PgStore::~PgStore() = default;

const std::string& PgStore::sql(const char* text) const {
    // The texts are literals: each is turned into this schema's once.
    const auto known = m_texts.find(text);
    if (known != m_texts.end()) return known->second;
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (c[0] == '@' && c[1] == '.')
            out += m_schema;
        else
            out += *c;
    }
    return m_texts.emplace(text, std::move(out)).first->second;
}

namespace {
// The advice for a session's settings: max_pred_locks_per_relation below zero is a share of
// max_pred_locks_per_transaction (-2: half of it), as PostgreSQL reads it.
std::optional<std::string> adviceFor(pqxx::connection& c) {
    pqxx::nontransaction q(c);
    const auto row = q.exec("SELECT current_setting('max_pred_locks_per_relation')::int,"
                            " current_setting('max_pred_locks_per_page')::int,"
                            " current_setting('max_pred_locks_per_transaction')::int")[0];
    const int relation = row[0].as<int>();
    const int page = row[1].as<int>();
    const int transaction = row[2].as<int>();
    const int relationLimit = relation < 0 ? transaction / -relation : relation;
    std::string raise;
    if (relationLimit < PgStore::kPredicateLocksPerRelation)
        raise += " ALTER SYSTEM SET max_pred_locks_per_relation = " +
                 std::to_string(PgStore::kPredicateLocksPerRelation) + ";";
    if (page < PgStore::kPredicateLocksPerPage)
        raise +=
            " ALTER SYSTEM SET max_pred_locks_per_page = " + std::to_string(PgStore::kPredicateLocksPerPage) +
            ";";
    if (raise.empty()) return std::nullopt;
    return "PostgreSQL's predicate-lock limits are low (max_pred_locks_per_relation = " +
           std::to_string(relation) + ", max_pred_locks_per_page = " + std::to_string(page) +
           ", max_pred_locks_per_transaction = " + std::to_string(transaction) +
           "): a unit of work that reads many rows of one table then collides with unrelated writes, and "
           "some calls may answer unavailable. As a superuser:" +
           raise + " SELECT pg_reload_conf();";
}

std::atomic<bool> g_limitsChecked{false};
} // namespace

std::optional<std::string> PgStore::predicateLockAdvice(const std::string& connection) {
    pqxx::connection c(connection);
    return adviceFor(c);
}

void PgStore::setUp() {
    m_session->guarded([&] { createProjectTables(); });
    if (g_limitsChecked.exchange(true)) return;
    try {
        if (const auto advice = adviceFor(m_session->live()))
            std::fprintf(stderr, "backend: %s\n", advice->c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "backend: PostgreSQL's predicate-lock limits could not be read: %s\n", e.what());
    }
}

namespace {
void addReaders(pqxx::work& setup, const std::function<std::string(const char*)>& sql) {
    // The players each document names, for the collections read by pairing (firstDocuments): a
    // schema made before it gets it filled from the documents there.
    if (!setup.exec(sql("SELECT to_regclass('@.document_readers') IS NULL"))[0][0].as<bool>()) return;
    // Whether a document ever named players: one that never did has no readers to look for when
    // it is written again or removed.
    setup.exec(sql("ALTER TABLE @.documents ADD COLUMN IF NOT EXISTS named BOOLEAN NOT NULL DEFAULT false"));
    setup.exec(sql(
        "CREATE TABLE @.document_readers (parent TEXT NOT NULL, player TEXT NOT NULL,"
        " create_seq BIGINT NOT NULL, path TEXT NOT NULL, PRIMARY KEY (parent, player, create_seq, path))"));
    setup.exec(sql("CREATE INDEX document_readers_by_path ON @.document_readers (path)"));
    setup.exec(
        sql("INSERT INTO @.document_readers (parent, player, create_seq, path)"
            " SELECT d.parent, p #>> '{}', d.create_seq, d.path FROM @.documents d,"
            " jsonb_array_elements(CASE WHEN jsonb_typeof(d.data::jsonb -> 'players') = 'array'"
            " THEN d.data::jsonb -> 'players' ELSE '[]'::jsonb END) p"
            " WHERE d.data LIKE '%\"players\"%' AND jsonb_typeof(p) = 'string' ON CONFLICT DO NOTHING"));
    setup.exec(
        sql("UPDATE @.documents SET named = true WHERE path IN (SELECT path FROM @.document_readers)"));
}
} // namespace

void PgStore::createProjectTables() {
    pqxx::connection& c = m_session->live();
    m_schema = c.quote_name("p_" + m_projectId);
    pqxx::work setup(c);
    // Servers starting together would race on CREATE ... IF NOT EXISTS; one at a time.
    setup.exec("SELECT pg_advisory_xact_lock(7010501)");
    setup.exec("CREATE SCHEMA IF NOT EXISTS " + m_schema);
    setup.exec(sql("CREATE TABLE IF NOT EXISTS @.users (uid TEXT PRIMARY KEY, provider TEXT NOT NULL,"
                   " external_id TEXT NOT NULL, display_name TEXT NOT NULL, secret_hash TEXT NOT NULL"
                   " DEFAULT '', UNIQUE (provider, external_id))"));
    setup.exec(sql("CREATE SEQUENCE IF NOT EXISTS @.doc_seq"));
    // Counts the writes keep (the users made), read as one row. A schema from before them has its
    // users counted once, here.
    setup.exec(sql("CREATE TABLE IF NOT EXISTS @.counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)"));
    static_assert(kUserCountShards == 16, "the rows made here");
    setup.exec(
        sql("INSERT INTO @.counters (name, value) SELECT 'users:' || lpad(s::text, 2, '0'),"
            " CASE WHEN s = 0 THEN (SELECT count(*) FROM @.users) ELSE 0 END FROM generate_series(0, 15) s"
            " WHERE NOT EXISTS (SELECT 1 FROM @.counters WHERE name >= 'users:' AND name < 'users;')"));
    setup.exec(sql("CREATE TABLE IF NOT EXISTS @.documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL,"
                   " doc_id TEXT NOT NULL, data TEXT NOT NULL, create_seq BIGINT NOT NULL,"
                   " update_seq BIGINT NOT NULL)"));
    setup.exec(sql("CREATE INDEX IF NOT EXISTS documents_by_parent ON @.documents (parent, create_seq)"));
    // Nothing reads a collection's newest write any more: its index only cost every write.
    setup.exec(sql("DROP INDEX IF EXISTS @.documents_by_update"));
    setup.exec(
        sql("CREATE TABLE IF NOT EXISTS @.scores (leaderboard TEXT NOT NULL, player_id TEXT NOT NULL,"
            " display_name TEXT NOT NULL, score BIGINT NOT NULL, PRIMARY KEY (leaderboard, player_id))"));
    // A board's first page is a range of this index, not a sort of the board.
    setup.exec(
        sql("CREATE INDEX IF NOT EXISTS scores_by_rank ON @.scores (leaderboard, score DESC, player_id)"));
    addReaders(setup, [this](const char* text) { return sql(text); });
    setup.commit();
}

void PgStore::beginWork() {
    m_session->begin(this);
}

void PgStore::commitWork() {
    m_session->commit(this);
}

void PgStore::rollbackWork() {
    m_session->rollback(this);
}

std::uint64_t PgStore::sessionGeneration() const {
    // Both only grow: the sum moves on when either connection is made again.
    return m_session->generation() + (m_hub ? m_hub->generation() : 0);
}

void PgStore::lockKeyWaiting(const std::string& key, int waitMs) {
    if (!inTransaction() || !m_session->inUnit()) return;
    m_session->checkSentAlone("lock");
    const std::int64_t id = keyOf(m_projectId + "\n" + key);
    // A serializable unit reads from one snapshot, taken at its first statement: the lock comes
    // before it. A unit ordered by locks reads afresh at every statement: the lock is its own.
    const bool beforeSnapshot = !m_session->unitStarted() && !m_session->orderedByLocks();
    // A free key is taken in the one round trip it always took; only one that another unit
    // holds costs a place among the waiting threads and a second round trip.
    if (beforeSnapshot) {
        if (m_session->queryAlone("SELECT pg_try_advisory_lock($1)", id)) {
            m_session->heldSessionLocks();
            return;
        }
    } else if (m_session->tryLockInUnit(id)) {
        return;
    }
    const TurnGate::Waiting place(key);
    if (beforeSnapshot) {
        // Alone, the statement is its own transaction: the timeout it sets ends with it.
        static const std::string bounded = boundedLock("pg_advisory_lock($1)", "$2");
        m_session->execAlone(bounded, id, std::to_string(waitMs) + "ms");
        m_session->heldSessionLocks();
        return;
    }
    m_session->lockInUnit(id, waitMs);
}

void PgStore::orderByLocks() {
    if (inTransaction()) m_session->orderByLocks();
}

void PgStore::beginAsRead(bool single) {
    if (inTransaction()) m_session->asRead(this, single);
}

bool PgStore::tryLockKey(const std::string& key) {
    if (!inTransaction() || !m_session->inUnit()) return true;
    m_session->checkSentAlone("lock");
    const std::int64_t id = keyOf(m_projectId + "\n" + key);
    if (!m_session->unitStarted() && !m_session->orderedByLocks()) {
        const bool taken = m_session->queryAlone("SELECT pg_try_advisory_lock($1)", id);
        if (taken) m_session->heldSessionLocks();
        return taken;
    }
    return m_session->exec("SELECT pg_try_advisory_xact_lock($1)", id)[0][0].as<bool>();
}

std::string PgStore::joinedPlayers(const std::vector<std::string>& players) {
    // Ids hold no line break: the players go as one parameter, split by the statement.
    std::string joined;
    for (const auto& player : players)
        if (!player.empty() && player.find('\n') == std::string::npos)
            joined += (joined.empty() ? "" : "\n") + player;
    return joined;
}

std::string PgStore::noticeTail(const std::string& path, const std::string* data) {
    // The notice is "<seq>:<path>" and the change: " -" removed, " =<data>" when it fits.
    std::string tail = ":" + path;
    if (!data)
        tail += " -";
    else if (data->size() <= kMaxNotifiedData)
        tail += " =" + *data;
    return tail;
}

std::optional<StoredDocument> PgStore::document(const std::string& path) {
    const auto rows = m_session->exec(sql(kDocumentByPath), path);
    if (rows.empty()) return std::nullopt;
    countRead(1);
    return documentFrom(rows[0]);
}

std::vector<StoredDocument> PgStore::documents(const std::string& parent) {
    // With the snapshot the rows were read in, on a row of its own even for an empty collection:
    // a listener's window then tells a change it has already read from one it has not.
    const auto rows = m_session->exec(
        sql("SELECT d.doc_id, d.path, d.data, d.create_seq, d.update_seq, s.taken FROM"
            " (SELECT txid_current_snapshot()::text AS taken) s LEFT JOIN @.documents d ON d.parent = $1"
            " ORDER BY d.create_seq, d.path"),
        parent);
    return listing(rows);
}

std::vector<StoredDocument> PgStore::listing(const pqxx::result& rows) {
    std::vector<StoredDocument> out;
    m_listingSnapshot.reset();
    for (const auto& row : rows) {
        if (!m_listingSnapshot) m_listingSnapshot = StoreSnapshot::parse(row[5].c_str());
        if (!row[0].is_null()) out.push_back(documentFrom(row));
    }
    countRead(out.size());
    return out;
}

std::vector<StoredDocument> PgStore::firstDocuments(const std::string& parent, const std::string& player,
                                                    std::size_t limit) {
    // As documents(), with the snapshot; the page from the collection's index, or from the index
    // of the players its documents name.
    const auto count = static_cast<std::int64_t>(limit);
    if (player.empty())
        return listing(m_session->exec(
            sql("SELECT d.doc_id, d.path, d.data, d.create_seq, d.update_seq, s.taken FROM"
                " (SELECT txid_current_snapshot()::text AS taken) s LEFT JOIN LATERAL (SELECT * FROM "
                "@.documents"
                " WHERE parent = $1 ORDER BY create_seq LIMIT $2) d ON true ORDER BY d.create_seq"),
            parent, count));
    return listing(m_session->exec(
        sql("SELECT d.doc_id, d.path, d.data, d.create_seq, d.update_seq, s.taken FROM"
            " (SELECT txid_current_snapshot()::text AS taken) s LEFT JOIN LATERAL (SELECT x.* FROM"
            " @.document_readers r JOIN @.documents x ON x.path = r.path WHERE r.parent = $1 AND r.player = "
            "$2"
            " ORDER BY r.create_seq LIMIT $3) d ON true ORDER BY d.create_seq"),
        parent, player, count));
}

std::vector<StoredDocument> PgStore::documentsAfter(const std::string& parent, const StoredDocument* after,
                                                    std::size_t limit) {
    // Every creation here has a number of its own, counted from 1: the page is a range of the
    // collection's index.
    const auto rows =
        m_session->exec(sql("SELECT doc_id, path, data, create_seq, update_seq FROM @.documents"
                            " WHERE parent = $1 AND create_seq > $2 ORDER BY create_seq LIMIT $3"),
                        parent, after ? after->createSeq : std::int64_t{0}, static_cast<std::int64_t>(limit));
    std::vector<StoredDocument> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
        out.push_back(documentFrom(row));
    countRead(out.size());
    return out;
}

std::optional<StoreSnapshot> PgStore::listingSnapshot() const {
    return m_listingSnapshot;
}

StoredDocument PgStore::putDocument(const std::string& path, const std::string& parent, const std::string& id,
                                    const std::string& data, const std::vector<std::string>& players) {
    if (m_session->reading()) m_session->refuseWrite();
    StoreTransaction work(*this);
    // Sent at commit, in commit order, to every server listening (this one too); in the same
    // statement as the write, so a unit of work pays one round trip per write, not two, and holds
    // its locks (a queue's turn) that much shorter.
    if (players.empty()) {
        // Most documents name nobody, and never did: nothing more. One that did is written again
        // without them: its readers go.
        const auto rows = m_session->exec(
            sql("INSERT INTO @.documents AS d (path, parent, doc_id, data, create_seq, update_seq)"
                " VALUES ($1, $2, $3, $4, nextval('@.doc_seq'), currval('@.doc_seq'))"
                " ON CONFLICT (path) DO UPDATE SET data = excluded.data,"
                " update_seq = excluded.update_seq RETURNING d.create_seq, d.update_seq, d.named,"
                " pg_notify($5, d.update_seq::text || '/' || txid_current()::text || $6)"),
            path, parent, id, data, m_channel, noticeTail(path, &data));
        StoredDocument stored{id, path, Json::parse(data, nullptr, false), rows[0][0].as<std::int64_t>(),
                              rows[0][1].as<std::int64_t>()};
        if (rows[0][2].as<bool>() && stored.createSeq != stored.updateSeq)
            m_session->exec(sql("DELETE FROM @.document_readers WHERE path = $1"), path);
        work.commit();
        return stored;
    }
    const auto rows = m_session->exec(
        sql("WITH w AS (INSERT INTO @.documents AS d (path, parent, doc_id, data, create_seq, update_seq, "
            "named)"
            " VALUES ($1, $2, $3, $4, nextval('@.doc_seq'), currval('@.doc_seq'), true)"
            " ON CONFLICT (path) DO UPDATE SET data = excluded.data, update_seq = excluded.update_seq,"
            " named = true RETURNING d.create_seq, d.update_seq,"
            " pg_notify($5, d.update_seq::text || '/' || txid_current()::text || $6)),"
            // The players it names, in the same statement: those it no longer names go. Only a
            // document written again looks (a look and an insert on one index page would make
            // serializable units collide).
            " stale AS (DELETE FROM @.document_readers WHERE path = $1"
            " AND player <> ALL (string_to_array($7, E'\\n'))"
            " AND EXISTS (SELECT 1 FROM w WHERE w.create_seq <> w.update_seq)),"
            " fresh AS (INSERT INTO @.document_readers (parent, player, create_seq, path)"
            " SELECT $2, p, w.create_seq, $1 FROM w, unnest(string_to_array($7, E'\\n')) p ON CONFLICT DO "
            "NOTHING)"
            " SELECT create_seq, update_seq FROM w"),
        path, parent, id, data, m_channel, noticeTail(path, &data), joinedPlayers(players));
    StoredDocument stored{id, path, Json::parse(data, nullptr, false), rows[0][0].as<std::int64_t>(),
                          rows[0][1].as<std::int64_t>()};
    work.commit();
    return stored;
}

std::optional<StoredDocument> PgStore::createDocument(const std::string& path, const std::string& parent,
                                                      const std::string& id, const std::string& data,
                                                      const std::vector<std::string>& players) {
    if (m_session->reading()) m_session->refuseWrite();
    StoreTransaction work(*this);
    const auto rows =
        players.empty()
            ? m_session->exec(
                  sql("INSERT INTO @.documents AS d (path, parent, doc_id, data, create_seq, update_seq)"
                      " VALUES ($1, $2, $3, $4, nextval('@.doc_seq'), currval('@.doc_seq'))"
                      " ON CONFLICT (path) DO NOTHING RETURNING d.create_seq, d.update_seq,"
                      " pg_notify($5, d.update_seq::text || '/' || txid_current()::text || $6)"),
                  path, parent, id, data, m_channel, noticeTail(path, &data))
            : m_session->exec(
                  sql("WITH w AS (INSERT INTO @.documents AS d (path, parent, doc_id, data, create_seq,"
                      " update_seq, named) VALUES ($1, $2, $3, $4, nextval('@.doc_seq'), "
                      "currval('@.doc_seq'), true)"
                      " ON CONFLICT (path) DO NOTHING RETURNING d.create_seq, d.update_seq,"
                      " pg_notify($5, d.update_seq::text || '/' || txid_current()::text || $6)),"
                      " fresh AS (INSERT INTO @.document_readers (parent, player, create_seq, path)"
                      " SELECT $2, p, w.create_seq, $1 FROM w, unnest(string_to_array($7, E'\\n')) p"
                      " ON CONFLICT DO NOTHING)"
                      " SELECT create_seq, update_seq FROM w"),
                  path, parent, id, data, m_channel, noticeTail(path, &data), joinedPlayers(players));
    std::optional<StoredDocument> stored;
    if (!rows.empty())
        stored = StoredDocument{id, path, Json::parse(data, nullptr, false), rows[0][0].as<std::int64_t>(),
                                rows[0][1].as<std::int64_t>()};
    work.commit();
    return stored;
}

std::optional<std::int64_t> PgStore::removeDocument(const std::string& path) {
    if (m_session->reading()) m_session->refuseWrite();
    StoreTransaction work(*this);
    const auto rows = m_session->exec(
        sql("WITH gone AS (DELETE FROM @.documents WHERE path = $1 RETURNING nextval('@.doc_seq') AS seq,"
            " named),"
            " readers AS (DELETE FROM @.document_readers WHERE path = $1 AND EXISTS (SELECT 1 FROM gone "
            "WHERE named))"
            " SELECT seq, pg_notify($2, seq::text || '/' || txid_current()::text || $3) FROM gone"),
        path, m_channel, noticeTail(path, nullptr));
    std::optional<std::int64_t> seq;
    if (!rows.empty()) seq = rows[0][0].as<std::int64_t>();
    work.commit();
    return seq;
}

std::vector<std::pair<std::string, std::int64_t>>
PgStore::trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection) {
    if (m_session->reading()) m_session->refuseWrite();
    // Inside a unit it is one of its statements; outside one it commits alone, in one round trip.
    // Past the newest `keep` by creation, found through the collection's index (no document is
    // read), removed and notified by PostgreSQL: none is sent here. Every creation has a number
    // of its own: the index walked backwards gives the order, nothing is sorted.
    const auto rows = m_session->exec(
        sql("WITH old AS (SELECT path FROM @.documents WHERE parent = $1 ORDER BY create_seq DESC"
            " OFFSET $2::bigint),"
            // As arrays: each removal is an index scan, whatever the plan guessed of `old`.
            " lines AS (DELETE FROM @.documents WHERE path = ANY (ARRAY(SELECT path FROM old)) RETURNING "
            "path, named),"
            " inner_docs AS (DELETE FROM @.documents WHERE parent = ANY (ARRAY(SELECT path || '/' || $3 FROM "
            "old))"
            " RETURNING path, named),"
            " gone AS (SELECT path, nextval('@.doc_seq') AS seq FROM"
            " (SELECT path FROM inner_docs UNION ALL SELECT path FROM lines) g),"
            " readers AS (DELETE FROM @.document_readers WHERE path = ANY (ARRAY(SELECT path FROM lines WHERE"
            " named UNION ALL SELECT path FROM inner_docs WHERE named)))"
            " SELECT path, seq, pg_notify($4, seq::text || '/' || txid_current()::text || ':' || path || ' "
            "-')"
            " FROM gone"),
        parent, static_cast<std::int64_t>(keep), subcollection, m_channel);
    std::vector<std::pair<std::string, std::int64_t>> removed;
    for (const auto& row : rows)
        removed.emplace_back(row[0].as<std::string>(), row[1].as<std::int64_t>());
    return removed;
}

std::optional<UserRecord> PgStore::userByExternalId(const std::string& provider,
                                                    const std::string& externalId) {
    const auto rows = m_session->exec(sql(kUserByExternalId), provider, externalId);
    if (rows.empty()) return std::nullopt;
    return userFrom(rows[0]);
}

std::optional<UserRecord> PgStore::userByUid(const std::string& uid) {
    const auto rows = m_session->exec(sql(kUserByUid), uid);
    if (rows.empty()) return std::nullopt;
    return userFrom(rows[0]);
}

std::int64_t PgStore::userCount() {
    const auto rows = m_session->exec(sql("SELECT coalesce(sum(value), -1) FROM @.counters"
                                          " WHERE name >= 'users:' AND name < 'users;'"));
    return rows[0][0].as<std::int64_t>();
}

void PgStore::insertUser(const UserRecord& user) {
    insertUserWithin(user, 0);
}

bool PgStore::insertUserWithin(const UserRecord& user, std::int64_t most) {
    if (m_session->reading()) m_session->refuseWrite();
    // The users are counted in kUserCountShards rows. Far from the bound a new user's unit takes a
    // row that no other unit holds (SKIP LOCKED: new players made at once wait for none of the
    // others) and keeps it to its end, so at most one uncommitted user stands behind each row;
    // its next statement (a snapshot taken once the row is held) adds the user where the committed
    // count leaves room for all of them. Near the bound it takes every row, waiting for the units
    // that hold them, and counts exactly: the bound is never passed.
    static const char* const kFreeRow =
        "SELECT name FROM @.counters WHERE name >= 'users:' AND name < 'users;'"
        " LIMIT 1 FOR UPDATE SKIP LOCKED";
    // Every row held (more units making users at once than rows): one of them, waiting for its unit.
    static const char* const kAnyRow =
        "SELECT name FROM @.counters WHERE name >= 'users:' AND name < 'users;'"
        " ORDER BY random() LIMIT 1 FOR UPDATE";
    static const char* const kEveryRow =
        "SELECT name FROM @.counters WHERE name >= 'users:' AND name < 'users;'"
        " ORDER BY name FOR UPDATE";
    // $6 the row, $7 the bound (0: none), $8 what the uncommitted users may add.
    static const char* const kAdd =
        "WITH total AS (SELECT coalesce(sum(value), 0) AS n FROM @.counters"
        " WHERE name >= 'users:' AND name < 'users;'),"
        " slot AS (UPDATE @.counters c SET value = c.value + 1 FROM total WHERE c.name = $6"
        " AND ($7::bigint <= 0 OR total.n + $8::bigint < $7::bigint) RETURNING c.value)"
        " INSERT INTO @.users (uid, provider, external_id, display_name, secret_hash)"
        " SELECT $1, $2, $3, $4, $5 FROM slot";
    const auto add = [&](const std::string& row, std::int64_t uncommitted) {
        return m_session
                   ->exec(sql(kAdd), user.uid, user.provider, user.externalId, user.displayName,
                          user.secretHash, row, most, uncommitted)
                   .affected_rows() > 0;
    };
    try {
        // Near the bound every row is taken, in their order; a unit far from it holds one row and
        // waits for none, so the units waiting for every row wait for no cycle.
        if (most <= 0 || userCount() + kUserCountShards < most) {
            auto free = m_session->exec(sql(kFreeRow));
            // A unit that holds a row holds no other and ends soon: waiting for one makes no cycle.
            if (free.empty()) free = m_session->exec(sql(kAnyRow));
            if (free.empty()) throw StoreBusy("the users' count has no rows");
            if (add(free[0][0].as<std::string>(), kUserCountShards)) return true;
            // The bound came near meanwhile: the unit runs again, without the row, and counts exactly.
            throw StoreConflict("the users' count came near its bound");
        }
        const auto every = m_session->exec(sql(kEveryRow));
        return !every.empty() && add(every[0][0].as<std::string>(), 0);
    } catch (const pqxx::unique_violation& e) {
        // Another server made the same player's user first: run again and find it.
        throw StoreConflict(e.what());
    }
}

void PgStore::updateUser(const UserRecord& user) {
    if (m_session->reading()) m_session->refuseWrite();
    m_session->exec(sql("UPDATE @.users SET display_name = $1, secret_hash = $2 WHERE uid = $3"),
                    user.displayName, user.secretHash, user.uid);
}

void PgStore::reportScore(const std::string& board, const std::string& playerId,
                          const std::string& displayName, std::int64_t score) {
    if (m_session->reading()) m_session->refuseWrite();
    m_session->exec(sql("INSERT INTO @.scores AS s (leaderboard, player_id, display_name, score)"
                        " VALUES ($1, $2, $3, $4) ON CONFLICT (leaderboard, player_id) DO UPDATE SET"
                        " display_name = excluded.display_name, score = GREATEST(s.score, excluded.score)"),
                    board, playerId, displayName, score);
}

std::vector<ScoreRecord> PgStore::topScores(const std::string& board, int limit) {
    const auto rows =
        m_session->exec(sql("SELECT player_id, display_name, score FROM @.scores WHERE leaderboard = $1"
                            " ORDER BY score DESC, player_id ASC LIMIT $2"),
                        board, limit);
    std::vector<ScoreRecord> out;
    for (const auto& row : rows)
        out.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<std::int64_t>()});
    return out;
}

int PgStore::changeSocket() {
    return m_subscription ? PgChangeHub::socketOf(*m_subscription) : m_session->socket();
}

std::vector<ChangeNotice> PgStore::takeChanges() {
    if (inTransaction()) return {};
    if (m_subscription) return PgChangeHub::take(*m_subscription);
    return m_session->take(m_channel);
}

const std::string& PgStore::qualified(const TableStatement& statement) const {
    const char* text = statement.postgres.text();
    // A table named without the schema would be looked up in the session's search path: another
    // project's tables, or none.
    if (!std::strstr(text, "@."))
        throw std::logic_error(std::string("a statement names no table of the project's schema: ") + text);
    return sql(text);
}

void PgStore::createTables(const std::vector<TableStatement>& statements) {
    if (m_session->inUnit()) throw std::logic_error("a mode's tables are created outside a unit of work");
    m_session->guarded([&] {
        pqxx::work setup(m_session->live());
        // Servers starting together take turns, as with the project's own tables.
        setup.exec("SELECT pg_advisory_xact_lock(7010501)");
        for (const auto& statement : statements)
            setup.exec(qualified(statement));
        setup.commit();
    });
}

StoreRows PgStore::run(const TableStatement& statement, const std::vector<StoreValue>& values) {
    m_session->checkSentAlone(statement.postgres.text());
    // libpq takes every parameter as text, a null as none.
    std::vector<std::string> numbers(values.size());
    std::vector<const char*> params(values.size(), nullptr);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const auto* n = std::get_if<std::int64_t>(&values[i])) {
            numbers[i] = std::to_string(*n);
            params[i] = numbers[i].c_str();
        } else if (const auto* t = std::get_if<std::string>(&values[i])) {
            params[i] = t->c_str();
        }
    }
    const auto result = m_session->exec(qualified(statement), pqxx::prepare::make_dynamic_params(params));
    StoreRows out;
    out.changed = static_cast<std::int64_t>(result.affected_rows());
    for (const auto& row : result) {
        StoreRow stored;
        for (const auto& field : row) {
            if (field.is_null())
                stored.columns.emplace_back(nullptr);
            else if (const auto type = field.type(); type == kInt8 || type == kInt4 || type == kInt2)
                stored.columns.emplace_back(field.as<std::int64_t>());
            else
                stored.columns.emplace_back(field.as<std::string>());
        }
        out.rows.push_back(std::move(stored));
    }
    return out;
}

PgProbe::PgProbe(std::string connection)
    : m_connection(std::move(connection)) {}

PgProbe::~PgProbe() = default;

bool PgProbe::check() {
    try {
        if (!m_session) m_session = std::make_unique<PgSession>(m_connection);
        m_session->exec("SELECT 1");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zorv::backend
