#include "storage/connection.h"

#include "base/fatal.h"
#include "storage/ledger.h"
#include "storage/storagefault.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <atomic>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace zorv::storage {

// One open database: the engine connection, the depth of its transaction, the hooks waiting for
// the outermost commit and the statements kept prepared.
struct Connection::Session {
    QString path;
    std::unique_ptr<SQLite::Database> db;
    int depth = 0;
    std::vector<std::function<void()>> hooks;
    std::vector<size_t> hookMarks; // hooks.size() when each level began
    struct Prepared {
        std::unique_ptr<SQLite::Statement> statement;
        bool busy = false;
    };
    // Keyed by the text as the layer builds it, so a statement kept prepared is found without
    // converting its text first.
    std::unordered_map<QString, Prepared> statements;
    // What was made sure of on this connection (the schema check, each table): see firstTime.
    std::unordered_set<std::string> created;
    dev_t device = 0;
    ino_t inode = 0;
    int versionAtOpen = 0;
    // Above zero while a unit that a fault of the device may refuse is under way.
    int refusing = 0;
    // Tables whose first creation a fault of the device refused, with that refusal.
    std::unordered_map<QString, LedgerError> absent;
    // The last write was a lone statement the device refused: a hook asked for now would follow a
    // change that was never made (see afterCommit). Cleared by the next write that goes through.
    bool loneWriteRefused = false;

    static constexpr size_t kMaxStatements = 256;

    ~Session() {
        statements.clear();
        if (!db) return;
        try {
            // Set only now: while the game runs, the log keeps its size between checkpoints.
            db->exec("PRAGMA journal_size_limit = 0");
        } catch (const std::exception&) {
        }
    }
};

