#pragma once

#include "storage/sqlvalue.h"
#include "storage/table.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace zorv::storage {

// One row of a select, read through the typed column expressions: `row[m_code]`.
class Row {
public:
    explicit Row(SQLite::Statement& statement)
        : m_statement(statement) {}

    template <typename T> T operator[](const Column<T>& column) const {
        return SqlTraits<T>::fromSql(value(column.name()));
    }
    template <typename T> T get(int index) const { return SqlTraits<T>::fromSql(value(index)); }

    SqlValue value(const QString& columnName) const;
    SqlValue value(int index) const;
    int columnCount() const;

private:
    SQLite::Statement& m_statement;
};

// A handle on an open connection to one database file; never shared between threads. A database
// error stops the application, after rolling back the unit of work under way, except a fault of
// the device (no space left, an I/O error, a read-only file, a file busy past the wait) inside a
// unit that may be refused: a ledger unit, tryTransaction, or a table's first creation. That one
// write is refused whole and the game goes on. Once play has begun (see setLoneWritesRefusable),
// so is a lone statement that changes rows outside any unit.
//
// `Connection(path)` opens a connection of its own, closed with the handle. `Connection::cached`
// hands out the calling thread's kept connection to the file instead: opening costs nothing, its
// statements stay prepared, and every handle of one thread shares one transaction, so a table
// owner called inside a unit of work writes into that unit rather than waiting for its lock.
class Connection {
public:
    // Opens (and creates) the file read-write. Each connection waits for a busy file instead of
    // failing at once, and the file is in write-ahead-log mode, so readers and one writer on
    // different threads never fail each other with "database is locked". A file whose header
    // version is above `newestVersion` was written by a newer game: the game stops before
    // anything (the log mode included) is written to it.
    explicit Connection(const QString& path, int newestVersion = kAnyVersion);
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The calling thread's kept connection to `path`, opened on first use. A file that was
    // removed or replaced since (a test's home folder, say) is opened afresh.
    static Connection cached(const QString& path, int newestVersion = kAnyVersion);

    static constexpr int kBusyTimeoutMs = 10000;
    static constexpr int kAnyVersion = 0x7fffffff;

    // The file's header version ("PRAGMA user_version") as it was when the connection opened.
    int versionAtOpen() const;

    const QString& path() const;

    // Runs `visit` for each row of the select.
    void each(const Query& query, const std::function<void(const Row&)>& visit);

    template <typename F> auto map(const Query& query, F&& f) {
        using R = std::decay_t<std::invoke_result_t<F&, const Row&>>;
        std::vector<R> out;
        each(query, [&](const Row& row) { out.push_back(f(row)); });
        return out;
    }

    template <typename F> auto first(Query query, F&& f) {
        using R = std::decay_t<std::invoke_result_t<F&, const Row&>>;
        std::optional<R> out;
        query.limit(1);
        each(query, [&](const Row& row) { out = f(row); });
        return out;
    }

    qint64 count(const Query& query);

    // MAX/MIN/SUM of a column over the rows of the select; nothing when no row has a value.
    template <typename T>
    std::optional<typename Column<T>::Base> max(const Query& query, const Column<T>& c) {
        return aggregate<T>("MAX", query, c);
    }
    template <typename T>
    std::optional<typename Column<T>::Base> min(const Query& query, const Column<T>& c) {
        return aggregate<T>("MIN", query, c);
    }
    template <typename T>
    std::optional<typename Column<T>::Base> sum(const Query& query, const Column<T>& c) {
        return aggregate<T>("SUM", query, c);
    }

    // For the odd statement the typed layer does not cover. `sql` is written in code, with "?" for
    // every value; the values are bound. Returns the number of changed rows.
    int execute(const QString& sql, const std::vector<SqlValue>& args = {});
    void query(const QString& sql, const std::vector<SqlValue>& args,
               const std::function<void(const Row&)>& visit);
    // The first column of the first row; nothing when there is no row.
    std::optional<SqlValue> scalar(const QString& sql, const std::vector<SqlValue>& args = {});

    qint64 lastInsertRowId() const;
    int changes() const;

