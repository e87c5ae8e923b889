/*
 * Builds ready-to-play matches and handles what follows them: paying a reward pack, and choosing
 * between an advert and a review prompt. A seed drives the match path: it picks two catalogue
 * squads, which become a simulation, which goes into a setup owned by the factory. The friendly is
 * simulated in full before it is shown, while the cup tie starts with a fresh interactive result.
 * The factory, the gate and the leave action each prefer an explicitly set context and otherwise
 * look one up through the object itself, at the time of use.
 */
#include "matchview/matchscreens.h"

#include "base/localization.h"
#include "base/random.h"
#include "cards/carddao.h"
#include "match/matchsimulator.h"
#include "match/simulationhelper.h"
#include "matchview/matchviewcontext.h"
#include "packs/playerstats.h"
#include "rewards/rewarditem.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <algorithm>

namespace zorv::matchview {

// Picks one card for each starting slot in slot order, so an earlier slot has first claim on a
// player. An unknown formation name falls back to the first in the list, which must therefore not
// be empty.
std::shared_ptr<squad::SquadBuilder> MatchFactory::catalogueSquad(const squad::FormationDao& formations,
                                                                  const cards::CardDao& cardDao,
                                                                  const QString& formationName, int offset) {
    auto formation = formations.find(formationName);
    if (!formation) formation = formations.formationList().front();
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> players;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot) {
        const QString& position = formation->positionName(slot);
        std::vector<cards::CardPtr> fitting;
        for (const auto& card : cardDao.cards()) {
            // One player can have several cards, so the check goes by playerId and not by card id;
            // otherwise two cards of the same player could start together.
            if (card->position == position && card->overall >= 75 && card->overall <= 86 && card->club &&
                !players.count(card->playerId))
                fitting.push_back(card);
        }
        if (fitting.empty()) {
            // A zero holds the place of a slot nobody fits, so later ids stay lined up with their
            // slots.
            ids.push_back(0);
            continue;
        }
        // Stable, so cards of equal rating keep their catalogue order and a given offset finds the
        // same card each time.
        std::stable_sort(fitting.begin(), fitting.end(),
                         [](const auto& a, const auto& b) { return a->overall > b->overall; });
        // The remainder wraps the offset into the list: 45 with 12 candidates gives index 9, the
        // tenth best.
        const auto& pick = fitting[static_cast<std::size_t>(offset) % fitting.size()];
        players.insert(pick->playerId);
        ids.push_back(pick->id);
    }
    return match::SimulationHelper::makeSquadBuilder(formation, ids, nullptr, cardDao);
}

std::shared_ptr<match::MatchSimulation>
MatchFactory::catalogueSimulation(int seed, const squad::SquadContext& context) {
    if (!context.formations || !context.cardDao) return nullptr;
    base::Random random(seed);
    // The two draws sit in separate statements, so their order is fixed and a seed reproduces both
    // squads.
    const auto first = catalogueSquad(*context.formations, *context.cardDao, QStringLiteral("4-3-3"),
                                      static_cast<int>(random.nextInt(40)));
    const auto second = catalogueSquad(*context.formations, *context.cardDao, QStringLiteral("4-4-2"),
                                       static_cast<int>(40 + random.nextInt(40)));
    // A team takes the club badge of its card in slot 0; with that slot empty it has no badge.
    auto badgeOf = [](const squad::SquadBuilder& s) -> std::optional<std::int64_t> {
        const auto& card = s.cardAt(0);
        if (!card) return std::nullopt;
        return card->sbClubId();
    };
    match::TeamSquad mine{base::Localization::text(QStringLiteral("friendly_team_mine")), badgeOf(*first),
                          first};
    match::TeamSquad theirs{base::Localization::text(QStringLiteral("friendly_team_opponent")),
                            badgeOf(*second), second};
    return std::make_shared<match::MatchSimulation>(std::move(mine), std::move(theirs));
}

const MatchViewContext& MatchFactory::context() const {
    return m_context ? *m_context : MatchViewContext::of(this);
}

