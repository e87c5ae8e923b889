/*
 * Checks the skill trees from their tables up to the drawn layout. A branch set holds nodes and
 * transitions under a key, a tree set looks its branches up there, and TreeEngine::make combines
 * one tree with the bought levels and a width. The result carries node states, cell positions and
 * arrow pieces, which the tests compare with worked numbers. Skill words, which store bought nodes
 * as bits, are checked against the same branches.
 */
#include "testsupport.h"

#include "base/localization.h"
#include "proplayer/skilltree.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using namespace zorv::proplayer;

namespace {

const MissionTree& tree(ProPlayerBonusType type) {
    return MissionTreeDao::shipped().getMissionTree(type);
}

// Lays a tree out with no node bought, so every test starts from the shipped state.
TreeEngine cleanLayout(ProPlayerBonusType type, float width = 375) {
    return TreeEngine::make(tree(type), {}, width);
}

} // namespace

TEST(SkillTreeTable, SixBranchesWithTheirNodesTransitionsAndRoots) {
    struct Case {
        // A reference to the key held by MissionTreeBranchDao, so the cases copy no strings and
        // rely on those keys outliving them.
        const std::string& key;
        ProPlayerBonusType type;
        std::size_t nodes;
        std::size_t transitions;
        std::int64_t points;
        // Numbers of the nodes that can be bought when nothing has been bought yet.
        std::set<std::int64_t> roots;
    };
    const Case cases[] = {
        {MissionTreeBranchDao::SHOOTING, ProPlayerBonusType::SHO_HAN, 23, 25, 39, {0, 4, 9, 12, 17, 22}},
        {MissionTreeBranchDao::PASSING, ProPlayerBonusType::PAS_KIC, 20, 25, 39, {3, 8, 16}},
        {MissionTreeBranchDao::PHYSICAL, ProPlayerBonusType::PHY_POS, 14, 12, 24, {2, 8}},
        {MissionTreeBranchDao::DEFENDING, ProPlayerBonusType::DEF_SPE, 13, 16, 24, {0, 4, 9}},
        {MissionTreeBranchDao::DRIBBLING, ProPlayerBonusType::DRI_REF, 17, 25, 24, {0, 7, 13}},
        {MissionTreeBranchDao::PACE, ProPlayerBonusType::PAC_DIV, 12, 13, 24, {0, 7}},
    };
    EXPECT_EQ(MissionTreeBranchDao::shipped().missionBranches().size(), 6u);
    EXPECT_EQ(MissionTreeDao::shipped().getMissionTrees().size(), 6u);
    EXPECT_TRUE(MissionTreeDao::shipped().missionTreesGoalkeepers.empty());
    int archetypes = 0;
    for (const auto& c : cases) {
        auto& branch = MissionTreeBranchDao::shipped().getBranch(c.key);
        // Compares addresses and not contents: the tree must refer to the branch in the shipped
        // set, not to a copy of it.
        EXPECT_EQ(&tree(c.type).getBranch(), &branch) << "one set of node objects: " << c.key;
        EXPECT_EQ(branch.nodes.size(), c.nodes) << c.key;
        EXPECT_EQ(branch.transitions.size(), c.transitions) << c.key;
        std::int64_t points = 0;
        for (const auto& node : branch.nodes) {
            // Asserted before bonusses[0] is read, since an empty list would make that access
            // invalid.
            ASSERT_EQ(node->bonusses.size(), 1u);
            EXPECT_EQ(node->bonusses[0].type, c.type);
            points += node->bonusses[0].points;
            archetypes += node->isArchetype ? 1 : 0;
            EXPECT_NE(node->iconName(true), node->iconName(false)) << c.key << " " << node->nodeNum;
        }
        EXPECT_EQ(points, c.points) << c.key;
        for (const auto& [from, to] : branch.transitions) {
            // Transitions name nodes by nodeNum and not by list position. The numbers can have
            // gaps, as shooting has no node 3, so both ends are looked up.
            EXPECT_TRUE(branch.getNode(from) && branch.getNode(to)) << c.key << " " << from << "->" << to;
            EXPECT_NE(from, to) << "no node leads to itself: " << c.key;
        }
        const auto engine = cleanLayout(c.type);
        std::set<std::int64_t> open;
        // With nothing bought, the ACTIVE nodes must be exactly the roots; a wrong transition
        // would open or close a node and change this set.
        for (const auto* node : engine.nodes)
            if (node->state() == NodeState::ACTIVE) open.insert(node->nodeNum);
        EXPECT_EQ(open, c.roots) << c.key;
    }
    EXPECT_EQ(archetypes, 10);
}

