#include "clans/leaderboardserver.h"

#include "backend/backend.h"
#include "backend/documentstore.h"
#include "backend/payloadreader.h"
#include "weekendleague/championsfunctions.h"

#include <algorithm>
#include <map>

namespace zorv::clans::leaderboard {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
// League days turn at 17:00 UTC.
constexpr std::int64_t kDayTurnSeconds = 17 * 3600;

std::int64_t dayStartSeconds(std::int64_t day) {
    return day * kDaySeconds + kDayTurnSeconds;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// An integer of a league day row; a missing or mistyped value counts as nothing, so one odd row
// cannot take the whole board down.
std::int64_t count(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Every player's results of one league day.
std::map<std::string, ClanResults> dayResults(backend::DocumentStore& docs, std::int64_t day) {
    std::map<std::string, ClanResults> out;
    if (day < 0) return out;
    for (const auto& doc : docs.list("ChampDays/" + std::to_string(day) + "/players")) {
        if (!doc.data.is_object()) continue;
        out[doc.id] = {count(doc.data, "wins"), count(doc.data, "loses"), count(doc.data, "scored"),
                       count(doc.data, "diff")};
    }
    return out;
}

std::string clanIdOf(const RankableClan& clan) {
    const auto it = clan.entry.find("clanId");
    return it != clan.entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json entryWithResults(const RankedClan& ranked, std::int64_t rank) {
    Json entry = ranked.clan->entry;
    entry["rank"] = rank;
    entry["wins"] = ranked.results.wins;
    entry["scored"] = ranked.results.scored;
    entry["diff"] = ranked.results.diff;
    return entry;
}

Json topEntry(const RankedClan& ranked, std::int64_t pos) {
    const Json& e = ranked.clan->entry;
    return Json{{"name1", e.value("name1", Json(0))},
                {"name2", e.value("name2", Json(0))},
                {"badge1", e.value("badge1", Json("0"))},
                {"badge2", e.value("badge2", Json("0"))},
                {"badge3", e.value("badge3", Json("0"))},
                {"wins", ranked.results.wins},
                {"scored", ranked.results.scored},
                {"diff", ranked.results.diff},
                {"pos", pos}};
}

std::int64_t yesterdayAt(std::int64_t nowMs) {
    return weekendleague::championsDayNumber(floorDiv(nowMs, 1000)) - 1;
}

// One page of the season board, of `total` clans best first (`entryAt(i)` the i-th with its rank);
// `callerAt` is the caller's clan's place when it has one.
Json pageAnswer(std::size_t total, const std::function<Json(std::size_t)>& entryAt,
                std::optional<std::size_t> callerAt, const Json& payload, const ClanSeason& season) {
    const auto pages = std::int64_t(total + kPageSize - 1) / kPageSize;
    // A page before the first is the first; a number too large for a signed word is past the end
    // like any other, and answers as the page just past it. A page that is not a whole number is
    // no page asked: the board answers as for none, so the reader's fault goes unanswered.
    backend::PayloadReader in(payload);
    const auto asked = in.maybeInteger("pageNum", {.min = 0, .below = 0, .above = pages});
    std::int64_t page = 0;
    if (asked)
        page = *asked;
    else if (callerAt)
        page = std::int64_t(*callerAt) / kPageSize;
    Json list = Json::array();
    if (page < pages)
        for (std::int64_t i = page * kPageSize; i < std::min<std::int64_t>((page + 1) * kPageSize, total);
             ++i)
            list.push_back(entryAt(std::size_t(i)));
    return Json{{"res", 0},
                {"clans", list},
                {"pageNum", page},
                {"seasonNum", season.number},
                {"remainingSeconds", season.remainingSeconds}};
}

// Boards of this many clans or more are not worked out again before kWorkCostTimes the cost of
// their last working out has passed; fewer are worked out at every change.
constexpr std::size_t kManyClans = 1000;
constexpr int kWorkCostTimes = 4;
// Boards of that many clans trust their stamp this long before they read it again: read at every
// call (1,100 calls a second with 200 accounts asking the boards of 4,000 clans) it was a round
// trip to PostgreSQL each. Fewer clans read it at every call.
constexpr auto kStampTrusted = std::chrono::milliseconds(200);

} // namespace

bool boardsReadFrom(const std::string& parent) {
    static const std::string days = "ChampDays/";
    static const std::string players = "/players";
    return parent == "Clans" ||
           (parent.size() > days.size() + players.size() && parent.rfind(days, 0) == 0 &&
            parent.compare(parent.size() - players.size(), players.size(), players) == 0);
}

ClanSeason clanSeasonAt(std::int64_t secondsSinceEpoch) {
    const std::int64_t today = weekendleague::championsDayNumber(secondsSinceEpoch);
    const std::int64_t index = floorDiv(today - kFirstSeasonDay, kSeasonDays);
    ClanSeason season;
    season.number = index + 1;
    season.firstDay = kFirstSeasonDay + index * kSeasonDays;
    season.lastDay = season.firstDay + kSeasonDays - 1;
    season.remainingSeconds = dayStartSeconds(season.lastDay + 1) - secondsSinceEpoch;
    return season;
}

std::vector<RankedClan> rankClans(backend::DocumentStore& docs, const std::vector<RankableClan>& clans,
                                  std::int64_t firstDay, std::int64_t lastDay) {
    std::vector<RankedClan> ranked;
    ranked.reserve(clans.size());
    for (const auto& clan : clans)
        ranked.push_back({&clan, {}});
    for (std::int64_t day = firstDay; day <= lastDay; ++day) {
        const auto results = dayResults(docs, day);
        if (results.empty()) continue;
        const std::int64_t dayEndMs = dayStartSeconds(day + 1) * 1000;
        for (auto& r : ranked)
            for (const auto& m : r.clan->members) {
                if (m.joinDate >= dayEndMs) continue; // joined after this day
                const auto it = results.find(m.uid);
                if (it == results.end()) continue;
                for (ClanResults* sum : {&r.results, &r.members[m.uid]}) {
                    sum->wins += it->second.wins;
                    sum->loses += it->second.loses;
                    sum->scored += it->second.scored;
                    sum->diff += it->second.diff;
                }
            }
    }
    ranked.erase(
        std::remove_if(ranked.begin(), ranked.end(), [](const auto& r) { return !r.results.played(); }),
        ranked.end());
    std::sort(ranked.begin(), ranked.end(), [](const RankedClan& a, const RankedClan& b) {
        if (a.results.wins != b.results.wins) return a.results.wins > b.results.wins;
        if (a.results.diff != b.results.diff) return a.results.diff > b.results.diff;
        if (a.results.scored != b.results.scored) return a.results.scored > b.results.scored;
        return clanIdOf(*a.clan) < clanIdOf(*b.clan);
    });
    return ranked;
}

ClanStanding seasonStanding(backend::DocumentStore& docs, const std::vector<RankableClan>& clans,
                            const std::string& clanId, std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    const auto ranked = rankClans(docs, clans, season.firstDay, season.lastDay);
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (clanIdOf(*ranked[i].clan) == clanId)
            return {std::int64_t(i) + 1, ranked[i].results, ranked[i].members};
    return {};
}

Json seasonPage(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, const Json& payload,
                const std::optional<std::string>& callerClanId, std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    const auto ranked = rankClans(docs, clans, season.firstDay, season.lastDay);
    std::optional<std::size_t> callerAt;
    if (callerClanId)
        for (std::size_t i = 0; i < ranked.size(); ++i)
            if (clanIdOf(*ranked[i].clan) == *callerClanId) {
                callerAt = i;
                break;
            }
    return pageAnswer(
        ranked.size(), [&](std::size_t i) { return entryWithResults(ranked[i], std::int64_t(i) + 1); },
        callerAt, payload, season);
}

Json dailyTop100(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, std::int64_t nowMs) {
    const std::int64_t yesterday = yesterdayAt(nowMs);
    const auto ranked = rankClans(docs, clans, yesterday, yesterday);
    Json top = Json::array();
    for (std::size_t i = 0; i < ranked.size() && i < kDailyTopCount; ++i)
        top.push_back(topEntry(ranked[i], std::int64_t(i) + 1));
    return Json{{"res", 0}, {"ranks", Json{{"day", yesterday}, {"top100", top}}}};
}

// ---- the boards kept for the process ----

struct ClanBoards::Kept {
    std::int64_t firstDay = 0;
    std::int64_t yesterday = 0;
    backend::CollectionStamp stamp;
    // The season's ranked clans, best first, each with its rank and results; and by clan id.
    std::vector<Json> season;
    std::unordered_map<std::string, ClanStanding> byClan;
    Json top100 = Json::array();
    std::vector<Json> open;
    std::size_t clans = 0;
};

std::shared_ptr<ClanBoards> ClanBoards::of(backend::Backend& backend) {
    if (backend::SharedState* shared = backend.shared()) return shared->of<ClanBoards>("clans.boards");
    return std::make_shared<ClanBoards>();
}

std::shared_ptr<const ClanBoards::Kept> ClanBoards::current(backend::Store& store,
                                                            backend::DocumentStore& docs, const Clans& clans,
                                                            std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    const std::int64_t yesterday = yesterdayAt(nowMs);
    {
        std::lock_guard guard(m_lock);
        if (m_kept && m_kept->firstDay == season.firstDay && m_kept->yesterday == yesterday &&
            m_kept->clans >= kManyClans && std::chrono::steady_clock::now() - m_stampRead < kStampTrusted)
            return m_kept;
    }
    std::vector<std::string> read{"Clans"};
    for (std::int64_t day = std::max<std::int64_t>(0, season.firstDay); day <= season.lastDay; ++day)
        read.push_back("ChampDays/" + std::to_string(day) + "/players");
    if (yesterday >= 0 && (yesterday < season.firstDay || yesterday > season.lastDay))
        read.push_back("ChampDays/" + std::to_string(yesterday) + "/players");
    const backend::CollectionStamp stamp = store.collectionStamp(read);
    {
        std::lock_guard guard(m_lock);
        const bool sameDays = m_kept && m_kept->firstDay == season.firstDay && m_kept->yesterday == yesterday;
        if (sameDays && m_kept->stamp == stamp) {
            m_stampRead = std::chrono::steady_clock::now();
            return m_kept;
        }
        // Moved: worked out again by one thread at a time, and not sooner than its cost allows;
        // meanwhile the standings of a moment ago answer (never those of another day).
        if (sameDays && (m_working || std::chrono::steady_clock::now() < m_nextWork)) return m_kept;
        m_working = true;
    }
    const auto began = std::chrono::steady_clock::now();
    auto kept = std::make_shared<Kept>();
    std::size_t clanCount = 0;
    try {
        kept->firstDay = season.firstDay;
        kept->yesterday = yesterday;
        kept->stamp = stamp;
        const auto all = clans();
        clanCount = all.size();
        kept->clans = clanCount;
        const auto ranked = rankClans(docs, all, season.firstDay, season.lastDay);
        kept->season.reserve(ranked.size());
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            kept->season.push_back(entryWithResults(ranked[i], std::int64_t(i) + 1));
            kept->byClan[clanIdOf(*ranked[i].clan)] = {std::int64_t(i) + 1, ranked[i].results,
                                                       ranked[i].members};
        }
        const auto daily = rankClans(docs, all, yesterday, yesterday);
        for (std::size_t i = 0; i < daily.size() && i < kDailyTopCount; ++i)
            kept->top100.push_back(topEntry(daily[i], std::int64_t(i) + 1));
        // A fair draw of the open clans, however many there are (reservoir sampling).
        std::mt19937_64 rng{std::random_device{}()};
        std::size_t seen = 0;
        for (const auto& clan : all) {
            if (!clan.openWithRoom) continue;
            ++seen;
            if (kept->open.size() < kOpenPool)
                kept->open.push_back(clan.entry);
            else if (const auto at = std::uniform_int_distribution<std::size_t>(0, seen - 1)(rng);
                     at < kOpenPool)
                kept->open[at] = clan.entry;
        }
    } catch (...) {
        std::lock_guard guard(m_lock);
        m_working = false;
        throw;
    }
    const auto cost = std::chrono::steady_clock::now() - began;
    std::lock_guard guard(m_lock);
    m_working = false;
    // Days move forward only: a thread whose clock is a moment behind keeps what is newer.
    if (!m_kept || m_kept->firstDay <= kept->firstDay) {
        m_kept = kept;
        m_stampRead = began;
    }
    m_nextWork = clanCount >= kManyClans ? std::chrono::steady_clock::now() + kWorkCostTimes * cost
                                         : std::chrono::steady_clock::time_point{};
    ++m_workedOut;
    return kept;
}

ClanStanding ClanBoards::standing(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                                  const std::string& clanId, std::int64_t nowMs) {
    const auto kept = current(store, docs, clans, nowMs);
    const auto it = kept->byClan.find(clanId);
    return it == kept->byClan.end() ? ClanStanding{} : it->second;
}

Json ClanBoards::seasonPage(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                            const Json& payload, const std::optional<std::string>& callerClanId,
                            std::int64_t nowMs) {
    const auto kept = current(store, docs, clans, nowMs);
    std::optional<std::size_t> callerAt;
    if (callerClanId)
        if (const auto it = kept->byClan.find(*callerClanId); it != kept->byClan.end())
            callerAt = std::size_t(it->second.rank - 1);
    return pageAnswer(
        kept->season.size(), [&](std::size_t i) { return kept->season[i]; }, callerAt, payload,
        clanSeasonAt(floorDiv(nowMs, 1000)));
}

Json ClanBoards::dailyTop100(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                             std::int64_t nowMs) {
    const auto kept = current(store, docs, clans, nowMs);
    return Json{{"res", 0}, {"ranks", Json{{"day", kept->yesterday}, {"top100", kept->top100}}}};
}

Json::array_t ClanBoards::randomOpen(backend::Store& store, backend::DocumentStore& docs, const Clans& clans,
                                     std::int64_t nowMs, std::size_t count, std::mt19937_64& rng) {
    const auto kept = current(store, docs, clans, nowMs);
    // A partial shuffle of the pool's places: the cost of the count asked, not of the pool.
    std::vector<std::size_t> order(kept->open.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    Json::array_t out;
    for (std::size_t i = 0; i < order.size() && i < count; ++i) {
        const auto pick = std::uniform_int_distribution<std::size_t>(i, order.size() - 1)(rng);
        std::swap(order[i], order[pick]);
        out.push_back(kept->open[order[i]]);
    }
    return out;
}

} // namespace zorv::clans::leaderboard
