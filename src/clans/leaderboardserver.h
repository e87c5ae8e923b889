#pragma once

// The server side of the clan leaderboards: "getClanLeaderboardPage" (the running clan season, one
// page at a time) and "champGetDailyClansTop100" (the previous league day's best clans). Both rank
// the clans by what their members achieved in the weekend league, read from the league's own
// per-day results, so a clan's standing is never taken from anything a client sent.

#include "backend/store.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::backend {
class DocumentStore;
}

namespace zorv::clans::leaderboard {

using Json = nlohmann::json;

// Clans on one page of the season leaderboard; the screens offer the next page once a page is full.
inline constexpr std::int64_t kPageSize = 10;
inline constexpr std::size_t kDailyTopCount = 100;
// A clan season is one week of league days. Season 1 began with the league day that starts on
// Friday 3 January 2025 at 17:00 UTC, so every season starts on a Friday as the weekend league does.
inline constexpr std::int64_t kSeasonDays = 7;
inline constexpr std::int64_t kFirstSeasonDay = 20091;

struct ClanSeason {
    std::int64_t number = 0;
    std::int64_t firstDay = 0; // league day numbers, both included
    std::int64_t lastDay = 0;
    std::int64_t remainingSeconds = 0;
};
// The season running at a moment (seconds since the epoch).
ClanSeason clanSeasonAt(std::int64_t secondsSinceEpoch);

// A clan as the leaderboards need it: its list entry (the shape of a clan in the clan lists) and
// who is in it since when.
struct RankableClan {
    struct Member {
        std::string uid;
        std::int64_t joinDate = 0; // milliseconds since the epoch
    };
    Json entry;
    std::vector<Member> members;
};

struct ClanResults {
    std::int64_t wins = 0, loses = 0, scored = 0, diff = 0;
    bool played() const { return wins + loses > 0; }
};

struct RankedClan {
    const RankableClan* clan = nullptr;
    ClanResults results;
    // What each member (by uid) brought into `results`, so the member list adds up to the clan's.
    std::unordered_map<std::string, ClanResults> members;
};

// The clans whose members played in the league days firstDay..lastDay, best first: wins, then goal
// difference, then goals, then clan id, so equal clans keep one order between calls. A member's
// day counts for the clan from the day the member joined on; days before that belong to wherever
// the member played then, so results cannot be carried into a clan.
std::vector<RankedClan> rankClans(backend::DocumentStore& docs, const std::vector<RankableClan>& clans,
                                  std::int64_t firstDay, std::int64_t lastDay);

// A clan's place in the running season (0: it has no result this season) and its results, as
// the season leaderboard ranks it.
struct ClanStanding {
    std::int64_t rank = 0;
    ClanResults results;
    std::unordered_map<std::string, ClanResults> members; // each member's share, by uid
};
ClanStanding seasonStanding(backend::DocumentStore& docs, const std::vector<RankableClan>& clans,
                            const std::string& clanId, std::int64_t nowMs);

// The running season's standings of every clan, kept between calls while what they are worked out
// from stays as it was: the clans' records and the season's league days, told by one statement
// (Store::collectionStamp). Loading one's clan answered its standing by reading every clan and
// every league day of the season at each call (with a hundred clans some 15 ms of a request thread,
// most of what the clan functions cost); now a call reads their stamp, and only a call that finds
// it moved (a result, a join, a clan's record written) works them out again. The answer is the
// one seasonStanding gives.
class SeasonStandings {
public:
    // `clans` lists every clan, called only when the standings are worked out again. Call it
    // before the unit writes anything: what it keeps must be what was committed.
    ClanStanding standing(backend::Store& store, backend::DocumentStore& docs,
                          const std::function<std::vector<RankableClan>()>& clans, const std::string& clanId,
                          std::int64_t nowMs);

private:
    bool m_kept = false;
    std::int64_t m_firstDay = 0;
    backend::CollectionStamp m_stamp;
    std::unordered_map<std::string, ClanStanding> m_byClan;
};

// "getClanLeaderboardPage": {"pageNum"?} -> {"res": 0, "clans", "pageNum", "seasonNum",
// "remainingSeconds"}. Without a page number the caller's clan's page (page 0 outside a clan or
// for a clan without results); a negative page is page 0; a page past the end is empty.
Json seasonPage(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, const Json& payload,
                const std::optional<std::string>& callerClanId, std::int64_t nowMs);

// "champGetDailyClansTop100": {} -> {"res": 0, "ranks": {"day", "top100": [{"name1", "name2",
// "badge1", "badge2", "badge3", "wins", "scored", "diff", "pos"}]}} for the league day before today.
Json dailyTop100(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, std::int64_t nowMs);

} // namespace zorv::clans::leaderboard
