#pragma once

#include "storage/connection.h"
#include "storage/table.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zorv::proplayer {

// One bought skill-tree node: the tree (1..6, the bonus kind's number) and the node within it.
struct SkillNode {
    std::int64_t treeId = 0;
    std::int64_t nodeId = 0;
    bool operator==(const SkillNode&) const = default;
};

// The bought nodes, table "ProSkillTree". Rows are not unique: readers count distinct nodes.
class SkillTreeProgressDao {
public:
    void insertNodes(const std::vector<SkillNode>& nodes) const;
    void setNodeCount(std::int64_t treeId, std::int64_t nodeId, std::int64_t count) const;
    std::map<std::int64_t, std::int64_t> getNodes(std::int64_t treeId) const;
    std::vector<SkillNode> getAllNodes() const;
    void deleteAll() const;
    // Replaces every row by `nodes` in one unit: a kill between the delete and the inserts
    // would otherwise lose every bought node.
    void replaceAll(const std::vector<SkillNode>& nodes) const;

    static storage::Table table() { return storage::Table("ProSkillTree"); }

private:
    storage::Connection open() const;
    const storage::Column<qint64> m_id{"id"};
    const storage::Column<qint64> m_treeId{"tree_id"};
    const storage::Column<qint64> m_nodeId{"node_id"};
    const storage::Column<qint64> m_nodeCnt{"node_cnt"};
};

// The nodes a server's tree word marks: bit i set is node i of tree `treeId`, in increasing i.
std::vector<SkillNode> skillNodesFromTreeWord(std::int64_t treeId, std::int64_t word);

// What the level bar shows of an experience total.
struct LevelProgress {
    int level = 1;
    std::int64_t xpIntoLevel = 0;
    std::int64_t xpOfLevel = 0;
    float progress = 0; // 1 once the experience within the level passes its span
};
LevelProgress levelProgress(std::int64_t xp);

} // namespace zorv::proplayer
