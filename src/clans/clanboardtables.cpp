/*
 * Keeps clan leaderboards in tables as clans and players' day records are written, so a board is
 * read without adding up results. The handlers set by install call clanWritten and dayWritten,
 * which turn a change into members' shares of league days; setShare and dropMember pass each
 * difference on to the clan's day and season totals and the count of clans on the board. Totals
 * must stay the sum of the kept shares, so both change in the same unit. Each statement comes in
 * two dialects, the second PostgreSQL's, taking the same values in the same order.
 */
#include "clans/clanboardtables.h"

#include "backend/backend.h"
#include "backend/store.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <unordered_set>

namespace zorv::clans::leaderboard {

namespace {

using backend::StoreValue;
using backend::TableStatement;

constexpr std::int64_t kDayMs = 86400LL * 1000;
// League days turn at 17:00 UTC.
constexpr std::int64_t kDayTurnMs = 17LL * 3600 * 1000;

// What the totals are of: one league day, or one season (by its first day).
constexpr std::int64_t kDayTotals = 0;
// Both numbers are stored in the kind column, so changing one would cut the code off from the rows
// already written. The period beside it is the day itself for day totals and the season's first
// day for season totals.
constexpr std::int64_t kSeasonTotals = 1;

// Rounds down where plain division rounds towards zero, so times and days before a starting point
// fall in the period before it: floorDiv(-1, 7) is -1, not 0. The divisor must be positive.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Clan ids order as bytes on both stores (PostgreSQL's columns say so: its default collation
// would order them by the locale's rules).
const std::vector<TableStatement> kTables{
    {"CREATE TABLE IF NOT EXISTS ClanBoardClans (clanId TEXT PRIMARY KEY, entry TEXT NOT NULL,"
     " openDraw INTEGER)",
     "CREATE TABLE IF NOT EXISTS @.clan_board_clans (clan_id TEXT COLLATE \"C\" PRIMARY KEY,"
     " entry TEXT NOT NULL, open_draw BIGINT)"},
    {"CREATE INDEX IF NOT EXISTS ClanBoardClansOpen ON ClanBoardClans(openDraw)",
     "CREATE INDEX IF NOT EXISTS clan_board_clans_open ON @.clan_board_clans (open_draw)"},
    {"CREATE TABLE IF NOT EXISTS ClanBoardMembers (clanId TEXT NOT NULL, uid TEXT NOT NULL,"
     " joinDate INTEGER NOT NULL, PRIMARY KEY(clanId, uid))",
     "CREATE TABLE IF NOT EXISTS @.clan_board_members (clan_id TEXT COLLATE \"C\" NOT NULL,"
     " uid TEXT NOT NULL, join_date BIGINT NOT NULL, PRIMARY KEY (clan_id, uid))"},
    {"CREATE INDEX IF NOT EXISTS ClanBoardMembersByPlayer ON ClanBoardMembers(uid)",
     "CREATE INDEX IF NOT EXISTS clan_board_members_by_player ON @.clan_board_members (uid)"},
    {"CREATE TABLE IF NOT EXISTS ClanBoardTurns (uid TEXT PRIMARY KEY, turn INTEGER NOT NULL)",
     "CREATE TABLE IF NOT EXISTS @.clan_board_turns (uid TEXT PRIMARY KEY, turn BIGINT NOT NULL)"},
    {"CREATE TABLE IF NOT EXISTS ClanDayShares (day INTEGER NOT NULL, clanId TEXT NOT NULL,"
     " uid TEXT NOT NULL, wins INTEGER NOT NULL, loses INTEGER NOT NULL, scored INTEGER NOT NULL,"
     " diff INTEGER NOT NULL, PRIMARY KEY(day, clanId, uid))",
     "CREATE TABLE IF NOT EXISTS @.clan_day_shares (day BIGINT NOT NULL, clan_id TEXT COLLATE \"C\" NOT NULL,"
     " uid TEXT NOT NULL, wins BIGINT NOT NULL, loses BIGINT NOT NULL, scored BIGINT NOT NULL,"
     " diff BIGINT NOT NULL, PRIMARY KEY (day, clan_id, uid))"},
    {"CREATE INDEX IF NOT EXISTS ClanDaySharesByMember ON ClanDayShares(clanId, uid, day)",
     "CREATE INDEX IF NOT EXISTS clan_day_shares_by_member ON @.clan_day_shares (clan_id, uid, day)"},
    {"CREATE INDEX IF NOT EXISTS ClanDaySharesByClan ON ClanDayShares(clanId, day)",
     "CREATE INDEX IF NOT EXISTS clan_day_shares_by_clan ON @.clan_day_shares (clan_id, day)"},
    {"CREATE TABLE IF NOT EXISTS ClanTotals (kind INTEGER NOT NULL, period INTEGER NOT NULL,"
     " clanId TEXT NOT NULL, wins INTEGER NOT NULL, loses INTEGER NOT NULL, scored INTEGER NOT NULL,"
     " diff INTEGER NOT NULL, played INTEGER NOT NULL, PRIMARY KEY(kind, period, clanId))",
     "CREATE TABLE IF NOT EXISTS @.clan_totals (kind BIGINT NOT NULL, period BIGINT NOT NULL,"
     " clan_id TEXT COLLATE \"C\" NOT NULL, wins BIGINT NOT NULL, loses BIGINT NOT NULL,"
     " scored BIGINT NOT NULL, diff BIGINT NOT NULL, played BIGINT NOT NULL,"
     " PRIMARY KEY (kind, period, clan_id))"},
    {"CREATE INDEX IF NOT EXISTS ClanTotalsInOrder ON ClanTotals(kind, period, played, wins DESC,"
     " diff DESC, scored DESC, clanId)",
     "CREATE INDEX IF NOT EXISTS clan_totals_in_order ON @.clan_totals (kind, period, played, wins DESC,"
     " diff DESC, scored DESC, clan_id)"},
    {"CREATE TABLE IF NOT EXISTS ClanTotalsCounts (kind INTEGER NOT NULL, period INTEGER NOT NULL,"
     " clans INTEGER NOT NULL, PRIMARY KEY(kind, period))",
     "CREATE TABLE IF NOT EXISTS @.clan_totals_counts (kind BIGINT NOT NULL, period BIGINT NOT NULL,"
     " clans BIGINT NOT NULL, PRIMARY KEY (kind, period))"},
};

// ---- the writes ----

// An open clan keeps its place among the open ones while it stays open.
constexpr TableStatement kPutClan{
    "INSERT INTO ClanBoardClans (clanId, entry, openDraw) VALUES (?, ?, ?) ON CONFLICT(clanId) DO UPDATE"
    " SET entry = excluded.entry, openDraw = CASE WHEN excluded.openDraw IS NULL THEN NULL"
    " ELSE coalesce(openDraw, excluded.openDraw) END",
    "INSERT INTO @.clan_board_clans AS c (clan_id, entry, open_draw) VALUES ($1, $2, $3)"
    " ON CONFLICT (clan_id) DO UPDATE SET entry = excluded.entry, open_draw = CASE WHEN"
    " excluded.open_draw IS NULL THEN NULL ELSE coalesce(c.open_draw, excluded.open_draw) END"};
// Removes the clan's own row alone; its members, shares and totals have to be taken down through
// dropMember first.
constexpr TableStatement kDropClan{"DELETE FROM ClanBoardClans WHERE clanId = ?",
                                   "DELETE FROM @.clan_board_clans WHERE clan_id = $1"};
constexpr TableStatement kMembersOf{"SELECT uid, joinDate FROM ClanBoardMembers WHERE clanId = ?",
                                    "SELECT uid, join_date FROM @.clan_board_members WHERE clan_id = $1"};
// The same table as kMembersOf, read from the player's side through the index on uid. A player may
// come back with several clans.
constexpr TableStatement kClansOfPlayer{"SELECT clanId, joinDate FROM ClanBoardMembers WHERE uid = ?",
                                        "SELECT clan_id, join_date FROM @.clan_board_members WHERE uid = $1"};
constexpr TableStatement kPutMember{
    "INSERT INTO ClanBoardMembers (clanId, uid, joinDate) VALUES (?, ?, ?)"
    " ON CONFLICT(clanId, uid) DO UPDATE SET joinDate = excluded.joinDate",
    "INSERT INTO @.clan_board_members (clan_id, uid, join_date) VALUES ($1, $2, $3)"
    " ON CONFLICT (clan_id, uid) DO UPDATE SET join_date = excluded.join_date"};
constexpr TableStatement kDropMember{"DELETE FROM ClanBoardMembers WHERE clanId = ? AND uid = ?",
                                     "DELETE FROM @.clan_board_members WHERE clan_id = $1 AND uid = $2"};
// No statement here reads the number back. Writing the row is what counts: it holds the row until
// the unit ends, which puts units that touch the same player in sequence.
constexpr TableStatement kTurn{
    "INSERT INTO ClanBoardTurns (uid, turn) VALUES (?, 1) ON CONFLICT(uid) DO UPDATE SET turn = turn + 1",
    "INSERT INTO @.clan_board_turns AS t (uid, turn) VALUES ($1, 1) ON CONFLICT (uid) DO UPDATE"
    " SET turn = t.turn + 1"};
constexpr TableStatement kShare{
    "SELECT wins, loses, scored, diff FROM ClanDayShares WHERE day = ? AND clanId = ? AND uid = ?",
    "SELECT wins, loses, scored, diff FROM @.clan_day_shares WHERE day = $1 AND clan_id = $2 AND uid = $3"};
// Replaces the kept share, unlike kAddTotals and kAddCount, which add to what is there. Those two
// must therefore be given differences, never full results.
constexpr TableStatement kPutShare{
    "INSERT INTO ClanDayShares (day, clanId, uid, wins, loses, scored, diff) VALUES (?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT(day, clanId, uid) DO UPDATE SET wins = excluded.wins, loses = excluded.loses,"
    " scored = excluded.scored, diff = excluded.diff",
    "INSERT INTO @.clan_day_shares (day, clan_id, uid, wins, loses, scored, diff)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (day, clan_id, uid) DO UPDATE SET"
    " wins = excluded.wins, loses = excluded.loses, scored = excluded.scored, diff = excluded.diff"};
constexpr TableStatement kDropShare{
    "DELETE FROM ClanDayShares WHERE day = ? AND clanId = ? AND uid = ?",
    "DELETE FROM @.clan_day_shares WHERE day = $1 AND clan_id = $2 AND uid = $3"};
// The day comes first, so the results start at column 1 here and at column 0 in kShare.
constexpr TableStatement kMemberShares{
    "SELECT day, wins, loses, scored, diff FROM ClanDayShares WHERE clanId = ? AND uid = ?",
    "SELECT day, wins, loses, scored, diff FROM @.clan_day_shares WHERE clan_id = $1 AND uid = $2"};
constexpr TableStatement kDropMemberShares{"DELETE FROM ClanDayShares WHERE clanId = ? AND uid = ?",
                                           "DELETE FROM @.clan_day_shares WHERE clan_id = $1 AND uid = $2"};
// Moves a clan's totals by a share's change: concurrent writers each add theirs. The totals after
// it tell whether the clan came onto the board or left it.
constexpr TableStatement kAddTotals{
    "INSERT INTO ClanTotals (kind, period, clanId, wins, loses, scored, diff, played)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(kind, period, clanId) DO UPDATE SET"
    " wins = wins + excluded.wins, loses = loses + excluded.loses, scored = scored + excluded.scored,"
    " diff = diff + excluded.diff,"
    " played = CASE WHEN wins + excluded.wins + loses + excluded.loses > 0 THEN 1 ELSE 0 END"
    " RETURNING wins, loses",
    "INSERT INTO @.clan_totals AS t (kind, period, clan_id, wins, loses, scored, diff, played)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (kind, period, clan_id) DO UPDATE SET"
    " wins = t.wins + excluded.wins, loses = t.loses + excluded.loses, scored = t.scored + excluded.scored,"
    " diff = t.diff + excluded.diff,"
    " played = CASE WHEN t.wins + excluded.wins + t.loses + excluded.loses > 0 THEN 1 ELSE 0 END"
    " RETURNING wins, loses"};
constexpr TableStatement kAddCount{
    "INSERT INTO ClanTotalsCounts (kind, period, clans) VALUES (?, ?, ?) ON CONFLICT(kind, period)"
    " DO UPDATE SET clans = clans + excluded.clans",
    "INSERT INTO @.clan_totals_counts AS n (kind, period, clans) VALUES ($1, $2, $3)"
    " ON CONFLICT (kind, period) DO UPDATE SET clans = n.clans + excluded.clans"};

// ---- the reads ----

constexpr TableStatement kRows{
    "SELECT t.clanId, t.wins, t.loses, t.scored, t.diff, c.entry FROM ClanTotals t"
    " JOIN ClanBoardClans c ON c.clanId = t.clanId WHERE t.kind = ? AND t.period = ? AND t.played = 1"
    " ORDER BY t.wins DESC, t.diff DESC, t.scored DESC, t.clanId LIMIT ? OFFSET ?",
    "SELECT t.clan_id, t.wins, t.loses, t.scored, t.diff, c.entry FROM @.clan_totals t"
    " JOIN @.clan_board_clans c ON c.clan_id = t.clan_id WHERE t.kind = $1 AND t.period = $2"
    " AND t.played = 1 ORDER BY t.wins DESC, t.diff DESC, t.scored DESC, t.clan_id LIMIT $3 OFFSET $4"};
constexpr TableStatement kCount{"SELECT clans FROM ClanTotalsCounts WHERE kind = ? AND period = ?",
                                "SELECT clans FROM @.clan_totals_counts WHERE kind = $1 AND period = $2"};
constexpr TableStatement kTotals{
    "SELECT wins, loses, scored, diff FROM ClanTotals WHERE kind = ? AND period = ? AND clanId = ?",
    "SELECT wins, loses, scored, diff FROM @.clan_totals WHERE kind = $1 AND period = $2 AND clan_id = $3"};
// The clans ahead of one on its board: four ranges of the board's index (more wins; as many and
// a better difference; ...; all equal and a smaller id), never the clans behind it.
constexpr TableStatement kAhead{
    "SELECT (SELECT count(*) FROM ClanTotals WHERE kind = ?1 AND period = ?2 AND played = 1 AND wins > ?3)"
    " + (SELECT count(*) FROM ClanTotals WHERE kind = ?1 AND period = ?2 AND played = 1 AND wins = ?3"
    " AND diff > ?4)"
    " + (SELECT count(*) FROM ClanTotals WHERE kind = ?1 AND period = ?2 AND played = 1 AND wins = ?3"
    " AND diff = ?4 AND scored > ?5)"
    " + (SELECT count(*) FROM ClanTotals WHERE kind = ?1 AND period = ?2 AND played = 1 AND wins = ?3"
    " AND diff = ?4 AND scored = ?5 AND clanId < ?6)",
    "SELECT ((SELECT count(*) FROM @.clan_totals WHERE kind = $1 AND period = $2 AND played = 1"
    " AND wins > $3)"
    " + (SELECT count(*) FROM @.clan_totals WHERE kind = $1 AND period = $2 AND played = 1 AND wins = $3"
    " AND diff > $4)"
    " + (SELECT count(*) FROM @.clan_totals WHERE kind = $1 AND period = $2 AND played = 1 AND wins = $3"
    " AND diff = $4 AND scored > $5)"
    " + (SELECT count(*) FROM @.clan_totals WHERE kind = $1 AND period = $2 AND played = 1 AND wins = $3"
    " AND diff = $4 AND scored = $5 AND clan_id < $6))::bigint"};
// Both day bounds are included. In PostgreSQL the sum of BIGINT values is a NUMERIC, so each is
// cast back to be read as an integer.
constexpr TableStatement kSeasonShares{
    "SELECT uid, sum(wins), sum(loses), sum(scored), sum(diff) FROM ClanDayShares WHERE clanId = ?"
    " AND day >= ? AND day <= ? GROUP BY uid",
    "SELECT uid, sum(wins)::bigint, sum(loses)::bigint, sum(scored)::bigint, sum(diff)::bigint"
    " FROM @.clan_day_shares WHERE clan_id = $1 AND day >= $2 AND day <= $3 GROUP BY uid"};
// Takes the range from the first value up to, but without, the second. A closed clan has a null
// openDraw, which fails both comparisons, so it never shows up here.
constexpr TableStatement kOpen{
    "SELECT entry FROM ClanBoardClans WHERE openDraw >= ? AND openDraw < ? ORDER BY openDraw LIMIT ?",
    "SELECT entry FROM @.clan_board_clans WHERE open_draw >= $1 AND open_draw < $2 ORDER BY open_draw"
    " LIMIT $3"};

// An open clan's place among the open ones.
constexpr std::int64_t kDraws = std::int64_t(1) << 62;

// Marks a store whose clans and day records of before the tables are in them.
const std::string kFilledPath = "ClanMigrations/boards";

// An integer of a league day record; a missing or mistyped value counts as nothing, so one odd
// record cannot take the whole board down.
std::int64_t count(const Json& row, const char* key) {
    const auto it = row.find(key);
    // Only JSON integers count: 7 gives 7, while "7" and 7.0 give 0.
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// A deleted record (null) and one that is not an object both read as all zeros, which later takes
// the player's share out of the totals.
ClanResults resultsOf(const Json* row) {
    if (!row || !row->is_object()) return {};
    return {count(*row, "wins"), count(*row, "loses"), count(*row, "scored"), count(*row, "diff")};
}

// `first` is the column of the wins; loses, scored and diff must follow it in that order in the
// statement.
ClanResults resultsAt(const backend::StoreRow& row, std::size_t first) {
    return {row.integer(first), row.integer(first + 1), row.integer(first + 2), row.integer(first + 3)};
}

std::string dayPath(std::int64_t day) {
    return "ChampDays/" + std::to_string(day) + "/players";
}

// The days a board asked at `nowMs` or later may show: from the running season's first (or
// yesterday, when the season began today) to tomorrow, for a server whose clock is a moment ahead.
std::pair<std::int64_t, std::int64_t> shownDays(std::int64_t nowMs) {
    // For a season that began on day 100, today 105 gives 100 to 106, and today 100 gives 99 to
    // 101.
    const std::int64_t today = leagueDayAt(nowMs);
    return {std::min(seasonFirstDayOf(today), today - 1), today + 1};
}

// The league day of a collection of players' day records ("ChampDays/<day>/players"), written
// as the league writes it.
std::optional<std::int64_t> dayOfCollection(const std::string& parent) {
    static const std::string head = "ChampDays/";
    static const std::string tail = "/players";
    // The length must exceed head and tail together, so at least one character is left for the day
    // and the two cannot share a slash, as they would in "ChampDays/players".
    if (parent.size() <= head.size() + tail.size() || parent.rfind(head, 0) != 0 ||
        parent.compare(parent.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    const std::string text = parent.substr(head.size(), parent.size() - head.size() - tail.size());
    std::int64_t day = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
    // Writing the number back and comparing refuses other spellings of a day: "12" is day 12, but
    // "012" and "-0" are no day, and neither is a text with anything after the digits.
    if (error != std::errc() || end != text.data() + text.size() || day < 0 || std::to_string(day) != text)
        return std::nullopt;
    return day;
}

Json entryOf(const std::string& text) {
    // Parsing without exceptions gives a discarded value for bad text, which is no object either,
    // so a broken entry shows as an empty one instead of failing the whole board.
    auto entry = Json::parse(text, nullptr, false);
    return entry.is_object() ? entry : Json::object();
}
} // namespace

// Day 0 starts at 17:00 UTC on 1 January 1970. An hour before that, ms - kDayTurnMs is -3,600,000,
// which rounds down to day -1.
std::int64_t leagueDayAt(std::int64_t ms) {
    return floorDiv(ms - kDayTurnMs, kDayMs);
}

// The first moment after the day, not its last: day 0 ends at 147,600,000 ms, and leagueDayAt of
// that value is already 1.
std::int64_t leagueDayEndMs(std::int64_t day) {
    return (day + 1) * kDayMs + kDayTurnMs;
}

// Seasons follow each other without gaps, kSeasonDays long, in both directions from
// kFirstSeasonDay. The day just before it belongs to the season that starts at kFirstSeasonDay -
// kSeasonDays.
std::int64_t seasonFirstDayOf(std::int64_t day) {
    return kFirstSeasonDay + floorDiv(day - kFirstSeasonDay, kSeasonDays) * kSeasonDays;
}

void ClanBoardTables::install(backend::Backend& backend, std::function<std::int64_t()> nowMs,
                              ClanReader clanOf) {
    // The tables come first, since the handlers and the fill both write to them. The handlers are
    // set before the fill, so a document written while it runs is not missed.
    backend.store().createTables(kTables);
    auto& docs = backend.documents();
    docs.onWrite([](const std::string& parent) { return parent == "Clans"; },
                 [&backend, nowMs, clanOf](const std::string& path, const Json* data) {
                     const std::string id = path.substr(path.rfind('/') + 1);
                     // A deleted clan, and one clanOf gives nothing for, both arrive as an empty
                     // optional, and clanWritten then takes the clan off the boards.
                     ClanBoardTables(backend).clanWritten(
                         id, data ? clanOf(id, *data) : std::optional<BoardClan>{}, nowMs());
                 });
    docs.onWrite([](const std::string& parent) { return dayOfCollection(parent).has_value(); },
                 [&backend](const std::string& path, const Json* data) {
                     const auto slash = path.rfind('/');
                     // The filter above has already accepted this collection, so the day can be
                     // read without a check.
                     ClanBoardTables(backend).dayWritten(*dayOfCollection(path.substr(0, slash)),
                                                         path.substr(slash + 1), data);
                 });
    // Request threads opening the project at once each fill them (what they write is the same);
    // one that cannot leaves it to the next start, and the boards answer without what was before.
    try {
        if (!docs.get(kFilledPath)) fill(backend, nowMs(), clanOf);
    } catch (const std::exception& e) {
        qWarning() << "clans: the boards' tables were not filled from the clans and day records:" << e.what();
    }
}

void ClanBoardTables::fill(backend::Backend& backend, std::int64_t nowMs, const ClanReader& clanOf) {
    auto& docs = backend.documents();
    auto& store = backend.store();
    constexpr std::size_t kPage = 1000;
    // Every clan's entry and members, then the day records the boards may show of those members,
    // each page in a unit of its own: a short unit that collides with the writes of the moment
    // runs again, where one unit over the whole store would collide with every one of them. The
    // writes go on meanwhile and keep the tables from their own unit: what a page writes is what
    // they keep (a share is the day record's, read now; a member who left meanwhile has no row).
    std::unordered_set<std::string> members;
    const auto pages = [&](const std::string& collection,
                           const std::function<void(const backend::StoredDocument&)>& each) {
        // The last document of the page before, from which the next page goes on; empty for the
        // first page.
        std::optional<backend::StoredDocument> after;
        for (;;) {
            // The unit may run more than once, so whatever `each` does must bear repeating. Rows
            // are put with upserts, uids go into a set, and setShare adds only the difference to
            // the kept share, so a second pass adds nothing twice.
            const auto page = backend::runRetrying(store, [&] {
                auto read = docs.page(collection, after ? &*after : nullptr, kPage);
                for (const auto& doc : read)
                    each(doc);
                return read;
            });
            // A short page is the last one. With exactly 2000 documents a third, empty page is
            // read before the loop ends.
            if (page.size() < kPage) return;
            after = page.back();
        }
    };
    ClanBoardTables tables(backend);
    // Clans go first because dayWritten finds a player's clans in the members table; day records
    // read before it was filled would give no shares.
    pages("Clans", [&](const backend::StoredDocument& doc) {
        const auto clan = clanOf(doc.id, doc.data);
        if (!clan) return;
        tables.keepClan(doc.id, *clan);
        for (const auto& m : clan->members) {
            store.run(kPutMember, {doc.id, m.uid, m.joinDate});
            // A uid left over from a run that was undone does no harm: dayWritten finds no clan
            // for it and writes no share.
            members.insert(m.uid);
        }
    });
    const auto [first, last] = shownDays(nowMs);
    // League day collections start at day 0, and without any members there is no day record worth
    // reading.
    for (std::int64_t day = std::max<std::int64_t>(0, first); day <= last && !members.empty(); ++day)
        pages(dayPath(day), [&](const backend::StoredDocument& doc) {
            if (members.count(doc.id)) tables.dayWritten(day, doc.id, &doc.data);
        });
    // Set last, so a fill that broke off leaves no mark and the next start goes through everything
    // again. The shares already kept then give no difference, and the totals stay as they are.
    docs.set(kFilledPath, Json{{"days", {first, last}}});
}

// A player's day result and his membership change in units that may run at once on several
// servers: each first writes the player's turn row, so the second waits for the first and reads
// what it committed (or, as a serializable unit begun before that commit, collides and runs
// again). Without it a result written while its player joined could be seen by neither.
void ClanBoardTables::takePlayersTurn(const std::string& uid) {
    m_backend.store().run(kTurn, {uid});
}

// Compares the kept members with the clan's new ones and works only on those who joined, left or
// have another join date. From {a: 10, b: 20} to {b: 30, c: 40}, a is dropped, b is dropped and
// added again, and c is added. A write that leaves the members alone costs no change to shares or
// totals.
void ClanBoardTables::clanWritten(const std::string& clanId, const std::optional<BoardClan>& clan,
                                  std::int64_t nowMs) {
    auto& store = m_backend.store();
    std::map<std::string, std::int64_t> before;
    for (const auto& row : store.run(kMembersOf, {clanId}).rows)
        before.emplace(row.text(0), row.integer(1));
    // Stays empty for a clan that is gone, which makes every kept member count as having left.
    std::map<std::string, std::int64_t> now;
    if (clan)
        for (const auto& m : clan->members)
            now.emplace(m.uid, m.joinDate);
    // Every turn before any total, in one order: no two units wait for each other's.
    std::set<std::string> changed;
    for (const auto& [uid, joinDate] : before)
        if (const auto it = now.find(uid); it == now.end() || it->second != joinDate) changed.insert(uid);
    for (const auto& [uid, joinDate] : now)
        if (const auto it = before.find(uid); it == before.end() || it->second != joinDate)
            changed.insert(uid);
    for (const auto& uid : changed)
        takePlayersTurn(uid);
    // Drops come before adds, so a member with a new join date loses the old shares first and gets
    // back only those of the days that still count.
    for (const auto& uid : changed)
        if (before.count(uid)) dropMember(clanId, uid);
    if (!clan) {
        store.run(kDropClan, {clanId});
        return;
    }
    keepClan(clanId, *clan);
    for (const auto& uid : changed)
        if (const auto it = now.find(uid); it != now.end()) addMember(clanId, uid, it->second, nowMs);
}

// A new draw is made on each call, but kPutClan uses it only if the clan has none yet. A clan that
// closes loses its place and gets another when it opens again. The generator is one per thread, so
// it needs no lock.
void ClanBoardTables::keepClan(const std::string& clanId, const BoardClan& clan) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    const auto draw = std::uniform_int_distribution<std::int64_t>(0, kDraws - 1)(rng);
    m_backend.store().run(
        kPutClan, {clanId, clan.entry.dump(), clan.openWithRoom ? StoreValue{draw} : StoreValue{nullptr}});
}

// Gives a new member's clan the results the player already has on the days still shown. The day of
// joining counts in full, even for matches before the join, by the same rule dayWritten applies to
// later writes.
void ClanBoardTables::addMember(const std::string& clanId, const std::string& uid, std::int64_t joinDate,
                                std::int64_t nowMs) {
    m_backend.store().run(kPutMember, {clanId, uid, joinDate});
    const auto [first, last] = shownDays(nowMs);
    for (std::int64_t day = std::max({std::int64_t(0), first, leagueDayAt(joinDate)}); day <= last; ++day) {
        const auto row = m_backend.documents().get(dayPath(day) + "/" + uid);
        // A day without a record needs no share: the member is new here, or dropMember has just
        // removed the old ones.
        if (row) setShare(day, clanId, uid, resultsOf(&*row));
    }
}

// Takes all of the member's kept shares back out of the clan, on every day and not just those
// still shown. Each is added to the day and season totals with its signs turned, so wins of 3 go
// in as -3. The shares must be read before they are deleted, since they are the only record of
// what the totals hold for this member.
void ClanBoardTables::dropMember(const std::string& clanId, const std::string& uid) {
    auto& store = m_backend.store();
    for (const auto& row : store.run(kMemberShares, {clanId, uid}).rows) {
        const auto share = resultsAt(row, 1);
        const ClanResults gone{-share.wins, -share.loses, -share.scored, -share.diff};
        addToTotals(kDayTotals, row.integer(0), clanId, gone);
        addToTotals(kSeasonTotals, seasonFirstDayOf(row.integer(0)), clanId, gone);
    }
    store.run(kDropMemberShares, {clanId, uid});
    store.run(kDropMember, {clanId, uid});
}

// The player's turn is taken before the clans are read, so a membership change running at the same
// time is either seen here or waits and finds this result itself.
void ClanBoardTables::dayWritten(std::int64_t day, const std::string& uid, const Json* row) {
    takePlayersTurn(uid);
    const auto results = resultsOf(row);
    // The join must come before the day's end, which is the same as leagueDayAt(joinDate) <= day
    // in addMember. The two tests have to stay in step.
    for (const auto& member : m_backend.store().run(kClansOfPlayer, {uid}).rows)
        if (member.integer(1) < leagueDayEndMs(day)) setShare(day, member.text(0), uid, results);
}

// Sets the share to `results` and moves the totals by the change. A kept share of 3 wins and 1
// loss that becomes 4 and 1 adds 1 win and no loss. Writing the same record again gives no
// difference and leaves the totals alone.
void ClanBoardTables::setShare(std::int64_t day, const std::string& clanId, const std::string& uid,
                               const ClanResults& results) {
    auto& store = m_backend.store();
    const auto kept = store.run(kShare, {day, clanId, uid}).rows;
    const ClanResults old = kept.empty() ? ClanResults{} : resultsAt(kept.front(), 0);
    const ClanResults delta{results.wins - old.wins, results.loses - old.loses, results.scored - old.scored,
                            results.diff - old.diff};
    // A share with nothing in it is kept as no row at all, so kShare finding none means zeros.
    if (results.none()) {
        if (!kept.empty()) store.run(kDropShare, {day, clanId, uid});
    } else if (!delta.none() || kept.empty()) {
        store.run(kPutShare, {day, clanId, uid, results.wins, results.loses, results.scored, results.diff});
    }
    if (delta.none()) return;
    addToTotals(kDayTotals, day, clanId, delta);
    addToTotals(kSeasonTotals, seasonFirstDayOf(day), clanId, delta);
}

// Adds the change to one clan's total and keeps the count of clans on that board in step. Rows are
// not deleted when they fall back to zero; their played column turns 0, and the board statements
// pass over them.
void ClanBoardTables::addToTotals(std::int64_t kind, std::int64_t period, const std::string& clanId,
                                  const ClanResults& delta) {
    auto& store = m_backend.store();
    const auto after = store.run(kAddTotals, {kind, period, clanId, delta.wins, delta.loses, delta.scored,
                                              delta.diff, std::int64_t(delta.played() ? 1 : 0)});
    if (after.rows.empty()) return;
    const std::int64_t wins = after.rows.front().integer(0), loses = after.rows.front().integer(1);
    // The totals before the change are worked out from those after it, so the answer fits even
    // when another writer added its part in between. A first win goes from 0 to 1 and counts the
    // clan in; a win corrected to a loss leaves the sum at 1 and the count unchanged.
    const bool was = wins - delta.wins + loses - delta.loses > 0;
    const bool is = wins + loses > 0;
    if (was != is) store.run(kAddCount, {kind, period, std::int64_t(is ? 1 : -1)});
}

std::vector<BoardRow> ClanBoardTables::rows(std::int64_t kind, std::int64_t period, std::int64_t offset,
                                            std::int64_t limit) {
    std::vector<BoardRow> out;
    // The statement takes the limit before the offset, the other way round from the parameters.
    // The entry is column 5, after the four results.
    for (const auto& row : m_backend.store().run(kRows, {kind, period, limit, offset}).rows)
        out.push_back({row.text(0), entryOf(row.text(5)), resultsAt(row, 1)});
    return out;
}

// `firstDay` must be the first day of a season, as seasonFirstDayOf gives it, since season totals
// are kept under that day alone.
std::vector<BoardRow> ClanBoardTables::seasonRows(std::int64_t firstDay, std::int64_t offset,
                                                  std::int64_t limit) {
    return rows(kSeasonTotals, firstDay, offset, limit);
}

std::vector<BoardRow> ClanBoardTables::dayRows(std::int64_t day, std::int64_t limit) {
    return rows(kDayTotals, day, 0, limit);
}

// Reads the kept count instead of counting the totals; a season nobody has played in has no row
// and gives 0.
std::int64_t ClanBoardTables::seasonClans(std::int64_t firstDay) {
    const auto kept = m_backend.store().run(kCount, {kSeasonTotals, firstDay}).rows;
    return kept.empty() ? 0 : kept.front().integer(0);
}

// A clan without played matches gets an empty standing and no rank. Otherwise the rank is one more
// than the number of clans ahead, in the order of kRows: with one clan on more wins and one on
// equal wins but a better diff, it is 3.
ClanStanding ClanBoardTables::seasonStanding(std::int64_t firstDay, const std::string& clanId) {
    auto& store = m_backend.store();
    const auto kept = store.run(kTotals, {kSeasonTotals, firstDay, clanId}).rows;
    if (kept.empty()) return {};
    ClanStanding out;
    out.results = resultsAt(kept.front(), 0);
    if (!out.results.played()) return {};
    const auto& r = out.results;
    out.rank =
        1 +
        store.run(kAhead, {kSeasonTotals, firstDay, r.wins, r.diff, r.scored, clanId}).rows.at(0).integer(0);
    // The members' sums come from the day shares, from the season's first day to its last, both
    // included.
    for (const auto& row : store.run(kSeasonShares, {clanId, firstDay, firstDay + kSeasonDays - 1}).rows)
        out.members[row.text(0)] = resultsAt(row, 1);
    return out;
}

// Picks open clans by starting at a random draw and reading upwards, then going round to the
// lowest draws if that gave too few. With draws 10, 50 and 90, a start at 40 and a count of 3, the
// first read gives 50 and 90 and the second 10. The two ranges do not overlap, so no clan is read
// for both. Fewer open clans than `count` gives a shorter list.
std::vector<Json> ClanBoardTables::openClans(std::size_t count, std::mt19937_64& rng) {
    std::vector<Json> out;
    if (count == 0) return out;
    auto& store = m_backend.store();
    const std::int64_t from = std::uniform_int_distribution<std::int64_t>(0, kDraws - 1)(rng);
    for (const auto& row : store.run(kOpen, {from, kDraws, std::int64_t(count)}).rows)
        out.push_back(entryOf(row.text(0)));
    if (out.size() < count)
        for (const auto& row :
             store.run(kOpen, {std::int64_t(0), from, std::int64_t(count - out.size())}).rows)
            out.push_back(entryOf(row.text(0)));
    // The reads come in draw order, and a clan keeps its draw while open, so without this the same
    // neighbours would follow each other every time.
    std::shuffle(out.begin(), out.end(), rng);
    return out;
}

} // namespace zorv::clans::leaderboard
