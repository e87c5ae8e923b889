// The built-in evolution groups 25 down to 1, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends twenty-five groups to the caller's vector, one complete push_back per group, so entries
// can be edited independently. Levels start at EVOLUTIONS1 and the last level of each group
// switches to another kind, so adding a level at the end means moving that closing kind too. Some
// bonuses give an amount with a limit and others an amount alone, and both forms can occur in one
// level. Entry bounds and bonus limits are separate literals that nothing here compares, so a
// change to one calls for a look at the other.
void addGroups25to1(std::vector<EvolutionGroupPtr>& out) {
    // The PAC_DIV entry bound and bonus limit are both 80, so a value at the bound has no room
    // left, while 60 + 20 lands exactly on 80. The final level pairs WIN with WIN_BY_2, each with
    // its own count.
    out.push_back(group(25, "Hey There Wonderkid", {maxOverall(83), positions({"CAM"}), maxAttr(B::PAC_DIV, 80)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 86), bonus(B::PAS_KIC, 10, 82), bonus(B::DRI_REF, 10, 85), bonus(B::DEF_SPE, 10, 78)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 86), bonus(B::SHO_HAN, 20, 85), bonus(B::PAS_KIC, 10, 82)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::CLEAN_SHEET, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 20, 80), bonus(B::DRI_REF, 10, 85), bonus(B::DEF_SPE, 10, 78), bonus(B::PHY_POS, 20, 82)}, {objective(T::WIN, M::FRIENDLY, 4), objective(T::WIN_BY_2, M::FRIENDLY, 1)}),
    }));
    // The two position filters work together: LB must be there and CM must not, so a card listed
    // with both is turned away. PAC_DIV may enter at up to 94, above the bonus limit of 90.
    out.push_back(group(24, "Brilliant Overlapper", {maxOverall(84), positions({"LB"}), notPositions({"CM"}), maxAttr(B::PAC_DIV, 94)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 86), bonus(B::SHO_HAN, 5, 80), bonus(B::PAS_KIC, 5, 82), bonus(B::DEF_SPE, 5, 81), bonus(B::PHY_POS, 5, 78)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 5, 80), bonus(B::PAS_KIC, 5, 82), bonus(B::DRI_REF, 10, 82), bonus(B::DEF_SPE, 5, 81)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 10, 90), bonus(B::PHY_POS, 5, 78)}, {objective(T::SCORE, M::TOURNAMENT, 3)}),
    }));
    // OVERALL gains 7 + 5 = 12. Entering at 73 gives exactly the limit of 85, while the maximum
    // entry of 74 would give 86, one point past it.
    out.push_back(group(23, "Playmaker Glow Up", {maxOverall(74), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 85), bonus(B::SHO_HAN, 5, 86), bonus(B::DRI_REF, 5, 85), bonus(B::DEF_SPE, 4, 84)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 85), bonus(B::PAC_DIV, 4, 85), bonus(B::SHO_HAN, 5, 86), bonus(B::PAS_KIC, 5, 86), bonus(B::DEF_SPE, 5, 84)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 5, 85), bonus(B::PAS_KIC, 6, 86), bonus(B::DRI_REF, 6, 85), bonus(B::PHY_POS, 8, 84)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // PAC_DIV gains 5 + 7 = 12 with the limit 89, so 77 is the lowest start that reaches it. No
    // requirement bounds PAC_DIV on entry.
    out.push_back(group(22, "Rapid Wing Mastery", {maxOverall(84), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 85), bonus(B::PAC_DIV, 5, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 7, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 5), objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Here SHO_HAN has a lower bound on entry. Its amounts add up to 8 + 3 + 2 = 13, so the
    // minimum of 72 ends at 85 and a start of 74 is needed to reach the limit of 87. The PAS_KIC
    // bonuses have no limit and add 5.
    out.push_back(group(21, "Goal Frenzy", {maxOverall(78), maxAttr(B::PAC_DIV, 85), minAttr(B::SHO_HAN, 72)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 84), bonus(B::PAC_DIV, 2, 89), bonus(B::SHO_HAN, 8, 87), bonus(B::PAS_KIC, 2)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 84), bonus(B::PAC_DIV, 2, 89), bonus(B::SHO_HAN, 3, 87), bonus(B::DRI_REF, 4, 86)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 4, 84), bonus(B::PAC_DIV, 2, 89), bonus(B::SHO_HAN, 2, 87), bonus(B::PAS_KIC, 3), bonus(B::DRI_REF, 4, 86)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 5)}),
    }));
    // Only an excluded position is given, so other positions are not filtered. An entry at the
    // overall maximum of 85 already equals the OVERALL bonus limit, so the 2 + 2 points matter
    // only for lower starts.
    out.push_back(group(20, "Bag of Tricks", {maxOverall(85), notPositions({"RM"}), maxAttr(B::PAC_DIV, 84), maxAttr(B::DRI_REF, 86), maxAttr(B::PHY_POS, 81)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 85), bonus(B::PAC_DIV, 3, 90), bonus(B::SHO_HAN, 3, 86), bonus(B::PAS_KIC, 2, 80), bonus(B::DRI_REF, 5, 89), bonus(B::PHY_POS, 2, 81)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 85), bonus(B::SHO_HAN, 4, 86), bonus(B::DRI_REF, 5, 89), bonus(B::PHY_POS, 3, 81)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 6, 90), bonus(B::PAS_KIC, 2, 80), bonus(B::DRI_REF, 5, 89)}, {objective(T::SCORE, M::TOURNAMENT, 4)}),
    }));
    // Entry depends on the same kind that the last level carries, so a change of kind has to be
    // made in both places. Each bonus is a single point with no limit, and PAC_DIV gets two of
    // them over the group.
    out.push_back(group(19, "Trailblazers Turbo", {maxOverall(85), kinds({K::TRAILBLAZERS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 1), bonus(B::DEF_SPE, 1)}, {objective(T::WIN, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 1), bonus(B::DRI_REF, 1), bonus(B::PHY_POS, 1)}, {objective(T::WIN, M::FRIENDLY, 3)}),
        level(K::TRAILBLAZERS, {bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // Holds the same requirement, levels, bonuses and objectives as group 17, with only the id and
    // name different. The values are written out twice, so an edit to one group does not reach the
    // other.
    out.push_back(group(18, "Foundation 2", {kinds({K::FOUNDATIONS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::SHO_HAN, 1, 86), bonus(B::DRI_REF, 1, 86), bonus(B::PHY_POS, 2, 84)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2, 87), bonus(B::PAS_KIC, 2, 85), bonus(B::DEF_SPE, 1, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::FOUNDATIONS, {bonus(B::PAC_DIV, 2, 87), bonus(B::DEF_SPE, 2, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // The kind is the sole entry condition, with no bound on overall or position. PAC_DIV gains 2
    // + 2 = 4 with the limit 87, so a start of 83 just reaches it.
    out.push_back(group(17, "Foundation", {kinds({K::FOUNDATIONS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::SHO_HAN, 1, 86), bonus(B::DRI_REF, 1, 86), bonus(B::PHY_POS, 2, 84)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2, 87), bonus(B::PAS_KIC, 2, 85), bonus(B::DEF_SPE, 1, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::FOUNDATIONS, {bonus(B::PAC_DIV, 2, 87), bonus(B::DEF_SPE, 2, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // No level raises OVERALL. PAS_KIC and DRI_REF move in step, 13 + 7 = 20 each with the limit
    // 79, so 59 is the lowest start that gets there, and a start of 77 has room for just 2.
    out.push_back(group(16, "We Play Possession", {maxOverall(84), notPositions({"ST"}), maxAttr(B::PAS_KIC, 77), maxAttr(B::DRI_REF, 77)}, {
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 13, 79), bonus(B::DRI_REF, 13, 79)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAS_KIC, 7, 79), bonus(B::DRI_REF, 7, 79)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // OVERALL gains 2 + 3 + 4 = 9, which takes 76 exactly to the limit of 85. The SCORE counts are
    // twice the WIN counts in every level: 1 and 2, 2 and 4, 3 and 6.
    out.push_back(group(15, "Great Flair", {maxOverall(82), positions({"CM"}), maxAttr(B::PAC_DIV, 84)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 85), bonus(B::SHO_HAN, 3, 82), bonus(B::PAS_KIC, 3, 86), bonus(B::DRI_REF, 2, 81), bonus(B::PHY_POS, 1, 74)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::SCORE, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 85), bonus(B::PAC_DIV, 3, 82), bonus(B::PAS_KIC, 6, 86), bonus(B::DRI_REF, 7, 81), bonus(B::DEF_SPE, 10, 65)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 4, 85), bonus(B::PAC_DIV, 4, 82), bonus(B::SHO_HAN, 7, 82), bonus(B::PHY_POS, 5, 74)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 6)}),
    }));
    // PAC_DIV gains 15 + 6 = 21 with the limit 80. A start of 59 reaches 80 exactly, while the
    // highest entry of 69 would pass it in the first level with 84.
    out.push_back(group(14, "Slow it Down", {maxOverall(83), positions({"CB"}), maxAttr(B::PAC_DIV, 69)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 84), bonus(B::PAC_DIV, 15, 80), bonus(B::SHO_HAN, 5), bonus(B::DRI_REF, 5, 75)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 84), bonus(B::SHO_HAN, 5), bonus(B::DRI_REF, 5, 75)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 6, 80)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The DEF_SPE numbers fit together: the highest entry of 49 plus 18 + 3 gives 70, which is the
    // bonus limit. Raising the entry bound or either amount alone breaks that match.
    out.push_back(group(13, "Forward Fortification", {maxOverall(84), positions({"CAM"}), maxAttr(B::PAC_DIV, 88), maxAttr(B::DEF_SPE, 49)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DEF_SPE, 18, 70)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::DEF_SPE, 3, 70)}, {objective(T::WIN, M::FRIENDLY, 3)}),
    }));
    // Overall is bounded on both sides, 75 to 83, and rare() adds a condition that takes no
    // argument. OVERALL gains 1 + 2 + 2 = 5 with the limit 85, so starts from 80 upward can reach
    // it.
    out.push_back(group(12, "Magic Nights", {overallRange(75, 83), positions({"ST"}), maxAttr(B::PAC_DIV, 93), maxAttr(B::PHY_POS, 80), rare()}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 85), bonus(B::PAC_DIV, 1, 89), bonus(B::SHO_HAN, 2, 88), bonus(B::PAS_KIC, 1, 80), bonus(B::PHY_POS, 2, 80)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 85), bonus(B::PAC_DIV, 2, 89), bonus(B::SHO_HAN, 2, 88), bonus(B::PAS_KIC, 2, 80), bonus(B::PHY_POS, 2, 80)}, {objective(T::SCORE, M::TOURNAMENT, 6)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 2, 85), bonus(B::PAC_DIV, 2, 89), bonus(B::SHO_HAN, 1, 88)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // None of these bonuses has a limit, so the entry bounds alone hold the results down: overall
    // ends at no more than 82 + 3 = 85, PAC_DIV at 85 + 5 = 90 and DRI_REF at 79 + 7 = 86.
    // Loosening a bound raises the top result by the same amount.
    out.push_back(group(11, "Dazzling Dribbler", {maxOverall(82), positions({"ST"}), maxAttr(B::PAC_DIV, 85), maxAttr(B::DRI_REF, 79)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 3), bonus(B::SHO_HAN, 3), bonus(B::DEF_SPE, 10)}, {objective(T::SCORE, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 7)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 2)}, {objective(T::SCORE, M::TOURNAMENT, 7)}),
    }));
    // With no bonus limits, the three attribute bounds set the highest results: PAC_DIV 89 + 4 =
    // 93, SHO_HAN 78 + 8 = 86 and PHY_POS 71 + 14 = 85. The closing level uses EVOLUTIONS4.
    out.push_back(group(10, "The Cannon", {maxOverall(78), positions({"RW"}), maxAttr(B::PAC_DIV, 89), maxAttr(B::SHO_HAN, 78), maxAttr(B::PHY_POS, 71)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3), bonus(B::PAC_DIV, 4), bonus(B::SHO_HAN, 4), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 2), bonus(B::PHY_POS, 7)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3), bonus(B::SHO_HAN, 4), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 5), bonus(B::DEF_SPE, 16)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 5)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1), bonus(B::PHY_POS, 7)}, {objective(T::CLEAN_SHEET, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // Both levels mix modes, and the objectives swap over: first PLAY in FRIENDLY and WIN in
    // FUT_CHAMPIONS_ONLINE, then the reverse. Without limits, overall can rise from 80 to 84.
    out.push_back(group(9, "Backline Booster", {maxOverall(80), maxAttr(B::PAC_DIV, 85), positions({"LB"}), notPositions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 3), bonus(B::PAS_KIC, 2), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 5)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 2), bonus(B::PAS_KIC, 2), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // The nation filter takes a numeric id, where the position filters take text codes. No bonus
    // has a limit, so DRI_REF can end at 82 + 4 + 1 + 1 = 88 and PHY_POS at 81 + 2 + 3 = 86.
    out.push_back(group(8, "La Roja", {maxOverall(78), maxAttr(B::PAC_DIV, 84), maxAttr(B::DRI_REF, 82), maxAttr(B::PHY_POS, 81), nations({45})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 5), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 4), bonus(B::PHY_POS, 2)}, {objective(T::PLAY, M::TOURNAMENT, 1), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 3), bonus(B::PHY_POS, 3)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 2), bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 3)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 4)}),
    }));
    // OVERALL gets 10 + 10 = 20 with the limit 84, so any start from 64 to the maximum of 74 has
    // enough points to reach it. SHO_HAN has no limit and keeps the full 5 + 10 = 15.
    out.push_back(group(7, "Glow Up", {maxOverall(74), positions({"RB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 84), bonus(B::PAC_DIV, 10, 84), bonus(B::SHO_HAN, 5), bonus(B::PAS_KIC, 8, 79), bonus(B::DRI_REF, 10, 77), bonus(B::DEF_SPE, 10, 78)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 84), bonus(B::PAC_DIV, 10, 84), bonus(B::SHO_HAN, 10), bonus(B::DRI_REF, 10, 77), bonus(B::DEF_SPE, 10, 78), bonus(B::PHY_POS, 8, 79)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PAS_KIC, 10, 79), bonus(B::PHY_POS, 10, 79)}, {objective(T::CLEAN_SHEET, M::FRIENDLY, 1), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // An entry at 80 reaches the OVERALL limit of 82 in the first level, so the later two steps of
    // 2 help lower starts, down to 76. PAC_DIV and DRI_REF may enter at 93 and 86, above their
    // bonus limits of 85 and 82.
    out.push_back(group(6, "Power Surge", {maxOverall(80), maxAttr(B::PAC_DIV, 93), maxAttr(B::DRI_REF, 86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 82), bonus(B::PAC_DIV, 4, 85), bonus(B::SHO_HAN, 2, 77), bonus(B::PAS_KIC, 3, 78), bonus(B::DRI_REF, 3, 82), bonus(B::PHY_POS, 2, 76)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 82), bonus(B::SHO_HAN, 2, 77), bonus(B::PAS_KIC, 2, 78), bonus(B::DRI_REF, 2, 82), bonus(B::DEF_SPE, 3, 77), bonus(B::PHY_POS, 3, 76)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2, 82), bonus(B::PAC_DIV, 4, 85), bonus(B::SHO_HAN, 2, 77), bonus(B::DRI_REF, 3, 82), bonus(B::DEF_SPE, 2, 77)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // OVERALL gains 3 + 1 + 1 = 5 with the limit 85: a start of 80 lands on it and the maximum of
    // 81 would go one past. PAC_DIV gets 4 in each level, 12 in all with the limit 83.
    out.push_back(group(5, "The Octopus", {maxOverall(81), positions({"CDM"}), maxAttr(B::PAC_DIV, 78), maxAttr(B::DEF_SPE, 80), maxAttr(B::PHY_POS, 78)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 85), bonus(B::PAC_DIV, 4, 83), bonus(B::PAS_KIC, 1, 89), bonus(B::DEF_SPE, 3, 83), bonus(B::PHY_POS, 2, 84)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 85), bonus(B::PAC_DIV, 4, 83), bonus(B::PAS_KIC, 2), bonus(B::DEF_SPE, 2, 83), bonus(B::PHY_POS, 3, 84)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 1, 85), bonus(B::PAC_DIV, 4, 83), bonus(B::DRI_REF, 3), bonus(B::DEF_SPE, 3, 83), bonus(B::PHY_POS, 3, 84)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::CLEAN_SHEET, M::FRIENDLY, 1)}),
    }));
    // Tournament objectives appear in the first two levels, while the last can be met in FRIENDLY
    // alone. PAC_DIV has no limit and gains 1 + 1 = 2, so 85 can become 87.
    out.push_back(group(4, "From Box-to-Box", {maxOverall(82), positions({"CM"}), maxAttr(B::PAC_DIV, 85)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1, 89), bonus(B::PAS_KIC, 1), bonus(B::DEF_SPE, 1)}, {objective(T::PLAY, M::TOURNAMENT, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 2), bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::TOURNAMENT, 4), objective(T::WIN, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 1), bonus(B::DRI_REF, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::FRIENDLY, 5), objective(T::CLEAN_SHEET, M::FRIENDLY, 1)}),
    }));
    // PAS_KIC is the one bonus with a limit: 3 points up to 89, so 86 is the highest start that
    // gets the full amount. OVERALL is raised only in the first level, from at most 82 to 84.
    out.push_back(group(3, "Club Member Reward", {maxOverall(82), positions({"RB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 3, 89), bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 2)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 4), bonus(B::DRI_REF, 2), bonus(B::PHY_POS, 2)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::CLEAN_SHEET, M::FRIENDLY, 1)}),
    }));
    // OVERALL gains 1 + 1 = 2 with no limit, for a top result of 84. PAC_DIV and SHO_HAN share the
    // limit 87, so their full amounts of 5 and 4 fit from starts of 82 and 83.
    out.push_back(group(2, "Ultimate Edition Evolution", {maxOverall(82), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAS_KIC, 3, 90), bonus(B::DRI_REF, 3, 85), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 3)}, {objective(T::PLAY, M::TOURNAMENT, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 5, 87), bonus(B::SHO_HAN, 4, 87)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 3)}),
    }));
    // The overall maximum is the only requirement, so attributes can enter at any value. SHO_HAN
    // shows how a limit bites: 83 + 3 gives exactly 86, while 85 + 3 would be 88.
    out.push_back(group(1, "Intro to Stat Limits", {maxOverall(82)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 3, 86)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::DRI_REF, 2, 87)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
