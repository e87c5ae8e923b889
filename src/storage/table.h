#pragma once

#include "storage/sqlvalue.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <ranges>
#include <vector>

// The typed table layer every table owner is written on. A whole owner, for example:
//
//   class MyPacksDao {
//   public:
//       qint64 add(const QString& code) {
//           auto db = open();
//           return table().insert(db, {m_packCode.set(code), m_opened.set(false)});
//       }
//       std::vector<QString> unopened() {
//           auto db = open();
//           return db.map(table().where(m_opened == false).orderBy(m_id.asc()),
//                         [&](const Row& row) { return row[m_packCode]; });
//       }
//
//   private:
//       static Table table() { return Table("MyPacks"); }
//       Connection open() const {
//           return DatabaseUtils::openConnection(table(), {m_id.primaryKey(), m_packCode.def(),
//                                                          m_opened.withDefault(false)});
//       }
//       Column<qint64> m_id{"id"};
//       Column<QString> m_packCode{"code"};
//       Column<bool> m_opened{"opened"};
//   };
//
// Values always travel as bound parameters; names are checked identifiers written in code. Several
// statements that must land together go in `db.transaction([&] { ... })`; saving a record by
// deleting its old row and inserting it afresh is `table.replace(db, key == k, {...})`.

namespace zorv::storage {

class Connection;

// Table and column names come from code only. A name that is not a plain identifier stops the
// application, so nothing that looks like SQL can ever be smuggled in as a name.
QString checkedIdentifier(const QString& name);
// The identifier in double quotes, ready for a statement.
QString quotedIdentifier(const QString& name);

// A filter: a fragment of SQL made from column names and placeholders, with the values to bind.
class Expr {
public:
    Expr(QString sql, std::vector<SqlValue> args)
        : m_sql(std::move(sql))
        , m_args(std::move(args)) {}

    // Matches every row / no row (a filter built from an empty list of values matches no row).
    static Expr all() { return Expr(QStringLiteral("1"), {}); }
    static Expr none() { return Expr(QStringLiteral("0"), {}); }

    const QString& sql() const { return m_sql; }
    const std::vector<SqlValue>& args() const { return m_args; }

    friend Expr operator&&(const Expr& a, const Expr& b) { return combine(a, " AND ", b); }
    friend Expr operator||(const Expr& a, const Expr& b) { return combine(a, " OR ", b); }
    friend Expr operator!(const Expr& a) { return Expr("NOT (" + a.m_sql + ")", a.m_args); }

private:
    static Expr combine(const Expr& a, const char* op, const Expr& b);

    QString m_sql;
    std::vector<SqlValue> m_args;
};

// One column assignment of an insert or an update: `m_code.set("GOLD")`.
struct Setter {
    QString column;
    SqlValue value;
};

struct Order {
    QString column;
    bool descending = false;
};

// A column of CREATE TABLE. Non-optional columns are NOT NULL; optional ones may hold NULL.
class ColumnDef {
public:
    ColumnDef(QString name, const char* type, bool nullable)
        : m_name(std::move(name))
        , m_type(type)
        , m_nullable(nullable) {}

    // An integer primary key; with auto-increment an id is never reused after a delete.
    ColumnDef& primaryKey(bool autoIncrement = true) {
        m_primaryKey = true;
        m_autoIncrement = autoIncrement;
        return *this;
    }
    ColumnDef& unique() {
        m_unique = true;
        return *this;
    }
    ColumnDef& defaultValue(SqlValue v) {
        m_default = std::move(v);
        return *this;
    }

