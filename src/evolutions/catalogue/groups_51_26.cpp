// The built-in evolution groups 51 down to 26, in builder order.
// clang-format off
#include "evolutions/catalogue/builder.h"

namespace zorv::evolutions::catalogue {

// Appends twenty-six hard-coded group definitions to the caller's vector, ids 51 down to 26
// without a gap, so group n lands 51 - n places after whatever the vector already held. Each entry
// is built from the inside out: bonuses and objectives go into a level, levels and entry
// conditions go into a group, and push_back stores it. The vector is neither cleared nor searched,
// so a second call adds the whole run again. Except in group 46, a bonus type that recurs within a
// group with a third argument keeps that number, so such values are edited together.
void addGroups51to26(std::vector<EvolutionGroupPtr>& out) {
    // K::SUCCESSION appears both as the entry kind and as the kind of the last level, so switching
    // kinds means two edits. From an overall of 86 the two +1 steps would sum to 88, one past the
    // 87 that both bonuses name.
    out.push_back(group(51, "Ultimate Succession Upgrade", {maxOverall(86), kinds({K::SUCCESSION})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 87), bonus(B::SHO_HAN, 2, 87), bonus(B::PAS_KIC, 3, 84), bonus(B::DRI_REF, 1, 87), bonus(B::DEF_SPE, 1, 84)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::SUCCESSION, {bonus(B::OVERALL, 1, 87), bonus(B::PAC_DIV, 2, 89), bonus(B::DRI_REF, 1, 87), bonus(B::DEF_SPE, 1, 84), bonus(B::PHY_POS, 2, 85)}, {objective(T::WIN, M::FRIENDLY, 1)}),
    }));
    // The 12 on DRI_REF is large next to its condition: 88 + 12 would be 100 against the 90 that
    // bonus names, whereas 70 + 12 stays below it at 82.
    out.push_back(group(50, "Samba Magic", {maxOverall(84), maxAttr(B::DRI_REF, 88), positions({"LW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::PAC_DIV, 10, 90), bonus(B::PAS_KIC, 6, 88), bonus(B::DRI_REF, 12, 90)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 87), bonus(B::PHY_POS, 7, 77)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
        level(K::EVO_PURPLE3, {bonus(B::SHO_HAN, 10, 85)}, {objective(T::SCORE, M::FRIENDLY, 3)}),
    }));
    // PAC_DIV is spread evenly as 5 + 5 + 5. Starting at 75 it runs 80, 85, 90 and meets the 90
    // that each level names only at the end.
    out.push_back(group(49, "Rapid Wing Mastery 2", {maxOverall(86), positions({"RW"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 87), bonus(B::PAC_DIV, 5, 90), bonus(B::PHY_POS, 2, 90)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 87), bonus(B::PAC_DIV, 5, 90)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 5, 90)}, {objective(T::SCORE, M::TOURNAMENT, 4)}),
    }));
    // The DEF_SPE condition is 85 while both DEF_SPE bonuses name 84, so the two numbers are
    // independent settings. OVERALL goes 2 then 1: 82 becomes 84, then 85.
    out.push_back(group(48, "Focused Charge", {maxOverall(84), maxAttr(B::DEF_SPE, 85)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 85), bonus(B::DEF_SPE, 3, 84), bonus(B::PHY_POS, 2, 84)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 1, 85), bonus(B::DEF_SPE, 1, 84), bonus(B::PHY_POS, 1, 84)}, {objective(T::CLEAN_SHEET, M::FRIENDLY, 1)}),
    }));
    // OVERALL and PAC_DIV recur, and the remaining five attributes are divided between the two
    // levels. Moving a bonus to the other level keeps the group's total but changes which
    // objective it hangs on.
    out.push_back(group(47, "Heroic Rise", {maxOverall(86), kinds({K::HERO_CLUB})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 87), bonus(B::PAC_DIV, 2, 84), bonus(B::PAS_KIC, 3, 82), bonus(B::DEF_SPE, 3, 82), bonus(B::PHY_POS, 3, 83)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 1, 87), bonus(B::PAC_DIV, 2, 84), bonus(B::SHO_HAN, 3, 82), bonus(B::DRI_REF, 3, 83)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // The levels don't share all their third arguments: OVERALL has 86 then 87, PAC_DIV has 87
    // then 86. Read each level by itself when editing. A PAC_DIV of 71 plus the second level's 15
    // gives 86.
    out.push_back(group(46, "El Compás", {maxOverall(85), maxAttr(B::PAC_DIV, 71), positions({"CAM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 86), bonus(B::SHO_HAN, 10, 86), bonus(B::PAS_KIC, 10, 87), bonus(B::DRI_REF, 10, 88)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 10, 87), bonus(B::PAC_DIV, 15, 87), bonus(B::SHO_HAN, 10, 86), bonus(B::PAS_KIC, 10, 87), bonus(B::DRI_REF, 10, 88)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS4, {bonus(B::PAC_DIV, 15, 86)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 2)}),
    }));
    // OVERALL uses the two-argument form, so no third number goes with it; groups 44 to 39 open
    // the same way. The attribute step grows from 4 to 6, which takes a PHY_POS of 76 to 80 and
    // then 86.
    out.push_back(group(45, "Full Force", {maxOverall(86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PHY_POS, 4, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PHY_POS, 6, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2)}),
    }));
    // This has the same 4 then 6 split as group 45, on DEF_SPE. A start of 77 gives 81 and then
    // exactly the 87 both levels name.
    out.push_back(group(44, "Defense First", {maxOverall(86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DEF_SPE, 4, 87)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::DEF_SPE, 6, 87)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // The attribute condition is on DEF_SPE although the bonuses raise DRI_REF, so changing one
    // has no bearing on the other. Groups 42, 41 and 40 follow the same pattern with their own
    // attribute.
    out.push_back(group(43, "Elusive Dribbler", {maxOverall(86), maxAttr(B::DEF_SPE, 84)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::DRI_REF, 4, 87)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::DRI_REF, 6, 87)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // The steps here are 5 and 7, twelve in all rather than the ten of groups 45 to 43: a PAS_KIC
    // of 74 becomes 79, then 86.
    out.push_back(group(42, "Pitch Vision", {maxOverall(86), maxAttr(B::DEF_SPE, 82)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAS_KIC, 5, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAS_KIC, 7, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // It shares group 42's DEF_SPE condition of 82 but goes back to steps of 4 and 6, so a SHO_HAN
    // of 76 becomes 80, then 86.
    out.push_back(group(41, "Precision Shooter", {maxOverall(86), maxAttr(B::DEF_SPE, 82)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::SHO_HAN, 4, 86)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::SHO_HAN, 6, 86)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
    }));
    // The DEF_SPE condition is 79 here, three lower than in groups 42 and 41. The objective type
    // also changes between levels, from one win to two games played.
    out.push_back(group(40, "Speed Burst", {maxOverall(86), maxAttr(B::DEF_SPE, 79)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAC_DIV, 4, 87)}, {objective(T::WIN, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 6, 87)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // A kind condition takes the place of an attribute one. Unlike group 51, the entry kind
    // doesn't return as the kind of the last level, which is K::EVOLUTIONS2.
    out.push_back(group(39, "TOTW Surge", {maxOverall(86), kinds({K::TOTW_GOLD})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1), bonus(B::PAS_KIC, 2, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
        level(K::EVOLUTIONS2, {bonus(B::PAS_KIC, 3, 87)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 1)}),
    }));
    // The notKinds entry is an exclusion, set beside a position that is required. All of the
    // OVERALL gain sits in the first level, so 82 reaches 86 there and the later two levels add
    // only PHY_POS.
    out.push_back(group(38, "Pitch Predator", {maxOverall(85), maxAttr(B::PAC_DIV, 95), positions({"ST"}), notKinds({K::HERO_ORIGIN})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::PAC_DIV, 5, 90), bonus(B::PAS_KIC, 3, 80)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 3, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS3, {bonus(B::PHY_POS, 2, 86)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 5)}),
    }));
    // Gains are staggered so that each level raises a different mix. OVERALL gets 2, 1 and 2,
    // taking 81 to 83, 84 and 86, while PAC_DIV gets 2, 3 and 3, taking 73 to 75, 78 and 81.
    out.push_back(group(37, "Central Pillar", {maxOverall(84), positions({"CM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 2, 81), bonus(B::DRI_REF, 4, 86), bonus(B::DEF_SPE, 4, 80), bonus(B::PHY_POS, 4, 82)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 86), bonus(B::PAC_DIV, 3, 81), bonus(B::SHO_HAN, 5, 82), bonus(B::PAS_KIC, 4, 86), bonus(B::PHY_POS, 4, 82)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 3, 81), bonus(B::PAS_KIC, 6, 86), bonus(B::DRI_REF, 4, 86), bonus(B::DEF_SPE, 4, 80)}, {objective(T::WIN, M::FRIENDLY, 2)}),
    }));
    // The middle level has no OVERALL bonus, so 82 goes to 84, stays there, and reaches 86 with
    // the last level. The number of games to play climbs 1, 2, 3.
    out.push_back(group(36, "True Strength", {maxOverall(84), maxAttr(B::DRI_REF, 79), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PHY_POS, 2, 90)}, {objective(T::PLAY, M::FRIENDLY, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::PHY_POS, 2, 90)}, {objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVO_RED2, {bonus(B::OVERALL, 2, 86)}, {objective(T::PLAY, M::FRIENDLY, 3)}),
    }));
    // PAC_DIV and PHY_POS move in step by 2 per level, so 83 becomes 85, 87 and 89. The first two
    // levels ask for the same two objectives, listed in opposite order.
    out.push_back(group(35, "Track Thunder", {maxOverall(83), maxAttr(B::DRI_REF, 91)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::PAC_DIV, 2, 89), bonus(B::PHY_POS, 2, 89)}, {objective(T::WIN, M::FRIENDLY, 2), objective(T::PLAY, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 2, 89), bonus(B::PHY_POS, 2, 89)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 2, 89), bonus(B::PHY_POS, 2, 89)}, {objective(T::PLAY, M::FRIENDLY, 5)}),
    }));
    // PHY_POS is raised once, by 15 in the last level, so a 70 jumps straight to 85. OVERALL is
    // finished by then: 82, 84, 86.
    out.push_back(group(34, "Wonder Wing", {maxOverall(84), maxAttr(B::DEF_SPE, 55)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 3, 89)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 3, 89)}, {objective(T::PLAY, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 4)}),
        level(K::EVO_RED1, {bonus(B::PHY_POS, 15, 85)}, {objective(T::WIN, M::FRIENDLY, 1), objective(T::PLAY, M::FRIENDLY, 2)}),
    }));
    // The amounts are large compared with the conditions. An overall of 69 reaches 84 in the first
    // level alone, and a PAC_DIV of 69 goes to 79 and 89, after which the final 20 would pass the
    // 90 named beside it.
    out.push_back(group(33, "Now You See Me...", {maxOverall(75), maxAttr(B::PAC_DIV, 69), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 15, 84), bonus(B::PAC_DIV, 10, 90), bonus(B::SHO_HAN, 10, 85), bonus(B::PAS_KIC, 5, 84), bonus(B::DRI_REF, 5, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 84), bonus(B::PAC_DIV, 10, 90), bonus(B::SHO_HAN, 10, 85), bonus(B::PAS_KIC, 10, 84)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 2), objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 2, 84), bonus(B::PAC_DIV, 20, 90), bonus(B::PHY_POS, 15, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 3)}),
    }));
    // Both levels carry the same bonuses and differ only in kind and in games to play, 2 then 3.
    // An overall of 84 therefore ends at 86, the number both OVERALL bonuses name.
    out.push_back(group(32, "Titan's Guard", {maxOverall(84), maxAttr(B::PAC_DIV, 84), positions({"CB"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1, 86), bonus(B::DEF_SPE, 3, 84), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::CENTURIONS2, {bonus(B::OVERALL, 1, 86), bonus(B::DEF_SPE, 3, 84), bonus(B::PHY_POS, 3, 87)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
    }));
    // PHY_POS gets 5 in each level, so 71 runs 76, 81, 86. Its entry condition is 87, one above
    // the 86 those bonuses name.
    out.push_back(group(31, "Ballon d'Or Winner: Pivot", {maxOverall(83), maxAttr(B::PHY_POS, 87), positions({"CDM"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::PAC_DIV, 5, 80), bonus(B::DRI_REF, 9, 82), bonus(B::PHY_POS, 5, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 86), bonus(B::SHO_HAN, 8, 80), bonus(B::DEF_SPE, 10, 86), bonus(B::PHY_POS, 5, 86)}, {objective(T::PLAY, M::FUT_CHAMPIONS_ONLINE, 4)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 7, 80), bonus(B::PAS_KIC, 8, 84), bonus(B::DEF_SPE, 5, 86), bonus(B::PHY_POS, 5, 86)}, {objective(T::SCORE, M::FUT_CHAMPIONS_ONLINE, 5)}),
    }));
    // Every bonus uses the two-argument form, so the totals are plain sums: OVERALL gains 2 + 2 +
    // 2, taking 84 to 90, and each of the six attributes gains 6 exactly once.
    out.push_back(group(30, "The One Hundred Club", {maxOverall(84), positions({"ST"})}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAC_DIV, 6), bonus(B::SHO_HAN, 6)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2), bonus(B::PAS_KIC, 6), bonus(B::DRI_REF, 6)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::CENTURIONS2, {bonus(B::OVERALL, 2), bonus(B::DEF_SPE, 6), bonus(B::PHY_POS, 6)}, {objective(T::PLAY, M::FRIENDLY, 9), objective(T::SCORE, M::FRIENDLY, 5)}),
    }));
    // Three attribute conditions stand in for a position. The one on PHY_POS, 78, equals the
    // number in its bonuses, while those on PAC_DIV and DEF_SPE lie above theirs, 90 against 81
    // and 86 against 78.
    out.push_back(group(29, "Ballon d'Or Winner: Maestra", {maxOverall(83), maxAttr(B::PAC_DIV, 90), maxAttr(B::DEF_SPE, 86), maxAttr(B::PHY_POS, 78)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::PAC_DIV, 4, 81), bonus(B::PAS_KIC, 10, 84), bonus(B::DRI_REF, 8, 88), bonus(B::PHY_POS, 3, 78)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 3, 86), bonus(B::PAC_DIV, 2, 81), bonus(B::DRI_REF, 7, 88), bonus(B::DEF_SPE, 3, 78), bonus(B::PHY_POS, 2, 78)}, {objective(T::PLAY, M::TOURNAMENT, 3)}),
        level(K::EVOLUTIONS4, {bonus(B::OVERALL, 2, 86), bonus(B::SHO_HAN, 7, 85), bonus(B::DEF_SPE, 2, 78)}, {objective(T::PLAY, M::TOURNAMENT, 5), objective(T::SCORE, M::TOURNAMENT, 5)}),
    }));
    // The last level lists three objectives where the first two list two. OVERALL climbs evenly,
    // 80 to 82, 84 and 86.
    out.push_back(group(28, "No Pressure", {maxOverall(84), maxAttr(B::PAC_DIV, 91), maxAttr(B::DEF_SPE, 80)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 4, 87), bonus(B::PAS_KIC, 3, 85), bonus(B::DRI_REF, 1, 85), bonus(B::DEF_SPE, 2, 80), bonus(B::PHY_POS, 1, 82)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 2, 86), bonus(B::PAC_DIV, 2, 87), bonus(B::SHO_HAN, 3, 83), bonus(B::PAS_KIC, 3, 85), bonus(B::DRI_REF, 3, 85)}, {objective(T::PLAY, M::FRIENDLY, 4), objective(T::WIN, M::FRIENDLY, 2)}),
        level(K::EVOLUTIONS3, {bonus(B::OVERALL, 2, 86), bonus(B::SHO_HAN, 5, 83), bonus(B::DRI_REF, 2, 85), bonus(B::DEF_SPE, 5, 80), bonus(B::PHY_POS, 3, 82)}, {objective(T::PLAY, M::FRIENDLY, 3), objective(T::WIN, M::FRIENDLY, 2), objective(T::SCORE, M::FRIENDLY, 5)}),
    }));
    // PAS_KIC is the one bonus here without a third number: a value at the 75 condition goes to
    // 81. The last level also mixes a FRIENDLY objective with a TOURNAMENT one, which no other
    // group in this function does.
    out.push_back(group(27, "Incisive Deep Lying Playmaker", {maxOverall(83), positions({"CM"}), maxAttr(B::PAC_DIV, 81), maxAttr(B::PAS_KIC, 75), maxAttr(B::DEF_SPE, 80)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 4, 85), bonus(B::SHO_HAN, 10, 82), bonus(B::PAS_KIC, 6), bonus(B::DEF_SPE, 10, 82), bonus(B::PHY_POS, 8, 80)}, {objective(T::WIN, M::FRIENDLY, 3)}),
        level(K::EVOLUTIONS2, {bonus(B::OVERALL, 4, 85), bonus(B::PAC_DIV, 6, 85), bonus(B::DRI_REF, 6, 83)}, {objective(T::WIN, M::FRIENDLY, 3), objective(T::PLAY, M::TOURNAMENT, 2)}),
    }));
    // The nation is given as a bare number while positions elsewhere are strings, and in both
    // cases a mistyped value still compiles. PAC_DIV waits for the last level, where 82 becomes
    // 90.
    out.push_back(group(26, "Les Bleus", {maxOverall(84), nations({18}), maxAttr(B::PAC_DIV, 86)}, {
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 5, 85), bonus(B::SHO_HAN, 5, 86), bonus(B::PAS_KIC, 10, 83), bonus(B::DRI_REF, 15, 85)}, {objective(T::PLAY, M::TOURNAMENT, 1)}),
        level(K::EVOLUTIONS1, {bonus(B::OVERALL, 8, 85), bonus(B::SHO_HAN, 5, 86), bonus(B::PAS_KIC, 12, 83), bonus(B::DEF_SPE, 15, 78), bonus(B::PHY_POS, 14, 80)}, {objective(T::PLAY, M::TOURNAMENT, 2)}),
        level(K::EVOLUTIONS2, {bonus(B::PAC_DIV, 8, 90)}, {objective(T::PLAY, M::TOURNAMENT, 4)}),
    }));
}

} // namespace zorv::evolutions::catalogue
// clang-format on
