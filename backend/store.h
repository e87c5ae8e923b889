#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zorv::backend {

// One document as stored: the sequence numbers order creations and writes of the whole project,
// so listings and listeners follow commit order, not the order of random ids.
struct StoredDocument {
    std::string id;
    std::string path;
    Json data;
    std::int64_t createSeq = 0;
    std::int64_t updateSeq = 0;
};

struct UserRecord {
    std::string uid;
    std::string provider;
    std::string externalId;
    std::string displayName;
    // SHA-256 (hex) of the per-install secret; empty for users made before secrets existed.
    std::string secretHash;
};

struct ScoreRecord {
    std::string playerId;
    std::string displayName;
    std::int64_t score = 0;
};

// The players a document's "players" array names (its string entries, once each): who may read
// it in a collection read by pairing.
std::vector<std::string> playersNamed(const Json& data);

// A change committed by any process on the same store: the document and the sequence number of
// that write (or deletion).
struct ChangeNotice {
    std::string path;
    std::int64_t seq = 0;
    // The write's data (JSON text) when the notice carries it, so listeners need not read it back.
    std::optional<std::string> data;
    bool removed = false;
    // The writing transaction (0: not known), to tell whether a read saw this write already.
    std::int64_t txid = 0;
};

// Which transactions a read saw: PostgreSQL's snapshot ("xmin:xmax:xip,..."). A transaction
// below xmin had committed (or aborted) before the read; one at or above xmax began after it; one
// in between had not committed when it is listed.
struct StoreSnapshot {
    std::int64_t xmin = 0;
    std::int64_t xmax = 0;
    std::vector<std::int64_t> running;

    bool sees(std::int64_t txid) const;
    // Nothing for text that is not a snapshot.
    static std::optional<StoreSnapshot> parse(const std::string& text);
};

// The text of a statement on a mode's own tables (see Store::run). Only a literal of the mode's
// code makes one (the compiler refuses anything else), so no statement is ever built from data:
// every value goes in bound.
class StoreSql {
public:
    consteval StoreSql(const char* text)
        : m_text(text) {}
    const char* text() const { return m_text; }

private:
    const char* m_text;
};

// One statement on a mode's own tables, in the SQL of each store kind: SQLite's with `?`
// parameters; PostgreSQL's with `$1`, `$2`, ... and every table named `@.table`, which the store
// turns into the project's schema.
struct TableStatement {
    StoreSql sqlite;
    StoreSql postgres;
};

// A value bound to a statement's parameter, or read from a row's column.
using StoreValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

// One row a statement gave, its columns in the statement's order.
struct StoreRow {
    std::vector<StoreValue> columns;

    bool isNull(std::size_t column) const {
        return std::holds_alternative<std::nullptr_t>(columns.at(column));
    }
    std::int64_t integer(std::size_t column) const { return std::get<std::int64_t>(columns.at(column)); }
    const std::string& text(std::size_t column) const { return std::get<std::string>(columns.at(column)); }
};

struct StoreRows {
    std::vector<StoreRow> rows;
    // The rows an INSERT, UPDATE or DELETE wrote (one that did nothing on a conflict wrote none);
    // for a query, read `rows` instead.
    std::int64_t changed = 0;
};

// A unit of work collided with another process's commit on the same records and was rolled back:
// running it again from the start sees that commit.
struct StoreConflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The store cannot be reached now (its database restarts, its network is down): the unit was not
// committed, and the caller is answered "unavailable". The store reconnects by itself on a later
// unit of work.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A lock the unit asked for with a bounded wait (Store::lockKey) stayed held past it: the unit
// was rolled back and the caller is answered "unavailable", as when the store cannot be reached.
// Its request thread was held for that wait alone, not for as long as the holder takes.
struct StoreBusy : StoreUnavailable {
    using StoreUnavailable::StoreUnavailable;
};

// Every place among the request threads that may wait for a turn was taken (TurnGate::Waiting):
// the unit was rolled back before it waited. Its caller is answered "unavailable" with this
// message, which a server that can tries again a moment later itself, off the request thread.
struct StoreTurnsTaken : StoreBusy {
    using StoreBusy::StoreBusy;
};
inline constexpr const char* kTurnsTakenMessage = "UNAVAILABLE: every turn is taken";

