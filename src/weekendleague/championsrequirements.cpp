/*
 * Checks a squad against the league's rules and marks its cards with their league status. The two
 * status rules share noStarterFails, which matches the squad's starters against the league rows
 * that CareerDao reads, while the card count looks at the squad alone. The pitch marks come from
 * the same rows, so those rows have to be up to date before any of this is asked.
 */
#include "weekendleague/championsrequirements.h"
#include "weekendleague/championslog.h"

#include "base/localization.h"
#include "match/changeablematchminutemaker.h"
#include "squad/squadbuilder.h"
#include "weekendleague/championsdaos.h"

#include <QDebug>

#include <algorithm>

namespace zorv::weekendleague {
namespace {
// The first league row of a starter that fails the test decides.
bool noStarterFails(const squad::SquadBuilder& squad, bool (*fails)(const CareerSquadPlayer&)) {
    // Rows without an inventory id are skipped, and a starter without a row passes. The bench is
    // not looked at. The rows are read again on each call, so a change in them shows at the next
    // check.
    const auto starters = squad.startingInventoryIds();
    for (const auto& row : CareerDao().getLeaguePlayers()) {
        const std::int64_t id = row.inventoryId.value_or(0);
        if (id == 0 || std::find(starters.begin(), starters.end(), id) == starters.end()) continue;
        if (fails(row)) return false;
    }
    return true;
}
} // namespace

QString FutAnyPlayersRequirement::description(const squad::SquadBuilder*) const {
    return base::Localization::format(QStringLiteral("req_fut_any_players"), {count},
                                      QStringLiteral("LocalizableRequirements"));
}

bool FutAnyPlayersRequirement::isFulfilled(const squad::SquadBuilder& squad) const {
    int filled = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot)
        if (squad.hasCardAt(slot)) ++filled;
    // An exact match, not a minimum: with count 18, a squad of 19 cards fails.
    return filled == count;
}

QString FutChampionsHealthyRequirements::description(const squad::SquadBuilder*) const {
    return base::Localization::text(QStringLiteral("req_healthy"), QStringLiteral("LocalizableRequirements"));
}

bool FutChampionsHealthyRequirements::isFulfilled(const squad::SquadBuilder& squad) const {
    return noStarterFails(squad, [](const CareerSquadPlayer& p) { return p.injury.value_or(0) >= 1; });
}

QString FutChampionsNoSuspensionRequirements::description(const squad::SquadBuilder*) const {
    return base::Localization::text(QStringLiteral("req_no_suspension"),
                                    QStringLiteral("LocalizableRequirements"));
}

bool FutChampionsNoSuspensionRequirements::isFulfilled(const squad::SquadBuilder& squad) const {
    return noStarterFails(squad, [](const CareerSquadPlayer& p) {
        // Absent counts read as 0, so one yellow card alone does not suspend a player.
        return p.yellows.value_or(0) == 2 || p.red.value_or(0) == 1;
    });
}

// One mark per card, by priority: injury, then red card, then yellow cards. A player who is
// injured and also sent off shows only as injured. Rows with none of these get no entry.
std::map<std::int64_t, int> championsMasks() {
    std::map<std::int64_t, int> masks;
    for (const auto& row : CareerDao().getLeaguePlayers()) {
        const std::int64_t id = row.inventoryId.value_or(0);
        if (row.injury.value_or(0) >= 1)
            masks[id] = match::kMaskInjured;
        else if (row.red.value_or(0) >= 1)
            masks[id] = match::kMaskSentOff;
        else if (row.yellows.value_or(0) == 1)
            masks[id] = match::kMaskBooked;
        else if (row.yellows.value_or(0) >= 2)
            masks[id] = match::kMaskBookedAgain;
    }
    return masks;
}

void applyChampionsMasks(squad::SquadBuilder& squad) {
    const auto masks = championsMasks();
    qCDebug(lc::weekendleague) << "Masks: " << masks.size();
    squad.replaceMasks(masks);
}

} // namespace zorv::weekendleague
