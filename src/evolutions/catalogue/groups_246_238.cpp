// The built-in evolution groups 246 down to 238, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends nine groups to the caller's vector, each built in one nested expression that takes an
// id, a name, a list of requirements and a list of levels. A level in turn bundles a kind, its
// bonuses and its objectives. Each group is complete before push_back runs, so an exception
// partway leaves the earlier groups in the vector. Nothing clears the vector or looks for repeats,
// so a second call on it appends all nine again. Ids are written out by hand and do not follow
// from the position in the vector.
void addGroups246to238(std::vector<EvolutionGroupPtr>& out) {
    // The OVERALL amounts add up across levels to 2 + 2 + 2 + 1 + 1 = 8, each with the limit 94.
    // The 98 in the DEF_SPE requirement is separate from the 92 in the DEF_SPE bonuses, so
    // changing one does not move the other.
    out.push_back(group(246, "Destroyer", {maxOverall(91), maxAttr(B::DEF_SPE, 98), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 4, 89), bonus(B::PAS_KIC, 6, 91), bonus(B::DRI_REF, 2, 92), bonus(B::DEF_SPE, 1, 92)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 4, 91), bonus(B::PHY_POS, 10, 94)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 3, 89), bonus(B::DEF_SPE, 3, 92)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAS_KIC, 4, 91), bonus(B::DEF_SPE, 2, 92)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PHY_POS, 8, 94)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // The SHO_HAN limit differs by level, 91 in the first and 94 in the last, so those two bonuses
    // cannot be merged into one of 13 without losing the lower step. DRI_REF is raised in every
    // level, 5 + 18 + 1 + 1 = 25.
    out.push_back(group(245, "Jeddah's Hero", {maxOverall(92), maxAttr(B::PAS_KIC, 98), maxAttr(B::DRI_REF, 98), maxAttr(B::PHY_POS, 87), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 8, 94), bonus(B::SHO_HAN, 6, 91), bonus(B::DRI_REF, 5, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 10, 94), bonus(B::DRI_REF, 18, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 10, 94), bonus(B::DRI_REF, 1, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::TOTS_EVO, {bonus(B::PAS_KIC, 2, 94), bonus(B::SHO_HAN, 7, 94), bonus(B::DRI_REF, 1, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // All of the OVERALL gain sits in the first level, so an edit to later levels leaves it alone.
    // DRI_REF gets 1 + 6 + 30 = 37, and its limit drops from 94 to 92 for the large last step.
    out.push_back(group(244, "Main Man", {maxOverall(92), maxAttr(B::PAC_DIV, 95), maxAttr(B::DRI_REF, 98), maxAttr(B::PHY_POS, 89), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 94), bonus(B::PAC_DIV, 5, 91), bonus(B::DRI_REF, 1, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 10, 94), bonus(B::DRI_REF, 6, 94)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 10, 90), bonus(B::PHY_POS, 15, 88)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 30, 92), bonus(B::PHY_POS, 13, 88)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAS_KIC, 10, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // The PAC_DIV bonuses use the two-argument form and so state no limit: 20 + 20 = 40 in total.
    // Adding a third number there would change the rule and not just the amount.
    out.push_back(group(243, "Fata Morgana", {maxOverall(92), maxAttr(B::DRI_REF, 98), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::PAC_DIV, 20), bonus(B::PAS_KIC, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::SHO_HAN, 3, 94)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 20), bonus(B::DRI_REF, 5, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The entry bound here is a minimum overall, where the longer groups around it set a maximum.
    // One level carries the whole group, so no EVOLUTIONS1 step comes first. The number in the
    // name and in the level kind are separate literals and have to be kept matching by hand.
    out.push_back(group(242, "TOTS Retro 20 IV", {minOverall(45)}, {
        level(K::TOTS_20, {bonus(B::PHY_POS, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Retro numbers do not follow the ids: 242, 241 and 240 pair with 20, 18 and 19, so the kind
    // cannot be worked out from the id.
    out.push_back(group(241, "TOTS Retro 18 IV", {minOverall(45)}, {
        level(K::TOTS_18, {bonus(B::DEF_SPE, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Differs from the other two retro groups only in id, name, level kind and the attribute that
    // gets the single point.
    out.push_back(group(240, "TOTS Retro 19 IV", {minOverall(45)}, {
        level(K::TOTS_19, {bonus(B::DRI_REF, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // PAC_DIV is raised in levels one, three and five, 8 + 8 + 8 = 24 with the limit 96 each time.
    // The last two levels each list a PLAY and a WIN objective, with separate counts.
    out.push_back(group(239, "Canonize Me Captain", {maxOverall(91), maxAttr(B::SHO_HAN, 90), maxAttr(B::DRI_REF, 98), maxAttr(B::PHY_POS, 85), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 8, 96)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::SHO_HAN, 5, 89), bonus(B::DRI_REF, 2, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 8, 96), bonus(B::PAS_KIC, 4, 90), bonus(B::DRI_REF, 4, 93)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::SHO_HAN, 3, 89), bonus(B::DRI_REF, 20, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::WIN, M::TOURNAMENT, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 8, 96), bonus(B::PAS_KIC, 5, 90)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::WIN, M::TOURNAMENT, 1)}),
    }));
    // Amounts here are far larger than the room left under their limits: an overall of 92 plus 44
    // would be 136 against a limit of 94. The limit therefore matters more to the outcome than the
    // exact amount, and dropping it would change the group completely.
    out.push_back(group(238, "Build your TOTS", {maxOverall(92), maxAttr(B::PAC_DIV, 90), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 44, 94), bonus(B::PAC_DIV, 70, 90), bonus(B::PAS_KIC, 50, 84)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 30, 75), bonus(B::DRI_REF, 5, 90), bonus(B::DEF_SPE, 9, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 3, 90), bonus(B::DEF_SPE, 12, 90), bonus(B::PHY_POS, 50, 85)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::DEF_SPE, 3, 90)}, {objective(T::WIN, M::FRIENDLY, 3)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