namespace {

// Set once start-up is over (the composition root's call), read on every thread's connections.
std::atomic<bool> g_loneWritesRefusable{false};

int systemErrno(SQLite::Database* db) {
    return db ? sqlite3_system_errno(db->getHandle()) : 0;
}

LedgerError deviceRefusal(const std::string& what, bool full) {
    return LedgerError(LedgerError::Kind::Storage, "Not saved: " + what,
                       full ? QStringLiteral("storage_full") : QStringLiteral("storage_unavailable"));
}

// Database errors have no recovery path in the game: a table that cannot be read or written would
// leave the player's progress half-applied, so the unit of work under way is rolled back first and
// then the application stops and says which file and why. The exception is a fault of the device
// inside a unit that may be refused (a ledger action, a table's first creation): that one write is
// refused (the unit rolls back on its way out) and play goes on, since freeing space or waiting is
// all it takes to try again.
[[noreturn]] void stopOnError(Connection::Session& session, const QString& sql, const SQLite::Exception& e) {
    SQLite::Database* db = session.db.get();
    const int code = e.getExtendedErrorCode();
    const int sysErrno = systemErrno(db);
    if (session.refusing > 0 && isDeviceFault(code, sysErrno))
        throw deviceRefusal(e.what(), isDiskFull(code, sysErrno));
    if (db && sqlite3_get_autocommit(db->getHandle()) == 0) {
        try {
            db->exec("ROLLBACK");
        } catch (const std::exception&) {
        }
    }
    stopOnStorageFault({classifyStorageError(code, sysErrno, session.path),
                        session.path,
                        QString::fromUtf8(e.what()) + " [" + sql + "]",
                        {}});
}

bool changesRows(const QString& sql) {
    return sql.startsWith(u"INSERT") || sql.startsWith(u"UPDATE") || sql.startsWith(u"DELETE") ||
           sql.startsWith(u"REPLACE");
}

// A statement that changes rows, alone (the connection holds no transaction, so the engine ran
// it as one of its own and, having failed, kept none of it), once play has begun.
bool refusableAlone(Connection::Session& session, const QString& sql) {
    return g_loneWritesRefusable.load(std::memory_order_relaxed) && session.depth == 0 &&
           session.refusing == 0 && changesRows(sql) && session.db &&
           sqlite3_get_autocommit(session.db->getHandle()) != 0;
}

// The table a "no such table" error names, when it is one whose creation was refused.
const LedgerError* absentTableOf(Connection::Session& session, const SQLite::Exception& e) {
    if (session.absent.empty() || (e.getErrorCode() & 0xff) != SQLITE_ERROR) return nullptr;
    static const QString kMissing = QStringLiteral("no such table: ");
    const QString message = QString::fromUtf8(e.what());
    if (!message.startsWith(kMissing)) return nullptr;
    QString name = message.mid(kMissing.size());
    if (name.startsWith(u"main.")) name = name.mid(5);
    const auto it = session.absent.find(name);
    return it == session.absent.end() ? nullptr : &it->second;
}

// Holds a session in the state where a fault of the device refuses the write under way.
struct RefusalScope {
    Connection::Session& session;
    explicit RefusalScope(Connection::Session& s)
        : session(s) {
        ++session.refusing;
    }
    ~RefusalScope() { --session.refusing; }
    RefusalScope(const RefusalScope&) = delete;
    RefusalScope& operator=(const RefusalScope&) = delete;
};

bool fileIdentity(const QString& path, dev_t& device, ino_t& inode) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

// A statement taken from the session's prepared ones (or made for this use alone when that one is
// already stepping, as in a query run from inside the visitor of the same query), reset and
// unbound when the lease ends so it holds no read snapshot open.
class Lease {
public:
    Lease(Connection::Session& session, const QString& sql);
    ~Lease() {
        try {
            m_statement->reset();
            m_statement->clearBindings();
        } catch (const std::exception&) {
        }
        if (m_slot) m_slot->busy = false;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    SQLite::Statement& operator*() { return *m_statement; }
    SQLite::Statement* operator->() { return m_statement; }

private:
    std::unique_ptr<SQLite::Statement> m_own;
    SQLite::Statement* m_statement = nullptr;
    Connection::Session::Prepared* m_slot = nullptr;
};

void bindAll(SQLite::Statement& statement, const std::vector<SqlValue>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    statement.bind(index);
                } else if constexpr (std::is_same_v<T, qint64>) {
                    statement.bind(index, static_cast<int64_t>(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    statement.bind(index, v);
                } else if constexpr (std::is_same_v<T, QString>) {
                    statement.bind(index, v.toStdString());
                } else {
                    statement.bind(index, v.constData(), static_cast<int>(v.size()));
                }
            },
            args[i]);
    }
}

SqlValue readColumn(const SQLite::Column& c) {
    switch (c.getType()) {
    case SQLITE_INTEGER:
        return qint64{c.getInt64()};
    case SQLITE_FLOAT:
        return c.getDouble();
    case SQLITE_TEXT:
        return QString::fromUtf8(c.getText(), c.getBytes());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(c.getBlob()), c.getBytes());
    default:
        return nullptr;
    }
}

Lease::Lease(Connection::Session& session, const QString& sql) {
    // Schema statements are prepared afresh: a kept CREATE would take the write lock each time it
    // runs, even for a table that exists.
    if (sql.startsWith(u"CREATE") || sql.startsWith(u"DROP") || sql.startsWith(u"ALTER")) {
        m_own = std::make_unique<SQLite::Statement>(*session.db, sql.toStdString());
        m_statement = m_own.get();
        return;
    }
    auto it = session.statements.find(sql);
    if (it == session.statements.end()) {
        if (session.statements.size() >= Connection::Session::kMaxStatements) {
            // Statements with generated lists of marks would otherwise pile up.
            for (auto i = session.statements.begin(); i != session.statements.end();)
                i = i->second.busy ? std::next(i) : session.statements.erase(i);
        }
        auto statement = std::make_unique<SQLite::Statement>(*session.db, sql.toStdString());
        it = session.statements.emplace(sql, Connection::Session::Prepared{std::move(statement)}).first;
    }
    if (it->second.busy) {
        m_own = std::make_unique<SQLite::Statement>(*session.db, sql.toStdString());
        m_statement = m_own.get();
        return;
    }
    it->second.busy = true;
    m_slot = &it->second;
    m_statement = it->second.statement.get();
}

} // namespace

