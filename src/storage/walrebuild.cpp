/*
 * Reads an SQLite write-ahead log from memory and writes the database it holds to a file. readLog
 * checks the header, then follows the frames as long as their salts and running checksum fit, and
 * takes pages over only when a commit frame arrives. Whatever keeps the result from being a
 * complete database is put in LogContents::fault. writeDatabaseFromLog refuses contents that are
 * not whole and otherwise passes the pages in order to writeFileSynced, which reports success only
 * after the sync and the close.
 */
#include "storage/walrebuild.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zorv::storage {
namespace {

constexpr int kHeaderBytes = 32;
// Six four-byte words before the page's bytes: page number, database size after a commit, two
// salts and two checksum words.
constexpr int kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682; // the low bit says in which order the checksum reads words

// Put together byte by byte, so neither alignment nor the machine's own byte order matters.
std::uint32_t bigEndian(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

std::uint32_t littleEndian(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t(b[3]) << 24) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[1]) << 8) |
           std::uint32_t(b[0]);
}

// The log's running checksum: two sums over 32-bit words, each frame's carried on from the last.
struct Checksum {
    bool bigEndianWords = true;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    void add(const char* data, int bytes) {
        // Takes eight bytes at a time and would ignore a remainder; the lengths passed here (24, 8
        // and the page size) leave none.
        for (int i = 0; i + 8 <= bytes; i += 8) {
            const std::uint32_t a = bigEndianWords ? bigEndian(data + i) : littleEndian(data + i);
            const std::uint32_t b = bigEndianWords ? bigEndian(data + i + 4) : littleEndian(data + i + 4);
            // The order matters, as s2 uses the new s1. From zero, the words 1 and 2 give s1 = 1,
            // s2 = 3; then 3 and 4 give s1 = 7, s2 = 14. Unsigned overflow simply wraps.
            s1 += a + s2;
            s2 += b + s1;
        }
    }
    bool matches(const char* stored) const { return bigEndian(stored) == s1 && bigEndian(stored + 4) == s2; }
};

} // namespace

LogContents readLog(const QByteArray& log) {
    LogContents out;
    if (log.size() < kHeaderBytes) {
        out.fault = QStringLiteral("the log has no header");
        return out;
    }
    const char* header = log.constData();
    const std::uint32_t magic = bigEndian(header);
    const std::uint32_t pageSize = bigEndian(header + 8);
    Checksum sum;
    sum.bigEndianWords = (magic & 1) != 0;
    // The sum covers the 24 bytes before the stored checksum, and its result is the starting value
    // for the first frame.
    sum.add(header, 24);
    // The last page size test passes powers of two only: 4096 & 4095 is 0, but 4100 & 4099 is
    // 4096.
    if ((magic & ~1u) != kMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 ||
        !sum.matches(header + 24)) {
        out.fault = QStringLiteral("the log's header is damaged");
        return out;
    }
    out.pageSize = pageSize;
    const std::uint32_t salt1 = bigEndian(header + 16);
    const std::uint32_t salt2 = bigEndian(header + 20);

    // The frames of the transaction under way, kept until its commit frame shows.
    std::map<std::uint32_t, QByteArray> pending;
    int framesRead = 0;
    int framesCommitted = 0;
    const qsizetype frameBytes = kFrameHeaderBytes + qsizetype(pageSize);
    for (qsizetype at = kHeaderBytes; at + frameBytes <= log.size(); at += frameBytes) {
        const char* frame = log.constData() + at;
        const std::uint32_t page = bigEndian(frame);
        const std::uint32_t sizeAfterCommit = bigEndian(frame + 4);
        // A frame of an older generation of the log (left after a reset) or a torn write ends it.
        if (page == 0 || bigEndian(frame + 8) != salt1 || bigEndian(frame + 12) != salt2) break;
        Checksum next = sum;
        // Only the page number and the commit size are summed from the frame's header; the salts
        // were compared above.
        next.add(frame, 8);
        next.add(frame + kFrameHeaderBytes, int(pageSize));
        if (!next.matches(frame + 16)) break;
        sum = next;
        // A page written twice in a transaction keeps its later bytes.
        pending[page] = QByteArray(frame + kFrameHeaderBytes, qsizetype(pageSize));
        ++framesRead;
        // Only a commit frame has a size here. Pages still pending when the loop ends are never
        // taken over.
        if (sizeAfterCommit != 0) {
            for (auto& [number, bytes] : pending)
                out.pages[number] = std::move(bytes);
            pending.clear();
            framesCommitted = framesRead;
            out.pageCount = sizeAfterCommit;
        }
    }
    // Rounds up, so a torn last frame counts, as do frames beyond the point where reading stopped.
    // With 4096-byte pages a frame is 4120 bytes: a log of 12492 bytes gives (12460 + 4119) / 4120
    // = 4 frames, and with 2 committed, 2 are dropped.
    out.framesDropped = int((log.size() - kHeaderBytes + frameBytes - 1) / frameBytes) - framesCommitted;
    // A truncation leaves no page above the new size in the database.
    for (auto it = out.pages.lower_bound(out.pageCount + 1); it != out.pages.end();)
        it = out.pages.erase(it);
    // Page 0 never gets in and pages above pageCount are gone, so a matching number of pages means
    // that 1 to pageCount are all present.
    if (out.pageCount == 0) {
        out.fault = QStringLiteral("the log holds no committed transaction");
    } else if (!out.pages.count(1)) {
        out.fault = QStringLiteral("the log lacks the database's first page");
    } else if (out.pages.size() != out.pageCount) {
        out.fault = QStringLiteral("the log holds %1 of the database's %2 pages")
                        .arg(out.pages.size())
                        .arg(out.pageCount);
    } else if (out.pages.at(1).left(16) != QByteArray("SQLite format 3\0", 16)) {
        out.fault = QStringLiteral("the log's first page is not a database header");
    }
    return out;
}

// A file already at path is emptied first, and after a failure the part written so far stays
// there. error may be null.
bool writeFileSynced(const QString& path, const std::vector<const QByteArray*>& parts, QString* error) {
    const auto fail = [error](const char* what) {
        if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(what), qt_error_string(errno));
        return false;
    };
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("the file could not be made");
    const auto closeFailing = [fd, &fail](const char* what) {
        // close() may change errno, which fail() still needs for its text.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail(what);
    };
    for (const QByteArray* part : parts) {
        const char* at = part->constData();
        qsizetype left = part->size();
        while (left > 0) {
            // write() may take fewer bytes than asked, so the loop goes on with the rest.
            const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A write of zero bytes sets no errno; this gives the message a reason.
                if (written == 0) errno = ENOSPC;
                return closeFailing("the device refused the write");
            }
            at += written;
            left -= written;
        }
    }
    if (::fsync(fd) != 0) return closeFailing("the device refused to sync the file");
    if (::close(fd) != 0) return fail("the file could not be closed");
    return true;
}

bool writeDatabaseFromLog(const LogContents& contents, const QString& path, QString* error) {
    if (!contents.whole()) {
        if (error) *error = contents.fault;
        return false;
    }
    // Pointers into contents, which must outlive the call below. The pages come in ascending order
    // with no gaps, so each lands at its own offset: with 4096-byte pages, page 3 starts at 8192.
    std::vector<const QByteArray*> pages;
    for (const auto& [number, bytes] : contents.pages)
        pages.push_back(&bytes);
    // On the device before it takes the save's name: a crash after the rename keeps a whole file.
    return writeFileSynced(path, pages, error);
}

} // namespace zorv::storage
