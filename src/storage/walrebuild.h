#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace zorv::storage {

// What a write-ahead log holds on its own, read without the engine: the engine drops a log it
// finds beside an empty or missing database file, though such a log may hold every page of the
// club (a copy or a tool that cut the file short leaves exactly that).
struct LogContents {
    std::uint32_t pageSize = 0;
    // Pages in the database after the last committed transaction; 0 when none was committed.
    std::uint32_t pageCount = 0;
    // The last committed version of each page the log holds (page numbers from 1).
    std::map<std::uint32_t, QByteArray> pages;
    // Frames after the last commit that are dropped: a transaction under way, or a torn tail.
    int framesDropped = 0;
    // Why the log cannot be a database on its own; empty when it can.
    QString fault;

    // Every page from 1 to pageCount is there, so the pages alone are the whole database.
    bool whole() const { return fault.isEmpty(); }
};

// Reads a log: its header, then each frame whose salts match the header's and whose running
// checksum holds, up to the first that does not; the frames after the last commit frame are not
// part of the database.
LogContents readLog(const QByteArray& log);

// Writes `parts`, one after another, as the file at `path` (made afresh) and syncs it to the device,
// with the system's own calls: a device that takes part of a write and then refuses the rest, or
// refuses the sync, says why (a buffered file reports no reason for either). False, with `error`
// set, when it could not be written.
bool writeFileSynced(const QString& path, const std::vector<const QByteArray*>& parts, QString* error);

// Writes the pages of a whole log, in order, as a database file at `path` (made afresh, synced to
// the device). False, with `error` set, when it could not be written.
bool writeDatabaseFromLog(const LogContents& contents, const QString& path, QString* error);

} // namespace zorv::storage
