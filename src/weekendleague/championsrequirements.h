#pragma once

#include "sbc/requirement.h"

#include <cstdint>
#include <map>

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::weekendleague {

// Exactly `count` of the 23 slots (eleven starters, twelve on the bench) hold a card.
class FutAnyPlayersRequirement : public sbc::SBCRequirement {
public:
    explicit FutAnyPlayersRequirement(int count)
        : count(count) {}
    const int count;
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
};

// No starter is still out injured (a "Stats" row of the league with injury 1 or more).
class FutChampionsHealthyRequirements : public sbc::SBCRequirement {
public:
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
};

// No starter is suspended (two yellow cards, or sent off in the last match).
class FutChampionsNoSuspensionRequirements : public sbc::SBCRequirement {
public:
    QString description(const squad::SquadBuilder* squad) const override;
    bool isFulfilled(const squad::SquadBuilder& squad) const override;
};

// The pitch marks of the league's card statuses by inventory id (match::MatchMask codes:
// 1 injured, 2 sent off, 3 one yellow card, 4 two or more).
std::map<std::int64_t, int> championsMasks();
// Replaces the squad's marks with them.
void applyChampionsMasks(squad::SquadBuilder& squad);

} // namespace zorv::weekendleague
