/*
 * Takes one tournament from the filling of its room through the replayed rounds to the prizes.
 * Seats and then scores arrive from the room listener, are checked and go into the bracket, which
 * makes the run READY or, with no round left, OVER. For each round prepareReplay hands out the
 * match and marks the round, and finishRound uses up that mark, advances the bracket and claims
 * the prizes after the last one. Invalid room data ends in the ERROR state, after which further
 * seats, scores and replays are ignored. Apart from the run, makeChampionSquad turns a seat's data
 * into a playable squad.
 */
#include "tournaments/tournamentrun.h"

#include "cards/carddao.h"
#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "squad/formation.h"
#include "tournaments/tournamentslog.h"

#include <QDebug>

#include <limits>

namespace zorv::tournaments {

// Returns the text key of the round that comes next: after one watched round (WATCHED1) that is
// the quarterfinal. FINISHED would land in the default, which is why statusText handles it before
// calling here.
QString tournamentStatusText(TournamentStatus status) {
    switch (status) {
    case TournamentStatus::WAIT_FOR_PLAYERS:
        return QStringLiteral("final_1_8");
    case TournamentStatus::WATCHED1:
        return QStringLiteral("quarterfinal");
    case TournamentStatus::WATCHED2:
        return QStringLiteral("semi_final");
    case TournamentStatus::WATCHED3:
        return QStringLiteral("final_final");
    default:
        return QStringLiteral("add_your_team");
    }
}

// The bracket is built from the members, because the parameters have already been moved from. This
// relies on m_tournament and m_uid being declared before m_bracket.
TournamentRun::TournamentRun(ActiveTournament tournament, QString uid, TournamentRunHooks hooks)
    : m_tournament(std::move(tournament))
    , m_uid(std::move(uid))
    , m_hooks(std::move(hooks))
    , m_bracket(m_tournament.status, m_uid) {
    // finishRound calls claimOnce without testing it, unlike the other callbacks, so an empty one
    // is replaced here.
    if (!m_hooks.claimOnce)
        m_hooks.claimOnce = [](const QString& key, const rewards::RewardList& prizes) {
            return rewards::RewardLedger().claimOnce(key, prizes);
        };
}

// The first reason is kept: once in ERROR, later failures neither overwrite m_error nor log again.
void TournamentRun::fail(const QString& reason) {
    if (m_state == State::ERROR) return;
    qCWarning(lcTournaments).noquote() << "tournament room refused:" << reason;
    m_state = State::ERROR;
    m_error = reason;
}

void TournamentRun::roomInvalid(const QString& reason) {
    fail(reason);
}

void TournamentRun::playerAdded(int seat, ParticipantPtr player) {
    if (m_state == State::ERROR) return;
    // This test has to come first, since the seat indexes the arrays below.
    if (seat < 0 || seat >= Bracket::kSeats || !player) return fail(QStringLiteral("seat"));
    // After a listener restart each known seat may arrive once more. The mark is used up and the
    // bracket is not told again, but the uid must still match. If seat 3 comes a second time with
    // no restart in between, the run fails as "seat taken twice".
    if (m_seats[seat] && m_resent[seat]) {
        m_resent[seat] = false;
        if (player->uid != m_seatUids[seat]) return fail(QStringLiteral("seat changed"));
        return;
    }
    if (m_seats[seat]) return fail(QStringLiteral("seat taken twice"));
    if (m_scored) return fail(QStringLiteral("seat after the scores"));
    if (!player->iosPlayer) return fail(QStringLiteral("seat without its flag"));
    m_seats[seat] = true;
    // Copied before the player is moved into the bracket on the next line.
    m_seatUids[seat] = player->uid;
    m_bracket.playerAdded(seat, std::move(player));
}

// Marks just the seats already taken. A seat still empty at the restart goes through the normal
// checks when it arrives.
void TournamentRun::roomStartedOver() {
    for (int seat = 0; seat < Bracket::kSeats; ++seat)
        m_resent[seat] = m_seats[seat];
}

void TournamentRun::scoresArrived(const std::vector<Score>& scores) {
    // A scores document repeated after a restart is dropped here, so it cannot reset the rounds
    // played since.
    if (m_state == State::ERROR || m_scored) return;
    if (!m_bracket.allPlayersJoined()) return fail(QStringLiteral("scores before all seats"));
    if (scores.size() < static_cast<std::size_t>(Bracket::kScores))
        return fail(QStringLiteral("too few scores"));
    if (!m_bracket.myTeam()) return fail(QStringLiteral("not seated in this room"));
    if (!m_bracket.applyScores(scores)) return fail(QStringLiteral("scores"));
    m_scored = true;
    // A bracket already at round 4 or beyond has no match left to replay, so the run skips READY.
    m_state = m_bracket.currentRound() >= 4 ? State::OVER : State::READY;
}

// Ids -1 and 0 are passed over without a lookup, so players {101, -1, 0} ask about 101 alone. With
// no opponent or no knownCard hook the answer is false.
bool TournamentRun::hasUnknownOpponentCard() const {
    const auto opponent = m_bracket.getNextOpponent();
    if (!opponent || !m_hooks.knownCard) return false;
    for (const auto id : opponent->players) {
        if (id == -1 || id == 0) continue;
        if (!m_hooks.knownCard(id)) {
            qCInfo(lcTournaments) << "unknown card " << id;
            return true;
        }
    }
    return false;
}

// An empty result has two meanings. After a call to fail the run is in ERROR for good; otherwise
// the state is unchanged and the call may be repeated.
std::optional<TournamentRun::Replay> TournamentRun::prepareReplay() {
    if (m_state != State::READY) return std::nullopt;
    const auto me = m_bracket.myTeam();
    const auto opponent = m_bracket.getNextOpponent();
    const auto score = m_bracket.replayScore();
    if (!me || !opponent || !score) return std::nullopt;
    if (!me->seed || !opponent->seed) return fail(QStringLiteral("seed missing")), std::nullopt;
    std::int64_t seed = 0;
    // The sum is the same whichever of the two players computes it, so 5 and 7 give 12 on both
    // devices. The builtin reports overflow instead of letting signed addition run into undefined
    // behaviour.
    if (__builtin_add_overflow(*me->seed, *opponent->seed, &seed))
        return fail(QStringLiteral("seed sum overflows")), std::nullopt;
    for (const auto& side : {me, opponent})
        if (m_hooks.knownFormation && !m_hooks.knownFormation(side->formation))
            return fail(QStringLiteral("unknown formation")), std::nullopt;
    // A card this installation lacks refuses this match only: the screen asks for an update and
    // the run waits, the room itself is sound.
    if (hasUnknownOpponentCard()) return std::nullopt;
    // Set last, so a refused replay leaves this round unmarked for finishRound.
    m_preparedRound = m_bracket.currentRound();
    return Replay{*score, seed, me->uid, opponent->uid, opponent};
}

// The key must stay the same across restarts, since claimOnce recognises an already paid run by
// it.
QString TournamentRun::prizeKey() const {
    return QStringLiteral("tournament:%1:%2").arg(m_tournament.room.value_or(QString()), m_uid);
}

rewards::RewardList TournamentRun::prizeRewards() const {
    rewards::RewardList out;
    for (const auto& code : prizesForPlace(m_bracket.finalPlacement()))
        out.push_back(rewards::PackRewardItem::make(m_hooks.rewards, code));
    return out;
}

// Returns false and changes nothing unless prepareReplay succeeded for the current round. The
// goals passed in do not influence the result.
bool TournamentRun::finishRound(int goalsMine, int goalsTheirs) {
    if (m_state != State::READY || m_preparedRound != m_bracket.currentRound()) return false;
    // Clearing the mark makes a second call fail until the next round has been prepared.
    m_preparedRound.reset();
    // Read before the bracket advances, because the final test and the finish report below need
    // the round just played.
    const int r = m_bracket.currentRound();
    m_bracket.advanceRound();
    // Updated before reportRound, which receives this tournament with its new status.
    m_tournament.status = m_bracket.statusForCurrentRound();
    if (m_hooks.reportRound) m_hooks.reportRound(m_tournament, m_bracket.currentRound());
    (void)goalsMine;
    (void)goalsTheirs;
    if (m_bracket.currentRound() < 4) return true;
    m_state = State::OVER;
    // The claim records the run: a restart that replays the last round again pays nothing and
    // reports nothing a second time.
    if (!m_hooks.claimOnce(prizeKey(), prizeRewards())) return true;
    // The bracket decides, from the room's scores, with the same rule for a level score.
    const bool wonFinal = r == 3 && m_bracket.finalPlacement() == 4;
    if (wonFinal) {
        if (m_hooks.unlockWeekendLeague) m_hooks.unlockWeekendLeague();
        if (m_hooks.tournamentWon) m_hooks.tournamentWon();
    }
    // When the round just played was 3, the hook gets 4 for a won final and 3 for a lost one.
    if (m_hooks.tournamentFinished) m_hooks.tournamentFinished(r + (wonFinal ? 1 : 0));
    return true;
}

namespace {
// The seat's pro player as an entry: the ratings as numbers, the avatar's words as decimal texts;
// what the seat lacked stays out.
nlohmann::json proEntryOf(const Participant& p) {
    // Starting from an object rather than null gives {} for a seat without pro fields.
    nlohmann::json entry = nlohmann::json::object();
    if (p.proOverall) entry["ovr"] = *p.proOverall;
    if (p.proSho) entry["sho"] = *p.proSho;
    const auto word = [&](const char* key, const std::optional<std::int64_t>& v) {
        if (v) entry[key] = std::to_string(*v);
    };
    word("colorsLong", p.proColors);
    word("partsLong1", p.proParts1);
    word("partsLong2", p.proParts2);
    word("infosLong", p.proInfos);
    return entry;
}
} // namespace

// Returns null when the formation is unknown, there are fewer than 11 players, a card can't be
// found or the pro card can't be placed.
squad::SquadBuilderPtr makeChampionSquad(const squad::FormationDao& formations,
                                         const cards::CardLookupProvider& cards,
                                         const Participant& participant,
                                         const evolutions::EvolutionsManager* evolutions,
                                         const online::ProCardOfEntry& proCard) {
    const auto formation = formations.find(participant.formation);
    if (!formation || participant.players.size() < 11) return nullptr;
    // Just the first 11 ids are used; the size check above keeps this range valid.
    std::vector<std::int64_t> ids(participant.players.begin(), participant.players.begin() + 11);
    std::optional<int> proSlot;
    for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) {
        const auto id = ids[static_cast<std::size_t>(slot)];
        // The first pro id skips the catalogue check and has its slot filled after the squad is
        // built. A second one is checked like an ordinary card id.
        if (id == online::kProCardId && !proSlot) {
            proSlot = slot;
            continue;
        }
        if (id <= 0 || !cards.cardLookup(id)) return nullptr;
    }
    auto squad = squad::SquadBuilder::makeFromCardIds(formation, ids, cards);
    if (proSlot) {
        // The pro player as the server rated it for this seat; values this device cannot read
        // still give a card, so the replay has its eleven.
        const auto card = online::proCardOfEntry(proCard, proEntryOf(participant));
        if (!card || !squad->setCard(*proSlot, *card)) return nullptr;
    }
    if (!participant.evolutionBuffer.empty()) {
        std::vector<std::int32_t> buffer;
        for (const auto v : participant.evolutionBuffer) {
            // The seat holds wider numbers than the buffer takes. A value such as 2147483648
            // refuses the squad instead of being cut to a different number.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return nullptr;
            buffer.push_back(static_cast<std::int32_t>(v));
        }
        online::SquadCatalogues catalogues{&cards, &formations, evolutions};
        // A buffer that does not fit the squad leaves the catalogue cards as they are.
        online::applyEvolutionBuffer(catalogues, buffer, *squad);
    }
    return squad;
}

QString TournamentRun::statusText() const {
    if (m_tournament.status == TournamentStatus::FINISHED) return placementText();
    return tournamentStatusText(m_tournament.status);
}

} // namespace zorv::tournaments
