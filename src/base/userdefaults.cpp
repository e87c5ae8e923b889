/*
 * Keeps typed settings in a hash in memory and mirrors them to one JSON file. The file is read
 * once, at construction; after that reads are answered from memory, and each change rewrites the
 * whole file before the call returns. Changes share one path: take the store's mutex, copy the old
 * values, edit, then let `commit` save or roll back. A refused save therefore leaves memory as it
 * was, and the registered listener hears of it. Separate global mutexes guard the standard store's
 * slot and the listener.
 */
#include "base/userdefaults.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtDebug>

#include <cmath>
#include <memory>

namespace zorv::base {
namespace {

// On disk every value carries a one-letter type tag; 64-bit integers travel as decimal text so no
// digit is lost to JSON's doubles.
QJsonObject encode(const UserDefaults::Value& value) {
    QJsonObject o;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                o["t"] = "b";
                o["v"] = v;
            } else if constexpr (std::is_same_v<T, qint64>) {
                o["t"] = "i";
                o["v"] = QString::number(v);
            } else if constexpr (std::is_same_v<T, double>) {
                o["t"] = "d";
                o["v"] = v;
            } else if constexpr (std::is_same_v<T, QString>) {
                o["t"] = "s";
                o["v"] = v;
            } else if constexpr (std::is_same_v<T, QStringList>) {
                o["t"] = "sl";
                o["v"] = QJsonArray::fromStringList(v);
            } else if constexpr (std::is_same_v<T, UserDefaults::IntList>) {
                QJsonArray a;
                for (qint64 n : v)
                    a.append(QString::number(n));
                o["t"] = "il";
                o["v"] = a;
            } else {
                // Byte arrays are the one type left for this branch; base64 lets arbitrary bytes
                // travel in a JSON string.
                o["t"] = "x";
                o["v"] = QString::fromLatin1(v.toBase64());
            }
        },
        value);
    return o;
}

// The tag and the JSON type must both match, otherwise the result is empty and `load` skips that
// entry. The next successful save then writes the file without it.
std::optional<UserDefaults::Value> decode(const QJsonObject& o) {
    const QString t = o.value("t").toString();
    const QJsonValue v = o.value("v");
    bool ok = true;
    if (t == "b" && v.isBool()) return UserDefaults::Value{v.toBool()};
    if (t == "i" && v.isString()) {
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok) return UserDefaults::Value{n};
    }
    if (t == "d" && v.isDouble()) return UserDefaults::Value{v.toDouble()};
    if (t == "s" && v.isString()) return UserDefaults::Value{v.toString()};
    if (t == "sl" && v.isArray()) {
        // An element that is not a string becomes an empty one here, whereas a bad number in an
        // integer list rejects the whole list.
        QStringList list;
        for (const auto& e : v.toArray())
            list.append(e.toString());
        return UserDefaults::Value{list};
    }
    if (t == "il" && v.isArray()) {
        UserDefaults::IntList list;
        for (const auto& e : v.toArray()) {
            list.append(e.toString().toLongLong(&ok));
            if (!ok) return std::nullopt;
        }
        return UserDefaults::Value{list};
    }
    if (t == "x" && v.isString()) return UserDefaults::Value{QByteArray::fromBase64(v.toString().toLatin1())};
    return std::nullopt;
}

std::unique_ptr<UserDefaults>& standardSlot() {
    static std::unique_ptr<UserDefaults> slot;
    return slot;
}
std::mutex g_standardMutex;

std::mutex g_listenerMutex;
UserDefaults::WriteRefusalListener g_refusalListener;

// Below this the folder's device counts as full (a refused write of a small file says little else).
constexpr qint64 kNearlyFullBytes = 256 * 1024;

} // namespace

UserDefaults::UserDefaults(QString filePath)
    : m_path(std::move(filePath)) {
    load();
}

UserDefaults& UserDefaults::standard() {
    std::lock_guard lock(g_standardMutex);
    auto& slot = standardSlot();
    // The folder is asked for on first use only, so an override of the documents folder has to be
    // set before that to have an effect here.
    if (!slot) slot = std::make_unique<UserDefaults>(QDir(Paths::documentsDir()).filePath("defaults.json"));
    return *slot;
}

// Destroys the previous standard store, so a reference got from `standard()` earlier must not be
// used afterwards.
void UserDefaults::resetStandard(const QString& filePath) {
    std::lock_guard lock(g_standardMutex);
    standardSlot() = std::make_unique<UserDefaults>(filePath);
}

void UserDefaults::load() {
    // An empty path means a store in memory only: nothing is loaded, and `saveLocked` reports
    // success without writing.
    if (m_path.isEmpty()) return;
    QFile file(m_path);
    if (!file.exists()) return;
    // Stops instead of starting empty, since the next write would replace the existing file with
    // only the new values.
    if (!file.open(QIODevice::ReadOnly)) fatalStop("Cannot read the defaults file " + m_path.toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Never overwrite what cannot be read: keep it aside for a person to look at.
        const QString aside = m_path + ".corrupt";
        // QFile::rename does not overwrite, so an earlier set-aside copy has to go first. Only the
        // latest unreadable file is kept, and the store starts empty.
        QFile::remove(aside);
        QFile::rename(m_path, aside);
        qCWarning(lc::base).noquote()
            << "Defaults file unreadable, kept as" << aside << ":" << error.errorString();
        return;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (auto v = decode(it.value().toObject())) m_values.insert(it.key(), *v);
    }
}

