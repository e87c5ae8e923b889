// The built-in evolution groups 93 down to 52, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends thirty-nine hard-coded group definitions to the caller's vector, in descending id order
// from 93 to 52. The ids skip 89, 88 and 82, so an id can't be worked out from a position in the
// vector by subtraction. The vector is only ever added to: calling this before addGroups51to26 on
// the same vector yields one descending sequence, and calling it twice yields duplicates. Apart
// from group 52, each group opens with a K::EVOLUTIONS1 level and closes with a level of another
// kind.
void addGroups93to52(std::vector<EvolutionGroupPtr>& out) {
    // The DEF_SPE condition concerns an attribute that no bonus here raises. PAS_KIC gets 5 and
    // then 10, so 72 becomes 77, then 87. The last level mixes two match modes.
    out.push_back(group(93, "Start Your Engine", {maxOverall(87), maxAttr(B::DEF_SPE, 98)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 89), bonus(B::PAS_KIC, 5, 87), bonus(B::DRI_REF, 5, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 5, 86), bonus(B::PAS_KIC, 10, 87), bonus(B::DRI_REF, 5, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // Five attributes have a condition; DRI_REF has none even though the first level raises it by
    // 5. SHO_HAN and DRI_REF are left out of the second level, so their whole gain comes from the
    // first.
    out.push_back(group(92, "TOTY XI", {maxOverall(87), maxAttr(B::PAC_DIV, 94), maxAttr(B::SHO_HAN, 98), maxAttr(B::PAS_KIC, 98), maxAttr(B::DEF_SPE, 98), maxAttr(B::PHY_POS, 93)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 89), bonus(B::PAC_DIV, 2, 87), bonus(B::SHO_HAN, 5, 87), bonus(B::PAS_KIC, 3, 87), bonus(B::DRI_REF, 5, 87), bonus(B::DEF_SPE, 3, 89), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 2, 89), bonus(B::PAC_DIV, 2, 87), bonus(B::PAS_KIC, 4, 87), bonus(B::DEF_SPE, 3, 89), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 2), objective(T::WIN, M::TOURNAMENT, 1)}),
    }));
    // PAS_KIC and DEF_SPE get a bigger second step while the other gains stay level. A PAS_KIC of
    // 62 becomes 72, then 87; a DEF_SPE of 73 becomes 78, then 88.
    out.push_back(group(91, "Rigid Backbone", {maxOverall(87), maxAttr(B::PAC_DIV, 91), maxAttr(B::PAS_KIC, 98), maxAttr(B::DEF_SPE, 98), maxAttr(B::PHY_POS, 88)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 89), bonus(B::PAC_DIV, 3, 88), bonus(B::PAS_KIC, 10, 87), bonus(B::DEF_SPE, 5, 88), bonus(B::PHY_POS, 5, 88)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 89), bonus(B::PAC_DIV, 3, 88), bonus(B::PAS_KIC, 15, 87), bonus(B::DEF_SPE, 10, 88), bonus(B::PHY_POS, 5, 88)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // Apart from id, title and the position LB, this matches group 86 value for value. The two are
    // separate literals, so a balance change has to be made in both to keep them alike.
    out.push_back(group(90, "Playmaking Protector II", {maxOverall(87), positions({"LB"}), maxAttr(B::PAC_DIV, 95), maxAttr(B::DRI_REF, 90), maxAttr(B::PHY_POS, 89)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 89), bonus(B::DEF_SPE, 5, 86), bonus(B::PHY_POS, 4, 85)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PAC_DIV, 5, 94), bonus(B::DRI_REF, 10, 91)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // This follows directly after group 90, at the first break in the ids. PAC_DIV is raised in
    // one step of 30, so 57 already reaches 87. DRI_REF is raised late instead, 64 to 70 and then
    // 90.
    out.push_back(group(87, "Creative Catalyst", {maxOverall(87), positions({"CAM"}), maxAttr(B::PAC_DIV, 85), maxAttr(B::SHO_HAN, 85), maxAttr(B::PHY_POS, 80)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 89), bonus(B::PAC_DIV, 30, 87), bonus(B::SHO_HAN, 5, 87), bonus(B::PAS_KIC, 10, 85)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 6, 90)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::DRI_REF, 20, 90), bonus(B::PHY_POS, 5, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // Each level pairs a FRIENDLY objective with a TOURNAMENT one. The DRI_REF step of 10 takes 81
    // to 91, while a start at the condition's 90 would sum to 100.
    out.push_back(group(86, "Playmaking Protector", {maxOverall(87), positions({"RB"}), maxAttr(B::PAC_DIV, 95), maxAttr(B::DRI_REF, 90), maxAttr(B::PHY_POS, 89)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 89), bonus(B::DEF_SPE, 5, 86), bonus(B::PHY_POS, 4, 85)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PAC_DIV, 5, 94), bonus(B::DRI_REF, 10, 91)}, {objective(T::SCORE, M::TOURNAMENT, 2), objective(T::PLAY, M::FRIENDLY, 1)}),
    }));
    // The entry kind is the only condition, with no overall one, which sets this group apart from
    // the rest of the function. No bonus names a third number, so gains simply add up: OVERALL +4
    // and SHO_HAN +8 over four levels, plus one other attribute per level. An overall of 88 would
    // end at 92.
    out.push_back(group(85, "Maestro Unleashed", {kinds({K::TOTY_ERAS})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 2), bonus(B::PAS_KIC, 2)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 2), bonus(B::DRI_REF, 2)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 2), bonus(B::PHY_POS, 4)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::TOTY_ERAS, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 2), bonus(B::DEF_SPE, 4)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // The OVERALL bonuses name 94, seven above the entry condition of 87, so both steps of 5 can
    // count in full: 84 becomes 89, then 94. PAC_DIV skips the first level and then gains 10
    // twice, 71 to 81 to 91.
    out.push_back(group(84, "TOTY Blueprint", {maxOverall(87), positions({"RW"}), maxAttr(B::PAC_DIV, 98)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::SHO_HAN, 15, 90), bonus(B::PAS_KIC, 10, 85), bonus(B::PHY_POS, 10, 90)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 94), bonus(B::PAC_DIV, 10, 91), bonus(B::DRI_REF, 20, 94)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::PLAY, M::FRIENDLY, 5)}),
        level(K::TOTY, {bonus(B::PAC_DIV, 10, 91)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 5)}),
    }));
    // Each attribute that is raised appears in just one level, so the two levels can be tuned
    // separately except for OVERALL, which goes 83, 86, 89.
    out.push_back(group(83, "Prolific Scorer", {maxOverall(87), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 89), bonus(B::PAC_DIV, 6, 89), bonus(B::SHO_HAN, 2, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 3, 89), bonus(B::DRI_REF, 6, 87), bonus(B::PHY_POS, 6, 85)}, {objective(T::WIN, M::TOURNAMENT, 2)}),
    }));
    // The id before this one is 83. Both levels hold the same bonuses, so OVERALL gains 20 and
    // PAC_DIV 36 in total: 69 becomes 79, then 89, and 53 becomes 71, then 89.
    out.push_back(group(81, "TOTY EVO Star I", {maxOverall(87), positions({"CB"}), maxAttr(B::PAC_DIV, 86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 89), bonus(B::PAC_DIV, 18, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::TOTY_EVO, {bonus(B::OVERALL, 10, 89), bonus(B::PAC_DIV, 18, 89)}, {objective(T::WIN, M::FRIENDLY, 3)}),
    }));
    // K::NUMEROFUT is both the entry kind and the last level's kind, so the two need to change
    // together. OVERALL has no third number, so 88 goes to 90, whereas the six attributes, each
    // raised once, all name one.
    out.push_back(group(80, "NumeroFUT Surge", {maxOverall(88), kinds({K::NUMEROFUT})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::SHO_HAN, 2, 87), bonus(B::PAS_KIC, 3, 85), bonus(B::DEF_SPE, 2, 86)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::NUMEROFUT, {bonus(B::PAC_DIV, 2, 89), bonus(B::DRI_REF, 3, 86), bonus(B::PHY_POS, 2, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // PAS_KIC names a higher number each time, 85, 89 and 90, so its bonuses rely on the order of
    // the levels: 67 becomes 80, 89, then 90. PHY_POS also differs between its two levels, 90 and
    // then 85, so neither can be edited as a shared value.
    out.push_back(group(79, "The Facilitator", {maxOverall(74), maxAttr(B::DEF_SPE, 50)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 88), bonus(B::PAC_DIV, 15, 92), bonus(B::SHO_HAN, 25, 88), bonus(B::PHY_POS, 9, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 88), bonus(B::DRI_REF, 15, 86), bonus(B::PAS_KIC, 13, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 11, 75), bonus(B::PHY_POS, 17, 85)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 9, 89)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::PAS_KIC, 1, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // Only OVERALL is raised, with no third number, so 87 becomes 88 and then 89. The kind
    // condition excludes K::LEGEND instead of asking for a kind.
    out.push_back(group(78, "Mentality Monster", {maxOverall(87), notKinds({K::LEGEND})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 1)}, {objective(T::SCORE, M::FRIENDLY, 2)}),
    }));
    // OVERALL is held back until the second level, where 81 becomes 88; the first level raises
    // PAS_KIC alone. For PAC_DIV and PHY_POS the condition equals the number in the bonus, 86 and
    // 85.
    out.push_back(group(77, "Number 8", {maxOverall(86), maxAttr(B::PAC_DIV, 86), maxAttr(B::DRI_REF, 85), maxAttr(B::PHY_POS, 85)}, {
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 4, 90)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 88), bonus(B::PAC_DIV, 8, 86), bonus(B::DEF_SPE, 5, 86)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::SHO_HAN, 10, 82), bonus(B::PHY_POS, 8, 85)}, {objective(T::SCORE, M::TOURNAMENT, 3)}),
    }));
    // PAC_DIV is split 6 + 6, so 73 becomes 79, then 85. The PAS_KIC condition of 82 plus 5 would
    // be 87, one past the 86 the bonus names, while 81 lands on it.
    out.push_back(group(76, "The Octopus II", {maxOverall(86), positions({"CDM"}), maxAttr(B::PAS_KIC, 82), maxAttr(B::DEF_SPE, 84)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 87), bonus(B::PAC_DIV, 6, 85), bonus(B::PAS_KIC, 5, 86), bonus(B::DRI_REF, 3, 85), bonus(B::DEF_SPE, 6, 86)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS3, {bonus(B::PAC_DIV, 6, 85), bonus(B::PHY_POS, 3, 87)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 6)}),
    }));
    // This resembles group 50 for the position RW, without its DRI_REF condition. The 10 that
    // group gives PAC_DIV at once is divided here into 5 in the first level and 5 in the third,
    // which adds a fourth level.
    out.push_back(group(75, "Samba Magic II", {maxOverall(84), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::PAC_DIV, 5, 90), bonus(B::PAS_KIC, 6, 88), bonus(B::DRI_REF, 12, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::PHY_POS, 7, 77)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 5, 90)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::SHO_HAN, 10, 85)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
    }));
    // No bonus type occurs twice, so each level stands alone. The SHO_HAN condition of 70 guards
    // entry only, since that attribute is never raised here.
    out.push_back(group(74, "Remember Quennet?", {maxOverall(86), maxAttr(B::PAC_DIV, 90), maxAttr(B::SHO_HAN, 70)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 87), bonus(B::PAC_DIV, 4, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PAS_KIC, 6, 80), bonus(B::PHY_POS, 7, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::DEF_SPE, 2, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // Group 72 repeats these conditions and levels exactly under another id and title. Nothing
    // ties the two together in code, so an edit to one leaves the other unchanged.
    out.push_back(group(73, "Quarter Century Quest II", {maxOverall(85), maxAttr(B::PAC_DIV, 94)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::SHO_HAN, 4, 86), bonus(B::PAS_KIC, 5, 87), bonus(B::DRI_REF, 2, 86), bonus(B::DEF_SPE, 2, 84)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::PAC_DIV, 3, 88), bonus(B::DRI_REF, 3, 86), bonus(B::DEF_SPE, 3, 84)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // DRI_REF and DEF_SPE are raised in both levels, by 2 and then 3: a DRI_REF of 81 becomes 83,
    // then 86, and a DEF_SPE of 79 becomes 81, then 84.
    out.push_back(group(72, "Quarter Century Quest I", {maxOverall(85), maxAttr(B::PAC_DIV, 94)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::SHO_HAN, 4, 86), bonus(B::PAS_KIC, 5, 87), bonus(B::DRI_REF, 2, 86), bonus(B::DEF_SPE, 2, 84)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::PAC_DIV, 3, 88), bonus(B::DRI_REF, 3, 86), bonus(B::DEF_SPE, 3, 84)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // A required position is combined with an excluded one, so both lists need checking when
    // either changes. The levels are the same as in group 61, which asks for RB instead of LB.
    out.push_back(group(71, "Winter Wingback II", {maxOverall(85), positions({"LB"}), notPositions({"CB"}), maxAttr(B::PAC_DIV, 93)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::PAC_DIV, 3, 90), bonus(B::SHO_HAN, 4, 77), bonus(B::PAS_KIC, 4, 83), bonus(B::DRI_REF, 3, 84), bonus(B::DEF_SPE, 4, 84)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::PAC_DIV, 4, 90), bonus(B::PAS_KIC, 4, 83), bonus(B::DRI_REF, 4, 84), bonus(B::DEF_SPE, 4, 84), bonus(B::PHY_POS, 3, 85)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::PHY_POS, 4, 85)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // PHY_POS is raised in one step of 9, taking 79 to 88, just under its entry condition of 89.
    // OVERALL is split evenly, 83 to 85 to 87.
    out.push_back(group(70, "Striker Visionary", {maxOverall(86), maxAttr(B::PAC_DIV, 93), maxAttr(B::PHY_POS, 89), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 87), bonus(B::PAC_DIV, 5, 89), bonus(B::DRI_REF, 2, 87), bonus(B::PAS_KIC, 5, 89)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::OVERALL, 2, 87), bonus(B::SHO_HAN, 2, 87), bonus(B::PHY_POS, 9, 88)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // OVERALL is raised without a third number first and with 87 second, so the two +1 steps
    // aren't the same bonus: 85 becomes 86, then 87, but from 86 the sum would be 88. Groups 68
    // and 67 repeat this.
    out.push_back(group(69, "SENTINEL", {maxOverall(86), maxAttr(B::PAC_DIV, 91)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DEF_SPE, 3, 85), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::OVERALL, 1, 87), bonus(B::DEF_SPE, 4, 85), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // The condition is on DEF_SPE while PAC_DIV and SHO_HAN are raised, 3 per level each. A
    // PAC_DIV of 83 becomes 86, then 89, and a SHO_HAN of 81 becomes 84, then 87.
    out.push_back(group(68, "HUNTER", {maxOverall(86), maxAttr(B::DEF_SPE, 81)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 3, 89), bonus(B::SHO_HAN, 3, 87)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::OVERALL, 1, 87), bonus(B::PAC_DIV, 3, 89), bonus(B::SHO_HAN, 3, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // The overall value is the sole condition. PAS_KIC and DRI_REF share the same steps and the
    // same 88, so 81 becomes 84 and then 88 for either one.
    out.push_back(group(67, "ARTIST", {maxOverall(86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAS_KIC, 3, 88), bonus(B::DRI_REF, 3, 88)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::OVERALL, 1, 87), bonus(B::PAS_KIC, 4, 88), bonus(B::DRI_REF, 4, 88)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // OVERALL is raised only in the first level, and each later level raises one attribute. A
    // PHY_POS at the condition's 85 gains 4 and ends at 89, still below the 90 the bonus names.
    out.push_back(group(66, "El Cohete Azul", {maxOverall(85), maxAttr(B::PHY_POS, 85), positions({"LB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 7, 87), bonus(B::PAC_DIV, 10, 92), bonus(B::SHO_HAN, 20, 80)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 8, 78)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 8, 83)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::PHY_POS, 4, 90)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The number named for OVERALL goes up with each level, 93, 94, 95, 96, and the last step is 6
    // instead of 2. An overall of 84 runs 86, 88, 90, 96. Reordering the levels would attach the
    // steps to different numbers.
    out.push_back(group(65, "Chip Shot", {maxOverall(91), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 93), bonus(B::PAC_DIV, 11, 96), bonus(B::SHO_HAN, 11, 96)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::PLAY, M::FRIENDLY, 6)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2, 94), bonus(B::PAS_KIC, 11, 96), bonus(B::DRI_REF, 11, 96)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 15), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 5)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 2, 95), bonus(B::DEF_SPE, 11, 96), bonus(B::PHY_POS, 11, 96)}, {objective(T::WIN, M::FRIENDLY, 10), objective(T::PLAY, M::FRIENDLY, 15)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 6, 96)}, {objective(T::CLEAN_SHEET, M::FUT_CHAMPIONS_ONLINE, 3), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 5)}),
    }));
    // The six attributes are divided three and three between the levels, each gaining 11 with 96
    // named, so 85 arrives at exactly 96. OVERALL runs 85, 90, 96. The last level lists three
    // objectives.
    out.push_back(group(64, "Press Proven", {maxOverall(91), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 93), bonus(B::DRI_REF, 11, 96), bonus(B::DEF_SPE, 11, 96), bonus(B::PHY_POS, 11, 96)}, {objective(T::WIN, M::TOURNAMENT, 3), objective(T::PLAY, M::TOURNAMENT, 13)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 6, 96), bonus(B::PAC_DIV, 11, 96), bonus(B::SHO_HAN, 11, 96), bonus(B::PAS_KIC, 11, 96)}, {objective(T::SCORE, M::TOURNAMENT, 30), objective(T::PLAY, M::TOURNAMENT, 15), objective(T::CLEAN_SHEET, M::TOURNAMENT, 3)}),
    }));
    // As in group 65, the number named for OVERALL rises by level, here 94, 95, 96 with steps of
    // 3, 4 and 4: 85 becomes 88, 92, 96. The level kinds go 1, 2, 4, so a kind's number isn't the
    // level's position.
    out.push_back(group(63, "Defensive Dynamo", {maxOverall(91), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 94), bonus(B::PAC_DIV, 11, 96), bonus(B::SHO_HAN, 11, 96)}, {objective(T::WIN, M::FRIENDLY, 5), objective(T::PLAY, M::FRIENDLY, 10)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 4, 95), bonus(B::PAS_KIC, 11, 96), bonus(B::DRI_REF, 11, 96)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 30), objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 10)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 4, 96), bonus(B::DEF_SPE, 11, 96), bonus(B::PHY_POS, 11, 96)}, {objective(T::WIN, M::FRIENDLY, 10), objective(T::PLAY, M::FRIENDLY, 20)}),
    }));
    // OVERALL is raised in the first, second and last levels only, so 76 becomes 81, 86 and
    // finally 91. The third and fourth levels each add a single attribute for one win.
    out.push_back(group(62, "Attacking Avalanche I", {maxOverall(85), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 91), bonus(B::SHO_HAN, 15, 90), bonus(B::PAS_KIC, 15, 82)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 91), bonus(B::PAC_DIV, 15, 90)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 15, 86)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 10, 87)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::OVERALL, 5, 91)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // OVERALL is complete after two levels, 79 to 82 to 86, leaving only PHY_POS for the third.
    // PHY_POS itself starts in the second level: 78 becomes 81, then 85.
    out.push_back(group(61, "Winter Wingback I", {maxOverall(85), positions({"RB"}), notPositions({"CB"}), maxAttr(B::PAC_DIV, 93)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::PAC_DIV, 3, 90), bonus(B::SHO_HAN, 4, 77), bonus(B::PAS_KIC, 4, 83), bonus(B::DRI_REF, 3, 84), bonus(B::DEF_SPE, 4, 84)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::PAC_DIV, 4, 90), bonus(B::PAS_KIC, 4, 83), bonus(B::DRI_REF, 4, 84), bonus(B::DEF_SPE, 4, 84), bonus(B::PHY_POS, 3, 85)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::PHY_POS, 4, 85)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The first level gives a bare OVERALL +1 with no third number, and both attribute bonuses sit
    // in the second. They meet the same 90 from different starts, 88 + 2 for DEF_SPE and 85 + 5
    // for PHY_POS.
    out.push_back(group(60, "Defensive Minded", {maxOverall(86), maxAttr(B::SHO_HAN, 78)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::WINTER_WILDCARD_EVO, {bonus(B::DEF_SPE, 2, 90), bonus(B::PHY_POS, 5, 90)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // Compared with group 27, the conditions are higher for overall, PAC_DIV and PAS_KIC but stay
    // at 80 for DEF_SPE. Here the PAS_KIC bonus does name a number, 90, which a start of 78
    // reaches exactly.
    out.push_back(group(59, "Incisive Deep Lying Playmaker II", {maxOverall(85), positions({"CM"}), maxAttr(B::PAC_DIV, 84), maxAttr(B::PAS_KIC, 79), maxAttr(B::DEF_SPE, 80)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 87), bonus(B::PAC_DIV, 6, 88), bonus(B::SHO_HAN, 10, 85), bonus(B::DRI_REF, 6, 86)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAS_KIC, 12, 90), bonus(B::DEF_SPE, 10, 85), bonus(B::PHY_POS, 8, 82)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // PAS_KIC names 90 in the second level and 85 in the third, so its two bonuses aren't
    // interchangeable: 60 becomes 70, then 85. OVERALL comes in one step of 20, taking 67 to 87.
    out.push_back(group(58, "Fullback Glow Up", {maxOverall(74), positions({"RB"}), notPositions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 20, 87), bonus(B::SHO_HAN, 5, 82), bonus(B::DRI_REF, 5, 80), bonus(B::DEF_SPE, 18, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 25, 90), bonus(B::PAS_KIC, 10, 90)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::PAS_KIC, 15, 85)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // PAC_DIV is raised in the first and third levels but not between them, so 62 becomes 72,
    // stays there, then becomes 82. OVERALL is done after two steps of 10, 67 to 87.
    out.push_back(group(57, "Defensive Growth", {maxOverall(74), maxAttr(B::PAC_DIV, 79), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 87), bonus(B::PAC_DIV, 10, 82), bonus(B::PAS_KIC, 10, 75), bonus(B::PHY_POS, 10, 86)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 87), bonus(B::DEF_SPE, 20, 87), bonus(B::PHY_POS, 10, 86)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 10, 82)}, {objective(T::CLEAN_SHEET, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // SHO_HAN names 90 in the first level and 88 in the second, so change each by itself: 81
    // becomes 85, then 88. A PHY_POS at the condition's 82 ends at 86, under the 90 its bonus
    // names.
    out.push_back(group(56, "Aerial Dominance", {maxOverall(85), maxAttr(B::PAC_DIV, 95), maxAttr(B::PHY_POS, 82)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 87), bonus(B::SHO_HAN, 4, 90), bonus(B::PAS_KIC, 3, 82)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DEF_SPE, 2, 90), bonus(B::SHO_HAN, 3, 88)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PHY_POS, 4, 90)}, {objective(T::SCORE, M::FRIENDLY, 5)}),
    }));
    // The match mode changes from FRIENDLY to TOURNAMENT after the first level. SHO_HAN starts
    // only in the second, 81 to 84 to 88, and the DRI_REF condition has no matching bonus.
    out.push_back(group(55, "Acrobatic Star", {maxOverall(85), maxAttr(B::DRI_REF, 86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 87), bonus(B::PAC_DIV, 4, 90), bonus(B::PAS_KIC, 3, 82)}, {objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 87), bonus(B::SHO_HAN, 3, 88)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS2, {bonus(B::SHO_HAN, 4, 88)}, {objective(T::SCORE, M::TOURNAMENT, 5)}),
    }));
    // All attribute bonuses name 92, and OVERALL names 88 twice, so 84 becomes 86, then 88. The
    // number of games to play climbs 1, 2, 3 while the gains stay small.
    out.push_back(group(54, "Attacking Apprentice", {maxOverall(86), positions({"ST"}), maxAttr(B::PAC_DIV, 91)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 88), bonus(B::SHO_HAN, 1, 92), bonus(B::PAS_KIC, 2, 92)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 88), bonus(B::PAC_DIV, 4, 92)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::DRI_REF, 1, 92)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // DRI_REF and PHY_POS gain 3 in total, 2 and then 1, so a DRI_REF at the condition's 85 ends
    // at 88, below the 90 named. PAC_DIV waits for the last level, where 83 becomes 90.
    out.push_back(group(53, "Rising Phenom", {maxOverall(85), positions({"RW"}), maxAttr(B::PAC_DIV, 91), maxAttr(B::DRI_REF, 85)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 86), bonus(B::DRI_REF, 2, 90), bonus(B::PHY_POS, 2, 90)}, {objective(T::SCORE, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::DRI_REF, 1, 90), bonus(B::PHY_POS, 1, 90)}, {objective(T::SCORE, M::FRIENDLY, 4)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 7, 90)}, {objective(T::SCORE, M::FRIENDLY, 5)}),
    }));
    // This is the one group in the function with a single level, so code that walks the levels
    // can't assume a second. Its OVERALL bonus has no third number, so 95 becomes 96.
    out.push_back(group(52, "Classic 10", {maxOverall(95), positions({"CAM"})}, {
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 1)}, {objective(T::WIN, M::FUT_CHAMPIONS_ONLINE, 10)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
