/*
 * Supplies the services behind the cup screens, either looked up from a screen object or as one
 * fallback built once per process.
 */
#include "worldcup/worldcupcontext.h"

#include "base/paths.h"
#include "base/screenservices.h"
#include "cards/catalogue.h"
#include "squad/squadcontext.h"

namespace zorv::worldcup {

const WorldCupContext& WorldCupContext::unwired() {
    static WorldCupContext context = [] {
        WorldCupContext c;
        const auto& squads = squad::SquadContext::standalone();
        // Static because the catalogue keeps raw pointers taken from these two owners, which must
        // therefore outlive the initialiser.
        static auto clubs = cards::shipped::loadClubs();
        static auto nations = cards::shipped::loadNations();
        c.catalogue = {squads.cardDao, clubs.get(), nations.get(), squads.formations};
        return c;
    }();
    // The documents folder may change between tests; the store follows it.
    context.folder = base::Paths::documentsDir();
    return context;
}

const WorldCupContext& WorldCupContext::of(const QObject* screenObject) {
    return base::serviceOf<WorldCupContext>(screenObject);
}

} // namespace zorv::worldcup
