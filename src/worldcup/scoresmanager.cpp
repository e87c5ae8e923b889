/*
 * Runs one cup from the league phase through four two-legged rounds to a single final, and turns
 * it into two integer lists and back. Recording my result drives everything: it stores the score,
 * simulates the other teams' matches that are due, draws the next round once the previous one is
 * complete, and saves. All of these steps share the league group, the four lists of ties, the
 * final and each team's stamina map. The played matches must stay an unbroken prefix of the order
 * given by allMatches, because the save holds just that prefix and restore repeats the draws while
 * reading it.
 */
#include "worldcup/scoresmanager.h"

#include "matchview/penaltygame.h"

#include <algorithm>

namespace zorv::worldcup {

namespace {
// Ties per round: play-off, round of 16, quarter-finals, semi-finals. With two legs each that
// makes 16, 16, 8 and 4 matches, and the save offsets in restore rest on these sums.
constexpr std::size_t kRoundSizes[4] = {8, 8, 4, 2};
constexpr int kStarters = 11;

// Round 0 gives stage 1 and round 3 gives stage 7, so first legs are odd stages and second legs
// even ones. recordMyMatch and firstLegOfMyTie undo this with (stage - 1) / 2, so the enum values
// must keep this pattern.
MatchStage firstLegStage(int round) {
    return static_cast<MatchStage>(1 + 2 * round);
}
MatchStage secondLegStage(int round) {
    return static_cast<MatchStage>(2 + 2 * round);
}

// Both legs list the teams in the same order. The aggregate can therefore add goals1 to goals1
// without swapping sides for the second leg.
TiePtr makeTie(const TeamPtr& team1, const TeamPtr& team2) {
    return std::make_shared<MatchWithRematch>(std::make_shared<Match>(team1, team2),
                                              std::make_shared<Match>(team1, team2));
}

bool aggregateLevel(const MatchWithRematch& tie) {
    return tie.match1->goals1 + tie.match2->goals1 == tie.match1->goals2 + tie.match2->goals2;
}

// The size check matters because all_of is true for an empty list: without it a round that has not
// been drawn would count as complete.
bool roundComplete(const std::vector<TiePtr>& ties, std::size_t size) {
    return ties.size() == size &&
           std::all_of(ties.begin(), ties.end(), [](const TiePtr& t) { return t->isFinished(); });
}

// Reads a save back one integer at a time; a list that ends early is a damaged save.
class IntIterator {
public:
    // Keeps a reference to the list, so the list must outlive the iterator.
    explicit IntIterator(const QList<qint64>& list)
        : m_list(list) {}
    qint64 next() {
        if (m_index >= m_list.size()) throw CupSaveError("The saved cup ends early");
        return m_list[m_index++];
    }
    qint64 nextInRange(qint64 low, qint64 high, const char* what) {
        const auto v = next();
        if (v < low || v > high) throw CupSaveError(std::string("The saved cup holds a bad ") + what);
        return v;
    }

private:
    const QList<qint64>& m_list;
    qsizetype m_index = 0;
};

// Writes four score values and a minute count, then for each minute its number and event count,
// then seven integers per event. readMatch takes them back in exactly this order, so a change here
// needs the same change there and makes older saves unreadable.
void writeMatch(QList<qint64>& out, const Match& m) {
    out << m.goals1 << m.goals2 << m.penaltyGoals1 << m.penaltyGoals2;
    // With no minutes stored, the reference binds to an empty temporary list, which lives as long
    // as the reference does.
    const auto& minutes = m.minutes ? *m.minutes : match::MinuteList{};
    out << static_cast<qint64>(minutes.size());
    for (const auto& minute : minutes) {
        out << minute->minute.value_or(0) << static_cast<qint64>(minute->matchEvents.size());
        for (const auto& e : minute->matchEvents) {
            out << static_cast<qint64>(e->matchEventType) << e->injuryMatches
                << (e->forFirstTeam.value_or(false) ? 1 : 0) << (e->player ? e->player->sbCardId() : 0)
                << (e->player2 ? e->player2->sbCardId() : 0)
                << (e->goalType ? static_cast<qint64>(*e->goalType) : -1) << (e->secondYellowCard ? 1 : 0);
        }
    }
}

void readMatch(IntIterator& in, Match& m, const CardLookup& cards) {
    const auto g1 = in.nextInRange(0, 1000, "score");
    const auto g2 = in.nextInRange(0, 1000, "score");
    const auto p1 = in.nextInRange(0, 1000, "shoot-out");
    const auto p2 = in.nextInRange(0, 1000, "shoot-out");
    const auto minuteCount = in.nextInRange(0, 1000, "minute count");
    // Id 0 means the event has no such player. Any other id has to be known to the lookup, or the
    // whole restore fails.
    auto card = [&](qint64 id) -> match::CardPtr {
        if (id == 0) return nullptr;
        auto c = cards(id);
        if (!c) throw CupSaveError("The saved cup names an unknown card " + std::to_string(id));
        return c;
    };
    match::MinuteList minutes;
    minutes.reserve(static_cast<size_t>(minuteCount));
    for (qint64 i = 0; i < minuteCount; ++i) {
        auto minute =
            std::make_shared<match::OneMatchMinute>(static_cast<int>(in.nextInRange(0, 1000, "minute")));
        const auto eventCount = in.nextInRange(0, 1000, "event count");
        for (qint64 j = 0; j < eventCount; ++j) {
            const auto type = match::matchEventTypeFromRaw(in.next());
            if (!type) throw CupSaveError("The saved cup holds an unknown event");
            auto e = std::make_shared<match::MatchEvent>(*type);
            e->injuryMatches = static_cast<int>(in.nextInRange(0, 1000, "injury"));
            e->forFirstTeam = in.nextInRange(0, 1, "side") == 1;
            e->player = card(in.next());
            e->player2 = card(in.next());
            // The range check comes before the cast, so that no number outside 0 to 4 turns into a
            // goal type; -1 leaves the field unset.
            const auto goalType = in.nextInRange(-1, 4, "goal type");
            if (goalType >= 0) e->goalType = static_cast<match::MatchGoalType>(goalType);
            e->secondYellowCard = in.nextInRange(0, 1, "booking") == 1;
            minute->addEvent(std::move(e));
        }
        minutes.push_back(std::move(minute));
    }
    m.setResult(g1, g2, std::move(minutes));
    // Equal values, normally 0 and 0, mean there was no shoot-out, since a shoot-out cannot end
    // level.
    if (p1 != p2) m.setPenalties(p1, p2);
}
} // namespace

int CupManagerConfig::overallOf(std::int64_t teamId) const {
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t i = 0; i < groups[g].size(); ++i)
            if (groups[g][i] == teamId && g < overalls.size() && i < overalls[g].size())
                return overalls[g][i];
    return 0;
}

