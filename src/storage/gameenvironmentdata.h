#pragma once

#include <QObject>

#include <functional>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::storage {

// The coin balance and the badge and kit the player's team shows. One process-wide instance is
// observed by every screen that shows or changes them; each value is kept in the user defaults.
class GameEnvironmentData : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 coins READ coins WRITE setCoins NOTIFY coinsChanged)
    Q_PROPERTY(qint64 badge READ badge WRITE setBadge NOTIFY badgeChanged)
    Q_PROPERTY(qint64 kitId READ kitId WRITE setKitId NOTIFY kitIdChanged)

public:
    static constexpr qint64 kStartingCoins = 100000;

    // The one instance, over the standard defaults, built on first use and never released.
    static GameEnvironmentData& shared();

    // Without a store of its own the instance uses the standard defaults of the moment.
    explicit GameEnvironmentData(base::UserDefaults* defaults = nullptr, QObject* parent = nullptr);

    qint64 coins() const { return m_coins; }
    qint64 badge() const { return m_badge; }
    qint64 kitId() const { return m_kitId; }

    // What the screens' two-way bindings of the balance use: publishes and stores at once.
    void setCoins(qint64 coins);
    // Publish only; saveBadge/saveKitId make the choice survive a restart.
    void setBadge(qint64 badge);
    void setKitId(qint64 kitId);

    void saveCoins();
    void saveBadge();
    void saveKitId();

    // Pays the player and then lets the achievements of the coin kind check themselves.
    void addCoins(qint64 amount);
    void addCoinsNoAchievements(qint64 amount);
    // Callers check the balance first; this does not, so a skipped check can go below zero.
    void spendCoins(qint64 amount);

    // The achievement counter lives in a later module; the composition root wires it in here.
    void setCoinsAchievementCheck(std::function<void()> check) { m_coinsAchievementCheck = std::move(check); }

Q_SIGNALS:
    void coinsChanged();
    void badgeChanged();
    void kitIdChanged();

private:
    base::UserDefaults& store() const;
    void publishCoins(qint64 coins);

    base::UserDefaults* m_defaults;
    qint64 m_coins;
    qint64 m_badge;
    qint64 m_kitId;
    std::function<void()> m_coinsAchievementCheck;
};

} // namespace zorv::storage
