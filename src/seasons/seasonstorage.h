#pragma once

#include "seasons/seasonobjective.h"
#include "storage/databaseutils.h"
#include "storage/table.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace zorv::seasons {

// The season progress tables. Every operation comes in two forms: on a connection handed in (so a
// claim can read, write and pay inside one transaction) and on a connection of its own. Each form
// makes sure its table exists first; database errors stop the application naming the owner.

// "SeasonObjectives": one row per objective code that has progress or a claim.
class SeasonObjectivesDao {
public:
    std::vector<SeasonObjectiveRecord> getAllRecords();
    // Adds `amount` to the code's count (a new row when it has none); returns the new count.
    std::int64_t addProgress(const QString& code, std::int64_t amount);
    std::int64_t addProgress(storage::Connection& db, const QString& code, std::int64_t amount);
    void updateCount(const QString& code, std::int64_t count);
    void claimObjective(const QString& code);
    void claimObjective(storage::Connection& db, const QString& code);
    void insertRecord(const QString& code, std::int64_t count);
    std::optional<std::int64_t> getCount(const QString& code);
    std::optional<std::int64_t> getCount(storage::Connection& db, const QString& code);
    bool isClaimed(const QString& code);
    bool isClaimed(storage::Connection& db, const QString& code);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonObjectives"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<QString> m_code{"code"};
    storage::Column<qint64> m_count{"count"};
    storage::Column<bool> m_claimed{"claimed"};
};

// "SeasonObjectivesGroup": the codes of groups whose reward was claimed.
class SeasonObjectivesGroupDao {
public:
    QSet<QString> getClaimedGroupCodes();
    // The code must be absent (a second insert violates UNIQUE and stops the application).
    void insertGroupCode(const QString& code);
    void insertGroupCode(storage::Connection& db, const QString& code);
    bool isGroupClaimed(const QString& code);
    bool isGroupClaimed(storage::Connection& db, const QString& code);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonObjectivesGroup"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<QString> m_code{"code"};
};

// "SeasonXD": the season XP earned per season.
class SeasonXPDao {
public:
    void addXP(std::int64_t seasonNum, std::int64_t amount);
    void addXP(storage::Connection& db, std::int64_t seasonNum, std::int64_t amount);
    void updateXP(std::int64_t seasonNum, std::int64_t count);
    void insertXP(std::int64_t seasonNum, std::int64_t count);
    std::optional<std::int64_t> getXP(std::int64_t seasonNum);
    std::optional<std::int64_t> getXP(storage::Connection& db, std::int64_t seasonNum);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonXD"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<qint64> m_seasonNum{"seasonNum"};
    storage::Column<qint64> m_count{"count"};
};

// "SeasonLevels": claimed levels of the one-line seasons 1 to 6.
class SeasonLevelsDao {
public:
    std::set<std::int64_t> getClaimedLevels(std::int64_t seasonNum);
    bool isLevelClaimed(std::int64_t seasonNum, std::int64_t level);
    bool isLevelClaimed(storage::Connection& db, std::int64_t seasonNum, std::int64_t level);
    void insertLevel(std::int64_t seasonNum, std::int64_t level);
    void insertLevel(storage::Connection& db, std::int64_t seasonNum, std::int64_t level);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonLevels"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<qint64> m_seasonNum{"seasonNum"};
    storage::Column<qint64> m_level{"level"};
};

// "SeasonPaid": free and paid claims of the two-line seasons 7 and later, one row per level.
class SeasonLevelsPaidDao {
public:
    std::set<std::int64_t> getClaimedLevels(std::int64_t seasonNum, bool paid);
    bool isLevelClaimed(std::int64_t seasonNum, std::int64_t level, bool paid);
    bool isLevelClaimed(storage::Connection& db, std::int64_t seasonNum, std::int64_t level, bool paid);
    bool hasLevel(storage::Connection& db, std::int64_t seasonNum, std::int64_t level);
    bool hasLevel(std::int64_t seasonNum, std::int64_t level);
    void claimLevel(std::int64_t seasonNum, std::int64_t level, bool paid);
    void claimLevel(storage::Connection& db, std::int64_t seasonNum, std::int64_t level, bool paid);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonPaid"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Expr levelFilter(std::int64_t seasonNum, std::int64_t level) const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<qint64> m_seasonNum{"seasonNum"};
    storage::Column<qint64> m_level{"level"};
    storage::Column<bool> m_claimed{"claimed"};
    storage::Column<bool> m_claimedPaid{"claimedPaid"};
};

// "SeasonPaidPass": the seasons whose paid line was bought.
class SeasonPaidPassDao {
public:
    bool isPassBought(std::int64_t seasonNum);
    bool isPassBought(storage::Connection& db, std::int64_t seasonNum);
    void insertPass(std::int64_t seasonNum);
    void insertPass(storage::Connection& db, std::int64_t seasonNum);

    storage::Connection open() const;
    void ensure(storage::Connection& db) const;

private:
    static storage::Table table() { return storage::Table("SeasonPaidPass"); }
    std::vector<storage::ColumnDef> columns() const;
    storage::Column<qint64> m_id{"id"};
    storage::Column<qint64> m_seasonNum{"seasonNum"};
};

} // namespace zorv::seasons
