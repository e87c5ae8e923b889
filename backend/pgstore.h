#pragma once

#include "backend/store.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pqxx {
class result;
}

namespace zorv::backend {

// One connection to PostgreSQL, for the stores of one thread: every statement names its
// project's schema, so the projects of one thread share it, and nothing a statement relies on is
// lost when the connection is made again.
class PgSession;

// The change notices of a process's projects, heard on one connection of its own and handed to
// every store of the process that takes them from here (one per request thread). PostgreSQL then
// sends each notice once per process, not once per request thread, and the request threads'
// connections listen to nothing.
//
// A thread of its own reads the connection and makes it again when it is lost; generation() moves
// on once the new connection listens, so that what was missed meanwhile is read afresh.
class PgChangeHub {
public:
    // One store's share: the notices of its channel since it last took them.
    class Subscription;

    // Throws when the database cannot be reached.
    explicit PgChangeHub(const std::string& connection);
    ~PgChangeHub();
    PgChangeHub(const PgChangeHub&) = delete;
    PgChangeHub& operator=(const PgChangeHub&) = delete;

    // Heard from when it returns while the connection stands (else from the next generation).
    std::shared_ptr<Subscription> subscribe(const std::string& channel);
    std::uint64_t generation() const { return m_generation.load(); }

    // A descriptor that is readable while the subscription holds notices or the generation moved.
    static int socketOf(const Subscription& subscription);
    static std::vector<ChangeNotice> take(Subscription& subscription);

private:
    void run();
    // With m_lock held: what the connection heard, handed to the subscriptions.
    void deliver();

    std::unique_ptr<PgSession> m_session;
    std::mutex m_lock;
    std::map<std::string, std::vector<std::weak_ptr<Subscription>>> m_subscriptions;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<bool> m_stop{false};
    int m_wake = -1;
    std::thread m_thread;
};

// One backend project in a PostgreSQL database, in a schema of its own, for servers that share
// the database. Every committed write of any server sends a notification (the changed path, the
// write's sequence number and, when it fits, the written data) that every server's listeners hear.
//
// A lost connection (the database restarted) is made again on the next unit of work; until then
// every statement throws StoreUnavailable. After a reconnect sessionGeneration() moves on and the
// project's channel is heard again.
class PgStore : public Store {
public:
    // `connection`: a libpq connection string. Throws when the database cannot be reached.
    PgStore(const std::string& connection, const std::string& projectId);
    // On a session the thread's other stores share (see openSession).
    PgStore(std::shared_ptr<PgSession> session, const std::string& projectId);
    // Hearing the project's changes through the process's hub rather than on the session.
    PgStore(std::shared_ptr<PgSession> session, const std::string& projectId,
            std::shared_ptr<PgChangeHub> hub);
    // A session for the stores of one thread. Throws when the database cannot be reached.
    static std::shared_ptr<PgSession> openSession(const std::string& connection);
    ~PgStore() override;

    std::optional<StoredDocument> document(const std::string& path) override;
    std::vector<StoredDocument> documents(const std::string& parent) override;
    // Through the collection's index, the page alone.
    std::vector<StoredDocument> documentsAfter(const std::string& parent, const StoredDocument* after,
                                               std::size_t limit) override;
    std::vector<StoredDocument> firstDocuments(const std::string& parent, const std::string& player,
                                               std::size_t limit) override;
    // One statement: what goes is chosen, removed and notified by PostgreSQL.
    std::vector<std::pair<std::string, std::int64_t>>
    trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection) override;
    StoredDocument putDocument(const std::string& path, const std::string& parent, const std::string& id,
                               const std::string& data, const std::vector<std::string>& players) override;
    // One statement: the insert does nothing on a stored path.
    std::optional<StoredDocument> createDocument(const std::string& path, const std::string& parent,
                                                 const std::string& id, const std::string& data,
                                                 const std::vector<std::string>& players) override;
    std::optional<std::int64_t> removeDocument(const std::string& path) override;
    std::optional<UserRecord> userByExternalId(const std::string& provider,
                                               const std::string& externalId) override;
    std::optional<UserRecord> userByUid(const std::string& uid) override;
    std::int64_t userCount() override;
    bool insertUserWithin(const UserRecord& user, std::int64_t most) override;
    void insertUser(const UserRecord& user) override;
    void updateUser(const UserRecord& user) override;
    void reportScore(const std::string& board, const std::string& playerId, const std::string& displayName,
                     std::int64_t score) override;
    std::vector<ScoreRecord> topScores(const std::string& board, int limit) override;
    void createTables(const std::vector<TableStatement>& statements) override;
    StoreRows run(const TableStatement& statement, const std::vector<StoreValue>& values) override;

