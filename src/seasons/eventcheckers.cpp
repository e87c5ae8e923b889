/*
 * Turns one game event into a number for a season objective: 0 when the event does not count,
 * otherwise 1 or a number of goals. Most match checks first unpack the event through matchFacts,
 * which gives nothing for other kinds of event, while the remaining checks cast to the event type
 * they expect. Squad checkers only answer yes or no on an unpacked match, and SquadEventChecker
 * turns that answer into 1 or 0. The player's side is the first one throughout, read from goals1
 * or forFirstTeam. Nothing is remembered between calls, so adding up is left to the caller.
 */
#include "seasons/eventcheckers.h"

#include "base/fatal.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <algorithm>
#include <set>

namespace zorv::seasons {

namespace {

using match::MatchSimulationResult;
using squad::SquadBuilder;
// Starters are the first kStarters entries of cards(); the loops below index that range directly
// and ignore the slots after it.
constexpr int kStarters = SquadBuilder::kStartingSlots;

// Strictly more goals are needed, so a 2-2 draw is not a win.
bool won(const MatchSimulationResult& r) {
    return r.goals1 > r.goals2;
}

bool inList(const std::vector<MatchType>& list, MatchType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Every starter slot filled and each card passes; false at the first empty slot or failing card.
template <typename P> bool allStarters(const SquadBuilder& squad, P pass) {
    const auto& slots = squad.cards();
    for (int i = 0; i < kStarters; ++i) {
        // The empty test must come first because the card is dereferenced for pass. The early
        // return also means pass may see only some of the starters, which matters when it collects
        // something, as in wonFriendlyWithOneClub.
        if (!slots[i] || !pass(*slots[i])) return false;
    }
    return true;
}

// Filled starter slots whose card passes.
template <typename P> std::int64_t countStarters(const SquadBuilder& squad, P pass) {
    const auto& slots = squad.cards();
    std::int64_t n = 0;
    for (int i = 0; i < kStarters; ++i) {
        // Unlike in allStarters, an empty slot is skipped here and does not spoil the result.
        if (slots[i] && pass(*slots[i])) ++n;
    }
    return n;
}

// Counts the first team's goals whose scorer satisfies scorerCounts. Empty minutes and empty
// events are passed over, and a goal without a recorded player is left out, so the sum can be
// lower than the team's goals in the list.
template <typename P> std::int64_t countGoals(const MatchSimulationResult& result, P scorerCounts) {
    const auto& minutes = result.requireList();
    std::int64_t goals = 0;
    for (const auto& minute : minutes) {
        if (!minute) continue;
        for (const auto& e : minute->matchEvents) {
            if (!e || e->matchEventType != match::MatchEventType::GOAL) continue;
            // A goal with no side recorded is treated as the opponent's and is not counted.
            if (!e->forFirstTeam.value_or(false)) continue;
            if (e->player && scorerCounts(*e->player)) ++goals;
        }
    }
    return goals;
}

} // namespace

// An empty result means the event is not a match, which callers turn into 0. The pointer form of
// dynamic_cast gives null for another event type, where the reference form would throw.
std::optional<MatchFacts> matchFacts(const SeasonObjectiveEvent& event) {
    const auto* m = dynamic_cast<const SeasonObjectiveMatchEvent*>(&event);
    if (!m) return std::nullopt;
    // A match event must carry all three parts. Execution may not continue past this stop, since
    // the next statement dereferences each of them.
    if (!m->squadBuilder || !m->matchType || !m->score)
        base::fatalStop("Zorv_Games_25/EventChecker: a match record without squad, match type or result");
    return MatchFacts{*m->squadBuilder, *m->matchType, *m->score};
}

// ---- squad checkers ----

bool OneNationWinChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) const {
    // Match type and score are tested before the squad, so the slots are walked only for a match
    // that can still count.
    return t == matchType && won(r) &&
           allStarters(s, [&](const auto& c) { return c.sbNationId() == nationId; });
}

// The result is ignored: a lost match counts as long as the type fits and all starters share the
// nation.
bool OneNationPlayChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult&) const {
    return t == matchType && allStarters(s, [&](const auto& c) { return c.sbNationId() == nationId; });
}

bool OneLeagueWinChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) const {
    return t == matchType && won(r) &&
           allStarters(s, [&](const auto& c) { return c.sbLeagueId() == leagueId; });
}

// A minimum, not an exact number: with count 3, three or five matching starters pass and two do
// not. The other starter slots may hold anything or be empty.
bool NationSquadPlayChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult&) const {
    return t == matchType &&
           countStarters(s, [&](const auto& c) { return c.sbNationId() == nationId; }) >= count;
}

