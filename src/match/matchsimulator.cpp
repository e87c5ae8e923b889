/*
 * Plays a match as a fixed sequence of seeded random draws, so the same seed, squads and names
 * give the same events. One shared stream decides what happens and to which side, while each team
 * has its own stream for picking its players. Goals, bookings, removed players and lowered
 * overalls stay in the two TeamSimulators and steer the later minutes; missed chances are added
 * last, once the score is known. Neither simulate method resets this state, so a simulator serves
 * one run. Side draws are mirrored through teamName1First, so two devices holding the teams in
 * swapped order give an event to the same team.
 */
#include "match/matchsimulator.h"

#include "base/fatal.h"
#include "match/weightedpick.h"
#include "squad/simulatorsquad.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorv::match {
namespace {

// Slots 0 to 10 of a squad are the starters; no pick here looks beyond them.
constexpr int kStarters = 11;
// The offsets follow the name order, not the side, so a team keeps its stream when the other
// device lists it second.
constexpr std::int64_t kFirstTeamSeedOffset = 34343;
constexpr std::int64_t kSecondTeamSeedOffset = 1232435;

// What the engine reads of a squad, in one place.
CardPtr slotCard(const squad::SimulatorSquad& squad, int slot) {
    return shareCard(squad.card(slot));
}
std::int64_t slotShooting(const squad::SimulatorSquad& squad, int slot) {
    return squad.shooting(slot);
}
QString slotPosition(const squad::SimulatorSquad& squad, int slot) {
    return squad.positionName(slot);
}

std::int64_t absDiff(std::int64_t a, std::int64_t b) {
    std::int64_t d = 0;
    // INT64_MIN is refused as well because negating it on the next line would overflow.
    if (__builtin_sub_overflow(a, b, &d) || d == INT64_MIN) base::fatalStop("MatchSimulator: overflow");
    return d < 0 ? -d : d;
}

std::int64_t addChecked(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) base::fatalStop("MatchSimulator: overflow");
    return r;
}

// Defenders are the likeliest outfield scorers of own goals and strikers the least likely. A
// position outside the table other than ST, such as GK, gets 7, the highest weight.
int ownGoalWeight(const QString& position) {
    static const std::array<std::pair<const char*, int>, 10> table = {{{"RB", 6},
                                                                       {"CB", 6},
                                                                       {"LB", 6},
                                                                       {"CDM", 4},
                                                                       {"CM", 4},
                                                                       {"CAM", 4},
                                                                       {"RM", 2},
                                                                       {"LM", 2},
                                                                       {"RW", 2},
                                                                       {"LW", 2}}};
    for (const auto& [name, weight] : table) {
        if (position == QLatin1String(name)) return weight;
    }
    return position == QLatin1String("ST") ? 1 : 7;
}

// Weight is (overall above 60, at least 1) × (weight of the card's own position + weight of the
// slot's position) × shooting. An ST card of overall 80 in a CAM slot with shooting 85 gets 20 ×
// (6 + 3) × 85 = 15300.
WeightedPick<int> scorerWeights(const squad::SimulatorSquad& squad) {
    WeightedPick<int> pick;
    for (int i = 0; i < kStarters; ++i) {
        const CardPtr card = slotCard(squad, i);
        const std::int64_t overall = card->sbOverall();
        const std::int64_t n = overall >= 61 ? overall - 60 : 1;
        const int a = MatchSimulator::positionWeight(card->sbPosition());
        const int b = MatchSimulator::positionWeight(slotPosition(squad, i));
        // A zero on either side rules the slot out, so neither a goalkeeper card in the field nor
        // a field player in goal is drawn as scorer.
        if (a == 0 || b == 0) continue;
        std::int64_t weight = 0;
        if (__builtin_mul_overflow(n * (a + b), slotShooting(squad, i), &weight)) {
            base::fatalStop("MatchSimulator: scorer weight overflows");
        }
        pick.add(weight, i);
    }
    // Reached when each slot was ruled out above. The slot positions alone then decide, so the
    // caller still has entries to draw from.
    if (pick.isEmpty()) {
        for (int i = 0; i < kStarters; ++i)
            pick.add(MatchSimulator::positionWeight(slotPosition(squad, i)), i);
    }
    return pick;
}

