#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <variant>

namespace zorv::base {

// The typed key-value store behind every feature's small persistent state (counters, flags, codes).
// Values keep their type: reading a key as another type than it holds gives the default, exactly as
// if the key were absent. Every change is written at once through a temporary file and an atomic
// rename, so a kill at any moment leaves either the old or the new file, never a broken one.
class UserDefaults {
public:
    using IntList = QList<qint64>;
    using Value = std::variant<bool, qint64, double, QString, QStringList, IntList, QByteArray>;

    // An empty path keeps the store in memory only.
    explicit UserDefaults(QString filePath = {});

    // The process-wide store in the documents folder ("defaults.json").
    static UserDefaults& standard();
    // Tests point the standard store at a file of their own (an empty path: memory only).
    static void resetStandard(const QString& filePath);

    const QString& filePath() const { return m_path; }

    bool contains(const QString& key) const;
    std::optional<Value> value(const QString& key) const;
    void set(const QString& key, Value value);
    // Several changes written as one file: a kill leaves all of them or none. A value of none
    // removes its key.
    void change(const QList<QPair<QString, std::optional<Value>>>& changes);
    void remove(const QString& key);
    void clear();
    QStringList keys() const;

    template <typename T> std::optional<T> get(const QString& key) const {
        const auto v = value(key);
        if (!v) return std::nullopt;
        if (const T* typed = std::get_if<T>(&*v)) return *typed;
        return std::nullopt;
    }

    bool boolean(const QString& key, bool fallback = false) const {
        return get<bool>(key).value_or(fallback);
    }
    qint64 integer(const QString& key, qint64 fallback = 0) const {
        return get<qint64>(key).value_or(fallback);
    }
    double number(const QString& key, double fallback = 0) const {
        return get<double>(key).value_or(fallback);
    }
    QString string(const QString& key, const QString& fallback = {}) const {
        return get<QString>(key).value_or(fallback);
    }
    QStringList stringList(const QString& key) const { return get<QStringList>(key).value_or(QStringList{}); }
    IntList integerList(const QString& key) const { return get<IntList>(key).value_or(IntList{}); }
    QByteArray data(const QString& key) const { return get<QByteArray>(key).value_or(QByteArray{}); }

    void setBoolean(const QString& key, bool v) { set(key, Value{v}); }
    void setInteger(const QString& key, qint64 v) { set(key, Value{v}); }
    void setNumber(const QString& key, double v) { set(key, Value{v}); }
    void setString(const QString& key, const QString& v) { set(key, Value{v}); }
    void setStringList(const QString& key, const QStringList& v) { set(key, Value{v}); }
    void setIntegerList(const QString& key, const IntList& v) { set(key, Value{v}); }
    void setData(const QString& key, const QByteArray& v) { set(key, Value{v}); }

private:
    void load();
    void saveLocked() const;

    QString m_path;
    mutable std::mutex m_mutex;
    QHash<QString, Value> m_values;
};

} // namespace zorv::base
