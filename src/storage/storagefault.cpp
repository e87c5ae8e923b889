/*
 * Sorts SQLite result codes and the system's errno into the kinds of fault the error screen
 * explains, and keeps notices until they are asked for. classifyStorageError goes by the result
 * code first, then by errno and a look at the file and its volume. stopOnStorageFault records the
 * fault before it calls base::fatalStop. The last fault, the rebuilt save and the kept clubs
 * belong to the whole process and share one mutex; taking either notice empties it, while the
 * fault stays until it is cleared.
 */
#include "storage/storagefault.h"

#include "base/fatal.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace zorv::storage {

Q_LOGGING_CATEGORY(lcStorage, "zorv.storage", QtWarningMsg)

namespace {

// Guards the three values below. It is not recursive, so no function here calls another that locks
// while holding it.
std::mutex g_mutex;
std::optional<StorageFault> g_last;
std::optional<SaveRebuilt> g_rebuilt;
std::vector<KeptClub> g_keptClubs;

// Below this, an I/O error at the file is taken for a full device even when the engine did not
// keep the system's reason (errors while opening leave no connection to ask).
constexpr qint64 kNearlyFullBytes = 256 * 1024;

// False for a path that does not exist, too, which is why the caller below asks exists() first.
bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The folder counts as well as the file because SQLite creates its journal or log beside the
// database. A file that is not there yet is judged by its folder alone.
bool folderOrFileReadOnly(const QString& path) {
    const QFileInfo file(path);
    if (!writable(file.absolutePath())) return true;
    return file.exists() && !writable(path);
}

const char* kindText(StorageFault::Kind kind) {
    switch (kind) {
    case StorageFault::Kind::Damaged:
        return "damaged";
    case StorageFault::Kind::ReadOnly:
        return "read-only";
    case StorageFault::Kind::DiskFull:
        return "disk full";
    case StorageFault::Kind::NewerVersion:
        return "saved by a newer version";
    case StorageFault::Kind::EmptySave:
        return "empty";
    case StorageFault::Kind::ClubInLog:
        return "empty, its club in a log that is not whole";
    case StorageFault::Kind::Unreadable:
        break;
    }
    return "storage error";
}

} // namespace

// The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff
// is 10, SQLITE_IOERR. An I/O error needs the errno to count as full; SQLITE_FULL does not.
bool isDiskFull(int extendedCode, int systemErrno) {
    if ((extendedCode & 0xff) == SQLITE_FULL) return true;
    return (extendedCode & 0xff) == SQLITE_IOERR && (systemErrno == ENOSPC || systemErrno == EDQUOT);
}

bool isDeviceFault(int extendedCode, int systemErrno) {
    switch (extendedCode & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return isDiskFull(extendedCode, systemErrno);
    }
}

StorageFault::Kind classifyStorageError(int extendedCode, int systemErrno, const QString& path) {
    switch (extendedCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::Kind::Damaged;
    case SQLITE_FULL:
        return StorageFault::Kind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        // These codes do not say why access failed, so errno and the permissions decide; if
        // neither gives a reason, the kind stays Unreadable.
        if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM ||
            folderOrFileReadOnly(path))
            return StorageFault::Kind::ReadOnly;
        if (systemErrno == ENOSPC || systemErrno == EDQUOT) return StorageFault::Kind::DiskFull;
        break;
    case SQLITE_IOERR: {
        if (isDiskFull(extendedCode, systemErrno)) return StorageFault::Kind::DiskFull;
        const QStorageInfo volume(QFileInfo(path).absolutePath());
        if (volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < kNearlyFullBytes)
            return StorageFault::Kind::DiskFull;
        if (folderOrFileReadOnly(path)) return StorageFault::Kind::ReadOnly;
        break;
    }
    default:
        break;
    }
    return StorageFault::Kind::Unreadable;
}

std::string stopMessageOf(const StorageFault& fault) {
    return "The save " + fault.path.toStdString() + " cannot be used (" + kindText(fault.kind) +
           "): " + fault.detail.toStdString();
}

void stopOnStorageFault(StorageFault fault) {
    const std::string message = stopMessageOf(fault);
    {
        // The lock ends with this block, before the stop, so a stop handler can call
        // lastStorageFault without a deadlock.
        std::lock_guard lock(g_mutex);
        g_last = std::move(fault);
    }
    base::fatalStop(message);
}

void noteSaveRebuilt(SaveRebuilt rebuilt) {
    std::lock_guard lock(g_mutex);
    g_rebuilt = std::move(rebuilt);
}

std::optional<SaveRebuilt> takeSaveRebuilt() {
    std::lock_guard lock(g_mutex);
    // Moving out of an optional leaves it engaged; the exchange makes it empty for the next call.
    return std::exchange(g_rebuilt, std::nullopt);
}

void noteKeptClub(KeptClub kept) {
    std::lock_guard lock(g_mutex);
    g_keptClubs.push_back(std::move(kept));
}

std::vector<KeptClub> takeKeptClubs() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_keptClubs, {});
}

std::optional<StorageFault> lastStorageFault() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

void clearLastStorageFault() {
    std::lock_guard lock(g_mutex);
    g_last.reset();
}

} // namespace zorv::storage
