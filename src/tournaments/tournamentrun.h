#pragma once

#include "match/matchrecords.h"
#include "online/proentry.h"
#include "rewards/rewarditem.h"
#include "squad/squadbuilder.h"
#include "tournaments/bracket.h"
#include "tournaments/tournamentcloud.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorv::evolutions {
class EvolutionsManager;
}

namespace zorv::tournaments {

// What a run reports to and asks of the rest of the game. AppManager fills them; an empty hook
// is skipped (a claim hook left empty pays through the game's ledger).
struct TournamentRunHooks {
    std::function<bool(const QString& key, const rewards::RewardList& prizes)> claimOnce;
    // What the prizes are named from and paid into.
    rewards::RewardServices rewards;
    std::function<void(const ActiveTournament& tournament, int currentRound)> reportRound;
    // The season objectives: the tournament with its won matches, and each own watched match.
    std::function<void(std::int64_t winningMatches)> tournamentFinished;
    std::function<void(const squad::SquadBuilder& mySquad, const match::MatchSimulationResult& result)>
        matchPlayed;
    // A won final: the achievement counter and the weekend league's unlock.
    std::function<void()> tournamentWon;
    std::function<void()> unlockWeekendLeague;
    // The local catalogues a replay is built from; empty: everything is known.
    std::function<bool(std::int64_t cardId)> knownCard;
    std::function<bool(const QString& formation)> knownFormation;
};

// The local player's online tournament, from the room's seats and scores to the last watched
// match. Room data comes from other players' devices and the network: anything that would not
// make a sound bracket ends the run in its error state, and nothing is paid from it.
class TournamentRun : public RetrievePlayersCallBack {
public:
    enum class State { WAITING, READY, OVER, ERROR };

    TournamentRun(ActiveTournament tournament, QString uid, TournamentRunHooks hooks = {});

    void playerAdded(int seat, ParticipantPtr player) override;
    void scoresArrived(const std::vector<Score>& scores) override;
    // The seats held now may come again, each once: the same player again changes nothing, so a
    // match being watched still counts when it ends.
    void roomStartedOver() override;
    void roomInvalid(const QString& reason) override;

    // The local player's next match as both devices replay it: the room's score with the local
    // goals first (never level), the sum of both seeds, and the two uids that order the teams.
    struct Replay {
        Score score;
        std::int64_t seed = 0;
        QString myUid;
        QString opponentUid;
        ParticipantPtr opponent;
    };
    // Nothing when there is no match to play (out, over, waiting), when the opponent plays a card
    // unknown here (the run stays ready), or when the room's data cannot make one (then the run is
    // in its error state).
    std::optional<Replay> prepareReplay();
    // The watched replay's result (local goals first). Once per prepared replay: a second call for
    // the same round does nothing and returns false. At the end of the run the prizes, the
    // events and the unlock happen once, keyed by the room, also across restarts.
    bool finishRound(int goalsMine, int goalsTheirs);

    rewards::RewardList prizeRewards() const;
    bool hasWonTournament() const { return m_bracket.currentRound() == 4 && m_bracket.finalPlacement() == 4; }
    bool hasUnknownOpponentCard() const;

    State state() const { return m_state; }
    const QString& error() const { return m_error; }
    const Bracket& bracket() const { return m_bracket; }
    const ActiveTournament& activeTournament() const { return m_tournament; }
    QString statusText() const;
    QString placementText() const { return placementKey(m_bracket.finalPlacement()); }
    // The claim key of the run's prizes.
    QString prizeKey() const;

private:
    void fail(const QString& reason);

    ActiveTournament m_tournament;
    QString m_uid;
    TournamentRunHooks m_hooks;
    Bracket m_bracket;
    State m_state = State::WAITING;
    QString m_error;
    bool m_seats[Bracket::kSeats] = {};
    QString m_seatUids[Bracket::kSeats];
    // Seats a restarted listener has still to report again.
    bool m_resent[Bracket::kSeats] = {};
    bool m_scored = false;
    std::optional<int> m_preparedRound;
};

QString tournamentStatusText(TournamentStatus status);

// The squad a participant plays with in a replay: its formation, its eleven cards and its
// evolutions. The pro card (id -1, once) plays as the server rated it for that seat. Nothing when
// the formation or a card is unknown here, or no pro card can be made (`proCard` empty).
squad::SquadBuilderPtr makeChampionSquad(const squad::FormationDao& formations,
                                         const cards::CardLookupProvider& cards,
                                         const Participant& participant,
                                         const evolutions::EvolutionsManager* evolutions,
                                         const online::ProCardOfEntry& proCard);

} // namespace zorv::tournaments