bool LeagueSquadPlayChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult&) const {
    return t == matchType &&
           countStarters(s, [&](const auto& c) { return c.sbLeagueId() == leagueId; }) >= count;
}

// Same threshold as LeagueSquadPlayChecker, with a win required on top.
bool LeagueSquadWinChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) const {
    return t == matchType && won(r) &&
           countStarters(s, [&](const auto& c) { return c.sbLeagueId() == leagueId; }) >= count;
}

bool WasClubGoalChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult&) const {
    return t == matchType && countStarters(s, [&](const auto& c) { return c.sbClubId() == clubId; }) > 0;
}

bool OnePlayerPlayChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult&) const {
    return t == matchType && SeasonObjectiveHelper::hasStarterCard(s, cardId);
}

// The gold rule lives in isGoldStartingEleven, so a change there changes this checker too.
bool GoldSquadWinChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) const {
    return t == matchType && won(r) && SeasonObjectiveHelper::isGoldStartingEleven(s);
}

bool TournamentPlayedChecker::check(const SquadBuilder&, MatchType t, const MatchSimulationResult&) const {
    return t == MatchType::TOURNAMENT;
}

// Scoring is enough, winning is not needed: a 1-3 defeat passes, a 0-0 draw does not.
bool FutChampionsScoredChecker::check(const SquadBuilder&, MatchType t,
                                      const MatchSimulationResult& r) const {
    return t == MatchType::FUT_CHAMPIONS_ONLINE && r.goals1 > 0;
}

// Needs a won friendly, every starter slot filled and at least two silver starters.
bool WinWith2SilverChecker::check(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) const {
    if (t != MatchType::FRIENDLY || !won(r)) return false;
    const auto& slots = s.cards();
    int silver = 0;
    for (int i = 0; i < kStarters; ++i) {
        // An empty slot fails the check even when two silver cards were already counted before it.
        if (!slots[i]) return false;
        const auto kind = slots[i]->sbCardType();
        // Only these three card types count as silver; the card's rating plays no part.
        if (kind == cards::CardType::NONRARE_SILVER || kind == cards::CardType::RARE_SILVER ||
            kind == cards::CardType::TOTW_SILVER)
            ++silver;
    }
    return silver >= 2;
}

// ---- event checkers ----

std::int64_t SquadEventChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    return m && squadChecker->check(m->squad, m->matchType, m->result) ? 1 : 0;
}

// Counts over filledCards() instead of walking the starter slots as the squad checkers do. The
// answer is 1 once playerCount cards of the type are found, however many more there are.
std::int64_t PlayWithCardsChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    if (!m || !inList(matchTypes, m->matchType)) return 0;
    std::int64_t n = 0;
    for (const auto& card : m->squad.filledCards())
        if (card->sbCardType() == cardType) ++n;
    return n >= playerCount ? 1 : 0;
}

// Returns the goals themselves, so a 3-1 match in a listed mode gives 3 and a goalless one gives
// 0.
std::int64_t GoalsWithModeEventChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    return m && inList(matchTypes, m->matchType) ? m->result.goals1 : 0;
}

std::int64_t WinWithModeEventChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    return m && inList(matchTypes, m->matchType) && won(m->result) ? 1 : 0;
}

// Playing is enough; the score is not looked at.
std::int64_t PlayWithModeEventChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    return m && inList(matchTypes, m->matchType) ? 1 : 0;
}

std::int64_t PlayFriendlyMatchChecker::check(const SeasonObjectiveEvent& event) const {
    const auto m = matchFacts(event);
    return m && m->matchType == MatchType::FRIENDLY ? 1 : 0;
}

// Casts directly instead of using matchFacts, so a record lacking its squad or score does not stop
// the program here. An unset match type compares unequal and gives 0.
std::int64_t PlayDraftOfflineMatchChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* m = dynamic_cast<const SeasonObjectiveMatchEvent*>(&event);
    return m && m->matchType == MatchType::DRAFT_OFFLINE ? 1 : 0;
}

namespace {
// Null when the event is of another kind, so callers test the pointer before reading any field.
// Events of a type derived from E match as well.
template <typename E> const E* as(const SeasonObjectiveEvent& event) {
    return dynamic_cast<const E*>(&event);
}
// Reads a field that an event of this kind must have, and stops with its name when it is unset.
// The reference points into the event and is valid only as long as the event is. Callers put it
// after the null test, so events of other kinds never reach it.
template <typename T> const T& present(const std::optional<T>& field, const char* what) {
    if (!field) base::fatalStop(std::string("Zorv_Games_25/EventChecker: an event without ") + what);
    return *field;
}
} // namespace