    QString sql() const;

private:
    QString m_name;
    const char* m_type;
    bool m_nullable;
    bool m_primaryKey = false;
    bool m_autoIncrement = false;
    bool m_unique = false;
    std::optional<SqlValue> m_default;
};

// A typed column expression. T is the value type of the column (qint64, int, bool, double, QString,
// std::string, QByteArray, or std::optional of one of them for a column that may be empty).
template <typename T> class Column {
public:
    using Value = T;
    using Base = typename ColumnValue<T>::Base;
    static constexpr bool kNullable = ColumnValue<T>::kNullable;

    explicit Column(const QString& name)
        : m_name(checkedIdentifier(name)) {}
    explicit Column(const char* name)
        : Column(QString::fromUtf8(name)) {}

    const QString& name() const { return m_name; }

    Setter set(const T& value) const { return {m_name, SqlTraits<T>::toSql(value)}; }

    Expr operator==(const Base& v) const { return compare("=", v); }
    Expr operator!=(const Base& v) const { return compare("<>", v); }
    Expr operator<(const Base& v) const { return compare("<", v); }
    Expr operator<=(const Base& v) const { return compare("<=", v); }
    Expr operator>(const Base& v) const { return compare(">", v); }
    Expr operator>=(const Base& v) const { return compare(">=", v); }

    // Membership in a list of values; an empty list matches no row.
    template <std::ranges::input_range R> Expr in(const R& values) const {
        std::vector<SqlValue> args;
        QString marks;
        for (const auto& v : values) {
            marks += args.empty() ? "?" : ",?";
            args.push_back(SqlTraits<Base>::toSql(Base(v)));
        }
        if (args.empty()) return Expr::none();
        return Expr(quotedIdentifier(m_name) + " IN (" + marks + ")", std::move(args));
    }
    Expr in(std::initializer_list<Base> values) const { return in(std::vector<Base>(values)); }

    Expr isNull() const { return Expr(quotedIdentifier(m_name) + " IS NULL", {}); }
    Expr isNotNull() const { return Expr(quotedIdentifier(m_name) + " IS NOT NULL", {}); }

    Order asc() const { return {m_name, false}; }
    Order desc() const { return {m_name, true}; }

    ColumnDef def() const { return ColumnDef(m_name, SqlTraits<T>::kType, kNullable); }
    ColumnDef primaryKey(bool autoIncrement = true) const { return def().primaryKey(autoIncrement); }
    ColumnDef unique() const { return def().unique(); }
    ColumnDef withDefault(const Base& v) const { return def().defaultValue(SqlTraits<Base>::toSql(v)); }

private:
    Expr compare(const char* op, const Base& v) const {
        return Expr(quotedIdentifier(m_name) + " " + op + " ?", {SqlTraits<Base>::toSql(v)});
    }

    QString m_name;
};

class Table;

// A select in the making: filter, order, limit. Run it with Connection::each/map/first/count.
class Query {
public:
    explicit Query(QString table)
        : m_table(std::move(table)) {}

    // Filters combine with AND.
    Query& where(const Expr& filter);
    Query& orderBy(std::initializer_list<Order> orders);
    Query& orderBy(const Order& order) { return orderBy({order}); }
    Query& limit(qint64 count, qint64 offset = 0);

    const QString& table() const { return m_table; }
    // "SELECT <what> FROM ..." with the bound values in order.
    QString sql(const QString& what = QStringLiteral("*")) const;
    std::vector<SqlValue> args() const;

private:
    QString m_table;
    std::optional<Expr> m_where;
    std::vector<Order> m_order;
    std::optional<qint64> m_limit;
    qint64 m_offset = 0;
};

// A table expression. Cheap to build; holds no connection.
class Table {
public:
    explicit Table(const QString& name)
        : m_name(checkedIdentifier(name)) {}
    explicit Table(const char* name)
        : Table(QString::fromUtf8(name)) {}

    const QString& name() const { return m_name; }

    // CREATE TABLE IF NOT EXISTS with these columns, in this order.
    void createIfAbsent(Connection& db, const std::vector<ColumnDef>& columns) const;

    // Returns the row id of the new row (0 when a fault of the device refused it alone).
    qint64 insert(Connection& db, const std::vector<Setter>& values) const;
    // Replaces a row that clashes on a primary key or unique column.
    qint64 insertOrReplace(Connection& db, const std::vector<Setter>& values) const;
    // Returns the number of changed rows.
    int update(Connection& db, const std::vector<Setter>& values, const Expr& filter) const;
    int remove(Connection& db, const Expr& filter) const;
    int removeAll(Connection& db) const { return remove(db, Expr::all()); }
    // Saves one record afresh: deletes the rows matching `filter` and inserts `values`, as one unit
    // (a kill between the two statements must not lose the record). Returns the new row id, or 0
    // when a fault of the device refused the pair (outside a unit, once play has begun).
    qint64 replace(Connection& db, const Expr& filter, const std::vector<Setter>& values) const;

    Query select() const { return Query(m_name); }
    Query where(const Expr& filter) const { return Query(m_name).where(filter); }

    qint64 count(Connection& db) const;
    qint64 count(Connection& db, const Expr& filter) const;

private:
    qint64 insertWith(Connection& db, const char* verb, const std::vector<Setter>& values) const;

    QString m_name;
};

} // namespace zorv::storage
