#include "weekendleague/championscontext.h"

namespace zorv::weekendleague {
namespace {
ChampionsContext* installed = nullptr;

ChampionsContext& standAlone() {
    static ChampionsContext context = [] {
        ChampionsContext c;
        c.cloud = [] { return online::simulationAppCloud(); };
        c.isPlayerIdentified = [] { return false; };
        c.claimOnce = [](const QString& key, const rewards::RewardList& list) {
            return rewards::RewardLedger().claimOnce(key, list);
        };
        return c;
    }();
    return context;
}
} // namespace

ChampionsContext& ChampionsContext::shared() {
    return installed ? *installed : standAlone();
}

void ChampionsContext::install(ChampionsContext* context) {
    installed = context;
}

} // namespace zorv::weekendleague