// Exactly four winning matches count; three give 0.
std::int64_t TournamentWinChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* e = as<SeasonObjectiveTournamentFinishEvent>(event);
    return e && present(e->winningMatches, "winningMatches") == 4 ? 1 : 0;
}

// Opposite of DraftOnlineBotWinChecker on the same event: a won draft gives 1 in one of the two
// and 0 in the other, depending on withBot.
std::int64_t DraftOnlineWinChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* e = as<WinDraftEvent>(event);
    return e && !present(e->withBot, "withBot") ? 1 : 0;
}

std::int64_t DraftOnlineBotWinChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* e = as<WinDraftEvent>(event);
    return e && present(e->withBot, "withBot") ? 1 : 0;
}

std::int64_t PackOpenChecker::check(const SeasonObjectiveEvent& event) const {
    return as<SeasonObjectivePackOpenEvent>(event) ? 1 : 0;
}

std::int64_t SBCFinishChecker::check(const SeasonObjectiveEvent& event) const {
    return as<SBCFinishEvent>(event) ? 1 : 0;
}

std::int64_t SeasonsMemoryChecker::check(const SeasonObjectiveEvent& event) const {
    return as<MemoryFinishEvent>(event) ? 1 : 0;
}

// A trade event alone is not enough: one that was not completed gives 0.
std::int64_t TradeFinishChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* e = as<SeasonObjectiveTradeEvent>(event);
    return e && present(e->completed, "completed") ? 1 : 0;
}

std::int64_t BuyFinishChecker::check(const SeasonObjectiveEvent& event) const {
    return as<BuyFinishEvent>(event) ? 1 : 0;
}

// Only exactly 3 points count; an event with 1 point gives 0.
std::int64_t PackAndPlayWinChecker::check(const SeasonObjectiveEvent& event) const {
    const auto* e = as<PackAndPlayEvent>(event);
    return e && e->points == 3 ? 1 : 0;
}

// ---- helper library ----

namespace SeasonObjectiveHelper {

bool isTournamentMatch(MatchType t) {
    return t == MatchType::TOURNAMENT;
}
std::int64_t friendlyGoals(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::FRIENDLY ? r.goals1 : 0;
}
bool isFriendlyMatch(MatchType t) {
    return t == MatchType::FRIENDLY;
}
// Reads only the player's goals, so a 1-4 defeat still counts. The three checks after it do the
// same for their own match types.
bool scoredInFriendly(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::FRIENDLY && r.goals1 > 0;
}
bool scoredInDraftOnline(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::DRAFT_ONLINE && r.goals1 > 0;
}
bool scoredInDraftOffline(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::DRAFT_OFFLINE && r.goals1 > 0;
}
bool scoredInFutChampions(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::FUT_CHAMPIONS_ONLINE && r.goals1 > 0;
}
bool isFutChampionsMatch(MatchType t) {
    return t == MatchType::FUT_CHAMPIONS_ONLINE;
}
bool wonFutChampions(MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::FUT_CHAMPIONS_ONLINE && won(r);
}
// Every starter slot must be filled with a card rated 75 or more: a single 74 or one empty slot
// fails it.
bool isGoldStartingEleven(const SquadBuilder& s) {
    return allStarters(s, [](const auto& c) { return c.sbOverall() >= 75; });
}
bool isOneNationStartingEleven(const SquadBuilder& s, std::int64_t nationId) {
    return allStarters(s, [&](const auto& c) { return c.sbNationId() == nationId; });
}
// Compares card ids slot by slot and answers at the first match or the first empty slot, whichever
// comes first.
bool hasStarterCard(const SquadBuilder& s, std::int64_t cardId) {
    const auto& slots = s.cards();
    for (int i = 0; i < kStarters; ++i) {
        if (!slots[i]) return false;
        if (slots[i]->sbCardId() == cardId) return true;
    }
    return false;
}
bool isOneLeagueStartingEleven(const SquadBuilder& s, std::int64_t leagueId) {
    return allStarters(s, [&](const auto& c) { return c.sbLeagueId() == leagueId; });
}

// Goes by the position on the scorer's card, not by the slot he was fielded in; forwardGoals is
// the helper that also looks at the slot. Most position counts below are this call with a
// different list.
std::int64_t goalsByPositions(const SeasonObjectiveEvent& event, const QStringList& positions) {
    const auto m = matchFacts(event);
    if (!m) return 0;
    return countGoals(m->result,
                      [&](const cards::SBCard& scorer) { return positions.contains(scorer.sbPosition()); });
}

// Reduces the count to a yes or no: three winger goals give 1 here and 3 in wingerGoals.
std::int64_t wingerScored(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, kWingerPositions) > 0 ? 1 : 0;
}
std::int64_t midfielderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, kMidfieldPositions);
}
std::int64_t leftMidfielderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, {"LM"});
}
std::int64_t defensiveMidfielderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, {"CDM"});
}
std::int64_t centralMidfielderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, {"CM"});
}
std::int64_t midfielderGoalsAll(const SeasonObjectiveEvent& event) {
    return midfielderGoals(event);
}
std::int64_t defenderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, kDefencePositions);
}
std::int64_t wingerGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, kWingerPositions);
}
std::int64_t strikerGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, {"ST"});
}
std::int64_t rightMidfielderGoals(const SeasonObjectiveEvent& event) {
    return goalsByPositions(event, {"RM"});
}
std::int64_t centralMidfielderGoalsAll(const SeasonObjectiveEvent& event) {
    return centralMidfielderGoals(event);
}