WeightedPick<int> ownGoalWeights(const squad::SimulatorSquad& squad) {
    WeightedPick<int> pick;
    for (int i = 0; i < kStarters; ++i)
        pick.add(ownGoalWeight(slotPosition(squad, i)), i);
    return pick;
}

// Draws from the weighted slots until the card is not removed; after kMaxRedraws draws the first
// listed slot that is not removed, then the first starter that is not removed.
CardPtr pickNotRemoved(const WeightedPick<int>& weights, TeamSimulator& team) {
    const auto& squad = *team.team;
    for (int attempt = 0; attempt < MatchSimulator::kMaxRedraws; ++attempt) {
        CardPtr card = slotCard(squad, weights.pick(team.randomTeam));
        if (!team.isRemoved(card->sbCardId())) return card;
    }
    for (const auto& entry : weights.entries()) {
        CardPtr card = slotCard(squad, entry.second);
        if (!team.isRemoved(card->sbCardId())) return card;
    }
    for (int i = 0; i < kStarters; ++i) {
        CardPtr card = slotCard(squad, i);
        if (!team.isRemoved(card->sbCardId())) return card;
    }
    // With all eleven starters removed a removed card is returned, so a goal still gets a player.
    return slotCard(squad, weights.entries().front().second);
}

} // namespace

TeamSimulator::TeamSimulator(SimulatorSquadPtr squad, std::uint64_t teamSeed)
    : team(std::move(squad))
    , randomTeam(teamSeed) {
    // The check reads the member because the parameter has already been moved from.
    if (!team) base::fatalStop("MatchSimulator: a team without a squad");
    // The starting value stays as it is for the rest of the match, while the current one drops
    // with sendings-off and injuries; goalChance uses both.
    startingOverall = team->overall();
    currentOverall = startingOverall;
}

std::int64_t TeamSimulator::starting() const {
    if (!startingOverall) base::fatalStop("TeamSimulator: starting overall not set");
    return *startingOverall;
}
std::int64_t TeamSimulator::current() const {
    if (!currentOverall) base::fatalStop("TeamSimulator: current overall not set");
    return *currentOverall;
}

namespace {
// Seeds x and -x lead to the same draws, since the match stream and both team streams start from
// the absolute value. The upper limit uses the larger offset, so adding either one cannot
// overflow.
std::int64_t absoluteSeed(std::int64_t seed) {
    if (seed == INT64_MIN) base::fatalStop("MatchSimulator: the seed has no absolute value");
    const std::int64_t s = seed < 0 ? -seed : seed;
    if (s > INT64_MAX - kSecondTeamSeedOffset) base::fatalStop("MatchSimulator: a team seed overflows");
    return s;
}
// True when team 1 sorts first by (name, tie-break id); equal pairs keep team 1 first.
bool firstSortsFirst(const QString& name1, const QString& name2, const QString& id1, const QString& id2) {
    // QString::compare goes by character codes and ignores the locale, so devices with different
    // language settings order the names alike.
    const int byName = QString::compare(name1, name2, Qt::CaseSensitive);
    if (byName != 0) return byName < 0;
    return QString::compare(id1, id2, Qt::CaseSensitive) <= 0;
}
std::uint64_t teamSeed(std::int64_t seed, bool sortsFirst) {
    const std::int64_t s = absoluteSeed(seed);
    return static_cast<std::uint64_t>(s + (sortsFirst ? kFirstTeamSeedOffset : kSecondTeamSeedOffset));
}
} // namespace

