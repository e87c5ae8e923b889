#pragma once

// The clan boards' own tables, kept by the writes of what the boards come from: each clan's list
// entry and members (from its record), what each member brought to his clan on each league day
// (from the players' day records), and the clans' totals of each day and each season in the
// boards' order. Every board reads its page of them through an index, however many clans and
// players there are, and a write shows on the boards as it commits, on every server sharing the
// store.

#include "backend/callresult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::backend {
class Backend;
class Store;
} // namespace zorv::backend

namespace zorv::clans::leaderboard {

using Json = backend::Json;

struct ClanResults {
    std::int64_t wins = 0, loses = 0, scored = 0, diff = 0;
    bool played() const { return wins + loses > 0; }
    bool none() const { return wins == 0 && loses == 0 && scored == 0 && diff == 0; }
};

// A clan as the boards need it, from its record: its list entry (the shape of a clan in the clan
// lists) and who is in it since when.
struct BoardClan {
    struct Member {
        std::string uid;
        std::int64_t joinDate = 0; // milliseconds since the epoch
    };
    Json entry;
    std::vector<Member> members;
    // Open to anyone and with room: one the random list of open clans may offer.
    bool openWithRoom = false;
};

// A clan on a board: its id, list entry and results there.
struct BoardRow {
    std::string clanId;
    Json entry;
    ClanResults results;
};

// A clan's place in a season (0: no game there) and its results, with each member's share.
struct ClanStanding {
    std::int64_t rank = 0;
    ClanResults results;
    std::unordered_map<std::string, ClanResults> members; // by uid
};

// A clan season is one week of league days. Season 1 began with the league day that starts on
// Friday 3 January 2025 at 17:00 UTC, so every season starts on a Friday as the weekend league does.
inline constexpr std::int64_t kSeasonDays = 7;
inline constexpr std::int64_t kFirstSeasonDay = 20091;

// The league day a moment (milliseconds since the epoch) falls in, when that day ends, and the
// first day of the clan season holding a day.
std::int64_t leagueDayAt(std::int64_t ms);
std::int64_t leagueDayEndMs(std::int64_t day);
std::int64_t seasonFirstDayOf(std::int64_t day);

class ClanBoardTables {
public:
    // The tables, on the store of `backend`, in the units of its writes.
    explicit ClanBoardTables(backend::Backend& backend)
        : m_backend(backend) {}

    // Makes the tables on the store, keeps them from every write of a clan's record or a player's
    // day record on this backend from now on (DocumentStore::onWrite), and once per store fills
    // them from the clans and the day records written before they existed (the days a board may
    // show from now on). `clanOf` reads a clan's record as the boards need it (nothing for a
    // damaged one); `nowMs` is the clans' clock.
    using ClanReader = std::function<std::optional<BoardClan>(const std::string& clanId, const Json& record)>;
    static void install(backend::Backend& backend, std::function<std::int64_t()> nowMs, ClanReader clanOf);

    // After a write of the clan's record (nothing: removed, or unreadable): its entry, its
    // members and their shares follow it. A member who came in brings his days from the one he
    // joined on, of those a board of `nowMs` or later may show (his later days come with their
    // writes); one who went takes all his days with him.
    void clanWritten(const std::string& clanId, const std::optional<BoardClan>& clan, std::int64_t nowMs);
    // After a write of a player's day record (nothing: removed): his share of each clan he was in
    // before the day ended follows it.
    void dayWritten(std::int64_t day, const std::string& uid, const Json* row);

    // A season's clans with a game, best first (wins, then goal difference, then goals, then clan
    // id), `limit` of them from place `offset` (0: the first; the places before it are skipped on
    // the index).
    std::vector<BoardRow> seasonRows(std::int64_t firstDay, std::int64_t offset, std::int64_t limit);
    std::vector<BoardRow> dayRows(std::int64_t day, std::int64_t limit);
    // How many clans have a game in the season.
    std::int64_t seasonClans(std::int64_t firstDay);
    // The clan's place in the season (a count of the clans ahead of it on the board's index, never
    // of those behind) and its results with each member's share.
    ClanStanding seasonStanding(std::int64_t firstDay, const std::string& clanId);
    // Up to `count` list entries of open clans with room, from a random place of them on.
    std::vector<Json> openClans(std::size_t count, std::mt19937_64& rng);

private:
    static void fill(backend::Backend& backend, std::int64_t nowMs, const ClanReader& clanOf);
    void keepClan(const std::string& clanId, const BoardClan& clan);

    // Orders this unit with every other unit changing what the player brings to a clan (see
    // the definition).
    void takePlayersTurn(const std::string& uid);
    void addMember(const std::string& clanId, const std::string& uid, std::int64_t joinDate,
                   std::int64_t nowMs);
    void dropMember(const std::string& clanId, const std::string& uid);
    void setShare(std::int64_t day, const std::string& clanId, const std::string& uid,
                  const ClanResults& results);
    void addToTotals(std::int64_t kind, std::int64_t period, const std::string& clanId,
                     const ClanResults& delta);
    std::vector<BoardRow> rows(std::int64_t kind, std::int64_t period, std::int64_t offset,
                               std::int64_t limit);

    backend::Backend& m_backend;
};

} // namespace zorv::clans::leaderboard
