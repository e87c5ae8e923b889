/*
 * Keeps documents, users, scores and table rows in one SQLite connection. The constructor brings
 * the file's schema up to date in one transaction. After that, many methods borrow a kept
 * statement through Prepared, bind it, step it and copy the rows out before the statement goes
 * back to the map. Each document write or removal takes a number from one shared counter and
 * adjusts DocumentReaders along with the document, so that listing by player agrees with the
 * documents. Row mapping goes by column position, so the SELECT lists and the two mapping helpers
 * must change together.
 */
#include "backend/backenddatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <variant>

namespace zorv::backend {
namespace {
// Runs in the constructor's initializer list, before the connection opens: SQLite creates a
// missing file but not the folders above it. A bare file name has an empty parent and needs no
// folder.
std::string prepared(const std::string& path) {
    if (path.empty() || path == ":memory:") return ":memory:";
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    return path;
}

bool hasColumn(SQLite::Database& db, const char* table, const char* column) {
    SQLite::Statement info(db, std::string("PRAGMA table_info(") + table + ")");
    while (info.executeStep())
        if (info.getColumn(1).getString() == column) return true;
    return false;
}

// Expects docId, path, data, createSeq, updateSeq in that order. Parsing is told not to throw, so
// a row with malformed JSON gives a discarded value instead of failing the whole listing.
StoredDocument documentFrom(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getString(),
            Json::parse(row.getColumn(2).getString(), nullptr, false), row.getColumn(3).getInt64(),
            row.getColumn(4).getInt64()};
}

UserRecord userFrom(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
            row.getColumn(3).getString(), row.getColumn(4).getString()};
}

// The texts below are built from these two at start-up, which works because constants of one
// source file are initialized from top to bottom; keep these two first.
const std::string kDocumentColumns = "SELECT docId, path, data, createSeq, updateSeq FROM Documents";
const std::string kUserColumns = "SELECT uid, provider, externalId, displayName, secretHash FROM Users";
const std::string kDocumentByPath = kDocumentColumns + " WHERE path = ?";
const std::string kDocumentsByParent = kDocumentColumns + " WHERE parent = ? ORDER BY createSeq, path";
const std::string kUserByExternalId = kUserColumns + " WHERE provider = ? AND externalId = ?";
const std::string kUserByUid = kUserColumns + " WHERE uid = ?";

// More than the fixed texts and the modes' statements: a text past them is not kept.
constexpr std::size_t kMaxPrepared = 256;
} // namespace