// teamName1First is true when team 2 sorts strictly before team 1. Both team seeds read it, so the
// class must declare it ahead of the team simulators: members are initialised in declaration
// order. Whichever team sorts first gets kFirstTeamSeedOffset.
MatchSimulator::MatchSimulator(SimulatorSquadPtr squad1, SimulatorSquadPtr squad2, std::int64_t seed_,
                               const QString& teamName1, const QString& teamName2, const QString& tieBreakId1,
                               const QString& tieBreakId2)
    : random(static_cast<std::uint64_t>(absoluteSeed(seed_)))
    , teamName1First(!firstSortsFirst(teamName1, teamName2, tieBreakId1, tieBreakId2))
    , teamSimulator1(std::move(squad1), teamSeed(seed_, !teamName1First))
    , teamSimulator2(std::move(squad2), teamSeed(seed_, teamName1First))
    , seed(seed_) {}

// Zero means the position takes no part in scoring; GK and unknown names end there.
int MatchSimulator::positionWeight(const QString& p) {
    if (p == QLatin1String("RB") || p == QLatin1String("CB") || p == QLatin1String("LB")) return 1;
    if (p == QLatin1String("CDM") || p == QLatin1String("CM") || p == QLatin1String("CAM")) return 3;
    if (p == QLatin1String("RM") || p == QLatin1String("LM") || p == QLatin1String("RW") ||
        p == QLatin1String("LW")) {
        return 5;
    }
    if (p == QLatin1String("ST")) return 6;
    return 0;
}

// Works from the squad alone, so unlike pickScorer it does not pass over players removed during
// the match.
CardPtr MatchSimulator::pickWeightedStarter(const squad::SimulatorSquad& squad,
                                            base::RandomGenerator& source) {
    return slotCard(squad, scorerWeights(squad).pick(source));
}

CardPtr MatchSimulator::pickOwnGoalStarter(const squad::SimulatorSquad& squad,
                                           base::RandomGenerator& source) {
    return slotCard(squad, ownGoalWeights(squad).pick(source));
}

// Sorts the starters by shooting, best first, and takes the rank value % 11: a value of 13 gives
// rank 2, the third best. A negative value must stop here, as its remainder could be negative and
// index outside the list.
CardPtr MatchSimulator::pickStarterByShootingRank(const squad::SimulatorSquad& squad, std::int64_t value) {
    if (value < 0) base::fatalStop("MatchSimulator.pickStarterByShootingRank: negative value");
    std::vector<std::pair<std::int64_t, CardPtr>> ranked;
    for (int i = 0; i < kStarters; ++i) {
        CardPtr card = slotCard(squad, i);
        // The card's own position counts, not the slot's, so a goalkeeper card ranks at 0 even
        // when fielded elsewhere.
        const std::int64_t key = card->sbPosition() == QLatin1String("GK") ? 0 : slotShooting(squad, i);
        ranked.emplace_back(key, std::move(card));
    }
    // Stability keeps equal shooters in slot order, which makes the result repeatable.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return ranked[static_cast<std::size_t>(value % kStarters)].second;
}

// True with chance p in n for team 1. The other device has the teams swapped, so it passes n - p
// and has the opposite flag. With p = 77, n = 100 and a draw of 80, one device tests 80 < 77 and
// picks its team 2; the other tests 80 >= 100 - 23 and picks its team 1, the same team.
bool MatchSimulator::twoSidedChance(std::int64_t p, std::int64_t n) {
    const std::int64_t r = random.nextInt(n);
    return teamName1First ? r < p : r >= n - p;
}

