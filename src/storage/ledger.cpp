/*
 * Keeps currency balances and named counters as rows in SQLite tables and runs a player action as
 * one transaction over them. Ledger::run opens the connection and hands it to the body, which
 * passes it on to Wallet and Counters. A LedgerError thrown on the way undoes the unit and comes
 * out of the outermost run as its return value. Refusals of the Storage kind are also counted and
 * passed to a process-wide listener.
 */
#include "storage/ledger.h"

#include "base/userdefaults.h"
#include "storage/databaseutils.h"

#include <atomic>
#include <limits>
#include <mutex>

namespace zorv::storage {
namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

std::function<void(const LedgerError&)> g_storageRefused;
std::atomic<std::uint64_t> g_storageRefusals{0};
std::mutex g_lastRefusalMutex;
QString g_lastRefusalKey;

void createWallet(Connection& db) {
    db.ensureTable(QStringLiteral("Wallet"), [] {
        return QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"Wallet\" (\"currency\" TEXT PRIMARY KEY NOT NULL, "
            "\"amount\" INTEGER NOT NULL CHECK (\"amount\" >= 0))");
    });
}

void createCounters(Connection& db) {
    db.ensureTable(QStringLiteral("Counters"), [] {
        return QStringLiteral("CREATE TABLE IF NOT EXISTS \"Counters\" (\"name\" TEXT PRIMARY KEY NOT NULL, "
                              "\"value\" INTEGER NOT NULL)");
    });
}

// A missing row, a NULL and a value of another type all come out as nothing, so callers need only
// one fallback.
std::optional<qint64> integerOf(const std::optional<SqlValue>& v) {
    if (!v) return std::nullopt;
    if (const auto* i = std::get_if<qint64>(&*v)) return *i;
    return std::nullopt;
}

} // namespace

QString LedgerError::textKey() const {
    // A text key given to the constructor wins over the one derived from the kind.
    if (!m_textKey.isEmpty()) return m_textKey;
    switch (m_kind) {
    case Kind::NotEnough:
        return QStringLiteral("not_enough_coins");
    case Kind::Storage:
        return QStringLiteral("storage_full");
    case Kind::Overflow:
    case Kind::Gone:
    case Kind::AlreadyClaimed:
    case Kind::Kept:
        break;
    }
    return QStringLiteral("error");
}

QString toString(Currency currency) {
    switch (currency) {
    case Currency::Coins:
        return QStringLiteral("coins");
    }
    return {};
}

// Nothing here differs from a stored zero; credit and debit treat both as a balance of 0.
std::optional<qint64> Wallet::find(Connection& db, Currency currency) {
    createWallet(db);
    return integerOf(db.scalar(QStringLiteral("SELECT \"amount\" FROM \"Wallet\" WHERE \"currency\" = ?"),
                               {toString(currency)}));
}

// OR IGNORE leaves an existing row alone and changes no rows, so only a real insert compares equal
// to 1. The clamp matters because OR IGNORE would also silently skip a negative amount that fails
// the table's CHECK.
bool Wallet::open(Connection& db, Currency currency, qint64 initial) {
    createWallet(db);
    return db.execute(
               QStringLiteral("INSERT OR IGNORE INTO \"Wallet\" (\"currency\", \"amount\") VALUES (?, ?)"),
               {toString(currency), std::max<qint64>(initial, 0)}) == 1;
}

qint64 Wallet::credit(Connection& db, Currency currency, qint64 amount) {
    // Checked first, since subtracting a negative amount from kMax below would itself overflow.
    if (amount < 0) throw LedgerError(LedgerError::Kind::Overflow, "A credit of a negative amount");
    // Compares by subtraction so that the sum is never formed when it would not fit: with a
    // balance of kMax - 5, a credit of 10 is refused because kMax - 5 exceeds kMax - 10.
    const qint64 balance = find(db, currency).value_or(0);
    if (balance > kMax - amount)
        throw LedgerError(LedgerError::Kind::Overflow, "A credit past the largest balance");
    set(db, currency, balance + amount);
    return balance + amount;
}

qint64 Wallet::debit(Connection& db, Currency currency, qint64 amount) {
    // A negative charge would pass the balance test below and raise the balance.
    if (amount < 0) throw LedgerError(LedgerError::Kind::Overflow, "A charge of a negative amount");
    // A currency without a row counts as 0: a charge of 1 is refused, while a charge of 0 goes
    // through and creates the row.
    const qint64 balance = find(db, currency).value_or(0);
    if (balance < amount)
        throw LedgerError(LedgerError::Kind::NotEnough, "Not enough " + toString(currency).toStdString());
    set(db, currency, balance - amount);
    return balance - amount;
}