SqlValue Row::value(const QString& columnName) const {
    return readColumn(m_statement.getColumn(m_statement.getColumnIndex(columnName.toUtf8().constData())));
}

SqlValue Row::value(int index) const {
    return readColumn(m_statement.getColumn(index));
}

int Row::columnCount() const {
    return m_statement.getColumnCount();
}

Connection::Connection(const QString& path, int newestVersion)
    : m_session(std::make_shared<Session>()) {
    m_session->path = path;
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_session->db = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        // The header is read before anything is written: a file of a newer game, or one that is no
        // database at all, is left exactly as it is.
        m_session->versionAtOpen = m_session->db->execAndGet("PRAGMA user_version").getInt();
    } catch (const SQLite::Exception& e) {
        const int sysErrno = systemErrno(m_session->db.get());
        m_session->db.reset();
        stopOnStorageFault({classifyStorageError(e.getExtendedErrorCode(), sysErrno, path),
                            path,
                            QString::fromUtf8(e.what()),
                            {}});
    }
    if (m_session->versionAtOpen > newestVersion) {
        m_session->db.reset();
        stopOnStorageFault({StorageFault::Kind::NewerVersion,
                            path,
                            QStringLiteral("saved with version %1; this game reads up to version %2")
                                .arg(m_session->versionAtOpen)
                                .arg(newestVersion),
                            {}});
    }
    try {
        // The log and its index stay on disk when the last connection closes: opening then reuses
        // them instead of making and deleting both files each time, which was most of its cost.
        // The close still checkpoints into the file and then empties the log (see ~Session), so
        // the file alone is always the whole save and a save copied back over it meets no stale
        // log.
        int persist = 1;
        sqlite3_file_control(m_session->db->getHandle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        m_session->db->exec("PRAGMA journal_mode = WAL");
        // Under WAL this keeps every commit atomic and survives a killed app; only a power cut
        // can roll back the last commits. It spares the disk flush on every game event.
        m_session->db->exec("PRAGMA synchronous = NORMAL");
    } catch (const SQLite::Exception& e) {
        const int sysErrno = systemErrno(m_session->db.get());
        m_session->db.reset();
        stopOnStorageFault({classifyStorageError(e.getExtendedErrorCode(), sysErrno, path),
                            path,
                            QString::fromUtf8(e.what()),
                            {}});
    }
    fileIdentity(path, m_session->device, m_session->inode);
}

Connection::Connection(std::shared_ptr<Session> session)
    : m_session(std::move(session)) {}

Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Connection Connection::cached(const QString& path, int newestVersion) {
    // A few files per thread at most (the game's database; tests switch homes).
    thread_local std::map<QString, std::shared_ptr<Session>> kept;
    auto it = kept.find(path);
    if (it != kept.end()) {
        Session& s = *it->second;
        dev_t device = 0;
        ino_t inode = 0;
        // A unit of work under way keeps its connection whatever happened to the file.
        if (s.depth > 0 || (fileIdentity(path, device, inode) && device == s.device && inode == s.inode))
            return Connection(it->second);
        kept.erase(it);
    }
    if (kept.size() >= 4) {
        for (auto i = kept.begin(); i != kept.end();)
            i = i->second->depth == 0 && i->second.use_count() == 1 ? kept.erase(i) : std::next(i);
    }
    Connection fresh(path, newestVersion);
    kept.emplace(path, fresh.m_session);
    return fresh;
}

const QString& Connection::path() const {
    return m_session->path;
}

int Connection::versionAtOpen() const {
    return m_session->versionAtOpen;
}

void Connection::setRefusesDeviceFaults(bool refuses) {
    m_session->refusing += refuses ? 1 : -1;
}

void Connection::setLoneWritesRefusable(bool refusable) {
    g_loneWritesRefusable.store(refusable, std::memory_order_relaxed);
}

bool Connection::loneWritesRefusable() {
    return g_loneWritesRefusable.load(std::memory_order_relaxed);
}

