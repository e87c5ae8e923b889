#pragma once

#include "draft/draftlines.h"

#include <memory>

namespace zorv::cards {
class CardLookupProvider;
}
namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::draft {

// How far a fixed offer can take a squad on a formation: a squad actually built from it (a local
// search over the options of every slot and the managers, scored by the squad's own rules) and an
// upper bound no squad of the offer can pass (the best option of every slot, full chemistry). The
// best squad of the offer scores between the two.
struct OfferReach {
    int found = 0;
    int upperBound = 0;
    std::shared_ptr<squad::SquadBuilder> squad;
};

OfferReach searchOffer(const OneDraftDrawer& offer, const squad::SBFormationPtr& formation,
                       const cards::CardLookupProvider& cardDao);

} // namespace zorv::draft
