#pragma once

#include "base/random.h"
#include "matchview/matchhooks.h"
#include "worldcup/wcgroup.h"

#include <QList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zorv::squad {
class SimulatorSquad;
}

namespace zorv::worldcup {

enum class MatchStage {
    GROUP_STAGE = 0,
    PLAYOFF_FIRST_LEG = 1,
    PLAYOFF_SECOND_LEG = 2,
    ONE_EIGHT_FIRST_LEG = 3,
    ONE_EIGHT_SECOND_LEG = 4,
    QUARTER_FINAL_FIRST_LEG = 5,
    QUARTER_FINAL_SECOND_LEG = 6,
    SEMI_FINAL_FIRST_LEG = 7,
    SEMI_FINAL_SECOND_LEG = 8,
    FINAL = 9,
    THIRD_PLACE = 10,
    ELIMINATED = 11,
};

// The cup: its one league group of 36 team ids and a strength for each.
struct CupManagerConfig {
    // The key of the cup's store ("wc_" + code) and of its trophies.
    QString code;
    std::vector<std::vector<std::int64_t>> groups;
    std::vector<std::vector<int>> overalls;
    bool forNations = false;
    bool rematch = true;
    bool thirdPlaceMatch = false;
    // Image names of the cup's screens, balls and trophies.
    QString backgroundResId;
    QString ballResId;
    QString finalBallResId;
    QString trophyResId1;
    QString trophyResId2;
    QString trophyResId3;
    QString topScorerTrophyResId;

    // The strength at the same group and position as the id; 0 for an unknown id.
    int overallOf(std::int64_t teamId) const;
    std::vector<std::int64_t> allTeamIds() const;
};

// One team of a running cup: its cards and their stamina (0 to 100).
struct WCTeam {
    std::int64_t teamId = 0;
    std::vector<std::int64_t> players;
    std::map<std::int64_t, int> staminaMap;
};

class NameLocalizer {
public:
    virtual ~NameLocalizer() = default;
    virtual QString name(std::int64_t teamId) const = 0;
    virtual QString localizedName(std::int64_t teamId) const = 0;
    virtual QString code(std::int64_t teamId) const = 0;
};

// Builds computer teams and the squads that take the pitch.
class SquadGenerator {
public:
    virtual ~SquadGenerator() = default;
    virtual std::vector<std::int64_t> cardIds(std::int64_t teamId) const = 0;
    virtual std::shared_ptr<const squad::SimulatorSquad> squad(const WCTeam& team, int overall) const = 0;
};

// One simulated match as the cup stores it.
struct SimulatedMatch {
    std::int64_t goals1 = 0;
    std::int64_t goals2 = 0;
    match::MinuteList minutes;
    std::vector<std::int64_t> starters1;
    std::vector<std::int64_t> starters2;
};

// Plays one computer match; the default runs the match engine on the generator's squads.
class CupEngine {
public:
    virtual ~CupEngine() = default;
    virtual SimulatedMatch play(const Match& m, const WCTeam& team1, const WCTeam& team2, std::int64_t seed,
                                bool allowDraw) = 0;
};

// Writes a cup's two lists; `clear` (a new cup) also drops the aborted and paid marks.
class ScoresSerializer {
public:
    virtual ~ScoresSerializer() = default;
    virtual void save(const QList<qint64>& scores, const QList<qint64>& teams, bool clear) = 0;
    virtual void clearAborted() = 0;
};

// A saved cup that cannot be read back: the lists end early, name an unknown team or card, or
// hold a value outside its range.
class CupSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CardLookup = std::function<match::CardPtr(std::int64_t cardId)>;

// Yellow (1 pending, 2 suspended), red and injury state of a card before its team's next match.
struct PlayerStatus {
    int yellows = 0;
    bool red = false;
    std::int64_t injury = 0;
};

// One offline league-phase cup: 144 league matches, a two-legged play-off for places 9 to 24,
// two-legged rounds of 16, quarter- and semi-finals, one final. Matches of other teams are
// simulated as soon as the player's own schedule reaches them; the played matches are always a
// prefix of the order of play, which is what the save stores.
class UCLScoresManager {
public:
    static constexpr int kLeagueMatchCount = WCGroup::kMatches;
    // League places of the play-off ties, first place as team1.
    static const std::array<std::pair<int, int>, 8>& playOffPairs();
    // League place of each seeded (even) round-of-16 slot 0, 2, ..., 14.
    static const std::array<int, 8>& seededPlaces();

    // Throws std::invalid_argument when no group holds my team. A seed of none draws one.
    UCLScoresManager(std::int64_t myTeamId, const NameLocalizer& names, ScoresSerializer& serializer,
                     const SquadGenerator& squads, CupEngine& engine, CupManagerConfig config,
                     std::optional<qint64> seed = std::nullopt);