bool Connection::refusesDeviceFaults() const {
    if (m_session->refusing > 0) return true;
    return m_session->depth == 0 && g_loneWritesRefusable.load(std::memory_order_relaxed);
}

bool Connection::tryTransaction(const std::function<void()>& body) {
    if (inTransaction()) {
        transaction(body);
        return true;
    }
    const RefusalScope scope(*m_session);
    try {
        transaction(body);
    } catch (const LedgerError& e) {
        if (e.kind() != LedgerError::Kind::Storage) throw;
        Ledger::reportStorageRefusal(e);
        return false;
    }
    return true;
}

bool Connection::writeAlone(const std::function<void()>& body) {
    if (inTransaction() || !refusesDeviceFaults()) {
        transaction(body);
        return true;
    }
    return tryTransaction(body);
}

void Connection::ensureTable(const QString& name, const std::function<QString()>& createSql) {
    // Every operation makes sure of its table; on a kept connection only the first one asks.
    if (!firstTime("table:" + name.toStdString())) return;
    const auto exists =
        scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {name});
    if (exists) {
        m_session->absent.erase(name);
        return;
    }
    if (inTransaction()) {
        // Part of the unit under way: a refusal refuses the unit, and its rollback forgets
        // what this connection made sure of, so the next use asks again.
        execute(createSql());
        m_session->absent.erase(name);
        return;
    }
    try {
        const RefusalScope scope(*m_session);
        transaction([&] { execute(createSql()); });
    } catch (const LedgerError& e) {
        if (e.kind() != LedgerError::Kind::Storage) throw;
        qCWarning(lcStorage).noquote() << "The table" << name << "could not be made:" << e.what();
        forgetFirstTime("table:" + name.toStdString());
        m_session->absent.insert_or_assign(name, e);
        Ledger::reportStorageRefusal(e);
        return;
    }
    m_session->absent.erase(name);
}

bool Connection::inTransaction() const {
    return m_session->depth > 0;
}

bool Connection::firstTime(const std::string& what) {
    return m_session->created.insert(what).second;
}

void Connection::forgetFirstTime(const std::string& what) {
    m_session->created.erase(what);
}

void Connection::afterCommit(std::function<void()> hook) {
    if (m_session->depth == 0) {
        // Asked right after a lone write the device refused: like a unit rolled back, that write
        // has nothing for a copy in memory to follow.
        if (!m_session->loneWriteRefused) hook();
        return;
    }
    m_session->hooks.push_back(std::move(hook));
}

void Connection::each(const Query& query, const std::function<void(const Row&)>& visit) {
    this->query(query.sql(), query.args(), visit);
}

qint64 Connection::count(const Query& query) {
    const auto v = scalar(query.sql(QStringLiteral("COUNT(*)")), query.args());
    return v ? SqlTraits<qint64>::fromSql(*v) : 0;
}

int Connection::execute(const QString& sql, const std::vector<SqlValue>& args) {
    SQLite::Database* db = m_session->db.get();
    // A table dropped or altered is made sure of again.
    if (sql.startsWith(u"DROP") || sql.startsWith(u"ALTER")) m_session->created.clear();
    try {
        Lease statement(*m_session, sql);
        bindAll(*statement, args);
        // Statements that answer rows (some pragmas do) are stepped to their end.
        while (statement->executeStep()) {
        }
        m_session->loneWriteRefused = false;
        return db->getChanges();
    } catch (const SQLite::Exception& e) {
        if (const LedgerError* refused = absentTableOf(*m_session, e)) {
            // A table that could not be made holds no rows: nothing to change or remove. What
            // would add rows is refused as its creation was, or stops outside a refusable unit.
            if (sql.startsWith(u"UPDATE") || sql.startsWith(u"DELETE")) return 0;
            if (m_session->refusing > 0) throw LedgerError(*refused);
            if (refusableAlone(*m_session, sql)) {
                qCWarning(lcStorage).noquote() << "Not saved:" << refused->what() << "[" + sql + "]";
                m_session->loneWriteRefused = true;
                Ledger::reportStorageRefusal(*refused);
                return 0;
            }
            const bool full = refused->textKey() == u"storage_full";
            stopOnStorageFault({full ? StorageFault::Kind::DiskFull : StorageFault::Kind::Unreadable,
                                m_session->path,
                                QString::fromUtf8(refused->what()) + " [" + sql + "]",
                                {}});
        }
        const int code = e.getExtendedErrorCode();
        const int sysErrno = systemErrno(db);
        if (isDeviceFault(code, sysErrno) && refusableAlone(*m_session, sql)) {
            qCWarning(lcStorage).noquote() << "Not saved:" << e.what() << "[" + sql + "]";
            m_session->loneWriteRefused = true;
            Ledger::reportStorageRefusal(deviceRefusal(e.what(), isDiskFull(code, sysErrno)));
            return 0;
        }
        stopOnError(*m_session, sql, e);
    }
}

