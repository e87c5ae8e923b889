/*
 * Holds the six skill-tree branches as a static table, decides which node may be bought, converts
 * owned nodes to and from a 64-bit word, and computes the screen layout of a tree with its arrows.
 * MissionTreeBranchDao turns the table into shared Node objects, and MissionTreeDao files the
 * branches by bonus type. TreeEngine::layout() then writes counts, previous nodes and visuals into
 * those same objects, so getState() and visualLeft() reflect the latest layout of that branch.
 * canBuy() works without a layout, from the branch's transitions and the set it is given.
 */
#include "proplayer/skilltree.h"

#include "base/fatal.h"
#include "base/localization.h"

#include <algorithm>
#include <atomic>

namespace zorv::proplayer {

namespace {

struct NodeRow {
    // Serves as the bit position in a skill word, so it must stay within 0..63 and keep its
    // meaning. Gaps are allowed: shooting has no node 3 or 16.
    std::int64_t nodeNum;
    // Column, 0 to 5 from the left; layout() sizes the grid for six columns.
    std::int64_t x;
    std::int64_t y;
    bool archetype;
    // Icon for an outfield player; resId2 is the one for a goalkeeper, as iconName() picks them.
    const char* resId;
    const char* resId2;
    std::int64_t points;
};

// A branch with its nodes and directed transitions. Each transition {from, to} must name nodes of
// the same branch, else layout() ends in fatalStop.
struct BranchRow {
    // Must equal the MissionTreeBranchDao constant that branchKeyOf() returns for this branch, or
    // the MissionTreeDao constructor will not find it.
    const char* key;
    const char* name;
    ProPlayerBonusType type;
    std::vector<NodeRow> nodes;
    std::vector<Transition> transitions;
};

// The six branches in registration order. The shooting branch's table once carried a transition
// from node 1 to itself; it joins nothing, so it is left out here and on the server alike (both
// read this one table), and shooting has 25 transitions.
const std::vector<BranchRow>& branchRows() {
    // Built once, on the first call, and shared afterwards. In the shooting branch, the row for
    // node 8 reads as column 1, row 4, an archetype worth 4 points, and the transition {5, 2} lets
    // node 5 open node 2.
    static const std::vector<BranchRow> rows = {
        // SHOOTING
        {"SHOOTING",
         "shooting_branch",
         ProPlayerBonusType::SHO_HAN,
         {
             {0, 0, 0, false, "skill_icon_ball_people_arrow_left", "skill_icon_ball_hand_left", 1},
             {1, 0, 1, false, "skill_icon_ball_people_arrow_left", "skill_icon_ball_hand_left", 2},
             {2, 0, 2, false, "skill_icon_ball_people_arrow_left", "skill_icon_ball_hand_left", 2},
             {4, 1, 0, false, "skill_icon_ball_fire", "skill_icon_hands_tilted", 1},
             {5, 1, 1, false, "skill_icon_ball_fire", "skill_icon_hands_tilted", 1},
             {6, 1, 2, false, "skill_icon_lion_fire", "skill_icon_ball_hand_left", 1},
             {7, 1, 3, false, "skill_icon_ball_fire", "skill_icon_ball_hand_left", 2},
             {8, 1, 4, true, "skill_icon_goal", "skill_icon_octopus", 4},
             {9, 2, 0, false, "skill_icon_goal2", "skill_icon_hands_tilted", 1},
             {10, 2, 1, false, "skill_icon_goal2", "skill_icon_hands_tilted", 2},
             {11, 2, 2, false, "skill_icon_goal2", "skill_icon_hands_tilted", 2},
             {12, 3, 0, false, "skill_icon_goal_arrow_right_x", "skill_icon_ball_hand_right", 1},
             {13, 3, 1, false, "skill_icon_goal_arrow_right_x", "skill_icon_ball_hand_right", 1},
             {14, 3, 2, false, "skill_icon_goal_arrow_right_x", "skill_icon_ball_hand_right", 2},
             {15, 3, 3, false, "skill_icon_goal_arrow_right_x", "skill_icon_ball_hand_right", 2},
             {17, 4, 0, false, "skill_icon_leg_ball", "skill_icon_ball_hand_right", 1},
             {18, 4, 1, false, "skill_icon_leg_ball", "skill_icon_ball_hand_right", 1},
             {19, 4, 2, false, "skill_icon_head_ball", "skill_icon_hands", 1},
             {20, 4, 3, false, "skill_icon_lion_fire", "skill_icon_hands", 2},
             {21, 4, 4, true, "skill_icon_owl_ball", "skill_icon_slalom_hand", 4},
             {22, 5, 0, false, "skill_icon_shoe_ball", "skill_icon_hands", 1},
             {23, 5, 1, false, "skill_icon_shoe_ball", "skill_icon_hands", 2},
             {24, 5, 2, false, "skill_icon_shoe_ball", "skill_icon_hands", 2},
         },
         {{0, 1},   {1, 2},   {1, 6},   {2, 7},   {4, 5},   {5, 2},   {5, 6},   {5, 11},  {6, 7},
          {7, 8},   {9, 10},  {10, 2},  {10, 6},  {10, 11}, {12, 13}, {13, 14}, {14, 15}, {15, 21},
          {17, 18}, {18, 19}, {19, 20}, {20, 21}, {22, 23}, {23, 24}, {24, 20}}},
        // PASSING
        {"PASSING",
         "passing_branch",
         ProPlayerBonusType::PAS_KIC,
         {
             {0, 0, 1, false, "skill_icon_corner_ball_arrow_x", "skill_icon_shoe_ball", 1},
             {1, 0, 2, false, "skill_icon_corner_ball_arrow_x", "skill_icon_shoe_ball", 2},
             {2, 0, 3, false, "skill_icon_corner_ball_arrow_x", "skill_icon_shoe_ball", 3},
             {3, 1, 0, false, "skill_icon_ball_arrow_right_x", "skill_icon_leg_ball", 1},
             {4, 1, 1, false, "skill_icon_eye", "skill_icon_leg_ball", 1},
             {5, 1, 2, false, "skill_icon_ball_arrow_right_x", "skill_icon_leg_ball", 2},
             {6, 1, 3, true, "skill_icon_camera", "skill_icon_cannon", 4},
             {7, 2, 1, false, "skill_icon_ball_arrow_right_x", "skill_icon_leg_ball", 1},
             {8, 3, 0, false, "skill_icon_shoe_ball", "skill_icon_ball_arrow", 1},
             {9, 3, 1, false, "skill_icon_shoe_ball", "skill_icon_ball_arrow", 1},
             {10, 3, 2, false, "skill_icon_shoe_ball", "skill_icon_ball_arrow", 2},
             {11, 3, 3, false, "skill_icon_shoe_ball", "skill_icon_ball_arrow", 3},
             {12, 4, 1, false, "skill_icon_eye", "skill_icon_ball_arrow_x", 1},
             {13, 4, 2, false, "skill_icon_eye", "skill_icon_ball_arrow_x", 2},
             {14, 4, 3, false, "skill_icon_eye", "skill_icon_ball_arrow_x", 3},
             {15, 4, 4, true, "skill_icon_ball_hat", "skill_icon_crosshair", 4},
             {16, 5, 0, false, "skill_icon_ball_arrow_x", "skill_icon_ball_arrow_right_x", 1},
             {17, 5, 1, false, "skill_icon_ball_arrow_x", "skill_icon_ball_arrow_right_x", 1},
             {18, 5, 2, false, "skill_icon_ball_arrow_x", "skill_icon_ball_arrow_right_x", 2},
             {19, 5, 3, false, "skill_icon_ball_arrow_x", "skill_icon_ball_arrow_right_x", 3},
         },
         {{3, 0},   {3, 4},   {3, 7},   {0, 1},   {4, 5},   {1, 2},   {1, 6},  {5, 2},   {5, 6},
          {8, 9},   {8, 12},  {8, 17},  {16, 9},  {16, 12}, {16, 17}, {9, 10}, {12, 13}, {17, 18},
          {10, 11}, {10, 14}, {10, 19}, {18, 11}, {18, 14}, {18, 19}, {14, 15}}},
        // PHYSICAL
        {"PHYSICAL",
         "physical_branch",
         ProPlayerBonusType::PHY_POS,
         {
             {0, 0, 2, false, "skill_icon_hand", "skill_icon_hand_in_object", 2},
             {1, 0, 3, false, "skill_icon_bird", "skill_icon_hand_in_object", 2},
             {2, 1, 0, false, "skill_icon_hand", "skill_icon_hand_in_object", 1},
             {3, 1, 1, false, "skill_icon_bird", "skill_icon_hand_in_object", 1},
             {4, 1, 2, false, "skill_icon_helmet", "skill_icon_hand_in_object", 1},
             {5, 1, 3, true, "skill_icon_bull", "skill_icon_wall", 3},
             {6, 2, 2, false, "skill_icon_helmet", "skill_icon_hand_in_object", 2},
             {7, 3, 2, false, "skill_icon_kangaroo", "skill_icon_goal_x", 2},
             {8, 4, 0, false, "skill_icon_lungs", "skill_icon_goal_x", 1},
             {9, 4, 1, false, "skill_icon_bird", "skill_icon_goal_x", 1},
             {10, 4, 2, false, "skill_icon_kangaroo", "skill_icon_shield3", 1},
             {11, 4, 3, true, "skill_icon_bicycle", "skill_icon_shield", 3},
             {12, 5, 2, false, "skill_icon_lungs", "skill_icon_shield3", 2},
             {13, 5, 3, false, "skill_icon_bird", "skill_icon_shield3", 2},
         },
         {{2, 3},
          {3, 4},
          {3, 0},
          {3, 6},
          {0, 1},
          {0, 5},
          {8, 9},
          {9, 7},
          {9, 10},
          {9, 12},
          {12, 11},
          {12, 13}}},
        // DEFENDING
        {"DEFENDING",
         "defending_branch",
         ProPlayerBonusType::DEF_SPE,
         {
             {0, 1, 0, false, "skill_icon_head", "skill_icon_shoe", 1},
             {1, 1, 1, false, "skill_icon_sp", "skill_icon_lighting", 1},
             {2, 1, 2, false, "skill_icon_sp", "skill_icon_shoe", 2},
             {3, 1, 3, false, "skill_icon_sp", "skill_icon_lighting", 2},
             {4, 2, 0, false, "skill_icon_shoe_ball", "skill_icon_shoe", 1},
             {5, 2, 1, false, "skill_icon_head", "skill_icon_lighting", 1},
             {6, 2, 2, false, "skill_icon_shoe_ball", "skill_icon_shoe", 3},
             {7, 2, 3, false, "skill_icon_shoe_ball", "skill_icon_lighting", 3},
             {8, 2, 4, true, "skill_icon_star_arrows", "skill_icon_rocket", 4},
             {9, 3, 0, false, "skill_icon_shoe_ball", "skill_icon_shoe", 1},
             {10, 3, 1, false, "skill_icon_shoe_ball", "skill_icon_lighting", 1},
             {11, 3, 2, false, "skill_icon_head", "skill_icon_shoe", 2},
             {12, 3, 3, false, "skill_icon_shoe_ball", "skill_icon_lighting", 2},
         },
         {{0, 1},
          {1, 2},
          {2, 3},
          {4, 5},
          {5, 6},
          {6, 7},
          {6, 3},
          {6, 12},
          {7, 8},
          {9, 10},
          {10, 11},
          {11, 12},
          {2, 7},
          {2, 12},
          {11, 7},
          {11, 3}}},
        // DRIBBLING
        {"DRIBBLING",
         "dribbling_branch",
         ProPlayerBonusType::DRI_REF,
         {
             {0, 0, 0, false, "skill_icon_lion", "skill_icon_hands_goal", 1},
             {1, 0, 1, false, "skill_icon_lion", "skill_icon_hands_goal", 1},
             {2, 0, 2, false, "skill_icon_lion", "skill_icon_hand_goal", 2},
             {3, 1, 1, false, "skill_icon_slalom", "skill_icon_hands_goal", 1},
             {4, 1, 2, false, "skill_icon_shoe", "skill_icon_hand_goal", 1},
             {5, 1, 3, false, "skill_icon_lion_fire", "skill_icon_hand_goal", 1},
             {6, 1, 4, true, "skill_icon_snake", "skill_icon_sp_hands", 3},
             {7, 2, 0, false, "skill_icon_slalom", "skill_icon_hand_goal", 1},
             {8, 2, 1, false, "skill_icon_slalom", "skill_icon_hands_goal", 1},
             {9, 2, 2, false, "skill_icon_slalom", "skill_icon_hand_goal", 2},
             {10, 4, 1, false, "skill_icon_goal_arrow_left", "skill_icon_hand_fire", 1},
             {11, 4, 2, false, "skill_icon_shoe", "skill_icon_hand_fire", 1},
             {12, 4, 3, false, "skill_icon_lion_fire", "skill_icon_hand_fire", 2},
             {13, 5, 0, false, "skill_icon_weight", "skill_icon_hand_fire", 1},
             {14, 5, 1, false, "skill_icon_weight", "skill_icon_hand_fire", 1},
             {15, 5, 2, false, "skill_icon_shoe", "skill_icon_hand_fire", 1},
             {16, 5, 3, true, "skill_icon_bicycle", "skill_icon_lion", 3},
         },
         {{0, 1},   {0, 3},   {0, 8},   {1, 2},   {1, 4},   {1, 9},   {3, 2},  {3, 4}, {3, 9},
          {4, 5},   {5, 6},   {7, 1},   {7, 3},   {7, 8},   {8, 2},   {8, 4},  {8, 9}, {13, 10},
          {13, 14}, {10, 11}, {10, 15}, {14, 11}, {14, 15}, {11, 12}, {15, 16}}},
        // PACE
        {"PACE",
         "pace_branch",
         ProPlayerBonusType::PAC_DIV,
         {
             {0, 1, 0, false, "skill_icon_arrows", "skill_icon_dive", 1},
             {1, 1, 1, false, "skill_icon_arrows", "skill_icon_dive", 1},
             {2, 1, 2, false, "skill_icon_arrows", "skill_icon_dive", 2},
             {3, 1, 3, false, "skill_icon_arrows", "skill_icon_dive", 2},
             {4, 1, 4, false, "skill_icon_arrows", "skill_icon_dive", 3},
             {5, 2, 4, false, "skill_icon_lighting", "skill_icon_fast_hand", 2},
             {6, 2, 5, true, "skill_icon_battery", "skill_icon_hand_cross", 4},
             {7, 3, 0, false, "skill_icon_lighting", "skill_icon_fast_hand", 1},
             {8, 3, 1, false, "skill_icon_lighting", "skill_icon_fast_hand", 1},
             {9, 3, 2, false, "skill_icon_lighting", "skill_icon_fast_hand", 2},
             {10, 3, 3, false, "skill_icon_lighting", "skill_icon_fast_hand", 2},
             {11, 3, 4, false, "skill_icon_lighting", "skill_icon_fast_hand", 3},
         },
         {{0, 1},
          {1, 2},
          {2, 3},
          {3, 4},
          {3, 5},
          {3, 11},
          {5, 6},
          {7, 8},
          {8, 9},
          {9, 10},
          {10, 11},
          {10, 5},
          {10, 4}}},
    };
    return rows;
}

// Last id handed out. piece() increments before use, so the first piece gets 1, and the pieces of
// a new layout get other ids than those of the previous one.
std::atomic<quint64> g_pieceIds{0};

// The values fill LineImageViewDef by position, so their order must follow its fields. A scale of
// -1 mirrors the image on that axis, which lets one corner image serve the different bends.
LineImageViewDef piece(const char* resId, float x, float y, float w, float h, bool colored, int scaleX = 1,
                       int scaleY = 1) {
    return {++g_pieceIds, QString::fromLatin1(resId), x, y, w, h, colored, scaleX, scaleY};
}

const std::string& branchKeyOf(ProPlayerBonusType type) {
    switch (type) {
    case ProPlayerBonusType::PAC_DIV:
        return MissionTreeBranchDao::PACE;
    case ProPlayerBonusType::SHO_HAN:
        return MissionTreeBranchDao::SHOOTING;
    case ProPlayerBonusType::PAS_KIC:
        return MissionTreeBranchDao::PASSING;
    case ProPlayerBonusType::DRI_REF:
        return MissionTreeBranchDao::DRIBBLING;
    case ProPlayerBonusType::DEF_SPE:
        return MissionTreeBranchDao::DEFENDING;
    case ProPlayerBonusType::PHY_POS:
        break;
    }
    return MissionTreeBranchDao::PHYSICAL;
}

const char* typeName(ProPlayerBonusType type) {
    static const char* const names[] = {"PAC_DIV", "SHO_HAN", "PAS_KIC", "DRI_REF", "DEF_SPE", "PHY_POS"};
    return names[static_cast<int>(type)];
}

} // namespace

std::optional<ProPlayerBonusType> bonusTypeFromTreeId(std::int64_t treeId) {
    // Tree ids count from 1 and the enum from 0: tree 2 becomes value 1, SHO_HAN. The range check
    // comes first because the cast itself would accept a number that names no type.
    if (treeId < 1 || treeId > 6) return std::nullopt;
    return static_cast<ProPlayerBonusType>(treeId - 1);
}

QString skillShortKey(ProPlayerBonusType type, bool isGk) {
    // Both lists follow the enum's order, so a reordered enum needs them changed together: value 1
    // is "sho" outfield and "han" in goal.
    static const char* const outfield[] = {"pac", "sho", "pas", "dri", "def", "phy"};
    static const char* const keeper[] = {"div", "han", "kic", "ref", "spe", "pos"};
    return QString::fromLatin1((isGk ? keeper : outfield)[static_cast<int>(type)]);
}

QString bonusText(const ProPlayerBonus& bonus, bool isGk) {
    return (QStringLiteral("+%1 ").arg(bonus.points) +
            base::Localization::text(skillShortKey(bonus.type, isGk)))
        .toUpper();
}

std::vector<std::shared_ptr<TransitionVisual>> NodeVisual::getTransitionsIn() const {
    std::vector<std::shared_ptr<TransitionVisual>> out;
    for (const auto& [from, t] : transitionsIn)
        out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<TransitionVisual>> NodeVisual::getTransitionsOut() const {
    std::vector<std::shared_ptr<TransitionVisual>> out;
    for (const auto& [to, t] : transitionsOut)
        out.push_back(t);
    return out;
}

// Valid once layout() has given the node its visual; before that it ends in fatalStop instead of
// reading through a null pointer.
float Node::visualLeft() const {
    if (!nodeVisual) base::fatalStop("node without a layout: " + std::to_string(nodeNum));
    return nodeVisual->view.left;
}

float Node::visualTop() const {
    if (!nodeVisual) base::fatalStop("node without a layout: " + std::to_string(nodeNum));
    return nodeVisual->view.top;
}

// Gives 0 for finished, 1 for open and 2 for locked, from the previousNodes and levelsCompleted
// that layout() set. One finished previous node is enough: shooting node 2 opens after 1, 5 or 10.
std::int64_t Node::getState() const {
    // A node with no previous nodes is a starting point, so it is open from the beginning and
    // never locked.
    if (previousNodes.empty()) return levelsCompleted >= 1 ? 0 : 1;
    if (levelsCompleted > 0) return 0;
    for (const auto* previous : previousNodes)
        if (previous->levelsCompleted >= 1) return 1;
    return 2;
}

NodeState Node::state() const {
    switch (getState()) {
    case 0:
        return NodeState::FINISHED;
    case 1:
        return NodeState::ACTIVE;
    default:
        return NodeState::INACTIVE;
    }
}

QString Node::iconName(bool isGk) const {
    const auto& icon = isGk ? resId2 : resId;
    if (!icon) base::fatalStop("node without an icon: " + std::to_string(nodeNum));
    return *icon;
}

QString Node::bonusText(bool isGk) const {
    QStringList texts;
    // The proplayer:: prefix is needed because inside Node the member bonusText hides the free
    // function of that name.
    for (const auto& bonus : bonusses)
        texts << proplayer::bonusText(bonus, isGk);
    return texts.join(QLatin1Char(' '));
}

MissionTreeBranch::MissionTreeBranch(QString name_, std::vector<NodePtr> nodes_,
                                     std::vector<Transition> transitions_)
    : name(std::move(name_))
    , nodes(std::move(nodes_))
    , transitions(std::move(transitions_)) {
    // Reads the member, as the parameter nodes_ has been moved from. The map shares the same Node
    // objects; were a number used twice, the map would keep the later node while the vector keeps
    // both.
    for (const auto& node : nodes)
        nodesMap[node->nodeNum] = node;
}

// Null when the branch has no such node; otherwise the branch still owns the node, so the pointer
// must not outlive it.
Node* MissionTreeBranch::getNode(std::int64_t nodeNum) const {
    const auto it = nodesMap.find(nodeNum);
    return it == nodesMap.end() ? nullptr : it->second.get();
}

// Checks reachability alone; the cost in points is not considered. An unknown or already owned
// node is refused, then one owned predecessor is enough: physical node 5 is open to a player who
// owns node 0.
bool MissionTreeBranch::canBuy(std::int64_t nodeNum, const std::set<std::int64_t>& owned) const {
    if (!nodesMap.contains(nodeNum) || owned.contains(nodeNum)) return false;
    bool hasPrerequisite = false;
    for (const auto& [from, to] : transitions) {
        if (to != nodeNum) continue;
        hasPrerequisite = true;
        if (owned.contains(from)) return true;
    }
    // Reached when no owned node leads here. Without an incoming transition the node is a starting
    // point and may be bought, as physical nodes 2 and 8.
    return !hasPrerequisite;
}

// Built on the first call and kept for the rest of the run. Callers share its nodes, and const
// here does not extend to them: layout() writes into them through the shared pointers.
const MissionTreeBranchDao& MissionTreeBranchDao::shipped() {
    static const MissionTreeBranchDao dao(true);
    return dao;
}

MissionTreeBranchDao::MissionTreeBranchDao(bool build) {
    if (!build) return;
    for (const auto& row : branchRows()) {
        std::vector<NodePtr> nodes;
        for (const auto& n : row.nodes) {
            auto node = std::make_shared<Node>(n.nodeNum, n.x, n.y);
            node->resId = QString::fromLatin1(n.resId);
            node->resId2 = QString::fromLatin1(n.resId2);
            node->bonusses.push_back({row.type, n.points});
            node->isArchetype = n.archetype;
            nodes.push_back(std::move(node));
        }
        registerBranch(row.key, std::make_shared<MissionTreeBranch>(QString::fromLatin1(row.name),
                                                                    std::move(nodes), row.transitions));
    }
}

void MissionTreeBranchDao::registerBranch(const std::string& key, std::shared_ptr<MissionTreeBranch> branch) {
    // emplace() would silently keep the old branch on a repeated key, so the repeat is turned into
    // a fatal stop first.
    if (m_branches.contains(key)) base::fatalStop("powielony klucz: " + key);
    m_branches.emplace(key, std::move(branch));
}

MissionTreeBranch& MissionTreeBranchDao::getBranch(const std::string& key) const {
    const auto it = m_branches.find(key);
    if (it == m_branches.end()) base::fatalStop("no skill tree branch " + key);
    return *it->second;
}

const MissionTreeDao& MissionTreeDao::shipped() {
    static const MissionTreeDao dao(MissionTreeBranchDao::shipped());
    return dao;
}

MissionTreeDao::MissionTreeDao(const MissionTreeBranchDao& branches) {
    const std::pair<ProPlayerBonusType, const char*> rows[] = {
        {ProPlayerBonusType::PHY_POS, "physical"},  {ProPlayerBonusType::DEF_SPE, "defending"},
        {ProPlayerBonusType::DRI_REF, "dribbling"}, {ProPlayerBonusType::PAS_KIC, "passing"},
        {ProPlayerBonusType::SHO_HAN, "shooting"},  {ProPlayerBonusType::PAC_DIV, "pace"}};
    for (const auto& [type, name] : rows) {
        const auto& key = branchKeyOf(type);
        // Searches the map itself because the tree is built from the shared pointer, while
        // getBranch() gives only a reference.
        const auto it = branches.missionBranches().find(key);
        if (it == branches.missionBranches().end()) base::fatalStop("no skill tree branch " + key);
        addMissionTree(type, MissionTree{QString::fromLatin1(name), it->second});
    }
}

void MissionTreeDao::addMissionTree(ProPlayerBonusType type, MissionTree tree) {
    if (missionTrees.contains(type)) base::fatalStop(std::string("powielony klucz: ") + typeName(type));
    missionTrees.emplace(type, std::move(tree));
}

const MissionTree& MissionTreeDao::getMissionTree(ProPlayerBonusType type) const {
    const auto it = missionTrees.find(type);
    if (it == missionTrees.end()) base::fatalStop(std::string("no skill tree for ") + typeName(type));
    return it->second;
}

// Lists the nodes of a word that exist in the branch, so stray bits vanish: for tree 2 (shooting),
// word 10 has bits 1 and 3 set, but shooting has no node 3, which leaves node 1. A tree id outside
// 1..6 gives an empty list.
std::vector<std::int64_t> nodesOfSkillWord(std::int64_t treeId, std::int64_t word) {
    std::vector<std::int64_t> out;
    const auto type = bonusTypeFromTreeId(treeId);
    if (!type) return out;
    const auto& branch = MissionTreeDao::shipped().getMissionTree(*type).getBranch();
    const auto bits = static_cast<std::uint64_t>(word);
    // The range test must precede the shift, since shifting a 64-bit value by a negative amount or
    // by 64 or more is undefined.
    for (const auto& [num, node] : branch.nodesMap)
        if (num >= 0 && num < 64 && (bits >> num) & 1U) out.push_back(num);
    return out;
}

// Reverses nodesOfSkillWord(): nodes 0 and 2 give 5. A repeated number sets the same bit again, a
// number outside 0..63 is skipped, and node 63 makes the signed result negative.
std::int64_t skillWordOf(const std::vector<std::int64_t>& nodeNums) {
    std::uint64_t bits = 0;
    for (const auto num : nodeNums)
        if (num >= 0 && num < 64) bits |= std::uint64_t{1} << num;
    return static_cast<std::int64_t>(bits);
}

// The engine holds plain pointers to the branch's nodes, so the branch must outlive it.
TreeEngine TreeEngine::make(const MissionTree& tree,
                            const std::map<std::int64_t, std::int64_t>& finishedNodes, float width) {
    TreeEngine engine;
    engine.layout(tree, finishedNodes, width);
    return engine;
}

// Runs in a fixed order: reset the shared nodes, link predecessors, apply the finished counts,
// compute sizes, place the nodes, then build the arrows. Arrow colour needs the counts and arrow
// geometry needs the positions, so neither step can move up. Laying out the same branch again
// replaces what the previous layout wrote into its nodes.
void TreeEngine::layout(const MissionTree& tree, const std::map<std::int64_t, std::int64_t>& finishedNodes,
                        float width) {
    const auto& branch = tree.getBranch();
    transitions = branch.transitions;
    nodesMap.clear();
    visualNodes.clear();
    arrows.clear();
    for (const auto& node : branch.nodes) {
        // The nodes outlive a single layout, so earlier counts and links must go, or nodes no
        // longer in finishedNodes would still look finished.
        node->levelsCompleted = 0;
        node->previousNodes.clear();
        nodesMap[node->nodeNum] = node.get();
    }
    const auto nodeAt = [&](std::int64_t num) {
        const auto it = nodesMap.find(num);
        if (it == nodesMap.end())
            base::fatalStop("skill tree transition to a missing node " + std::to_string(num));
        return it->second;
    };
    for (const auto& [from, to] : transitions) {
        Node* start = nodeAt(from);
        Node* end = nodeAt(to);
        // A transition listed twice adds its start node once.
        if (std::ranges::find(end->previousNodes, start) == end->previousNodes.end())
            end->addPreviousNode(start);
    }
    // Nodes missing from finishedNodes keep 0, and numbers this tree does not have are ignored.
    for (const auto& [num, count] : finishedNodes)
        if (const auto it = nodesMap.find(num); it != nodesMap.end()) it->second->levelsCompleted = count;

    // One hundredth of the width, the unit for the sizes below. At width 360 it is 3.6, giving
    // squares of 57.6 by 76.8.
    widthPoint = width / 100;
    squareWidth = 16 * widthPoint;
    squareHeight = squareWidth * 4 / 3;
    // Grows with the width up to a cap of 50: width 360 gives 24, and at width 750 both choices
    // give 50, so there is no jump.
    arrowSize = 10 * widthPoint >= 75 ? 50 : 20 * widthPoint / 3;
    // Six squares take 96 hundredths of the width and the other 4 are split into six gaps, one
    // before each column. At width 360 a gap is 2.4, so column 0 starts at 2.4 and column 5 ends
    // at 360.
    const float gap = (100 * widthPoint - 6 * squareWidth) / 6;
    for (const auto& [num, node] : nodesMap) {
        const float left = squareWidth * static_cast<float>(node->x) + gap * static_cast<float>(node->x + 1);
        // Rows are a square's height plus 10 units apart: at width 360, row 0 starts at 7.2 and
        // row 1 at 120.
        const float top = 2 * widthPoint + static_cast<float>(node->y) * (squareHeight + 10 * widthPoint);
        visualNodes[num] = std::make_shared<NodeVisual>(NodeViewDef{left, top, node}, num);
    }
    for (const auto& [from, to] : transitions) {
        Node* s = nodeAt(from);
        Node* e = nodeAt(to);
        // Both end nodes must be finished, so an arrow leading to a merely open node stays
        // uncoloured.
        const bool colored = s->levelsCompleted >= 1 && e->levelsCompleted >= 1;
        // The builders read positions through the visuals, so hand them over first.
        s->nodeVisual = visualNodes[from];
        e->nodeVisual = visualNodes[to];
        std::shared_ptr<TransitionVisual> t;
        // Chosen by column alone. Rows are not compared, so transitions are expected to lead
        // downwards, as those in the table do.
        if (s->x == e->x)
            t = makeArrowDown(*s, *e, colored, arrowSize);
        else if (e->x < s->x)
            t = makeArrowLeft(*s, *e, colored, arrowSize);
        else
            t = makeArrowRight(*s, *e, colored, arrowSize);
        visualNodes[to]->addTransitionIn(from, t);
        visualNodes[from]->addTransitionOut(to, t);
        arrows.insert(arrows.end(), t->arrowViews.begin(), t->arrowViews.end());
    }
    nodes.clear();
    // Gives a visual also to a node that no transition touches, and keeps the nodes in the
    // branch's own order.
    for (const auto& node : branch.nodes) {
        node->nodeVisual = visualNodes[node->nodeNum];
        nodes.push_back(node.get());
    }
}

// Takes the lowest node's top plus one square, so it needs a finished layout. Shooting reaches row
// 4: at width 360 that top is 458.4 and the height 535.2. An empty tree still gives one square's
// height.
float TreeEngine::contentHeight() const {
    float top = 0;
    for (const auto* node : nodes)
        top = std::max(top, node->visualTop());
    return top + squareHeight;
}

// Left edge that centres a piece of the given size on the node: at width 360, column 0 gives 2.4 +
// 28.8 - 12 = 19.2.
float TreeEngine::cx(const Node& n, float size) const {
    return n.visualLeft() + squareWidth / 2 - size / 2;
}

float TreeEngine::cy(const Node& n) const {
    return n.visualTop() + squareHeight / 2;
}

std::shared_ptr<TransitionVisual> TreeEngine::makeBent(const Node& s, const Node& e, bool colored, float size,
                                                       bool left) const {
    auto t = std::make_shared<TransitionVisual>();
    t->startNodeNum = s.nodeNum;
    const float xs = cx(s, size);
    const float xe = cx(e, size);
    const float y0 = cy(s);
    // Each of the two drops gets half the height left after one corner and half an arrow end. From
    // shooting node 1 to node 6 at width 360, y0 is 158.4, the end node's top 232.8 and size 24,
    // so h is (74.4 - 36) / 2 = 19.2. The arrow end then reaches 11 below that top.
    const float h = (e.visualTop() - y0 - 1.5F * size) / 2;
    auto& p = t->arrowViews;
    // When the nodes are too close, h is zero or less, and a line without a positive height is
    // left out.
    if (h > 0) p.push_back(piece("arrow_line_vertical", xs, y0, size, h, colored));
    p.push_back(piece("arrow_corner", xs, y0 + h, size, size, colored, left ? -1 : 1, 1));
    // The crossbar fills the space between the two corners: neighbouring columns are 60 apart at
    // width 360, so it is 36 wide beside corners of 24.
    if (left)
        p.push_back(piece("arrow_line_horizontal", xe + size, y0 + h, xs - xe - size, size, colored));
    else
        p.push_back(piece("arrow_line_horizontal", xs + size, y0 + h, xe - xs - size, size, colored));
    // Mirrored against the first corner on both axes, as the line enters this one from the side
    // and leaves it downwards.
    p.push_back(piece("arrow_corner", xe, y0 + h, size, size, colored, left ? 1 : -1, -1));
    if (h > 0) p.push_back(piece("arrow_line_vertical", xe, y0 + h + size, size, h, colored));
    // Starts one unit above the end of the line, so the two pieces overlap and leave no gap.
    p.push_back(piece("arrow_end", xe, y0 + 2 * h + size - 1, size, size, colored));
    return t;
}

std::shared_ptr<TransitionVisual> TreeEngine::makeArrowRight(const Node& s, const Node& e, bool colored,
                                                             float size) const {
    return makeBent(s, e, colored, size, false);
}

std::shared_ptr<TransitionVisual> TreeEngine::makeArrowLeft(const Node& s, const Node& e, bool colored,
                                                            float size) const {
    return makeBent(s, e, colored, size, true);
}

std::shared_ptr<TransitionVisual> TreeEngine::makeArrowDown(const Node& s, const Node& e, bool colored,
                                                            float size) const {
    auto t = std::make_shared<TransitionVisual>();
    t->startNodeNum = s.nodeNum;
    const float xs = cx(s, size);
    const float y0 = cy(s);
    // Row distance less half a size: for neighbouring rows at width 360 that is 112.8 - 12 =
    // 100.8, which centres the arrow end one unit above the end node's middle. Both nodes share a
    // column, so xs serves for both.
    const float h = e.visualTop() - s.visualTop() - size / 2;
    if (h > 0) t->arrowViews.push_back(piece("arrow_line_vertical", xs, y0, size, h, colored));
    t->arrowViews.push_back(piece("arrow_end", xs, y0 + h - 1, size, size, colored));
    return t;
}

} // namespace zorv::proplayer
