#pragma once

#include "proplayer/parttype.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zorv::proplayer {

// The tree id of a bonus kind (1..6, as stored and sent) and back.
inline constexpr std::int64_t treeIdOf(ProPlayerBonusType type) {
    return static_cast<std::int64_t>(type) + 1;
}
std::optional<ProPlayerBonusType> bonusTypeFromTreeId(std::int64_t treeId);

// The localisation key of a kind's three-letter name, by role.
QString skillShortKey(ProPlayerBonusType type, bool isGk);
// "+2 SHO": the points and the upper-cased localised short name.
QString bonusText(const ProPlayerBonus& bonus, bool isGk);

class Node;
struct TransitionVisual;

// One arrow piece: an image stretched over a box, maybe mirrored.
struct LineImageViewDef {
    quint64 id = 0; // unique per piece, so views can key their layers
    QString resId;
    float xStart = 0;
    float yStart = 0;
    float width = 0;
    float height = 0;
    bool colored = false;
    int scaleX = 1;
    int scaleY = 1;
};

struct TransitionVisual {
    std::vector<LineImageViewDef> arrowViews;
    std::int64_t startNodeNum = 0;
};

struct NodeViewDef {
    float left = 0;
    float top = 0;
    Node* node = nullptr;
};

// A node as placed on screen, with the arrows entering and leaving it.
class NodeVisual {
public:
    NodeVisual(NodeViewDef view, std::int64_t nodeNum)
        : view(view)
        , nodeNum(nodeNum) {}

    NodeViewDef view;
    std::map<std::int64_t, std::shared_ptr<TransitionVisual>> transitionsIn;  // by start node
    std::map<std::int64_t, std::shared_ptr<TransitionVisual>> transitionsOut; // by end node
    std::int64_t nodeNum = 0;

    void addTransitionIn(std::int64_t from, std::shared_ptr<TransitionVisual> t) {
        transitionsIn[from] = std::move(t);
    }
    void addTransitionOut(std::int64_t to, std::shared_ptr<TransitionVisual> t) {
        transitionsOut[to] = std::move(t);
    }
    const NodeViewDef& getView() const { return view; }
    std::int64_t getNodeNum() const { return nodeNum; }
    std::vector<std::shared_ptr<TransitionVisual>> getTransitionsIn() const;
    std::vector<std::shared_ptr<TransitionVisual>> getTransitionsOut() const;
};

enum class NodeState { FINISHED, ACTIVE, INACTIVE };

// One buyable skill of a branch, placed on a six-column grid.
class Node {
public:
    Node(std::int64_t nodeNum, std::int64_t x, std::int64_t y)
        : x(x)
        , y(y)
        , nodeNum(nodeNum) {}

    std::optional<QString> name;
    std::optional<QString> resId;  // outfield icon
    std::optional<QString> resId2; // goalkeeper icon
    std::vector<ProPlayerBonus> bonusses;
    std::shared_ptr<NodeVisual> nodeVisual;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::optional<std::int64_t> nameResId;
    std::optional<std::int64_t> descriptionResId;
    std::int64_t nodeNum = 0;
    bool isArchetype = false;
    std::int64_t levels = 1;
    std::int64_t levelsCompleted = 0;
    std::vector<Node*> previousNodes;

    std::int64_t id() const { return nodeNum; }
    float visualLeft() const;
    float visualTop() const;
    std::int64_t getX() const { return x; }
    std::int64_t getY() const { return y; }
    // 0 bought, 1 open (no prerequisites, or any one of them bought), 2 locked.
    std::int64_t getState() const;
    NodeState state() const;
    void addPreviousNode(Node* node) { previousNodes.push_back(node); }
    std::int64_t getNodeNum() const { return nodeNum; }
    std::int64_t getLevelsCompleted() const { return levelsCompleted; }
    QString iconName(bool isGk) const;
    QString bonusText(bool isGk) const;
};

using NodePtr = std::shared_ptr<Node>;
using Transition = std::pair<std::int64_t, std::int64_t>; // (from, to)

class MissionTreeBranch {
public:
    MissionTreeBranch(QString name, std::vector<NodePtr> nodes, std::vector<Transition> transitions);

    QString name;
    std::vector<NodePtr> nodes;
    std::map<std::int64_t, NodePtr> nodesMap;
    std::vector<Transition> transitions;