// Lists the ids group by group. startCup creates one team per id, and restore expects exactly as
// many saved teams as there are ids here.
std::vector<std::int64_t> CupManagerConfig::allTeamIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& g : groups)
        ids.insert(ids.end(), g.begin(), g.end());
    return ids;
}

// Places count from 0, so {14, 16} is 15th against 17th. The order is part of the bracket: the
// winner of tie k meets the seeded team at index k of seededPlaces.
const std::array<std::pair<int, int>, 8>& UCLScoresManager::playOffPairs() {
    static const std::array<std::pair<int, int>, 8> pairs = {
        {{14, 16}, {8, 22}, {10, 20}, {12, 18}, {13, 19}, {11, 21}, {9, 23}, {15, 17}}};
    return pairs;
}

const std::array<int, 8>& UCLScoresManager::seededPlaces() {
    // Slot 2k holds the place at index k: places 0..7 go to slots 0, 14, 8, 6, 4, 10, 12, 2.
    static const std::array<int, 8> places = {0, 7, 4, 3, 2, 5, 6, 1};
    return places;
}

// The name, serializer, squad and engine objects are kept by reference and must outlive the
// manager. The config is moved into m_config, so the body has to read the member and not the
// parameter.
UCLScoresManager::UCLScoresManager(std::int64_t myTeamId, const NameLocalizer& names,
                                   ScoresSerializer& serializer, const SquadGenerator& squads,
                                   CupEngine& engine, CupManagerConfig config, std::optional<qint64> seed)
    : m_names(names)
    , m_myTeamId(myTeamId)
    , m_random(seed ? base::Random(*seed) : base::Random())
    , m_serializer(serializer)
    , m_squads(squads)
    , m_engine(engine)
    , m_config(std::move(config)) {
    const auto it = std::find_if(m_config.groups.begin(), m_config.groups.end(), [&](const auto& g) {
        return std::find(g.begin(), g.end(), myTeamId) != g.end();
    });
    if (it == m_config.groups.end()) throw std::invalid_argument("Can't find group for nation");
    m_myGroupNum = it - m_config.groups.begin();
    std::vector<TeamPtr> teams;
    for (const auto id : m_config.groups.front())
        teams.push_back(std::make_shared<Team>(names.name(id), names.localizedName(id), names.code(id), id));
    m_groups.emplace_back(std::move(teams), m_config.rematch);
}

