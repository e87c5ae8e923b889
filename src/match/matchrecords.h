#pragma once

#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv::squad {
class SquadBuilder;
}
namespace zorv::cards {
class CardDao;
}

namespace zorv::match {

using CardPtr = std::shared_ptr<const cards::SBCard>;

// Raw values are part of the server and replay formats.
enum class MatchEventType : std::uint8_t {
    GOAL = 0,
    YELLOW_CARD = 1,
    RED_CARD = 2,
    INJURY = 3,
    FAILED_GOAL = 4,
    HALFTIME = 5,
    INTERACTIVE_SITUATION = 6,
    SUBSTITUTION = 7,
    EMPTY = 8,
    FINISH = 9,
};
std::optional<MatchEventType> matchEventTypeFromRaw(std::int64_t raw);
std::string_view matchEventTypeName(MatchEventType type);

enum class MatchGoalType : std::uint8_t { ACTION, PENALTY, CORNER, FREEKICK, OWN_GOAL };
std::string_view matchGoalTypeName(MatchGoalType type);

enum class MatchType : std::uint8_t {
    FRIENDLY,
    FUT_CHAMPIONS_ONLINE,
    DRAFT_OFFLINE,
    DRAFT_ONLINE,
    TOURNAMENT
};
std::optional<MatchType> matchTypeFromString(std::string_view text);
std::string_view matchTypeName(MatchType type);

// One team entering a match.
struct TeamSquad {
    std::optional<QString> teamName;
    std::optional<std::int64_t> badgeId;
    std::shared_ptr<squad::SquadBuilder> squadBuilder;
    std::int64_t kitId = 0;
    std::int64_t kitCdId = 0;
    CardPtr proCard;
    // A value both devices of an online match know for this team (its player's backend id). Used
    // only to order two teams whose names are equal; empty in matches played on one device.
    QString tieBreakId;
};

// One side of a weekend-league match as the matchmaking document describes it.
struct SimulationPlayer {
    std::optional<QString> name;
    std::optional<std::int64_t> form;
    std::optional<std::int64_t> badgeId;
    std::int64_t kitId = 0;
    std::int64_t kitCdId = 0;
    std::optional<std::vector<std::uint8_t>> squad;
};

struct MatchEvent {
    explicit MatchEvent(MatchEventType type)
        : matchEventType(type) {}

    CardPtr player;
    CardPtr player2;
    std::optional<bool> forFirstTeam;
    MatchEventType matchEventType;
    bool secondYellowCard = false;
    int injuryMatches = 0;
    std::optional<MatchGoalType> goalType;
    int chanceForFirst = 0;
    std::optional<int> goalViewChances;
    std::optional<float> team1Attribute;
    std::optional<float> team2Attribute;
    std::optional<QString> goalViewAttributeText;
    bool penalty = false;

    // The side; an event without one where a query needs it stops the application.
    bool side() const;
    // The player's card id; an event without a player stops.
    std::int64_t playerCardId() const;
};
using MatchEventPtr = std::shared_ptr<MatchEvent>;

struct OneMatchMinute {
    std::optional<int> minute;
    std::vector<MatchEventPtr> matchEvents;

    OneMatchMinute() = default;
    explicit OneMatchMinute(int m)
        : minute(m) {}
    void addEvent(MatchEventPtr event) { matchEvents.push_back(std::move(event)); }
    void addEvents(const std::vector<MatchEventPtr>& events);
    // The minute; a record without one stops the application.
    int requireMinute() const;
};
using OneMatchMinutePtr = std::shared_ptr<OneMatchMinute>;
using MinuteList = std::vector<OneMatchMinutePtr>;

// One listed event. Rows are told apart by identity: hold them by pointer.
struct MatchEventMinute {
    std::int64_t minute = 0;
    MatchEventPtr matchEvent;
};
using MatchEventMinutePtr = std::shared_ptr<MatchEventMinute>;

class MatchSimulationResult {
public:
    explicit MatchSimulationResult(std::int64_t seed_)
        : seed(seed_) {}

    int goals1 = 0;
    int goals2 = 0;
    int penaltyGoals1 = 0;
    int penaltyGoals2 = 0;
    std::optional<MinuteList> list;
    std::int64_t seed;
    bool interactive = false;
    std::map<std::int64_t, int> staminaMap1;
    std::map<std::int64_t, int> staminaMap2;

    // First-team GOAL events by that card. Own goals are the other side's mistake, not this
    // card's goal, so they never count here.
    int goalsOfFirstTeamBy(std::int64_t cardId) const;
    std::vector<std::int64_t> sentOffInventoryIdsOfFirstTeam() const;
    // Card ids of the side's straight red cards, then of its players booked twice, within the
    // scan limits: the scan ends before `stopEvent` (by identity) and, unless `wholeMatch`, at the
    // first minute later than `stopMinute`.
    std::vector<std::int64_t> sentOffCardIds(bool side, const MatchEvent* stopEvent, std::int64_t stopMinute,
                                             bool wholeMatch) const;
    // Card ids of the side's players with two bookings, in the order of the second one.
    std::vector<std::int64_t> doubleBookedCardIds(bool side, const MatchEvent* stopEvent,
                                                  std::int64_t stopMinute, bool wholeMatch) const;
    std::map<std::int64_t, int> injuriesOfFirstTeam() const;
    std::vector<std::int64_t> doubleBookedPlayersOfFirstTeam() const;
    std::vector<std::int64_t> singleBookedPlayersOfFirstTeam() const;
    bool wentBeyondNinety() const;
    bool firstTeamWon() const { return goals1 > goals2; }
    std::vector<MatchEventMinutePtr> eventMinutes() const;
    QString eventSummary(bool side) const;

    const MinuteList& requireList() const;
};
using MatchSimulationResultPtr = std::shared_ptr<MatchSimulationResult>;

class MatchSimulator;

// The two teams of one match; the first is the device's own.
struct MatchSimulation {
    MatchSimulation(TeamSquad myTeam_, TeamSquad opponentTeam_)
        : myTeam(std::move(myTeam_))
        , opponentTeam(std::move(opponentTeam_)) {}
    TeamSquad myTeam;
    TeamSquad opponentTeam;

    std::unique_ptr<MatchSimulator> makeSimulator(std::int64_t seed, const cards::CardDao& cardDao) const;
};

// The key of a card in the squads' booking and injury marks and in every per-card match map:
// its catalogue card id, which an owned copy carries too, so a mark set during a match is found
// again on the pitch whether the slot holds the owned copy or a catalogue card.
inline std::int64_t markKey(const cards::SBCard& card) {
    return card.sbCardId();
}

// A shared handle on a squad's card for an event: the squad's own object when it is shared,
// else a squad copy of it.
CardPtr shareCard(const cards::SBCard& card);

} // namespace zorv::match
