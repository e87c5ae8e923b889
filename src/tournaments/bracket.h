#pragma once

#include "tournaments/tournamentdefs.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::squad {
class FormationDao;
class SquadBuilder;
} // namespace zorv::squad

namespace zorv::tournaments {

// A match result; penalties only decide a level score.
struct Score {
    int goals1 = 0;
    int goals2 = 0;
    int penalties1 = 0;
    int penalties2 = 0;
    // A level score without a shoot-out winner sends player 2 through, so every device agrees
    // on who advances even when a draw should never have arrived.
    bool secondTeamWins() const {
        if (goals1 != goals2) return goals2 > goals1;
        return penalties2 >= penalties1;
    }
    bool operator==(const Score&) const = default;
};

struct Participant {
    QString uid;
    QString name;
    // Its code in the bracket it is seated in, which no other seat of that bracket shows (set by
    // the bracket; empty outside one).
    QString code;
    QString flag;
    QString formation;
    bool myTeam = false;
    // What a room document adds; the offline teams leave these empty.
    std::int64_t clubId = 0;
    std::optional<std::int64_t> kitId, kitCdId, seed;
    std::optional<bool> iosPlayer;
    std::vector<std::int64_t> players;
    std::vector<std::int64_t> evolutionBuffer;
    std::optional<std::int64_t> proInfos, proParts1, proParts2, proColors, proNationId, proOverall, proSho;
};
using ChampionPlayer = Participant;

// A participant's code in the bracket: the name without "." and " ", its first three
// characters, upper-cased.
QString shortName(const QString& name);
// The codes of a bracket's names, one per name and no two alike: each name takes the first of its
// candidates that no earlier name took (its shortName; the initials of its words filled from the
// last word; its first letter with two later letters in order; its first two letters and a digit;
// "T" and two digits). `mine` (an index, or -1) chooses first, and only it may be "YOU", which any
// other team would pass off as the player's.
std::vector<QString> bracketCodes(const std::vector<QString>& names, int mine);

struct BracketMatch;
// One bracket match as the screens draw it: per side its full name ("name1"), its code ("code1"),
// its picture ("flag1": `picture` of the side's participant) while the side is shown, and the
// score once it is shown ("goals1", "goals2", "win1": side 1 won, "score": "g1 - g2"); "mine" when
// the local player's side is shown.
QVariantMap bracketMatchRow(const BracketMatch& m, const std::function<QString(const Participant&)>& picture);
using ParticipantPtr = std::shared_ptr<Participant>;

struct BracketMatch {
    double x = 0;
    double y = 0;
    std::optional<Score> score;
    ParticipantPtr player1;
    ParticipantPtr player2;
    bool visible1 = false;
    bool visible2 = false;
    bool scoreVisible = false;
    ParticipantPtr winner() const {
        if (!score) return nullptr;
        return score->secondTeamWins() ? player2 : player1;
    }
};

// A bracket of 16 seats: 8 first-round matches, 4 quarter-finals, 2 semi-finals and the final.
// The whole bracket is known once the 15 scores are in; the round decides what is visible.
class Bracket {
public:
    static constexpr int kSeats = 16;
    static constexpr int kScores = 15;

    Bracket(TournamentStatus status, QString uid);

    void playerAdded(int seat, ParticipantPtr player);
    bool allPlayersJoined() const { return m_playerCount >= kSeats; }
    // Fills every later match from the winners. Fewer than 15 scores or an empty seat leave the
    // bracket untouched and return false: the caller ends the run in its error state.
    bool applyScores(const std::vector<Score>& scores);
    bool isBracketComplete() const { return m_finalMatch.score.has_value(); }

    ParticipantPtr getNextOpponent() const;
    const BracketMatch* currentMatch() const;
    bool isMyTeamFirst() const;
    std::optional<Score> currentScore() const;
    // The score of the local player's next match with the local player's goals first.
    std::optional<Score> replayScore() const;

    void advanceRound();
    TournamentStatus statusForCurrentRound() const;
    // 0 out in the round of 16, 1 quarter-finals, 2 semi-finals, 3 runner-up, 4 winner.
    int finalPlacement() const;
    bool hasWonTournament() const { return m_currentRound == 4 && finalPlacement() == 4; }

    int currentRound() const { return m_currentRound; }
    TournamentStatus status() const { return m_status; }
    const std::array<BracketMatch, 14>& matches() const { return m_matches; }
    const BracketMatch& finalMatch() const { return m_finalMatch; }
    ParticipantPtr myTeam() const { return m_myTeam; }
    ParticipantPtr winner() const { return m_winner; }
    ParticipantPtr runnerUp() const { return m_runnerUp; }
    int playerCount() const { return m_playerCount; }

private:
    const BracketMatch* findMyMatch(int from, int to) const;
    ParticipantPtr opponentInRange(int from, int to) const;
    void updateVisibility();
    void assignCodes();
    void reveal(int from, int to, bool withScore);

    QString m_uid;
    TournamentStatus m_status;
    int m_currentRound = 0;
    int m_playerCount = 0;
    std::array<BracketMatch, 14> m_matches;
    BracketMatch m_finalMatch;
    ParticipantPtr m_myTeam, m_winner, m_runnerUp;
};

// The connector lines of the 16-seat drawing in points of a W x H drawing (origin top left): each
// polyline is one pen stroke, and the axis between the two semi-finals is broken by a circle
// around the centre. Box sizes are fractions of the drawing (wp of its width, hp of its height).
struct ConnectorPath {
    std::vector<std::vector<std::pair<double, double>>> strokes;
    double circleX = 0, circleY = 0, circleRadius = 0;
};
ConnectorPath connectorLines(const std::array<BracketMatch, 14>& matches, double W, double H, double wp,
                             double hp);

// The text key of a round or a placement.
QString placementKey(int placement);
QString offlineStatusKey(TournamentStatus status);

// The tournament played against 15 generated teams with no server. The local team sits on seat
// 15; nations come from `random`, the scores from a seed of their own. It is practice: it stores
// nothing, pays nothing and reports no event.
class OfflineRun {
public:
    static constexpr const char* kMyUid = "myofflineuid";
    static const std::vector<std::int64_t>& nationIds();
    static const std::vector<QString>& familyNames();

    struct Deps {
        std::function<std::int64_t(std::int64_t bound)> random;   // the app-wide source
        std::function<QString(std::int64_t nationId)> nationName; // empty when unknown
        std::int64_t scoreSeed = 0;                               // 1 to 100000; 0 draws one
    };

    OfflineRun(QString runId, TournamentStatus status, Deps deps);

    Bracket& bracket() { return m_bracket; }
    const Bracket& bracket() const { return m_bracket; }
    const QString& runId() const { return m_runId; }
    const std::vector<Score>& scores() const { return m_scores; }

    // Takes the replayed result (local goals first) and moves on. Returns false when there was no
    // match to finish.
    bool finishRound(int goalsMine, int goalsTheirs);

    static std::vector<Score> drawScores(std::int64_t seed);
    static std::int64_t makeMatchSeed(const QString& a, const QString& b);
    // A generated participant's eleven: strikers rated 80 with every face value 60 and a family
    // name each from `random`, in the participant's formation. Null for a formation the catalogue
    // lacks.
    static std::shared_ptr<squad::SquadBuilder>
    makeOfflineSquad(const squad::FormationDao& formations, const Participant& participant,
                     const std::function<std::int64_t(std::int64_t)>& random);

private:
    QString m_runId;
    Deps m_deps;
    Bracket m_bracket;
    std::vector<Score> m_scores;
};

} // namespace zorv::tournaments
