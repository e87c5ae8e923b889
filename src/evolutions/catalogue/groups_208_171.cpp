// The built-in evolution groups 208 down to 171, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends 38 groups to the caller's vector, one push_back per group, so existing entries stay in
// front and a second call on the same vector adds them all again. Ids fall by one from 208 to 171,
// and a new entry must keep its place in that run because nothing here sorts. Each call nests the
// data: id and name, entry requirements, then levels in order, each with a K value, bonuses and
// objectives. A bonus names what rises, by how much and, optionally, a third number read in these
// notes as a ceiling: +7 with ceiling 74 takes 70 to 74, not 77.
void addGroups208to171(std::vector<EvolutionGroupPtr>& out) {
    // The overall bonuses add 7+5+5+5+5 = 27 and share the ceiling 74, the same figure as the
    // entry limit. A 47 climbs through 54, 59, 64 and 69 to 74, while a player who enters at 74
    // has no overall left to gain and improves in attributes alone. Changing the entry limit
    // therefore means looking at all five ceilings as well.
    out.push_back(group(208, "Striker's Grace", {maxOverall(74), maxAttr(B::PAS_KIC, 85), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 74), bonus(B::PAC_DIV, 16, 95), bonus(B::SHO_HAN, 12, 88), bonus(B::DRI_REF, 10, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::PAC_DIV, 8), bonus(B::PAS_KIC, 10, 84), bonus(B::PHY_POS, 15), bonus(B::DRI_REF, 30, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::SHO_HAN, 12, 88), bonus(B::PHY_POS, 15, 88), bonus(B::DRI_REF, 3, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::PAC_DIV, 16, 95), bonus(B::DRI_REF, 2, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 5, 74), bonus(B::SHO_HAN, 12, 88), bonus(B::PAS_KIC, 10, 84)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // This and the next two groups set a floor of 45 instead of an upper limit. The same three
    // data sets return under ids 190 to 188 and 224 to 222 with different names, so a changed
    // reward has to be repeated in each set if they are to stay alike.
    out.push_back(group(207, "TOTS Retro 20 II", {minOverall(45)}, {
        level(K::TOTS_20, {bonus(B::PHY_POS, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(206, "TOTS Retro 18 II", {minOverall(45)}, {
        level(K::TOTS_18, {bonus(B::DEF_SPE, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(205, "TOTS Retro 19 II", {minOverall(45)}, {
        level(K::TOTS_19, {bonus(B::DRI_REF, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // Overall rises in levels one and three, both with ceiling 93: an 89 goes to 91 and then 93,
    // but a 91 is already at 93 after level one and level three then adds just DEF_SPE. The
    // position list works together with notPositions, which bars CB and CM.
    out.push_back(group(204, "No Way Through", {maxOverall(91), maxAttr(B::PAC_DIV, 90), positions({"RW"}), notPositions({"CB", "CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::PAC_DIV, 4, 92), bonus(B::DEF_SPE, 3, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 5, 91)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 93), bonus(B::DEF_SPE, 3, 93)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // The single overall bonus fits the entry limit exactly, 90+3 = 93, so its ceiling never cuts
    // it short. PAS_KIC is spread over three levels under one ceiling of 90: 84 becomes 87, then
    // 88, then 90.
    out.push_back(group(203, "Bend It Like Silk", {maxOverall(90), maxAttr(B::PAC_DIV, 93), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAC_DIV, 4, 96), bonus(B::DEF_SPE, 5, 89), bonus(B::PAS_KIC, 3, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 5, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 1, 90), bonus(B::PHY_POS, 1, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 4, 88), bonus(B::PAS_KIC, 2, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // A player at the limit of 91 gets 2 of the 4 overall points, because 95 is over the ceiling
    // of 93. Entry limits and ceilings are separate figures: SHO_HAN may be up to 92 on entry,
    // while its bonuses stop at 90.
    out.push_back(group(202, "Left Foot Forward", {maxOverall(91), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 92), maxAttr(B::DRI_REF, 93), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 93), bonus(B::PAC_DIV, 4, 94), bonus(B::PAS_KIC, 2, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 4, 90), bonus(B::PHY_POS, 5, 85), bonus(B::DRI_REF, 1, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 3, 94), bonus(B::PAS_KIC, 3, 87), bonus(B::DRI_REF, 9, 93)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 4, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::PHY_POS, 2, 85)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Two steps of +1 take the highest allowed overall from 90 to 91 to 92, so both levels count
    // for every entrant. All six attributes are limited to 98 on entry, yet DRI_REF is the one
    // attribute that rises.
    out.push_back(group(201, "The Little Things", {maxOverall(90), maxAttr(B::PAC_DIV, 98), maxAttr(B::SHO_HAN, 98), maxAttr(B::PAS_KIC, 98), maxAttr(B::DRI_REF, 98), maxAttr(B::DEF_SPE, 98), maxAttr(B::PHY_POS, 98)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::DRI_REF, 2, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
    }));
    // An 88 gets the full overall gain, 90 then 93, whereas a 90 goes to 92 and then takes 1 of
    // the 3 points. PAS_KIC behaves alike under ceiling 92: 86 climbs to 90, 91 and 92, but 89 is
    // at 92 after level two, leaving the last two levels without effect on it.
    out.push_back(group(200, "The Specialist", {maxOverall(90), maxAttr(B::PAC_DIV, 94), maxAttr(B::PAS_KIC, 89), maxAttr(B::DRI_REF, 92), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::SHO_HAN, 10, 90), bonus(B::DRI_REF, 10, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAC_DIV, 5, 90), bonus(B::PAS_KIC, 4, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 1, 92)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAS_KIC, 1, 92)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Each level offers +2 overall with ceiling 92, which suits lower entrants: 84 goes 86, 88,
    // 90, 92. A 90 is finished with overall after level one. PAC_DIV shows the same squeeze, since
    // 86, its entry limit, is one point below its ceiling of 87.
    out.push_back(group(199, "The Bulwark", {maxOverall(90), maxAttr(B::PAC_DIV, 86), maxAttr(B::DEF_SPE, 91), maxAttr(B::PHY_POS, 90), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 4, 87), bonus(B::PAS_KIC, 4, 88), bonus(B::PHY_POS, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAS_KIC, 8, 88), bonus(B::DRI_REF, 2, 84), bonus(B::DEF_SPE, 4, 92), bonus(B::PHY_POS, 4, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 4, 87), bonus(B::DRI_REF, 2, 84), bonus(B::DEF_SPE, 4, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 4, 87), bonus(B::PAS_KIC, 4, 88), bonus(B::DEF_SPE, 5, 92)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The K value on this level, TOTS_CHAMPIONS, is also one that group 228 lists in its kinds
    // filter, so check that group before changing the value here.
    out.push_back(group(198, "TOTS Champions Reward", {minOverall(45)}, {
        level(K::TOTS_CHAMPIONS, {bonus(B::PAC_DIV, 1, 99)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // Apart from id and name this matches group 195 in requirements, bonuses and objectives, so
    // edit the two together. The five +1 overall steps carry an 87 to 92 one level at a time; a 90
    // gets there after two, and the last level then leaves it PAC_DIV alone.
    out.push_back(group(197, "Champions Greatness - Dribbling in the Shadows", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::PHY_POS, 84), positions({"LW", "LM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 2, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 1, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 3, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 10, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Overall gains 2 in each of the four levels, so 84 is the highest start that uses all 8
    // points before the ceiling of 92. PAC_DIV comes in two steps of 6: 80 becomes 86 and then 92,
    // while 93, though allowed on entry, is over that ceiling.
    out.push_back(group(196, "What a Mensch", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::DEF_SPE, 89), maxAttr(B::PHY_POS, 87), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 6, 92), bonus(B::PAS_KIC, 5, 87), bonus(B::DEF_SPE, 6, 87)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAS_KIC, 3), bonus(B::DRI_REF, 5, 92), bonus(B::PHY_POS, 3)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 6, 92), bonus(B::PAS_KIC, 4, 87), bonus(B::DRI_REF, 5, 92), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 92), bonus(B::DEF_SPE, 6, 87)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Same data as group 197 under its own id and name. DRI_REF adds 3+1+10+3 = 17 with ceiling
    // 92, so 75 goes to 78, 79, 89 and 92, and most of the gain waits for level three.
    out.push_back(group(195, "Dribbling in the Shadows", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::PHY_POS, 84), positions({"LW", "LM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 2, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 1, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 3, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 10, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 5, 92), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 3, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // The DRI_REF ceiling rises from 90 to 91 between levels, which makes their order matter: the
    // highest allowed entry of 89 goes to 90 and then 91. Overall is complete after level two, for
    // example 85 to 88 to 92, and level three adds none.
    out.push_back(group(194, "Low Driven Legend", {maxOverall(90), maxAttr(B::SHO_HAN, 90), maxAttr(B::DRI_REF, 89), maxAttr(B::PHY_POS, 85), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAS_KIC, 6, 87), bonus(B::DRI_REF, 6, 90)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 92), bonus(B::SHO_HAN, 13), bonus(B::DRI_REF, 12, 91)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 12, 93), bonus(B::PAS_KIC, 7)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
    }));
    // All the overall gain sits in level one: 82 jumps to 92, and a 90 gains 2 of the 10. DEF_SPE
    // has a ceiling of 90 until the last level raises it to 92, so 84 goes to 87, 90 and then 92.
    // That last level asks for scoring alone, with no PLAY objective beside it.
    out.push_back(group(193, "Ball Winning Midfielder", {maxOverall(90), maxAttr(B::PAC_DIV, 95), positions({"RB"}), notPositions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 92), bonus(B::SHO_HAN, 12, 86), bonus(B::PHY_POS, 8, 89)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 8, 93), bonus(B::DRI_REF, 15, 92), bonus(B::DEF_SPE, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 1, 92), bonus(B::DEF_SPE, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 1), objective(T::SCORE, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 10, 90), bonus(B::DRI_REF, 5, 92)}, {objective(T::PLAY, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 2, 92), bonus(B::DEF_SPE, 4, 92)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
    }));
    // Its overall steps equal those of group 208, 7 and then four times 5 up to 74. The large
    // DRI_REF step comes third: 50 goes to 53, 61 and then 93, as 96 is cut, which leaves the +5
    // of level four nothing to add. This is the one group here that ends on GRASSROOT_EVO.
    out.push_back(group(192, "Sunday League Ringer", {maxOverall(74), maxAttr(B::SHO_HAN, 88), maxAttr(B::DRI_REF, 91), maxAttr(B::PHY_POS, 86), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 74), bonus(B::PAC_DIV, 15, 94), bonus(B::SHO_HAN, 10, 86), bonus(B::PAS_KIC, 15, 88), bonus(B::DRI_REF, 3, 93), bonus(B::PHY_POS, 15, 86)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::SHO_HAN, 15, 86), bonus(B::DEF_SPE, 5, 78), bonus(B::DRI_REF, 8, 93)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::PAC_DIV, 15, 94), bonus(B::PAS_KIC, 20, 88), bonus(B::PHY_POS, 15, 86), bonus(B::DRI_REF, 35, 93)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 74), bonus(B::SHO_HAN, 10, 86), bonus(B::DRI_REF, 5, 93)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::GRASSROOT_EVO, {bonus(B::OVERALL, 5, 74), bonus(B::PAC_DIV, 10, 94), bonus(B::DEF_SPE, 5, 78)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // The overall steps grow, 3+3+6 = 12, so 81 goes to 84, 87 and 93. PHY_POS gets 20 twice with
    // no ceiling and no entry limit, unlike PAC_DIV, whose limit and ceiling are both 90.
    out.push_back(group(191, "Pump You Up", {maxOverall(90), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 92), maxAttr(B::DRI_REF, 88), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::SHO_HAN, 15, 93), bonus(B::PHY_POS, 20)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAC_DIV, 5, 90), bonus(B::DRI_REF, 5, 89)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 6, 93), bonus(B::SHO_HAN, 15, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 5, 90), bonus(B::PHY_POS, 20)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // Ids 190 to 188 repeat the data of 207 to 205 in the same order. Each K value keeps its own
    // attribute: TOTS_20 goes with PHY_POS, TOTS_18 with DEF_SPE and TOTS_19 with DRI_REF.
    out.push_back(group(190, "TOTS Retro 20", {minOverall(45)}, {
        level(K::TOTS_20, {bonus(B::PHY_POS, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(189, "TOTS Retro 18", {minOverall(45)}, {
        level(K::TOTS_18, {bonus(B::DEF_SPE, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(188, "TOTS Retro 19", {minOverall(45)}, {
        level(K::TOTS_19, {bonus(B::DRI_REF, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // The overall ceiling equals the entry limit, 90, so this group lifts lower players to that
    // mark and no further: 82 goes to 84, 86 and 90. A 90 enters for the attributes alone. The
    // last level is earned by wins, not by matches played.
    out.push_back(group(187, "Mirror Mirror", {maxOverall(90), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 89), positions({"LM", "LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::PAC_DIV, 4, 92), bonus(B::DRI_REF, 6, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 90), bonus(B::PAC_DIV, 7, 92), bonus(B::SHO_HAN, 5, 87), bonus(B::DRI_REF, 10, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 90), bonus(B::PAC_DIV, 7, 92), bonus(B::PAS_KIC, 8, 85), bonus(B::DRI_REF, 2, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::TOTS_EVO, {bonus(B::SHO_HAN, 5, 87)}, {objective(T::WIN, M::FRIENDLY, 3)}),
    }));
    // Four overall steps of 3 take 79 to 82, 85, 88 and 91, but a 90 gains a single point. PAS_KIC
    // adds 4, 6 and 5 under ceiling 90, so 75 becomes 79, 85 and 90.
    out.push_back(group(186, "Starring Role", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::DEF_SPE, 85), positions({"RM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 91), bonus(B::PAC_DIV, 6, 90), bonus(B::PAS_KIC, 4, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 91), bonus(B::SHO_HAN, 10, 90), bonus(B::PAS_KIC, 6, 90), bonus(B::PHY_POS, 3, 84)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 91), bonus(B::PAC_DIV, 4, 90), bonus(B::DRI_REF, 15, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 91), bonus(B::SHO_HAN, 10, 90), bonus(B::PHY_POS, 3, 84), bonus(B::PAS_KIC, 5, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 5, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Differs from group 179 in id, name and objective mode: FUT_CHAMPIONS_ONLINE here, TOURNAMENT
    // there. DRI_REF is limited to 98 although no bonus touches it, so that limit does nothing but
    // control entry.
    out.push_back(group(185, "Hawk II", {maxOverall(89), maxAttr(B::PAC_DIV, 94), maxAttr(B::DRI_REF, 98)}, {
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1, 90), bonus(B::PAC_DIV, 3, 89), bonus(B::SHO_HAN, 6, 90), bonus(B::PHY_POS, 6, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Group 178 has the same data except that its overall bonus carries no ceiling. The outcome is
    // equal, because the entry limit of 89 plus 1 cannot pass the 90 given here. Raising the limit
    // would make the two differ.
    out.push_back(group(184, "Gladiator II", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::DRI_REF, 90)}, {
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1, 90), bonus(B::SHO_HAN, 8, 92), bonus(B::DEF_SPE, 8, 91)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // DEF_SPE and PHY_POS each gain 6 under the ceiling of 91 with the steps reversed: from 85,
    // DEF_SPE goes to 89 and 91 while PHY_POS goes to 87 and 91. Both levels are needed for a
    // balanced result.
    out.push_back(group(183, "Defensive Driver", {maxOverall(90), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 80), maxAttr(B::DRI_REF, 90)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 91), bonus(B::DEF_SPE, 4, 91), bonus(B::PHY_POS, 2, 91)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::DEF_SPE, 2, 91), bonus(B::PHY_POS, 4, 91)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // No bonus here has a ceiling, so for overall the entry limit does the bounding: 90 ends at
    // 92. SHO_HAN has no entry limit either and rises by 40 in two equal steps, 50 to 70 to 90.
    out.push_back(group(182, "Golazo", {maxOverall(90), maxAttr(B::PAC_DIV, 92), maxAttr(B::DRI_REF, 89), maxAttr(B::DEF_SPE, 77), maxAttr(B::PHY_POS, 87)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 20)}, {objective(T::PLAY, M::FRIENDLY, 5)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 20)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The totals and ceilings match group 174, packed into three levels instead of four: overall
    // 10, PAC_DIV 8, DEF_SPE 45, PHY_POS 15, PAS_KIC 3 and DRI_REF 3. DEF_SPE moves most, 44 to 64
    // to 89. To keep the pair equal, compare sums and not single levels.
    out.push_back(group(181, "Jack Of All Trades II", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 88), maxAttr(B::PHY_POS, 87), positions({"LW", "LM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 92), bonus(B::DEF_SPE, 20, 89), bonus(B::PHY_POS, 15, 87)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 8, 93), bonus(B::DEF_SPE, 25, 89)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The range 92 to 92 admits exactly one overall value, so the +2 always ends on its ceiling of
    // 94. Every attribute gains 1 once, two per level, and skipping a level in an edit would leave
    // a pair without its point.
    out.push_back(group(180, "Immortality", {overallRange(92, 92)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::IMMORTALS_ICON, {bonus(B::PAS_KIC, 1), bonus(B::DRI_REF, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // The entry limit of 89 plus 1 lands on the ceiling of 90, so the overall point is never lost.
    // PAC_DIV differs: up to 94 may enter, but its bonus stops at 89.
    out.push_back(group(179, "Hawk", {maxOverall(89), maxAttr(B::PAC_DIV, 94), maxAttr(B::DRI_REF, 98)}, {
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1, 90), bonus(B::PAC_DIV, 3, 89), bonus(B::SHO_HAN, 6, 90), bonus(B::PHY_POS, 6, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // The entry limit alone keeps the resulting overall at 90 or below here, since this bonus has
    // no third number.
    out.push_back(group(178, "Gladiator", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::DRI_REF, 90)}, {
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 8, 92), bonus(B::DEF_SPE, 8, 91)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // maxOverall sets an upper bound and no lower one, so an 85 qualifies too and becomes 86. A 91
    // becomes 92, which is the one value the range of group 180 accepts.
    out.push_back(group(177, "91 to 92 Become Immortal", {maxOverall(91)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 2, 90), bonus(B::PAS_KIC, 1, 93), bonus(B::DRI_REF, 3, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::IMMORTALS_HERO_EVO, {bonus(B::DEF_SPE, 2, 92), bonus(B::PHY_POS, 1, 91)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // Without ceilings, each gain is applied in full: overall 90 becomes 91, PAC_DIV gains 2 and
    // the other five attributes gain 1. The resulting 91 still meets the overall limit of group
    // 177.
    out.push_back(group(176, "90 to 91 Become Immortal", {maxOverall(90)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 1)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::IMMORTALS_HERO_EVO, {bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // SHO_HAN is raised to at most 89 in level two and 90 in level three, so the order lets an 89
    // still earn its last point. Overall takes an 89 to 92 over three levels, while a 90 is done
    // after two. DEF_SPE and PHY_POS are limited on entry but get no bonus.
    out.push_back(group(175, "Tú Eres Mi Ídolo", {maxOverall(90), maxAttr(B::PAS_KIC, 89), maxAttr(B::DRI_REF, 92), maxAttr(B::DEF_SPE, 70), maxAttr(B::PHY_POS, 84)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::PAC_DIV, 5, 93), bonus(B::PAS_KIC, 2, 85)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 92), bonus(B::SHO_HAN, 7, 89)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1, 92), bonus(B::DRI_REF, 5, 91), bonus(B::SHO_HAN, 1, 90)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Spreads the totals of group 181 over four levels, for RW and RM instead of LW and LM.
    // DEF_SPE arrives as 20, 15 and 10, so 44 goes to 64, 79 and 89, and the overall steps 3+3+2+2
    // carry 82 to 92.
    out.push_back(group(174, "Jack Of All Trades", {maxOverall(90), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 88), maxAttr(B::PHY_POS, 87), positions({"RW", "RM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAC_DIV, 5, 93), bonus(B::DEF_SPE, 20, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 92), bonus(B::PAS_KIC, 3, 88), bonus(B::PHY_POS, 15, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 92), bonus(B::PAC_DIV, 3, 93), bonus(B::DEF_SPE, 15, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 92), bonus(B::DRI_REF, 3, 92), bonus(B::DEF_SPE, 10, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Entry needs exactly 88, and the two overall ceilings rise with the levels, 89 and then 90,
    // so the result is fixed: 88, 89, 90. Each attribute is raised once, three per level, and both
    // levels use IMMORTALS_HERO_EVO with no EVOLUTIONS1 step before it.
    out.push_back(group(173, "Become Immortal II CDM", {overallRange(88, 88)}, {
        level(K::IMMORTALS_HERO_EVO, {bonus(B::OVERALL, 1, 89), bonus(B::PAC_DIV, 15, 86), bonus(B::PAS_KIC, 10, 88), bonus(B::DEF_SPE, 20, 90)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::IMMORTALS_HERO_EVO, {bonus(B::OVERALL, 1, 90), bonus(B::SHO_HAN, 10, 83), bonus(B::DRI_REF, 5, 84), bonus(B::PHY_POS, 20, 85)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // Shares the exact entry value of 88 and the 89 and 90 steps with group 173, but with another
    // mix of attributes. DEF_SPE gets nothing here, and PAS_KIC and SHO_HAN wait for level two
    // with +20 each.
    out.push_back(group(172, "Become Immortal II CAM", {overallRange(88, 88)}, {
        level(K::IMMORTALS_HERO_EVO, {bonus(B::OVERALL, 1, 89), bonus(B::PAC_DIV, 15, 88), bonus(B::DRI_REF, 8, 86), bonus(B::PHY_POS, 5, 83)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::IMMORTALS_HERO_EVO, {bonus(B::OVERALL, 1, 90), bonus(B::SHO_HAN, 20, 87), bonus(B::PAS_KIC, 20, 90)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // Attributes come first and overall last. Level one can lift PAC_DIV from 35 to 85 without
    // touching overall; level two then adds 41, taking a 47 straight to 88. Until its ten goals
    // are scored the player keeps the old overall beside the new attributes. The entry limit of 90
    // is above that ceiling of 88.
    out.push_back(group(171, "Become Immortal I", {maxOverall(90), maxAttr(B::PAC_DIV, 94), maxAttr(B::PAS_KIC, 89), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 50, 85), bonus(B::SHO_HAN, 50, 82), bonus(B::PAS_KIC, 60, 88), bonus(B::DRI_REF, 45, 83), bonus(B::DEF_SPE, 50, 81), bonus(B::PHY_POS, 45, 81)}, {objective(T::PLAY, M::FRIENDLY, 5)}),
        level(K::IMMORTALS_HERO_EVO, {bonus(B::OVERALL, 41, 88)}, {objective(T::SCORE, M::FRIENDLY, 10)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
