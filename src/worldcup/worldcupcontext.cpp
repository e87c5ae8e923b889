#include "worldcup/worldcupcontext.h"

#include "base/paths.h"
#include "cards/catalogue.h"
#include "squad/squadcontext.h"

namespace zorv::worldcup {

namespace {
WorldCupContext* g_installed = nullptr;

WorldCupContext& standAlone() {
    static WorldCupContext context = [] {
        WorldCupContext c;
        const auto& squads = squad::SquadContext::standalone();
        static auto clubs = cards::shipped::loadClubs();
        static auto nations = cards::shipped::loadNations();
        c.catalogue = {squads.cardDao, clubs.get(), nations.get(), squads.formations};
        return c;
    }();
    // The documents folder may change between tests; the store follows it.
    context.folder = base::Paths::documentsDir();
    return context;
}
} // namespace

WorldCupContext& WorldCupContext::shared() {
    return g_installed ? *g_installed : standAlone();
}

void WorldCupContext::install(WorldCupContext* context) {
    g_installed = context;
}

} // namespace zorv::worldcup