// Counts goals by strikers and by wingers fielded in attack. With two goals by an ST card and one
// by a winger in a slot that is neither a winger position nor ST, the result is 2.
std::int64_t forwardGoals(const SeasonObjectiveEvent& event) {
    const auto m = matchFacts(event);
    if (!m) return 0;
    const auto& slots = m->squad.cards();
    const auto& formation = m->squad.formation();
    // The slot a scorer is fielded in, by card id; -1 when he is not among the starters.
    const auto slotOf = [&](const cards::SBCard& scorer) {
        // Matching by card id means the scorer need not be the same object as the card in the
        // slot. Empty slots are skipped.
        for (int i = 0; i < kStarters; ++i)
            if (slots[i] && slots[i]->sbCardId() == scorer.sbCardId()) return i;
        return -1;
    };
    return countGoals(m->result, [&](const cards::SBCard& scorer) {
        const QString own = scorer.sbPosition();
        // A striker's goal counts wherever he was fielded, so his slot is not looked up.
        if (own == QLatin1String("ST")) return true;
        if (!kWingerPositions.contains(own)) return false;
        const int slot = slotOf(scorer);
        // Without a starter slot or a formation there is no played position to check, so the
        // winger's goal counts. This test also keeps -1 from reaching positionName.
        if (slot < 0 || !formation) return true;
        const QString& played = formation->positionName(slot);
        return kWingerPositions.contains(played) || played == QLatin1String("ST");
    });
}

// The two card types may be mixed freely, but every starter must be one of them.
bool wonFriendlyWithRttfStarters(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) {
    return t == MatchType::FRIENDLY && won(r) && allStarters(s, [](const auto& c) {
               return c.sbCardType() == cards::CardType::RTTF || c.sbCardType() == cards::CardType::RTTK;
           });
}
// Uses the checker itself, so the silver rule is kept in one place.
bool wonFriendlyWithTwoSilver(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) {
    return WinWith2SilverChecker().check(s, t, r);
}
bool wonFriendlyWithOneClub(const SquadBuilder& s, MatchType t, const MatchSimulationResult& r) {
    if (t != MatchType::FRIENDLY || !won(r)) return false;
    std::set<std::int64_t> clubs;
    // The callback accepts every card and only gathers club ids, so allStarters fails here just
    // for an empty slot. The set keeps each id once: starters from clubs 7, 7 and 9 leave two
    // entries and fail the size test.
    if (!allStarters(s, [&](const auto& c) {
            clubs.insert(c.sbClubId());
            return true;
        }))
        return false;
    return clubs.size() == 1;
}
// Points must exceed nine: 9 gives 0 and 10 gives 1. Unset points also give 0 instead of stopping
// the program as present() would.
std::int64_t duelOverNine(const SeasonObjectiveEvent& event) {
    const auto* e = as<DuelEvent>(event);
    return e && e->points && *e->points > 9 ? 1 : 0;
}
std::int64_t draftMasterWon(const SeasonObjectiveEvent& event) {
    const auto* e = as<DraftMasterMatchEvent>(event);
    return e && e->points == 3 ? 1 : 0;
}
// Applies the same 3-point rule as PackAndPlayWinChecker, written out separately, so a change to
// one must be repeated in the other.
std::int64_t packAndPlayWon(const SeasonObjectiveEvent& event) {
    const auto* e = as<PackAndPlayEvent>(event);
    return e && e->points == 3 ? 1 : 0;
}

} // namespace SeasonObjectiveHelper

} // namespace zorv::seasons
