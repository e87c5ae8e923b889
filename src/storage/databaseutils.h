#pragma once

#include "base/fatal.h"
#include "storage/connection.h"
#include "storage/ledger.h"

#include <QString>

#include <functional>

namespace zorv::storage {

// The one place that knows where the game's database lies and how it is opened. Every table owner
// asks openConnection() for a handle per operation; the handles of one thread share one kept
// connection, so an operation inside a unit of work (storage::Ledger) joins its transaction.
class DatabaseUtils {
public:
    DatabaseUtils() = delete;

    // The schema version written into the file header. Raise it together with a step in
    // databaseutils.cpp when a table changes shape, so older files can be brought forward.
    static constexpr int kSchemaVersion = 1;

    // "db.sqlite3" in the documents folder.
    static QString databasePath();

    // The calling thread's connection to the database file, created when missing. Any failure
    // stops the application; no caller ever sees a half-open connection.
    static Connection openConnection();
    // The same, after making sure `table` exists with these columns: how every table operation
    // begins (a read of a table nothing has written yet gives an empty table, not an error).
    static Connection openConnection(const Table& table, const std::vector<ColumnDef>& columns);

    // The version stored in the file header.
    static int schemaVersion(Connection& db);

    // Run once at start-up, before the first connection. An empty or missing save beside a log that
    // holds anything is a played game whatever the defaults say (a fresh install has no log): when
    // the log's committed frames hold the whole database, the save is rebuilt from them and the
    // files it came from are kept aside (takeSaveRebuilt() tells the start-up to say so); when they
    // do not, the files are moved aside and the game stops, saying the club is in the kept log, and
    // so does every later start while that log is kept. Where the defaults show a game played
    // before (the first run's gift was stored), an empty save (a zero-length file, or one that holds
    // no tables, as a copy or restore that did not finish leaves it) is not taken for a new game:
    // it is moved aside with its log files and the game stops, saying so; the next start begins a
    // new game unless the player puts the save back. A save that lacks a table every played game
    // has is damaged, and the game stops without touching it. A rebuild an earlier start began (its
    // note beside the save) is ended and said again until the player has read it, and a whole log an
    // earlier version kept aside beside a save that stands is noted (takeKeptClubs()) to be named
    // once.
    static void checkSaveAtStart(const base::UserDefaults& defaults);

    // Called before each step of a rebuild from the log that moves or writes a file, numbered from 1
    // in the order they run in this process: the start-up tests end the process there, as a crash
    // or a power cut would. None in the game.
    static void setRebuildStepHook(std::function<void(int step)> hook);

    // The defaults' list of the kept clubs the player was told of ("<file name>:<size>"), so each is
    // named once.
    static const QString kKeptClubsNamedKey;

    // The tables every played save of this version holds: the game makes them on its first start,
    // before the first run's gift is stored.
    static const QStringList& tablesOfAPlayedGame();

    // Copies what the write-ahead log holds into the database file and empties the log, so that the
    // file alone is the whole save (a copy of it is a backup, and a log lost or left behind loses
    // nothing). Run when the game quits, goes to the background and now and then during play; a
    // device that refuses it (no space left) keeps the log as it is, and the next one tries again.
    // False when the log could not be copied whole. On the calling thread's connection, outside
    // any unit of work. `waitForOthers` waits for the other threads' writes under way (up to the
    // busy wait) and empties the log: on quitting; otherwise nothing waits.
    static bool checkpoint(bool waitForOthers = true);
};

// Runs one operation of a table owner. An error other than a fatal stop (an engine exception the
// layer did not turn into one) becomes one, named "Zorv_Games_25/<where>: <what>", so the
// application stops and says which owner failed.
template <typename F> decltype(auto) guardedOperation(const std::string& where, F&& body) {
    try {
        return body();
    } catch (const base::FatalStopError&) {
        throw;
    } catch (const LedgerError&) {
        // A refusal (a full or failing device, a missing card) travels on to the unit it refuses.
        throw;
    } catch (const std::exception& e) {
        base::fatalStop("Zorv_Games_25/" + where + ": " + e.what());
    }
}

} // namespace zorv::storage
