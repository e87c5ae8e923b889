#pragma once

#include "cards/card.h"
#include "cards/cardtype.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv::packs {
class InventoryCard;
}

namespace zorv::evolutions {

// The modes a finished match comes from, in the match engine's case order. Only the first, the
// second and the last carry evolution objectives.
enum class MatchType : std::uint8_t {
    FRIENDLY,
    FUT_CHAMPIONS_ONLINE,
    DRAFT_OFFLINE,
    DRAFT_ONLINE,
    TOURNAMENT
};
QString matchTypeName(MatchType type);

// The attribute a bonus raises or a requirement bounds. Raw values 1..7 are stored and downloaded.
enum class EvolutionBonusType : std::uint8_t {
    PAC_DIV = 1,
    SHO_HAN = 2,
    PAS_KIC = 3,
    DRI_REF = 4,
    DEF_SPE = 5,
    PHY_POS = 6,
    OVERALL = 7,
};
inline constexpr std::array<EvolutionBonusType, 7> kAllBonusTypes{
    EvolutionBonusType::PAC_DIV, EvolutionBonusType::SHO_HAN, EvolutionBonusType::PAS_KIC,
    EvolutionBonusType::DRI_REF, EvolutionBonusType::DEF_SPE, EvolutionBonusType::PHY_POS,
    EvolutionBonusType::OVERALL};
inline int rawValue(EvolutionBonusType type) {
    return static_cast<int>(type);
}
std::optional<EvolutionBonusType> bonusTypeFromRaw(std::int64_t raw);
// Throws base::RuntimeError "unknown EvolutionBonusType" for any other text.
EvolutionBonusType bonusTypeFromString(const QString& text);
QString bonusTypeName(EvolutionBonusType type);
// The short attribute name in capitals ("PAC", or "DIV" for a goalkeeper; "OVR" for the overall).
QString localizedShortName(bool goalkeeper, EvolutionBonusType type);
// The face attribute a type stands for; nothing for OVERALL.
std::optional<cards::Stat> statOf(EvolutionBonusType type);

enum class EvolutionTaskType : std::uint8_t { SCORE, PLAY, WIN, WIN_BY_2, CLEAN_SHEET };
QString taskTypeName(EvolutionTaskType type);

class EvolutionBonus {
public:
    EvolutionBonus(std::int64_t points, EvolutionBonusType type, std::optional<std::int64_t> limit)
        : points(points)
        , evolutionBonusType(type)
        , limit(limit) {}

    std::int64_t points;
    EvolutionBonusType evolutionBonusType;
    std::optional<std::int64_t> limit;

    // "+3 PAC", "+3| 85 PAC".
    QString description(bool goalkeeper) const;
    // The rule on one value: above the limit stays, else +points up to the limit; never above 99.
    std::int64_t apply(std::int64_t base) const;
};

// One finished match as the evolutions see it: the mode, the score without shoot-outs and the
// cards of the starting eleven (their inventory ids when owned, and their catalogue ids).
struct EvolutionMatchEvent {
    struct Starter {
        std::optional<std::int64_t> inventoryId;
        std::int64_t cardId = 0;
    };
    std::optional<MatchType> matchType;
    std::int64_t goals1 = 0; // the player's goals
    std::int64_t goals2 = 0; // the opponent's goals
    std::vector<Starter> starters;

