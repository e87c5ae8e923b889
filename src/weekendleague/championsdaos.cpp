/*
 * Stores the league's match scores and its cards' bookings, red cards and injuries in two local
 * tables. Each operation opens its own connection inside guardedOperation, and the open helpers
 * name the columns the table needs. After a match storeLeagueMatch runs the card update and the
 * score insert inside one outer writeAlone block. At the end of a league the scores are deleted,
 * while the card rows stay and are set back to zero.
 */
#include "weekendleague/championsdaos.h"

#include "storage/databaseutils.h"
#include "storage/table.h"

#include <algorithm>

namespace zorv::weekendleague {
namespace {
using storage::Column;
using storage::Connection;
using storage::Row;
using storage::Table;

const Column<qint64> kSeason{"season"};
const Column<qint64> kScored{"scored"};
const Column<qint64> kLost{"lost"};

const Column<qint64> kInventoryId{"inventory_id"};
const Column<qint64> kYellows{"yellows"};
const Column<qint64> kRed{"red"};
const Column<qint64> kInjury{"injury"};
const Column<qint64> kDivision{"division"};

Table matches() {
    return Table("SeasonsMatch");
}
Table stats() {
    return Table("Stats");
}

Connection openMatches() {
    return storage::DatabaseUtils::openConnection(matches(), {kSeason.def(), kScored.def(), kLost.def()});
}

Connection openStats() {
    auto db = storage::DatabaseUtils::openConnection(
        stats(), {kInventoryId.def(), kYellows.def(), kRed.def(), kInjury.def(), kDivision.def()});
    if (db.firstTime("Stats.unique")) {
        // Older files may hold duplicates of a card: keep its latest row before the key goes on.
        db.execute(
            QStringLiteral("DELETE FROM \"Stats\" WHERE rowid NOT IN (SELECT MAX(rowid) FROM \"Stats\" "
                           "GROUP BY \"inventory_id\", \"division\")"));
        // A unique index cannot be created while two rows share its key, so the delete above has
        // to come first. From then on a second insert for the same card and division is refused,
        // which is why updateAfterMatch chooses between update and insert.
        db.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS \"Stats_card_division\" ON \"Stats\" "
                                  "(\"inventory_id\", \"division\")"));
    }
    return db;
}

bool contains(const std::vector<std::int64_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

void SeasonsDao::insertMatch(std::int64_t season, std::int64_t scored, std::int64_t lost) const {
    storage::guardedOperation("SeasonsDao", [&] {
        auto db = openMatches();
        matches().insert(db, {kSeason.set(season), kScored.set(scored), kLost.set(lost)});
    });
}

std::vector<SeasonMatch> SeasonsDao::getMatches(std::int64_t season) const {
    return storage::guardedOperation("SeasonsDao", [&] {
        auto db = openMatches();
        return db.map(matches().where(kSeason == season), [](const Row& row) {
            return SeasonMatch{std::int64_t(row[kScored]), std::int64_t(row[kLost])};
        });
    });
}

void SeasonsDao::deleteMatches() const {
    storage::guardedOperation("SeasonsDao", [&] {
        auto db = openMatches();
        matches().remove(db, kSeason == kLeagueSeason);
    });
}

std::vector<CareerSquadPlayer> CareerDao::getPlayers(std::int64_t division) const {
    return storage::guardedOperation("CareerDao", [&] {
        auto db = openStats();
        return db.map(stats().where(kDivision == division), [](const Row& row) {
            // The division, position and goals fields stay empty in what is returned; the caller
            // already knows the division it asked for.
            CareerSquadPlayer p;
            p.inventoryId = row[kInventoryId];
            p.yellows = row[kYellows];
            p.red = row[kRed];
            p.injury = row[kInjury];
            return p;
        });
    });
}

void CareerDao::resetDivision(std::int64_t division) const {
    storage::guardedOperation("CareerDao", [&] {
        auto db = openStats();
        // The rows are kept with zeros, so a card's next match takes the update branch of
        // updateAfterMatch.
        stats().update(db, {kRed.set(0), kYellows.set(0), kInjury.set(0)}, kDivision == division);
    });
}

void CareerDao::updateAfterMatch(std::int64_t division, const std::vector<std::int64_t>& squadIds,
                                 const std::vector<std::int64_t>& sentOff,
                                 const std::vector<std::int64_t>& booked,
                                 const std::map<std::int64_t, int>& injuries) const {
    storage::guardedOperation("CareerDao", [&] {
        std::map<std::int64_t, CareerSquadPlayer> byId;
        // The stored rows are read once, before the write block, and decide for each card between
        // update and insert. A row without an inventory id lands under key 0, which the loop below
        // skips.
        for (auto& p : getPlayers(division))
            byId[p.inventoryId.value_or(0)] = p;
        auto db = openStats();
        // Refused by a full or failing device (the storage toast says so), the squad's cards and
        // injuries stay as they were before the match.
        db.writeAlone([&] {
            for (const std::int64_t id : squadIds) {
                if (id == 0) continue;
                // Written anew after each match: a card sent off last time goes back to 0 unless
                // it is sent off again.
                const std::int64_t red = contains(sentOff, id) ? 1 : 0;
                const auto injured = injuries.find(id);
                if (const auto it = byId.find(id); it != byId.end()) {
                    const std::int64_t stored = it->second.yellows.value_or(0);
                    // A booking adds one, so 1 becomes 2. Without a booking the remainder keeps a
                    // lone yellow (1 % 2 is 1) and clears a served pair (2 % 2 is 0).
                    const std::int64_t yellows = contains(booked, id) ? stored + 1 : stored % 2;
                    // A new injury replaces the old count; otherwise one match is served, so 3
                    // becomes 2. Nothing stops the count at 0: a fit card goes on to -1 and -2, so
                    // compare with 1 or more and not with zero.
                    const std::int64_t injury =
                        injured != injuries.end() ? injured->second : it->second.injury.value_or(0) - 1;
                    stats().update(db, {kRed.set(red), kYellows.set(yellows), kInjury.set(injury)},
                                   kDivision == division && kInventoryId == id);
                    it->second.yellows = yellows;
                    it->second.injury = injury;
                } else {
                    // A card without a row has nothing to age, so it starts with this match's
                    // events alone.
                    const std::int64_t injury = injured != injuries.end() ? injured->second : 0;
                    stats().insert(db, {kDivision.set(division), kInventoryId.set(id), kRed.set(red),
                                        kYellows.set(contains(booked, id) ? 1 : 0), kInjury.set(injury)});
                    // A card listed twice in one squad is aged once only.
                    byId[id] =
                        CareerSquadPlayer{id, division, {}, contains(booked, id) ? 1 : 0, red, injury, {}};
                }
            }
        });
    });
}

void storeLeagueMatch(const LeagueMatchRecord& record) {
    storage::guardedOperation("CareerDao", [&] {
        auto db = storage::DatabaseUtils::openConnection();
        // The match's cards and its result together, or neither on a device that refuses them.
        db.writeAlone([&] {
            CareerDao().updateAfterMatch(CareerDao::kLeagueDivision, record.squadIds, record.sentOff,
                                         record.booked, record.injuries);
            SeasonsDao().insertMatch(SeasonsDao::kLeagueSeason, record.scored, record.lost);
        });
    });
}

} // namespace zorv::weekendleague
