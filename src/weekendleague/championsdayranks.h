#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
class Store;
} // namespace zorv::backend

namespace zorv::weekendleague {

// One player's row of a league day as the top-100 table shows it.
struct DayRank {
    std::string uid;
    backend::Json row;
    std::int64_t orderNum = 0;
};

// The league days' tables, kept beside the players' day records in a table of the mode's own and
// ordered by an index on (day, orderNum): a day's best hundred is a range of the index, however
// many players the day has. Every write of a day record writes its row in the same unit.
class ChampionsDayRanks {
public:
    explicit ChampionsDayRanks(backend::Store& store)
        : m_store(store) {}

    // Makes the table on the store, and once per store fills it for today and yesterday from the
    // day records written before it existed.
    static void install(backend::Backend& backend, std::int64_t today);

    // The day record `row` ("name", "badgeId", "wins", "loses", "scored", "diff", "orderNum") of
    // the player, as written to his day record.
    void keep(std::int64_t day, const std::string& uid, const backend::Json& row);
    // The day's first `limit` rows, best first; equal orders by uid.
    std::vector<DayRank> best(std::int64_t day, std::int64_t limit);

private:
    static void fill(backend::Backend& backend, std::int64_t today);

    backend::Store& m_store;
};

// A league match of the player's on `day`, added to his day record ChampDays/<day>/players/<uid>
// ("name", "badgeId", "wins", "loses", "scored", "diff", "orderNum") and to its row of the day's
// table, in the caller's unit of work.
void addMatchToDay(backend::Backend& backend, std::int64_t day, const std::string& uid,
                   const std::string& name, std::int64_t badgeId, bool won, std::int64_t scored,
                   std::int64_t lost);

} // namespace zorv::weekendleague