void UserDefaults::setWriteRefusalListener(WriteRefusalListener listener) {
    std::lock_guard lock(g_listenerMutex);
    g_refusalListener = std::move(listener);
}

// Expects the caller to hold m_mutex, because it walks m_values without locking.
bool UserDefaults::saveLocked() const {
    if (m_path.isEmpty()) return true;
    QJsonObject root;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        root.insert(it.key(), encode(it.value()));
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    QSaveFile file(m_path);
    // Unbuffered, so a short write (the device filled up part-way) is seen here: through Qt's write
    // buffer it goes unnoticed, and the file cut short would be renamed over the whole one. A write
    // that fails leaves the old file whole: the temporary file is removed, not renamed.
    bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
    if (!written) file.cancelWriting();
    // `commit` stands first so that it also runs after a cancelled write, where it discards the
    // temporary file and returns false.
    written = file.commit() && written;
    if (!written) {
        qCWarning(lc::base).noquote()
            << "Cannot write the defaults file" << m_path << ":" << file.errorString();
        return false;
    }
    return true;
}

// Finishes a change made under `lock`. On failure it returns with the lock released, so callers
// must not touch m_values after it.
bool UserDefaults::commit(std::unique_lock<std::mutex>& lock, const QHash<QString, Value>& before) {
    if (saveLocked()) return true;
    m_values = before;
    // Released before the disk query and the listener: the mutex is not recursive, and a listener
    // that reads this store would otherwise deadlock.
    lock.unlock();
    const QStorageInfo volume(QFileInfo(m_path).absolutePath());
    // With 200 KiB free, 204800 is below 262144 and the volume counts as full; an unknown size,
    // reported as negative, does not.
    const bool full =
        volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < kNearlyFullBytes;
    WriteRefusalListener listener;
    {
        std::lock_guard listenerLock(g_listenerMutex);
        // Copied under its lock and called outside it, so the listener may itself register another
        // one.
        listener = g_refusalListener;
    }
    if (listener) listener(m_path, full);
    return false;
}

bool UserDefaults::contains(const QString& key) const {
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

// Returns a copy, which stays valid whatever other threads write later. It takes m_mutex itself,
// so code already holding that lock must not call it.
std::optional<UserDefaults::Value> UserDefaults::value(const QString& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) return std::nullopt;
    return *it;
}

bool UserDefaults::boolean(const QString& key, bool fallback) const {
    const auto v = value(key);
    if (!v) return fallback;
    if (const bool* flag = std::get_if<bool>(&*v)) return *flag;
    // Numbers count as flags only when they are exactly 0 or 1: a stored 1 reads as true, a stored
    // 2 gives the fallback.
    if (const qint64* n = std::get_if<qint64>(&*v); n && (*n == 0 || *n == 1)) return *n == 1;
    if (const double* d = std::get_if<double>(&*v); d && (*d == 0.0 || *d == 1.0)) return *d == 1.0;
    return fallback;
}

qint64 UserDefaults::integer(const QString& key, qint64 fallback) const {
    const auto v = value(key);
    if (!v) return fallback;
    if (const qint64* n = std::get_if<qint64>(&*v)) return *n;
    if (const bool* flag = std::get_if<bool>(&*v)) return *flag ? 1 : 0;
    // Only a whole number inside the 64-bit range (2^63 is the first double beyond it).
    if (const double* d = std::get_if<double>(&*v);
        d && std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0)
        return static_cast<qint64>(*d);
    return fallback;
}

bool UserDefaults::set(const QString& key, Value value) {
    std::unique_lock lock(m_mutex);
    // QHash shares its data until one side changes, so the real copying happens at the edit that
    // follows.
    const QHash<QString, Value> before = m_values;
    m_values.insert(key, std::move(value));
    return commit(lock, before);
}

// Applies the whole list with a single save, so either all of it takes effect or none does. An
// empty optional removes its key, and for a repeated key the last entry wins.
bool UserDefaults::change(const QList<QPair<QString, std::optional<Value>>>& changes) {
    std::unique_lock lock(m_mutex);
    const QHash<QString, Value> before = m_values;
    for (const auto& [key, value] : changes) {
        if (value)
            m_values.insert(key, *value);
        else
            m_values.remove(key);
    }
    return commit(lock, before);
}

bool UserDefaults::remove(const QString& key) {
    std::unique_lock lock(m_mutex);
    const QHash<QString, Value> before = m_values;
    // Removing an absent key succeeds without touching the disk.
    if (m_values.remove(key) == 0) return true;
    return commit(lock, before);
}

bool UserDefaults::clear() {
    std::unique_lock lock(m_mutex);
    const QHash<QString, Value> before = m_values;
    m_values.clear();
    // Saves an empty object; the file itself stays in place.
    return commit(lock, before);
}

// The order is that of the hash, so callers that need a stable one must sort.
QStringList UserDefaults::keys() const {
    std::lock_guard lock(m_mutex);
    return m_values.keys();
}

} // namespace zorv::base
