#include "storage/gameenvironmentdata.h"

#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"
#include "storage/storagefault.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace zorv::storage {
namespace {

const QString kCoins = QStringLiteral("kpst");
const QString kBadge = QStringLiteral("badge_conv");
const QString kKitId = QStringLiteral("kitId");

} // namespace

const GameEnvironmentData& GameEnvironmentData::of(const QObject* screenObject) {
    return base::serviceOf<GameEnvironmentData>(screenObject);
}

const GameEnvironmentData& GameEnvironmentData::unwired(const QObject* screenObject) {
    return base::engineStandIn<GameEnvironmentData>(screenObject);
}

GameEnvironmentData::GameEnvironmentData(base::UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_badge(store().integer(kBadge, 0))
    , m_kitId(store().integer(kKitId, 0)) {}

base::UserDefaults& GameEnvironmentData::store() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

qint64 GameEnvironmentData::initialCoins() const {
    base::UserDefaults& defaults = store();
    qint64 initial = kStartingCoins;
    if (const auto stored = defaults.value(kCoins)) {
        if (const auto* i = std::get_if<qint64>(&*stored)) {
            initial = *i;
        } else if (const auto* d = std::get_if<double>(&*stored);
                   d && std::isfinite(*d) && std::abs(*d) < 9e18) {
            initial = static_cast<qint64>(*d);
        } else {
            // Anything else (a text, a list, a Boolean, bytes) never was a balance: a write of
            // another kind under the key. The wallet starts as a new player's does.
            qCWarning(lcStorage, "The stored coin balance is not a number; the wallet starts at %lld",
                      static_cast<long long>(kStartingCoins));
            initial = kStartingCoins;
        }
        if (initial < 0) {
            qCWarning(lcStorage, "The stored coin balance is negative; the wallet starts at 0");
            initial = 0;
        }
    }
    return initial;
}

bool GameEnvironmentData::openWallet(Connection& db) const {
    // Asked on every change of the balance; once a connection has seen the row it need not look
    // again, as nothing removes a wallet (a rolled-back unit makes the connection ask afresh).
    if (!db.firstTime("wallet:coins")) return true;
    if (Wallet::find(db, Currency::Coins)) return true;
    const qint64 initial = initialCoins();
    // Outside a unit a device that refuses the new row refuses only that: the balance the row would
    // start at is still the player's, and a later change opens it.
    const bool opened = db.tryTransaction([&] {
        if (Wallet::open(db, Currency::Coins, initial))
            db.afterCommit([store = &store()] { store->remove(kCoins); });
    });
    if (!opened) db.forgetFirstTime("wallet:coins");
    return opened;
}

qint64 GameEnvironmentData::coins() const {
    auto db = DatabaseUtils::openConnection();
    if (const auto balance = Wallet::find(db, Currency::Coins)) return *balance;
    if (!openWallet(db)) return initialCoins();
    return Wallet::find(db, Currency::Coins).value_or(0);
}

void GameEnvironmentData::refreshCoins() const {
    const qint64 now = coins();
    if (now == m_coins) return;
    m_coins = now;
    Q_EMIT coinsChanged();
}

void GameEnvironmentData::inUnit(const char* what, const std::function<void(Connection&)>& body) {
    auto db = DatabaseUtils::openConnection();
    if (db.inTransaction()) {
        db.transaction([&] { body(db); });
        return;
    }
    // Coins change in the one ledger unit of a player action; a change outside any is a unit of
    // its own, which a fault of the device refuses alone (with the storage toast) once play has
    // begun. Logged so such a caller can be found ("zorv.storage.info").
    qCInfo(lcStorage, "%s outside a ledger unit", what);
    if (db.refusesDeviceFaults())
        db.tryTransaction([&] { body(db); });
    else
        db.transaction([&] { body(db); });
}

void GameEnvironmentData::setCoins(qint64 coins) const {
    inUnit("setCoins", [&](Connection& db) {
        openWallet(db);
        Wallet::set(db, Currency::Coins, coins);
        db.afterCommit([this] { refreshCoins(); });
    });
}

void GameEnvironmentData::setBadge(qint64 badge) const {
    if (badge == m_badge) return;
    m_badge = badge;
    Q_EMIT badgeChanged();
}

void GameEnvironmentData::setKitId(qint64 kitId) const {
    if (kitId == m_kitId) return;
    m_kitId = kitId;
    Q_EMIT kitIdChanged();
}

void GameEnvironmentData::saveBadge() const {
    store().setInteger(kBadge, m_badge);
}
void GameEnvironmentData::saveKitId() const {
    store().setInteger(kKitId, m_kitId);
}

void GameEnvironmentData::change(qint64 amount, bool achievements) const {
    inUnit(amount >= 0 ? "addCoins" : "spendCoins", [&](Connection& db) {
        openWallet(db);
        if (amount >= 0)
            Wallet::credit(db, Currency::Coins, amount);
        else
            Wallet::debit(db, Currency::Coins,
                          amount == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max()
                                                                       : -amount);
        db.afterCommit([this, achievements] {
            refreshCoins();
            if (achievements && m_coinsAchievementCheck) m_coinsAchievementCheck();
        });
    });
}

void GameEnvironmentData::addCoins(qint64 amount) const {
    change(amount, true);
}

void GameEnvironmentData::addCoinsNoAchievements(qint64 amount) const {
    change(amount, false);
}

void GameEnvironmentData::spendCoins(qint64 amount) const {
    change(amount == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -amount,
           false);
}

} // namespace zorv::storage
