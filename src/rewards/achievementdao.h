#pragma once

#include "rewards/achievement.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace zorv::rewards {

// The per-kind counters, table "Achievements": one row per counter code. Every operation opens its
// own connection; database errors stop the application.
class AchievementTypeProgressDao {
public:
    std::optional<std::int64_t> getCount(const QString& code) const;
    void insertCount(const QString& code, std::int64_t count) const;
    // Sets the count of an existing code; a code without a row changes nothing.
    void updateCount(const QString& code, std::int64_t count) const;
    // Adds one (a first raise stores 1) in one transaction; returns the new count.
    std::int64_t raise(const QString& code) const;
    // Stores the count whether or not the code had a row.
    void setCount(const QString& code, std::int64_t count) const;
    // Every stored counter in one read (the list screen).
    std::map<QString, std::int64_t> allCounts() const;

    storage::Connection open() const;
    static storage::Table table() { return storage::Table("Achievements"); }
    const storage::Column<qint64> id{"id"};
    const storage::Column<QString> code{"code"};
    const storage::Column<qint64> count{"count"};
};

// The achievements already raised as a toast, table "AchievementStatuses".
class AchievementProgressDao {
public:
    bool isShown(const QString& code) const;
    void markShown(const QString& code) const;
    // Records the code unless it was recorded before; true when this call recorded it.
    bool markShownOnce(const QString& code) const;
    std::set<QString> allShown() const;

    storage::Connection open() const;
    static storage::Table table() { return storage::Table("AchievementStatuses"); }
    const storage::Column<qint64> id{"id"};
    const storage::Column<QString> code{"code"};
};

// The achievement catalogue, built once, in its fixed order.
class AchievementDao {
public:
    static const std::vector<AchievementPtr>& allAchievements();
    static std::vector<AchievementPtr> achievementsOf(AchievementType type);
    static AchievementPtr find(const QString& code);
};

} // namespace zorv::rewards
