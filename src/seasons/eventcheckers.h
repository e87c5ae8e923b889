/*
 * Declares the rules that turn a game record into objective progress, in two shapes. A
 * SquadChecker gives a yes or no about one match from its squad, mode and result; an EventChecker
 * takes a whole record and gives a number, which the dispatcher adds to the objective's stored
 * count when it is at least 1. SquadEventChecker carries the first shape into the second, and
 * EventCheckerFun does the same for a callable. The checkers keep their parameters in const
 * members set at construction and check() is const, so judging one event leaves nothing behind for
 * the next.
 */
#pragma once

#include "cards/cardtype.h"
#include "seasons/seasonevents.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace zorv::seasons {

// Judges one finished match from the player's squad, the match type and the result.
class SquadChecker {
public:
    // Lets a checker be destroyed through a pointer to this base.
    virtual ~SquadChecker() = default;
    // The answer is a bare verdict, so a rule that has to count something, such as goals, belongs
    // in an EventChecker. It is const because SquadCheckerPtr points to a const checker.
    virtual bool check(const squad::SquadBuilder& squadBuilder, MatchType matchType,
                       const match::MatchSimulationResult& result) const = 0;
};
using SquadCheckerPtr = std::shared_ptr<const SquadChecker>;

// The fields of a match record; a missing one is a broken caller and stops the application.
struct MatchFacts {
    // The squad and the result are references and only the match type is a copy, so use a
    // MatchFacts while the objects it refers to are still alive and don't store it.
    const squad::SquadBuilder& squad;
    MatchType matchType;
    const match::MatchSimulationResult& result;
};
// The match record's three fields, or nothing for another record type.
std::optional<MatchFacts> matchFacts(const SeasonObjectiveEvent& event);

// ---- squad checkers ----

class OneNationWinChecker final : public SquadChecker {
public:
    // In the initialiser list the outer name is the member and the inner one the parameter, which
    // is why the two can share a name.
    OneNationWinChecker(MatchType matchType, std::int64_t nationId)
        : matchType(matchType)
        , nationId(nationId) {}
    // A parameter named matchType in the definition would hide the member of that name. Reach the
    // member through this->matchType, or the comparison would be between the argument and itself.
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    // The mode the rule was built for, while the second argument of check() is the mode of the
    // match being judged.
    const MatchType matchType;
    const std::int64_t nationId;
};

// Holds the same two values as OneNationWinChecker, so any difference between the rules lies in
// the body of check().
class OneNationPlayChecker final : public SquadChecker {
public:
    OneNationPlayChecker(MatchType matchType, std::int64_t nationId)
        : matchType(matchType)
        , nationId(nationId) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const MatchType matchType;
    const std::int64_t nationId;
};

// The mode comes first and the id second, as in the nation checkers above; the id here is a
// league's.
class OneLeagueWinChecker final : public SquadChecker {
public:
    OneLeagueWinChecker(MatchType matchType, std::int64_t leagueId)
        : matchType(matchType)
        , leagueId(leagueId) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const MatchType matchType;
    const std::int64_t leagueId;
};

class NationSquadPlayChecker final : public SquadChecker {
public:
    // The id comes first, then the count, then the mode, unlike the one-nation checkers. The first
    // two have the same type, so (5, 18, mode) compiles as readily as (18, 5, mode) and a swap
    // shows only as a wrong verdict.
    NationSquadPlayChecker(std::int64_t nationId, std::int64_t count, MatchType matchType)
        : nationId(nationId)
        , count(count)
        , matchType(matchType) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const std::int64_t nationId;
    const std::int64_t count;
    const MatchType matchType;
};

class LeagueSquadPlayChecker final : public SquadChecker {
public:
    // Takes its arguments in the order of NationSquadPlayChecker: id, count, mode. The id and the
    // count can be swapped here too without a compile error.
    LeagueSquadPlayChecker(std::int64_t leagueId, std::int64_t count, MatchType matchType)
        : leagueId(leagueId)
        , count(count)
        , matchType(matchType) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const std::int64_t leagueId;
    const std::int64_t count;
    const MatchType matchType;
};

// Has the same fields as LeagueSquadPlayChecker and isn't related to it by type, so a field added
// to one has to be added to the other by hand.
class LeagueSquadWinChecker final : public SquadChecker {
public:
    LeagueSquadWinChecker(std::int64_t leagueId, std::int64_t count, MatchType matchType)
        : leagueId(leagueId)
        , count(count)
        , matchType(matchType) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const std::int64_t leagueId;
    const std::int64_t count;
    const MatchType matchType;
};

// At least one starter of the club played (the result is not read).
class WasClubGoalChecker final : public SquadChecker {
public:
    WasClubGoalChecker(MatchType matchType, std::int64_t clubId)
        : matchType(matchType)
        , clubId(clubId) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const MatchType matchType;
    const std::int64_t clubId;
};

