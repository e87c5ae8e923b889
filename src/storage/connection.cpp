#include "storage/connection.h"

#include "base/fatal.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

namespace zorv::storage {
namespace {

// Database errors have no recovery path in the game: a table that cannot be read or written would
// leave the player's progress half-applied, so the application stops and says where.
[[noreturn]] void stopOnError(const QString& sql, const std::exception& e) {
    base::fatalStop("Database error: " + std::string(e.what()) + " [" + sql.toStdString() + "]");
}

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

Connection::Connection(const QString& path)
    : m_path(path) {
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_db = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        m_db->exec("PRAGMA journal_mode = WAL");
        // Under WAL this keeps every commit atomic and survives a killed app; only a power cut
        // can roll back the last commits. It spares the disk flush on every game event.
        m_db->exec("PRAGMA synchronous = NORMAL");
    } catch (const std::exception& e) {
        base::fatalStop("Cannot open the database at " + path.toStdString() + ": " + e.what());
    }
}

Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

void Connection::each(const Query& query, const std::function<void(const Row&)>& visit) {
    this->query(query.sql(), query.args(), visit);
}

qint64 Connection::count(const Query& query) {
    const auto v = scalar(query.sql(QStringLiteral("COUNT(*)")), query.args());
    return v ? SqlTraits<qint64>::fromSql(*v) : 0;
}

int Connection::execute(const QString& sql, const std::vector<SqlValue>& args) {
    try {
        SQLite::Statement statement(*m_db, sql.toStdString());
        bindAll(statement, args);
        // Statements that answer rows (some pragmas do) are stepped to their end.
        while (statement.executeStep()) {
        }
        return m_db->getChanges();
    } catch (const SQLite::Exception& e) {
        stopOnError(sql, e);
    }
}

void Connection::query(const QString& sql, const std::vector<SqlValue>& args,
                       const std::function<void(const Row&)>& visit) {
    // Errors of the visitor itself (a fatal stop of a caller's check, say) pass through unchanged.
    std::optional<SQLite::Statement> statement;
    try {
        statement.emplace(*m_db, sql.toStdString());
        bindAll(*statement, args);
    } catch (const SQLite::Exception& e) {
        stopOnError(sql, e);
    }
    const Row row(*statement);
    for (;;) {
        bool more = false;
        try {
            more = statement->executeStep();
        } catch (const SQLite::Exception& e) {
            stopOnError(sql, e);
        }
        if (!more) break;
        try {
            visit(row);
        } catch (const SQLite::Exception& e) {
            // An unknown column name in a typed read.
            stopOnError(sql, e);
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
    return m_db->getLastInsertRowid();
}

int Connection::changes() const {
    return m_db->getChanges();
}

SQLite::Database& Connection::raw() {
    return *m_db;
}

void Connection::begin() {
    execute(m_depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : "SAVEPOINT sp" + QString::number(m_depth));
    ++m_depth;
}

void Connection::commit() {
    --m_depth;
    execute(m_depth == 0 ? QStringLiteral("COMMIT") : "RELEASE sp" + QString::number(m_depth));
}

void Connection::rollback() {
    // Called while an error is already on its way: a failing rollback must not replace it. SQLite
    // rolls back by itself when the connection closes.
    const int depth = m_depth > 0 ? --m_depth : 0;
    try {
        if (depth == 0) {
            if (sqlite3_get_autocommit(m_db->getHandle()) == 0) m_db->exec("ROLLBACK");
        } else {
            const std::string sp = "sp" + std::to_string(depth);
            m_db->exec("ROLLBACK TO " + sp + "; RELEASE " + sp);
        }
    } catch (const std::exception&) {
    }
}

} // namespace zorv::storage