// One of the kept statements for the length of one use, prepared at its first; put back reset
// (its bindings cleared) when done, or dropped after an error.
class BackendDatabase::Prepared {
public:
    // Taking the statement out of the map means a nested use of the same text finds none and
    // prepares its own, instead of resetting the one still being stepped.
    Prepared(BackendDatabase& database, const std::string& sql)
        : m_database(database) {
        if (const auto kept = database.m_prepared.find(sql); kept != database.m_prepared.end()) {
            m_statement = std::move(kept->second);
            database.m_prepared.erase(kept);
        } else {
            m_statement = std::make_unique<SQLite::Statement>(database.m_db, sql);
        }
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() {
        // Resetting reports the error of the last failed step, so a statement that failed is
        // finalized here rather than kept. The same happens to one that finishes when the map is
        // full.
        if (m_statement->tryReset() != SQLITE_OK || m_database.m_prepared.size() >= kMaxPrepared) return;
        try {
            m_statement->clearBindings();
        } catch (const SQLite::Exception&) {
            return;
        }
        // If a nested use has already put back a statement with this text, try_emplace moves
        // nothing and this one is finalized with the Prepared. The map is declared after m_db, so
        // it is destroyed first and its statements are finalized before the connection closes.
        m_database.m_prepared.try_emplace(m_statement->getQuery(), std::move(m_statement));
    }
    SQLite::Statement* operator->() { return m_statement.get(); }
    SQLite::Statement& operator*() { return *m_statement; }

private:
    BackendDatabase& m_database;
    std::unique_ptr<SQLite::Statement> m_statement;
};

BackendDatabase::BackendDatabase(const std::string& path)
    : m_db(prepared(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // A server and an embedded copy may share the file; wait rather than fail on a busy lock.
    m_db.setBusyTimeout(5000);
    // Set before the transaction starts, because SQLite cannot switch to WAL inside one. An
    // in-memory database keeps its own journal mode.
    m_db.exec("PRAGMA journal_mode=WAL");
    // Schema changes are transactional in SQLite: if a step below throws, the whole upgrade is
    // rolled back and the next opening begins again from the old schema.
    SQLite::Transaction setup(m_db);
    // The tables are created in their oldest shape and the later columns added further down, so
    // new and old files take the same path. A new column therefore needs its own ALTER step;
    // changing only the CREATE text would leave existing files without it.
    m_db.exec("CREATE TABLE IF NOT EXISTS Users (uid TEXT PRIMARY KEY NOT NULL, provider TEXT NOT NULL,"
              " externalId TEXT NOT NULL, displayName TEXT NOT NULL, UNIQUE(provider, externalId))");
    m_db.exec("CREATE TABLE IF NOT EXISTS Documents (path TEXT PRIMARY KEY NOT NULL, parent TEXT NOT NULL,"
              " docId TEXT NOT NULL, data TEXT NOT NULL)");
    m_db.exec("CREATE TABLE IF NOT EXISTS Scores (leaderboard TEXT NOT NULL, playerId TEXT NOT NULL,"
              " displayName TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY(leaderboard, playerId))");
    // A board's first page is a range of this index, not a sort of the board.
    m_db.exec("CREATE INDEX IF NOT EXISTS ScoresByRank ON Scores(leaderboard, score DESC, playerId)");
    m_db.exec("CREATE TABLE IF NOT EXISTS Counters (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    // Files of schema 1: documents written before sequence numbers keep 0 and list by path.
    if (!hasColumn(m_db, "Users", "secretHash"))
        m_db.exec("ALTER TABLE Users ADD COLUMN secretHash TEXT NOT NULL DEFAULT ''");
    // ADD COLUMN has no IF NOT EXISTS form, hence the check. createSeq answers for both columns,
    // since they are added in the same transaction. The defaults are required: SQLite refuses to
    // add a NOT NULL column without one.
    if (!hasColumn(m_db, "Documents", "createSeq")) {
        m_db.exec("ALTER TABLE Documents ADD COLUMN createSeq INTEGER NOT NULL DEFAULT 0");
        m_db.exec("ALTER TABLE Documents ADD COLUMN updateSeq INTEGER NOT NULL DEFAULT 0");
    }
    m_db.exec("DROP INDEX IF EXISTS DocumentsByParent");
    m_db.exec("CREATE INDEX IF NOT EXISTS DocumentsByParentSeq ON Documents(parent, createSeq)");
    // Nothing reads a collection's newest write any more: its index only cost every write.
    m_db.exec("DROP INDEX IF EXISTS DocumentsByUpdate");
    // Must follow the createSeq step above, as the index and the filling query both name that
    // column.
    addReaders();
    // Starting at 0 makes the first number handed out 1, above the 0 of documents from before
    // numbering. An existing counter is left as it is, so numbers go on rising after a reopening.
    m_db.exec("INSERT OR IGNORE INTO Counters (name, value) VALUES ('seq', 0)");
    // The users' count, kept by every user made; a file from before it has its users counted once.
    m_db.exec("INSERT INTO Counters (name, value) SELECT 'users', (SELECT count(*) FROM Users)"
              " WHERE NOT EXISTS (SELECT 1 FROM Counters WHERE name = 'users')");
    m_db.exec("PRAGMA user_version=" + std::to_string(schemaVersion));
    setup.commit();
}

void BackendDatabase::addReaders() {
    // Files of schema 2: the index of the players each document names is made and filled from
    // the documents there. Pages of a collection follow (parent, createSeq, path) to the row.
    m_db.exec("CREATE INDEX IF NOT EXISTS DocumentsByParentOrder ON Documents(parent, createSeq, path)");
    // The table is created and filled inside the constructor's transaction, so its presence proves
    // the filling finished. From then on keepReaders and removeDocument maintain it.
    if (m_db.tableExists("DocumentReaders")) return;
    // Rows are stored in primary key order, so one player's documents in a collection lie
    // together, already in creation order.
    m_db.exec("CREATE TABLE DocumentReaders (parent TEXT NOT NULL, player TEXT NOT NULL, createSeq INTEGER"
              " NOT NULL, path TEXT NOT NULL, PRIMARY KEY(parent, player, createSeq, path)) WITHOUT ROWID");
    // Writes and removals delete by path, which the primary key cannot look up because it begins
    // with the parent.
    m_db.exec("CREATE INDEX DocumentReadersByPath ON DocumentReaders(path)");
    // json_valid is tested first because json_type raises an error on malformed text, which would
    // abort the upgrade. A missing or non-array `players` becomes an empty list. For example,
    // ["a", "a", 7] gives one row for "a": the repeat is ignored and the number filtered out.
    m_db.exec("INSERT OR IGNORE INTO DocumentReaders (parent, player, createSeq, path)"
              " SELECT d.parent, p.value, d.createSeq, d.path FROM Documents d,"
              " json_each(CASE WHEN json_valid(d.data) AND json_type(d.data, '$.players') = 'array'"
              " THEN json_extract(d.data, '$.players') ELSE '[]' END) p WHERE p.type = 'text'");
}

// Replaces the document's rows rather than comparing old and new names, so a player dropped by the
// write loses his row. An empty list leaves the document with no readers. Repeated names collapse
// through the primary key.
void BackendDatabase::keepReaders(const StoredDocument& doc, const std::string& parent,
                                  const std::vector<std::string>& players) {
    {
        Prepared erase(*this, "DELETE FROM DocumentReaders WHERE path = ?");
        erase->bind(1, doc.path);
        erase->exec();
    }
    for (const auto& player : players) {
        Prepared insert(*this, "INSERT OR IGNORE INTO DocumentReaders (parent, player, createSeq, path)"
                               " VALUES (?, ?, ?, ?)");
        insert->bind(1, parent);
        insert->bind(2, player);
        // The creation number, not the number of this write: a rewritten document has to keep its
        // place in the player's listing.
        insert->bind(3, static_cast<int64_t>(doc.createSeq));
        insert->bind(4, doc.path);
        insert->exec();
    }
}

void BackendDatabase::beginWork() {
    // Takes the write lock at once. A plain BEGIN would start as a reader and could fail at its
    // first write if another connection had written since, a case the busy timeout does not cover.
    Prepared(*this, "BEGIN IMMEDIATE")->exec();
}

void BackendDatabase::commitWork() {
    Prepared(*this, "COMMIT")->exec();
}

void BackendDatabase::rollbackWork() {
    Prepared(*this, "ROLLBACK")->exec();
}

std::int64_t BackendDatabase::nextSeq() {
    // SQLite makes the whole change in the first step of a RETURNING statement, so one step is
    // enough. Leaving the function resets it, which matters because an unfinished write statement
    // would block the COMMIT.
    Prepared next(*this, "UPDATE Counters SET value = value + 1 WHERE name = 'seq' RETURNING value");
    if (!next->executeStep()) throw SQLite::Exception("no sequence counter", SQLITE_CORRUPT);
    return next->getColumn(0).getInt64();
}

std::optional<StoredDocument> BackendDatabase::document(const std::string& path) {
    Prepared find(*this, kDocumentByPath);
    find->bind(1, path);
    // The path is the primary key, so there is at most one row. A miss returns before it is
    // counted as a read.
    if (!find->executeStep()) return std::nullopt;
    countRead(1);
    return documentFrom(*find);
}

std::vector<StoredDocument> BackendDatabase::documents(const std::string& parent) {
    Prepared find(*this, kDocumentsByParent);
    find->bind(1, parent);
    std::vector<StoredDocument> out;
    while (find->executeStep())
        out.push_back(documentFrom(*find));
    countRead(out.size());
    return out;
}

// Handles integers and texts only; a null in `values` makes std::get throw. Parameter numbers
// start at 1, so values[0] goes to the first question mark.
std::vector<StoredDocument> BackendDatabase::readPage(const std::string& sql,
                                                      const std::vector<StoreValue>& values) {
    Prepared find(*this, sql);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<std::int64_t>(&values[i]))
            find->bind(index, static_cast<int64_t>(*n));
        else
            find->bind(index, std::get<std::string>(values[i]));
    }
    std::vector<StoredDocument> out;
    while (find->executeStep())
        out.push_back(documentFrom(*find));
    countRead(out.size());
    return out;
}

std::vector<StoredDocument> BackendDatabase::documentsAfter(const std::string& parent,
                                                            const StoredDocument* after, std::size_t limit) {
    const auto count = static_cast<std::int64_t>(limit);
    // Without a document to continue from, this is the first page of the whole collection, as the
    // empty player asks for no filter.
    if (!after) return firstDocuments(parent, {}, limit);
    // The pair is compared as a unit: after (5, "c/b") come (5, "c/c") and (6, "c/a"), but not (5,
    // "c/a"). Comparing createSeq alone would skip documents with equal numbers, such as the old
    // ones at 0. Only the two values are used, so `after` may have been removed meanwhile.
    return readPage(kDocumentColumns + " WHERE parent = ? AND (createSeq, path) > (?, ?)"
                                       " ORDER BY createSeq, path LIMIT ?",
                    {parent, after->createSeq, after->path, count});
}

std::vector<StoredDocument> BackendDatabase::firstDocuments(const std::string& parent,
                                                            const std::string& player, std::size_t limit) {
    const auto count = static_cast<std::int64_t>(limit);
    if (player.empty())
        return readPage(kDocumentColumns + " WHERE parent = ? ORDER BY createSeq, path LIMIT ?",
                        {parent, count});
    // Walks the player's reader rows in key order and fetches each document by path, so the limit
    // bounds the work however large the collection is. The columns repeat the order of
    // kDocumentColumns, with the table prefix the join needs.
    return readPage("SELECT d.docId, d.path, d.data, d.createSeq, d.updateSeq FROM DocumentReaders r"
                    " JOIN Documents d ON d.path = r.path WHERE r.parent = ? AND r.player = ?"
                    " ORDER BY r.createSeq, r.path LIMIT ?",
                    {parent, player, count});
}

// SQLite reads a negative LIMIT as no limit, which is how -1 gives them all.
std::vector<std::string> BackendDatabase::paths(const std::string& parent, std::int64_t limit) {
    Prepared find(*this, "SELECT path FROM Documents WHERE parent = ? ORDER BY createSeq, path LIMIT ?");
    find->bind(1, parent);
    find->bind(2, static_cast<int64_t>(limit));
    std::vector<std::string> out;
    while (find->executeStep())
        out.push_back(find->getColumn(0).getString());
    return out;
}

std::vector<std::pair<std::string, std::int64_t>>
BackendDatabase::trimCollection(const std::string& parent, std::size_t keep,
                                const std::string& subcollection) {
    // As the store's own, without reading a document: the count from the collection's index, then
    // the paths of the oldest past the newest `keep` (a chat line's trim read and parsed its whole
    // clan log).
    std::int64_t count = 0;
    {
        Prepared counted(*this, "SELECT count(*) FROM Documents WHERE parent = ?");
        counted->bind(1, parent);
        if (counted->executeStep()) count = counted->getColumn(0).getInt64();
    }
    std::vector<std::pair<std::string, std::int64_t>> removed;
    // This return also guards the subtraction below: 3 documents with `keep` 10 would give a limit
    // of -7, which SQLite takes as no limit, and the whole collection would go.
    if (count <= static_cast<std::int64_t>(keep)) return removed;
    // With 12 documents and `keep` 10 the limit is 2, the two oldest. The paths are collected in
    // full before the first removal, so no statement is reading the collection while it changes.
    for (const auto& path : paths(parent, count - static_cast<std::int64_t>(keep))) {
        // Removing a document does not remove what lies beneath it, so the named subcollection is
        // emptied first. Only that one level is covered. Each removal is listed with its own
        // number, in the order they happened.
        for (const auto& inner : paths(path + "/" + subcollection))
            if (const auto seq = removeDocument(inner)) removed.emplace_back(inner, *seq);
        if (const auto seq = removeDocument(path)) removed.emplace_back(path, *seq);
    }
    return removed;
}

// The document, its number and its readers are written in one unit. A document created at number 7
// and written again at 9 ends with createSeq 7 and updateSeq 9.
StoredDocument BackendDatabase::putDocument(const std::string& path, const std::string& parent,
                                            const std::string& id, const std::string& data,
                                            const std::vector<std::string>& players) {
    StoreTransaction work(*this);
    const std::int64_t seq = nextSeq();
    {
        // On conflict only the data and updateSeq change; createSeq, parent and docId stay as
        // first written, which keeps the document's place in listings.
        Prepared upsert(*this, "INSERT INTO Documents (path, parent, docId, data, createSeq, updateSeq)"
                               " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(path) DO UPDATE SET"
                               " data = excluded.data, updateSeq = excluded.updateSeq");
        upsert->bind(1, path);
        upsert->bind(2, parent);
        upsert->bind(3, id);
        upsert->bind(4, data);
        upsert->bind(5, static_cast<int64_t>(seq));
        upsert->bind(6, static_cast<int64_t>(seq));
        upsert->exec();
    }
    // Read back because `seq` is the creation number only for a new document; keepReaders and the
    // caller need the stored one. This also counts as a read.
    auto stored = document(path);
    keepReaders(*stored, parent, players);
    work.commit();
    return *stored;
}

// Returns the number given to the removal, or nothing when there was no such document; in that
// case the counter does not move.
std::optional<std::int64_t> BackendDatabase::removeDocument(const std::string& path) {
    StoreTransaction work(*this);
    std::optional<std::int64_t> seq;
    bool erased = false;
    {
        Prepared erase(*this, "DELETE FROM Documents WHERE path = ?");
        erase->bind(1, path);
        erased = erase->exec() > 0;
    }
    if (erased) {
        Prepared readers(*this, "DELETE FROM DocumentReaders WHERE path = ?");
        readers->bind(1, path);
        readers->exec();
        seq = nextSeq();
    }
    work.commit();
    return seq;
}

// The table's UNIQUE(provider, externalId) allows at most one match and supplies the index for
// this search.
std::optional<UserRecord> BackendDatabase::userByExternalId(const std::string& provider,
                                                            const std::string& externalId) {
    Prepared find(*this, kUserByExternalId);
    find->bind(1, provider);
    find->bind(2, externalId);
    if (!find->executeStep()) return std::nullopt;
    return userFrom(*find);
}

std::optional<UserRecord> BackendDatabase::userByUid(const std::string& uid) {
    Prepared find(*this, kUserByUid);
    find->bind(1, uid);
    if (!find->executeStep()) return std::nullopt;
    return userFrom(*find);
}

// Reads the kept counter instead of counting the table; -1 means the counter's row is missing.
std::int64_t BackendDatabase::userCount() {
    Prepared count(*this, "SELECT value FROM Counters WHERE name = 'users'");
    return count->executeStep() ? count->getColumn(0).getInt64() : -1;
}

void BackendDatabase::insertUser(const UserRecord& user) {
    // A bound of 0 or less switches the limit off, so the user is still counted but not refused
    // for number.
    insertUserWithin(user, 0);
}

bool BackendDatabase::insertUserWithin(const UserRecord& user, std::int64_t most) {
    // The count and the user in one unit: the file's writers take turns, so none passes the bound.
    StoreTransaction work(*this);
    {
        // The test and the increment are one statement; ?1 appears twice but is bound once. With
        // `most` 3 and 2 users the counter becomes 3; the next call finds 3 < 3 false, changes no
        // row and returns false with no user added.
        Prepared slot(*this, "UPDATE Counters SET value = value + 1 WHERE name = 'users'"
                             " AND (?1 <= 0 OR value < ?1)");
        slot->bind(1, static_cast<int64_t>(most));
        if (slot->exec() == 0) return false;
    }
    Prepared insert(*this, "INSERT INTO Users (uid, provider, externalId, displayName, secretHash)"
                           " VALUES (?, ?, ?, ?, ?)");
    insert->bind(1, user.uid);
    insert->bind(2, user.provider);
    insert->bind(3, user.externalId);
    insert->bind(4, user.displayName);
    insert->bind(5, user.secretHash);
    // A uid or provider and externalId pair already present makes this throw before the commit, so
    // the increment above is not committed without its user.
    insert->exec();
    work.commit();
    return true;
}

// Changes only the name and the secret hash; the uid and the external identity stay fixed. An
// unknown uid changes nothing and raises no error.
void BackendDatabase::updateUser(const UserRecord& user) {
    SQLite::Statement update(m_db, "UPDATE Users SET displayName = ?, secretHash = ? WHERE uid = ?");
    update.bind(1, user.displayName);
    update.bind(2, user.secretHash);
    update.bind(3, user.uid);
    update.exec();
}

void BackendDatabase::reportScore(const std::string& board, const std::string& playerId,
                                  const std::string& displayName, std::int64_t score) {
    // Keeps the player's best score but his latest name: 120 followed by 90 stays 120, shown under
    // the name sent with the 90.
    SQLite::Statement upsert(
        m_db, "INSERT INTO Scores (leaderboard, playerId, displayName, score) VALUES (?, ?, ?, ?)"
              " ON CONFLICT(leaderboard, playerId) DO UPDATE SET displayName = excluded.displayName,"
              " score = MAX(score, excluded.score)");
    upsert.bind(1, board);
    upsert.bind(2, playerId);
    upsert.bind(3, displayName);
    upsert.bind(4, static_cast<int64_t>(score));
    upsert.exec();
}

std::vector<ScoreRecord> BackendDatabase::topScores(const std::string& board, int limit) {
    // Equal scores are ordered by playerId, so the order is stable between calls. It matches the
    // ScoresByRank index; a different ORDER BY would bring back a sort.
    SQLite::Statement find(m_db, "SELECT playerId, displayName, score FROM Scores WHERE leaderboard = ?"
                                 " ORDER BY score DESC, playerId ASC LIMIT ?");
    find.bind(1, board);
    find.bind(2, limit);
    std::vector<ScoreRecord> out;
    while (find.executeStep())
        out.push_back(
            {find.getColumn(0).getString(), find.getColumn(1).getString(), find.getColumn(2).getInt64()});
    return out;
}

// One unit for the whole list: a statement that fails throws before the commit.
void BackendDatabase::createTables(const std::vector<TableStatement>& statements) {
    StoreTransaction work(*this);
    for (const auto& statement : statements)
        m_db.exec(statement.sqlite.text());
    work.commit();
}

StoreRows BackendDatabase::run(const TableStatement& statement, const std::vector<StoreValue>& values) {
    Prepared query(*this, statement.sqlite.text());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The branches are chosen at compile time, since each bind call must compile only
                // for its own type. Binding an index without a value binds NULL.
                if constexpr (std::is_same_v<T, std::nullptr_t>)
                    query->bind(index);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    query->bind(index, static_cast<int64_t>(value));
                else
                    query->bind(index, value);
            },
            values[i]);
    }
    StoreRows out;
    // Taken as a difference because SQLite's count of the latest change survives a SELECT and
    // would report an earlier write. The running total gives 0 for a pure read; it also includes
    // rows changed by triggers.
    const int changesBefore = m_db.getTotalChanges();
    // Stepping serves reads and writes alike: a write without RETURNING does its work in the first
    // step and yields no rows.
    while (query->executeStep()) {
        StoreRow row;
        for (int c = 0; c < query->getColumnCount(); ++c) {
            const SQLite::Column column = query->getColumn(c);
            // NULL and integers keep their type; everything else is returned as text, so a real
            // 1.5 arrives as "1.5".
            if (column.isNull())
                row.columns.emplace_back(nullptr);
            else if (column.isInteger())
                row.columns.emplace_back(std::int64_t{column.getInt64()});
            else
                row.columns.emplace_back(column.getString());
        }
        out.rows.push_back(std::move(row));
    }
    out.changed = m_db.getTotalChanges() - changesBefore;
    return out;
}

} // namespace zorv::backend
