/*
 * Stores bought skill-tree nodes as database rows, unpacks a server's tree word into such nodes
 * and works out the numbers of the level bar. Each database operation opens its connection inside
 * guardedOperation(), under one shared name.
 */
#include "proplayer/skillprogress.h"

#include "proplayer/catalogue.h"
#include "storage/databaseutils.h"

#include <string>

namespace zorv::proplayer {

namespace {
const std::string kWhere = "SkillTreeProgressDao";
}

storage::Connection SkillTreeProgressDao::open() const {
    return storage::DatabaseUtils::openConnection(
        table(), {m_id.primaryKey(true), m_treeId.def(), m_nodeId.def(), m_nodeCnt.def()});
}

// Adds a row with count 1 per entry and does not look for existing rows, so inserting a node twice
// leaves two rows.
void SkillTreeProgressDao::insertNodes(const std::vector<SkillNode>& nodes) const {
    storage::guardedOperation(kWhere, [&] {
        auto db = open();
        for (const auto& n : nodes)
            table().insert(db, {m_treeId.set(n.treeId), m_nodeId.set(n.nodeId), m_nodeCnt.set(1)});
    });
}

void SkillTreeProgressDao::setNodeCount(std::int64_t treeId, std::int64_t nodeId, std::int64_t count) const {
    storage::guardedOperation(kWhere, [&] {
        auto db = open();
        // Updates each row of that node, duplicates included; a node with no row stays absent.
        table().update(db, {m_nodeCnt.set(count)}, m_treeId == treeId && m_nodeId == nodeId);
    });
}

std::map<std::int64_t, std::int64_t> SkillTreeProgressDao::getNodes(std::int64_t treeId) const {
    return storage::guardedOperation(kWhere, [&] {
        auto db = open();
        std::map<std::int64_t, std::int64_t> out;
        // Rows come in ascending id, so for a node stored twice the row with the higher id
        // overwrites the earlier count.
        db.each(table().where(m_treeId == treeId).orderBy(m_id.asc()),
                [&](const storage::Row& row) { out[row[m_nodeId]] = row[m_nodeCnt]; });
        return out;
    });
}

std::vector<SkillNode> SkillTreeProgressDao::getAllNodes() const {
    return storage::guardedOperation(kWhere, [&] {
        auto db = open();
        return db.map(table().select().orderBy(m_id.asc()), [&](const storage::Row& row) {
            return SkillNode{row[m_treeId], row[m_nodeId]};
        });
    });
}

void SkillTreeProgressDao::deleteAll() const {
    storage::guardedOperation(kWhere, [&] {
        auto db = open();
        table().removeAll(db);
    });
}

void SkillTreeProgressDao::replaceAll(const std::vector<SkillNode>& nodes) const {
    storage::guardedOperation(kWhere, [&] {
        auto db = open();
        // Refused by a full or failing device (the storage toast says so), the old nodes stay.
        db.writeAlone([&] {
            table().removeAll(db);
            for (const auto& n : nodes)
                table().insert(db, {m_treeId.set(n.treeId), m_nodeId.set(n.nodeId), m_nodeCnt.set(1)});
        });
    });
}

std::vector<SkillNode> skillNodesFromTreeWord(std::int64_t treeId, std::int64_t word) {
    std::vector<SkillNode> out;
    // Unsigned, so bit 63 is tested like the others even when the word is negative. Word 5 gives
    // nodes 0 and 2.
    const auto bits = static_cast<std::uint64_t>(word);
    for (std::int64_t i = 0; i < 64; ++i)
        if (bits & (std::uint64_t{1} << i)) out.push_back({treeId, i});
    return out;
}

LevelProgress levelProgress(std::int64_t xp) {
    const auto& t = levelXpThresholds();
    LevelProgress p;
    p.level = levelFromXp(xp);
    const auto l = static_cast<std::size_t>(p.level);
    // Threshold l - 2 is where level l begins and l - 1 where it ends; level 1 begins at 0. With
    // thresholds of, say, 100 and 250, 130 experience at level 2 is 30 into a span of 150, so
    // progress is 0.2.
    p.xpIntoLevel = xp - (p.level == 1 ? 0 : t[l - 2]);
    p.xpOfLevel = p.level == 1 ? t[0] : t[l - 1] - t[l - 2];
    p.progress = p.xpOfLevel < p.xpIntoLevel
                     ? 1.0f
                     : static_cast<float>(p.xpIntoLevel) / static_cast<float>(p.xpOfLevel);
    return p;
}

} // namespace zorv::proplayer