// Gives each team its cards at full stamina, mine from the argument and the others from the
// generator, then saves with the clear flag set to mark a new cup.
void UCLScoresManager::startCup(const std::vector<std::int64_t>& myCardIds) {
    m_teams.clear();
    for (const auto id : m_config.allTeamIds()) {
        WCTeam t{id, id == m_myTeamId ? myCardIds : m_squads.cardIds(id), {}};
        for (const auto card : t.players)
            t.staminaMap[card] = 100;
        m_teams[id] = std::move(t);
    }
    save(true);
}

// Defines the order of play that the save depends on: the league, then for each drawn round all
// first legs followed by all second legs, then the final. The 45 reserved places are 16 + 16 + 8 +
// 4 + 1. Rounds that are not drawn yet add nothing, so the list grows as the cup goes on.
std::vector<MatchPtr> UCLScoresManager::allMatches() const {
    std::vector<MatchPtr> all;
    all.reserve(kLeagueMatchCount * m_groups.size() + 45);
    for (std::size_t i = 0; i < kLeagueMatchCount / 2; ++i)
        for (const auto& g : m_groups) {
            all.push_back(g.match(2 * i));
            all.push_back(g.match(2 * i + 1));
        }
    for (const auto& round : m_rounds) {
        for (const auto& t : round)
            all.push_back(t->match1);
        for (const auto& t : round)
            all.push_back(t->match2);
    }
    if (m_final) all.push_back(m_final);
    return all;
}

TiePtr UCLScoresManager::tieAt(int round, std::size_t i) const {
    const auto& ties = m_rounds[static_cast<size_t>(round)];
    return i < ties.size() ? ties[i] : nullptr;
}

// A null result can mean that the round is not drawn, that my team was seeded past it, or that my
// team is out.
TiePtr UCLScoresManager::myTie(int round) const {
    for (const auto& t : m_rounds[static_cast<size_t>(round)])
        if (t->containsTeam(m_myTeamId)) return t;
    return nullptr;
}

bool UCLScoresManager::isInRound(int round) const {
    return myTie(round) != nullptr;
}

bool UCLScoresManager::isInFinal() const {
    return m_final && m_final->containsTeam(m_myTeamId);
}

bool UCLScoresManager::hasWonCup() const {
    return m_final && m_final->played && m_final->winner()->teamId == m_myTeamId;
}

bool UCLScoresManager::hasLostFinal() const {
    return isInFinal() && m_final->played && m_final->winner()->teamId != m_myTeamId;
}

int UCLScoresManager::reachedRound() const {
    if (hasWonCup()) return 6;
    if (isInFinal()) return 5;
    for (int round = 3; round >= 0; --round)
        if (isInRound(round)) return round + 1;
    return 0;
}

bool UCLScoresManager::isLeaguePhaseFinished() const {
    const auto& ms = m_groups.front().getMatches();
    return std::all_of(ms.begin(), ms.end(), [](const MatchPtr& m) { return m->played; });
}

