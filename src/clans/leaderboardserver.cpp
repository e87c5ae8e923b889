#include "clans/leaderboardserver.h"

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

} // namespace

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

ClanStanding SeasonStandings::standing(backend::Store& store, backend::DocumentStore& docs,
                                       const std::function<std::vector<RankableClan>()>& clans,
                                       const std::string& clanId, std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    std::vector<std::string> read{"Clans"};
    for (std::int64_t day = std::max<std::int64_t>(0, season.firstDay); day <= season.lastDay; ++day)
        read.push_back("ChampDays/" + std::to_string(day) + "/players");
    const backend::CollectionStamp stamp = store.collectionStamp(read);
    if (!m_kept || m_firstDay != season.firstDay || !(m_stamp == stamp)) {
        const auto all = clans();
        const auto ranked = rankClans(docs, all, season.firstDay, season.lastDay);
        m_byClan.clear();
        for (std::size_t i = 0; i < ranked.size(); ++i)
            m_byClan[clanIdOf(*ranked[i].clan)] = {std::int64_t(i) + 1, ranked[i].results, ranked[i].members};
        m_kept = true;
        m_firstDay = season.firstDay;
        m_stamp = stamp;
    }
    const auto it = m_byClan.find(clanId);
    return it == m_byClan.end() ? ClanStanding{} : it->second;
}

Json seasonPage(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, const Json& payload,
                const std::optional<std::string>& callerClanId, std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    const auto ranked = rankClans(docs, clans, season.firstDay, season.lastDay);
    const auto pages = std::int64_t(ranked.size() + kPageSize - 1) / kPageSize;

    // A page before the first is the first; a number too large for a signed word is past the end
    // like any other, and answers as the page just past it. A page that is not a whole number is
    // no page asked: the board answers as for none, so the reader's fault goes unanswered.
    backend::PayloadReader in(payload);
    const auto asked = in.maybeInteger("pageNum", {.min = 0, .below = 0, .above = pages});
    std::int64_t page = 0;
    if (asked) {
        page = *asked;
    } else if (callerClanId) {
        for (std::size_t i = 0; i < ranked.size(); ++i)
            if (clanIdOf(*ranked[i].clan) == *callerClanId) {
                page = std::int64_t(i) / kPageSize;
                break;
            }
    }

    Json list = Json::array();
    if (page < pages)
        for (std::int64_t i = page * kPageSize;
             i < std::min<std::int64_t>((page + 1) * kPageSize, ranked.size()); ++i)
            list.push_back(entryWithResults(ranked[std::size_t(i)], i + 1));
    return Json{{"res", 0},
                {"clans", list},
                {"pageNum", page},
                {"seasonNum", season.number},
                {"remainingSeconds", season.remainingSeconds}};
}

Json dailyTop100(backend::DocumentStore& docs, const std::vector<RankableClan>& clans, std::int64_t nowMs) {
    const std::int64_t yesterday = weekendleague::championsDayNumber(floorDiv(nowMs, 1000)) - 1;
    const auto ranked = rankClans(docs, clans, yesterday, yesterday);
    Json top = Json::array();
    for (std::size_t i = 0; i < ranked.size() && i < kDailyTopCount; ++i) {
        const Json& e = ranked[i].clan->entry;
        top.push_back(Json{{"name1", e.value("name1", Json(0))},
                           {"name2", e.value("name2", Json(0))},
                           {"badge1", e.value("badge1", Json("0"))},
                           {"badge2", e.value("badge2", Json("0"))},
                           {"badge3", e.value("badge3", Json("0"))},
                           {"wins", ranked[i].results.wins},
                           {"scored", ranked[i].results.scored},
                           {"diff", ranked[i].results.diff},
                           {"pos", std::int64_t(i) + 1}});
    }
    return Json{{"res", 0}, {"ranks", Json{{"day", yesterday}, {"top100", top}}}};
}

} // namespace zorv::clans::leaderboard