// A unit begun as a read (Store::beginAsRead) was asked to write: it is rolled back, and runs
// again from the start as a unit that may write.
struct StoreNeedsWrite : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A unit begun as a one-statement read (Store::beginAsRead with `single`) made a second
// statement, which the first one's snapshot does not cover: it runs again as a read unit.
struct StoreNeedsSnapshot : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the units of one process wait for keys that other units hold (Store::lockKey): a wait holds
// its request thread, and every connection of that thread waits behind it. A server sets them once
// at start, for all its request threads; the defaults suit a host with one thread and one player.
struct TurnLimits {
    // A shared turn (a key asked for without a bound of its own) waits at most this long.
    int waitMs = 5000;
    // Request threads of the process that may wait for a key at once; one more gives up at once.
    // 0: no cap.
    int waiters = 0;
    // Waits for one key that one player may make per minute (bursts of a third of that): many
    // accounts keeping their calls in one queue then leave room in it for everyone else. A key
    // that is free is taken without counting. 0: no cap.
    int turnsPerPlayerPerMinute = 0;
};

// The process's TurnLimits and what is counted under them, from any thread.
class TurnGate {
public:
    static void configure(const TurnLimits& limits);
    static TurnLimits limits();
    // The player whose call runs on this thread while it lives; his units' shared turns count as his.
    class Caller {
    public:
        explicit Caller(const std::string& player);
        ~Caller();
        Caller(const Caller&) = delete;
        Caller& operator=(const Caller&) = delete;

    private:
        std::string m_before;
    };
    // A place among the request threads that wait for `key`, which another unit holds, given back
    // when it goes. The constructor throws StoreBusy when none is free, or when the player of this
    // thread waited for his share of `key`'s turns this minute. A key taken at once costs neither:
    // a player alone in a queue is never refused. A third of the places (one of three) are kept
    // for players who waited for `key` at most a few times lately: a player who waits now and
    // then finds one while many accounts each wait as often as their share lets them.
    // (Without a share per player, everyone may take them.)
    class Waiting {
    public:
        explicit Waiting(const std::string& key);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        std::string m_token;
    };
    // The player of this thread has a unit in `key` (holding it, or waiting for it) until
    // leave(token); nobody's turn (an empty token) without a player.
    static std::string enter(const std::string& key);
    static void leave(const std::string& token);
    // Threads waiting for a key now, and whether that is every place there is.
    static int waiting();
    static bool full();

private:
    // Counts the turn against the player's share when he waits behind his own other call of
    // `key` (a wait behind others' calls is not his doing); whether he waits rarely (see Waiting).
    static bool takeTurn(const std::string& key);
};

