#include "rewards/eventservice.h"

#include "base/logging.h"
#include "cards/card.h"

#include <QtDebug>

namespace zorv::rewards {

EventService::EventService(QObject* parent)
    : QObject(parent) {}

void EventService::checkAchievements(AchievementType type) {
    for (const auto& achievement : AchievementDao::achievementsOf(type)) {
        if (!achievement->isComplete(m_providers)) continue;
        // Recorded before it is shown: a toast that is lost costs less than one raised twice.
        if (!achievementProgressDao.markShownOnce(achievement->code)) continue;
        if (m_toastSink) m_toastSink(*achievement);
    }
    Q_EMIT progressChanged();
}

void EventService::checkAchievements(const QString& typeName) {
    if (const auto type = achievementTypeFromRawValue(typeName))
        checkAchievements(*type);
    else
        qWarning().noquote() << "checkAchievements: no achievement kind" << typeName;
}

void EventService::raiseCounter(AchievementType type) {
    achievementTypeProgressDao.raise(rawValue(type));
    checkAchievements(type);
}

void EventService::setCounter(AchievementType type, std::int64_t count) {
    achievementTypeProgressDao.setCount(rawValue(type), count);
    checkAchievements(type);
}

void EventService::packOpened(const cards::Card& bestCard) {
    raiseCounter(AchievementType::PACK_OPEN);
    if (bestCard.overall >= 90) raiseCounter(AchievementType::OVERALL_90);
    if (bestCard.overall >= 95) raiseCounter(AchievementType::OVERALL_95);
}

void EventService::onMemoryFinished(std::int64_t score) {
    if (score < 12) raiseCounter(AchievementType::MEMORY_11);
}

void EventService::on2048Finished(std::int64_t largestTile) {
    if (largestTile >= 2048) raiseCounter(AchievementType::TILE_2048);
}

void EventService::onCollectionPercentCheck(std::int64_t percent) {
    qCDebug(lc::rewards).noquote() << "onCollectionPercentCheck()";
    setCounter(AchievementType::CARDS_COLLECTION, percent);
}

void EventService::onSquadRated(std::int64_t rating) {
    const QString code = rawValue(AchievementType::SQUAD_RATING);
    const auto best = achievementTypeProgressDao.getCount(code);
    if (!best || rating > *best) achievementTypeProgressDao.setCount(code, rating);
    checkAchievements(AchievementType::SQUAD_RATING);
}

} // namespace zorv::rewards