MatchStage UCLScoresManager::currentStage() const {
    if (!isLeaguePhaseFinished()) return MatchStage::GROUP_STAGE;
    for (int round = 0; round < 4; ++round) {
        if (const auto t = myTie(round)) {
            if (!t->match1->played) return firstLegStage(round);
            if (!t->match2->played) return secondLegStage(round);
        }
    }
    if (!isInFinal() || m_final->played) return MatchStage::ELIMINATED;
    return MatchStage::FINAL;
}

MatchPtr UCLScoresManager::nextMatch() const {
    for (const auto& m : m_groups[static_cast<size_t>(m_myGroupNum)].getMatches())
        if (!m->played && m->containsTeam(m_myTeamId)) return m;
    for (int round = 0; round < 4; ++round) {
        if (const auto t = myTie(round)) {
            if (!t->match1->played) return t->match1;
            if (!t->match2->played) return t->match2;
        }
    }
    if (isInFinal() && !m_final->played) return m_final;
    return nullptr;
}

std::int64_t UCLScoresManager::nextOpponentId() const {
    const auto m = nextMatch();
    return m ? m->opponentId(m_myTeamId) : -1;
}

// Even slots show a league place counted from 1, odd slots the number of a play-off tie. Slot 14
// reads index 7, place 1, and gives "G 2"; slot 3 gives "P 2".
QString UCLScoresManager::slotLabel(int slot) const {
    if (slot % 2 == 0)
        return QStringLiteral("G ") + QString::number(seededPlaces()[static_cast<size_t>(slot / 2)] + 1);
    return QStringLiteral("P ") + QString::number(slot / 2 + 1);
}

// Once the round is drawn the ties themselves give the teams. Before that just the even, seeded
// slots can be filled, from the table as it stands, so they may still change while the league is
// running.
TeamPtr UCLScoresManager::roundOf16Team(int slot) const {
    if (slot < 0 || slot > 15) return nullptr;
    if (m_rounds[1].size() == 8) {
        const auto& t = m_rounds[1][static_cast<size_t>(slot / 2)];
        return slot % 2 == 0 ? t->match1->team1 : t->match1->team2;
    }
    if (slot % 2 == 1) return nullptr;
    return m_groups.front().table()[static_cast<size_t>(seededPlaces()[static_cast<size_t>(slot / 2)])].team;
}

// Slots 8 to 23 run through the play-off pairs two by two. Slot 11 gives n = 3, the second team of
// pair 1, which is place 22 counted from 0. The answer follows the current table, also before the
// league is over.
TeamPtr UCLScoresManager::playOffSlotTeam(int slot) const {
    if (slot < 8 || slot > 23) return nullptr;
    const auto n = static_cast<size_t>(slot - 8);
    const auto& pair = playOffPairs()[n / 2];
    return m_groups.front().table()[static_cast<size_t>(n % 2 == 0 ? pair.first : pair.second)].team;
}

const WCTeam& UCLScoresManager::team(std::int64_t teamId) const {
    const auto it = m_teams.find(teamId);
    if (it == m_teams.end()) throw std::out_of_range("No cup team " + std::to_string(teamId));
    return it->second;
}

// Reuses the const lookup and its exception. Casting const away is valid because this overload
// runs on a non-const manager, whose map entries are not const either.
WCTeam& UCLScoresManager::team(std::int64_t teamId) {
    return const_cast<WCTeam&>(static_cast<const UCLScoresManager&>(*this).team(teamId));
}

std::shared_ptr<const squad::SimulatorSquad> UCLScoresManager::squadOfTeam(std::int64_t teamId) const {
    return m_squads.squad(team(teamId), m_config.overallOf(teamId));
}

void UCLScoresManager::recover(WCTeam& t) {
    for (auto& [card, stamina] : t.staminaMap)
        stamina = std::min(stamina + 60, 100);
}