void Connection::query(const QString& sql, const std::vector<SqlValue>& args,
                       const std::function<void(const Row&)>& visit) {
    // Errors of the visitor itself (a fatal stop of a caller's check, say) pass through unchanged.
    std::optional<Lease> statement;
    try {
        statement.emplace(*m_session, sql);
        bindAll(**statement, args);
    } catch (const SQLite::Exception& e) {
        // A table that could not be made yet reads as the empty table it would be.
        if (absentTableOf(*m_session, e)) return;
        stopOnError(*m_session, sql, e);
    }
    const Row row(**statement);
    for (;;) {
        bool more = false;
        try {
            more = (*statement)->executeStep();
        } catch (const SQLite::Exception& e) {
            // A statement kept from a unit that made the table and was then refused is prepared
            // again at its step, and finds the table gone.
            if (absentTableOf(*m_session, e)) return;
            stopOnError(*m_session, sql, e);
        }
        if (!more) break;
        try {
            visit(row);
        } catch (const SQLite::Exception& e) {
            // An unknown column name in a typed read.
            stopOnError(*m_session, sql, e);
        }
    }
}

std::optional<SqlValue> Connection::scalar(const QString& sql, const std::vector<SqlValue>& args) {
    std::optional<SqlValue> out;
    query(sql, args, [&](const Row& row) {
        if (!out) out = row.value(0);
    });
    return out;
}

qint64 Connection::lastInsertRowId() const {
    return m_session->db->getLastInsertRowid();
}

int Connection::changes() const {
    return m_session->db->getChanges();
}

SQLite::Database& Connection::raw() {
    return *m_session->db;
}

void Connection::begin() {
    Session& s = *m_session;
    execute(s.depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : "SAVEPOINT sp" + QString::number(s.depth));
    s.hookMarks.push_back(s.hooks.size());
    ++s.depth;
}

void Connection::commit() {
    Session& s = *m_session;
    --s.depth;
    s.hookMarks.pop_back();
    try {
        execute(s.depth == 0 ? QStringLiteral("COMMIT") : "RELEASE sp" + QString::number(s.depth));
    } catch (...) {
        if (s.depth == 0) s.hooks.clear();
        throw;
    }
    if (s.depth > 0) return;
    // Hooks may open units of work of their own; those queue on an empty list.
    auto hooks = std::move(s.hooks);
    s.hooks.clear();
    for (auto& hook : hooks)
        hook();
}

void Connection::rollback() {
    // Called while an error is already on its way: a failing rollback must not replace it. SQLite
    // rolls back by itself when the connection closes.
    Session& s = *m_session;
    const int depth = s.depth > 0 ? --s.depth : 0;
    // A table made inside what is rolled back is gone again.
    s.created.clear();
    if (!s.hookMarks.empty()) {
        s.hooks.resize(s.hookMarks.back());
        s.hookMarks.pop_back();
    }
    try {
        if (depth == 0) {
            if (sqlite3_get_autocommit(s.db->getHandle()) == 0) s.db->exec("ROLLBACK");
        } else {
            const std::string sp = "sp" + std::to_string(depth);
            s.db->exec("ROLLBACK TO " + sp + "; RELEASE " + sp);
        }
    } catch (const std::exception&) {
    }
}

} // namespace zorv::storage