    // Runs `body` as one unit: everything it wrote is committed together when it returns, and
    // rolled back when it throws. Transactions take the write lock at their start, so a unit that
    // reads and then writes cannot be refused half-way because another connection wrote in
    // between. Nested calls become savepoints of the outer transaction.
    template <typename F> decltype(auto) transaction(F&& body) {
        begin();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                body();
                commit();
            } else {
                decltype(auto) result = body();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }
    bool inTransaction() const;

    // Once start-up is over, a statement that changes rows (INSERT, UPDATE, DELETE, REPLACE) run
    // outside any unit and refused by a fault of the device is not applied, and the game goes on:
    // the storage refusal listener is told what was not saved (see Ledger), and the statement
    // changed no row (execute returns 0, Table::insert no row id). Such a statement is a
    // transaction of its own, which the engine commits whole or not at all, so a refused one
    // leaves nothing half-written. Before (while the save is opened and brought up to date) and
    // inside a plain `transaction`, whose callers cannot be told, a fault still stops the game.
    // Kept for the process: it says whether play has begun, which holds for every store at once.
    static void setLoneWritesRefusable(bool refusable);
    // Whether play has begun in that sense: other stores of the device (the on-device backend's
    // files) then refuse a fault of the device alone too.
    static bool loneWritesRefusable();
    // True when a fault of the device on a write through this handle now would refuse that write
    // rather than stop: inside a refusable unit, or alone once play has begun.
    bool refusesDeviceFaults() const;

    // Runs `body` as one unit that a fault of the device refuses instead of stopping the game:
    // what it wrote rolls back, the storage refusal listener is told (see Ledger), and false comes
    // back. Inside a unit under way it joins that unit, whose refusal (if it may be refused) then
    // refuses the whole unit. Errors other than a refusal of the device pass through.
    bool tryTransaction(const std::function<void()>& body);

    // A table owner's unit of work whose caller has nothing to undo when it is refused: joins the
    // unit under way, and is otherwise tryTransaction once play has begun (see
    // setLoneWritesRefusable) and transaction before. False when the device refused it whole.
    bool writeAlone(const std::function<void()>& body);

    // Makes sure the table `name` exists, creating it with `createSql()` only when it does not, so a
    // table that exists costs one read and no write lock. Inside a unit the creation is part of the
    // unit. Outside one it is a write of its own that a fault of the device refuses alone: the
    // table stays absent, a read of it finds no rows and a change of its rows changes none, an
    // insert is refused as the creation was, and the next use tries again (so once space is freed
    // the table is made).
    void ensureTable(const QString& name, const std::function<QString()>& createSql);

    // True the first time it is asked with `what` on this connection (kept connections are asked
    // once per operation whether the file's schema is current).
    bool firstTime(const std::string& what);
    // Makes `what` first-time again (a step that was refused is tried again on the next ask).
    void forgetFirstTime(const std::string& what);

    // Runs `hook` once the outermost transaction under way commits (at once when none is), and
    // never when it rolls back: how the copies in memory follow only what was committed. Outside
    // a unit, right after a lone write the device refused (no write went through since), it is
    // not run either.
    void afterCommit(std::function<void()> hook);

    // The engine connection underneath, for what the layer does not offer (backups, say).
    SQLite::Database& raw();

private:
    template <typename T>
    std::optional<typename Column<T>::Base> aggregate(const char* fn, const Query& query,
                                                      const Column<T>& c) {
        const auto v =
            scalar(query.sql(QString::fromLatin1(fn) + "(" + quotedIdentifier(c.name()) + ")"), query.args());
        if (!v || std::holds_alternative<std::nullptr_t>(*v)) return std::nullopt;
        return SqlTraits<typename Column<T>::Base>::fromSql(*v);
    }

    void begin();
    void commit();
    void rollback();

    // Set by the ledger around its unit of work: a fault of the device then refuses the action
    // with a LedgerError instead of stopping the game.
    friend class Ledger;
    void setRefusesDeviceFaults(bool refuses);

public:
    struct Session; // what handles of one connection share

private:
    explicit Connection(std::shared_ptr<Session> session);
    std::shared_ptr<Session> m_session;
};

} // namespace zorv::storage
