/*
 * Applies the rules of a draft run on top of the state store and builds the teams that play in it.
 * A finished match goes through recordResult, which stores the score, fixes the prizes if the run
 * has ended, and then reports to the events sink. collectPrizes later pays those stored codes
 * once. The run keeps no progress of its own, so everything is read back from the store, which
 * must outlive it.
 */
#include "draft/draftrun.h"

#include "cards/carddao.h"
#include "draft/draftevents.h"
#include "draft/draftprizes.h"
#include "match/matchsimulator.h"
#include "squad/bestsquad.h"
#include "squad/squadbuilder.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::draft {

DraftRun::DraftRun(StateServiceDraft& store, DraftEventsSink* events,
                   std::function<void()> unlockWeekendLeague)
    : m_store(store)
    , m_events(events)
    , m_unlockWeekendLeague(std::move(unlockWeekendLeague)) {}

bool DraftRun::canPlayBotMatch() const {
    if (m_store.getState() != kDrafted) return false;
    // Before the first result either mode may be played, whatever the stored flag says; from then
    // on the flag decides. Once the run is over the state is no longer kDrafted, so both modes are
    // refused.
    return m_store.resultCount() == 0 || m_store.isBotDraft();
}

bool DraftRun::canPlayOnlineMatch() const {
    if (m_store.getState() != kDrafted) return false;
    return m_store.resultCount() == 0 || !m_store.isBotDraft();
}

DraftMatchOutcome DraftRun::recordResult(const match::MatchSimulationResult& result,
                                         const squad::SquadBuilder& mySquad) {
    DraftMatchOutcome out;
    // A refused result reports the matches and wins already stored, but leaves lost, draftWon and
    // the prizes at their defaults and fires no event, so a repeated call can't announce a win
    // twice.
    if (isRunOver() || m_store.resultCount() >= kMatches) {
        qWarning() << "draft: a result after the run ended is not stored";
        out.matchesPlayed = matchesPlayed();
        out.runOver = true;
        out.wins = wins();
        return out;
    }
    const Score score{result.goals1, result.goals2, result.penaltyGoals1, result.penaltyGoals2};
    // addResult also moves the store to kRunOver on a loss or on the fourth result, so the run's
    // state is already set when the prizes are chosen below.
    m_store.addResult(score.goals1, score.goals2, score.penalty1, score.penalty2);
    out.matchesPlayed = m_store.resultCount();
    out.lost = score.lost();
    out.runOver = out.lost || out.matchesPlayed == kMatches;
    out.wins = m_store.wins();
    if (out.runOver) {
        // The store's mode flag must be right before the result is recorded, as it picks the prize
        // list. Two wins and then a loss give wins 2: 84+, 85+, 86+ against the computer, or tots,
        // 87+, 88+ online.
        out.prizes = Reward::prizesForWins(out.wins, m_store.isBotDraft());
        m_store.setPrize1(out.prizes[0]);
        m_store.setPrize2(out.prizes[1]);
        m_store.setPrize3(out.prizes[2]);
    }
    const bool bot = m_store.isBotDraft();
    if (m_events)
        m_events->draftMatchPlayed(
            mySquad, bot ? match::MatchType::DRAFT_OFFLINE : match::MatchType::DRAFT_ONLINE, result);
    out.draftWon = out.matchesPlayed == kMatches && !out.lost;
    // The win is announced after the match itself, so a sink sees the deciding match first.
    if (out.draftWon && m_events) m_events->draftWon(bot);
    if (out.draftWon && m_unlockWeekendLeague) m_unlockWeekendLeague();
    return out;
}

std::vector<QString> DraftRun::collectPrizes(const std::function<void(const QString& code)>& storePack) {
    if (m_store.getState() != kRunOver) return {};
    // The packs and the run's "collected" mark commit together; the state in the defaults follows.
    // A kill in between leaves the run over but marked: collecting again pays nothing.
    std::vector<QString> paid;
    const auto refused = storage::Ledger::run([&](storage::Connection& db) {
        // Returning here is not a refusal: the call goes on to set kCollected and returns an empty
        // list. That is how a run marked as paid but still in kRunOver is brought to its final
        // state.
        if (storage::Counters::get(db, kPrizesCollectedCounter) != 0) return;
        storage::Counters::set(db, kPrizesCollectedCounter, 1);
        for (const QString& code : m_store.prizeCodes()) {
            if (code.isEmpty()) continue;
            if (storePack) storePack(code);
            paid.push_back(code);
        }
    });
    if (refused) {
        qWarning().noquote() << "Draft prizes refused:" << refused->what();
        // The state stays kRunOver, so the prizes can be collected again later, and the codes
        // gathered so far are not reported as paid.
        return {};
    }
    m_store.setState(kCollected);
    return paid;
}

match::TeamSquad makeDraftTeam(std::shared_ptr<squad::SquadBuilder> squad, const QString& teamName,
                               std::int64_t badgeId, std::pair<std::int64_t, std::int64_t> kit) {
    // The flag has to be set before the squad is moved into the team below, because the pointer is
    // empty afterwards.
    squad->setForDraft(true);
    match::TeamSquad team;
    team.teamName = teamName;
    team.badgeId = badgeId;
    team.squadBuilder = std::move(squad);
    team.kitId = kit.first;
    team.kitCdId = kit.second;
    return team;
}

std::optional<match::TeamSquad> makeBotTeam(const cards::CardDao& cardDao,
                                            const squad::FormationDao& formations,
                                            base::RandomGenerator& random,
                                            std::pair<std::int64_t, std::int64_t> kit) {
    squad::ClubSquadFinder finder(cardDao);
    auto found = finder.randomClubSquad(cardDao.cards(), formations.formationMap(), true, random);
    // The reason is logged and no team is returned, so callers must handle an empty result before
    // starting a match.
    if (!found) {
        qWarning().noquote() << "draft: no computer squad:" << found.error;
        return std::nullopt;
    }
    found.squad->setForDraft(true);
    match::TeamSquad team;
    const auto& first = found.squad->cardAt(0);
    const auto card = first ? cardDao.cardLookup(first->sbCardId()) : nullptr;
    // An empty first slot gives badge 0 and an empty name. The badge comes from the squad's own
    // card, while the name needs the catalogue entry and its club, so a card that isn't found
    // there still has its badge but no name.
    team.badgeId = first ? first->sbClubId() : 0;
    team.teamName = card && card->club ? card->club->shortName.value_or(QString()) : QString();
    team.squadBuilder = found.squad;
    team.kitId = kit.first;
    team.kitCdId = kit.second;
    return team;
}

match::MatchSimulationResultPtr simulateDraftMatch(const match::MatchSimulation& simulation,
                                                   std::int64_t seed, const cards::CardDao& cardDao) {
    return simulation.makeSimulator(seed, cardDao)->simulateMatch(false);
}

} // namespace zorv::draft
