/*
 * Builds SQL text with its bound values and hands both to a Connection. Values travel beside the
 * text as question marks, so each builder must add them in the order of their marks; only column
 * defaults and the numbers of a limit are written into the text itself. Both kinds of insert share
 * insertWith, and replace joins a remove and an insert into one unit through
 * Connection::writeAlone.
 */
#include "storage/table.h"

#include "base/fatal.h"
#include "storage/connection.h"

namespace zorv::storage {

// ASCII letters, digits and underscores pass, with no digit in front: "pack_2" is returned
// unchanged, while "2packs", "my packs" and an empty name stop the application.
QString checkedIdentifier(const QString& name) {
    bool ok = !name.isEmpty() && !name.front().isDigit();
    for (QChar c : name) {
        const char16_t u = c.unicode();
        ok = ok && ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_');
    }
    if (!ok) base::fatalStop("Not a valid table or column name: [" + name.toStdString() + "]");
    return name;
}

// Escapes nothing, so the name must have passed checkedIdentifier, which lets no quote sign
// through.
QString quotedIdentifier(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The parentheses keep each side whole when AND and OR mix. Joining "x" = ? (1) with "y" > ? (5)
// gives ("x" = ?) AND ("y" > ?) with the values 1, 5: those of a must come first, as its marks do.
Expr Expr::combine(const Expr& a, const char* op, const Expr& b) {
    std::vector<SqlValue> args = a.m_args;
    args.insert(args.end(), b.m_args.begin(), b.m_args.end());
    return Expr("(" + a.m_sql + ")" + op + "(" + b.m_sql + ")", std::move(args));
}

QString ColumnDef::sql() const {
    QString s = quotedIdentifier(m_name) + " " + QLatin1String(m_type);
    if (m_primaryKey) {
        s += QLatin1String(" PRIMARY KEY");
        // SQLite accepts AUTOINCREMENT only as part of the primary key clause, so the flag has no
        // effect without m_primaryKey.
        if (m_autoIncrement) s += QLatin1String(" AUTOINCREMENT");
    }
    if (!m_nullable) s += QLatin1String(" NOT NULL");
    if (m_unique) s += QLatin1String(" UNIQUE");
    // A literal, because SQLite takes no bound parameters in CREATE TABLE.
    if (m_default) s += " DEFAULT " + sqlLiteral(*m_default);
    return s;
}

Query& Query::where(const Expr& filter) {
    m_where = m_where ? (*m_where && filter) : filter;
    return *this;
}

Query& Query::orderBy(std::initializer_list<Order> orders) {
    m_order.insert(m_order.end(), orders.begin(), orders.end());
    return *this;
}

// A second call replaces the first, unlike where and orderBy, which add to what is there.
Query& Query::limit(qint64 count, qint64 offset) {
    m_limit = count;
    m_offset = offset;
    return *this;
}

QString Query::sql(const QString& what) const {
    QString s = "SELECT " + what + " FROM " + quotedIdentifier(m_table);
    if (m_where) s += " WHERE " + m_where->sql();
    for (size_t i = 0; i < m_order.size(); ++i) {
        s += (i == 0 ? " ORDER BY " : ", ") + quotedIdentifier(m_order[i].column);
        if (m_order[i].descending) s += QLatin1String(" DESC");
    }
    // The offset is written only together with a limit. Both are plain numbers in the text, so
    // args() has just the filter's values to return.
    if (m_limit) s += " LIMIT " + QString::number(*m_limit) + " OFFSET " + QString::number(m_offset);
    return s;
}

std::vector<SqlValue> Query::args() const {
    return m_where ? m_where->args() : std::vector<SqlValue>{};
}

void Table::createIfAbsent(Connection& db, const std::vector<ColumnDef>& columns) const {
    db.ensureTable(m_name, [&] {
        // IF NOT EXISTS leaves a table that is already there as it is, even when its columns
        // differ from this list.
        QString s = "CREATE TABLE IF NOT EXISTS " + quotedIdentifier(m_name) + " (";
        for (size_t i = 0; i < columns.size(); ++i)
            s += (i ? ", " : "") + columns[i].sql();
        return s + ")";
    });
}

qint64 Table::insertWith(Connection& db, const char* verb, const std::vector<Setter>& values) const {
    QString names, marks;
    std::vector<SqlValue> args;
    for (const Setter& v : values) {
        // args is still empty at the first setter only, so it also decides where commas go; the
        // push must stay last in the loop.
        names += (args.empty() ? "" : ", ") + quotedIdentifier(v.column);
        marks += args.empty() ? "?" : ", ?";
        args.push_back(v.value);
    }
    const QString target = QLatin1String(verb) + " INTO " + quotedIdentifier(m_name);
    // SQL has no form for an empty column list, so a row without setters is made with DEFAULT
    // VALUES.
    const int changed = db.execute(
        args.empty() ? target + " DEFAULT VALUES" : target + " (" + names + ") VALUES (" + marks + ")", args);
    // An insert the device refused (see Connection::setLoneWritesRefusable) made no row: the last
    // row id is an older row's.
    return changed > 0 ? db.lastInsertRowId() : 0;
}

qint64 Table::insert(Connection& db, const std::vector<Setter>& values) const {
    return insertWith(db, "INSERT", values);
}

qint64 Table::insertOrReplace(Connection& db, const std::vector<Setter>& values) const {
    return insertWith(db, "INSERT OR REPLACE", values);
}

int Table::update(Connection& db, const std::vector<Setter>& values, const Expr& filter) const {
    // An empty SET list would not be valid SQL; no statement runs.
    if (values.empty()) return 0;
    QString s = "UPDATE " + quotedIdentifier(m_name) + " SET ";
    std::vector<SqlValue> args;
    for (const Setter& v : values) {
        s += (args.empty() ? "" : ", ") + quotedIdentifier(v.column) + " = ?";
        args.push_back(v.value);
    }
    // The marks of WHERE follow those of SET, so the filter's values go in after the new ones.
    args.insert(args.end(), filter.args().begin(), filter.args().end());
    return db.execute(s + " WHERE " + filter.sql(), args);
}

int Table::remove(Connection& db, const Expr& filter) const {
    return db.execute("DELETE FROM " + quotedIdentifier(m_name) + " WHERE " + filter.sql(), filter.args());
}

qint64 Table::replace(Connection& db, const Expr& filter, const std::vector<Setter>& values) const {
    const auto write = [&] {
        remove(db, filter);
        return insert(db, values);
    };
    // Two statements: alone, each could be refused without the other. Where a lone write would be
    // refused, the pair is refused together instead, and the old record stays.
    qint64 id = 0;
    // The callback sets id, but it is returned only when writeAlone reports success. A filter that
    // matches nothing makes this a plain insert; one that matches several rows puts a single row
    // in their place.
    return db.writeAlone([&] { id = write(); }) ? id : 0;
}

qint64 Table::count(Connection& db) const {
    return db.count(select());
}

qint64 Table::count(Connection& db, const Expr& filter) const {
    return db.count(where(filter));
}

} // namespace zorv::storage
