#pragma once

#include "rewards/rewarditem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::rewards {

// The kinds of achievement. Each case's raw value is its name, which is also its counter code in
// "Achievements". Callers pass cases (or names) and never positions: nothing depends on the order
// beyond `COINS` staying fifth.
enum class AchievementType {
    PACK_OPEN,
    OVERALL_90,
    OVERALL_95,
    LIGHTNING_ROUND_PACKS,
    COINS,
    FINISH_SBC,
    DRAFT_CHALLENGE,
    WIN_DRAFT,
    MARKET_BUY,
    MARKET_SELL,
    SEASON_FINISHED,
    FRIENDLIES_WON,
    DRAFT_MASTER,
    WIN_TOURNAMENT,
    TROPHIES,
    WORLD_CUP_TOP_SCORER,
    WIN_WORLD_CUP,
    WC_WIN_WEAK_TEAM,
    FUT_CHAMPIONS_TOP_100,
    LOGO_QUIZ,
    GUESS_THE_PLAYER,
    FUT_QUIZ,
    MEMORY_11,
    TILE_2048,
    PACK_AND_PLAY_WON,
    CARDS_COLLECTION,
    SQUAD_RATING,
};

QString rawValue(AchievementType type);
// The case of exactly that name; nothing for any other text.
std::optional<AchievementType> achievementTypeFromRawValue(const QString& name);
const std::vector<AchievementType>& allAchievementTypes();

// Progress that only features built above this module know. Each game's achievement counter
// (`EventService::providers`) holds its own, which those features' units fill in and take out
// again; without them the matching achievements show no progress.
struct AchievementProviders {
    std::function<std::int64_t()> solvedLogos;              // LOGO_QUIZ
    std::function<std::int64_t()> completedDraftChallenges; // DRAFT_CHALLENGE
    std::function<std::int64_t()> duelHighscore;            // FUT_QUIZ; "bs_duel" when empty
};

// Where an achievement's progress comes from and what completes it; `game` is what the game's
// later features report.
class ProgressProvider {
public:
    virtual ~ProgressProvider() = default;
    virtual std::int64_t getProgress(const AchievementProviders& game) const = 0;
    virtual std::int64_t getTotal() const = 0;
};
using ProgressProviderPtr = std::shared_ptr<const ProgressProvider>;

// A provider over a function of the game's providers (solved logos, duel high score).
class FunctionProgressProvider : public ProgressProvider {
public:
    using Progress = std::function<std::int64_t(const AchievementProviders& game)>;
    FunctionProgressProvider(Progress progress, std::int64_t total)
        : m_progress(std::move(progress))
        , m_total(total) {}
    std::int64_t getProgress(const AchievementProviders& game) const override {
        return m_progress ? m_progress(game) : 0;
    }
    std::int64_t getTotal() const override { return m_total; }

private:
    Progress m_progress;
    std::int64_t m_total;
};

// The stored counter of a code ("Achievements"), 0 while it has no row.
class CounterProgressProvider : public ProgressProvider {
public:
    CounterProgressProvider(QString code, std::int64_t total)
        : m_code(std::move(code))
        , m_total(total) {}
    std::int64_t getProgress(const AchievementProviders& game) const override;
    std::int64_t getTotal() const override { return m_total; }
    const QString& code() const { return m_code; }

private:
    QString m_code;
    std::int64_t m_total;
};

// The committed coin balance.
class CoinsProgressProvider : public ProgressProvider {
public:
    explicit CoinsProgressProvider(std::int64_t total)
        : m_total(total) {}
    std::int64_t getProgress(const AchievementProviders& game) const override;
    std::int64_t getTotal() const override { return m_total; }

private:
    std::int64_t m_total;
};

struct Achievement {
    QString code;               // its own code, the key of "AchievementStatuses"
    QString imageResId;         // the icon name
    QString name;               // localisation key
    QString description;        // localisation key
    packs::PackReward reward{}; // the pack claiming pays
    ProgressProviderPtr progressProvider;
    AchievementType achievementType = AchievementType::PACK_OPEN;

    // The reward of `reward`, named from and paid into the given services.
    RewardItemPtr rewardItem(const RewardServices& services) const {
        return PackRewardItem::initWithPackReward(services, reward);
    }

    // Progress has reached its total.
    bool isComplete(const AchievementProviders& game) const {
        return progressProvider && progressProvider->getProgress(game) >= progressProvider->getTotal();
    }
};
using AchievementPtr = std::shared_ptr<const Achievement>;

} // namespace zorv::rewards
