// The built-in evolution groups 135 down to 94, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends 38 groups to the caller's vector and leaves earlier entries alone. Ids fall by one from
// 135 to 99 and then jump to 94, so a group's place in the list cannot be worked out from its id.
// Levels here carry match objectives instead of minutes, and several ask for more than one. A
// limit belongs to its single bonus, so the same attribute can have different limits from level to
// level. Bonuses without a third argument have no limit.
void addGroups135to94(std::vector<EvolutionGroupPtr>& out) {
    // All objectives are friendlies: 3 + 3 + 3 + 4 = 13 to play and 1 + 2 = 3 to win. OVERALL is
    // offered 20 points, but a card entering at 88 has room for 2 before the limit of 90.
    out.push_back(group(135, "Toon Squad", {maxOverall(88), maxAttr(B::PAC_DIV, 88), maxAttr(B::PHY_POS, 88), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::SHO_HAN, 10, 86), bonus(B::PAS_KIC, 15, 90), bonus(B::PHY_POS, 10, 88)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 5, 86), bonus(B::DRI_REF, 15, 88)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 5, 86), bonus(B::PAS_KIC, 5, 90), bonus(B::DEF_SPE, 25, 86)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 5, 86), bonus(B::PAS_KIC, 5, 90), bonus(B::PHY_POS, 20, 88)}, {objective(T::PLAY, M::FRIENDLY, 4), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Asks for 5 + 5 + 4 = 14 tournament matches played and 2 + 3 + 4 = 9 goals. The third level
    // has no goal objective and the fourth has nothing else.
    out.push_back(group(134, "Wing Sovereign II", {maxOverall(88), maxAttr(B::PAC_DIV, 90), maxAttr(B::DRI_REF, 90), positions({"RM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 15, 90), bonus(B::DEF_SPE, 15, 70), bonus(B::PHY_POS, 15, 80)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::PAS_KIC, 35, 86)}, {objective(T::SCORE, M::TOURNAMENT, 3), objective(T::PLAY, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::DRI_REF, 30, 90), bonus(B::DEF_SPE, 15, 70)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 20, 90), bonus(B::PHY_POS, 20, 80)}, {objective(T::SCORE, M::TOURNAMENT, 4)}),
    }));
    // Has the same levels and ceilings as group 134 and differs in id, title and position. The
    // levels are written out twice, so a change meant for both has to be made in both.
    out.push_back(group(133, "Wing Sovereign", {maxOverall(88), maxAttr(B::PAC_DIV, 90), maxAttr(B::DRI_REF, 90), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 15, 90), bonus(B::DEF_SPE, 15, 70), bonus(B::PHY_POS, 15, 80)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::PAS_KIC, 35, 86)}, {objective(T::SCORE, M::TOURNAMENT, 3), objective(T::PLAY, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::DRI_REF, 30, 90), bonus(B::DEF_SPE, 15, 70)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 20, 90), bonus(B::PHY_POS, 20, 80)}, {objective(T::SCORE, M::TOURNAMENT, 4)}),
    }));
    // OVERALL rises only in the first level, by 6 under a limit of 90. The 12 DEF_SPE points are
    // likewise in one place, the last level, which is also the one that asks for a win.
    out.push_back(group(132, "The Anchor", {maxOverall(88), maxAttr(B::PAC_DIV, 86), maxAttr(B::PAS_KIC, 87), maxAttr(B::PHY_POS, 90), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 6, 90), bonus(B::PAS_KIC, 5, 88), bonus(B::DRI_REF, 1, 88), bonus(B::PHY_POS, 1, 88)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 6, 86), bonus(B::PAS_KIC, 5, 88), bonus(B::DRI_REF, 1, 87), bonus(B::PHY_POS, 4, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::DRI_REF, 1, 88), bonus(B::DEF_SPE, 12, 90), bonus(B::PHY_POS, 3, 88)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // OVERALL gets 2 + 1 = 3 points, exactly the room between the entry ceiling of 87 and the
    // limit of 90. PAS_KIC is the one attribute without an entry ceiling. One card kind is shut
    // out instead of one being asked for.
    out.push_back(group(131, "Bench Boost", {maxOverall(87), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 92), maxAttr(B::DRI_REF, 93), maxAttr(B::DEF_SPE, 92), maxAttr(B::PHY_POS, 90), notKinds({K::RTTF})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::PAC_DIV, 2, 88), bonus(B::SHO_HAN, 3, 87), bonus(B::DEF_SPE, 3, 90), bonus(B::PHY_POS, 3, 88)}, {objective(T::SCORE, M::FRIENDLY, 5)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1, 90), bonus(B::PAC_DIV, 2, 88), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 3, 89)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // Needs 2 + 1 + 1 + 1 = 5 friendlies. PHY_POS is raised by 4 with limit 86 and later by 1 with
    // limit 90, so a card that stopped at 86 still gains the last point.
    out.push_back(group(130, "Central to Sensational", {maxOverall(88), maxAttr(B::DRI_REF, 89), positions({"CM"}), notPositions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 5, 89), bonus(B::SHO_HAN, 5, 88)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 4, 90), bonus(B::PHY_POS, 4, 86)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 5, 90), bonus(B::SHO_HAN, 1, 88)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PHY_POS, 1, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Both levels repeat the same OVERALL, SHO_HAN and DRI_REF bonuses, and the second adds
    // PAS_KIC and a goal. Two of the four OVERALL points fit for a card that enters at 88.
    out.push_back(group(129, "Finesse Express", {maxOverall(88), maxAttr(B::PAC_DIV, 94), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 3, 90), bonus(B::DRI_REF, 3, 88)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 3, 90), bonus(B::PAS_KIC, 6, 81), bonus(B::DRI_REF, 3, 88)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::SCORE, M::TOURNAMENT, 1)}),
    }));
    // The last level mixes two match types, which works because every objective carries its own.
    // OVERALL has no limit here, so a card entering at 88 ends at 88 + 1 + 1 = 90.
    out.push_back(group(128, "Fantasy Captain", {maxOverall(88), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 91), maxAttr(B::PAS_KIC, 93), maxAttr(B::DEF_SPE, 92), maxAttr(B::PHY_POS, 95)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 10)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 65)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::WIN, M::FRIENDLY, 3)}),
    }));
    // All OVERALL points sit in the third level: 40 with limit 90, so even a card rated 50 has
    // room for them. PAS_KIC is spread over levels 1, 2 and 5 as 15 + 2 + 14 = 31. The objectives
    // add up to 9 friendlies played and 3 won.
    out.push_back(group(127, "Defensive Playmaker", {maxOverall(87), maxAttr(B::PAC_DIV, 86), positions({"RB"}), notPositions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 30, 86), bonus(B::SHO_HAN, 30, 80), bonus(B::PAS_KIC, 15, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 2, 90), bonus(B::DRI_REF, 4, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 40, 90), bonus(B::DRI_REF, 11, 90)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 25, 88), bonus(B::PHY_POS, 50, 87)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PAS_KIC, 14, 90), bonus(B::DRI_REF, 14, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Each level offers 5 OVERALL points under a limit of 89, two above the entry ceiling of 87.
    // The group needs 12 friendlies played, 3 won and 3 goals. Its last level names the card kind
    // that groups 120 and 119 ask for at entry.
    out.push_back(group(126, "Just Like Corvin", {maxOverall(87), maxAttr(B::SHO_HAN, 85), maxAttr(B::PAS_KIC, 83), maxAttr(B::PHY_POS, 80), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 89), bonus(B::PAC_DIV, 15, 95), bonus(B::SHO_HAN, 15, 89), bonus(B::DRI_REF, 2, 89), bonus(B::PHY_POS, 8, 90)}, {objective(T::PLAY, M::FRIENDLY, 4), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 89), bonus(B::PAC_DIV, 15, 95), bonus(B::SHO_HAN, 15, 89)}, {objective(T::PLAY, M::FRIENDLY, 4), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::GRASSROOT_EVO, {bonus(B::OVERALL, 5, 89), bonus(B::DRI_REF, 11, 90), bonus(B::PHY_POS, 7, 90)}, {objective(T::SCORE, M::FRIENDLY, 3), objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // The same card kind is asked for at entry and named by the last level. OVERALL has no limit,
    // so 88 + 2 = 90 is the highest result. One match per level makes three in all.
    out.push_back(group(125, "Grassroot Growth", {maxOverall(88), kinds({K::GRASSROOT})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::SHO_HAN, 2, 90), bonus(B::PAS_KIC, 1, 89), bonus(B::DEF_SPE, 1, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2, 90), bonus(B::PAS_KIC, 2, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::GRASSROOT, {bonus(B::PHY_POS, 1, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // SHO_HAN is split over levels 2 and 4 as 4 + 4 with one limit of 85. Every level asks for 2
    // tournament matches, 8 in all, and the last two levels add 2 goals each.
    out.push_back(group(124, "Playmaker's Mind", {maxOverall(87), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 89), bonus(B::DRI_REF, 4, 88), bonus(B::PHY_POS, 4, 85)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 89), bonus(B::SHO_HAN, 4, 85), bonus(B::DEF_SPE, 3, 85)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 89), bonus(B::PAC_DIV, 3, 90)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::GRASSROOT_EVO, {bonus(B::SHO_HAN, 4, 85), bonus(B::PAS_KIC, 6, 87)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // DRI_REF appears in three levels with three limits: 3 points up to 94, 4 up to 90 and 22 up
    // to 95. The first two levels need one friendly each and the other two need goals, 1 + 2 = 3.
    out.push_back(group(123, "A Star is born", {maxOverall(74), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 74), bonus(B::PAC_DIV, 8, 92), bonus(B::PAS_KIC, 18, 84), bonus(B::DRI_REF, 3, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 74), bonus(B::SHO_HAN, 9, 88), bonus(B::PHY_POS, 10, 82), bonus(B::DRI_REF, 4, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 8, 92)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
        level(K::GRASSROOT_EVO, {bonus(B::SHO_HAN, 9, 88), bonus(B::DRI_REF, 22, 95)}, {objective(T::SCORE, M::FRIENDLY, 2)}),
    }));
    // The position is listed before the attribute ceilings here, and the group keeps its
    // requirements in the order written. OVERALL gains 1 + 1 without a limit, so a card entering
    // at 88 ends at 90. Goals add up to 3 + 4 = 7.
    out.push_back(group(122, "Complete Winger", {maxOverall(88), positions({"LW"}), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 90)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 4, 91)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2, 92), bonus(B::PAS_KIC, 3, 88)}, {objective(T::SCORE, M::TOURNAMENT, 3)}),
        level(K::GRASSROOT_EVO, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 4, 88)}, {objective(T::SCORE, M::TOURNAMENT, 4)}),
    }));
    // PAS_KIC is raised in two steps that fit together: 20 points with limit 90, then 4 with limit
    // 94, and 90 + 4 = 94. Swapping these two levels would break that fit. The group takes 3 + 2 +
    // 3 = 8 matches.
    out.push_back(group(121, "Strategic Shift", {maxOverall(88), positions({"CB"}), maxAttr(B::PAS_KIC, 92), maxAttr(B::PHY_POS, 89)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10, 84), bonus(B::SHO_HAN, 25, 81), bonus(B::DRI_REF, 2, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 20, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::GRASSROOT_EVO, {bonus(B::PAS_KIC, 4, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // No bonus has a limit, so the entry ceiling alone bounds the result: 89 + 3 = 92 for OVERALL.
    // The card kind is the same at entry and in the last level.
    out.push_back(group(120, "Barrio Prodigy", {maxOverall(89), kinds({K::GRASSROOT_EVO})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2), bonus(B::PHY_POS, 2)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::GRASSROOT_EVO, {bonus(B::DRI_REF, 2), bonus(B::PHY_POS, 2)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // OVERALL gains 6 + 6 = 12 without a limit, and 77 + 12 = 89 is exactly the entry ceiling of
    // group 120, which asks for the same card kind. Raising either number would carry a top card
    // past that ceiling.
    out.push_back(group(119, "Tavin's Dream", {maxOverall(77), kinds({K::GRASSROOT_EVO})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 6), bonus(B::PAC_DIV, 3), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 5), bonus(B::DEF_SPE, 3), bonus(B::PHY_POS, 7)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::GRASSROOT_EVO, {bonus(B::OVERALL, 6), bonus(B::SHO_HAN, 8), bonus(B::PAS_KIC, 12), bonus(B::DEF_SPE, 3), bonus(B::PHY_POS, 10)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Groups 118 to 116 share one shape: OVERALL 2 and then 1 without a limit, 2 and then 3
    // matches, and a top result of 88 + 3 = 91. This one is played in tournaments and gives
    // PAC_DIV 2 + 2 points under a limit of 95.
    out.push_back(group(118, "Aspiring Attacker III", {maxOverall(88), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 2, 95), bonus(B::SHO_HAN, 5)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 2, 95), bonus(B::PAS_KIC, 4, 84), bonus(B::DRI_REF, 5, 92), bonus(B::PHY_POS, 4, 88)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // The friendly version of the shape in group 118. Each attribute is raised once, under limits
    // that run from 85 for SHO_HAN to 95 for PAS_KIC.
    out.push_back(group(117, "Methodical Midfielder III", {maxOverall(88), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 4, 90), bonus(B::SHO_HAN, 3, 85), bonus(B::DEF_SPE, 5, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 4, 89), bonus(B::PHY_POS, 5, 90), bonus(B::PAS_KIC, 5, 95)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // Follows group 118 with FUT_CHAMPIONS_ONLINE matches. All its attribute bonuses have limits,
    // the highest being 96 for PHY_POS, while OVERALL has none.
    out.push_back(group(116, "Dynamic Defender III", {maxOverall(88), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::SHO_HAN, 3, 80), bonus(B::PAS_KIC, 4, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 4, 88), bonus(B::DEF_SPE, 5, 93), bonus(B::PHY_POS, 3, 96)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // The last level asks for goals, a win and matches played, three objectives at once. The whole
    // group needs 10 friendlies played, 5 won and 3 goals. DRI_REF is offered 15 + 3 + 15 = 33
    // points under one limit of 92, and OVERALL stops rising after the third level.
    out.push_back(group(115, "Attacker's Instinct", {maxOverall(88), maxAttr(B::DEF_SPE, 85), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 90), bonus(B::SHO_HAN, 10, 84), bonus(B::DRI_REF, 15, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::PAC_DIV, 5, 92)}, {objective(T::SCORE, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 10, 84)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 10, 92), bonus(B::DRI_REF, 3, 92)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::PAS_KIC, 10, 88), bonus(B::DRI_REF, 15, 92)}, {objective(T::SCORE, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // FUTURE_STARS, asked for here and in group 113, is a different kind from the FUTURE_STARS_EVO
    // of the groups around them. OVERALL gains its 2 points in the first level, which makes 90 at
    // most.
    out.push_back(group(114, "Star Power II", {maxOverall(88), kinds({K::FUTURE_STARS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 1, 89), bonus(B::SHO_HAN, 1, 88), bonus(B::PAS_KIC, 2, 91), bonus(B::DRI_REF, 2, 90), bonus(B::DEF_SPE, 3, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::FUTURE_STARS, {bonus(B::PAS_KIC, 2, 91), bonus(B::PHY_POS, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Accepts the kind of group 114 but adds a ceiling of 77 on DEF_SPE and plays in tournaments:
    // 2 + 3 = 5 matches and one win. PAC_DIV gets 2 + 2 points under a limit of 92.
    out.push_back(group(113, "Star Power I", {maxOverall(88), maxAttr(B::DEF_SPE, 77), kinds({K::FUTURE_STARS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 2, 92), bonus(B::SHO_HAN, 4, 91)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::FUTURE_STARS, {bonus(B::PAC_DIV, 2, 92), bonus(B::PHY_POS, 2, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3), objective(T::WIN, M::TOURNAMENT, 1)}),
    }));
    // Every level takes two matches, eight in all. PAS_KIC has limit 88 in the first level and 90
    // in the second, so the second can still lift a card that stopped at 88. The entry ceilings of
    // 98 lie above both.
    out.push_back(group(112, "Curl It In", {maxOverall(88), maxAttr(B::SHO_HAN, 98), maxAttr(B::PAS_KIC, 98), maxAttr(B::DRI_REF, 98), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 4, 88), bonus(B::PAS_KIC, 4, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 7, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::DRI_REF, 7, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 5, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // A single level adds 4 to OVERALL, and 84 + 4 = 88 is exactly the entry ceiling of group 118,
    // which asks for the same kind. PAS_KIC is the one bonus with a limit.
    out.push_back(group(111, "Aspiring Attacker II", {maxOverall(84), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3), bonus(B::SHO_HAN, 5), bonus(B::PAS_KIC, 4, 84), bonus(B::DRI_REF, 4), bonus(B::PHY_POS, 3)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
    }));
    // Raises OVERALL and all six attributes in one level of 4 friendlies. The top result of 84 + 4
    // = 88 still fits the entry ceiling of group 117, and PAC_DIV alone has a limit.
    out.push_back(group(110, "Methodical Midfielder II", {maxOverall(84), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3, 90), bonus(B::SHO_HAN, 3), bonus(B::PAS_KIC, 5), bonus(B::DRI_REF, 3), bonus(B::DEF_SPE, 3), bonus(B::PHY_POS, 3)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // Leads to the ceiling of group 116 in the same way, 84 + 4 = 88, but asks for 4 tournament
    // matches. PAC_DIV is limited to 88.
    out.push_back(group(109, "Dynamic Defender II", {maxOverall(84), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3, 88), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 3), bonus(B::DRI_REF, 4), bonus(B::DEF_SPE, 4), bonus(B::PHY_POS, 5)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
    }));
    // OVERALL is offered 5 + 5 + 5 + 1 = 16 points. A card entering at 75 reaches the limit of 90
    // after three levels and has no room for the last point, while one at 74 uses all of them. The
    // objectives total 10 friendlies played, 3 won and 4 goals.
    out.push_back(group(108, "Versatile Attacking Midfielder", {maxOverall(75), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 5, 89), bonus(B::PAS_KIC, 7, 89), bonus(B::DRI_REF, 5, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::SHO_HAN, 5, 88), bonus(B::DEF_SPE, 5, 70), bonus(B::PHY_POS, 6, 83)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAS_KIC, 10, 89), bonus(B::DEF_SPE, 5, 70), bonus(B::PHY_POS, 7, 83)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 90), bonus(B::PAC_DIV, 5, 89), bonus(B::SHO_HAN, 5, 88), bonus(B::DRI_REF, 5, 90)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 6, 89), bonus(B::SHO_HAN, 7, 88), bonus(B::DRI_REF, 5, 90)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::SCORE, M::FRIENDLY, 2)}),
    }));
    // The nation check takes a list of ids, so another nation would be a further number in the
    // braces. OVERALL is offered 3 + 1 + 1 = 5 points, with room for 2 at the entry ceiling of 87.
    // Matches add up to 1 + 4 + 3 = 8.
    out.push_back(group(107, "World Tour Brazil", {maxOverall(87), maxAttr(B::PAS_KIC, 87), maxAttr(B::PHY_POS, 93), nations({54})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 89), bonus(B::PAC_DIV, 2, 88), bonus(B::SHO_HAN, 6, 87)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 89), bonus(B::PAC_DIV, 2, 88), bonus(B::PAS_KIC, 6, 89), bonus(B::PHY_POS, 5, 85)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1, 89), bonus(B::PAC_DIV, 1, 88), bonus(B::DRI_REF, 9, 89)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // Raises one attribute per level by 15, from PHY_POS back to PAC_DIV. This takes five times 20
    // friendly wins, 100 in all, and then 10 tournament wins. OVERALL is offered 1 + 4 x 2 + 6 =
    // 15 points, of which 6 fit for a card entering at 91.
    out.push_back(group(106, "TOTY EVO Star IV", {maxOverall(91), kinds({K::RARE_GOLD})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 97), bonus(B::PHY_POS, 15, 97)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::DEF_SPE, 15, 97)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::DRI_REF, 15, 97)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::PAS_KIC, 15, 97)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::SHO_HAN, 15, 97)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::TOTY_EVO, {bonus(B::OVERALL, 6, 97), bonus(B::PAC_DIV, 15, 97)}, {objective(T::WIN, M::TOURNAMENT, 10)}),
    }));
    // Splits the six attributes into two levels of three, each raised by 15 with limit 96. OVERALL
    // is offered 3 + 12 points, and a card entering at 92 has room for 4, so one of the 12 still
    // counts for it.
    out.push_back(group(105, "TOTY EVO Star III", {maxOverall(92), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 96), bonus(B::PAC_DIV, 15, 96), bonus(B::SHO_HAN, 15, 96), bonus(B::PAS_KIC, 15, 96)}, {objective(T::WIN, M::FRIENDLY, 20)}),
        level(K::TOTY_EVO, {bonus(B::OVERALL, 12, 96), bonus(B::DRI_REF, 15, 96), bonus(B::DEF_SPE, 15, 96), bonus(B::PHY_POS, 15, 96)}, {objective(T::WIN, M::TOURNAMENT, 10)}),
    }));
    // OVERALL gains 2 + 3 in the first two levels, which already takes a card from 92 to the limit
    // of 97; the later 2 + 3 help cards that entered lower. Tournament wins add up to 1 + 2 + 10 +
    // 12 = 25.
    out.push_back(group(104, "TOTY EVO Star II", {maxOverall(92), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::PAC_DIV, 10, 97), bonus(B::SHO_HAN, 10, 97)}, {objective(T::PLAY, M::TOURNAMENT, 6), objective(T::WIN, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 97), bonus(B::PAS_KIC, 10, 97), bonus(B::DRI_REF, 10, 97)}, {objective(T::PLAY, M::TOURNAMENT, 8), objective(T::WIN, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 97), bonus(B::DEF_SPE, 10, 97)}, {objective(T::WIN, M::TOURNAMENT, 10)}),
        level(K::TOTY_EVO, {bonus(B::OVERALL, 3, 97), bonus(B::PHY_POS, 10, 97)}, {objective(T::WIN, M::TOURNAMENT, 12)}),
    }));
    // The card kind is the only entry check; no rating ceiling is set. With one OVERALL point per
    // level and a limit of 98, a card rated up to 94 can use all four. Friendly wins grow by two
    // per level, 2 + 4 + 6 + 8 = 20, next to a steady 2 online matches.
    out.push_back(group(103, "Maestro Unleashed II", {kinds({K::TOTY_ERAS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::PAS_KIC, 2, 98)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::DRI_REF, 2, 98)}, {objective(T::WIN, M::FRIENDLY, 4), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::PHY_POS, 4, 98)}, {objective(T::WIN, M::FRIENDLY, 6), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTY_ERAS, {bonus(B::OVERALL, 1, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::DEF_SPE, 4, 98)}, {objective(T::WIN, M::FRIENDLY, 8), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // The first step of a chain over groups of one card kind: 80 + 4 = 84 fits the ceiling of
    // group 111, whose 88 fits group 118, which ends at 91. Changing a ceiling or an OVERALL bonus
    // in one of them shifts the fit of the next.
    out.push_back(group(102, "Aspiring Attacker I", {maxOverall(80), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3), bonus(B::SHO_HAN, 4), bonus(B::DRI_REF, 3), bonus(B::PHY_POS, 3)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // Starts the same kind of chain through groups 110 and 117: 80 + 4 = 84 is the ceiling of
    // group 110. PAC_DIV is limited to 90 here, in group 110 and in group 117.
    out.push_back(group(101, "Methodical Midfielder I", {maxOverall(80), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3, 90), bonus(B::SHO_HAN, 3), bonus(B::PAS_KIC, 4), bonus(B::DRI_REF, 3), bonus(B::DEF_SPE, 3), bonus(B::PHY_POS, 4)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // Starts the chain through groups 109 and 116 with the same 80 + 4 = 84. PAC_DIV keeps its
    // limit of 88 in all three groups.
    out.push_back(group(100, "Dynamic Defender I", {maxOverall(80), kinds({K::FUTURE_STARS_EVO})}, {
        level(K::FUTURE_STARS_EVO, {bonus(B::OVERALL, 4), bonus(B::PAC_DIV, 3, 88), bonus(B::PAS_KIC, 3), bonus(B::DRI_REF, 3), bonus(B::DEF_SPE, 4), bonus(B::PHY_POS, 4)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // The rating ceiling is the only entry check. SHO_HAN is offered 5 + 10 points under one limit
    // of 88, so a card that enters with 73 or less can use all 15.
    out.push_back(group(99, "Sharp Shooter", {maxOverall(87)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 89), bonus(B::SHO_HAN, 5, 88), bonus(B::PHY_POS, 5, 85)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS3, {bonus(B::SHO_HAN, 10, 88), bonus(B::PHY_POS, 5, 85)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
    }));
    // Both levels have the same objectives, so the group takes 6 online matches and 2 friendly
    // wins. PAC_DIV gets 5 + 5 and PAS_KIC 4 + 4, each under a limit of 86, while OVERALL rises
    // only in the first level.
    out.push_back(group(94, "Iconic Rise", {maxOverall(88), kinds({K::LEGEND})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 90), bonus(B::PAC_DIV, 5, 86), bonus(B::SHO_HAN, 6, 90), bonus(B::PAS_KIC, 4, 86), bonus(B::DRI_REF, 5, 89), bonus(B::DEF_SPE, 2, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::LEGEND, {bonus(B::PAC_DIV, 5, 86), bonus(B::PAS_KIC, 4, 86), bonus(B::PHY_POS, 2, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
