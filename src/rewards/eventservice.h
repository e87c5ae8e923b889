#pragma once

#include "rewards/achievement.h"
#include "rewards/achievementdao.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace zorv::rewards {

// What a mode reports to the achievements: the kind it concerns and, for the kinds that weigh
// something, the value: the best card's overall of an opened pack (PACK_OPEN), a memory game's
// moves (MEMORY_11), a 2048 game's largest tile (TILE_2048), the collection's whole percentage
// (CARDS_COLLECTION), a squad's rating (SQUAD_RATING) or the trophy count (TROPHIES).
struct AchievementEvent {
    AchievementType type = AchievementType::PACK_OPEN;
    std::optional<std::int64_t> value;
};

// The achievement counter: game modes post events, it keeps per-kind counters in the local
// database and raises each newly completed achievement once (recorded in "AchievementStatuses")
// through the toast sink. How an event moves its kind's counter is this counter's rule, kept in
// one place (`post`). The game has one, owned by its AppManager: C++ code is handed it, screen
// objects find it in the reward screens' services (RewardScreenServices::of(object).achievements,
// null on a screen nobody wired). Main thread only.
class EventService : public QObject {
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

    // Counts the event by its kind's rule, then raises every complete, not yet shown achievement
    // of the kinds it touched, in catalogue order.
    void post(const AchievementEvent& event);

    // Raises every complete, not yet shown achievement of the kind, counting nothing (what an
    // event whose progress is read elsewhere, the balance or a provider, comes to).
    void checkAchievements(AchievementType type);
    // The same by the kind's name ("FRIENDLIES_WON"); an unknown name does nothing.
    void checkAchievements(const QString& typeName);

Q_SIGNALS:
    // A counter or a shown mark changed: lists of progress refresh.
    void progressChanged();

private:
    void raiseCounter(AchievementType type);
    void setCounter(AchievementType type, std::int64_t count);

    AchievementProviders m_providers;
    ToastSink m_toastSink;
};

} // namespace zorv::rewards