// What a backend project keeps: documents, users and scores. The embedded backend keeps them in
// SQLite, the standalone server in SQLite or PostgreSQL. Statements outside a transaction commit
// alone; everything between begin() and commit() commits together (nested scopes join the outer
// one), and work queued with afterCommit() runs only once that outer commit is done.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<StoredDocument> document(const std::string& path) = 0;
    // The documents directly in the collection, in creation order.
    virtual std::vector<StoredDocument> documents(const std::string& parent) = 0;
    // The first `limit` documents directly in the collection that come after `after` (the last
    // document of the page before; none for the first page) in creation order: a page of a long
    // collection, where the caller looks for the first that suits it. This one reads the whole
    // collection; a store may read only the page.
    virtual std::vector<StoredDocument> documentsAfter(const std::string& parent, const StoredDocument* after,
                                                       std::size_t limit);
    // The collection's first `limit` documents in creation order; with a `player`, only those
    // whose "players" name him, through the index of the players each document names (kept by
    // the writes, in their unit). A store reads the page alone, through its indexes; this one
    // reads the whole collection. Its snapshot is listingSnapshot()'s, as for documents().
    virtual std::vector<StoredDocument> firstDocuments(const std::string& parent, const std::string& player,
                                                       std::size_t limit);
    // Removes the collection's documents past its newest `keep` (by creation), each with the
    // documents of its collection `subcollection`; the removed paths with their deletions'
    // sequence numbers. This one reads the collection and removes one by one; a store may do it
    // in one statement.
    virtual std::vector<std::pair<std::string, std::int64_t>>
    trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection);
    // Creates or replaces; the stored document with its sequence numbers. `players`: the ids the
    // document's "players" names (see playersNamed), kept as its readers for firstDocuments.
    virtual StoredDocument putDocument(const std::string& path, const std::string& parent,
                                       const std::string& id, const std::string& data,
                                       const std::vector<std::string>& players) = 0;
    // Creates the document unless one is stored at `path` already (nothing then, and nothing
    // written). This one reads first; a store may do it in one statement.
    virtual std::optional<StoredDocument> createDocument(const std::string& path, const std::string& parent,
                                                         const std::string& id, const std::string& data,
                                                         const std::vector<std::string>& players);
    // The deletion's sequence number, or nothing when there was no such document.
    virtual std::optional<std::int64_t> removeDocument(const std::string& path) = 0;

    virtual std::optional<UserRecord> userByExternalId(const std::string& provider,
                                                       const std::string& externalId) = 0;
    virtual std::optional<UserRecord> userByUid(const std::string& uid) = 0;
    virtual void insertUser(const UserRecord& user) = 0;
    virtual void updateUser(const UserRecord& user) = 0;
    // How many users the store holds: a count the store keeps with every user it makes (one row
    // read), never a count of the users; -1 when the store cannot tell.
    virtual std::int64_t userCount() { return -1; }
    // Makes the user unless the store holds `most` users already (0: no bound), and counts it in
    // the same unit: false when the bound is reached, and nothing is made. Near the bound units
    // making users at once take turns on the count, so the bound holds exactly. This one reads the
    // count first; a store keeps the count with the user.
    virtual bool insertUserWithin(const UserRecord& user, std::int64_t most);

    // Keeps the better of the stored and the reported score.
    virtual void reportScore(const std::string& board, const std::string& playerId,
                             const std::string& displayName, std::int64_t score) = 0;
    // Best first, equal scores by player id.
    virtual std::vector<ScoreRecord> topScores(const std::string& board, int limit) = 0;

    // A mode's own tables, beside the project's documents, on the same connection and in the same
    // units of work. createTables runs the mode's CREATE TABLE / CREATE INDEX ... IF NOT EXISTS
    // statements together, outside any unit (when the mode is installed on the project): on
    // PostgreSQL in the project's schema, on SQLite in the project's file. run runs one statement
    // with `values` bound to its parameters in order: inside the current unit of work (its writes
    // commit or roll back with the unit's), or alone, committing by itself, outside one.
    virtual void createTables(const std::vector<TableStatement>& statements) = 0;
    virtual StoreRows run(const TableStatement& statement, const std::vector<StoreValue>& values) = 0;

    // Other processes writing to the same store: a socket that becomes readable when they commit
    // (-1: none), and the changes that arrived since the last call.
    virtual int changeSocket() { return -1; }
    virtual std::vector<ChangeNotice> takeChanges() { return {}; }
    // Whether committed writes reach listeners through takeChanges() (from every process,
    // this one included) rather than straight after the commit.
    virtual bool sharedAcrossProcesses() const { return false; }
    // Counts the store's sessions with its database: it moves on when the store reconnected, and
    // changes committed meanwhile may never have been heard, so listeners start over.
    virtual std::uint64_t sessionGeneration() const { return 0; }

    // Orders the units of work that name the same key, across threads and servers sharing the
    // store (two players pairing from one queue): the second waits until the first has committed
    // and then reads what it wrote. Call it first in the unit, before anything is read; it is held
    // until the unit ends. Outside a unit it does nothing. A store whose writers already take turns
    // (SQLite) has nothing to do.
    // `waitMs` > 0 waits at most that long and then throws StoreBusy: for a key whose holder is
    // done at once when all is well (a player's own calls), where a longer wait means a holder
    // that is stuck or a client that floods, and would hold the request thread from every other
    // client of it. 0 waits for as long as the holder takes (a turn that every player takes).
    // No wait is without a bound: a shared turn waits at most the process's TurnLimits::waitMs, a
    // player waits only for his share of them (TurnLimits::turnsPerPlayerPerMinute), and only so
    // many request threads of the process wait at once (TurnLimits::waiters); past any of them the
    // unit throws StoreBusy at once, its caller is answered "unavailable" and the game tries again.
    void lockKey(const std::string& key, int waitMs = 0);
    // The same without waiting: false (and nothing held) when another unit holds the key. For
    // housekeeping that any one server may do (a sweeper), so request threads never queue up
    // behind one another's sweeps.
    virtual bool tryLockKey(const std::string& key) {
        (void)key;
        return true;
    }
    // The unit orders its races by these locks alone, not by the serializable check: each of its
    // statements reads what was committed before that statement, so a lock taken in the middle of
    // the unit orders everything after it. For units on a busy set of records that every player
    // touches (a queue), where the serializable check would find nearly every two units that
    // overlap in time colliding and run one again. Call it first in the unit. A store whose
    // writers take turns anyway (SQLite) has nothing to do.
    virtual void orderByLocks() {}
    // The unit only reads, as far as its caller knows: it runs without the checks that keep
    // writers apart (on PostgreSQL a read-only snapshot, no predicate locks), and its first write
    // throws StoreNeedsWrite. Call it first in the outermost unit; elsewhere it does nothing. A
    // store whose writers take turns anyway (SQLite) has nothing to do.
    // With `single` the caller expects one statement: it is sent alone (one round trip, no
    // BEGIN or COMMIT), and a second statement throws StoreNeedsSnapshot.
    virtual void beginAsRead(bool single = false) { (void)single; }
    // The snapshot of the last documents() read, where the store has one (see StoreSnapshot).
    virtual std::optional<StoreSnapshot> listingSnapshot() const { return std::nullopt; }

    // Documents the store's reads gave so far (each read of one counts it once): what a request
    // cost, at any size of the store.
    std::int64_t documentsRead() const { return m_documentsRead; }

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }
    // Runs now outside a transaction; inside one, after the outer commit (never after a rollback).
    void afterCommit(std::function<void()> work);

