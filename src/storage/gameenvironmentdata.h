#pragma once

#include <QObject>

#include <functional>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::storage {

class Connection;

// The coin balance and the badge and kit the player's team shows. The game owns one instance
// (app::AppManager), which every screen that shows or changes them finds through its engine. The
// balance is the "coins" row of the game database's Wallet and changes only inside a unit of work
// (storage::Ledger); the badge and kit are kept in the user defaults. The instance only mirrors and
// publishes them, so a screen changes them through the const look-up.
class GameEnvironmentData : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 coins READ coins WRITE setCoins NOTIFY coinsChanged)
    Q_PROPERTY(qint64 badge READ badge WRITE setBadge NOTIFY badgeChanged)
    Q_PROPERTY(qint64 kitId READ kitId WRITE setKitId NOTIFY kitIdChanged)

public:
    static constexpr qint64 kStartingCoins = 100000;

    // The instance a screen object finds through the engine that made it (or one of its parents):
    // the one in the engine's services, else one the engine owns (a screen shown without the
    // game's wiring), made on first ask: every object of that engine, and its GameEnvironment,
    // sees the same, so the navigation bar follows the changes the other screens make.
    static const GameEnvironmentData& of(const QObject* screenObject);
    static const GameEnvironmentData& unwired(const QObject* screenObject);

    // Without a store of its own the instance uses the standard defaults of the moment.
    explicit GameEnvironmentData(base::UserDefaults* defaults = nullptr, QObject* parent = nullptr);

    // The committed balance, read from the database of the moment. On a first start after the
    // balance lived in the defaults ("kpst"), it moves into the wallet once.
    qint64 coins() const;
    qint64 badge() const { return m_badge; }
    qint64 kitId() const { return m_kitId; }

    // Sets the balance outright in a unit of work of its own (or the caller's). Outside a unit,
    // once play has begun, a fault of the device refuses the change alone (nothing changes).
    void setCoins(qint64 coins) const;
    // Publish only; saveBadge/saveKitId make the choice survive a restart.
    void setBadge(qint64 badge) const;
    void setKitId(qint64 kitId) const;

    void saveBadge() const;
    void saveKitId() const;

    // Credit and charge inside the unit of work under way (or one of their own). A charge above
    // the balance, or a credit past the largest one, throws storage::LedgerError, which refuses
    // the whole unit. The new balance is published, and the coin achievements check themselves,
    // after the commit.
    void addCoins(qint64 amount) const;
    void addCoinsNoAchievements(qint64 amount) const;
    void spendCoins(qint64 amount) const;

    // Publishes the committed balance (after a change the wallet made without this object).
    void refreshCoins() const;

    // The achievement counter lives in a later module; the composition root wires it in here.
    void setCoinsAchievementCheck(std::function<void()> check) { m_coinsAchievementCheck = std::move(check); }

Q_SIGNALS:
    void coinsChanged() const;
    void badgeChanged() const;
    void kitIdChanged() const;

private:
    base::UserDefaults& store() const;
    void change(qint64 amount, bool achievements) const;
    // Runs `body` in the unit under way, or in one of its own (`what` names the change for the log).
    static void inUnit(const char* what, const std::function<void(Connection&)>& body);
    // False when a fault of the device refused the wallet's first row.
    bool openWallet(Connection& db) const;
    // What the wallet starts at: the balance older versions kept in the defaults, if any.
    qint64 initialCoins() const;

    base::UserDefaults* m_defaults;
    mutable qint64 m_coins = -1; // the last published balance
    mutable qint64 m_badge;      // the shown choice, saved on saveBadge
    mutable qint64 m_kitId;
    std::function<void()> m_coinsAchievementCheck;
};

} // namespace zorv::storage
