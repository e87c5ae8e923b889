/*
 * Runs one cup from its start or its stored save to its prizes, and gives the screens views of it
 * such as scorers, bracket slots, ties and the stage name. create and restore both build the run
 * first and the score manager second, because the manager is given the run's own names, store,
 * squads and engine. A match goes out through makeTeamSquad and liveMatchManager and comes back
 * through playMyMatch, which records it and lets finishCup decide whether the cup is over and can
 * be paid.
 */
#include "worldcup/cuprun.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "cards/carddao.h"
#include "squad/bestsquad.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <QDir>

#include <algorithm>

namespace zorv::worldcup {

namespace {

// What the live match screen needs of the cup: the aborted mark while the match runs, so a kill
// counts the match as lost, and each side's stamina.
// The match screen may outlive the cup screens that made it (a stack cleared at once), so it
// reaches the run only while the run lives.
class LiveCupManager : public matchview::CupManager {
public:
    // Reads the cup at once, so the run must be alive here. The ball is copied, so it stays that
    // of this match and needs no check of m_alive later.
    LiveCupManager(CupRun& run, std::weak_ptr<bool> alive, std::int64_t opponentId)
        : m_run(run)
        , m_alive(std::move(alive))
        , m_opponentId(opponentId)
        , m_ball(run.cup().isInFinal() ? run.config().finalBallResId : run.config().ballResId) {}
    std::map<std::int64_t, int> staminaOf(const match::TeamSquad& team) const override {
        if (m_alive.expired()) return {};
        // A missing badge reads as 0, and an id that is neither side's falls back to my team. With
        // my team 10 and opponent 20, a squad without a badge gets the stamina of team 10.
        const std::int64_t id = team.badgeId.value_or(0);
        const auto teamId = id == m_run.cup().myTeamId() || id == m_opponentId ? id : m_run.cup().myTeamId();
        return m_run.cup().staminaOfTeam(teamId);
    }
    void liveMatchStarted() override {
        if (!m_alive.expired()) m_run.store().setAborted(true);
    }
    void liveMatchEnded(const match::MatchSimulationResult&) override {
        if (!m_alive.expired()) m_run.store().clearAborted();
    }
    QString ballResId() const override { return m_ball; }
    bool isPlayersCupMatch() const override { return true; }

private:
    CupRun& m_run;
    std::weak_ptr<bool> m_alive;
    std::int64_t m_opponentId;
    QString m_ball;
};

} // namespace

// m_squads keeps references to the catalogue's cards and formations, so these must outlive the
// run. The default engine is built from the members m_squads and m_config, which works because
// both are declared, and so initialised, before m_engine.
CupRun::CupRun(const CupCatalogue& catalogue, const CupManagerConfig& config, const QString& folder,
               std::unique_ptr<CupEngine> engine)
    : m_catalogue(catalogue)
    , m_config(config)
    , m_names(config.forNations, *catalogue.clubs, *catalogue.nations)
    , m_store(folder, config.code)
    , m_squads(catalogue.cards->cards(), *catalogue.cards, catalogue.formations->formationMap())
    , m_engine(engine ? std::move(engine) : std::make_unique<SimulatorCupEngine>(m_squads, m_config)) {
    if (config.code.isEmpty()) base::fatalStop("A cup without a code");
}

std::unique_ptr<CupRun> CupRun::create(const CupCatalogue& catalogue, const CupManagerConfig& config,
                                       const QString& folder, std::int64_t myTeamId,
                                       std::optional<qint64> seed, std::unique_ptr<CupEngine> engine) {
    std::unique_ptr<CupRun> run(new CupRun(catalogue, config, folder, std::move(engine)));
    run->m_cup = std::make_unique<UCLScoresManager>(myTeamId, run->m_names, run->m_store, run->m_squads,
                                                    *run->m_engine, config, seed);
    // cardIds throws std::runtime_error for a club that cannot field eleven; the exception leaves
    // create and the half-built run is freed with it.
    run->m_cup->startCup(run->m_squads.cardIds(myTeamId));
    return run;
}

bool CupRun::hasStoredCup(const QString& folder, const QString& code) {
    return CupStore(folder, code).hasCup();
}

std::unique_ptr<CupRun> CupRun::restore(const CupCatalogue& catalogue, const CupManagerConfig& config,
                                        const QString& folder, QString* error,
                                        std::unique_ptr<CupEngine> engine) {
    std::unique_ptr<CupRun> run(new CupRun(catalogue, config, folder, std::move(engine)));
    const auto scores = run->m_store.scores();
    // No scores and no key means that nothing is stored: no cup and no error. A key whose list is
    // empty still counts as a save and goes on with team id 0.
    if (scores.isEmpty() && !run->m_store.defaults().contains(CupStore::kScores)) return nullptr;
    const std::int64_t myTeamId = scores.isEmpty() ? 0 : scores.front();
    try {
        run->m_cup = std::make_unique<UCLScoresManager>(myTeamId, run->m_names, run->m_store, run->m_squads,
                                                        *run->m_engine, config);
    } catch (const std::invalid_argument& e) {
        // The stored team is no cup club any more: the save cannot be read.
        run->m_store.setAside(QString::fromUtf8(e.what()));
        if (error) *error = QString::fromUtf8(e.what());
        return nullptr;
    }
    const auto* cards = catalogue.cards;
    const CardLookup lookup = [cards](std::int64_t id) -> match::CardPtr { return cards->cardLookup(id); };
    // When the stored state cannot be put back, the half-filled run is dropped and the caller gets
    // null, not a partly restored cup.
    if (!restoreCup(*run->m_cup, run->m_store, lookup, error)) return nullptr;
    return run;
}

int CupRun::myTeamLevel() const {
    return WCChooseTeamPresenter(*m_catalogue.cards).teamLevel(m_config.forNations, m_cup->myTeamId());
}

std::vector<ScorerRow> CupRun::scorerRows() const {
    std::vector<ScorerRow> rows;
    for (const auto& [cardId, goals] : m_cup->topScorers()) {
        const auto card = m_catalogue.cards->cardLookup(cardId);
        if (!card) continue;
        // A card's team is its nation in a cup of nations and its club otherwise, so topScorers
        // can compare it with my team's id.
        rows.push_back(
            {cardId, goals, card->overall, card->male, m_config.forNations ? card->nationId : card->clubId});
    }
    return orderScorers(std::move(rows));
}

std::vector<StrikerGoals> CupRun::topScorers() const {
    std::vector<StrikerGoals> out;
    for (const auto& row : scorerRows()) {
        // scorerRows has already dropped the cards this same lookup does not find, so callers may
        // dereference the card without a check.
        auto card = m_catalogue.cards->cardLookup(row.cardId);
        out.push_back({card, row.goals, row.teamOfCard == m_cup->myTeamId()});
    }
    return out;
}

bool CupRun::hasMyTeamTopScorer() const {
    // Asks cupOutcome, which finishCup also uses for the prizes, so the screen and the payout
    // follow one rule.
    return cupOutcome(*m_cup, myTeamLevel(), scorerRows()).topScorer;
}

std::vector<cards::CardPtr> CupRun::topThreeScorerCards() const {
    std::vector<cards::CardPtr> out;
    for (const auto& row : topScorers()) {
        if (out.size() == 3) break;
        out.push_back(row.card);
    }
    return out;
}

QString CupRun::bracketSlotTeamName(int slot) const {
    if (const auto team = m_cup->roundOf16Team(slot)) return team->locName;
    // Slots 4 and 5 both belong to tie 4 / 2 + 1 = 3 and read "S3" while no team is known.
    return QStringLiteral("S") + QString::number(slot / 2 + 1);
}

bool CupRun::isMyTeamAtBracketSlot(int slot) const {
    const auto team = m_cup->roundOf16Team(slot);
    return team && team->teamId == m_cup->myTeamId();
}

std::vector<TiePtr> CupRun::knockoutTies() const {
    std::vector<TiePtr> out;
    if (!m_cup->isLeaguePhaseFinished()) return out;
    // Round 0, the play-off, is left out on purpose of the range, and the final has its own call,
    // playedFinal.
    for (int round = 1; round <= 3; ++round)
        for (const auto& tie : m_cup->roundTies(round))
            out.push_back(tie);
    return out;
}

TiePtr CupRun::playedTie(int round, std::size_t index) const {
    if (round < 1 || round > 3) return nullptr;
    const auto& ties = m_cup->roundTies(round);
    // One played leg is enough, so the second may still be open: ask isFinished before winner, as
    // WorldCupManager::tieValues does.
    if (index >= ties.size() || !ties[index]->match1->played) return nullptr;
    return ties[index];
}

MatchPtr CupRun::playedFinal() const {
    const auto& final = m_cup->finalMatch();
    return final && final->played ? final : nullptr;
}

std::shared_ptr<squad::SquadBuilder> CupRun::liveSquad(std::int64_t teamId) const {
    const auto statuses = m_cup->playerStatuses(teamId);
    std::vector<cards::CardPtr> all, available;
    for (const auto id : m_cup->playersOfTeam(teamId)) {
        auto card = m_catalogue.cards->cardLookup(id);
        if (!card) continue;
        all.push_back(card);
        // A card without a status entry may play. One yellow does not keep a player out; two
        // yellows, a red or an injury above 0 do.
        const auto it = statuses.find(id);
        const bool out =
            it != statuses.end() && (it->second.injury > 0 || it->second.red || it->second.yellows == 2);
        // Moved only after the copy went into `all`; the other order would put a null card there.
        if (!out) available.push_back(std::move(card));
    }
    const squad::ClubSquadFinder finder(*m_catalogue.cards);
    const auto& formations = m_catalogue.formations->formationMap();
    // Up to four tries, and the first complete eleven wins: available cards with a bench,
    // available cards without one, then all cards in the same two ways. Injured or suspended cards
    // therefore come in only when the available ones cannot fill the starting slots.
    for (const auto* pool : {&available, &all})
        for (const bool bench : {true, false})
            if (auto squad = finder.bestSquad(*pool, formations, bench); squad && squad->startersComplete())
                return squad;
    base::fatalStop("The cup team " + std::to_string(teamId) + " cannot field eleven");
}

QString CupRun::teamName(std::int64_t teamId) const {
    return m_names.localizedName(teamId);
}

match::TeamSquad CupRun::makeTeamSquad(std::int64_t teamId) const {
    match::TeamSquad team;
    team.teamName = teamName(teamId);
    team.badgeId = m_config.forNations ? -teamId : teamId;
    team.squadBuilder = liveSquad(teamId);
    return team;
}

QString CupRun::currentStageName() const {
    using base::Localization;
    // Both legs of a round share one name. The third-place match and an eliminated team have none
    // and give an empty string.
    switch (m_cup->currentStage()) {
    case MatchStage::GROUP_STAGE:
        return Localization::text(QStringLiteral("group_stage"));
    case MatchStage::PLAYOFF_FIRST_LEG:
    case MatchStage::PLAYOFF_SECOND_LEG:
        return QStringLiteral("1/16");
    case MatchStage::ONE_EIGHT_FIRST_LEG:
    case MatchStage::ONE_EIGHT_SECOND_LEG:
        return Localization::text(QStringLiteral("final_1_8"));
    case MatchStage::QUARTER_FINAL_FIRST_LEG:
    case MatchStage::QUARTER_FINAL_SECOND_LEG:
        return Localization::text(QStringLiteral("quarterfinal"));
    case MatchStage::SEMI_FINAL_FIRST_LEG:
    case MatchStage::SEMI_FINAL_SECOND_LEG:
        return Localization::text(QStringLiteral("semi_final"));
    case MatchStage::FINAL:
        return Localization::text(QStringLiteral("final_final"));
    case MatchStage::THIRD_PLACE:
    case MatchStage::ELIMINATED:
        break;
    }
    return {};
}

std::optional<CupOutcome> CupRun::playMyMatch(std::int64_t myGoals, std::int64_t opponentGoals,
                                              std::int64_t myPenalties, std::int64_t opponentPenalties,
                                              const match::MinuteList& minutes,
                                              const std::map<std::int64_t, int>& myStamina,
                                              rewards::EventService* achievements) {
    // With no match waiting there is nothing to record, so the numbers passed in are ignored and
    // the call only tries the payout.
    if (!m_cup->nextMatch()) return finishCup(achievements);
    m_cup->recordMyMatch(myGoals, opponentGoals, myPenalties, opponentPenalties, minutes, myStamina);
    return finishCup(achievements);
}

std::optional<CupOutcome> CupRun::finishCup(rewards::EventService* achievements) {
    if (m_cup->nextMatch()) return std::nullopt;
    // Worked out before payCup because the payment is made from it. When payCup answers false the
    // outcome is held back, so a caller that shows a winner screen for an outcome shows none.
    const auto outcome = cupOutcome(*m_cup, myTeamLevel(), scorerRows());
    if (!payCup(*m_cup, m_store, m_config.code, outcome, m_catalogue.rewards, achievements))
        return std::nullopt;
    return outcome;
}

std::shared_ptr<matchview::CupManager> CupRun::liveMatchManager() {
    // The opponent is read now, while this match is still the next one; once the result is
    // recorded, nextOpponentId no longer speaks of it. m_alive is passed on as a weak pointer, so
    // the match screen does not keep the token alive after the run.
    return std::make_shared<LiveCupManager>(*this, m_alive, m_cup->nextOpponentId());
}

} // namespace zorv::worldcup