MatchSetup* MatchFactory::friendlyTestMatch(int seed) {
    const auto& context = squad::SquadContext::of(this);
    auto simulation = catalogueSimulation(seed, context);
    if (!simulation) return nullptr;
    // The player's own squad plays once its eleven are complete, so the match counts for the cards
    // the player owns (evolutions, objectives); until then a catalogue side stands in.
    if (context.formations && context.cardDao) {
        // The swap has to come before makeSimulator below, so that the result is simulated with
        // the squad that plays.
        auto mine = squad::SquadPersistorImpl::loadSavedSquad(QStringLiteral("friendly"), false, false, true,
                                                              context.sources());
        if (mine && mine->startersComplete()) simulation->myTeam.squadBuilder = std::move(mine);
    }
    // cardDao cannot be null here: catalogueSimulation has already returned null without one.
    auto result = simulation->makeSimulator(seed, *context.cardDao)->simulateMatch(true);
    auto* setup =
        new MatchSetup(base::Localization::text(QStringLiteral("friendly_test_match")), simulation, result,
                       this); // the factory keeps it, so no script collection takes it early
    setup->friendly = true;
    // Reported to the context the factory reads when the match ends.
    setup->onFinish = [squad = simulation->myTeam.squadBuilder, factory = QPointer<const MatchFactory>(this)](
                          const match::MatchSimulationResult& played) {
        const auto& report = (factory ? factory->context() : MatchViewContext::standAlone()).matchPlayed;
        if (report && squad) report(*squad, match::MatchType::FRIENDLY, played);
    };
    return setup;
}

MatchSetup* MatchFactory::liveCupMatch(int seed) {
    auto simulation = catalogueSimulation(seed, squad::SquadContext::of(this));
    if (!simulation) return nullptr;
    // No simulator runs here, unlike in the friendly: the result gets just the seed and the
    // interactive flag.
    auto result = std::make_shared<match::MatchSimulationResult>(seed);
    result->interactive = true;
    auto* setup = new MatchSetup(base::Localization::text(QStringLiteral("friendly_test_match")), simulation,
                                 result, this);
    setup->cupMatchInfo =
        CupMatchInfo{std::make_shared<CupManager>(), false, std::nullopt, std::nullopt, true};
    return setup;
}

void MatchRewardGate::setMatch(MatchObservableObject* match) {
    // Setting the same match again must not connect a second time, or one finish would call
    // matchEnded twice.
    if (m_match == match) return;
    // Without this the former match could still pay out through this gate.
    if (m_match) disconnect(m_match, nullptr, this, nullptr);
    m_match = match;
    if (m_match) connect(m_match, &MatchObservableObject::matchFinished, this, &MatchRewardGate::matchEnded);
    Q_EMIT matchChanged();
}

QVariantMap MatchRewardGate::rewardView() const {
    return rewards::PackRewardItem::make(rewards::RewardServices::of(this), m_packCode)->getView();
}

void MatchRewardGate::matchEnded() {
    // The win flag has to be set before the finish arrives. Nothing here clears m_stored, so a
    // gate pays at most one pack.
    if (m_win && !m_stored) {
        m_stored = true; // before the store, so a re-entrant finish never stores twice
        (m_context ? *m_context : MatchViewContext::of(this)).storeRewardPack(m_packCode);
        // Comes after m_stored is set, because the stored property shares this signal and must
        // already read true when it fires.
        setShowReward(true);
    }
}

void MatchRewardGate::setShowReward(bool show) {
    if (m_showReward == show) return;
    m_showReward = show;
    Q_EMIT showRewardChanged();
}

bool ShowMatchActions::screenDisappeared(bool won, bool offerAd) {
    const auto& context = m_context ? *m_context : MatchViewContext::of(this);
    // The advert is tried whether or not the match was won, and a shown one rules out the review
    // prompt.
    const bool adShown = offerAd && context.showInterstitialIfDue && context.showInterstitialIfDue();
    if (adShown || !won) return false;
    // Exactly 100 opened packs is not enough; 101 is the first count that passes.
    if (!context.openedPacks || context.openedPacks() <= 100) return false;
    if (context.requestReview) context.requestReview();
    return true;
}

} // namespace zorv::matchview
