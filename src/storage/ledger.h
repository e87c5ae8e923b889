#pragma once

#include "base/runtimeerror.h"
#include "storage/connection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::storage {

// Why a unit of work was refused. Everything it had changed is rolled back.
class LedgerError : public base::RuntimeError {
public:
    enum class Kind {
        NotEnough,      // a charge above the balance
        Overflow,       // a credit past the largest balance
        Gone,           // a card, badge or pack that is no longer there (sold on another screen)
        AlreadyClaimed, // a claim key recorded before
        Storage,        // the device is full or failing: nothing of the action was saved
        Kept,           // the game's rules keep the item (a favourite card is never sold)
    };
    // `textKey`: the text a screen shows, when not the kind's own.
    LedgerError(Kind kind, const std::string& message, QString textKey = {})
        : base::RuntimeError(message)
        , m_kind(kind)
        , m_textKey(std::move(textKey)) {}
    Kind kind() const { return m_kind; }
    // The localisation key a screen shows for the refusal.
    QString textKey() const;

private:
    Kind m_kind;
    QString m_textKey;
};

// What a balance is kept in. Coins today; the trade, clan and pro-player points join the same way.
enum class Currency { Coins };
QString toString(Currency currency);

// One row per currency in "Wallet". Balances never go below zero or past INT64_MAX: a charge or
// credit that would is refused with a LedgerError, inside the caller's transaction.
class Wallet {
public:
    Wallet() = delete;

    // The balance, or nothing when the currency has no row yet.
    static std::optional<qint64> find(Connection& db, Currency currency);
    // Creates the row with `initial` unless it exists; true when this call created it.
    static bool open(Connection& db, Currency currency, qint64 initial);
    // Both return the new balance. Amounts are not negative.
    static qint64 credit(Connection& db, Currency currency, qint64 amount);
    static qint64 debit(Connection& db, Currency currency, qint64 amount);
    // Sets the balance outright (the first start's migration, developer tools).
    static void set(Connection& db, Currency currency, qint64 amount);
};

// Named counters of the player's progress ("opened_packs"), in "Counters", so they commit with the
// action they count. A counter that a defaults key held before is moved in on first use.
class Counters {
public:
    Counters() = delete;

    static qint64 get(Connection& db, const QString& name, base::UserDefaults* legacy = nullptr);
    static qint64 add(Connection& db, const QString& name, qint64 delta,
                      base::UserDefaults* legacy = nullptr);
    static void set(Connection& db, const QString& name, qint64 value);
};

// The one unit of work of a player action on the game's database: charges and credits, card,
// badge and pack rows, claim keys and counters written in `body` commit together or not at all.
// Copies in memory (the club, the balance on screen) follow through afterCommit hooks, and events
// go out after the commit, so a refused or killed action leaves no trace anywhere.
//
// A `run` inside another one joins it: its refusal travels up and refuses the whole action.
class Ledger {
public:
    Ledger() = delete;

    // The refusal, or nothing when the unit committed. Errors other than LedgerError (a fatal
    // stop) roll back and pass through.
    static std::optional<LedgerError> run(const std::function<void(Connection& db)>& body);
    // `hook` after the unit under way on this thread commits; at once when there is none.
    static void afterCommit(std::function<void()> hook);
    // True while a unit of work is open on this thread.
    static bool inUnit();
    // Told of every write refused because the device is full or failing (the app shows a toast),
    // on the thread of the write: ledger actions, tables made on first use, tryTransaction units.
    // Screens that report refusals of their own still get theirs. Kept for the process: storage
    // sits below every service set, and a refusal comes on whatever thread wrote.
    static void setStorageRefusalListener(std::function<void(const LedgerError&)> listener);
    static void reportStorageRefusal(const LedgerError& refusal);
    // How many refusals were reported in this process, and the text key of the last: a request
    // that failed without saying why (a sign-in the device refused) tells by them that the device
    // refused it, and says that rather than its own reason.
    static std::uint64_t storageRefusalCount();
    static QString lastStorageRefusalKey();
};

} // namespace zorv::storage
