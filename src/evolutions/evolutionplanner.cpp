/*
 * Works out what a chosen catalogue card would become after a chain of evolutions. The state is
 * the card plus an ordered list of evolution ids; the evolved card is not stored but recomputed
 * through simulate() on request. Both the eligible list and addEvolution() judge a group against
 * that recomputed card, so the order of the chain matters. chooseCard() or loadPlan() has to
 * succeed first: without a card nothing is eligible, added or saved.
 */
#include "evolutions/evolutionplanner.h"

#include "base/logging.h"
#include "cards/carddao.h"
#include "evolutions/evolutionutils.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <set>

namespace zorv::evolutions {

namespace {
// Used for debug output: ids 3 and 7 give [3, 7], an empty chain gives [].
QString listText(const std::vector<std::int64_t>& ids) {
    QStringList parts;
    for (const auto id : ids)
        parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
} // namespace

packs::InventoryCardPtr EvolutionPlanner::simulate(const std::vector<std::int64_t>& ids) const {
    if (!m_chosenCard) return nullptr;
    // An empty list still yields a newly made card, unlike evolvedCard(), which then hands out the
    // planner's own object.
    if (ids.empty()) return std::make_shared<packs::InventoryCard>(m_chosenCard->card);
    // Every level of the last one too; an id the catalogue lost (downloaded content gone) is
    // skipped instead of stopping the planner.
    return EvolutionUtils::makeEvolvedCardToLevel(m_manager, *m_chosenCard, ids,
                                                  std::numeric_limits<std::int64_t>::max());
}

packs::InventoryCardPtr EvolutionPlanner::evolvedCard() const {
    qCDebug(lc::evolutions).noquote() << "getEvolvedCard: " + listText(m_usedEvoIds);
    if (!m_chosenCard) return nullptr;
    if (m_usedEvoIds.empty()) return m_chosenCard;
    return simulate(m_usedEvoIds);
}

std::vector<EvolutionGroupPtr> EvolutionPlanner::eligibleEvolutions() const {
    qCDebug(lc::evolutions).noquote() << "getEgligableEvolutions";
    std::vector<EvolutionGroupPtr> kept;
    if (const auto card = evolvedCard()) {
        const std::set<std::int64_t> used(m_usedEvoIds.begin(), m_usedEvoIds.end());
        // The check for levels comes before isEligible(), so a group without them is never asked.
        for (const auto& [id, group] : m_manager.items)
            if (!used.count(id) && group->evolutionLevels && group->isEligible(*card)) kept.push_back(group);
    }
    // Sorting by id keeps the result independent of the order in which the catalogue's container
    // is walked.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    qCDebug(lc::evolutions).noquote() << "getEgligableEvolutions: " + QString::number(kept.size());
    return kept;
}

bool EvolutionPlanner::addEvolution(const EvolutionGroup& group) {
    if (std::find(m_usedEvoIds.begin(), m_usedEvoIds.end(), group.id) != m_usedEvoIds.end()) return false;
    // The test uses the card after the current chain: a group capped at overall 80 is refused once
    // earlier evolutions have lifted the card to 82.
    const auto card = evolvedCard();
    if (!card || !group.evolutionLevels || !group.isEligible(*card)) return false;
    auto next = m_usedEvoIds;
    next.push_back(group.id);
    qCDebug(lc::evolutions).noquote() << "prev usedEvoIds " + listText(m_usedEvoIds);
    qCDebug(lc::evolutions).noquote() << "new usedEvoIds " + listText(next);
    m_usedEvoIds = std::move(next);
    ++m_cardVersion;
    return true;
}

void EvolutionPlanner::removeEvolution(std::int64_t evoId) {
    // Removing 9 from 4, 9, 2 leaves only 4. For an id not in the chain find() gives end() and the
    // erase does nothing.
    const auto it = std::find(m_usedEvoIds.begin(), m_usedEvoIds.end(), evoId);
    m_usedEvoIds.erase(it, m_usedEvoIds.end());
}

void EvolutionPlanner::resetCard() {
    m_chosenCard.reset();
    m_usedEvoIds.clear();
}

bool EvolutionPlanner::savePlan(PlanedEvolutionsDao& dao) const {
    // canSave() also guarantees that m_chosenCard is set for the dereference below.
    if (!canSave()) return false;
    dao.insertPlan(m_chosenCard->getCardId(), m_usedEvoIds);
    return true;
}

void EvolutionPlanner::chooseCard(const cards::CardPtr& card) {
    if (!card) return;
    m_chosenCard = std::make_shared<packs::InventoryCard>(card);
    m_usedEvoIds.clear();
}

bool EvolutionPlanner::loadPlan(const PlannedEvolution& plan, const cards::CardDao& cardDao) {
    const auto& ids = cardDao.cardIds();
    const auto it = ids.find(plan.cardId);
    // Returning before any member is written leaves the current card and chain intact when a plan
    // is refused.
    if (it == ids.end() || !it->second) return false;
    m_chosenCard = std::make_shared<packs::InventoryCard>(it->second);
    // A stored plan from before ids were kept unique still never gives the chain an id twice.
    m_usedEvoIds.clear();
    // The first occurrence wins: 5, 8, 5 loads as 5, 8. Ids the catalogue lacks stay in the chain,
    // and simulate() passes over them.
    for (const auto id : plan.evolutionIds)
        if (std::find(m_usedEvoIds.begin(), m_usedEvoIds.end(), id) == m_usedEvoIds.end())
            m_usedEvoIds.push_back(id);
    ++m_cardVersion;
    return true;
}

std::vector<cards::CardPtr> EvolutionPlanner::selectableCards(const cards::CardDao& cardDao) {
    std::vector<cards::CardPtr> out;
    for (const auto& card : cardDao.cards())
        if (card && !card->isGoalkeeper()) out.push_back(card);
    return out;
}

} // namespace zorv::evolutions
