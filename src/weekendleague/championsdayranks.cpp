#include "weekendleague/championsdayranks.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/store.h"

#include <QDebug>

#include <algorithm>

namespace zorv::weekendleague {

namespace {
using backend::StoreValue;
using backend::TableStatement;

const std::vector<TableStatement> kTables{
    {"CREATE TABLE IF NOT EXISTS ChampDayRanks (day INTEGER NOT NULL, uid TEXT NOT NULL,"
     " orderNum INTEGER NOT NULL, row TEXT NOT NULL, PRIMARY KEY(day, uid))",
     "CREATE TABLE IF NOT EXISTS @.champ_day_ranks (day BIGINT NOT NULL, uid TEXT NOT NULL,"
     " order_num BIGINT NOT NULL, row TEXT NOT NULL, PRIMARY KEY (day, uid))"},
    {"CREATE INDEX IF NOT EXISTS ChampDayRanksByOrder ON ChampDayRanks(day, orderNum DESC, uid)",
     "CREATE INDEX IF NOT EXISTS champ_day_ranks_by_order ON @.champ_day_ranks (day, order_num DESC, uid)"},
};

constexpr TableStatement kKeep{
    "INSERT INTO ChampDayRanks (day, uid, orderNum, row) VALUES (?, ?, ?, ?)"
    " ON CONFLICT(day, uid) DO UPDATE SET orderNum = excluded.orderNum, row = excluded.row",
    "INSERT INTO @.champ_day_ranks (day, uid, order_num, row) VALUES ($1, $2, $3, $4)"
    " ON CONFLICT (day, uid) DO UPDATE SET order_num = excluded.order_num, row = excluded.row"};
// A day record read before its row was: never over a row the league wrote since.
constexpr TableStatement kFill{
    "INSERT OR IGNORE INTO ChampDayRanks (day, uid, orderNum, row) VALUES (?, ?, ?, ?)",
    "INSERT INTO @.champ_day_ranks (day, uid, order_num, row) VALUES ($1, $2, $3, $4) ON CONFLICT DO "
    "NOTHING"};
constexpr TableStatement kBest{
    "SELECT uid, row, orderNum FROM ChampDayRanks WHERE day = ? ORDER BY orderNum DESC, uid LIMIT ?",
    "SELECT uid, row, order_num FROM @.champ_day_ranks WHERE day = $1 ORDER BY order_num DESC, uid LIMIT $2"};

// Marks a store whose day records of before the table are in it.
const std::string kFilledPath = "ChampMigrations/dayRanks";

std::int64_t orderOf(const backend::Json& row) {
    return backend::PayloadReader(row, {.wrongTypeIsAbsent = true}).integerOr("orderNum", 0);
}
} // namespace

void ChampionsDayRanks::install(backend::Backend& backend, std::int64_t today) {
    backend.store().createTables(kTables);
    // The days the table is asked for; later days are written by the league as they are played.
    // Request threads opening the project at once each fill it (the rows are the same); one that
    // cannot leaves it to the next start, and the table answers without the rows of before.
    try {
        if (!backend.documents().get(kFilledPath)) fill(backend, today);
    } catch (const std::exception& e) {
        qWarning() << "league: the day tables were not filled from the day records:" << e.what();
    }
}

void ChampionsDayRanks::fill(backend::Backend& backend, std::int64_t today) {
    auto& docs = backend.documents();
    backend::runRetrying(backend.store(), [&] {
        for (const std::int64_t day : {today - 1, today})
            for (const auto& doc : docs.list("ChampDays/" + std::to_string(day) + "/players"))
                if (doc.data.is_object())
                    backend.store().run(kFill, {day, doc.id, orderOf(doc.data), doc.data.dump()});
        docs.set(kFilledPath, backend::Json{{"days", {today - 1, today}}});
    });
}

void ChampionsDayRanks::keep(std::int64_t day, const std::string& uid, const backend::Json& row) {
    m_store.run(kKeep, {day, uid, orderOf(row), row.dump()});
}

std::vector<DayRank> ChampionsDayRanks::best(std::int64_t day, std::int64_t limit) {
    std::vector<DayRank> out;
    for (const auto& row : m_store.run(kBest, {day, limit}).rows) {
        auto data = backend::Json::parse(row.text(1), nullptr, false);
        out.push_back(
            {row.text(0), data.is_object() ? std::move(data) : backend::Json::object(), row.integer(2)});
    }
    return out;
}

void addMatchToDay(backend::Backend& backend, std::int64_t day, const std::string& uid,
                   const std::string& name, std::int64_t badgeId, bool won, std::int64_t scored,
                   std::int64_t lost) {
    const std::string path = "ChampDays/" + std::to_string(day) + "/players/" + uid;
    auto& docs = backend.documents();
    backend::Json row = docs.get(path).value_or(backend::Json::object());
    const auto field = [&row](const char* key) {
        return backend::PayloadReader(row, {.wrongTypeIsAbsent = true}).integerOr(key, 0);
    };
    row["name"] = name;
    row["badgeId"] = badgeId;
    row["wins"] = field("wins") + (won ? 1 : 0);
    row["loses"] = field("loses") + (won ? 0 : 1);
    row["scored"] = field("scored") + scored;
    row["diff"] = field("diff") + scored - lost;
    // Wins first, then goal difference, then goals; the bias keeps the key positive.
    row["orderNum"] = field("wins") * 100000000 + (field("diff") + 5000) * 10000 +
                      std::min<std::int64_t>(field("scored"), 9999);
    docs.set(path, row);
    ChampionsDayRanks(backend.store()).keep(day, uid, row);
}

} // namespace zorv::weekendleague