// Gives the goal intensity for the three parts of normal time from the present score and overalls.
// Outside near-even matches, a weaker leader raises it and a stronger one lowers it: with a lead
// of 1 and a gap of 4, the values are 6, 8, 10 against 4, 6, 8.
IntensityIntervals MatchSimulator::intensityIntervals() const {
    const std::int64_t lead = absDiff(teamSimulator1.goals, teamSimulator2.goals);
    const std::int64_t d = absDiff(teamSimulator1.current(), teamSimulator2.current());
    if (lead == 0) {
        if (d <= 2) return {2, 3, 4};
        if (d <= 5) return {3, 4, 5};
        return {4, 6, 8};
    }
    if (d <= 2) {
        if (lead == 1) return {5, 7, 9};
        if (lead == 2) return {5, 7, 7};
        return {3, 4, 5};
    }
    const bool firstLeads = teamSimulator1.goals > teamSimulator2.goals;
    // The gap is at least 3 here, so the overalls cannot be equal and false means that team 2 is
    // stronger.
    const bool firstStronger = teamSimulator1.current() > teamSimulator2.current();
    const bool leaderStronger = firstLeads == firstStronger;
    if (leaderStronger) {
        if (lead == 1) return d <= 5 ? IntensityIntervals{4, 6, 8} : IntensityIntervals{4, 6, 7};
        if (lead == 2) return {4, 5, 6};
        return {2, 4, 5};
    }
    if (lead == 1) return d <= 5 ? IntensityIntervals{6, 8, 10} : IntensityIntervals{7, 9, 10};
    if (lead == 2) return d <= 5 ? IntensityIntervals{7, 9, 10} : IntensityIntervals{7, 10, 10};
    return d <= 5 ? IntensityIntervals{6, 7, 9} : IntensityIntervals{8, 9, 10};
}

// Turns intensity into the number of winning draws in goalChance. A goalless second half grows
// more open: intensity 8 at minute 75 gives 8 + 30 / 5 = 14. From three goals on it shrinks:
// intensity 10 with four goals at minute 60 gives 10 / 2 = 5, then 5 / 2 = 2.
std::int64_t MatchSimulator::chanceThreshold(std::int64_t intensity, int minute) const {
    const std::int64_t total = addChecked(teamSimulator1.goals, teamSimulator2.goals);
    std::int64_t c = 0;
    if (intensity == kInfinity) {
        c = kInfinity;
    } else if (minute >= 46 && total == 0) {
        c = addChecked(intensity, (minute - 45) / 5);
    } else if (total < 3) {
        c = intensity;
    } else if (total > 6) {
        c = 0;
    } else {
        c = minute < 45 ? 0 : intensity / 2;
        if (minute < 80 && total != 3) c /= 2;
    }
    // Once a team has six goals the threshold is zero, which also cancels the rise at minute 90
    // below.
    if (teamSimulator1.goals > 5 || teamSimulator2.goals > 5) c = 0;
    if (minute == 90) {
        if (__builtin_mul_overflow(c, 2, &c)) base::fatalStop("MatchSimulator: threshold overflows");
    }
    return c;
}

// Percentage of goals that go to the stronger team for an overall gap d, which must not be
// negative as it is used as an index. From a gap of 7 the share is 100, so the weaker team gets no
// goal through goalChance.
std::int64_t MatchSimulator::strongerShare(std::int64_t d) {
    static constexpr std::array<std::int64_t, 13> shares = {50,  55,  61,  69,  77,  85, 92,
                                                            100, 100, 100, 100, 100, 100};
    return d >= 13 ? 100 : shares[static_cast<std::size_t>(d)];
}