// Takes the match seed from m_random, so the order in which matches are simulated decides which
// seed each one gets. Both teams must be in m_teams, or team() throws.
void UCLScoresManager::simulateMatch(Match& m, bool allowDraw) {
    auto& t1 = team(m.team1->teamId);
    auto& t2 = team(m.team2->teamId);
    const auto seed = m_random.nextInt(1000000);
    auto result = m_engine.play(m, t1, t2, seed, allowDraw);
    // The starters are tired; everyone else keeps nothing, then all recover a little.
    auto tire = [](WCTeam& t, const std::vector<std::int64_t>& starters) {
        // The new map holds the starters alone. A starter at 100 drops to 20 and recovers to 80;
        // at 80 the floor of 1 applies and recovery gives 61. A card missing from the map starts
        // at 20, just like one that was fully rested.
        std::map<std::int64_t, int> tired;
        for (const auto card : starters) {
            const auto it = t.staminaMap.find(card);
            tired[card] = it == t.staminaMap.end() ? 20 : std::max(it->second - 80, 1);
        }
        t.staminaMap = std::move(tired);
    };
    tire(t1, result.starters1);
    tire(t2, result.starters2);
    recover(t1);
    recover(t2);
    m.setResult(result.goals1, result.goals2, std::move(result.minutes));
}

// Called when the aggregate is level, so that the tie gets a winner. The sides take turns
// beginning with team1, and a drawn number above 24 scores: 24 misses, 25 goes in.
void UCLScoresManager::shootOut(Match& secondLeg) {
    matchview::PenaltyGame game;
    for (int kick = 0; !game.isDecided(); ++kick) {
        const int side = kick % 2;
        if (m_random.nextInt(100) > 24)
            game.scorePenalty(side);
        else
            game.missPenalty(side);
    }
    secondLeg.setPenalties(game.goals[0], game.goals[1]);
}

// Fills in the first legs that draw left open, which are those after my tie in the order of play.
void UCLScoresManager::playFirstLegs(int round) {
    for (const auto& t : m_rounds[static_cast<size_t>(round)])
        if (!t->containsTeam(m_myTeamId) && !t->match1->played) simulateMatch(*t->match1, true);
}

void UCLScoresManager::playSecondLegs(int round) {
    for (const auto& t : m_rounds[static_cast<size_t>(round)]) {
        if (t->containsTeam(m_myTeamId)) {
            // Stops at my unfinished tie so that no later second leg is played before mine. If my
            // tie is at index 2, recording my first leg plays the second legs of ties 0 and 1, and
            // ties 3 onward wait until my second leg is recorded.
            if (!t->match1->played || !t->match2->played) return;
            continue;
        }
        if (t->match2->played) continue;
        simulateMatch(*t->match2, true);
        if (aggregateLevel(*t)) shootOut(*t->match2);
    }
}

// Does nothing when the round already exists or the one before it is incomplete, so callers may
// call it whenever a round might be due. With simulate set it also plays what may be played and
// tries the next round. With my team out, that runs on to the end of the final. Restore passes
// false, because the results then come from the save.
void UCLScoresManager::draw(int round, bool simulate) {
    auto& ties = m_rounds[static_cast<size_t>(round)];
    if (!ties.empty()) return;
    std::vector<std::pair<TeamPtr, TeamPtr>> pairs;
    if (round == 0) {
        if (!isLeaguePhaseFinished()) return;
        const auto table = m_groups.front().table();
        for (const auto& [a, b] : playOffPairs())
            pairs.emplace_back(table[static_cast<size_t>(a)].team, table[static_cast<size_t>(b)].team);
    } else if (round == 1) {
        if (!roundComplete(m_rounds[0], 8)) return;
        const auto table = m_groups.front().table();
        for (size_t k = 0; k < 8; ++k)
            pairs.emplace_back(table[static_cast<size_t>(seededPlaces()[k])].team, m_rounds[0][k]->winner());
    } else {
        const auto& previous = m_rounds[static_cast<size_t>(round - 1)];
        if (!roundComplete(previous, kRoundSizes[round - 1])) return;
        // Neighbouring ties feed one tie of the next round: the winners of ties 0 and 1 meet in
        // tie 0, those of 2 and 3 in tie 1.
        for (size_t k = 0; k < kRoundSizes[round]; ++k)
            pairs.emplace_back(previous[2 * k]->winner(), previous[2 * k + 1]->winner());
    }
    const bool mineInRound = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
        return p.first->teamId == m_myTeamId || p.second->teamId == m_myTeamId;
    });
    bool reachedMine = false;
    for (const auto& [team1, team2] : pairs) {
        auto tie = makeTie(team1, team2);
        ties.push_back(tie);
        if (!simulate) continue;
        // From my tie onward first legs stay open, since mine comes before them in the order of
        // play. In a round with my team even the earlier ties get just their first leg, as all
        // first legs precede any second leg. Without my team both legs of every tie are played at
        // once.
        reachedMine = reachedMine || tie->containsTeam(m_myTeamId);
        if (reachedMine) continue;
        simulateMatch(*tie->match1, true);
        if (!mineInRound) {
            simulateMatch(*tie->match2, true);
            if (aggregateLevel(*tie)) shootOut(*tie->match2);
        }
    }
    if (!simulate) return;
    if (round < 3)
        draw(round + 1, true);
    else
        drawFinal(true);
}

