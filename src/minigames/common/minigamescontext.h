#pragma once

#include "rewards/rewarditem.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace zorv::base {
class Random;
} // namespace zorv::base
namespace zorv::cards {
class CardDao;
} // namespace zorv::cards
namespace zorv::storage {
class StateService;
} // namespace zorv::storage

namespace zorv::minigames {

// What the mini-games borrow from the composition root. AppManager installs one at start-up; a
// process without one (tests, the screenshot tool) gets a stand-alone one over the squad screens'
// catalogue: its own random source, the game's reward ledger, no season events, signed out.
struct MiniGamesContext {
    const cards::CardDao* cardDao = nullptr;
    // The app's seeded source: deals, reward cards, questions.
    std::function<base::Random&()> random;
    // The platform's own generator (tile shuffles, 2048 spawns): a uniform integer below `bound`.
    std::function<int(int bound)> systemRandom;
    // Main-queue steps run after a delay; the games never block.
    std::function<void(int delayMs, std::function<void()> step)> schedule;

    storage::StateService* stateService = nullptr;

    // Season objectives.
    std::function<void(std::int64_t score)> memoryFinished;
    std::function<void(std::int64_t points)> duelFinished;
    // Achievements.
    std::function<void(std::int64_t score)> onMemoryFinished;
    std::function<void(std::int64_t largestTile)> on2048Finished;
    // The best-duel achievements read the stored best score.
    std::function<void()> checkDuelAchievements;

    // Game Center.
    std::function<bool()> isPlayerIdentified;
    std::function<void(const QString& leaderboard, std::int64_t score)> reportScore;
    std::function<void(const QString& leaderboard)> showLeaderboard;

    // Every payout: recorded under its key with what it pays, once (a second claim pays nothing).
    std::function<bool(const QString& key, const rewards::RewardList& rewards)> claimOnce;

    static MiniGamesContext& shared();
    // The caller keeps ownership; null returns to the stand-alone context.
    static void install(MiniGamesContext* context);
};

// A fresh claim key of one game, unique across runs ("memory:<uuid>").
QString newGameKey(const QString& game);

inline const QString kBestMemoryLeaderboard = QStringLiteral("BestMemory25");
inline const QString kBest2048Leaderboard = QStringLiteral("Best2048Game25");
inline const QString kBestDuelLeaderboard = QStringLiteral("BestFutQuiz25");

} // namespace zorv::minigames
