#pragma once

// The server side of the clan leaderboards: "getClanLeaderboardPage" (the running clan season, one
// page at a time), "champGetDailyClansTop100" (the previous league day's best clans), a clan's own
// standing for its load, and the random list of open clans. They rank the clans by what their
// members achieved in the weekend league, read from the league's own per-day results (kept for the
// boards by ClanBoardTables), so a clan's standing is never taken from anything a client sent.

#include "clans/clanboardtables.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace zorv::clans::leaderboard {

// Clans on one page of the season leaderboard; the screens offer the next page once a page is full.
inline constexpr std::int64_t kPageSize = 10;
inline constexpr std::int64_t kDailyTopCount = 100;
struct ClanSeason {
    std::int64_t number = 0;
    std::int64_t firstDay = 0; // league day numbers, both included
    std::int64_t lastDay = 0;
    std::int64_t remainingSeconds = 0;
};
// The season running at a moment (seconds since the epoch).
ClanSeason clanSeasonAt(std::int64_t secondsSinceEpoch);

// Each answer reads its page of the boards' tables: the rows it shows and the few index entries
// that find them, however many clans and players there are.

// "getClanLeaderboardPage": {"pageNum"?} -> {"res": 0, "clans", "pageNum", "seasonNum",
// "remainingSeconds"}. Clans best first: wins, then goal difference, then goals, then clan id.
// Without a page number the caller's clan's page (page 0 outside a clan or for a clan without
// results); a negative page is page 0; a page past the end is empty.
Json seasonPage(ClanBoardTables& boards, const Json& payload, const std::optional<std::string>& callerClanId,
                std::int64_t nowMs);

// "champGetDailyClansTop100": {} -> {"res": 0, "ranks": {"day", "top100": [{"name1", "name2",
// "badge1", "badge2", "badge3", "wins", "scored", "diff", "pos"}]}} for the league day before today.
Json dailyTop100(ClanBoardTables& boards, std::int64_t nowMs);

// The clan's place in the running season (0: it has no result this season) and its results, as
// the season leaderboard ranks it, with each member's share of them.
ClanStanding seasonStanding(ClanBoardTables& boards, const std::string& clanId, std::int64_t nowMs);

} // namespace zorv::clans::leaderboard