// The rule is tied to one card id, not to a count or a group of cards.
class OnePlayerPlayChecker final : public SquadChecker {
public:
    OnePlayerPlayChecker(MatchType matchType, std::int64_t cardId)
        : matchType(matchType)
        , cardId(cardId) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const MatchType matchType;
    const std::int64_t cardId;
};

class GoldSquadWinChecker final : public SquadChecker {
public:
    // It is explicit so that a bare MatchType can't turn into a checker unnoticed where one is
    // expected.
    explicit GoldSquadWinChecker(MatchType matchType)
        : matchType(matchType) {}
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
    const MatchType matchType;
};

// Takes no parameters, so all instances answer alike and one can serve several objectives through
// a SquadCheckerPtr.
class TournamentPlayedChecker final : public SquadChecker {
public:
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
};

class FutChampionsScoredChecker final : public SquadChecker {
public:
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
};

class WinWith2SilverChecker final : public SquadChecker {
public:
    bool check(const squad::SquadBuilder&, MatchType, const match::MatchSimulationResult&) const override;
};

// ---- event checkers ----

// 1 for a match record whose squad checker answers true, else 0.
class SquadEventChecker final : public EventChecker {
public:
    // Shares ownership of the squad checker, which therefore lives at least as long as this
    // wrapper.
    explicit SquadEventChecker(SquadCheckerPtr squadChecker)
        : squadChecker(std::move(squadChecker)) {}
    // One match adds at most 1 however well it went, so an objective with a total of 5 needs five
    // matching matches.
    std::int64_t check(const SeasonObjectiveEvent& event) const override;
    const SquadCheckerPtr squadChecker;
};

// A plain function as a checker.
class EventCheckerFun final : public EventChecker {
public:
    using Fun = std::function<std::int64_t(const SeasonObjectiveEvent&)>;
    // The function must hold a callable: an empty std::function is accepted here and throws
    // std::bad_function_call at the first check().
    explicit EventCheckerFun(Fun fun)
        : fun(std::move(fun)) {}
    // The number is passed on unchanged, so one event can add more than 1: a function that returns
    // 3 moves a count from 2 to 5.
    std::int64_t check(const SeasonObjectiveEvent& event) const override { return fun(event); }
    const Fun fun;
};

// Unlike the squad checkers it takes a list of modes, so one objective can cover several of them.
class PlayWithCardsChecker final : public EventChecker {
public:
    PlayWithCardsChecker(std::vector<MatchType> matchTypes, std::int64_t playerCount,
                         cards::CardType cardType)
        : matchTypes(std::move(matchTypes))
        , playerCount(playerCount)
        , cardType(cardType) {}
    std::int64_t check(const SeasonObjectiveEvent& event) const override;
    const std::vector<MatchType> matchTypes;
    const std::int64_t playerCount;
    const cards::CardType cardType;
};

// Returns a number, not a verdict, so a single match can advance the objective by several steps.
class GoalsWithModeEventChecker final : public EventChecker {
public:
    explicit GoalsWithModeEventChecker(std::vector<MatchType> matchTypes)
        : matchTypes(std::move(matchTypes)) {}
    std::int64_t check(const SeasonObjectiveEvent& event) const override;
    const std::vector<MatchType> matchTypes;
};

// Stores the same mode list as the goals and play checkers beside it; the three are separate types
// because each has its own check().
class WinWithModeEventChecker final : public EventChecker {
public:
    explicit WinWithModeEventChecker(std::vector<MatchType> matchTypes)
        : matchTypes(std::move(matchTypes)) {}
    std::int64_t check(const SeasonObjectiveEvent& event) const override;
    const std::vector<MatchType> matchTypes;
};

class PlayWithModeEventChecker final : public EventChecker {
public:
    explicit PlayWithModeEventChecker(std::vector<MatchType> matchTypes)
        : matchTypes(std::move(matchTypes)) {}
    std::int64_t check(const SeasonObjectiveEvent& event) const override;
    const std::vector<MatchType> matchTypes;
};

// Declares a checker without state whose only member is check(). Each name listed below needs its
// own definition of check() in a source file, or building an instance fails at link time. The
// macro ends the class with its own semicolon, so the uses carry none, and it is undefined after
// the list to keep it out of the including files.
#define ZORV_SEASONS_SIMPLE_CHECKER(Name)                                                                    \
    class Name final : public EventChecker {                                                                 \
    public:                                                                                                  \
        std::int64_t check(const SeasonObjectiveEvent& event) const override;                                \
    };