// Draws the final once, from two finished semi-finals. It is simulated with no draw allowed, and
// left open when my team is in it.
void UCLScoresManager::drawFinal(bool simulate) {
    if (m_final || !roundComplete(m_rounds[3], 2)) return;
    m_final = std::make_shared<Match>(m_rounds[3][0]->winner(), m_rounds[3][1]->winner());
    if (simulate && !m_final->containsTeam(m_myTeamId)) simulateMatch(*m_final, false);
}

void UCLScoresManager::recordMyMatch(std::int64_t myGoals, std::int64_t opponentGoals,
                                     std::int64_t myPenalties, std::int64_t opponentPenalties,
                                     const match::MinuteList& minutes,
                                     const std::map<std::int64_t, int>& myStaminaAfter) {
    const auto m = nextMatch();
    if (!m) return;
    // Must be read before the result is stored, because a played match moves currentStage on.
    const auto stage = currentStage();
    const bool mineFirst = m->team1->teamId == m_myTeamId;
    m->setResult(mineFirst ? myGoals : opponentGoals, mineFirst ? opponentGoals : myGoals, minutes);
    if (myPenalties != opponentPenalties)
        m->setPenalties(mineFirst ? myPenalties : opponentPenalties,
                        mineFirst ? opponentPenalties : myPenalties);
    auto& mine = team(m_myTeamId);
    // Cards that my stamina map does not hold are ignored. The recovery below applies even when no
    // stamina was passed in.
    for (const auto& [card, stamina] : myStaminaAfter)
        if (mine.staminaMap.count(card)) mine.staminaMap[card] = std::clamp(stamina, 0, 100);
    recover(mine);
    const int s = static_cast<int>(stage);
    if (stage == MatchStage::GROUP_STAGE) {
        for (const auto& other : m_groups.front().getMatches())
            if (!other->played && other->round <= m->round) simulateMatch(*other, true);
        if (isLeaguePhaseFinished()) draw(0, true);
    } else if (stage != MatchStage::FINAL) {
        // Stages 3 and 4 both give round 1. After my first leg the remaining first legs must be
        // played before any second leg, and the draw that follows does nothing until every tie of
        // the round is finished.
        const int round = (s - 1) / 2;
        if (s % 2 == 1) playFirstLegs(round);
        playSecondLegs(round);
        if (round < 3)
            draw(round + 1, true);
        else
            drawFinal(true);
    }
    save(false);
}

// Returns the matches in the order they were played, since a team has at most one tie in a round.
// playerStatuses relies on that order to count matches.
std::vector<MatchPtr> UCLScoresManager::playedMatchesOf(std::int64_t teamId) const {
    std::vector<MatchPtr> played;
    for (const auto& m : m_groups[static_cast<size_t>(m_myGroupNum)].getMatches())
        if (m->played && m->containsTeam(teamId)) played.push_back(m);
    for (const auto& round : m_rounds)
        for (const auto& t : round) {
            if (!t->containsTeam(teamId)) continue;
            if (t->match1->played) played.push_back(t->match1);
            if (t->match2->played) played.push_back(t->match2);
        }
    if (m_final && m_final->played && m_final->containsTeam(teamId)) played.push_back(m_final);
    return played;
}