// The trees stand on the branch set they are handed: a branch of one's own replaces the shipped
// one, a set without a branch for each tree stops, and a key registers only once.
TEST(SkillTreeTable, TreesStandOnTheBranchesTheyAreHanded) {
    auto branches = MissionTreeBranchDao::empty();
    // An empty set stops at PHYSICAL and the set filled below at PACE, so the message names a
    // branch that is really missing.
    EXPECT_FATAL_STOP(MissionTreeDao{branches}, "no skill tree branch PHYSICAL");
    for (const auto& [key, branch] : MissionTreeBranchDao::shipped().missionBranches())
        if (key != MissionTreeBranchDao::PACE) branches.registerBranch(key, branch);
    EXPECT_FATAL_STOP(MissionTreeDao{branches}, "no skill tree branch PACE");
    // A single node is enough here, because what counts is which branch object the tree ends up
    // with.
    const auto pace = std::make_shared<MissionTreeBranch>(
        "own pace", std::vector<NodePtr>{std::make_shared<Node>(0, 0, 0)}, std::vector<Transition>{});
    branches.registerBranch(MissionTreeBranchDao::PACE, pace);
    // Even the very same branch object is refused under a key that is already taken.
    EXPECT_FATAL_STOP(branches.registerBranch(MissionTreeBranchDao::PACE, pace), "powielony klucz: PACE");

    const MissionTreeDao trees(branches);
    EXPECT_EQ(&trees.getMissionTree(ProPlayerBonusType::PAC_DIV).getBranch(), pace.get());
    EXPECT_EQ(&trees.getMissionTree(ProPlayerBonusType::SHO_HAN).getBranch(),
              &MissionTreeBranchDao::shipped().getBranch(MissionTreeBranchDao::SHOOTING));
    EXPECT_EQ(MissionTreeBranchDao::shipped().getBranch(MissionTreeBranchDao::PACE).nodes.size(), 12u)
        << "the shipped branches are not touched by a set of one's own";
    EXPECT_EQ(&tree(ProPlayerBonusType::PAC_DIV).getBranch(),
              &MissionTreeBranchDao::shipped().getBranch(MissionTreeBranchDao::PACE));
}

// The states compared here are 0 for bought, 1 for open to buy and 2 for locked. The second
// argument of make maps a node number to its completed levels.
TEST(SkillTreeNodes, AnyBoughtPrerequisiteOpensANodeAndEachLayoutStartsClean) {
    // Node 6 has three prerequisites, and buying any one of them is enough to open it. Node 7
    // stays locked in all three rounds.
    for (const std::int64_t prerequisite : {1, 5, 10}) {
        const auto engine = TreeEngine::make(tree(ProPlayerBonusType::SHO_HAN), {{prerequisite, 1}}, 375);
        EXPECT_EQ(engine.nodesMap.at(6)->getState(), 1) << prerequisite;
        EXPECT_EQ(engine.nodesMap.at(7)->getState(), 2) << prerequisite;
    }
    // Node 6 counts as bought although 1, 5 and 10 are not. The entry for 99 matches no node and
    // has to be ignored.
    auto engine = TreeEngine::make(tree(ProPlayerBonusType::SHO_HAN), {{6, 3}, {99, 1}}, 375);
    EXPECT_EQ(engine.nodesMap.at(6)->getState(), 0) << "bought, whatever its prerequisites";
    // The player's progress was reset: the next layout shows it, and prerequisites never repeat.
    engine = TreeEngine::make(tree(ProPlayerBonusType::SHO_HAN), {}, 375);
    // Laid out a second time with the same input: if make appended prerequisites without clearing
    // them first, the count of three below would grow.
    engine = TreeEngine::make(tree(ProPlayerBonusType::SHO_HAN), {}, 375);
    const auto* six = engine.nodesMap.at(6);
    EXPECT_EQ(six->levelsCompleted, 0);
    EXPECT_EQ(six->getState(), 2);
    EXPECT_EQ(six->previousNodes.size(), 3u);

    const auto& branch = tree(ProPlayerBonusType::SHO_HAN).getBranch();
    // canBuy takes the node and the nodes already bought. A root needs nothing, node 6 needs one
    // of its prerequisites, and a node that is already bought or does not exist is refused.
    EXPECT_TRUE(branch.canBuy(0, {}));
    EXPECT_FALSE(branch.canBuy(6, {}));
    EXPECT_TRUE(branch.canBuy(6, {10}));
    EXPECT_FALSE(branch.canBuy(6, {6, 10}));
    EXPECT_FALSE(branch.canBuy(3, {})) << "the shooting branch has no node 3";
}

