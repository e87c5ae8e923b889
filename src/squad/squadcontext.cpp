/*
 * Gives squad code its catalogues and club callbacks, either from the context found through a
 * screen's engine or from one stand-alone context shared by the whole process.
 */
#include "squad/squadcontext.h"

#include "base/screenservices.h"
#include "cards/catalogue.h"

namespace zorv::squad {

SquadCardSources SquadContext::sources() const {
    SquadCardSources s;
    s.formations = formations;
    s.catalogue = cardDao;
    // The three callbacks are unset in the stand-alone context, which fills in only the two
    // catalogue pointers.
    s.ownedCard = ownedCard;
    s.proPlayerCard = proPlayerCard;
    s.mainSquadSaved = mainSquadSaved;
    return s;
}

const SquadContext& SquadContext::standalone() {
    // Built on first use: the shipped catalogues, no owned cards.
    static const SquadContext* context = [] {
        auto* c = new SquadContext();
        // The context holds bare pointers, so the owners are static too: as plain locals they
        // would free both catalogues when the lambda returns.
        static auto formations = FormationDao::loadShipped();
        static auto catalogue = cards::ShippedCatalogue::loadOrStop();
        c->formations = formations.get();
        c->cardDao = catalogue.cardDao.get();
        return c;
    }();
    return *context;
}

const SquadContext& SquadContext::of(const QObject* screenObject) {
    return base::serviceOf<SquadContext>(screenObject);
}

} // namespace zorv::squad