// Adds up the points of every match my team has played, knock-out legs and the final included.
int UCLScoresManager::myPoints() const {
    int points = 0;
    for (const auto& m : myPlayedMatches())
        points += m->pointsFor(m_myTeamId);
    return points;
}

std::int64_t UCLScoresManager::myGoals() const {
    std::int64_t goals = 0;
    for (const auto& m : myPlayedMatches())
        goals += m->goalsOf(m_myTeamId);
    return goals;
}

// Replays the team's matches from the oldest on. A suspension, for a red card or a second yellow,
// shows only if it came in the latest match, so it is gone after one more match. A pending yellow
// carries over until another yellow in a later match uses it up.
std::map<std::int64_t, PlayerStatus> UCLScoresManager::playerStatuses(std::int64_t teamId) const {
    const auto played = playedMatchesOf(teamId);
    const auto n = static_cast<std::int64_t>(played.size());
    std::map<std::int64_t, PlayerStatus> statuses;
    std::map<std::int64_t, bool> pendingYellow;
    for (std::int64_t i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        for (const auto& [card, info] : played[static_cast<size_t>(i)]->playerInfo()) {
            // n - i is the number of matches from this one to the latest, itself included. An
            // injury of 2 from the match before the latest has n - i = 2 and leaves 2 - 2 + 1 = 1
            // match; one match later it no longer counts.
            if (info.injury > 0 && info.injury >= n - i) statuses[card].injury = info.injury - (n - i) + 1;
            if (info.yellows == 1) {
                if (pendingYellow[card]) {
                    pendingYellow[card] = false;
                    if (last) statuses[card].yellows = 2;
                } else if (i != 4) {
                    // Single yellows of the fifth played match are wiped, as the cup's rules say.
                    pendingYellow[card] = true;
                }
            }
            if (info.red > 0 && last) statuses[card].red = true;
        }
    }
    for (const auto& [card, pending] : pendingYellow)
        if (pending && statuses[card].yellows == 0) statuses[card].yellows = 1;
    return statuses;
}

// Replaces the whole map, so cards not passed in lose their entry, and then adds the usual
// recovery of up to 60.
void UCLScoresManager::updateStamina(std::int64_t teamId, std::map<std::int64_t, int> staminaMap) {
    auto& t = team(teamId);
    t.staminaMap = std::move(staminaMap);
    recover(t);
}

// Gives a match only when my second leg is next, that is at stages 2, 4, 6 and 8. At these stages
// currentStage has already found my tie, so myTie is not null here.
MatchPtr UCLScoresManager::firstLegOfMyTie() const {
    const int s = static_cast<int>(currentStage());
    if (s < 2 || s > 8 || s % 2 != 0) return nullptr;
    return myTie((s - 1) / 2)->match1;
}

matchview::CupMatchInfo UCLScoresManager::nextMatchInfo() const {
    matchview::CupMatchInfo info;
    const auto first = firstLegOfMyTie();
    if (first) {
        info.firstLegGoals1 = static_cast<int>(first->goalsOf(m_myTeamId));
        info.firstLegGoals2 = static_cast<int>(first->goalsOf(first->opponentId(m_myTeamId)));
    }
    // A single leg may end level because the aggregate settles the tie; the final has no other leg
    // to settle it.
    info.allowDraw = !isInFinal();
    info.useRedCards = first != nullptr;
    return info;
}

// Counts goal events that name a player; other event types and goals without a player add nothing.
std::map<std::int64_t, int> UCLScoresManager::topScorers() const {
    std::map<std::int64_t, int> scorers;
    for (const auto& m : allMatches()) {
        if (!m->minutes) continue;
        for (const auto& minute : *m->minutes)
            for (const auto& e : minute->matchEvents)
                if (e->matchEventType == match::MatchEventType::GOAL && e->player)
                    ++scorers[e->player->sbCardId()];
    }
    return scorers;
}

