#pragma once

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

    void processEvent(const EvolutionMatchEvent& event);

private:
    const EvolutionsManager& m_manager;
    OwnedCardLookup m_ownedCard;
    std::unique_ptr<EvolutionsProgressDao> m_ownDao;
    EvolutionsProgressDao& m_dao;
};

} // namespace zorv::evolutions