TEST(SkillTreeNodes, BonusTextsAndSkillWords) {
    const ProPlayerBonus two{ProPlayerBonusType::SHO_HAN, 2};
    // One bonus type carries two words, and the flag picks between them: SHO without it, HAN with
    // it.
    EXPECT_EQ(bonusText(two, false), "+2 " + base::Localization::text("sho").toUpper());
    EXPECT_EQ(bonusText(two, true), "+2 " + base::Localization::text("han").toUpper());
    EXPECT_EQ(bonusText(two, false), "+2 SHO");
    EXPECT_EQ(bonusText(two, true), "+2 HAN");
    Node node(0, 0, 0);
    EXPECT_EQ(node.bonusText(false), "");
    node.bonusses = {two, {ProPlayerBonusType::PAC_DIV, 1}};
    EXPECT_EQ(node.bonusText(false), "+2 SHO +1 PAC");
    // A node with these two bonuses has no icon, and asking for one stops the program instead of
    // giving an empty name.
    EXPECT_FATAL_STOP(node.iconName(false), "icon");

    // Bit n stands for node n, so 0b1000101 has bits 0, 2 and 6 set. Bits without a node in the
    // branch are dropped.
    EXPECT_EQ(nodesOfSkillWord(2, 0b1000101), (std::vector<std::int64_t>{0, 2, 6}));
    // Shooting has no node 3 and nothing past 24; pace stops at 11.
    EXPECT_EQ(nodesOfSkillWord(2, (1LL << 3) | (1LL << 40) | 1), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(nodesOfSkillWord(1, 1LL << 12), (std::vector<std::int64_t>{}));
    // No branch has the number 7, so even a word with all bits set yields nothing.
    EXPECT_TRUE(nodesOfSkillWord(7, -1).empty());
    // The reverse direction: 1 + 4 + 64 gives the word used above.
    EXPECT_EQ(skillWordOf({0, 2, 6}), 0b1000101);
}

// At this width a column step is 62.5 and a row step 117.5, starting from 2.5 and 7.5. Column 1
// row 3 therefore lies at 2.5 + 62.5 = 65 and 7.5 + 3 * 117.5 = 360.
TEST(SkillTreeLayout, CellsAndArrowsAtWidth375) {
    const auto engine = cleanLayout(ProPlayerBonusType::SHO_HAN);
    EXPECT_FLOAT_EQ(engine.widthPoint, 3.75F);
    EXPECT_FLOAT_EQ(engine.squareWidth, 60);
    EXPECT_FLOAT_EQ(engine.squareHeight, 80);
    EXPECT_FLOAT_EQ(engine.arrowSize, 25);
    const auto at = [&](std::int64_t num) { return engine.visualNodes.at(num)->view; };
    EXPECT_FLOAT_EQ(at(0).left, 2.5F); // column 0 row 0
    EXPECT_FLOAT_EQ(at(0).top, 7.5F);
    EXPECT_FLOAT_EQ(at(1).top, 125);   // row 1
    EXPECT_FLOAT_EQ(at(22).left, 315); // column 5: its right edge is the width
    EXPECT_FLOAT_EQ(at(7).left, 65);   // column 1 row 3
    EXPECT_FLOAT_EQ(at(7).top, 360);
    EXPECT_FLOAT_EQ(cleanLayout(ProPlayerBonusType::DEF_SPE).visualNodes.at(7)->view.left,
                    127.5F); // column 2 row 3
    EXPECT_FLOAT_EQ(cleanLayout(ProPlayerBonusType::DEF_SPE).visualNodes.at(7)->view.top, 360);
    // Top margin, four row steps down to the last row, and the height of one square: 557.5.
    EXPECT_FLOAT_EQ(engine.contentHeight(), 7.5F + 4 * 117.5F + 80);

    // 0 -> 1 runs straight down column 0.
    const auto& down = engine.visualNodes.at(1)->transitionsIn.at(0)->arrowViews;
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].resId, "arrow_line_vertical");
    // The arrow is centred on its column: the square's middle is 2.5 + 30 = 32.5, less half the
    // arrow size of 12.5.
    EXPECT_FLOAT_EQ(down[0].xStart, 20);
    EXPECT_FLOAT_EQ(down[0].yStart, 47.5F);
    EXPECT_FLOAT_EQ(down[0].width, 25);
    EXPECT_FLOAT_EQ(down[0].height, 105);
    EXPECT_EQ(down[1].resId, "arrow_end");
    // The line ends at 47.5 + 105 = 152.5 and the head starts one unit earlier, so the two pieces
    // overlap.
    EXPECT_FLOAT_EQ(down[1].yStart, 151.5F);
    // Incoming transitions are keyed by the source node and outgoing ones by the target, and both
    // maps lead to the same object.
    EXPECT_EQ(engine.visualNodes.at(0)->transitionsOut.at(1), engine.visualNodes.at(1)->transitionsIn.at(0));
}

