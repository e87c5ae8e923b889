// The built-in evolution groups 251 down to 247, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Builds five groups and appends them to the vector passed in, leaving whatever it already holds
// in front. Each group pairs entry requirements with an ordered list of levels, and the closing
// level of each has the kind TOTS_EVO while those before it have EVOLUTIONS1. Because push_back
// may reallocate, iterators and references into the vector taken before the call must not be used
// after it.
void addGroups251to247(std::vector<EvolutionGroupPtr>& out) {
    // No position is required, unlike the other four groups added here. PAS_KIC is split over two
    // levels, first 3 with no limit and then 11 with the limit 92.
    out.push_back(group(251, "Free-Kick Master", {maxOverall(91), maxAttr(B::DRI_REF, 98)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 93), bonus(B::PAC_DIV, 7, 93), bonus(B::SHO_HAN, 7, 91)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 7, 93), bonus(B::DEF_SPE, 7, 90), bonus(B::PAS_KIC, 3)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAS_KIC, 11, 92)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // DEF_SPE appears only as an entry bound of 64, and no level raises it. PAC_DIV gains 4 + 4 =
    // 8 over the last two levels.
    out.push_back(group(250, "Driving Fore Glory", {maxOverall(92), maxAttr(B::DEF_SPE, 64), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::DRI_REF, 6, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 94), bonus(B::SHO_HAN, 2, 93), bonus(B::PAS_KIC, 7, 92), bonus(B::PHY_POS, 2, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 4, 97), bonus(B::SHO_HAN, 3, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 4, 97)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // OVERALL gains 3 + 4 = 7 in the first two levels, and the last two each raise a single
    // attribute.
    out.push_back(group(249, "Just a Gimmick", {maxOverall(92), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::SHO_HAN, 6, 86), bonus(B::PAS_KIC, 5, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 94), bonus(B::PAC_DIV, 7, 89), bonus(B::PAS_KIC, 5, 94), bonus(B::DRI_REF, 7, 91)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 10, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTS_EVO, {bonus(B::PHY_POS, 5, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Both levels ask for wins, 1 + 2 = 3 in total. The entry bound of 97 for PAC_DIV lies above
    // the bonus limit of 90, so a value such as 95 meets the requirement while already past that
    // limit.
    out.push_back(group(248, "Misery in Company", {maxOverall(91), maxAttr(B::PAC_DIV, 97), maxAttr(B::DRI_REF, 90), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 93), bonus(B::PAC_DIV, 8, 90), bonus(B::PHY_POS, 12, 92), bonus(B::SHO_HAN, 14, 90)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::DEF_SPE, 12, 93)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // OVERALL rises in all five levels, the closing one included, for 5 x 3 = 15. From the entry
    // maximum of 92 the first step alone would give 95, past the limit of 94.
    out.push_back(group(247, "Ace's Legacy", {maxOverall(92), maxAttr(B::PAC_DIV, 95), maxAttr(B::DRI_REF, 98), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::PAC_DIV, 10, 93), bonus(B::SHO_HAN, 3, 92), bonus(B::DRI_REF, 8, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::PAS_KIC, 10, 90), bonus(B::SHO_HAN, 11, 92), bonus(B::DRI_REF, 2, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::PAC_DIV, 10, 93), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 3, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::SHO_HAN, 1, 92), bonus(B::DRI_REF, 11, 94), bonus(B::PHY_POS, 10, 88)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 3, 94), bonus(B::PAC_DIV, 10, 93), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 2, 94)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
