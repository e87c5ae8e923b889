/*
 * Stores byte values by key in a memory tier backed by a folder with one file per entry. A lookup
 * tries memory first, then disk, and copies a disk hit up into memory; a write goes to both. Each
 * tier has its own expiry and limits, and drops the least recently used entries when it outgrows
 * them. One mutex covers the maps, the use list and the byte counts: the public operations take
 * it, and the private helpers rely on it being held.
 */
#include "storage/keyvaluecache.h"

#include "base/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace zorv::storage {
namespace {

// Disk entry: magic, expiry (ms since the epoch, big-endian, 0 = never), SHA-1 of the value, value.
const QByteArray kMagic = QByteArrayLiteral("ZKC1");
constexpr qsizetype kHashSize = 20;
// 4 + 8 + 20 = 32 bytes precede the value, so a value of 100 bytes makes a file of 132, and that
// full size counts against the disk limit.
constexpr qsizetype kHeaderSize = 4 + 8 + kHashSize;

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Hashing gives a fixed name of 40 characters, so a key with slashes or other special characters
// still maps to a plain file in the folder.
QString fileNameOf(const QString& key) {
    return QString::fromLatin1(sha1(key.toUtf8()).toHex());
}

bool isEntryName(const QString& name) {
    if (name.size() != 2 * kHashSize) return false;
    for (QChar c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::unique_ptr<KeyValueCache> KeyValueCache::create(const CacheConfig& config, QString* error, Clock clock) {
    const QString folder = config.diskFolder.isEmpty()
                               ? base::Paths::documentsDir() + "/Caches/" + config.diskName
                               : config.diskFolder;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        if (error) *error = "Cannot use the cache folder " + folder;
        return nullptr;
    }
    if (!clock) clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return std::unique_ptr<KeyValueCache>(new KeyValueCache(config, folder, std::move(clock)));
}

KeyValueCache::KeyValueCache(const CacheConfig& config, QString folder, Clock clock)
    : m_config(config)
    , m_folder(std::move(folder))
    , m_clock(std::move(clock)) {
    scanDisk();
}

// Rebuilds the disk index from file names, sizes and modification times, the last standing in for
// the time of last use. Contents are checked only when an entry is read, and a folder above the
// limit shrinks at the next write that stores an entry.
void KeyValueCache::scanDisk() {
    const QDir dir(m_folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        // Only our own entries count (a left-over temporary file of an interrupted write does not).
        if (!isEntryName(info.fileName())) continue;
        m_disk.insert(info.fileName(), {info.size(), info.lastModified().toMSecsSinceEpoch()});
        m_diskBytes += info.size();
    }
}

QString KeyValueCache::filePath(const QString& key) const {
    return m_folder + "/" + fileNameOf(key);
}

qint64 KeyValueCache::diskBytes() const {
    std::lock_guard lock(m_mutex);
    return m_diskBytes;
}

qint64 KeyValueCache::expiry(const std::optional<qint64>& seconds) const {
    // No lifetime gives 0, meaning never. With the clock at 1000000, 60 seconds gives 1060000; a
    // lifetime of 0 has expired at once, because the checks use <=.
    return seconds ? m_clock() + *seconds * 1000 : 0;
}

std::optional<QByteArray> KeyValueCache::value(const QString& key) {
    std::lock_guard lock(m_mutex);
    if (auto it = m_memory.find(key); it != m_memory.end()) {
        if (it->expiresAt != 0 && it->expiresAt <= m_clock()) {
            // Only the memory copy goes; the lookup continues on disk, where the entry has its own
            // expiry.
            removeMemory(key);
        } else {
            // Splicing moves the node to the front without invalidating the iterator kept in the
            // map entry.
            m_memoryUse.splice(m_memoryUse.begin(), m_memoryUse, it->use);
            return it->bytes;
        }
    }
    auto fromDisk = readDisk(key);
    // The memory lifetime starts afresh at this read, whatever time the disk entry has left.
    if (fromDisk) putMemory(key, *fromDisk);
    return fromDisk;
}

void KeyValueCache::setValue(const QString& key, const QByteArray& value) {
    std::lock_guard lock(m_mutex);
    putMemory(key, value);
    writeDisk(key, value);
}

void KeyValueCache::remove(const QString& key) {
    std::lock_guard lock(m_mutex);
    removeMemory(key);
    removeDisk(fileNameOf(key));
}

void KeyValueCache::removeAll() {
    std::lock_guard lock(m_mutex);
    m_memory.clear();
    m_memoryUse.clear();
    m_memoryBytes = 0;
    for (const QString& name : m_disk.keys())
        QFile::remove(m_folder + "/" + name);
    m_disk.clear();
    m_diskBytes = 0;
}

void KeyValueCache::putMemory(const QString& key, const QByteArray& value) {
    // Dropping the old value first keeps it from being counted twice, and from being served when
    // the new one is too big for memory.
    removeMemory(key);
    // A value bigger than the whole memory tier only lives on disk.
    if (m_config.memoryCostLimit > 0 && value.size() > m_config.memoryCostLimit) return;
    m_memoryUse.push_front(key);
    m_memory.insert(key, {value, expiry(m_config.memoryExpirySeconds), m_memoryUse.begin()});
    m_memoryBytes += value.size();
    // The new key is at the front, so it is the last candidate to leave. With a cost limit of 100,
    // adding 50 to a held 60 makes 110; the older entry goes and 50 remains.
    while ((m_config.memoryCountLimit > 0 && m_memory.size() > m_config.memoryCountLimit) ||
           (m_config.memoryCostLimit > 0 && m_memoryBytes > m_config.memoryCostLimit))
        removeMemory(m_memoryUse.back());
}

void KeyValueCache::removeMemory(const QString& key) {
    auto it = m_memory.find(key);
    if (it == m_memory.end()) return;
    m_memoryBytes -= it->bytes.size();
    // The key may be a reference into this very list node (eviction passes back()), so it must not
    // be read after this erase.
    m_memoryUse.erase(it->use);
    m_memory.erase(it);
}

std::optional<QByteArray> KeyValueCache::readDisk(const QString& key) {
    const QString name = fileNameOf(key);
    auto entry = m_disk.find(name);
    if (entry == m_disk.end()) return std::nullopt;
    QFile file(m_folder + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        removeDisk(name);
        return std::nullopt;
    }
    const QByteArray all = file.readAll();
    // For a file shorter than the header this gives an empty value; the size check below then
    // rejects the file before the expiry is read from it.
    const QByteArray value = all.mid(kHeaderSize);
    const bool intact =
        all.size() >= kHeaderSize && all.startsWith(kMagic) && all.mid(4 + 8, kHashSize) == sha1(value);
    const qint64 expiresAt = intact ? qFromBigEndian<qint64>(all.constData() + 4) : 0;
    if (!intact || (expiresAt != 0 && expiresAt <= m_clock())) {
        removeDisk(name);
        return std::nullopt;
    }
    entry->lastUse = m_clock();
    // Keeps the order of use across restarts, when the folder is scanned again.
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(entry->lastUse), QFileDevice::FileModificationTime);
    return value;
}

void KeyValueCache::writeDisk(const QString& key, const QByteArray& value) {
    const QString name = fileNameOf(key);
    // The old entry goes before anything is written, so a failed or oversized write leaves a miss
    // on disk, not the outdated value.
    removeDisk(name);
    const qint64 size = kHeaderSize + value.size();
    if (m_config.diskMaxBytes > 0 && size > m_config.diskMaxBytes) return;

    QByteArray header = kMagic;
    // The 8 bytes added here are undefined until the next line fills them with the expiry.
    header.resize(4 + 8);
    qToBigEndian<qint64>(expiry(m_config.diskExpirySeconds), header.data() + 4);
    QSaveFile file(m_folder + "/" + name);
    // A failed write leaves no entry; the value is simply fetched again next time. Unbuffered, so a
    // write the device cut short (no space left) is seen and not committed as an entry.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray bytes = header + sha1(value) + value;
    if (file.write(bytes) != bytes.size()) {
        // After cancelWriting(), commit() discards the temporary file instead of putting it in
        // place.
        file.cancelWriting();
        file.commit();
        return;
    }
    if (!file.commit()) return;
    // The index and the file's time take the same clock value, so a later scan restores the same
    // order of use.
    const qint64 now = m_clock();
    if (QFile written(file.fileName()); written.open(QIODevice::ReadOnly))
        written.setFileTime(QDateTime::fromMSecsSinceEpoch(now), QFileDevice::FileModificationTime);

    m_disk.insert(name, {size, now});
    m_diskBytes += size;
    // Evicts by lowest lastUse, passing over the entry just written. With a limit of 1000 and
    // entries of 400 (older) and 500, adding 300 makes 1200; the 400 goes and 800 remains.
    while (m_config.diskMaxBytes > 0 && m_diskBytes > m_config.diskMaxBytes) {
        auto oldest = m_disk.end();
        for (auto it = m_disk.begin(); it != m_disk.end(); ++it)
            if (it.key() != name && (oldest == m_disk.end() || it->lastUse < oldest->lastUse)) oldest = it;
        if (oldest == m_disk.end()) break;
        removeDisk(oldest.key());
    }
}

// Acts only on indexed names, so a file the index does not know is left alone and the byte count
// stays in step with the map.
void KeyValueCache::removeDisk(const QString& fileName) {
    auto it = m_disk.find(fileName);
    if (it == m_disk.end()) return;
    // Callers may pass a key that lives inside the map itself: copy it before erasing.
    const QString path = m_folder + "/" + fileName;
    m_diskBytes -= it->bytes;
    m_disk.erase(it);
    QFile::remove(path);
}

} // namespace zorv::storage
