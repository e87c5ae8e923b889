// The built-in evolution groups 919 down to 901, in builder order. Training camp: every level waits instead
// of asking for matches.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends 19 camp groups to the back of the caller's vector and leaves what is already there
// alone. The order of the levels inside a group matters, because a level is addressed by its
// index. The second argument of campLevel is the waiting time in minutes: 60 is an hour, 1440 a
// day and 10080 a week. Bonuses written without a third argument have no limit.
void addCampGroups919to901(std::vector<EvolutionGroupPtr>& out) {
    // The five levels wait 2880 + 2880 + 3 x 4320 = 18720 minutes, or 13 days. SHO_HAN is raised
    // twice under the same limit of 95, while the two DRI_REF bonuses have limits of their own, 90
    // and then 91.
    out.push_back(campGroup(919, "The first Shapeshifter", {maxOverall(93), positions({"LB"}), notPositions({"CB"})}, {
        campLevel(K::EVOLUTIONS1, 2880, {bonus(B::OVERALL, 15, 94), bonus(B::PAC_DIV, 5, 95), bonus(B::PAS_KIC, 15, 91), bonus(B::SHO_HAN, 11, 95)}),
        campLevel(K::EVOLUTIONS1, 2880, {bonus(B::SHO_HAN, 60, 95)}),
        campLevel(K::EVOLUTIONS1, 4320, {bonus(B::DRI_REF, 11, 90)}),
        campLevel(K::EVOLUTIONS1, 4320, {bonus(B::DRI_REF, 30, 91)}),
        campLevel(K::SHAPESHIFTERS_EVO, 4320, {bonus(B::PAC_DIV, 10, 95)}),
    }));
    // The waits grow from three to four to seven days, 20160 minutes or two weeks in all. The
    // entry ceiling for SHO_HAN equals its bonus limit of 92, and the ceiling of 90 for PAC_DIV is
    // one below its limit of 91. Three positions are excluded next to the one asked for.
    out.push_back(campGroup(918, "No CAM, No Party", {maxOverall(92), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 92), positions({"CAM"}), notPositions({"CDM", "CM", "ST"})}, {
        campLevel(K::EVOLUTIONS1, 4320, {bonus(B::OVERALL, 10, 94), bonus(B::PAC_DIV, 5, 91), bonus(B::SHO_HAN, 5, 92), bonus(B::PAS_KIC, 10, 95)}),
        campLevel(K::EVOLUTIONS1, 5760, {bonus(B::DRI_REF, 10, 93), bonus(B::DEF_SPE, 5, 90), bonus(B::PHY_POS, 10, 90)}),
        campLevel(K::TOTS_EVO, 10080, {bonus(B::SHO_HAN, 5, 92), bonus(B::PAS_KIC, 10, 95)}),
    }));
    // Seven pairs of 60 and 1200 minutes make 8820 minutes, or 147 hours. The limits climb by one
    // in rounds: levels 1 to 4 use 96, levels 5 to 8 use 97, levels 9 to 12 use 98 and the last
    // two use 99. OVERALL and each attribute get one point per round, so a card entering at 95 has
    // 95 + 4 = 99. Moving a level to another round would pair its point with the wrong limit.
    out.push_back(campGroup(917, "Choose your Ballon d'Or", {kinds({K::TOTS_CHAMPIONS}), minOverall(95)}, {
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::PAC_DIV, 1, 96), bonus(B::SHO_HAN, 1, 96), bonus(B::PAS_KIC, 1, 96)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::OVERALL, 1, 96)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::DRI_REF, 1, 96), bonus(B::DEF_SPE, 1, 96)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::PHY_POS, 1, 96)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::PAC_DIV, 1, 97), bonus(B::SHO_HAN, 1, 97), bonus(B::PAS_KIC, 1, 97)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::OVERALL, 1, 97)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::DRI_REF, 1, 97), bonus(B::DEF_SPE, 1, 97)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::PHY_POS, 1, 97)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::PAC_DIV, 1, 98), bonus(B::SHO_HAN, 1, 98)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::PAS_KIC, 1, 98)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::DRI_REF, 1, 98), bonus(B::DEF_SPE, 1, 98), bonus(B::PHY_POS, 1, 98)}),
        campLevel(K::EVOLUTIONS1, 1200, {bonus(B::OVERALL, 1, 98)}),
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::PAC_DIV, 1, 99), bonus(B::SHO_HAN, 1, 99), bonus(B::PAS_KIC, 1, 99), bonus(B::DRI_REF, 1, 99), bonus(B::DEF_SPE, 1, 99), bonus(B::PHY_POS, 1, 99)}),
        campLevel(K::BALON, 1200, {bonus(B::OVERALL, 1, 99)}),
    }));
    // The waits repeat 3, 3, 480 six times, which is 6 x 486 = 2916 minutes, a little over two
    // days. The long waits fall on the PAS_KIC and PHY_POS levels. Each attribute comes round
    // three times, one point at a time, while OVERALL rises only in the first and last level: 97 +
    // 1 + 1 = 99.
    out.push_back(campGroup(916, "99 Rated TOTS Champions", {kinds({K::TOTS_CHAMPIONS}), minOverall(97)}, {
        campLevel(K::EVOLUTIONS1, 3, {bonus(B::OVERALL, 1, 98), bonus(B::PAC_DIV, 1, 99)}),
        campLevel(K::EVOLUTIONS1, 3, {bonus(B::SHO_HAN, 1, 99)}),
        campLevel(K::EVOLUTIONS1, 480, {bonus(B::PAS_KIC, 1, 99)}),
        campLevel(K::EVOLUTIONS1, 3, {bonus(B::DRI_REF, 1, 99)}),
        campLevel(K::EVOLUTIONS1, 3, {bonus(B::DEF_SPE, 1, 99)}),
        campLevel(K::EVOLUTIONS1, 480, {bonus(B::PHY_POS, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 3, {bonus(B::PAC_DIV, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 3, {bonus(B::SHO_HAN, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 480, {bonus(B::PAS_KIC, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 3, {bonus(B::DRI_REF, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 3, {bonus(B::DEF_SPE, 1, 99)}),
        campLevel(K::EVOLUTIONS2, 480, {bonus(B::PHY_POS, 1, 99)}),
        campLevel(K::EVOLUTIONS3, 3, {bonus(B::PAC_DIV, 1, 99)}),
        campLevel(K::EVOLUTIONS3, 3, {bonus(B::SHO_HAN, 1, 99)}),
        campLevel(K::EVOLUTIONS3, 480, {bonus(B::PAS_KIC, 1, 99)}),
        campLevel(K::EVOLUTIONS3, 3, {bonus(B::DRI_REF, 1, 99)}),
        campLevel(K::EVOLUTIONS3, 3, {bonus(B::DEF_SPE, 1, 99)}),
        campLevel(K::TOTS_EVO, 480, {bonus(B::OVERALL, 1, 99), bonus(B::PHY_POS, 1, 99)}),
    }));
    // Seven levels of one day each. The attributes take turns in two sets of three, and both
    // splits add up to 7 points: 2 + 2 + 2 + 1 for PAC_DIV, SHO_HAN and PAS_KIC, and 2 + 2 + 3 for
    // the others. Every limit is 98, and OVERALL gets its single point at the end.
    out.push_back(campGroup(915, "Immortal Icon", {kinds({K::IMMORTALS_ICON})}, {
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAC_DIV, 2, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::PAS_KIC, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::DRI_REF, 2, 98), bonus(B::DEF_SPE, 2, 98), bonus(B::PHY_POS, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAC_DIV, 2, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::PAS_KIC, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::DRI_REF, 2, 98), bonus(B::DEF_SPE, 2, 98), bonus(B::PHY_POS, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAC_DIV, 2, 98), bonus(B::SHO_HAN, 2, 98), bonus(B::PAS_KIC, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::DRI_REF, 3, 98), bonus(B::DEF_SPE, 3, 98), bonus(B::PHY_POS, 3, 98)}),
        campLevel(K::EVOLUTIONS4, 1440, {bonus(B::OVERALL, 1, 98), bonus(B::PAC_DIV, 1, 98), bonus(B::SHO_HAN, 1, 98), bonus(B::PAS_KIC, 1, 98)}),
    }));
    // Six days and then seven make 18720 minutes, the same 13 days as group 919 but in two levels
    // instead of five. The entry ceiling of 93 for PAC_DIV equals the limit of its bonus.
    out.push_back(campGroup(914, "The Test of Time", {maxOverall(90), maxAttr(B::PAC_DIV, 93), positions({"RB"}), notPositions({"CB"})}, {
        campLevel(K::EVOLUTIONS1, 8640, {bonus(B::OVERALL, 2, 93), bonus(B::PAC_DIV, 6, 93), bonus(B::DRI_REF, 6, 87), bonus(B::DEF_SPE, 6, 90)}),
        campLevel(K::EVOLUTIONS4, 10080, {bonus(B::OVERALL, 2, 92), bonus(B::PAS_KIC, 10, 90), bonus(B::PHY_POS, 6, 90)}),
    }));
    // The first five waits, 3 + 117 + 240 + 420 + 660, fill exactly one day, and the whole group
    // takes 10080 minutes, one week. OVERALL gains a point in every second level with limits 94 to
    // 98, so a card entering at 93 can use all five. The attribute bonuses have no limit and come
    // to 5 points each, for example 1 + 1 + 3 for PAC_DIV.
    out.push_back(campGroup(913, "Best of the Best", {minOverall(93)}, {
        campLevel(K::EVOLUTIONS1, 3, {bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 1)}),
        campLevel(K::EVOLUTIONS1, 117, {bonus(B::OVERALL, 1, 94), bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}),
        campLevel(K::EVOLUTIONS1, 240, {bonus(B::DRI_REF, 1), bonus(B::DEF_SPE, 1), bonus(B::PHY_POS, 1)}),
        campLevel(K::EVOLUTIONS1, 420, {bonus(B::OVERALL, 1, 95), bonus(B::PAC_DIV, 1), bonus(B::SHO_HAN, 1), bonus(B::PAS_KIC, 1)}),
        campLevel(K::EVOLUTIONS1, 660, {bonus(B::PAC_DIV, 3)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 96), bonus(B::SHO_HAN, 3)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAS_KIC, 3)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 97), bonus(B::DRI_REF, 3)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::DEF_SPE, 3)}),
        campLevel(K::EVOLUTIONS4, 2880, {bonus(B::OVERALL, 1, 98), bonus(B::PHY_POS, 3)}),
    }));
    // The waits double from 120 towards the 1440 of the middle level and shrink back the same way,
    // 5040 minutes or three and a half days in all. The four OVERALL points have limits 94 to 97,
    // in step with a card that enters at 93. The last level names the same card kind that entry
    // asks for.
    out.push_back(campGroup(912, "Chase the Dreams", {minOverall(93), kinds({K::DREAMCHASERS_UCL})}, {
        campLevel(K::EVOLUTIONS1, 120, {bonus(B::OVERALL, 1, 94)}),
        campLevel(K::EVOLUTIONS1, 240, {bonus(B::PAC_DIV, 5)}),
        campLevel(K::EVOLUTIONS1, 480, {bonus(B::SHO_HAN, 7)}),
        campLevel(K::EVOLUTIONS1, 960, {bonus(B::OVERALL, 1, 95)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAS_KIC, 6)}),
        campLevel(K::EVOLUTIONS1, 960, {bonus(B::DRI_REF, 4)}),
        campLevel(K::EVOLUTIONS1, 480, {bonus(B::OVERALL, 1, 96)}),
        campLevel(K::EVOLUTIONS1, 240, {bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 3)}),
        campLevel(K::DREAMCHASERS_UCL, 120, {bonus(B::OVERALL, 1, 97)}),
    }));
    // Eighteen levels of five minutes, 90 minutes in all. The limit on OVERALL rises from level to
    // level up to 96, and for a card entering at 75 the first seven limits, 60 to 74, lie below
    // its rating. The attribute sets alternate, so each attribute appears in nine levels and
    // collects 18 points without a limit.
    out.push_back(campGroup(911, "Short Sprints", {maxOverall(75)}, {
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 60), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 62), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 64), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 68), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 70), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 72), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 74), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 76), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 78), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 80), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 82), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 84), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 88), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 90), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 92), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
        campLevel(K::EVOLUTIONS1, 5, {bonus(B::OVERALL, 2, 94), bonus(B::PAC_DIV, 2), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}),
        campLevel(K::EVOLUTIONS4, 5, {bonus(B::OVERALL, 2, 96), bonus(B::DRI_REF, 2), bonus(B::DEF_SPE, 2), bonus(B::PHY_POS, 2)}),
    }));
    // Waits of 1, 2 and 3 minutes finish the group in six. OVERALL is offered 15 points, but its
    // limit of 88 is just one above the entry ceiling of 87. Each attribute is raised once, by 10
    // under its own limit.
    out.push_back(campGroup(910, "Intro to training camp evos", {maxOverall(87)}, {
        campLevel(K::EVOLUTIONS1, 1, {bonus(B::OVERALL, 5, 88), bonus(B::PAC_DIV, 10, 89), bonus(B::SHO_HAN, 10, 91)}),
        campLevel(K::EVOLUTIONS1, 2, {bonus(B::OVERALL, 5, 88), bonus(B::PAS_KIC, 10, 90), bonus(B::DRI_REF, 10, 89)}),
        campLevel(K::EVOLUTIONS3, 3, {bonus(B::OVERALL, 5, 88), bonus(B::DEF_SPE, 10, 86), bonus(B::PHY_POS, 10, 87)}),
    }));
    // A single level of 30 minutes. All six bonuses are 10 points with limit 88, so a card
    // entering at 80 has room for 8 of the OVERALL points. SHO_HAN has no bonus here.
    out.push_back(campGroup(909, "Quick training", {maxOverall(80), positions({"CB"})}, {
        campLevel(K::EVOLUTIONS2, 30, {bonus(B::OVERALL, 10, 88), bonus(B::PAC_DIV, 10, 88), bonus(B::DEF_SPE, 10, 88), bonus(B::PAS_KIC, 10, 88), bonus(B::DRI_REF, 10, 88), bonus(B::PHY_POS, 10, 88)}),
    }));
    // Takes 120 + 420 = 540 minutes, nine hours. Both rating bounds sit in one requirement, and
    // the four attribute ceilings of 98 are separate ones. Those ceilings are higher than the
    // bonus limits, so a card can enter with SHO_HAN already above 88.
    out.push_back(campGroup(908, "Late to the Party", {overallRange(75, 88), maxAttr(B::PAC_DIV, 98), maxAttr(B::SHO_HAN, 98), maxAttr(B::DRI_REF, 98), maxAttr(B::DEF_SPE, 98), positions({"ST"})}, {
        campLevel(K::EVOLUTIONS1, 120, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 5, 88), bonus(B::PAS_KIC, 5, 88), bonus(B::DRI_REF, 5, 88)}),
        campLevel(K::BIRTHDAY_EVO1, 420, {bonus(B::OVERALL, 3, 90), bonus(B::PAC_DIV, 5, 92), bonus(B::DEF_SPE, 5, 85), bonus(B::PHY_POS, 5, 85)}),
    }));
    // One, three and six days make ten in all. OVERALL is offered 1 + 2 + 3 = 6 points under a
    // limit of 90. The last level has the same bonuses as the last level of group 908 but waits
    // 8640 minutes instead of 420, so the two are easy to mix up when editing.
    out.push_back(campGroup(907, "Five Star Baller", {maxOverall(89), maxAttr(B::PAC_DIV, 93), maxAttr(B::SHO_HAN, 93), maxAttr(B::DRI_REF, 93), maxAttr(B::DEF_SPE, 93)}, {
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 90), bonus(B::SHO_HAN, 5, 88), bonus(B::PAS_KIC, 5, 88), bonus(B::DRI_REF, 5, 88)}),
        campLevel(K::EVOLUTIONS1, 4320, {bonus(B::OVERALL, 2, 90), bonus(B::SHO_HAN, 5, 88), bonus(B::PAS_KIC, 5, 88), bonus(B::DRI_REF, 5, 88)}),
        campLevel(K::BIRTHDAY_EVO1, 8640, {bonus(B::OVERALL, 3, 90), bonus(B::PAC_DIV, 5, 92), bonus(B::DEF_SPE, 5, 85), bonus(B::PHY_POS, 5, 85)}),
    }));
    // Each level pairs one OVERALL point with one attribute, from PHY_POS back to PAC_DIV. The
    // waits total 5220 minutes, or 87 hours. Six OVERALL points take a card from the entry ceiling
    // of 88 exactly to the limit of 94.
    out.push_back(campGroup(906, "Birthday Cup Boost", {maxOverall(88)}, {
        campLevel(K::EVOLUTIONS1, 60, {bonus(B::OVERALL, 1, 94), bonus(B::PHY_POS, 5, 95)}),
        campLevel(K::EVOLUTIONS1, 120, {bonus(B::OVERALL, 1, 94), bonus(B::DEF_SPE, 5, 93)}),
        campLevel(K::EVOLUTIONS1, 240, {bonus(B::OVERALL, 1, 94), bonus(B::DRI_REF, 5, 92)}),
        campLevel(K::EVOLUTIONS1, 480, {bonus(B::OVERALL, 1, 94), bonus(B::PAS_KIC, 5, 95)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 94), bonus(B::SHO_HAN, 5, 94)}),
        campLevel(K::BIRTHDAY_EVO1, 2880, {bonus(B::OVERALL, 1, 94), bonus(B::PAC_DIV, 5, 92)}),
    }));
    // One level of 30 minutes. At the entry ceiling the OVERALL bonus fits its limit exactly: 88 +
    // 3 = 91. DEF_SPE is left out of the bonuses.
    out.push_back(campGroup(905, "In On Goal", {maxOverall(88), positions({"ST"})}, {
        campLevel(K::EVOLUTIONS2, 30, {bonus(B::OVERALL, 3, 91), bonus(B::PAC_DIV, 1, 93), bonus(B::SHO_HAN, 3, 92), bonus(B::PAS_KIC, 1, 91), bonus(B::DRI_REF, 2, 90), bonus(B::PHY_POS, 2, 91)}),
    }));
    // One level of 15 minutes. A card entering at 88 has room for 2 of the 5 OVERALL points before
    // the limit of 90, while one at 85 has room for all of them.
    out.push_back(campGroup(904, "Step Inside", {maxOverall(88), positions({"LW"})}, {
        campLevel(K::EVOLUTIONS2, 15, {bonus(B::OVERALL, 5, 90), bonus(B::PAC_DIV, 2, 92), bonus(B::SHO_HAN, 2, 90), bonus(B::PAS_KIC, 2, 91)}),
    }));
    // The whole group is one wait of 20160 minutes, or 14 days, with no claim in between. A
    // speed-up would credit half of that, 7 days. OVERALL fits its limit exactly for a card at the
    // entry ceiling: 70 + 20 = 90.
    out.push_back(campGroup(903, "Be patient", {maxOverall(70), positions({"CM"})}, {
        campLevel(K::EVOLUTIONS2, 20160, {bonus(B::OVERALL, 20, 90), bonus(B::PAC_DIV, 23, 93), bonus(B::DEF_SPE, 25, 92), bonus(B::PAS_KIC, 21, 91), bonus(B::DRI_REF, 19, 90), bonus(B::PHY_POS, 25, 91)}),
    }));
    // The waits of 2, 10, 48 and 72 hours add up to 7920 minutes, five and a half days. OVERALL
    // gets 10 + 10 + 10 + 1 = 31 points, which lifts a card from 60 exactly to the limit of 91.
    // That is why the last level adds 1 and not 10.
    out.push_back(campGroup(902, "Become a Hero", {maxOverall(60), kinds({K::NONRARE_BRONZE})}, {
        campLevel(K::EVOLUTIONS1, 120, {bonus(B::OVERALL, 10, 91), bonus(B::PAC_DIV, 33, 97), bonus(B::SHO_HAN, 33, 91)}),
        campLevel(K::EVOLUTIONS2, 600, {bonus(B::OVERALL, 10, 91), bonus(B::PHY_POS, 33, 93)}),
        campLevel(K::EVOLUTIONS3, 2880, {bonus(B::OVERALL, 10, 91), bonus(B::PAS_KIC, 33, 94), bonus(B::DRI_REF, 2, 92)}),
        campLevel(K::EVOLUTIONS4, 4320, {bonus(B::OVERALL, 1, 91), bonus(B::DEF_SPE, 33, 95)}),
    }));
    // Seven levels of 1440 minutes, one week in all. Levels 1, 3 and 5 raise PAC_DIV, SHO_HAN and
    // PAS_KIC, and levels 2, 4 and 6 raise DRI_REF, DEF_SPE and PHY_POS. SHO_HAN therefore gets 3
    // x 2 = 6 points under its limit of 94. The last level adds only OVERALL.
    out.push_back(campGroup(901, "Week of training", {maxOverall(88)}, {
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 95), bonus(B::PAC_DIV, 2, 93), bonus(B::SHO_HAN, 2, 94), bonus(B::PAS_KIC, 2, 95)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 95), bonus(B::DRI_REF, 2, 96), bonus(B::DEF_SPE, 2, 97), bonus(B::PHY_POS, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 95), bonus(B::PAC_DIV, 2, 93), bonus(B::SHO_HAN, 2, 94), bonus(B::PAS_KIC, 2, 95)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::PAC_DIV, 1, 95), bonus(B::DRI_REF, 2, 96), bonus(B::DEF_SPE, 2, 97), bonus(B::PHY_POS, 2, 98)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 95), bonus(B::PAC_DIV, 2, 93), bonus(B::SHO_HAN, 2, 94), bonus(B::PAS_KIC, 2, 95)}),
        campLevel(K::EVOLUTIONS1, 1440, {bonus(B::OVERALL, 1, 95), bonus(B::DRI_REF, 2, 96), bonus(B::DEF_SPE, 2, 97), bonus(B::PHY_POS, 2, 98)}),
        campLevel(K::EVOLUTIONS4, 1440, {bonus(B::OVERALL, 1, 95)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