// Inserts or overwrites, and stores a negative amount as 0 so that the table's CHECK holds.
void Wallet::set(Connection& db, Currency currency, qint64 amount) {
    createWallet(db);
    db.execute(QStringLiteral("INSERT INTO \"Wallet\" (\"currency\", \"amount\") VALUES (?, ?) "
                              "ON CONFLICT (\"currency\") DO UPDATE SET \"amount\" = excluded.\"amount\""),
               {toString(currency), std::max<qint64>(amount, 0)});
}

// The table row takes precedence; the defaults key is looked at only while no row exists, and a
// counter found in neither place reads as 0.
qint64 Counters::get(Connection& db, const QString& name, base::UserDefaults* legacy) {
    createCounters(db);
    if (const auto v = integerOf(
            db.scalar(QStringLiteral("SELECT \"value\" FROM \"Counters\" WHERE \"name\" = ?"), {name})))
        return *v;
    if (!legacy || !legacy->contains(name)) return 0;
    // Moved in once: the row and the key's removal after its commit; a kill in between leaves the
    // row, and the key is ignored from then on.
    const qint64 value = legacy->integer(name);
    // A device that refuses the move leaves the key where it is, to be moved on a later read.
    const bool moved = db.tryTransaction([&] {
        db.execute(QStringLiteral("INSERT OR IGNORE INTO \"Counters\" (\"name\", \"value\") VALUES (?, ?)"),
                   {name, value});
        db.afterCommit([legacy, name] { legacy->remove(name); });
    });
    // Read again because OR IGNORE may have kept a row that was already there. The second call
    // passes no defaults, so it cannot start another move.
    return moved ? get(db, name) : value;
}

// Reading through get first lets a count held in defaults carry over: a key holding 40 and a delta
// of 1 store 41. An increase past kMax stops at kMax instead of being refused as a wallet credit
// is.
qint64 Counters::add(Connection& db, const QString& name, qint64 delta, base::UserDefaults* legacy) {
    const qint64 value = get(db, name, legacy);
    const qint64 next = (delta > 0 && value > kMax - delta) ? kMax : value + delta;
    db.execute(QStringLiteral("INSERT INTO \"Counters\" (\"name\", \"value\") VALUES (?, ?) "
                              "ON CONFLICT (\"name\") DO UPDATE SET \"value\" = excluded.\"value\""),
               {name, next});
    return next;
}

void Counters::set(Connection& db, const QString& name, qint64 value) {
    createCounters(db);
    db.execute(QStringLiteral("INSERT INTO \"Counters\" (\"name\", \"value\") VALUES (?, ?) "
                              "ON CONFLICT (\"name\") DO UPDATE SET \"value\" = excluded.\"value\""),
               {name, value});
}

std::optional<LedgerError> Ledger::run(const std::function<void(Connection& db)>& body) {
    auto db = DatabaseUtils::openConnection();
    // No catch on this path: a LedgerError must leave the inner run as an exception to reach the
    // outer unit.
    if (db.inTransaction()) {
        // Joining: the outer unit decides, and a refusal here refuses it.
        db.transaction([&] { body(db); });
        return std::nullopt;
    }
    // Cleared however the unit ends, so a plain write after it still stops on a broken device.
    struct RefusalScope {
        Connection& db;
        explicit RefusalScope(Connection& c)
            : db(c) {
            // Set only for the outermost unit, because the destructor writes false rather than
            // restoring an earlier value.
            db.setRefusesDeviceFaults(true);
        }
        ~RefusalScope() { db.setRefusesDeviceFaults(false); }
    } scope(db);
    try {
        db.transaction([&] { body(db); });
    } catch (const LedgerError& e) {
        // Other kinds are ordinary answers to the caller and are not reported to the listener.
        if (e.kind() == LedgerError::Kind::Storage) reportStorageRefusal(e);
        return e;
    }
    return std::nullopt;
}

void Ledger::setStorageRefusalListener(std::function<void(const LedgerError&)> listener) {
    g_storageRefused = std::move(listener);
}

void Ledger::reportStorageRefusal(const LedgerError& refusal) {
    {
        // The key is stored before the count goes up, so a reader that sees the new count finds a
        // key at least as recent. The lock ends before the listener runs, which may therefore call
        // lastStorageRefusalKey without deadlocking.
        std::lock_guard lock(g_lastRefusalMutex);
        g_lastRefusalKey = refusal.textKey();
    }
    ++g_storageRefusals;
    if (g_storageRefused) g_storageRefused(refusal);
}

std::uint64_t Ledger::storageRefusalCount() {
    return g_storageRefusals.load();
}

QString Ledger::lastStorageRefusalKey() {
    std::lock_guard lock(g_lastRefusalMutex);
    return g_lastRefusalKey;
}

void Ledger::afterCommit(std::function<void()> hook) {
    DatabaseUtils::openConnection().afterCommit(std::move(hook));
}

bool Ledger::inUnit() {
    return DatabaseUtils::openConnection().inTransaction();
}

} // namespace zorv::storage
