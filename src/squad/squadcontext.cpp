#include "squad/squadcontext.h"

#include "cards/catalogue.h"

namespace zorv::squad {

namespace {

SquadContext*& installed() {
    static SquadContext* context = nullptr;
    return context;
}

// Built on first use when nothing was installed: the shipped catalogues, no owned cards.
SquadContext& standalone() {
    static SquadContext* context = [] {
        auto* c = new SquadContext();
        static auto formations = FormationDao::loadShipped();
        static auto catalogue = cards::ShippedCatalogue::loadOrStop();
        c->formations = formations.get();
        c->cardDao = catalogue.cardDao.get();
        return c;
    }();
    return *context;
}

} // namespace

SquadCardSources SquadContext::sources() const {
    SquadCardSources s;
    s.formations = formations;
    s.catalogue = cardDao;
    s.ownedCard = ownedCard;
    s.proPlayerCard = proPlayerCard;
    return s;
}

SquadContext& SquadContext::shared() {
    return installed() ? *installed() : standalone();
}

void SquadContext::install(SquadContext* context) {
    installed() = context;
}

} // namespace zorv::squad
