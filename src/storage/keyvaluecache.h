#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

namespace zorv::storage {

// Settings of a two-tier cache. Zero limits mean "no limit"; an empty expiry means "never".
struct CacheConfig {
    QString diskName;
    // Empty: a folder named after the disk tier under the documents folder's "Caches".
    QString diskFolder;
    std::optional<qint64> diskExpirySeconds;
    qint64 diskMaxBytes = 0;
    std::optional<qint64> memoryExpirySeconds;
    int memoryCountLimit = 0;
    qint64 memoryCostLimit = 0;
};

// A key-value cache of raw bytes with a memory tier in front of a disk tier. Entries expire after
// their tier's time; when a tier is over its bound the entries used longest ago leave first. Disk
// entries carry a checksum: a damaged or truncated file reads as a miss and is deleted. Thread-safe.
class KeyValueCache {
public:
    // Milliseconds since the epoch; tests pass a clock of their own.
    using Clock = std::function<qint64()>;

    // Nothing when the disk folder cannot be made; `error` then says why.
    static std::unique_ptr<KeyValueCache> create(const CacheConfig& config, QString* error = nullptr,
                                                 Clock clock = {});

    std::optional<QByteArray> value(const QString& key);
    void setValue(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    void removeAll();

    const QString& folder() const { return m_folder; }
    qint64 diskBytes() const;
    // The file that holds a key's disk entry.
    QString filePath(const QString& key) const;

private:
    KeyValueCache(const CacheConfig& config, QString folder, Clock clock);

    struct MemoryEntry {
        QByteArray bytes;
        qint64 expiresAt = 0; // 0: never
        std::list<QString>::iterator use;
    };
    struct DiskEntry {
        qint64 bytes = 0;
        qint64 lastUse = 0;
    };

    void scanDisk();
    std::optional<QByteArray> readDisk(const QString& key);
    void writeDisk(const QString& key, const QByteArray& value);
    void removeDisk(const QString& fileName);
    void putMemory(const QString& key, const QByteArray& value);
    void removeMemory(const QString& key);
    qint64 expiry(const std::optional<qint64>& seconds) const;

    CacheConfig m_config;
    QString m_folder;
    Clock m_clock;
    mutable std::mutex m_mutex;
    QHash<QString, MemoryEntry> m_memory;
    std::list<QString> m_memoryUse; // front: used most recently
    qint64 m_memoryBytes = 0;
    QHash<QString, DiskEntry> m_disk; // by file name
    qint64 m_diskBytes = 0;
};

} // namespace zorv::storage
