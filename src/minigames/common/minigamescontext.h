#pragma once

#include "rewards/rewarditem.h"

#include <QString>

class QObject;

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorv::base {
class Random;
} // namespace zorv::base
namespace zorv::cards {
class CardDao;
} // namespace zorv::cards
namespace zorv::storage {
class StateService;
} // namespace zorv::storage
namespace zorv::squad {
class FormationDao;
} // namespace zorv::squad
namespace zorv::packs {
class Pack;
} // namespace zorv::packs
namespace zorv::cards {
class CardInfo;
} // namespace zorv::cards

namespace zorv::minigames {

// What the mini-games borrow from the composition root. The game's wiring (install) hands one to the
// game's screens at start-up; a process without one (tests, the screenshot tool) gets a stand-alone
// one over the squad screens' catalogue: its own random source, the game's reward ledger, no season
// events, signed out.
struct MiniGamesContext {
    const cards::CardDao* cardDao = nullptr;
    // The app's seeded source: deals, reward cards, questions.
    std::function<base::Random&()> random;
    // The platform's own generator (tile shuffles, 2048 spawns): a uniform integer below `bound`.
    std::function<int(int bound)> systemRandom;
    // Main-queue steps run after a delay; the games never block.
    std::function<void(int delayMs, std::function<void()> step)> schedule;

    storage::StateService* stateService = nullptr;

    // Pack-and-play: the formations of the bot's eleven and the squad screen, a fresh definition
    // of a catalogue pack (null for an unknown code), an opening drawn as an ordinary one against
    // the player's real club but stored nowhere, and its quick-sell value.
    const squad::FormationDao* formations = nullptr;
    std::function<std::shared_ptr<packs::Pack>(const QString& code)> packByCode;
    std::function<std::vector<cards::CardInfo>(const packs::Pack& pack)> openPack;
    std::function<std::int64_t(const std::vector<cards::CardInfo>& entries)> packValue;
    // The player's shown name and equipped badge.
    std::function<QString()> playerName;
    std::function<std::int64_t()> badgeId;

    // Season objectives.
    std::function<void(std::int64_t score)> memoryFinished;
    std::function<void(std::int64_t points)> duelFinished;
    // Reports the win task itself at 3 points.
    std::function<void(std::int64_t points)> packAndPlayFinished;
    // Achievements.
    std::function<void(std::int64_t score)> onMemoryFinished;
    std::function<void(std::int64_t largestTile)> on2048Finished;
    // The best-duel achievements read the stored best score.
    std::function<void()> checkDuelAchievements;
    std::function<void()> packAndPlayWon;

    // Game Center.
    std::function<bool()> isPlayerIdentified;
    std::function<void(const QString& leaderboard, std::int64_t score)> reportScore;
    std::function<void(const QString& leaderboard)> showLeaderboard;

    // What the payouts are named from and paid into.
    rewards::RewardServices rewards;
    // Every payout: recorded under its key with what it pays, once (a second claim pays nothing).
    std::function<bool(const QString& key, const rewards::RewardList& rewards)> claimOnce;

    // The context a mini-game screen object finds through its engine (base::ScreenServices), or
    // the stand-alone one.
    static const MiniGamesContext& of(const QObject* screenObject);
    // The stand-alone context; the game's wiring starts from it and sets what it has.
    static const MiniGamesContext& standAlone();
    // What of() answers where nothing is wired: the stand-alone context.
    static const MiniGamesContext& unwired() { return standAlone(); }
};

// A fresh claim key of one game, unique across runs ("memory:<uuid>").
QString newGameKey(const QString& game);

inline const QString kBestMemoryLeaderboard = QStringLiteral("BestMemory25");
inline const QString kBest2048Leaderboard = QStringLiteral("Best2048Game25");
inline const QString kBestDuelLeaderboard = QStringLiteral("BestFutQuiz25");

} // namespace zorv::minigames
