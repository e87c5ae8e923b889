#pragma once

#include "evolutions/evolutionsmanager.h"
#include "evolutions/planedevolutionsdao.h"
#include "packs/inventorycard.h"

#include <vector>

namespace zorv::cards {
class CardDao;
}

namespace zorv::evolutions {

// The planner's state: a catalogue card (owned or not) and the chain of evolutions planned for it.
// It only simulates; the one thing it writes is a saved plan. With no card chosen the chain is
// empty, and the chain never holds an id twice.
class EvolutionPlanner {
public:
    explicit EvolutionPlanner(const EvolutionsManager& manager)
        : m_manager(manager) {}

    const packs::InventoryCardPtr& chosenCard() const { return m_chosenCard; }
    const std::vector<std::int64_t>& usedEvoIds() const { return m_usedEvoIds; }
    int cardVersion() const { return m_cardVersion; }
    bool canSave() const { return m_chosenCard && !m_usedEvoIds.empty(); }

    // The chosen card as it would be after the whole chain; the card itself for an empty chain.
    // Only its catalogue card counts. Nothing without a chosen card.
    packs::InventoryCardPtr evolvedCard() const;
    // The chosen catalogue card taken through `ids`; evolutions the catalogue lacks add nothing.
    packs::InventoryCardPtr simulate(const std::vector<std::int64_t>& ids) const;
    // The evolutions the evolved card may start next, not yet in the chain, by ascending id.
    std::vector<EvolutionGroupPtr> eligibleEvolutions() const;

    // Appends the group when it is new to the chain and the evolved card may start it.
    bool addEvolution(const EvolutionGroup& group);
    // Cuts the chain before the first occurrence of the id: later evolutions were chosen for a
    // card that had gone through it.
    void removeEvolution(std::int64_t evoId);
    void resetCard();
    // Stores the chain as a new plan; false (nothing stored) without a card or a chain.
    bool savePlan(PlanedEvolutionsDao& dao) const;
    // A fresh copy of the catalogue card becomes the chosen card, with an empty chain.
    void chooseCard(const cards::CardPtr& card);
    // The plan's card and chain; ignored (false) when the catalogue no longer has the card.
    bool loadPlan(const PlannedEvolution& plan, const cards::CardDao& cardDao);

    // The cards the selector offers: every catalogue card but the goalkeepers, in catalogue order.
    static std::vector<cards::CardPtr> selectableCards(const cards::CardDao& cardDao);

private:
    const EvolutionsManager& m_manager;
    packs::InventoryCardPtr m_chosenCard;
    std::vector<std::int64_t> m_usedEvoIds;
    int m_cardVersion = 0;
};

} // namespace zorv::evolutions
