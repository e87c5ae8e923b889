#pragma once

#include <QString>

#include <functional>

namespace zorv::base {
class Random;
class ScreenServices;
class UserDefaults;
} // namespace zorv::base
namespace zorv::ui {
class OnTheFlyObservable;
}
namespace zorv::platform {
class Rewarded;
class Interstitial;
} // namespace zorv::platform
namespace zorv::storage {
class GameEnvironmentData;
class StateService;
} // namespace zorv::storage
namespace zorv::cards {
class CardDao;
class ClubDao;
class LeagueDao;
class NationDao;
class PlayerFutStatDao;
class PriceDao;
} // namespace zorv::cards
namespace zorv::packs {
class CardService;
class InventoryDao;
class LeaderboardReporter;
class MyPacksDao;
class PackDao;
} // namespace zorv::packs
namespace zorv::squad {
class FormationDao;
}
namespace zorv::sbc {
class SBCService;
}
namespace zorv::evolutions {
class EvolutionsManager;
}
namespace zorv::rewards {
class EventService;
}
namespace zorv::seasons {
class EventManager;
class ObjectiveDispatcher;
class SeasonsService;
} // namespace zorv::seasons
namespace zorv::proplayer {
class ProPlayerCache;
class ProPlayerClanCache;
class TaskTable;
} // namespace zorv::proplayer
namespace zorv::tournaments {
class TournamentDao;
}

namespace zorv::services {

// What the game shares with every mode's screens, owned by the composition root (src/app) and
// handed to each mode's `install` in the game's one ordered list. A mode keeps what it needs of it
// in its own services; nothing here outlives the root.
struct GameServices {
    // Where a mode's unit puts what its screens find through the QML engine (its context); the
    // unit's handle takes it out again.
    base::ScreenServices* screens = nullptr;
    // The player's pro player (its avatar, points and pro card).
    proplayer::ProPlayerCache* proPlayer = nullptr;
    // The summary of the player's own clan the pro player screens show; the clan screens keep it.
    proplayer::ProPlayerClanCache* proPlayerClan = nullptr;
    // The catalogues.
    const cards::CardDao* cards = nullptr;
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    const cards::ClubDao* clubs = nullptr;
    const cards::PriceDao* prices = nullptr;
    const squad::FormationDao* formations = nullptr;
    packs::PackDao* packs = nullptr;
    evolutions::EvolutionsManager* evolutions = nullptr;
    sbc::SBCService* challenges = nullptr;
    // The player's club, stored packs and app state.
    packs::CardService* club = nullptr;
    packs::InventoryDao* inventory = nullptr;
    packs::MyPacksDao* storedPacks = nullptr;
    storage::StateService* state = nullptr;
    base::UserDefaults* defaults = nullptr;
    // The balance.
    storage::GameEnvironmentData* wallet = nullptr;
    // The game-event hub (season objectives, the pro player's task, evolution progress), the
    // achievements and the leaderboards.
    seasons::EventManager* events = nullptr;
    rewards::EventService* achievements = nullptr;
    packs::LeaderboardReporter* leaderboard = nullptr;
    // The adverts.
    platform::Rewarded* rewarded = nullptr;
    platform::Interstitial* interstitial = nullptr;
    // The game's seeded random source.
    base::Random* random = nullptr;
    // The toasts over every screen (an achievement, an objective, a finished task).
    ui::OnTheFlyObservable* toasts = nullptr;
    // A short notice over every screen (a purchase finished away from its dialog, a refused write).
    std::function<void(const QString& text)> notice;

    // The season screens' calendar (with the downloaded groups) and the dispatcher whose completed
    // objectives they toast.
    const seasons::SeasonsService* seasonCalendar = nullptr;
    seasons::ObjectiveDispatcher* objectives = nullptr;
    // The real-life player data the reward screens read, loaded on first use (it is large).
    std::function<const cards::PlayerFutStatDao*()> playerStats;

    // What only the tournaments and the pro player take.
    // The tournament kinds the online runs name their entries from (the server functions share them).
    const tournaments::TournamentDao* tournamentKinds = nullptr;
    // The pro player's stored daily tasks, which the game-event hub advances.
    proplayer::TaskTable* proPlayerTasks = nullptr;
    // What the game-event hub calls when a report finishes a pro player's task: the pro player's
    // unit fills it with its toast and empties it again; empty, a finished task shows nothing.
    std::function<void()>* proPlayerTaskFinished = nullptr;
};

} // namespace zorv::services
