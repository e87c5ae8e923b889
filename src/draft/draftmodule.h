#pragma once

#include "base/installed.h"
#include "rewards/rewarditem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace zorv::base {
class Random;
class ScreenServices;
} // namespace zorv::base
namespace zorv::cards {
class CardDao;
class LeagueDao;
class NationDao;
} // namespace zorv::cards
namespace zorv::packs {
class CardService;
class LeaderboardReporter;
} // namespace zorv::packs
namespace zorv::platform {
class Interstitial;
}
namespace zorv::squad {
class FormationDao;
}

namespace zorv::rewards {
class EventService;
}

namespace zorv::draft {

class DraftEventsSink;
class DraftMatchmaker;

// What the game hands the draft: the catalogues, the game's random source, the player's club, the
// leaderboards and the interstitial; and, from the modes above it, the team kit, the screen's idle
// timer, where its matches and wins are reported, and the online search. The handle keeps the
// reports' sink and the search alive.
struct DraftServices {
    // Where the draft's screens find its context; the handle takes it out again.
    base::ScreenServices* screens = nullptr;
    const cards::CardDao* cards = nullptr;
    const squad::FormationDao* formations = nullptr;
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    base::Random* random = nullptr;
    packs::CardService* club = nullptr;
    // What the prizes are named from and paid into.
    rewards::RewardServices rewards;
    packs::LeaderboardReporter* leaderboard = nullptr;
    platform::Interstitial* interstitial = nullptr;
    std::function<std::pair<std::int64_t, std::int64_t>()> kit;
    // The club badge the player's team wears.
    std::function<std::int64_t()> badgeId;
    std::function<void(bool disabled)> setIdleTimerDisabled;
    std::shared_ptr<DraftEventsSink> events;
    std::shared_ptr<DraftMatchmaker> matchmaker;
    // The game's achievements, which count the completed draft challenges.
    rewards::EventService* achievements = nullptr;
};

// The draft in the game: one card pool for every draft, its shipped data checked once (a fault
// stops the game), what its screens borrow, and the draft challenges' count for the achievements.
// Dropping the handle takes the context out of the screens' set (they return to the stand-alone
// context) and the count out of the achievements.
base::Installed install(DraftServices services);

} // namespace zorv::draft
