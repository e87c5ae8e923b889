/*
 * Answers the clan leaderboard requests from the per-day result tables. The clock in milliseconds
 * becomes a league day and the day a season, whose first day is the key for the season's count,
 * rows and standings. Ranks are not stored in the rows: they are counted up from the offset of the
 * page read, so they rely on the tables returning rows best first.
 */
#include "clans/leaderboardserver.h"

#include "backend/payloadreader.h"
#include "weekendleague/championsfunctions.h"

#include <algorithm>

namespace zorv::clans::leaderboard {

namespace {

// Rounds down where plain division rounds towards zero: -1 ms over 1000 gives -1, not 0, so a
// moment before the epoch falls in the second before it. Needs a positive `b`.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Fills a copy, and the table's rank and results replace whatever the stored entry has under those
// keys.
Json entryWithResults(const BoardRow& row, std::int64_t rank) {
    Json entry = row.entry;
    entry["rank"] = rank;
    entry["wins"] = row.results.wins;
    entry["scored"] = row.results.scored;
    entry["diff"] = row.results.diff;
    return entry;
}

Json topEntry(const BoardRow& row, std::int64_t pos) {
    const Json& e = row.entry;
    return Json{{"name1", e.value("name1", Json(0))},
                {"name2", e.value("name2", Json(0))},
                {"badge1", e.value("badge1", Json("0"))},
                {"badge2", e.value("badge2", Json("0"))},
                {"badge3", e.value("badge3", Json("0"))},
                {"wins", row.results.wins},
                {"scored", row.results.scored},
                {"diff", row.results.diff},
                {"pos", pos}};
}

} // namespace

ClanSeason clanSeasonAt(std::int64_t secondsSinceEpoch) {
    const std::int64_t today = weekendleague::championsDayNumber(secondsSinceEpoch);
    ClanSeason season;
    season.firstDay = seasonFirstDayOf(today);
    // Numbers start at 1: a first day one season length after kFirstSeasonDay gives 2.
    season.number = (season.firstDay - kFirstSeasonDay) / kSeasonDays + 1;
    season.lastDay = season.firstDay + kSeasonDays - 1;
    season.remainingSeconds = leagueDayEndMs(season.lastDay) / 1000 - secondsSinceEpoch;
    return season;
}

Json seasonPage(ClanBoardTables& boards, const Json& payload, const std::optional<std::string>& callerClanId,
                std::int64_t nowMs) {
    const ClanSeason season = clanSeasonAt(floorDiv(nowMs, 1000));
    const std::int64_t total = boards.seasonClans(season.firstDay);
    // Rounds up: 21 clans fill 3 pages, and no clans make 0 pages, so even page 0 is then empty.
    const std::int64_t pages = (total + kPageSize - 1) / kPageSize;
    // A page before the first is the first; a number too large for a signed word is past the end
    // like any other, and answers as the page just past it. A page that is not a whole number is
    // no page asked: the board answers as for none, so the reader's fault goes unanswered.
    backend::PayloadReader in(payload);
    const auto asked = in.maybeInteger("pageNum", {.min = 0, .below = 0, .above = pages});
    std::int64_t page = 0;
    // Ranks start at 1, so rank 10 is on page 0 and rank 11 on page 1. Rank 0 means no result and
    // leaves page 0.
    if (asked)
        page = *asked;
    else if (callerClanId)
        if (const auto rank = boards.seasonStanding(season.firstDay, *callerClanId).rank; rank > 0)
            page = (rank - 1) / kPageSize;
    Json list = Json::array();
    if (page < pages) {
        // Page 2 starts from 20, and its first row gets rank 21.
        std::int64_t rank = page * kPageSize;
        for (const auto& row : boards.seasonRows(season.firstDay, page * kPageSize, kPageSize))
            list.push_back(entryWithResults(row, ++rank));
    }
    return Json{{"res", 0},
                {"clans", list},
                {"pageNum", page},
                {"seasonNum", season.number},
                {"remainingSeconds", season.remainingSeconds}};
}

Json dailyTop100(ClanBoardTables& boards, std::int64_t nowMs) {
    const std::int64_t yesterday = weekendleague::championsDayNumber(floorDiv(nowMs, 1000)) - 1;
    Json top = Json::array();
    // On day 0 there is no earlier day to read; the list stays empty and the answer still
    // succeeds.
    if (yesterday >= 0) {
        std::int64_t pos = 0;
        for (const auto& row : boards.dayRows(yesterday, kDailyTopCount))
            top.push_back(topEntry(row, ++pos));
    }
    return Json{{"res", 0}, {"ranks", Json{{"day", yesterday}, {"top100", top}}}};
}

ClanStanding seasonStanding(ClanBoardTables& boards, const std::string& clanId, std::int64_t nowMs) {
    return boards.seasonStanding(clanSeasonAt(floorDiv(nowMs, 1000)).firstDay, clanId);
}

} // namespace zorv::clans::leaderboard
