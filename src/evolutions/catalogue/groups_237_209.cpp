// The built-in evolution groups 237 down to 209, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Adds 29 groups to the end of the caller's vector, ids 237 down to 209 without a gap. Calling
// this before addGroups208to171 on the same vector gives one falling run from 237 to 171; the
// other order breaks it, since both functions merely append. In each group the final level carries
// a TOTS K value and the levels before it use EVOLUTIONS1, so a level added at the end would
// displace that closing step. As in the other catalogue function, the optional third number of a
// bonus is read here as a ceiling, and the worked examples rest on that reading.
void addGroups237to209(std::vector<EvolutionGroupPtr>& out) {
    // Overall adds 3+2+2 = 7 under ceiling 93, which an 86 uses in full: 89, 91, 93. A 91 is at 93
    // after level one. PAS_KIC takes 15 and then 8, so 71 goes to 86 and 94, while the DEF_SPE
    // gain of 20 has neither a ceiling nor an entry limit.
    out.push_back(group(237, "Tea and Biscuits", {maxOverall(91), maxAttr(B::PAC_DIV, 90), maxAttr(B::PHY_POS, 93), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAC_DIV, 10, 94), bonus(B::PAS_KIC, 15, 94)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::DEF_SPE, 20), bonus(B::PHY_POS, 10, 90)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::PAS_KIC, 8, 94)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::WIN, M::TOURNAMENT, 1)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 2, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::WIN, M::TOURNAMENT, 1)}),
    }));
    // DRI_REF rises in the last two levels by 15 and then 1 under ceiling 96, so 80 needs both to
    // get there by way of 95. Overall 86 goes to 90 and 94, but a 92 takes its 2 points in level
    // one. The entry limits of 98 for PAC_DIV and DRI_REF are higher than their ceilings.
    out.push_back(group(236, "The Pocket Comet", {maxOverall(92), maxAttr(B::PAC_DIV, 98), maxAttr(B::DRI_REF, 98), maxAttr(B::PHY_POS, 85), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 94), bonus(B::PAC_DIV, 10, 94), bonus(B::SHO_HAN, 6, 93)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 1), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 94), bonus(B::PAC_DIV, 4, 94), bonus(B::SHO_HAN, 6, 93)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 10, 92), bonus(B::DRI_REF, 15, 96)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 1, 96)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Each of the four raised attributes appears in a single level, so points lost to a ceiling
    // are not made up later. Objectives alternate between one match played and one won. The
    // SHO_HAN limit of 85 restricts entry without any matching bonus, and notPositions bars CDM.
    out.push_back(group(235, "Ambidextrous", {maxOverall(92), maxAttr(B::SHO_HAN, 85), positions({"LB", "RB"}), notPositions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::DEF_SPE, 5, 93)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 6, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 4, 94)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PHY_POS, 4, 90)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Overall comes in one step with ceiling 94, 8 points for an 86 but 2 for a 92. DRI_REF gets
    // 10 without a ceiling and later 3 with ceiling 96: 80 becomes 90 and then 93. CAM is the
    // listed position, and notPositions bars three others.
    out.push_back(group(234, "Green and White Whispers", {maxOverall(92), maxAttr(B::PAC_DIV, 92), maxAttr(B::SHO_HAN, 93), positions({"CAM"}), notPositions({"CDM", "CM", "ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 94), bonus(B::DRI_REF, 10)}, {objective(T::WIN, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 3, 93), bonus(B::SHO_HAN, 5, 92), bonus(B::PHY_POS, 5, 92)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 5, 92), bonus(B::DRI_REF, 3, 96)}, {objective(T::WIN, M::TOURNAMENT, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 4, 93), bonus(B::PAS_KIC, 10, 92)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // Every attribute is raised exactly once, so the level that holds it decides its final value.
    // PHY_POS waits for the last level: 77 reaches its ceiling of 91, while 70 ends at 84. Overall
    // is settled at once in level one, where an 86 gains the full 8.
    out.push_back(group(233, "Added Time in Lisbon", {maxOverall(92), maxAttr(B::DEF_SPE, 97), maxAttr(B::PHY_POS, 98), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 94), bonus(B::PAC_DIV, 8, 90), bonus(B::SHO_HAN, 8, 80)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 12, 89), bonus(B::DEF_SPE, 14, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 8, 85)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PHY_POS, 14, 91)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The overall steps shrink, 2+2+1+1, taking 88 to 90, 92, 93 and 94; a 92 uses them up in
    // level one. DRI_REF does the reverse, 3 and then 16, so 74 goes to 77 and then 93, with most
    // of the gain in level three.
    out.push_back(group(232, "Hero in a Half Shell", {maxOverall(92), maxAttr(B::PAC_DIV, 98), maxAttr(B::SHO_HAN, 96), maxAttr(B::PHY_POS, 88), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 10, 96)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::SHO_HAN, 7, 93), bonus(B::DRI_REF, 3, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 2, 96), bonus(B::DRI_REF, 16, 93)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 5, 93)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Entry limit and ceiling are exactly three points apart, 91 and 94, so each of the three
    // levels gives every entrant its overall point. PAC_DIV, with no entry limit, gets 10 twice:
    // 77 goes to 87 and 97, but a 95 takes 2 in level two and none in level three.
    out.push_back(group(231, "Keep up the Pace", {maxOverall(91), maxAttr(B::DEF_SPE, 80), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 10, 97), bonus(B::PAS_KIC, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 4)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 10, 97)}, {objective(T::PLAY, M::FRIENDLY, 4), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Level one holds the whole overall gain: 79 can rise by 15 to 94, while a 91 rises by 3.
    // PAC_DIV gets 20, 5 and 5, so 67 goes to 87, 92 and 97, but 88, its entry limit, is at 97
    // straight away. Levels three and four grant identical bonuses, the first for matches played
    // and the second for wins.
    out.push_back(group(230, "Not That Guy", {maxOverall(91), maxAttr(B::PAC_DIV, 88), positions({"LB"}), notPositions({"CB", "CDM", "CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 15, 94), bonus(B::PAC_DIV, 20, 97), bonus(B::SHO_HAN, 10, 85)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 10, 85), bonus(B::PAS_KIC, 10, 88), bonus(B::DRI_REF, 10, 87)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 97), bonus(B::DEF_SPE, 10, 90), bonus(B::PHY_POS, 10, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 5, 97), bonus(B::DEF_SPE, 10, 90), bonus(B::PHY_POS, 10, 90)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Four overall steps of 1 bring a 90 to 94 through level four; a 92 is there after two levels.
    // PAC_DIV enters at 90 or less and has that same ceiling, so 84 uses all three steps of 2 and
    // a 90 gains nothing from them.
    out.push_back(group(229, "Take a Step Back", {maxOverall(92), maxAttr(B::PAC_DIV, 90), maxAttr(B::DEF_SPE, 98), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 2, 90), bonus(B::DEF_SPE, 3, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::DEF_SPE, 2, 92), bonus(B::PHY_POS, 4, 94), bonus(B::PAS_KIC, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 2, 90), bonus(B::PAS_KIC, 3, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::DEF_SPE, 4, 92)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 2, 90), bonus(B::PHY_POS, 3, 94)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Entry depends on the player's kind as well as on overall. The bonuses have no ceilings, so
    // the limit of 93 is what keeps the result at 94 or below. Over both levels each attribute
    // gains exactly 1, the same total as in group 217, although the attributes are divided
    // differently between the levels.
    out.push_back(group(228, "TOTS Upgrade Plus", {maxOverall(93), kinds({K::TOTS_HIGHLIGHTS, K::TOTS_CHAMPIONS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 1), bonus(B::DEF_SPE, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 1), bonus(B::DRI_REF, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // The first three levels ask for goals alone; the last two list the same pair of matches and a
    // goal. Overall 2+1+1+1+1 takes 88 to 94 over all five levels. PAC_DIV adds 6, 4 and 5, so 79
    // goes to 85, 89 and 94.
    out.push_back(group(227, "Your Little Dog Too", {maxOverall(92), maxAttr(B::PAC_DIV, 97), maxAttr(B::SHO_HAN, 98), maxAttr(B::DRI_REF, 98), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 6, 94)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 4, 94), bonus(B::PAS_KIC, 2, 94), bonus(B::DRI_REF, 1, 93)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 4, 94), bonus(B::SHO_HAN, 2, 91)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::DRI_REF, 1, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 5, 94), bonus(B::DRI_REF, 12, 92)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // DRI_REF moves in one step of 40 with ceiling 99: 59 gets all of it, whereas 98, the entry
    // limit, gets 1. The other gains come in parts, such as SHO_HAN 87 to 90 to 93 in levels two
    // and four, and overall 88 to 90, 91, 92 and 94.
    out.push_back(group(226, "Unlock the Dribble", {maxOverall(92), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 95), maxAttr(B::DRI_REF, 98), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 4, 91), bonus(B::DRI_REF, 40, 99)}, {objective(T::SCORE, M::TOURNAMENT, 5)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 3, 93)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 4, 91)}, {objective(T::SCORE, M::TOURNAMENT, 5)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 94), bonus(B::SHO_HAN, 3, 93)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // No attribute is limited on entry, so the ceilings alone restrain the gains. PHY_POS adds 8
    // and 7 under ceiling 91: 76 goes to 84 and 91, while an 85 has 6 points in all to gain. CB is
    // listed, and a player who can also be LB or RB is meant to be kept out by notPositions.
    out.push_back(group(225, "Azzurri Anchor", {maxOverall(92), positions({"CB"}), notPositions({"LB", "RB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 94), bonus(B::PAS_KIC, 5, 82), bonus(B::PAC_DIV, 6, 88)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 4, 94)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 5, 84), bonus(B::PHY_POS, 8, 91)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PHY_POS, 7, 91)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Third set of the retro groups; ids 224 to 222 hold the same data as 207 to 205 and 190 to
    // 188. With a floor of 45, no upper limit and ceiling 99, the single point counts for a
    // PHY_POS of up to 98.
    out.push_back(group(224, "TOTS Retro 20 III", {minOverall(45)}, {
        level(K::TOTS_20, {bonus(B::PHY_POS, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(223, "TOTS Retro 18 III", {minOverall(45)}, {
        level(K::TOTS_18, {bonus(B::DEF_SPE, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    out.push_back(group(222, "TOTS Retro 19 III", {minOverall(45)}, {
        level(K::TOTS_19, {bonus(B::DRI_REF, 1, 99)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // The SHO_HAN ceiling is 85 in level one and 95 from level three on, so the later levels are
    // what take it past 85: 50 goes to 56, 89 and 95. DRI_REF keeps one ceiling, 85, for its 6, 7
    // and 20 points, moving 52 to 58, 65 and 85.
    out.push_back(group(221, "Dream Crusher", {maxOverall(91), maxAttr(B::PAC_DIV, 98), maxAttr(B::DEF_SPE, 92), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 93), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 6, 85), bonus(B::DRI_REF, 6, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 20, 86), bonus(B::DRI_REF, 7, 85)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 33, 95)}, {objective(T::WIN, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 92), bonus(B::SHO_HAN, 20, 95)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAC_DIV, 5, 92), bonus(B::DRI_REF, 20, 85)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Overall is split between the first and last level, 5 and 10 under ceiling 94, so 79 goes to
    // 84 and waits there until the final step to 94. A 92 is done after level one. DEF_SPE and
    // SHO_HAN rise by 12 and 16 with no ceiling.
    out.push_back(group(220, "Built Different", {maxOverall(92), positions({"CM", "CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::DEF_SPE, 12)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 90), bonus(B::SHO_HAN, 16), bonus(B::PHY_POS, 15, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 10, 90), bonus(B::PAS_KIC, 15, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 10, 94), bonus(B::DRI_REF, 15, 91)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Most gains are halved across two levels, so neither level alone gives the full amount:
    // DEF_SPE 79 goes to 85 in level three and 92 in level four. SHO_HAN is the exception with a
    // single +7. Overall skips level two: 86 becomes 90 and later 93.
    out.push_back(group(219, "The Alpine Wall", {maxOverall(91), maxAttr(B::PAC_DIV, 96), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 93), bonus(B::PAC_DIV, 5, 93), bonus(B::DRI_REF, 6, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 4, 93), bonus(B::PAS_KIC, 6, 90), bonus(B::PHY_POS, 7, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::SHO_HAN, 7, 80), bonus(B::PAS_KIC, 6, 90), bonus(B::DEF_SPE, 6, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 6, 90), bonus(B::DEF_SPE, 7, 92), bonus(B::PHY_POS, 7, 90)}, {objective(T::PLAY, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // DEF_SPE and PHY_POS both gain 15 as 8 and then 7, with ceilings 92 and 93: 77 goes to 85 and
    // 92, and 78 goes to 86 and 93. Overall is given once, so an 88 gains 5 and a 90 gains 3.
    // DRI_REF is not raised.
    out.push_back(group(218, "Heavy Mettle", {maxOverall(90), maxAttr(B::PAC_DIV, 90), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 93), bonus(B::PAC_DIV, 5, 90), bonus(B::PHY_POS, 8, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 2, 85), bonus(B::PAS_KIC, 5, 90), bonus(B::DEF_SPE, 8, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::DEF_SPE, 7, 92), bonus(B::PHY_POS, 7, 93)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Shares TOTS_HIGHLIGHTS with the kinds filter of group 228 but pairs it with TOTS_MOMENTS in
    // place of TOTS_CHAMPIONS. The total of 1 per attribute is the same; the second level here
    // asks for two matches where that group asks for one.
    out.push_back(group(217, "TOTS Upgrade", {maxOverall(93), kinds({K::TOTS_HIGHLIGHTS, K::TOTS_MOMENTS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Level one holds DRI_REF to 88 and the later levels to 90, so the order decides who profits:
    // 80 goes to 88 and then 90, with nothing left for level three, while 70 goes to 80, 82 and
    // 86. Overall 91 becomes 93 and then 94, losing one of its 4 points.
    out.push_back(group(216, "Sneak Attack", {maxOverall(91), maxAttr(B::PAS_KIC, 99), maxAttr(B::DRI_REF, 98), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::SHO_HAN, 5, 91), bonus(B::DRI_REF, 10, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 4, 90), bonus(B::PHY_POS, 5, 88), bonus(B::DRI_REF, 2, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::TOTS_EVO, {bonus(B::SHO_HAN, 5, 91), bonus(B::PAS_KIC, 8, 94), bonus(B::DRI_REF, 4, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Overall gains 27 up to 74, as in groups 208 and 192, but in three of the five levels: 47
    // goes to 54, 64, stays there in level three and then reaches 74. DRI_REF rises in all five by
    // 9, 35, 3, 2 and 1, so 41 ends exactly on the ceiling of 91.
    out.push_back(group(215, "Silver Mirage", {maxOverall(74), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 74), bonus(B::PAC_DIV, 16, 94), bonus(B::SHO_HAN, 12, 88), bonus(B::DRI_REF, 9, 91)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 74), bonus(B::PAC_DIV, 8, 94), bonus(B::PAS_KIC, 20, 89), bonus(B::PHY_POS, 15, 84), bonus(B::DRI_REF, 35, 91)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 18, 88), bonus(B::PHY_POS, 15, 84), bonus(B::DRI_REF, 3, 91)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 74), bonus(B::PAC_DIV, 16, 94), bonus(B::DRI_REF, 2, 91)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::TOTS_EVO, {bonus(B::PAS_KIC, 18, 89), bonus(B::DRI_REF, 1, 91)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // PHY_POS is raised in levels one, two and four by 6, 5 and 5 under ceiling 92: 76 goes to 82,
    // 87 and 92, but 90, its entry limit, is at the top after level one. Overall 88 needs all four
    // levels to reach 94.
    out.push_back(group(214, "Your Favourite Figurine", {maxOverall(91), maxAttr(B::PAC_DIV, 90), maxAttr(B::PHY_POS, 90), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 3, 90), bonus(B::DEF_SPE, 8, 94), bonus(B::PHY_POS, 6, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PHY_POS, 5, 92), bonus(B::DRI_REF, 6, 86)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 5, 90), bonus(B::DEF_SPE, 8, 94)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PHY_POS, 5, 92)}, {objective(T::PLAY, M::FRIENDLY, 1), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // DEF_SPE gets 18 twice under a ceiling of 82, so 46 goes to 64 and 82. PAS_KIC gets 6 twice,
    // and just the second step names a ceiling, 90: 78 becomes 84 and then 90. Overall 3+3+2+2
    // takes 83 to 86, 89, 91 and 93.
    out.push_back(group(213, "Winger's Ladder", {maxOverall(90), maxAttr(B::PAC_DIV, 95), maxAttr(B::SHO_HAN, 87), maxAttr(B::PHY_POS, 85), positions({"RM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAC_DIV, 6, 95), bonus(B::SHO_HAN, 5, 89), bonus(B::DRI_REF, 8, 93)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 93), bonus(B::PAS_KIC, 6), bonus(B::DEF_SPE, 18, 82)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::PAC_DIV, 6, 95), bonus(B::DEF_SPE, 18, 82)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 93), bonus(B::SHO_HAN, 2, 89), bonus(B::PAS_KIC, 6, 90)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // SHO_HAN adds 9, 4 and 3 in levels one, two and four under ceiling 97, so 81 goes to 90, 94
    // and 97. DRI_REF offers 10, but a player at the entry limit of 87 gains 2 before the ceiling
    // of 89.
    out.push_back(group(212, "From Pitch to Dance floor", {maxOverall(91), maxAttr(B::PAC_DIV, 98), maxAttr(B::DRI_REF, 87), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 93), bonus(B::PAC_DIV, 5, 92), bonus(B::SHO_HAN, 9, 97)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::SHO_HAN, 4, 97), bonus(B::DEF_SPE, 3, 90)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 15, 86), bonus(B::PHY_POS, 8, 95)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTS_EVO, {bonus(B::DRI_REF, 10, 89), bonus(B::SHO_HAN, 3, 97)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The one group in either function with a leagues filter, which applies alongside the overall,
    // attribute and position requirements. Four overall steps of 1 end at 93, so an 89 uses them
    // all and a 90 is finished after three. DEF_SPE adds 3, 4 and 4: 82 goes to 85, 89 and 93.
    out.push_back(group(211, "No Nonsense", {maxOverall(90), maxAttr(B::PAC_DIV, 91), maxAttr(B::PHY_POS, 90), leagues({1}), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 93), bonus(B::PAC_DIV, 4, 88), bonus(B::DEF_SPE, 3, 93)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 93), bonus(B::DEF_SPE, 4, 93), bonus(B::PHY_POS, 6, 91)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 93), bonus(B::PAC_DIV, 4, 88), bonus(B::PHY_POS, 6, 91)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 93), bonus(B::DEF_SPE, 4, 93)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Overall +2 in all five levels carries an 84 to 94, while a 91 goes to 93 and then gets 1
    // more point. PAC_DIV comes in uneven parts of 3, 7 and 4 with ceiling 92: 78 becomes 81, 88
    // and 92. The last two levels each need a win.
    out.push_back(group(210, "Marathon Man", {maxOverall(91), maxAttr(B::PAC_DIV, 88), maxAttr(B::DRI_REF, 87), maxAttr(B::DEF_SPE, 89), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 3, 92), bonus(B::DEF_SPE, 8, 91), bonus(B::PHY_POS, 3, 91)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 8, 90), bonus(B::PHY_POS, 7, 91)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 7, 92), bonus(B::PAS_KIC, 3, 90), bonus(B::DEF_SPE, 8, 91)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 8, 90), bonus(B::PHY_POS, 4, 91)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 4, 92), bonus(B::DEF_SPE, 8, 91)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // One goal in a friendly is the objective of all four levels, so they differ in rewards alone.
    // SHO_HAN has limit and ceiling both at 87, which lets 82 rise to 85 and 87 but gives an 87
    // nothing. DRI_REF adds 5, 12 and 1: 75 goes to 80, 92 and 93.
    out.push_back(group(209, "Street Memories", {maxOverall(91), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 87), maxAttr(B::DEF_SPE, 78), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 3, 87), bonus(B::DRI_REF, 5, 93)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 3, 90), bonus(B::PAS_KIC, 2, 92)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 2, 87), bonus(B::PAS_KIC, 4, 92), bonus(B::DRI_REF, 12, 93)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
        level(K::TOTS_EVO, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 2, 90), bonus(B::DRI_REF, 1, 93)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
