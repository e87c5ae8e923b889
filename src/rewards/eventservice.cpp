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

void EventService::post(const AchievementEvent& event) {
    using enum AchievementType;
    const std::int64_t value = event.value.value_or(0);
    switch (event.type) {
    // Their progress is read where it lives (the balance, the quizzes' and drafts' providers):
    // an event only checks them.
    case COINS:
    case DRAFT_CHALLENGE:
    case LOGO_QUIZ:
    case GUESS_THE_PLAYER:
    case FUT_QUIZ:
        checkAchievements(event.type);
        return;
    // Every pack counts; its best card may count for the rating kinds too.
    case PACK_OPEN:
        raiseCounter(PACK_OPEN);
        if (value >= 90) raiseCounter(OVERALL_90);
        if (value >= 95) raiseCounter(OVERALL_95);
        return;
    // Only a memory game of fewer than 12 moves and a 2048 game that reached the 2048 tile count.
    case MEMORY_11:
        if (event.value && value < 12) raiseCounter(MEMORY_11);
        return;
    case TILE_2048:
        if (value >= 2048) raiseCounter(TILE_2048);
        return;
    // The collection's percentage and the trophy count are stored as they are, not added.
    case CARDS_COLLECTION:
    case TROPHIES:
        qCDebug(lc::rewards).noquote() << rawValue(event.type) << "stored as" << event.value.value_or(-1);
        if (event.value) setCounter(event.type, value);
        return;
    // A squad's rating keeps the best one seen.
    case SQUAD_RATING: {
        const QString code = rawValue(SQUAD_RATING);
        const auto best = achievementTypeProgressDao.getCount(code);
        if (event.value && (!best || value > *best)) achievementTypeProgressDao.setCount(code, value);
        checkAchievements(SQUAD_RATING);
        return;
    }
    // The rest count one each. Listed, not defaulted, so a new kind needs a rule to build.
    case OVERALL_90:
    case OVERALL_95:
    case LIGHTNING_ROUND_PACKS:
    case FINISH_SBC:
    case WIN_DRAFT:
    case MARKET_BUY:
    case MARKET_SELL:
    case SEASON_FINISHED:
    case FRIENDLIES_WON:
    case DRAFT_MASTER:
    case WIN_TOURNAMENT:
    case WORLD_CUP_TOP_SCORER:
    case WIN_WORLD_CUP:
    case WC_WIN_WEAK_TEAM:
    case FUT_CHAMPIONS_TOP_100:
    case PACK_AND_PLAY_WON:
        raiseCounter(event.type);
        return;
    }
}

} // namespace zorv::rewards