TEST(SkillTreeLayout, BentArrowsSizesAndColours) {
    // Column 0 row 0 to column 1 row 1: the physical branch has no such pair, so build it here.
    auto s = std::make_shared<Node>(0, 0, 0);
    // The arguments are number, column and row. The path goes right to column 1 and then back to
    // column 0, so both bends occur.
    auto e = std::make_shared<Node>(1, 1, 1);
    auto f = std::make_shared<Node>(2, 0, 2);
    auto branch = std::make_shared<MissionTreeBranch>("t", std::vector<NodePtr>{s, e, f},
                                                      std::vector<Transition>{{0, 1}, {1, 2}});
    const MissionTree t{"t", branch};
    // Nodes 0 and 1 are bought and 2 is not, which gives one arrow with both ends bought and one
    // without.
    auto engine = TreeEngine::make(t, {{0, 1}, {1, 1}}, 375);
    const auto& right = engine.visualNodes.at(1)->transitionsIn.at(0)->arrowViews;
    struct Piece {
        const char* resId;
        float x, y, w, h;
        int scaleX, scaleY;
    };
    // The pieces join up: down from 47.5 by 20 to 67.5, a 25 wide corner to x 45, across 37.5 to
    // 82.5, a corner turned both ways, then down again by 20 to 112.5. The head overlaps by one
    // unit and starts at 111.5.
    const Piece expected[] = {
        {"arrow_line_vertical", 20, 47.5F, 25, 20, 1, 1},      {"arrow_corner", 20, 67.5F, 25, 25, 1, 1},
        {"arrow_line_horizontal", 45, 67.5F, 37.5F, 25, 1, 1}, {"arrow_corner", 82.5F, 67.5F, 25, 25, -1, -1},
        {"arrow_line_vertical", 82.5F, 92.5F, 25, 20, 1, 1},   {"arrow_end", 82.5F, 111.5F, 25, 25, 1, 1}};
    ASSERT_EQ(right.size(), std::size(expected));
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(right[i].resId, expected[i].resId) << i;
        EXPECT_FLOAT_EQ(right[i].xStart, expected[i].x) << i;
        EXPECT_FLOAT_EQ(right[i].yStart, expected[i].y) << i;
        EXPECT_FLOAT_EQ(right[i].width, expected[i].w) << i;
        EXPECT_FLOAT_EQ(right[i].height, expected[i].h) << i;
        EXPECT_EQ(right[i].scaleX, expected[i].scaleX) << i;
        EXPECT_EQ(right[i].scaleY, expected[i].scaleY) << i;
        EXPECT_TRUE(right[i].colored) << "both ends bought";
    }
    const auto& left = engine.visualNodes.at(2)->transitionsIn.at(1)->arrowViews;
    // Going left mirrors both corners horizontally compared with going right; the second one keeps
    // its vertical flip.
    EXPECT_EQ(left[1].scaleX, -1);
    EXPECT_EQ(left[3].scaleX, 1);
    EXPECT_EQ(left[3].scaleY, -1);
    EXPECT_FALSE(left[0].colored) << "one end not bought";
    // The engine's flat list holds the pieces of both arrows, with none missing or added.
    EXPECT_EQ(engine.arrows.size(), right.size() + left.size());

    // The arrow size is a fifteenth of the width, 600 / 15 = 40, up to a limit of 50: a width of
    // 1000 would give about 66.7 and still gets 50.
    EXPECT_FLOAT_EQ(TreeEngine::make(t, {}, 750).arrowSize, 50);
    EXPECT_FLOAT_EQ(TreeEngine::make(t, {}, 750).squareWidth, 120);
    EXPECT_FLOAT_EQ(TreeEngine::make(t, {}, 1000).arrowSize, 50);
    EXPECT_FLOAT_EQ(TreeEngine::make(t, {}, 600).arrowSize, 40);
}
