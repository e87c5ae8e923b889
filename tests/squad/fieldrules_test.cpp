/*
 * Tests the rules behind the pitch view that need no screen: what a tap on a slot does, which
 * picture a formation uses and which marks of a chemistry row are filled. The tap rule depends
 * only on its arguments, and the marks only on the row's type and count, so tables of cases cover
 * them without building a squad.
 */
#include "squad/fieldrules.h"
#include "squad/squadbuilder.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using A = FieldTap::Action;

TEST(FieldTapTest, TapRuleTable) {
    struct Case {
        const char* what;
        bool swap, trash;
        int selected, slot;
        bool filled;
        A action;
    };
    // A selected value of -1 means that no slot is selected. Swap and trash are permissions:
    // moving a card to an empty slot needs both, while selecting a card needs just one of them.
    const Case cases[] = {
        {"select a card", true, true, -1, 3, true, A::Select},
        {"tap the selected card again", true, true, 3, 3, true, A::Deselect},
        {"tap a second card", true, true, 3, 12, true, A::Swap},
        {"move to an empty slot", true, true, 3, 14, false, A::Swap},
        {"swap only: empty slot asks for a card", true, false, 3, 14, false, A::CardClicked},
        {"read-only pitch: cards do nothing", false, false, -1, 3, true, A::Nothing},
        {"read-only pitch: empty slot asks", false, false, -1, 3, false, A::CardClicked},
        {"trash only still selects", false, true, -1, 3, true, A::Select},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldTap(c.swap, c.trash, c.selected, c.slot, c.filled).action, c.action) << c.what;
    EXPECT_EQ(fieldTap(true, true, -1, 3, true, false).action, A::Nothing) << "the caller refuses the tap";
    // For a swap, other carries the slot selected before, and the tapped slot is the second
    // partner.
    EXPECT_EQ(fieldTap(true, true, 3, 12, true).other, 3);
}

TEST(FieldTapTest, FormationPictureNames) {
    // Dashes and the space become underscores, and the brackets are dropped.
    EXPECT_EQ(formationImageName("4-3-3"), "formation_4_3_3");
    EXPECT_EQ(formationImageName("4-3-3 (2)"), "formation_4_3_3_2");
    EXPECT_EQ(formationImageName("4-4-1-1 (2)"), "formation_4_4_1_1_2");
}

TEST(ChemistryRowMarksTest, MarksAndDotsFollowTheSteps) {
    using T = ChemistryRow::Type;
    // A dot lights one card later than the points: two of a club already earn 1 point, but the
    // first dot waits for the third.
    const ChemistryRow club1{T::CHEMISTRY_CLUB, 1, 1}, club2{T::CHEMISTRY_CLUB, 1, 2},
        club3{T::CHEMISTRY_CLUB, 1, 3};
    EXPECT_EQ(club1.points(), 0);
    EXPECT_TRUE(club1.isMarkFilled(0));
    EXPECT_FALSE(club1.isMarkFilled(1));
    EXPECT_FALSE(club1.isDotLit(0));
    EXPECT_EQ(club2.points(), 1);
    EXPECT_FALSE(club2.isDotLit(0)) << "first group full, dot still off";
    EXPECT_TRUE(club3.isDotLit(0));

    const ChemistryRow league8{T::CHEMISTRY_LEAGUE, 1, 8};
    EXPECT_EQ(league8.points(), 3);
    EXPECT_FALSE(league8.isMarkShown(5));
    // At eight the league row has its full 3 points, so no mark that is shown may be left
    // unfilled.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(!league8.isMarkShown(i) || league8.isMarkFilled(i)) << i;
    EXPECT_TRUE(league8.isDotLit(0));
    EXPECT_TRUE(league8.isDotLit(1));

    const ChemistryRow nation{T::CHEMISTRY_NATION, 1, 0};
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i)
        if (nation.isMarkShown(i)) shown.push_back(i);
    // Index 2 is skipped, leaving groups of two, three and three marks that end at the nation
    // steps 2, 5 and 8.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));

    struct DotCase {
        T type;
        int first, second;
    };
    // Each dot is tried one below its count and exactly on it, so a shift by one in either
    // direction fails.
    for (const DotCase& d : {DotCase{T::CHEMISTRY_CLUB, 3, 5}, DotCase{T::CHEMISTRY_LEAGUE, 4, 6},
                             DotCase{T::CHEMISTRY_NATION, 3, 6}}) {
        EXPECT_FALSE((ChemistryRow{d.type, 1, d.first - 1}.isDotLit(0)));
        EXPECT_TRUE((ChemistryRow{d.type, 1, d.first}.isDotLit(0)));
        EXPECT_FALSE((ChemistryRow{d.type, 1, d.second - 1}.isDotLit(1)));
        EXPECT_TRUE((ChemistryRow{d.type, 1, d.second}.isDotLit(1)));
    }
    // The key is ten times the count, plus one for a club, so a club row ranks ahead of a league
    // row with the same count.
    EXPECT_EQ((ChemistryRow{T::CHEMISTRY_CLUB, 1, 3}.sortKey()), 31);
    EXPECT_EQ((ChemistryRow{T::CHEMISTRY_LEAGUE, 1, 3}.sortKey()), 30);
}

} // namespace
} // namespace zorv::squad
