#pragma once

#include "evolutions/evolutionmatchevent.h"
#include "evolutions/evolutionutils.h"

#include <memory>

namespace zorv::evolutions {

// Where finished matches reach the evolutions: the event hub calls `processEvent` for every match a
// mode reports, after the season objectives. Points go to the current level's tasks of every
// unfinished evolution whose card started the match; nothing is capped and no level is finished.
class EvolutionsProgressService {
public:
    EvolutionsProgressService(const EvolutionsManager& manager, OwnedCardLookup ownedCard,
                              EvolutionsProgressDao& dao)
        : m_manager(manager)
        , m_ownedCard(std::move(ownedCard))
        , m_dao(dao) {}
    // Over the game's own progress table and the player's club.
    EvolutionsProgressService(const EvolutionsManager& manager, const packs::CardService& cardService);

    void processEvent(const EvolutionMatchEvent& event);
    // The event hub's one call per finished match: the squad that played, its mode and the result.
    void processMatch(const squad::SquadBuilder& squad, match::MatchType matchType,
                      const match::MatchSimulationResult& result) {
        processEvent(makeEvolutionMatchEvent(squad, matchType, result));
    }

private:
    const EvolutionsManager& m_manager;
    OwnedCardLookup m_ownedCard;
    std::unique_ptr<EvolutionsProgressDao> m_ownDao;
    EvolutionsProgressDao& m_dao;
};

} // namespace zorv::evolutions
