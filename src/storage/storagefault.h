#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace zorv::storage {

// The storage module's log lines ("zorv.storage"): warnings show, debug and info only when asked.
Q_DECLARE_LOGGING_CATEGORY(lcStorage)

// Why the game's save could not be used, in the words the start-up error screen explains to the
// player. The storage layer records the fault just before it stops the game, so the screen can say
// which file and what the player can do instead of showing the engine's text.
struct StorageFault {
    enum class Kind {
        Damaged,      // the file is not a database any more, or its pages are broken
        ReadOnly,     // the folder or the file cannot be written
        DiskFull,     // no space left on the device
        NewerVersion, // written by a newer version of the game
        EmptySave,    // a zero-length file where a played game's save should be
        ClubInLog,    // an empty or missing save whose club is only in a log that is not whole
        Unreadable,   // any other error of the device's storage
    };
    Kind kind = Kind::Unreadable;
    QString path;           // the database file
    QString detail;         // the engine's own words, for the log and the screen's small print
    QString keptAs;         // EmptySave, ClubInLog: where the empty file was moved
    QStringList logsKeptAs; // EmptySave, ClubInLog: where its log files were moved with it (the log first)
};

// The kind of an engine error (its extended result code and, where known, the system's errno) on
// the file at `path`.
StorageFault::Kind classifyStorageError(int extendedCode, int systemErrno, const QString& path);

// True for the errors that mean the device has no space left (the refusal then says so).
bool isDiskFull(int extendedCode, int systemErrno);

// True for the errors of the device rather than of the file's contents: no space left, an I/O
// error, a read-only file or folder, a file still locked by another writer after the wait. A
// write refused for one of them can go through later; a damaged file cannot.
bool isDeviceFault(int extendedCode, int systemErrno);

// The message a stop for `fault` carries (how a stop handler tells it from any other stop).
std::string stopMessageOf(const StorageFault& fault);

// Records `fault` and stops the game with a message naming the file and the cause.
[[noreturn]] void stopOnStorageFault(StorageFault fault);

// A save rebuilt at start-up from the log that held its club (the file itself empty or missing):
// what the player is told once, before the game goes on with the club.
struct SaveRebuilt {
    QString path;          // the rebuilt database file
    QStringList keptAs;    // the files it was rebuilt from, moved aside, the log first
    int framesDropped = 0; // frames after the log's last commit (a write under way), not in the save
    // The note the rebuild left beside the save: it stays until the player has read the notice, so
    // a start that stops before it (a device that took the rebuild but no more) says it next time.
    QString note;
};
void noteSaveRebuilt(SaveRebuilt rebuilt);
// The rebuild of this process, once: a second call has nothing.
std::optional<SaveRebuilt> takeSaveRebuilt();

// A club an earlier version kept aside (its whole log, under a name no start rebuilds from while a
// save stands beside it) next to the save the game goes on with: what the player is told once.
struct KeptClub {
    QString path;      // the save the game goes on with
    QString log;       // the kept log, which holds the whole club
    QStringList files; // the files kept with it (the log first)
};
void noteKeptClub(KeptClub kept);
// The kept clubs found by this start, once: a second call has nothing.
std::vector<KeptClub> takeKeptClubs();

// The fault recorded by the last stop in this process, if it was one of the save's.
std::optional<StorageFault> lastStorageFault();
void clearLastStorageFault();

} // namespace zorv::storage
