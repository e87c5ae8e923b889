#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace zorv::storage {

// One value as the database sees it. Every value that reaches a statement travels as one of these
// and is bound, never spliced into the text of the statement.
using SqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

// How a C++ value type maps to a column: its declared type, how it is bound and how it is read back.
// Reads are lenient in the way SQLite's own typing is (an integer read as a double, and so on); a
// value of an unrelated type reads as the type's zero value.
template <typename T> struct SqlTraits;

template <> struct SqlTraits<qint64> {
    static constexpr const char* kType = "INTEGER";
    static SqlValue toSql(qint64 v) { return v; }
    static qint64 fromSql(const SqlValue& v) {
        if (auto p = std::get_if<qint64>(&v)) return *p;
        if (auto p = std::get_if<double>(&v)) return static_cast<qint64>(*p);
        return 0;
    }
};

template <> struct SqlTraits<int> {
    static constexpr const char* kType = "INTEGER";
    static SqlValue toSql(int v) { return qint64{v}; }
    static int fromSql(const SqlValue& v) { return static_cast<int>(SqlTraits<qint64>::fromSql(v)); }
};

template <> struct SqlTraits<bool> {
    static constexpr const char* kType = "INTEGER";
    static SqlValue toSql(bool v) { return qint64{v ? 1 : 0}; }
    static bool fromSql(const SqlValue& v) { return SqlTraits<qint64>::fromSql(v) != 0; }
};

template <> struct SqlTraits<double> {
    static constexpr const char* kType = "REAL";
    static SqlValue toSql(double v) { return v; }
    static double fromSql(const SqlValue& v) {
        if (auto p = std::get_if<double>(&v)) return *p;
        if (auto p = std::get_if<qint64>(&v)) return static_cast<double>(*p);
        return 0;
    }
};

template <> struct SqlTraits<QString> {
    static constexpr const char* kType = "TEXT";
    static SqlValue toSql(const QString& v) { return v; }
    static QString fromSql(const SqlValue& v) {
        if (auto p = std::get_if<QString>(&v)) return *p;
        if (auto p = std::get_if<QByteArray>(&v)) return QString::fromUtf8(*p);
        if (auto p = std::get_if<qint64>(&v)) return QString::number(*p);
        if (auto p = std::get_if<double>(&v)) return QString::number(*p);
        return {};
    }
};

template <> struct SqlTraits<std::string> {
    static constexpr const char* kType = "TEXT";
    static SqlValue toSql(const std::string& v) { return QString::fromStdString(v); }
    static std::string fromSql(const SqlValue& v) { return SqlTraits<QString>::fromSql(v).toStdString(); }
};

template <> struct SqlTraits<QByteArray> {
    static constexpr const char* kType = "BLOB";
    static SqlValue toSql(const QByteArray& v) { return v; }
    static QByteArray fromSql(const SqlValue& v) {
        if (auto p = std::get_if<QByteArray>(&v)) return *p;
        if (auto p = std::get_if<QString>(&v)) return p->toUtf8();
        return {};
    }
};

// An optional value is a nullable column: an empty optional is stored as NULL.
template <typename T> struct SqlTraits<std::optional<T>> {
    static constexpr const char* kType = SqlTraits<T>::kType;
    static SqlValue toSql(const std::optional<T>& v) {
        return v ? SqlTraits<T>::toSql(*v) : SqlValue{nullptr};
    }
    static std::optional<T> fromSql(const SqlValue& v) {
        if (std::holds_alternative<std::nullptr_t>(v)) return std::nullopt;
        return SqlTraits<T>::fromSql(v);
    }
};

template <typename T> struct ColumnValue {
    using Base = T;
    static constexpr bool kNullable = false;
};
template <typename T> struct ColumnValue<std::optional<T>> {
    using Base = T;
    static constexpr bool kNullable = true;
};

// A SQL literal for a value chosen in code (column defaults cannot be bound in CREATE TABLE).
QString sqlLiteral(const SqlValue& value);

} // namespace zorv::storage
