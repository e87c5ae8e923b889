#pragma once

#include "packs/packevents.h"
#include "rewards/achievement.h"
#include "rewards/achievementdao.h"

#include <QObject>

#include <functional>

namespace zorv::rewards {

// The achievement counter: game modes report events, it keeps per-kind counters in the local
// database and raises each newly completed achievement once (recorded in "AchievementStatuses")
// through the toast sink. The game has one, owned by its AppManager: C++ code is handed it, screen
// objects find it in the reward screens' services (RewardScreenServices::of(object).achievements,
// null on a screen nobody wired). Main thread only.
class EventService : public QObject, public packs::PackAchievementsSink {
    Q_OBJECT

public:
    using ToastSink = std::function<void(const Achievement&)>;

    explicit EventService(QObject* parent = nullptr);

    // Where completed achievements go (the app's toast queue, wired at start-up).
    void setToastSink(ToastSink sink) { m_toastSink = std::move(sink); }
    // What the later features report to this game's achievements (their units fill it in).
    AchievementProviders& providers() { return m_providers; }
    const AchievementProviders& providers() const { return m_providers; }

    const AchievementTypeProgressDao achievementTypeProgressDao;
    const AchievementProgressDao achievementProgressDao;

    // Raises every complete, not yet shown achievement of the kind, in catalogue order.
    void checkAchievements(AchievementType type);
    // The same by the kind's name ("FRIENDLIES_WON"); an unknown name does nothing.
    void checkAchievements(const QString& typeName);

    // One more of the kind's counter, then the check.
    void raiseCounter(AchievementType type);
    // The counter set to `count` (the trophy count), then the check.
    void setCounter(AchievementType type, std::int64_t count);

    // The best card of an opened pack: counts PACK_OPEN, OVERALL_90 from 90 and OVERALL_95 from 95.
    void packOpened(const cards::Card& bestCard) override;
    void onLightningRoundPackOpened() { raiseCounter(AchievementType::LIGHTNING_ROUND_PACKS); }
    void onDraftWon() { raiseCounter(AchievementType::WIN_DRAFT); }
    void onMarketSell() { raiseCounter(AchievementType::MARKET_SELL); }
    void onDraftMasterProgress() { raiseCounter(AchievementType::DRAFT_MASTER); }
    void onTournamentWon() { raiseCounter(AchievementType::WIN_TOURNAMENT); }
    void onWorldCupWonWithWeakTeam() { raiseCounter(AchievementType::WC_WIN_WEAK_TEAM); }
    void onWorldCupWon() { raiseCounter(AchievementType::WIN_WORLD_CUP); }
    void onWorldCupTopScorer() { raiseCounter(AchievementType::WORLD_CUP_TOP_SCORER); }
    void onWeekendLeagueTop100() { raiseCounter(AchievementType::FUT_CHAMPIONS_TOP_100); }
    // A memory game finished with fewer than 12 moves counts.
    void onMemoryFinished(std::int64_t score);
    // A 2048 game whose largest tile reached 2048 counts.
    void on2048Finished(std::int64_t largestTile);
    // The collection's whole percentage is stored as the counter (not added) and checked.
    void onCollectionPercentCheck(std::int64_t percent);
    // A squad's rating keeps the best one seen. The squad module computes the rating.
    void onSquadRated(std::int64_t rating);

Q_SIGNALS:
    // A counter or a shown mark changed: lists of progress refresh.
    void progressChanged();

private:
    AchievementProviders m_providers;
    ToastSink m_toastSink;
};

} // namespace zorv::rewards