MatchEventPtr MatchSimulator::goalChance(int minute, std::int64_t intensity) {
    const std::int64_t c = chanceThreshold(intensity, minute);
    // An intensity above 100 skips the draw, so the chance becomes a goal unless a rule below
    // refuses it. With lowGoals the same threshold is measured against 180: 9 winning draws mean
    // 5% instead of 9%.
    if (intensity <= 100) {
        const std::int64_t g = random.nextInt(lowGoals ? 180 : 100);
        if (g >= c) return nullptr;
    }
    const std::int64_t d = absDiff(teamSimulator1.current(), teamSimulator2.current());
    const std::int64_t share = strongerShare(d);
    // p is team 1's chance, so the share is turned round when team 1 is the weaker one. At equal
    // overalls both ways give 50.
    const std::int64_t p = teamSimulator1.current() >= teamSimulator2.current() ? share : 100 - share;
    const bool side = twoSidedChance(p, 100);

    const std::int64_t s = absDiff(teamSimulator1.starting(), teamSimulator2.starting());
    const std::int64_t g = absDiff(teamSimulator1.goals, teamSimulator2.goals);
    const TeamSimulator& scoring = side ? teamSimulator1 : teamSimulator2;
    const TeamSimulator& other = side ? teamSimulator2 : teamSimulator1;
    const bool leads = scoring.goals > other.goals;
    // These two rules compare starting overalls, so cards and injuries do not change them.
    // Near-even teams do not go from a lead of 4 to 5, and a slightly weaker team does not go from
    // 2 to 3. The goal is dropped, not passed to the other side.
    if (s <= 2 && g == 4 && leads) return nullptr;
    if (s <= 5 && g == 2 && leads && scoring.starting() < other.starting()) return nullptr;
    return makeGoal(side);
}

MatchGoalType MatchSimulator::drawGoalType() {
    WeightedPick<MatchGoalType> types;
    types.add(69, MatchGoalType::ACTION);
    types.add(10, MatchGoalType::FREEKICK);
    types.add(10, MatchGoalType::CORNER);
    types.add(10, MatchGoalType::PENALTY);
    if (!withoutOwnGoals) types.add(1, MatchGoalType::OWN_GOAL);
    return types.pick(random);
}

// The side is the one that gains the goal. For an own goal the event therefore names that side
// while its player comes from the other team, drawn from that other team's stream.
MatchEventPtr MatchSimulator::makeGoal(bool side) {
    auto event = std::make_shared<MatchEvent>(MatchEventType::GOAL);
    event->forFirstTeam = side;
    event->goalType = drawGoalType();
    TeamSimulator& scoring = team(side);
    if (__builtin_add_overflow(scoring.goals, 1, &scoring.goals))
        base::fatalStop("MatchSimulator: goals overflow");
    event->player =
        *event->goalType == MatchGoalType::OWN_GOAL ? pickOwnGoalScorer(team(!side)) : pickScorer(scoring);
    return event;
}

CardPtr MatchSimulator::pickScorer(TeamSimulator& t) {
    return pickNotRemoved(scorerWeights(*t.team), t);
}

CardPtr MatchSimulator::pickOwnGoalScorer(TeamSimulator& t) {
    return pickNotRemoved(ownGoalWeights(*t.team), t);
}

// Draws a starter who may be booked or injured, or returns null if there is none. A null excluded
// map excludes nobody.
CardPtr MatchSimulator::pickForBooking(TeamSimulator& t, const std::map<std::int64_t, CardPtr>* excluded) {
    const auto& squad = *t.team;
    const auto isExcluded = [&](std::int64_t id) { return excluded && excluded->count(id) != 0; };
    // The protected card is neither booked nor injured, but it can still score, as the scorer
    // picks do not check for it.
    const auto eligible = [&](std::int64_t id) { return !t.isRemoved(id) && id != kProtectedCardId; };
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        CardPtr card = slotCard(squad, static_cast<int>(t.randomTeam.nextInt(kStarters)));
        // An excluded card gets one redraw, not a ban, so a second booking stays possible but
        // rare: with one booked starter of eleven it is 1/11 × 1/11 = 1/121 per attempt.
        if (isExcluded(card->sbCardId()))
            card = slotCard(squad, static_cast<int>(t.randomTeam.nextInt(kStarters)));
        if (eligible(card->sbCardId())) return card;
    }
    for (int i = 0; i < kStarters; ++i) {
        CardPtr card = slotCard(squad, i);
        if (eligible(card->sbCardId()) && !isExcluded(card->sbCardId())) return card;
    }
    // The last pass accepts excluded cards too, for a team whose remaining eligible starters are
    // all booked.
    for (int i = 0; i < kStarters; ++i) {
        CardPtr card = slotCard(squad, i);
        if (eligible(card->sbCardId())) return card;
    }
    return nullptr;
}