ZORV_SEASONS_SIMPLE_CHECKER(PlayFriendlyMatchChecker)
ZORV_SEASONS_SIMPLE_CHECKER(PlayDraftOfflineMatchChecker)
ZORV_SEASONS_SIMPLE_CHECKER(TournamentWinChecker)
ZORV_SEASONS_SIMPLE_CHECKER(DraftOnlineWinChecker)
ZORV_SEASONS_SIMPLE_CHECKER(DraftOnlineBotWinChecker)
ZORV_SEASONS_SIMPLE_CHECKER(PackOpenChecker)
ZORV_SEASONS_SIMPLE_CHECKER(SBCFinishChecker)
ZORV_SEASONS_SIMPLE_CHECKER(SeasonsMemoryChecker)
ZORV_SEASONS_SIMPLE_CHECKER(TradeFinishChecker)
ZORV_SEASONS_SIMPLE_CHECKER(BuyFinishChecker)
ZORV_SEASONS_SIMPLE_CHECKER(PackAndPlayWinChecker)
#undef ZORV_SEASONS_SIMPLE_CHECKER

// The library of checks the season tables and the objective builder use.
namespace SeasonObjectiveHelper {
bool isTournamentMatch(MatchType matchType);
// Gives a number where its neighbours give a bool, so a caller can use it as an increment.
std::int64_t friendlyGoals(MatchType matchType, const match::MatchSimulationResult& result);
bool isFriendlyMatch(MatchType matchType);
bool scoredInFriendly(MatchType matchType, const match::MatchSimulationResult& result);
bool scoredInDraftOnline(MatchType matchType, const match::MatchSimulationResult& result);
bool scoredInDraftOffline(MatchType matchType, const match::MatchSimulationResult& result);
bool scoredInFutChampions(MatchType matchType, const match::MatchSimulationResult& result);
bool isFutChampionsMatch(MatchType matchType);
bool wonFutChampions(MatchType matchType, const match::MatchSimulationResult& result);
// Sees only the squad. A rule that also depends on the mode or the result has to test those
// separately.
bool isGoldStartingEleven(const squad::SquadBuilder& squad);
bool isOneNationStartingEleven(const squad::SquadBuilder& squad, std::int64_t nationId);
bool hasStarterCard(const squad::SquadBuilder& squad, std::int64_t cardId);
bool isOneLeagueStartingEleven(const squad::SquadBuilder& squad, std::int64_t leagueId);
// From here on, the functions that take one event and return a number have the signature of
// EventCheckerFun::Fun and can be handed to it directly.
std::int64_t wingerScored(const SeasonObjectiveEvent& event);
std::int64_t midfielderGoals(const SeasonObjectiveEvent& event);
std::int64_t leftMidfielderGoals(const SeasonObjectiveEvent& event);
std::int64_t defensiveMidfielderGoals(const SeasonObjectiveEvent& event);
std::int64_t centralMidfielderGoals(const SeasonObjectiveEvent& event);
std::int64_t midfielderGoalsAll(const SeasonObjectiveEvent& event);
std::int64_t defenderGoals(const SeasonObjectiveEvent& event);
std::int64_t wingerGoals(const SeasonObjectiveEvent& event);
std::int64_t strikerGoals(const SeasonObjectiveEvent& event);
std::int64_t rightMidfielderGoals(const SeasonObjectiveEvent& event);
std::int64_t centralMidfielderGoalsAll(const SeasonObjectiveEvent& event);
// Takes the same three arguments in the same order as SquadChecker::check, so a checker can
// forward its own arguments unchanged.
bool wonFriendlyWithRttfStarters(const squad::SquadBuilder& squad, MatchType matchType,
                                 const match::MatchSimulationResult& result);
bool wonFriendlyWithTwoSilver(const squad::SquadBuilder& squad, MatchType matchType,
                              const match::MatchSimulationResult& result);
bool wonFriendlyWithOneClub(const squad::SquadBuilder& squad, MatchType matchType,
                            const match::MatchSimulationResult& result);
std::int64_t duelOverNine(const SeasonObjectiveEvent& event);
std::int64_t draftMasterWon(const SeasonObjectiveEvent& event);
std::int64_t packAndPlayWon(const SeasonObjectiveEvent& event);

// The goals of the player's forwards: every "ST", and "LW"/"RW" where the squad fields them in a
// winger slot of its formation (a wide player moved into midfield is not a forward there). A
// scorer not in the starting eleven counts by his own position.
std::int64_t forwardGoals(const SeasonObjectiveEvent& event);
// Goals of the player's side whose scorer's position is one of `positions`.
std::int64_t goalsByPositions(const SeasonObjectiveEvent& event, const QStringList& positions);

// "RW" and "LW" are in this list and in kWingerPositions. A goal by an "LW" scorer therefore
// matches both, and adding the two totals would count it twice. "ST" is in none of the three
// lists.
inline const QStringList kMidfieldPositions{"CDM", "CM", "CAM", "RM", "LM", "RW", "LW"};
inline const QStringList kDefencePositions{"RB", "CB", "LB"};
inline const QStringList kWingerPositions{"LW", "RW"};
} // namespace SeasonObjectiveHelper

} // namespace zorv::seasons
