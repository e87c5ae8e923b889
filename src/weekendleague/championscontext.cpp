/*
 * Supplies the league screens with their dependencies, either found through a screen object's
 * services or taken from one shared fallback context that lives for the whole process.
 */
#include "weekendleague/championscontext.h"

#include "base/screenservices.h"
#include "weekendleague/futchampionsstate.h"

namespace zorv::weekendleague {
const ChampionsContext& ChampionsContext::unwired() {
    // Built on first use, its record over the standard defaults, and never released.
    static const ChampionsContext* context = [] {
        auto* c = new ChampionsContext;
        c->state = std::make_shared<FutChampionsObservableData>();
        c->cloud = [] { return online::simulationAppCloud(); };
        c->isPlayerIdentified = [] { return false; };
        c->claimOnce = [](const QString& key, const rewards::RewardList& list) {
            return rewards::RewardLedger().claimOnce(key, list);
        };
        // Functions not set above, such as displayName, kit and nextRand, are empty here; calling
        // an empty std::function throws, so test first.
        return c;
    }();
    return *context;
}

const ChampionsContext& ChampionsContext::of(const QObject* screenObject) {
    return base::serviceOf<ChampionsContext>(screenObject);
}

} // namespace zorv::weekendleague