protected:
    void countRead(std::size_t documents) { m_documentsRead += static_cast<std::int64_t>(documents); }
    // The store's own part of lockKey, once the player's share is counted: `waitMs` > 0 always.
    virtual void lockKeyWaiting(const std::string& key, int waitMs) {
        (void)key;
        (void)waitMs;
    }
    virtual void beginWork() = 0;
    virtual void commitWork() = 0;
    virtual void rollbackWork() = 0;

private:
    // The unit has ended: its shared turns are no longer the player's (TurnGate::enter).
    void leaveTurns();

    int m_depth = 0;
    std::int64_t m_documentsRead = 0;
    bool m_failed = false;
    std::vector<std::function<void()>> m_afterCommit;
    std::vector<std::string> m_turnsHeld;
};

// One unit of work: rolled back when an exception leaves it, committed otherwise (an early return
// that wrote nothing must not undo the enclosing function's writes).
class StoreTransaction {
public:
    explicit StoreTransaction(Store& store)
        : m_store(store)
        , m_exceptions(std::uncaught_exceptions()) {
        m_store.begin();
    }
    ~StoreTransaction() noexcept(false) {
        if (m_done) return;
        if (std::uncaught_exceptions() > m_exceptions)
            m_store.rollback();
        else
            m_store.commit();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
    void commit() {
        m_done = true;
        m_store.commit();
    }

private:
    Store& m_store;
    int m_exceptions;
    bool m_done = false;
};

// A pause before the given attempt (2, 3, ...) of a unit that collided: random, up to a limit that
// doubles with each attempt, so the units that collided do not meet again at once.
void pauseBeforeRetry(int attempt);

// Runs `work` as one unit of work; a unit that collided with another commit runs again from the
// start after a jittered pause, at most `attempts` times, and the last collision is thrown. Inside
// an outer unit it runs once: the outer unit is the one that runs again.
template <typename F> auto runRetrying(Store& store, F&& work, int attempts = 5) -> decltype(work()) {
    for (int attempt = 1;; ++attempt) {
        const bool outermost = !store.inTransaction();
        try {
            StoreTransaction unit(store);
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                unit.commit();
                return;
            } else {
                auto result = work();
                unit.commit();
                return result;
            }
        } catch (const StoreConflict&) {
            if (!outermost || attempt >= attempts) throw;
        }
        pauseBeforeRetry(attempt + 1);
    }
}

} // namespace zorv::backend
