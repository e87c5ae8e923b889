#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <variant>

namespace zorv::base {

// The typed key-value store behind every feature's small persistent state (counters, flags, codes).
// Values keep their type: reading a key as another type than it holds gives the default, exactly as
// if the key were absent. Every change is written at once through a temporary file and an atomic
// rename, so a kill at any moment leaves either the old or the new file, never a broken one.
//
// A change the device refuses to write (no space left, a read-only folder) is undone in memory too,
// so what is read stays what is stored: the change returns false and the write refusal listener is
// told (the app shows a toast); the game goes on and the same change can be made again later.
class UserDefaults {
public:
    using IntList = QList<qint64>;
    using Value = std::variant<bool, qint64, double, QString, QStringList, IntList, QByteArray>;
    // `full`: the device has (next to) no space left.
    using WriteRefusalListener = std::function<void(const QString& filePath, bool full)>;

    // An empty path keeps the store in memory only.
    explicit UserDefaults(QString filePath = {});

    // The process-wide store in the documents folder ("defaults.json").
    static UserDefaults& standard();
    // Tests point the standard store at a file of their own (an empty path: memory only).
    static void resetStandard(const QString& filePath);

    const QString& filePath() const { return m_path; }

    // Told of every change refused by the device, on the thread of the change. Kept for the
    // process, as the storage refusal listener is: the defaults sit below every service set.
    static void setWriteRefusalListener(WriteRefusalListener listener);

    bool contains(const QString& key) const;
    std::optional<Value> value(const QString& key) const;
    // Each returns false when the device refused the change (nothing of it is kept).
    bool set(const QString& key, Value value);
    // Several changes written as one file: a kill leaves all of them or none. A value of none
    // removes its key.
    bool change(const QList<QPair<QString, std::optional<Value>>>& changes);
    bool remove(const QString& key);
    bool clear();
    QStringList keys() const;

    template <typename T> std::optional<T> get(const QString& key) const {
        const auto v = value(key);
        if (!v) return std::nullopt;
        if (const T* typed = std::get_if<T>(&*v)) return *typed;
        return std::nullopt;
    }

    // A stored number reads as a flag or a whole number where it is one exactly (a flag: 0 or 1;
    // a flag reads as 0 or 1); any other value, or none, gives the fallback.
    bool boolean(const QString& key, bool fallback = false) const;
    qint64 integer(const QString& key, qint64 fallback = 0) const;
    double number(const QString& key, double fallback = 0) const {
        return get<double>(key).value_or(fallback);
    }
    QString string(const QString& key, const QString& fallback = {}) const {
        return get<QString>(key).value_or(fallback);
    }
    QStringList stringList(const QString& key) const { return get<QStringList>(key).value_or(QStringList{}); }
    IntList integerList(const QString& key) const { return get<IntList>(key).value_or(IntList{}); }
    QByteArray data(const QString& key) const { return get<QByteArray>(key).value_or(QByteArray{}); }

    bool setBoolean(const QString& key, bool v) { return set(key, Value{v}); }
    bool setInteger(const QString& key, qint64 v) { return set(key, Value{v}); }
    bool setNumber(const QString& key, double v) { return set(key, Value{v}); }
    bool setString(const QString& key, const QString& v) { return set(key, Value{v}); }
    bool setStringList(const QString& key, const QStringList& v) { return set(key, Value{v}); }
    bool setIntegerList(const QString& key, const IntList& v) { return set(key, Value{v}); }
    bool setData(const QString& key, const QByteArray& v) { return set(key, Value{v}); }

private:
    void load();
    // False when the file could not be written.
    bool saveLocked() const;
    // Writes the values changed since `before`; when the device refuses, puts `before` back and
    // tells the listener (after `lock` is released).
    bool commit(std::unique_lock<std::mutex>& lock, const QHash<QString, Value>& before);

    QString m_path;
    mutable std::mutex m_mutex;
    QHash<QString, Value> m_values;
};

} // namespace zorv::base