// From a gap of 3 on, the stronger team is booked in 4 of 10 cases, and from 6 on in 3 of 10. Low
// draws mean the stronger team whichever side it is on, so this needs no name order.
bool MatchSimulator::bookingSide(std::int64_t d) {
    if (d <= 2) return twoSidedChance(1, 2);
    const std::int64_t o = random.nextInt(10);
    const std::int64_t limit = d <= 5 ? 4 : 3;
    const bool firstStronger = teamSimulator1.current() > teamSimulator2.current();
    return firstStronger ? o < limit : o > limit - 1;
}

MatchEventPtr MatchSimulator::cardDraw(bool red) {
    const std::int64_t d = absDiff(teamSimulator1.current(), teamSimulator2.current());
    // Draws 0 to 4 pass, so each minute has a chance of 5 in 4000 for a red card and 5 in 180 for
    // a yellow.
    if (random.nextInt(red ? 4000 : 180) > 4) return nullptr;
    const bool side = bookingSide(d);
    TeamSimulator& t = team(side);
    if (red) {
        // A team loses at most two players to cards; straight reds and second yellows share this
        // counter.
        if (t.redBookedPlayersCount > 1) return nullptr;
        CardPtr card = pickForBooking(t, nullptr);
        if (!card) return nullptr;
        auto event = std::make_shared<MatchEvent>(MatchEventType::RED_CARD);
        event->forFirstTeam = side;
        event->player = card;
        t.removedPlayers[card->sbCardId()] = card;
        t.currentOverall = t.current() - 3;
        ++t.redBookedPlayersCount;
        return event;
    }
    CardPtr card = pickForBooking(t, &t.yellowBookedPlayers);
    if (!card) return nullptr;
    auto event = std::make_shared<MatchEvent>(MatchEventType::YELLOW_CARD);
    event->forFirstTeam = side;
    event->player = card;
    if (t.yellowBookedPlayers.count(card->sbCardId()) != 0) {
        // At the limit the second yellow is dropped entirely: no event is listed and the player
        // stays on.
        if (t.redBookedPlayersCount == 2) return nullptr;
        // A second yellow remains one YELLOW_CARD event with this flag set; no RED_CARD event is
        // added.
        event->secondYellowCard = true;
        t.removedPlayers[card->sbCardId()] = card;
        t.currentOverall = t.current() - 3;
        ++t.redBookedPlayersCount;
    } else {
        t.yellowBookedPlayers[card->sbCardId()] = card;
    }
    return event;
}

MatchEventPtr MatchSimulator::injuryDraw(int minute) {
    // The integer division makes injuries impossible before minute 8 and raises the chance to 11
    // in 3000 at minute 90.
    if (random.nextInt(3000) >= minute / 8) return nullptr;
    const bool side = twoSidedChance(1, 2);
    // The length of 1 to 6 matches is drawn before the player, so it uses up a draw even if nobody
    // can be injured.
    const int matches = static_cast<int>(random.nextInt(6)) + 1;
    TeamSimulator& t = team(side);
    CardPtr card = pickForBooking(t, nullptr);
    if (!card) return nullptr;
    auto event = std::make_shared<MatchEvent>(MatchEventType::INJURY);
    event->forFirstTeam = side;
    event->injuryMatches = matches;
    event->player = card;
    t.removedPlayers[card->sbCardId()] = card;
    t.currentOverall = t.current() - 1;
    return event;
}

// The order of the four draws is part of the outcome: they share one stream, so swapping them
// changes what follows for the same seed. It also lets a scorer be sent off later in the same
// minute, while a player just sent off cannot be booked or injured.
OneMatchMinutePtr MatchSimulator::makeMinute(int minute, std::int64_t intensity) {
    auto record = std::make_shared<OneMatchMinute>(minute);
    if (auto e = goalChance(minute, intensity)) record->addEvent(std::move(e));
    if (auto e = cardDraw(true)) record->addEvent(std::move(e));
    if (auto e = cardDraw(false)) record->addEvent(std::move(e));
    if (auto e = injuryDraw(minute)) record->addEvent(std::move(e));
    return record;
}