QList<qint64> UCLScoresManager::scoresList() const {
    QList<qint64> out;
    const auto all = allMatches();
    // Counts up to the first unplayed match. A played match behind a gap would not be written,
    // which is why the simulation steps keep strictly to the order of play.
    const auto played =
        std::find_if(all.begin(), all.end(), [](const MatchPtr& m) { return !m->played; }) - all.begin();
    out << m_myTeamId << static_cast<qint64>(played);
    for (qsizetype i = 0; i < played; ++i)
        writeMatch(out, *all[static_cast<size_t>(i)]);
    return out;
}

// Each team is its id, the number of cards and the cards, then the number of stamina entries and
// the card and stamina pairs. The two counts can differ, since a simulated match leaves entries
// for the starters alone.
QList<qint64> UCLScoresManager::teamsList() const {
    QList<qint64> out;
    for (const auto& [id, t] : m_teams) {
        out << id << static_cast<qint64>(t.players.size());
        for (const auto card : t.players)
            out << card;
        out << static_cast<qint64>(t.staminaMap.size());
        for (const auto& [card, stamina] : t.staminaMap)
            out << card << stamina;
    }
    return out;
}

void UCLScoresManager::save(bool clear) {
    m_serializer.save(scoresList(), teamsList(), clear);
}

void UCLScoresManager::restore(const CardLookup& cards, const QList<qint64>& scores,
                               const QList<qint64>& teams, bool aborted) {
    const auto ids = m_config.allTeamIds();
    IntIterator teamsIn(teams);
    m_teams.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        WCTeam t;
        t.teamId = teamsIn.next();
        // Refusing repeated ids, together with reading exactly one team per configured id, ensures
        // that every team of the cup is present afterwards.
        if (std::find(ids.begin(), ids.end(), t.teamId) == ids.end() || m_teams.count(t.teamId))
            throw CupSaveError("The saved cup names an unknown team");
        const auto players = teamsIn.nextInRange(0, 1000, "squad size");
        for (qint64 p = 0; p < players; ++p)
            t.players.push_back(teamsIn.next());
        const auto entries = teamsIn.nextInRange(0, 1000, "stamina count");
        for (qint64 e = 0; e < entries; ++e) {
            const auto card = teamsIn.next();
            t.staminaMap[card] = static_cast<int>(teamsIn.nextInRange(0, 100, "stamina"));
        }
        m_teams[t.teamId] = std::move(t);
    }
    IntIterator in(scores);
    if (in.next() != m_myTeamId) throw CupSaveError("The saved cup belongs to another team");
    const qint64 league = kLeagueMatchCount * static_cast<qint64>(m_groups.size());
    const auto played = in.nextInRange(0, league + 45, "match count");
    // The draws depend only on results, so reading the prefix in order rebuilds the same bracket.
    qint64 read = 0;
    // Asks for allMatches on each call because every draw adds matches to it. Reading stops at the
    // end of the given block or of the saved prefix, whichever comes first.
    auto readUpTo = [&](qint64 end) {
        const auto all = allMatches();
        for (; read < std::min(played, end); ++read)
            readMatch(in, *all[static_cast<size_t>(read)], cards);
    };
    readUpTo(league);
    // Number of knock-out matches before each round. With 20 saved after the league, the play-off
    // is drawn and its 16 matches read, then the round of 16 is drawn and gets the other 4; the
    // quarter-finals need 32, so the loop ends.
    const qint64 starts[4] = {0, 16, 32, 40};
    for (int round = 0; round < 4; ++round) {
        if (played < league + starts[round]) break;
        draw(round, false);
        if (m_rounds[static_cast<size_t>(round)].empty()) throw CupSaveError("The saved cup cannot be drawn");
        readUpTo(league + starts[round] + 2 * static_cast<qint64>(kRoundSizes[round]));
    }
    if (played >= league + 44) {
        drawFinal(false);
        if (!m_final) throw CupSaveError("The saved cup cannot be drawn");
        readUpTo(league + 45);
    }
    if (aborted) {
        // Goes through the normal recording path, so the other matches are simulated and the cup
        // is saved with the defeat. The aborted mark is cleared afterwards, so it stays in place
        // if recording throws.
        recordMyMatch(0, 4, 0, 0, {});
        m_serializer.clearAborted();
    }
}

} // namespace zorv::worldcup
