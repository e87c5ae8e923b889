/*
 * Flattens a clan into the plain indexes and levels that the pro player cache holds, and supplies
 * the functions that later turn such a result into a name and bonus totals. The readers work from
 * the stored result alone, so they need no Clan object.
 */
#include "clans/clancache.h"

#include "clans/clanhelper.h"
#include "clans/clanmodel.h"
#include "clans/clanupgrades.h"
#include "proplayer/proplayerclancache.h"

namespace zorv::clans {

void updateProPlayerClanCache(const proplayer::ProPlayerClanCache& cache, const Clan* clan) {
    // The id is set ahead of the null check, so a player without a clan gets an empty id before
    // the rest is cleared.
    cache.setClanId(clan ? clan->clanId() : QString());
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

proplayer::ProPlayerClanReaders proPlayerClanReaders() {
    proplayer::ProPlayerClanReaders readers;
    // The indexes come from the server's record: the word table checks them.
    readers.name = [](const proplayer::ProPlayerClanResult& r) {
        return ClanHelper::clanName(r.clanName1.value_or(0), r.clanName2.value_or(0));
    };
    readers.taskBonus = [](const proplayer::ProPlayerClanResult& r) {
        proplayer::ClanBonusLine line;
        for (const auto& upgrade : ClanUpgrade::makeUpgrades(nullptr)) {
            // An upgrade without a typed clan bonus adds nothing. Bonuses of the same type add up,
            // and a level absent from the result counts as 0.
            if (!upgrade.clanBonus1 || !upgrade.clanBonus1->clanBonusType) continue;
            const auto type = *upgrade.clanBonus1->clanBonusType;
            if (type == ClanBonusType::PRO_POINTS)
                line.points += upgrade.clanBonus1->valueAt(r.clanUpg3Lvl.value_or(0)).value_or(0);
            else if (type == ClanBonusType::PRO_EXP)
                line.exp += upgrade.clanBonus1->valueAt(r.clanUpg2Lvl.value_or(0)).value_or(0);
        }
        return line;
    };
    return readers;
}

} // namespace zorv::clans