MatchSimulationResultPtr MatchSimulator::simulateMatch(bool allowDraw) {
    MinuteList list;
    for (int m = 1; m <= 90; ++m) {
        // Worked out afresh each minute, so a goal or a sending-off changes the intensity from the
        // next minute on.
        const IntensityIntervals intervals = intensityIntervals();
        const std::int64_t intensity = m <= 45   ? intervals.intensityFirst45
                                       : m <= 74 ? intervals.intensity46to74
                                                 : intervals.intensity75plus;
        auto record = makeMinute(m, intensity);
        // Minutes without events are left out, so a position in the list is not a minute number.
        if (!record->matchEvents.empty()) list.push_back(std::move(record));
    }
    if (teamSimulator1.goals == teamSimulator2.goals && !allowDraw) {
        for (int m = 91; m <= 116; ++m) {
            // Extra time uses a fixed intensity of 3, which at 0-0 still grows to 3 + 46 / 5 = 12
            // at minute 91.
            auto record = makeMinute(m, 3);
            if (!record->matchEvents.empty()) list.push_back(std::move(record));
        }
        if (teamSimulator1.goals == teamSimulator2.goals) {
            // The deciding goal falls in minutes 117 to 120, after the last one played above. The
            // teams are level, so the lead rules in goalChance cannot refuse it.
            const int minute = 117 + static_cast<int>(random.nextInt(4));
            auto record = std::make_shared<OneMatchMinute>(minute);
            if (auto e = goalChance(minute, kInfinity)) record->addEvent(std::move(e));
            list.push_back(std::move(record));
            if (teamSimulator1.goals == teamSimulator2.goals)
                base::fatalStop("MatchSimulator: still level after the deciding goal");
        }
    }
    auto result = std::make_shared<MatchSimulationResult>(seed);
    result->list = std::move(list);
    result->goals1 = teamSimulator1.goals;
    result->goals2 = teamSimulator2.goals;
    addMissedChances(*result);
    return result;
}

// Spreads a given score over 90 minutes with at most one goal a minute, and draws no cards or
// injuries.
MatchSimulationResultPtr MatchSimulator::simulateWithFixedScore(FixedScore score) {
    auto result = std::make_shared<MatchSimulationResult>(seed);
    MinuteList list;
    int left1 = score.goals1;
    int left2 = score.goals2;
    if (left1 < 0 || left2 < 0) base::fatalStop("MatchSimulator.simulateWithFixedScore: negative goals");
    for (int m = 1; m <= 90; ++m) {
        // A goal falls with chance wanted / remaining, so 2-1 starts at 3 in 90. When as many
        // goals as minutes are left, each minute scores, which places a total of up to 90 in full.
        const std::int64_t remaining = 91 - m;
        const std::int64_t wanted = addChecked(left1, left2);
        if (random.nextInt(remaining) >= wanted) continue;
        const std::int64_t t = random.nextInt(wanted);
        bool side = false;
        // Low draws go to the same team on both devices. At 2-1, a draw of 2 gives 2 < 2, false,
        // so team 2; the device with the teams swapped gets !(2 < 2), true, so its team 1.
        if (teamName1First) {
            side = t < left1;
        } else {
            side = !(t < left2);
        }
        auto record = std::make_shared<OneMatchMinute>(m);
        record->addEvent(makeGoal(side));
        --(side ? left1 : left2);
        list.push_back(std::move(record));
    }
    result->list = std::move(list);
    result->goals1 = score.goals1;
    result->goals2 = score.goals2;
    addMissedChances(*result);
    return result;
}

