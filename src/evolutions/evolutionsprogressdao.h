#pragma once

#include "base/ordereddictionary.h"
#include "evolutions/evolutiontypes.h"
#include "storage/table.h"

#include <vector>

namespace zorv::storage {
class Connection;
}

namespace zorv::evolutions {

using EvolutionProgressMap = base::OrderedDictionary<std::int64_t, EvolutionProgress>;

// The table "EvolutionProgressData": one row per started evolution group (the group id is unique),
// read back in row order. Its key is a plain integer key, so the id of a deleted last row is given
// again, as stored data expects.
class EvolutionsProgressDao {
public:
    virtual ~EvolutionsProgressDao() = default;

    virtual EvolutionProgressMap loadAll();
    virtual std::optional<std::int64_t> currentLevel(std::int64_t evoId);
    // Level 0, tasks 0. False when the group already has a row, which then stays as it was.
    virtual bool insertProgress(std::int64_t evoId, std::int64_t inventoryId);
    virtual void advanceLevel(std::int64_t evoId);
    virtual void setLevel(std::int64_t evoId, std::int64_t level);
    virtual void setLevelIfPresent(std::int64_t evoId, std::int64_t level);
    // Task index 0 and 1 choose tasks 1 and 2; anything else task 3.
    virtual void addTaskProgress(std::int64_t evoId, std::int64_t amount, std::int64_t taskIndex);
    virtual void deleteForCard(std::int64_t inventoryId);
    // Removes the group's row whoever holds it (used before binding the group to another card).
    virtual void deleteForGroup(std::int64_t evoId);

    storage::Column<qint64> id{"id"};
    storage::Column<qint64> evoId{"evoId"};
    storage::Column<qint64> inventoryCardId{"inventory_card_Id"};
    storage::Column<qint64> lvl{"lvl"};
    storage::Column<qint64> task1Progress{"task1_progress"};
    storage::Column<qint64> task2Progress{"task2_progress"};
    storage::Column<qint64> task3Progress{"task3_progress"};

private:
    storage::Table table() const { return storage::Table("EvolutionProgressData"); }
    storage::Connection open();
};

// The table "EvolutionSpeedUpData": the camp groups whose level in progress has been sped up.
class EvolutionsSpeedUpDao {
public:
    virtual ~EvolutionsSpeedUpDao() = default;

    virtual std::vector<std::int64_t> loadAll();
    virtual void saveSpeedUp(std::int64_t evoId);
    virtual void deleteForGroup(std::int64_t evoId);

    storage::Column<qint64> id{"id"};
    storage::Column<qint64> evoId{"evoId"};

private:
    storage::Table table() const { return storage::Table("EvolutionSpeedUpData"); }
    storage::Connection open();
};

} // namespace zorv::evolutions
