#pragma once

// The server side of the clan leaderboards: "getClanLeaderboardPage" (the running clan season, one
// page at a time) and "champGetDailyClansTop100" (the previous league day's best clans). Both rank
// the clans by what their members achieved in the weekend league, read from the league's own
// per-day results, so a clan's standing is never taken from anything a client sent.

#include "backend/store.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::backend {
class Backend;
class DocumentStore;
} // namespace zorv::backend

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
    // Open to anyone and with room: one the random list of open clans may offer.
    bool openWithRoom = false;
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

// The clan boards of a process, kept once per change of what they come from and served from
// there: the running season's standings of every clan (the season board's pages and each clan's
// load), yesterday's best hundred, and a pool of open clans with room for the random list. With
// 2,904 clans each board worked every clan out on every call (39-49 ms a call; 200 accounts inside
// their clan minute held 7.5 cores); now a call reads one stamp (Store::collectionStamp over the
// clans' records and the league days, one statement of a few index entries), and only a call that finds it
// moved works the boards out again, once for the process: its request threads share them (Backend::shared),
// and a write of another server moves the stamp as one of this process does.
// What is kept is bounded by what the boards show, not by the clans there are: a clan is kept
// only when its members played this season or yesterday (a clan with no result is on no board),
// and the open pool holds at most kOpenPool clans, drawn at random at each working out. Working
// them out still reads every clan; so that free clans cannot make that a busy loop, boards of
// 1,000 clans or more are not worked out again until four times the last working out's cost has
// passed (they answer from the standings a few moments old meanwhile), at most a fifth of one
// thread, and only one thread of the process works them out at a time while the others answer
// from the last. Their stamp (a few index entries and kept rows, however many clans there are)
// is read at most every 200 ms: a change shows on them within that time (and within the working
// out's lag above).
class ClanBoards {
public:
    using Clans = std::function<std::vector<RankableClan>()>;
    static constexpr std::size_t kOpenPool = 1000;

    // The process's boards when its request threads share state, else the backend's own.
    static std::shared_ptr<ClanBoards> of(backend::Backend& backend);

    // Each from the boards kept (worked out first when the stamp moved): call them before the
    // unit writes anything, so that what is kept is what was committed. `clans` lists every clan,
    // called only when the boards are worked out again.
    ClanStanding standing(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                          const std::string& clanId, std::int64_t nowMs);
    // As the free functions seasonPage and dailyTop100 below answer.
    Json seasonPage(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                    const Json& payload, const std::optional<std::string>& callerClanId, std::int64_t nowMs);
    Json dailyTop100(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                     std::int64_t nowMs);
    // Up to `count` list entries of open clans with room, in a random order.
    Json::array_t randomOpen(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                             std::int64_t nowMs, std::size_t count, std::mt19937_64& rng);

    // How many times the boards were worked out: for the tests of their cost.
    std::uint64_t workedOut() const { return m_workedOut.load(); }

private:
    struct Kept;
    std::shared_ptr<const Kept> current(backend::Store& store, backend::DocumentStore& docs,
                                        const Clans& clans, std::int64_t nowMs);

    std::mutex m_lock;
    std::shared_ptr<const Kept> m_kept;
    bool m_working = false;
    std::chrono::steady_clock::time_point m_nextWork;
    // When the kept boards' stamp was last found as it is.
    std::chrono::steady_clock::time_point m_stampRead;
    std::atomic<std::uint64_t> m_workedOut{0};
};

// Whether the boards are worked out from the collection (the clans' records or a league day's
// results): its removals move their stamp (Store::stampRemovals).
bool boardsReadFrom(const std::string& parent);

// "getClanLeaderboardPage": {"pageNum"?} -> {"res": 0, "clans", "pageNum", "seasonNum",
// "remainingSeconds"}. Without a page number the caller's clan's page (page 0 outside a clan or
// for a clan without results); a negative page is page 0; a page past the end is empty.
Json seasonPage(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, const Json& payload,
                const std::optional<std::string>& callerClanId, std::int64_t nowMs);

// "champGetDailyClansTop100": {} -> {"res": 0, "ranks": {"day", "top100": [{"name1", "name2",
// "badge1", "badge2", "badge3", "wins", "scored", "diff", "pos"}]}} for the league day before today.
Json dailyTop100(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, std::int64_t nowMs);

} // namespace zorv::clans::leaderboard
