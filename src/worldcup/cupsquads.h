#pragma once

#include "cards/carddao.h"
#include "squad/bestsquad.h"
#include "worldcup/scoresmanager.h"

#include <map>
#include <vector>

namespace zorv::worldcup {

// Rival squads from the card catalogue: a club's men's cards on the best formation. The squad that
// takes the pitch plays at the cup's configured strength of its team.
class CatalogueSquadGenerator : public SquadGenerator {
public:
    CatalogueSquadGenerator(const std::vector<cards::CardPtr>& catalogue,
                            const cards::CardLookupProvider& lookup, const squad::FormationMap& formations)
        : m_catalogue(catalogue)
        , m_lookup(lookup)
        , m_formations(formations) {}

    // The filled slots of the club's best squad in slot order, starters first; a club that cannot
    // field eleven men throws std::runtime_error.
    std::vector<std::int64_t> cardIds(std::int64_t teamId) const override;
    std::shared_ptr<const squad::SimulatorSquad> squad(const WCTeam& team, int overall) const override;

private:
    const std::vector<cards::CardPtr>& m_catalogue;
    const cards::CardLookupProvider& m_lookup;
    const squad::FormationMap& m_formations;
    // The best squad of each team's card list, found once: a rival's cards do not change during a
    // cup, and finding it again for each of its matches was most of a simulated cup's time.
    mutable std::map<std::vector<std::int64_t>, std::shared_ptr<squad::SquadBuilder>> m_bestSquads;
};

} // namespace zorv::worldcup