// Needs the goals and the list to be set already: the goal total selects the row of weights.
// Goalless matches get one to four missed chances, while matches with six or more goals have none
// in 90 of 100 cases.
void MatchSimulator::addMissedChances(MatchSimulationResult& result) {
    const std::int64_t total = addChecked(result.goals1, result.goals2);
    WeightedPick<int> counts;
    switch (total) {
    case 0:
        counts.add(10, 1), counts.add(30, 2), counts.add(30, 3), counts.add(30, 4);
        break;
    case 1:
        counts.add(10, 1), counts.add(40, 2), counts.add(30, 3), counts.add(20, 4);
        break;
    case 2:
        counts.add(30, 1), counts.add(30, 2), counts.add(30, 3);
        break;
    case 3:
        counts.add(20, 0), counts.add(40, 1), counts.add(30, 2), counts.add(10, 3);
        break;
    case 4:
        counts.add(40, 0), counts.add(30, 1), counts.add(20, 2), counts.add(10, 3);
        break;
    case 5:
        counts.add(50, 0), counts.add(30, 1), counts.add(20, 2);
        break;
    default:
        counts.add(90, 0), counts.add(5, 1), counts.add(5, 2);
        break;
    }
    const int k = counts.pick(random);
    int groupA = k / 2;
    int groupB = k / 2;
    // Each team gets half of the chances; an odd one is given out by a coin toss on the shared
    // stream.
    if (k % 2 == 1) {
        if (random.nextInt(2) == 0) {
            ++groupA;
        } else {
            ++groupB;
        }
    }
    MinuteList& list = *result.list;
    // Group A belongs to the team that sorts second, so both devices give the odd chance to the
    // same team.
    const bool sideA = teamName1First;
    for (int i = 0; i < groupA; ++i)
        addMissedChance(list, sideA);
    for (int i = 0; i < groupB; ++i)
        addMissedChance(list, !sideA);
    // Missed chances were appended at the end, so the list has to be put back in minute order.
    std::stable_sort(list.begin(), list.end(), [](const OneMatchMinutePtr& a, const OneMatchMinutePtr& b) {
        return a->requireMinute() < b->requireMinute();
    });
}

void MatchSimulator::addMissedChance(MinuteList& list, bool side) {
    auto event = std::make_shared<MatchEvent>(MatchEventType::FAILED_GOAL);
    event->forFirstTeam = side;
    WeightedPick<MatchGoalType> types;
    types.add(70, MatchGoalType::ACTION);
    types.add(10, MatchGoalType::FREEKICK);
    types.add(10, MatchGoalType::CORNER);
    types.add(10, MatchGoalType::PENALTY);
    event->goalType = types.pick(random);
    // Removals from the whole match already apply, so a player sent off at minute 80 is passed
    // over even for a chance at minute 10.
    event->player = pickScorer(team(side));
    // A listed event after minute 90 shows that extra time was played and widens the window to
    // 120.
    const bool extra =
        std::any_of(list.begin(), list.end(), [](const auto& m) { return m->requireMinute() > 90; });
    const std::int64_t window = extra ? 120 : 90;
    const auto taken = [&](std::int64_t minute) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& m) { return m->requireMinute() == minute; });
    };
    // The minute is redrawn while it is taken; a list so full that kMaxRedraws draws all meet
    // taken minutes (never seen in play) takes the first free minute, or one past the window.
    std::int64_t t = random.nextInt(window);
    for (int attempt = 1; taken(t + 1); ++attempt) {
        if (attempt >= kMaxRedraws) {
            t = 0;
            while (t < window && taken(t + 1))
                ++t;
            if (taken(t + 1)) t = window + static_cast<std::int64_t>(list.size());
            break;
        }
        t = random.nextInt(window);
    }
    auto record = std::make_shared<OneMatchMinute>(static_cast<int>(t + 1));
    record->addEvent(std::move(event));
    list.push_back(std::move(record));
}

} // namespace zorv::match
