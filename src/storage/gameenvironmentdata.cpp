#include "storage/gameenvironmentdata.h"

#include "base/userdefaults.h"

namespace zorv::storage {
namespace {

const QString kCoins = QStringLiteral("kpst");
const QString kBadge = QStringLiteral("badge_conv");
const QString kKitId = QStringLiteral("kitId");

} // namespace

GameEnvironmentData& GameEnvironmentData::shared() {
    static GameEnvironmentData* instance = new GameEnvironmentData();
    return *instance;
}

GameEnvironmentData::GameEnvironmentData(base::UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_coins(store().integer(kCoins, kStartingCoins))
    , m_badge(store().integer(kBadge, 0))
    , m_kitId(store().integer(kKitId, 0)) {}

base::UserDefaults& GameEnvironmentData::store() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

void GameEnvironmentData::publishCoins(qint64 coins) {
    if (coins == m_coins) return;
    m_coins = coins;
    Q_EMIT coinsChanged();
}

void GameEnvironmentData::setCoins(qint64 coins) {
    publishCoins(coins);
    saveCoins();
}

void GameEnvironmentData::setBadge(qint64 badge) {
    if (badge == m_badge) return;
    m_badge = badge;
    Q_EMIT badgeChanged();
}

void GameEnvironmentData::setKitId(qint64 kitId) {
    if (kitId == m_kitId) return;
    m_kitId = kitId;
    Q_EMIT kitIdChanged();
}

void GameEnvironmentData::saveCoins() {
    store().setInteger(kCoins, m_coins);
}
void GameEnvironmentData::saveBadge() {
    store().setInteger(kBadge, m_badge);
}
void GameEnvironmentData::saveKitId() {
    store().setInteger(kKitId, m_kitId);
}

void GameEnvironmentData::addCoins(qint64 amount) {
    addCoinsNoAchievements(amount);
    if (m_coinsAchievementCheck) m_coinsAchievementCheck();
}

void GameEnvironmentData::addCoinsNoAchievements(qint64 amount) {
    setCoins(m_coins + amount);
}

void GameEnvironmentData::spendCoins(qint64 amount) {
    setCoins(m_coins - amount);
}

} // namespace zorv::storage
