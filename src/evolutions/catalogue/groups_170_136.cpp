// The built-in evolution groups 170 down to 136, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends thirty-four groups to the caller's vector, one push_back at a time, from id 170 down to
// 136, without clearing what is already there, so calling it twice on one vector adds every group
// twice. Each entry combines an id, a title, a list of entry requirements and an ordered list of
// levels, and each level combines a kind, its bonuses and its objectives. A bonus names an
// attribute and an amount and often a third number. In every group with several levels, all but
// the last use K::EVOLUTIONS1 and the last carries a different kind. Entries share no state, but
// their order fixes the order in the vector.
void addGroups170to136(std::vector<EvolutionGroupPtr>& out) {
    // OVERALL gets 2 in each of the first four levels, 8 in total, and the fifth leaves it alone.
    // The number 92 is written out in all four bonuses, so changing it means editing four rows.
    // The requirement limits 88 for PAC_DIV and 89 for PHY_POS reappear as the third number of
    // those attributes' bonuses.
    out.push_back(group(170, "The President", {maxOverall(90), maxAttr(B::PAC_DIV, 88), maxAttr(B::PHY_POS, 89), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 4, 88), bonus(B::SHO_HAN, 25, 89)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::DRI_REF, 4, 90), bonus(B::DEF_SPE, 5, 89)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 4, 88), bonus(B::PAS_KIC, 30, 93), bonus(B::DRI_REF, 30, 91)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::SHO_HAN, 20, 89), bonus(B::DRI_REF, 3, 91)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PHY_POS, 5, 89)}, {objective(T::SCORE, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The PAC_DIV and PAS_KIC limits only decide entry here, since no level gives a bonus to
    // either attribute. PHY_POS is raised twice, by 2 with 88 and then by 1 with 89, so its third
    // number differs between levels.
    out.push_back(group(169, "Enter Stage Left", {maxOverall(90), maxAttr(B::PAC_DIV, 94), maxAttr(B::PAS_KIC, 89), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 91), bonus(B::DEF_SPE, 2, 92)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 2, 88)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::DRI_REF, 1, 89), bonus(B::PHY_POS, 1, 89)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // PAS_KIC is the one attribute raised in all five levels: 4 + 3 + 2 + 2 + 2 = 13, with 92 each
    // time. OVERALL adds up to 4 + 4 + 4 + 6 = 18 over the first four. DEF_SPE is limited to 79 on
    // entry but never raised.
    out.push_back(group(168, "Renaissance Man", {maxOverall(89), maxAttr(B::PAC_DIV, 83), maxAttr(B::DEF_SPE, 79), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 92), bonus(B::PAC_DIV, 8, 90), bonus(B::SHO_HAN, 5, 95), bonus(B::PAS_KIC, 4, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 92), bonus(B::PAC_DIV, 8, 90), bonus(B::SHO_HAN, 10, 95), bonus(B::PAS_KIC, 3, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 92), bonus(B::SHO_HAN, 1, 95), bonus(B::PAS_KIC, 2, 92), bonus(B::PHY_POS, 10, 81)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 6, 92), bonus(B::DRI_REF, 18, 93), bonus(B::PAS_KIC, 2, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::PAS_KIC, 2, 92)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // OVERALL rises by 2 in every level, 10 in total. The entry limits for DRI_REF and PHY_POS, 88
    // and 84, lie below the third numbers of their bonuses, 92 and 87, so a limit and a bonus
    // number for one attribute are separate values.
    out.push_back(group(167, "Puppeteer", {maxOverall(89), maxAttr(B::DRI_REF, 88), maxAttr(B::PHY_POS, 84), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAS_KIC, 15, 92), bonus(B::DEF_SPE, 10, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::DRI_REF, 3, 92), bonus(B::PHY_POS, 10, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::SHO_HAN, 5, 85), bonus(B::DEF_SPE, 10, 87)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 3, 87), bonus(B::DRI_REF, 3, 92)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::SCORE, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 3, 87), bonus(B::PHY_POS, 8, 87)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The OVERALL amounts shrink towards the end: 3 + 3 + 3 + 2 + 1 = 12. Here the entry limits,
    // 92 for PAC_DIV and 91 for SHO_HAN, are each 2 above the third number in the matching
    // bonuses, 90 and 89, the reverse of the relation in group 167.
    out.push_back(group(166, "Center Stage", {maxOverall(89), maxAttr(B::PAC_DIV, 92), maxAttr(B::SHO_HAN, 91), positions({"LM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAC_DIV, 5, 90), bonus(B::PAS_KIC, 7, 92), bonus(B::PHY_POS, 7, 85)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::SHO_HAN, 10, 89), bonus(B::DRI_REF, 12, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAC_DIV, 5, 90), bonus(B::PAS_KIC, 8, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::SHO_HAN, 10, 89)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 5, 90), bonus(B::PHY_POS, 5, 85)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 2)}),
    }));
    // Three attribute limits apply together with the position. OVERALL gains 2 + 1 + 1 + 1 = 5,
    // and the other six attributes each get their gain in two parts, for example DRI_REF 5 + 5 and
    // PAC_DIV 3 + 2.
    out.push_back(group(165, "Bomb Forward", {maxOverall(89), maxAttr(B::PAC_DIV, 92), maxAttr(B::DRI_REF, 91), maxAttr(B::PHY_POS, 84), positions({"RB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 3, 93), bonus(B::DRI_REF, 5, 92), bonus(B::DEF_SPE, 2, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 2, 78), bonus(B::PAS_KIC, 4, 88), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 2, 93), bonus(B::SHO_HAN, 2, 78), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 5, 92), bonus(B::DEF_SPE, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::SCORE, M::TOURNAMENT, 2)}),
    }));
    // The whole OVERALL gain of 6 sits in the first level, while DEF_SPE is spread over all four:
    // 1 + 1 + 2 + 2 = 6. The SHO_HAN bonus of 3 is the only one in this group given without a
    // third number.
    out.push_back(group(164, "Guardian of the Pitch", {maxOverall(89), maxAttr(B::PAC_DIV, 85), maxAttr(B::DEF_SPE, 88), maxAttr(B::PHY_POS, 90), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 6, 90), bonus(B::PAC_DIV, 7, 86), bonus(B::DEF_SPE, 1, 90), bonus(B::PHY_POS, 4, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 3), bonus(B::DEF_SPE, 1, 90), bonus(B::PHY_POS, 3, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 7, 88), bonus(B::DRI_REF, 3, 87), bonus(B::DEF_SPE, 2, 90)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::DEF_SPE, 2, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Every amount apart from OVERALL is 10, and each of those attributes is raised once. OVERALL
    // gets 5 + 5 = 10 with 94, the highest third number for OVERALL in this table. The three
    // limits of 98 are all above the numbers 95, 90 and 94 in the matching bonuses.
    out.push_back(group(163, "Strike Force", {maxOverall(90), maxAttr(B::PAC_DIV, 98), maxAttr(B::SHO_HAN, 98), maxAttr(B::DRI_REF, 98), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::SHO_HAN, 10, 90), bonus(B::PAS_KIC, 10, 86), bonus(B::DRI_REF, 10, 94)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::DEF_SPE, 10, 80), bonus(B::PHY_POS, 10, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::PAC_DIV, 10, 95)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::WIN, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // DRI_REF appears in all five levels, 6 + 35 + 1 + 1 + 2 = 45, and OVERALL does too, 5 * 4 + 2
    // = 22. Both repeat 92 in each row, so a changed number has to be carried through all five
    // levels.
    out.push_back(group(162, "GOAT Behaviour", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::PHY_POS, 91), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::PAC_DIV, 10, 91), bonus(B::PAS_KIC, 12, 90), bonus(B::DRI_REF, 6, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::SHO_HAN, 20, 92), bonus(B::DRI_REF, 35, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::PAC_DIV, 15, 91), bonus(B::DRI_REF, 1, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::SHO_HAN, 20, 92), bonus(B::PAS_KIC, 11, 90), bonus(B::DRI_REF, 1, 92)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 92), bonus(B::PHY_POS, 25, 82), bonus(B::PAS_KIC, 4, 90), bonus(B::DRI_REF, 2, 92)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // PHY_POS is limited to 89 on entry but gets no bonus, so that limit only filters. The gains
    // are small and split: PAC_DIV 2 + 2 + 3 = 7 and PAS_KIC 2 + 3 + 1 = 6. The last two levels
    // raise a single attribute each.
    out.push_back(group(161, "Certified Magician", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 90), maxAttr(B::PHY_POS, 89), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 2, 90), bonus(B::SHO_HAN, 7, 90), bonus(B::PAS_KIC, 2, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 2, 90), bonus(B::PAS_KIC, 3, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 3, 90), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 1, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::DRI_REF, 7, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The last level uses K::EVOLUTIONS3, the only use of that kind in this table, while the other
    // groups above 158 end with K::EVOLUTIONS4. OVERALL gains 5 + 5 = 10 before that last level,
    // which raises only PHY_POS and DEF_SPE.
    out.push_back(group(160, "The Keystone", {maxOverall(89), maxAttr(B::PAC_DIV, 94), maxAttr(B::PHY_POS, 98), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::SHO_HAN, 3, 82), bonus(B::PAS_KIC, 10, 88), bonus(B::DRI_REF, 10, 88)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::PAC_DIV, 7, 87), bonus(B::DRI_REF, 4, 88)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS3, {bonus(B::PHY_POS, 8, 88), bonus(B::DEF_SPE, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // PAC_DIV gains 4 + 4 = 8 with 93 although no entry limit is set for it; the limits cover
    // PAS_KIC and DRI_REF only. SHO_HAN, also without a limit, gains 5 + 2 = 7 with 95.
    out.push_back(group(159, "Clinical Finisher", {maxOverall(89), maxAttr(B::PAS_KIC, 85), maxAttr(B::DRI_REF, 98), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAS_KIC, 4, 88), bonus(B::SHO_HAN, 5, 95), bonus(B::DRI_REF, 2, 90)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAC_DIV, 4, 93), bonus(B::SHO_HAN, 2, 95)}, {objective(T::SCORE, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::DRI_REF, 1, 90)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::PAC_DIV, 4, 93)}, {objective(T::SCORE, M::TOURNAMENT, 5)}),
    }));
    // From here down the last level is no longer K::EVOLUTIONS4 but K::BIRTHDAY_EVO1, except in
    // groups 152 to 150 and 140 to 138, which use kinds of their own. There is no position
    // requirement, so only OVERALL and PAC_DIV restrict entry.
    out.push_back(group(158, "Birthday Finale", {maxOverall(89), maxAttr(B::PAC_DIV, 95)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 91), bonus(B::PAS_KIC, 1, 89), bonus(B::DRI_REF, 1, 87)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 7, 89)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::DRI_REF, 3, 87)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Combines positions with notPositions, so LM is asked for and CM is excluded in the same
    // list. The DEF_SPE bonus of 60 in the last level is the largest single amount in this table,
    // given in one step rather than spread over levels.
    out.push_back(group(157, "Star's Harvest", {maxOverall(89), maxAttr(B::PAC_DIV, 90), positions({"LM"}), notPositions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 91), bonus(B::PAS_KIC, 6, 87), bonus(B::PHY_POS, 10, 86), bonus(B::DRI_REF, 10, 86)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 91), bonus(B::PAC_DIV, 15, 90), bonus(B::DRI_REF, 7, 86)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::DEF_SPE, 60, 90)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // The kinds requirement names K::BIRTHDAY, while the last level carries K::BIRTHDAY_EVO1.
    // These are two different enumerators, and one cannot stand in for the other.
    out.push_back(group(156, "Birthday Upgrade", {maxOverall(89), kinds({K::BIRTHDAY})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 91), bonus(B::SHO_HAN, 2, 88), bonus(B::PAS_KIC, 3, 87), bonus(B::DRI_REF, 2, 90), bonus(B::DEF_SPE, 1, 84)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 1, 91), bonus(B::PAC_DIV, 2, 90), bonus(B::DEF_SPE, 1, 84), bonus(B::PHY_POS, 2, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // OVERALL gets 5 in each of the four levels, 20 in total. Starting from the limit of 82, the
    // plain sum would be 102, well above the 89 written in each of those bonuses.
    out.push_back(group(155, "Spin Cycle", {maxOverall(82), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 88), positions({"LM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 89), bonus(B::PAC_DIV, 15, 90), bonus(B::DRI_REF, 30, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 89), bonus(B::SHO_HAN, 20, 88), bonus(B::DEF_SPE, 10, 60)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 89), bonus(B::PAC_DIV, 15, 90), bonus(B::PHY_POS, 15, 84)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 5, 89), bonus(B::PAS_KIC, 20, 87), bonus(B::PHY_POS, 15, 84)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The two positions share one list, and no attribute limit is set, so OVERALL is the only
    // numeric condition. PAS_KIC comes in four small parts, 3 + 2 + 4 + 2 = 11, skipping the third
    // level, whereas DRI_REF takes 3 and then 40.
    out.push_back(group(154, "Bronze Beast Breakthrough", {maxOverall(64), positions({"CM", "CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 27, 74), bonus(B::PAC_DIV, 30, 87), bonus(B::PAS_KIC, 3, 92)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 2, 92), bonus(B::DRI_REF, 3, 90), bonus(B::DEF_SPE, 40, 87)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 50, 90), bonus(B::DRI_REF, 40, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 4, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::PAC_DIV, 10, 87), bonus(B::SHO_HAN, 40, 87), bonus(B::PAS_KIC, 2, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The three PAC_DIV bonuses, 10 + 10 + 15 = 35, carry no third number, unlike every other
    // bonus in this group. The 93 in the entry limit is therefore the only other figure tied to
    // PAC_DIV here.
    out.push_back(group(153, "Flash Step", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::DRI_REF, 90), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10), bonus(B::SHO_HAN, 5, 86), bonus(B::PAS_KIC, 5, 86), bonus(B::DEF_SPE, 12, 70)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::SHO_HAN, 15, 86), bonus(B::DRI_REF, 12, 92), bonus(B::PHY_POS, 10, 80)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10), bonus(B::PHY_POS, 10, 80)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 15), bonus(B::PAS_KIC, 15, 86), bonus(B::DRI_REF, 11, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Both ends of the range are 82, and no bonus in groups 152 to 150 has a third number, so the
    // amounts stand alone: 82 + 8 = 90 for OVERALL. The kind asked for on entry is also the kind
    // of the last level. Changing the starting value without changing the OVERALL amount shifts
    // that result.
    out.push_back(group(152, "Streets Won't Forget - Marrick", {overallRange(82, 82), kinds({K::STREETS_WONT_FORGET}), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 8), bonus(B::PAS_KIC, 16)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::STREETS_WONT_FORGET, {bonus(B::DRI_REF, 9), bonus(B::DEF_SPE, 5), bonus(B::PHY_POS, 7)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // Built like group 152 but starting from 81, so the OVERALL amount is 9 and the sum is again
    // 90. Each attribute is raised exactly once: OVERALL, PAC_DIV, SHO_HAN and PAS_KIC in the
    // first level, the remaining three in the second.
    out.push_back(group(151, "Streets Won't Forget - Tessaldo", {overallRange(81, 81), kinds({K::STREETS_WONT_FORGET}), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 9), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 16), bonus(B::PAS_KIC, 16)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::STREETS_WONT_FORGET, {bonus(B::DRI_REF, 9), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 8)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // The lowest start of the three related groups has the largest OVERALL amount: 78 + 12 = 90.
    // Both levels repeat the same pair of objectives, one win and three plays, as in groups 152
    // and 151.
    out.push_back(group(150, "Streets Won't Forget - Vantrell", {overallRange(78, 78), kinds({K::STREETS_WONT_FORGET}), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 12), bonus(B::PAC_DIV, 3), bonus(B::SHO_HAN, 14), bonus(B::PAS_KIC, 17)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::STREETS_WONT_FORGET, {bonus(B::DRI_REF, 10), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 6)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // CM is required and CDM excluded. The whole OVERALL gain of 10 lies in the first level, and
    // the first and last levels ask for the same two wins and four plays, while the middle one
    // asks only for three plays.
    out.push_back(group(149, "The Dab Legend", {maxOverall(89), maxAttr(B::DRI_REF, 91), positions({"CM"}), notPositions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 91), bonus(B::PAC_DIV, 6, 89), bonus(B::SHO_HAN, 12, 89), bonus(B::PAS_KIC, 11, 90)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 10, 91), bonus(B::PHY_POS, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::PHY_POS, 4, 88)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 4)}),
    }));
    // Each attribute, OVERALL included, is raised exactly once across the three levels, mostly by
    // large amounts. For example, an OVERALL of 60 plus 30 gives 90, the third number of that
    // bonus, while from the entry limit of 88 the plain sum would be 118.
    out.push_back(group(148, "The General", {maxOverall(88), maxAttr(B::PAC_DIV, 89), maxAttr(B::DRI_REF, 87), maxAttr(B::PHY_POS, 87), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 30, 90), bonus(B::PAC_DIV, 20, 85), bonus(B::SHO_HAN, 30, 88), bonus(B::PAS_KIC, 30, 88)}, {objective(T::WIN, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 8, 88)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::DEF_SPE, 40, 87), bonus(B::PHY_POS, 35, 86)}, {objective(T::WIN, M::TOURNAMENT, 2), objective(T::PLAY, M::TOURNAMENT, 4)}),
    }));
    // The id steps from 148 to 146, so a group's place cannot be worked out from its id: 148 is at
    // offset 22 from the first group added here and 146 is at offset 23, although 170 - 146 is 24.
    // SHO_HAN is raised by 9 and 2 with 90, and later by 4 with no third number.
    out.push_back(group(146, "Versatile Goal Scorer", {maxOverall(88), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 98), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 91), bonus(B::PAC_DIV, 5, 92), bonus(B::SHO_HAN, 9, 90), bonus(B::PAS_KIC, 5, 82)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 2, 90), bonus(B::DRI_REF, 3, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 91), bonus(B::DEF_SPE, 1, 88), bonus(B::PHY_POS, 13, 88)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 4)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 5, 91), bonus(B::PAC_DIV, 5, 92), bonus(B::PAS_KIC, 5, 82)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Either RW or RM is listed as a position. SHO_HAN is limited to 88 on entry but never raised,
    // and each of the two levels gives one bonus only, 1 to OVERALL and then 11 to DRI_REF.
    out.push_back(group(145, "Court Jester", {maxOverall(88), maxAttr(B::SHO_HAN, 88), positions({"RW", "RM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 89)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::DRI_REF, 11, 92)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // The OVERALL gain is uneven, 2 + 3 + 5 = 10, with half of it in the last level, where it is
    // the only bonus. The third level leaves OVERALL out and raises DRI_REF alone.
    out.push_back(group(144, "Festive Wingback", {maxOverall(88), maxAttr(B::PAS_KIC, 89), maxAttr(B::DEF_SPE, 87), maxAttr(B::PHY_POS, 87), positions({"RB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 91), bonus(B::PAC_DIV, 3, 91), bonus(B::SHO_HAN, 5, 83), bonus(B::PAS_KIC, 5, 88), bonus(B::PHY_POS, 3, 86)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 91), bonus(B::PAC_DIV, 4, 91), bonus(B::PAS_KIC, 5, 88), bonus(B::DEF_SPE, 3, 87), bonus(B::PHY_POS, 2, 86)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 9, 90)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 5, 91)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::SCORE, M::FRIENDLY, 3)}),
    }));
    // With a limit of 74, OVERALL gains 15 + 10 = 25, and the plain sum of 99 is above the 90 in
    // both bonuses. DRI_REF is raised by 2 with 90 first and then by 10 and 25 with 92, so its
    // third number rises between levels.
    out.push_back(group(143, "Birthday Striker Glow-Up", {maxOverall(74), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 15, 90), bonus(B::PHY_POS, 10, 81)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 20, 91), bonus(B::SHO_HAN, 20, 92), bonus(B::PAS_KIC, 14, 88), bonus(B::DRI_REF, 2, 90)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 90), bonus(B::PAS_KIC, 6, 88), bonus(B::DRI_REF, 10, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 25, 92), bonus(B::DEF_SPE, 1, 88)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::SHO_HAN, 10, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // OVERALL gains 5 in the first, second and last levels, 15 in total. PAC_DIV gains 10 + 5 with
    // 85, which is 5 below its entry limit of 90. The SHO_HAN limit of 98 only filters, as no
    // level raises that attribute.
    out.push_back(group(142, "The Perfect Attacking Midfielder", {maxOverall(88), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 98), maxAttr(B::PHY_POS, 84), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAS_KIC, 4, 87), bonus(B::DRI_REF, 4, 91)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 10, 85), bonus(B::PAS_KIC, 4, 91)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 85), bonus(B::PAS_KIC, 11, 90)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 15, 92), bonus(B::DEF_SPE, 2, 92), bonus(B::PHY_POS, 5, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::OVERALL, 5, 90), bonus(B::PHY_POS, 7, 90)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // PAS_KIC takes 30 in the second level and 1 more in the last, both with 90, and that single
    // point is the last level's only bonus. The PHY_POS limit of 98 is 8 above the 90 in its
    // bonus.
    out.push_back(group(141, "Skillful CB", {maxOverall(88), maxAttr(B::PAC_DIV, 87), maxAttr(B::DEF_SPE, 87), maxAttr(B::PHY_POS, 98), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 90), bonus(B::PAC_DIV, 6, 86), bonus(B::DRI_REF, 25, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 9, 88), bonus(B::PHY_POS, 9, 90), bonus(B::PAS_KIC, 30, 90)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::PAS_KIC, 1, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // Groups 140 to 138 set a lower bound on OVERALL instead of an upper one, and have no other
    // requirement. They hold a single level, so no K::EVOLUTIONS1 step comes before the birthday
    // kind, and the PAC_DIV bonus of 1 has no third number.
    out.push_back(group(140, "Birthday Retro 20", {minOverall(45)}, {
        level(K::BIRTHDAY_20, {bonus(B::PAC_DIV, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Differs from group 140 only in its id, its title and the level kind K::BIRTHDAY_19. The
    // title and the kind are separate literals, so a copied entry needs both changed.
    out.push_back(group(139, "Birthday Retro 19", {minOverall(45)}, {
        level(K::BIRTHDAY_19, {bonus(B::PAC_DIV, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Uses K::BIRTHDAY_18 with the same lower bound, bonus and objective as groups 140 and 139. A
    // change meant for all three has to be made in each entry, as they share no common definition.
    out.push_back(group(138, "Birthday Retro 18", {minOverall(45)}, {
        level(K::BIRTHDAY_18, {bonus(B::PAC_DIV, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // An OVERALL limit of 91, the highest in this table, is the only requirement. SHO_HAN is
    // raised in three steps, 25 with 90, then 2 and 1 with 93, so the small later steps carry a
    // higher number than the large first one.
    out.push_back(group(137, "Build your Birthday II", {maxOverall(91)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAC_DIV, 5, 92)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 25, 90)}, {objective(T::SCORE, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 2, 93), bonus(B::DEF_SPE, 1, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 4, 89)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::SHO_HAN, 1, 93)}, {objective(T::SCORE, M::TOURNAMENT, 2)}),
    }));
    // DRI_REF is raised in all three levels, 3 + 26 + 3 = 32, with 90 each time. SHO_HAN is
    // limited to 86 on entry but gets no bonus. As the lowest id, this entry comes last; another
    // group added to this function needs to be placed by id to keep the descending order.
    out.push_back(group(136, "Build your Birthday I", {maxOverall(88), maxAttr(B::SHO_HAN, 86), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 30, 90), bonus(B::PAC_DIV, 25, 88), bonus(B::PAS_KIC, 30, 88), bonus(B::DRI_REF, 3, 90)}, {objective(T::PLAY, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 26, 90)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::BIRTHDAY_EVO1, {bonus(B::DRI_REF, 3, 90)}, {objective(T::SCORE, M::TOURNAMENT, 5)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
