#pragma once

#include "base/random.h"
#include "match/matchminutemaker.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::match {

enum class AttributeGoalSituationType { PAC, SHO, PAS, DRI, DEF, PHY, RATING, STAMINA };
inline constexpr std::array<AttributeGoalSituationType, 8> kAllAttributeGoalSituationTypes = {
    AttributeGoalSituationType::PAC,    AttributeGoalSituationType::SHO,    AttributeGoalSituationType::PAS,
    AttributeGoalSituationType::DRI,    AttributeGoalSituationType::DEF,    AttributeGoalSituationType::PHY,
    AttributeGoalSituationType::RATING, AttributeGoalSituationType::STAMINA};
// The localisation key of the attribute's name ("pac", ..., "overall", "stamina").
QString attributeGoalSituationKey(AttributeGoalSituationType type);

struct AttributeGoalSituation {
    AttributeGoalSituationType attributeGoalSituationType = AttributeGoalSituationType::PAC;
    bool firstTeam = true;
};

// Codes the live maker writes into a squad's masks, keyed by `markKey` (the card id). The cup's
// substitution rules read them so; the weekend league keeps the same codes keyed by inventory id.
enum MatchMask : int { kMaskInjured = 1, kMaskSentOff = 2, kMaskBooked = 3, kMaskBookedAgain = 4 };

// Invents a live match minute by minute on the application's shared random source (so a live
// match never repeats) and accepts the player's substitutions. It never makes goals: its score is
// the GOAL events the screen writes into the shared minute records.
class ChangeableMatchMinuteMaker : public MatchMinuteMaker {
public:
    ChangeableMatchMinuteMaker(std::shared_ptr<squad::SquadBuilder> team1,
                               std::shared_ptr<squad::SquadBuilder> team2,
                               std::map<std::int64_t, int> staminaMap,
                               std::map<std::int64_t, int> staminaMap2, base::Random& random, bool allowDraw,
                               std::optional<int> firstLegGoals1, std::optional<int> firstLegGoals2,
                               bool useRedCards);

    std::shared_ptr<squad::SquadBuilder> team1;
    std::shared_ptr<squad::SquadBuilder> team2;
    base::Random& random;
    MinuteList minuteList;
    std::map<std::int64_t, int> staminaMap;
    std::map<std::int64_t, int> staminaMap2;
    std::map<std::int64_t, std::int64_t> substituted;
    std::map<int, AttributeGoalSituation> attributeGoalSituations;
    std::vector<MatchEventPtr> nextSubstitutionEventsList;
    bool allowDraw;
    std::optional<int> firstLegGoals1;
    std::optional<int> firstLegGoals2;
    bool useRedCards;

    OneMatchMinutePtr nextMinute(int minute) override;
    bool needsExtraTime() const override { return levelTest(); }
    bool isChangeable() const override { return true; }
    MatchSimulationResultPtr currentResult() const override;
    // Straight red cards of the side only (second bookings are not included).
    std::vector<std::int64_t> redCardPlayerIds(bool side, const MatchEvent* stopEvent, std::int64_t minute,
                                               bool wholeMatch) const override;
    void substitutePlayer(std::int64_t outCardId, std::int64_t inCardId) override;
    std::map<std::int64_t, std::int64_t> substitutedPlayers() const override { return substituted; }
    CardPtr goalkeeperFacing(bool side) const override;
    bool needsPenalties(int minute) const override { return minute >= 120 && levelTest(); }
    MatchEventMinutePtr makePenaltyEvent(int minute, bool side, int kickIndex) override;

    // A starter by the scorer weights, leaving out `excludedIds`.
    static CardPtr pickWeightedPlayer(const squad::SquadBuilder& squad, base::Random& random,
                                      const std::vector<std::int64_t>& excludedIds);

    // The value of one side for a situation.
    float teamValue(AttributeGoalSituationType type, bool side) const;
    // Average stamina of the eleven starters (injured at half), sent-off players included.
    float staminaAverage(bool side) const;
    std::vector<std::int64_t> sentOffIds(bool side) const;
    std::vector<std::int64_t> injuredIds(bool side) const;

private:
    void planSituations();
    void updateStamina(bool side);
    std::vector<MatchEventPtr> makeMinuteEvents(int minute);
    bool bookedInMatch(bool side, std::int64_t cardId) const;
    void setMask(bool side, std::int64_t cardId, int code);
    int goalViewChances(const AttributeGoalSituation& situation, float attack, float defend) const;
    bool levelTest() const;
    squad::SquadBuilder& squadOf(bool side) const { return side ? *team1 : *team2; }
    std::map<std::int64_t, int>& staminaOf(bool side) { return side ? staminaMap : staminaMap2; }
    const std::map<std::int64_t, int>& staminaOf(bool side) const { return side ? staminaMap : staminaMap2; }
};

} // namespace zorv::match
