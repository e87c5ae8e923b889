#include "clans/clancache.h"

#include "clans/clanmodel.h"
#include "proplayer/proplayerclancache.h"

namespace zorv::clans {

namespace {
QString& clanIdHeld() {
    static QString id;
    return id;
}
} // namespace

QString currentClanId() {
    return clanIdHeld();
}

void updateProPlayerClanCache(const Clan* clan) {
    auto& cache = proplayer::ProPlayerClanCache::shared();
    clanIdHeld() = clan ? clan->clanId() : QString();
    if (!clan) return cache.clear();
    proplayer::ProPlayerClanResult r;
    const auto& badge = *clan->customBadge();
    r.clanBadge1 = badge.packPartInfos();
    r.clanBadge2 = badge.packColors(ui::BadgePartType::PATTERN);
    r.clanBadge3 = badge.packColors(ui::BadgePartType::SHAPE);
    r.clanName1 = clan->name1();
    r.clanName2 = clan->name2();
    r.clanUpg2Lvl = clan->upgrade2Lvl();
    r.clanUpg3Lvl = clan->upgrade3Lvl();
    cache.setResult(r);
}

} // namespace zorv::clans
