/*
 * Answers questions about a match from its minute-by-minute event list: goals, bookings,
 * sendings-off, injuries and a text summary, and turns two teams and a seed into a simulator. The
 * queries keep no running totals; they walk the list afresh on each call, minute by minute and
 * event by event, so their results follow list order. Events carry optional parts, and the
 * accessors for side, player, minute and list stop the application when the part is absent, so a
 * query tests the event type before it asks for more. Card ids identify players of either side,
 * while inventory ids are used for the first team alone.
 */
#include "match/matchrecords.h"

#include "base/fatal.h"
#include "match/matchsimulator.h"
#include "squad/sbcardimpl.h"
#include "squad/simulatorsquad.h"

#include <algorithm>
#include <array>
#include <string>

namespace zorv::match {
namespace {

// Indexed by the enum's numeric value, so the order here must match the enumerators. The length
// also sets which raw numbers matchEventTypeFromRaw accepts.
constexpr std::array<std::string_view, 10> kEventTypeNames = {
    "GOAL",     "YELLOW_CARD",           "RED_CARD",     "INJURY", "FAILED_GOAL",
    "HALFTIME", "INTERACTIVE_SITUATION", "SUBSTITUTION", "EMPTY",  "FINISH"};
constexpr std::array<std::string_view, 5> kGoalTypeNames = {"ACTION", "PENALTY", "CORNER", "FREEKICK",
                                                            "OWN_GOAL"};
// Used in both directions: a type gives the index of its name, and a found name's index is cast
// back to the type. Reordering entries changes both.
constexpr std::array<std::string_view, 5> kMatchTypeNames = {"FRIENDLY", "FUT_CHAMPIONS_ONLINE",
                                                             "DRAFT_OFFLINE", "DRAFT_ONLINE", "TOURNAMENT"};

// An event with no player and a player with no inventory id end the same way, in a fatal stop, so
// callers always get a usable id.
std::int64_t requireInventoryId(const MatchEvent& event) {
    const auto id = event.player ? event.player->sbInventoryId() : std::nullopt;
    if (!id) base::fatalStop("MatchSimulationResult: a first-team card without an inventory id");
    return *id;
}

void addChecked(int& counter) {
    // The builtin returns true when the sum does not fit in an int, which avoids the undefined
    // behaviour of a plain signed increment.
    if (__builtin_add_overflow(counter, 1, &counter))
        base::fatalStop("MatchSimulationResult: count overflows");
}

// Walks the events within the scan limits shared by the sending-off queries.
template <typename F>
void scan(const MinuteList& list, const MatchEvent* stopEvent, std::int64_t stopMinute, bool wholeMatch,
          F visit) {
    for (const auto& minute : list) {
        // The limit is inclusive: with stopMinute 60, events of minute 60 are visited and minute
        // 61 ends the walk. Returning rather than skipping relies on the list being in ascending
        // minute order. With wholeMatch set, the minute is not read at all, so stopMinute has no
        // effect.
        if (!wholeMatch && minute->requireMinute() > stopMinute) return;
        for (const auto& event : minute->matchEvents) {
            // Compared by identity, before the visit, so the stop event itself is left out along
            // with everything after it. This holds even with wholeMatch set; a null stopEvent sets
            // no such limit.
            if (event.get() == stopEvent) return;
            visit(*event);
        }
    }
}

// Card ids (or inventory ids) of the side's twice-booked players, in the order of the second
// booking; a third booking adds nothing more.
template <typename Key>
std::vector<std::int64_t> doubleBooked(const MinuteList& list, bool side, const MatchEvent* stopEvent,
                                       std::int64_t stopMinute, bool wholeMatch, Key key) {
    std::map<std::int64_t, int> bookings;
    std::vector<std::int64_t> out;
    scan(list, stopEvent, stopMinute, wholeMatch, [&](const MatchEvent& e) {
        // The type is tested first because side() is fatal on an event without a side, and only
        // bookings need one here.
        if (e.matchEventType != MatchEventType::YELLOW_CARD || e.side() != side) return;
        const std::int64_t id = key(e);
        int& count = bookings[id];
        addChecked(count);
        // Testing for exactly 2 is what keeps an id from being listed twice.
        if (count == 2) out.push_back(id);
    });
    return out;
}

} // namespace

std::optional<MatchEventType> matchEventTypeFromRaw(std::int64_t raw) {
    // The size is cast to signed so that both comparisons stay signed. With ten names, 0 to 9 are
    // accepted, while -1 and 10 give nullopt.
    if (raw < 0 || raw >= static_cast<std::int64_t>(kEventTypeNames.size())) return std::nullopt;
    return static_cast<MatchEventType>(raw);
}
std::string_view matchEventTypeName(MatchEventType type) {
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    return kEventTypeNames.at(static_cast<std::size_t>(type));
}
std::string_view matchGoalTypeName(MatchGoalType type) {
    return kGoalTypeNames.at(static_cast<std::size_t>(type));
}
std::optional<MatchType> matchTypeFromString(std::string_view text) {
    for (std::size_t i = 0; i < kMatchTypeNames.size(); ++i) {
        // The match is exact and case-sensitive; any other text, the empty one included, falls
        // through to nullopt.
        if (kMatchTypeNames[i] == text) return static_cast<MatchType>(i);
    }
    return std::nullopt;
}
std::string_view matchTypeName(MatchType type) {
    return kMatchTypeNames.at(static_cast<std::size_t>(type));
}

bool MatchEvent::side() const {
    if (!forFirstTeam) base::fatalStop("MatchEvent without a side");
    return *forFirstTeam;
}
std::int64_t MatchEvent::playerCardId() const {
    if (!player) base::fatalStop("MatchEvent without a player");
    return player->sbCardId();
}

void OneMatchMinute::addEvents(const std::vector<MatchEventPtr>& events) {
    matchEvents.insert(matchEvents.end(), events.begin(), events.end());
}
int OneMatchMinute::requireMinute() const {
    if (!minute) base::fatalStop("OneMatchMinute without a minute");
    return *minute;
}

const MinuteList& MatchSimulationResult::requireList() const {
    if (!list) base::fatalStop("MatchSimulationResult without a minute list");
    return *list;
}

int MatchSimulationResult::goalsOfFirstTeamBy(std::int64_t cardId) const {
    int count = 0;
    for (const auto& minute : requireList()) {
        for (const auto& e : minute->matchEvents) {
            if (e->matchEventType != MatchEventType::GOAL || !e->side()) continue;
            // goalType is optional: a goal without a kind compares unequal to OWN_GOAL and still
            // counts for its scorer.
            if (e->goalType == MatchGoalType::OWN_GOAL) continue;
            // A goal without a player is passed over here, unlike in the queries that go through
            // playerCardId(), which would stop the application.
            if (e->player && e->player->sbCardId() == cardId) addChecked(count);
        }
    }
    return count;
}

std::vector<std::int64_t> MatchSimulationResult::sentOffInventoryIdsOfFirstTeam() const {
    std::vector<std::int64_t> out;
    for (const auto& minute : requireList()) {
        for (const auto& e : minute->matchEvents) {
            if (e->matchEventType == MatchEventType::RED_CARD && e->side())
                out.push_back(requireInventoryId(*e));
        }
    }
    // Direct red cards come first and second bookings after them, so the result is not
    // chronological: a red in minute 80 precedes a second yellow in minute 30. The lists are
    // joined without removing repeats.
    const auto twice = doubleBookedPlayersOfFirstTeam();
    out.insert(out.end(), twice.begin(), twice.end());
    return out;
}

std::vector<std::int64_t> MatchSimulationResult::sentOffCardIds(bool side, const MatchEvent* stopEvent,
                                                                std::int64_t stopMinute,
                                                                bool wholeMatch) const {
    std::vector<std::int64_t> out;
    scan(requireList(), stopEvent, stopMinute, wholeMatch, [&](const MatchEvent& e) {
        if (e.matchEventType == MatchEventType::RED_CARD && e.side() == side) out.push_back(e.playerCardId());
    });
    // The same limits go to both passes, so a second yellow beyond the stop point does not send
    // anyone off yet.
    const auto twice = doubleBookedCardIds(side, stopEvent, stopMinute, wholeMatch);
    out.insert(out.end(), twice.begin(), twice.end());
    return out;
}

std::vector<std::int64_t> MatchSimulationResult::doubleBookedCardIds(bool side, const MatchEvent* stopEvent,
                                                                     std::int64_t stopMinute,
                                                                     bool wholeMatch) const {
    return doubleBooked(requireList(), side, stopEvent, stopMinute, wholeMatch,
                        [](const MatchEvent& e) { return e.playerCardId(); });
}

std::map<std::int64_t, int> MatchSimulationResult::injuriesOfFirstTeam() const {
    std::map<std::int64_t, int> out;
    for (const auto& minute : requireList()) {
        for (const auto& e : minute->matchEvents) {
            if (e->matchEventType == MatchEventType::INJURY && e->side())
                out[requireInventoryId(*e)] = e->injuryMatches;
        }
    }
    return out;
}

std::vector<std::int64_t> MatchSimulationResult::doubleBookedPlayersOfFirstTeam() const {
    // The 0 is only a placeholder, since wholeMatch is true and no stop event is given.
    return doubleBooked(requireList(), true, nullptr, 0, true, requireInventoryId);
}

std::vector<std::int64_t> MatchSimulationResult::singleBookedPlayersOfFirstTeam() const {
    std::map<std::int64_t, int> bookings;
    std::vector<std::int64_t> out;
    for (const auto& minute : requireList()) {
        for (const auto& e : minute->matchEvents) {
            if (e->matchEventType != MatchEventType::YELLOW_CARD || !e->side()) continue;
            const std::int64_t id = requireInventoryId(*e);
            int& count = bookings[id];
            addChecked(count);
            if (count == 1) out.push_back(id);
            // A second booking takes the id out again, and a third changes nothing as the count
            // has passed 2. For example, bookings of A, B, A give [A], then [A, B], then [B].
            if (count == 2) out.erase(std::remove(out.begin(), out.end(), id), out.end());
        }
    }
    return out;
}

bool MatchSimulationResult::wentBeyondNinety() const {
    const auto& l = requireList();
    // Minute 90 itself does not count, and an empty list gives false. Any minute past 90 is
    // enough, whether or not it holds events.
    return std::any_of(l.begin(), l.end(),
                       [](const OneMatchMinutePtr& m) { return m->requireMinute() > 90; });
}

std::vector<MatchEventMinutePtr> MatchSimulationResult::eventMinutes() const {
    std::vector<MatchEventMinutePtr> out;
    for (const auto& minute : requireList()) {
        const int m = minute->requireMinute();
        for (const auto& e : minute->matchEvents) {
            // One entry per event, so two events in minute 12 give two entries with 12, and a
            // minute without events gives none.
            out.push_back(std::make_shared<MatchEventMinute>(MatchEventMinute{m, e}));
        }
    }
    return out;
}

QString MatchSimulationResult::eventSummary(bool side) const {
    std::string text;
    for (const auto& minute : requireList()) {
        const int m = minute->requireMinute();
        for (const auto& e : minute->matchEvents) {
            // Asked of every event whatever its type, so the whole list must carry sides; events
            // of the chosen side must also have a player.
            if (e->side() != side) continue;
            text += std::to_string(m);
            text += ' ';
            text += matchEventTypeName(e->matchEventType);
            text += ' ';
            text += std::to_string(e->playerCardId());
            text += ' ';
            // No separator follows an event. A goal by card 7 in minute 12 and a booking of card 9
            // in minute 30 read "12 GOAL 7 ACTION30 YELLOW_CARD 9 ", with a trailing space where
            // there is no goal kind.
            if (e->goalType) text += matchGoalTypeName(*e->goalType);
        }
    }
    return QString::fromStdString(text);
}

CardPtr shareCard(const cards::SBCard& card) {
    if (const auto* impl = dynamic_cast<const squad::SBCardImpl*>(&card)) {
        // lock() yields null when no shared_ptr owns the card, such as one on the stack. That
        // case, like any other card class, goes on to initFromSBCard; otherwise the caller joins
        // the existing ownership.
        if (auto shared = impl->weak_from_this().lock()) return shared;
    }
    return squad::SBCardImpl::initFromSBCard(card);
}

std::unique_ptr<MatchSimulator> MatchSimulation::makeSimulator(std::int64_t seed,
                                                               const cards::CardDao& cardDao) const {
    // Checked before either squad is built, so a missing builder on one side stops the application
    // without half the work done.
    if (!myTeam.squadBuilder || !opponentTeam.squadBuilder) {
        base::fatalStop("MatchSimulation.makeSimulator: a team without a squad");
    }
    auto first = std::make_shared<squad::SimulatorSquadFromBuilder>(myTeam.squadBuilder, cardDao);
    auto second = std::make_shared<squad::SimulatorSquadFromBuilder>(opponentTeam.squadBuilder, cardDao);
    // myTeam always takes the first place, in the squads as in the names and tie-break ids;
    // swapping one pair alone would mix up the sides. A team without a name is passed on with an
    // empty one.
    return std::make_unique<MatchSimulator>(first, second, seed, myTeam.teamName.value_or(QString()),
                                            opponentTeam.teamName.value_or(QString()), myTeam.tieBreakId,
                                            opponentTeam.tieBreakId);
}

} // namespace zorv::match