    int changeSocket() override;
    std::vector<ChangeNotice> takeChanges() override;
    bool sharedAcrossProcesses() const override { return true; }
    std::uint64_t sessionGeneration() const override;
    bool tryLockKey(const std::string& key) override;
    void orderByLocks() override;
    // Repeatable read, read only; see PgSession::Mode for why a read needs nothing stronger.
    void beginAsRead(bool single) override;
    std::optional<StoreSnapshot> listingSnapshot() const override;

    // The notification channel of a project (a channel name is at most 63 bytes).
    static std::string channelFor(const std::string& projectId);

    // What to raise, as the statements an operator runs, when the database's predicate-lock
    // limits are below what the server's serializable units need; nothing when they suffice. A
    // unit that reads more rows of a table or an index page than the limits allow holds one lock
    // on the whole table or page, and every write there meanwhile collides with it. Logged once
    // per process when the first store opens.
    static std::optional<std::string> predicateLockAdvice(const std::string& connection);
    // Kept by the database when a unit of work reads this many rows of one table, this many of one page.
    static constexpr int kPredicateLocksPerRelation = 4096;
    static constexpr int kPredicateLocksPerPage = 64;

protected:
    // Session advisory locks taken before the unit's first statement, so the unit's snapshot
    // follows the previous holder's commit; a key asked for later waits all the same, and
    // serializable isolation sends the unit round again if it read too early.
    // A bounded wait is PostgreSQL's lock_timeout, for the lock's statement alone.
    void lockKeyWaiting(const std::string& key, int waitMs) override;
    void beginWork() override;
    void commitWork() override;
    void rollbackWork() override;

private:
    void setUp();
    void createProjectTables();
    // The rows of a listing with the snapshot it was read in (see documents()).
    std::vector<StoredDocument> listing(const pqxx::result& rows);
    // A statement's parameter of the players a document names, one a line.
    static std::string joinedPlayers(const std::vector<std::string>& players);
    // The statement with "@." turned into this project's schema.
    const std::string& sql(const char* text) const;
    // A mode's statement in this project's schema; refused when it names no table there.
    const std::string& qualified(const TableStatement& statement) const;
    // What follows the sequence number in a change notice of `path` (data null: removed).
    static std::string noticeTail(const std::string& path, const std::string* data);

    std::shared_ptr<PgSession> m_session;
    std::shared_ptr<PgChangeHub> m_hub;
    std::shared_ptr<PgChangeHub::Subscription> m_subscription;
    std::string m_projectId;
    std::string m_schema;
    std::string m_channel;
    std::optional<StoreSnapshot> m_listingSnapshot;
    // Statement texts in this project's schema, by the literal they were made from.
    mutable std::unordered_map<const char*, std::string> m_texts;
};

// Whether the database answers, on a connection of its own (a health check that no request
// waits behind).
class PgProbe {
public:
    explicit PgProbe(std::string connection);
    ~PgProbe();
    // Runs a trivial statement, connecting first when needed.
    bool check();

private:
    std::string m_connection;
    std::unique_ptr<PgSession> m_session;
};

} // namespace zorv::backend