    // A starter that is the evolving copy or another copy of the same catalogue card.
    bool startsCard(std::int64_t inventoryId, std::int64_t cardId) const;
};

class EvolutionEventChecker {
public:
    explicit EvolutionEventChecker(MatchType matchType)
        : matchType(matchType) {}
    virtual ~EvolutionEventChecker() = default;
    // Points of one match for the evolving card; 0 for another mode or when it did not start.
    std::int64_t points(const EvolutionMatchEvent& event, std::int64_t inventoryId,
                        std::int64_t cardId) const;
    const MatchType matchType;

protected:
    virtual std::int64_t scored(const EvolutionMatchEvent& event) const = 0;
};

class EvolutionGoalEventChecker final : public EvolutionEventChecker {
public:
    using EvolutionEventChecker::EvolutionEventChecker;

protected:
    std::int64_t scored(const EvolutionMatchEvent& e) const override { return e.goals1 > 0 ? e.goals1 : 0; }
};
class EvolutionPlayMatchEventChecker final : public EvolutionEventChecker {
public:
    using EvolutionEventChecker::EvolutionEventChecker;

protected:
    std::int64_t scored(const EvolutionMatchEvent&) const override { return 1; }
};
class EvolutionWinMatchEventChecker final : public EvolutionEventChecker {
public:
    using EvolutionEventChecker::EvolutionEventChecker;

protected:
    std::int64_t scored(const EvolutionMatchEvent& e) const override { return e.goals1 > e.goals2 ? 1 : 0; }
};
class EvolutionCleanSheetEventChecker final : public EvolutionEventChecker {
public:
    using EvolutionEventChecker::EvolutionEventChecker;

protected:
    std::int64_t scored(const EvolutionMatchEvent& e) const override { return e.goals2 == 0 ? 1 : 0; }
};
class EvolutionWinAtLeast2GoalsEventChecker final : public EvolutionEventChecker {
public:
    using EvolutionEventChecker::EvolutionEventChecker;

protected:
    std::int64_t scored(const EvolutionMatchEvent& e) const override {
        return e.goals1 - e.goals2 >= 2 ? 1 : 0;
    }
};

class EvolutionObjective {
public:
    // Stops on a total of 0 or less and on a match type without objectives.
    EvolutionObjective(MatchType matchType, EvolutionTaskType taskType, std::int64_t total);

    QString name;
    std::int64_t total;
    QString description;
    std::shared_ptr<const EvolutionEventChecker> squadChecker;
    EvolutionTaskType taskType;
    MatchType matchType;

    std::int64_t pointsFor(const EvolutionMatchEvent& event, std::int64_t inventoryId,
                           std::int64_t cardId) const {
        return squadChecker->points(event, inventoryId, cardId);
    }
    QString localizedName() const;
    QString localizedDescription() const;
};

class EvolutionLevel {
public:
    std::optional<std::vector<EvolutionBonus>> bonuses;
    std::optional<std::vector<EvolutionObjective>> evolutionObjectives;
    std::optional<cards::CardType> cardType;
    std::optional<std::int64_t> minutes;

    // Writes the level's result into the card's evolved values (not its evolved flag).
    void applyBonuses(packs::InventoryCard& card) const;
};

class EvolutionRequirement;
using EvolutionRequirementPtr = std::shared_ptr<const EvolutionRequirement>;

// The progress of one started evolution, as stored.
class EvolutionProgress {
public:
    std::int64_t inventoryCardId = 0;
    std::int64_t evolutionLevel = 0;
    std::int64_t task1Progress = 0;
    std::int64_t task2Progress = 0;
    std::int64_t task3Progress = 0;

    std::int64_t taskProgress(std::size_t index) const {
        return index == 0 ? task1Progress : index == 1 ? task2Progress : task3Progress;
    }
    bool operator==(const EvolutionProgress&) const = default;
};

class EvolutionGroup {
public:
    std::int64_t id = 0;
    std::optional<QString> name;
    std::optional<std::vector<EvolutionRequirementPtr>> requirements;
    bool trainingCamp = false;
    std::optional<std::vector<EvolutionLevel>> evolutionLevels;
    // Set by the groups model; bumped to make views redraw.
    std::optional<EvolutionProgress> evolutionProgress;
    std::int64_t refreshVersion = 0;

    const std::vector<EvolutionLevel>& levels() const; // stops when the group has none
    std::size_t levelCount() const { return levels().size(); }
    QString localizedName() const;

    bool isEligible(const packs::InventoryCard& card) const;
    bool isCompleted() const;
    bool isCurrentLevelDone() const;
};
using EvolutionGroupPtr = std::shared_ptr<EvolutionGroup>;

} // namespace zorv::evolutions