    void startCup(const std::vector<std::int64_t>& myCardIds);
    MatchStage currentStage() const;
    MatchPtr nextMatch() const;
    std::int64_t nextOpponentId() const;
    const WCGroup& group(std::size_t index) const { return m_groups.at(index); }
    // Stores my result and plays what follows; does nothing when the cup is over. The stamina my
    // cards ended the live match with (none: unchanged) is kept before the recovery between matches.
    void recordMyMatch(std::int64_t myGoals, std::int64_t opponentGoals, std::int64_t myPenalties,
                       std::int64_t opponentPenalties, const match::MinuteList& minutes,
                       const std::map<std::int64_t, int>& myStaminaAfter = {});
    // 6 won, 5 final, 4 semi-final, 3 quarter-final, 2 round of 16, 1 play-off, 0 league phase.
    int reachedRound() const;
    std::int64_t myGroupNum() const { return m_myGroupNum; }
    std::int64_t myTeamId() const { return m_myTeamId; }
    QString slotLabel(int slot) const;
    bool isLeaguePhaseFinished() const;
    TeamPtr roundOf16Team(int slot) const;
    TeamPtr playOffSlotTeam(int slot) const;
    TiePtr playOffTie(std::size_t i) const { return tieAt(0, i); }
    TiePtr roundOf16Tie(std::size_t i) const { return tieAt(1, i); }
    TiePtr quarterFinalTie(std::size_t i) const { return tieAt(2, i); }
    TiePtr semiFinalTie(std::size_t i) const { return tieAt(3, i); }
    const std::vector<TiePtr>& playOffScores() const { return m_rounds[0]; }
    const std::vector<TiePtr>& roundTies(int round) const { return m_rounds.at(static_cast<size_t>(round)); }
    const MatchPtr& finalMatch() const { return m_final; }
    bool hasWonCup() const;
    bool hasLostFinal() const;
    bool isInPlayOffOrRoundOf16() const { return isInRound(0) || isInRound(1); }
    bool isInRoundOf16() const { return isInRound(1); }
    bool isInQuarterFinals() const { return isInRound(2); }
    bool isInSemiFinals() const { return isInRound(3); }
    bool isInFinal() const;
    std::shared_ptr<const squad::SimulatorSquad> squadOfTeam(std::int64_t teamId) const;
    std::shared_ptr<const squad::SimulatorSquad> nextOpponentSquad() const {
        return squadOfTeam(nextOpponentId());
    }
    // Goals per scorer card id over every played match of the cup.
    std::map<std::int64_t, int> topScorers() const;
    int myPoints() const;
    std::int64_t myGoals() const;
    std::vector<MatchPtr> myPlayedMatches() const { return playedMatchesOf(m_myTeamId); }
    // Both legs of each tie count, and the final for whichever team is in it.
    std::vector<MatchPtr> playedMatchesOf(std::int64_t teamId) const;
    const std::map<std::int64_t, int>& staminaOfTeam(std::int64_t teamId) const {
        return team(teamId).staminaMap;
    }
    const std::vector<std::int64_t>& playersOfTeam(std::int64_t teamId) const { return team(teamId).players; }
    std::map<std::int64_t, PlayerStatus> playerStatuses(std::int64_t teamId) const;
    void updateStamina(std::int64_t teamId, std::map<std::int64_t, int> staminaMap);
    MatchPtr firstLegOfMyTie() const;
    matchview::CupMatchInfo nextMatchInfo() const;
    std::vector<MatchPtr> allMatches() const;

    // The save: my team, the played prefix of the order of play with its minutes; the teams.
    QList<qint64> scoresList() const;
    QList<qint64> teamsList() const;
    // Rebuilds the cup; throws CupSaveError for a damaged save, leaving this cup unusable. With
    // `aborted` my open match counts as a 0:4 defeat.
    void restore(const CardLookup& cards, const QList<qint64>& scores, const QList<qint64>& teams,
                 bool aborted);

private:
    TiePtr tieAt(int round, std::size_t i) const;
    bool isInRound(int round) const;
    const WCTeam& team(std::int64_t teamId) const;
    WCTeam& team(std::int64_t teamId);
    TiePtr myTie(int round) const;
    void simulateMatch(Match& m, bool allowDraw);
    void shootOut(Match& secondLeg);
    void recover(WCTeam& t);
    void playFirstLegs(int round);
    void playSecondLegs(int round);
    void draw(int round, bool simulate);
    void drawFinal(bool simulate);
    void save(bool clear);

    std::vector<WCGroup> m_groups;
    std::array<std::vector<TiePtr>, 4> m_rounds;
    MatchPtr m_final;
    const NameLocalizer& m_names;
    std::int64_t m_myTeamId;
    std::int64_t m_myGroupNum = 0;
    base::Random m_random;
    ScoresSerializer& m_serializer;
    const SquadGenerator& m_squads;
    CupEngine& m_engine;
    std::map<std::int64_t, WCTeam> m_teams;
    CupManagerConfig m_config;
};

} // namespace zorv::worldcup
