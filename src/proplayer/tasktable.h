#pragma once

#include "proplayer/tasks.h"

namespace zorv::proplayer {

// The offered or chosen tasks in the game's database, table "ProPlayerTasksDB100". A new list
// replaces the old one in one transaction, and rows come back in the order they were stored.
class StoredTaskTable final : public TaskTable {
public:
    std::vector<TaskRecord> getTasks() override;
    void replaceTasks(const std::vector<TaskRecord>& tasks) override;
    void deleteAll() override;
    void updateTask(std::int64_t index, std::int64_t count) override;
};

} // namespace zorv::proplayer