    Node* getNode(std::int64_t nodeNum) const;
    const std::vector<Transition>& getTransitions() const { return transitions; }
    // Whether a node may be bought by a player owning `owned`: it exists, is not owned, and has no
    // prerequisite or any owned one. Reads only the fixed table, never the laid-out node fields.
    bool canBuy(std::int64_t nodeNum, const std::set<std::int64_t>& owned) const;
};

// A set of skill-tree branches by key. The game's six are compiled in (shipped()), built once and
// read-only afterwards (except the per-layout node fields); a test builds a set of its own.
class MissionTreeBranchDao {
public:
    static const inline std::string SHOOTING = "SHOOTING";
    static const inline std::string PASSING = "PASSING";
    static const inline std::string PHYSICAL = "PHYSICAL";
    static const inline std::string DEFENDING = "DEFENDING";
    static const inline std::string DRIBBLING = "DRIBBLING";
    static const inline std::string PACE = "PACE";

    // The branches compiled into the game: immutable shipped data, nothing registers into them.
    static const MissionTreeBranchDao& shipped();
    // An empty set, to register branches of one's own into.
    static MissionTreeBranchDao empty() { return MissionTreeBranchDao(false); }

    void registerBranch(const std::string& key, std::shared_ptr<MissionTreeBranch> branch);
    MissionTreeBranch& getBranch(const std::string& key) const;
    const std::map<std::string, std::shared_ptr<MissionTreeBranch>>& missionBranches() const {
        return m_branches;
    }

private:
    explicit MissionTreeBranchDao(bool build);
    std::map<std::string, std::shared_ptr<MissionTreeBranch>> m_branches;
};

struct MissionTree {
    QString name;
    std::shared_ptr<MissionTreeBranch> missionTreeBranch;
    MissionTreeBranch& getBranch() const { return *missionTreeBranch; }
};

class MissionTreeDao {
public:
    // The six trees over the shipped branches: immutable shipped data, built once.
    static const MissionTreeDao& shipped();
    // The six trees over `branches`, which must hold one branch for each; the trees share the
    // branches' node objects, so `branches` must outlive them.
    explicit MissionTreeDao(const MissionTreeBranchDao& branches);

    void addMissionTree(ProPlayerBonusType type, MissionTree tree);
    const MissionTree& getMissionTree(ProPlayerBonusType type) const;
    const std::map<ProPlayerBonusType, MissionTree>& getMissionTrees() const { return missionTrees; }

    std::map<ProPlayerBonusType, MissionTree> missionTrees;
    std::map<ProPlayerBonusType, MissionTree> missionTreesGoalkeepers; // never filled: one tree serves both
};

// The bought nodes a stored skill word names: bit k is node k. Bits naming no node of the tree
// are ignored, and so is a tree id outside 1..6.
std::vector<std::int64_t> nodesOfSkillWord(std::int64_t treeId, std::int64_t word);
std::int64_t skillWordOf(const std::vector<std::int64_t>& nodeNums);

// Lays one tree out for a width: cells on six columns and the arrow pieces of every transition.
// Each layout starts from clean nodes: counts and prerequisites are rebuilt from the tree and the
// finished-node map alone, so a progress reset shows at once and prerequisites never repeat.
class TreeEngine {
public:
    float widthPoint = 0;
    float squareWidth = 0;
    float squareHeight = 0;
    float arrowSize = 0;
    std::map<std::int64_t, Node*> nodesMap;
    std::map<std::int64_t, std::shared_ptr<NodeVisual>> visualNodes;
    std::vector<Transition> transitions;
    std::vector<Node*> nodes;
    std::vector<LineImageViewDef> arrows;

    static TreeEngine make(const MissionTree& tree, const std::map<std::int64_t, std::int64_t>& finishedNodes,
                           float width);
    void layout(const MissionTree& tree, const std::map<std::int64_t, std::int64_t>& finishedNodes,
                float width);
    float contentHeight() const;
    std::shared_ptr<TransitionVisual> makeArrowRight(const Node& s, const Node& e, bool colored,
                                                     float size) const;
    std::shared_ptr<TransitionVisual> makeArrowLeft(const Node& s, const Node& e, bool colored,
                                                    float size) const;
    std::shared_ptr<TransitionVisual> makeArrowDown(const Node& s, const Node& e, bool colored,
                                                    float size) const;

private:
    std::shared_ptr<TransitionVisual> makeBent(const Node& s, const Node& e, bool colored, float size,
                                               bool left) const;
    float cx(const Node& n, float size) const;
    float cy(const Node& n) const;
};

} // namespace zorv::proplayer
