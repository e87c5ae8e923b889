#pragma once

#include "cards/card.h"
#include "proplayer/proplayer.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace zorv::clans {

class ClanProPlayer;

// The small figures of the clan screens.
struct ClanDisplay {
    enum class Activity { Recent, Days, Away };
    // Whole days since the member was last active: none (or a date ahead) recent, 1 or 2 days,
    // 3 or more away.
    static Activity activity(std::int64_t lastActiveSeconds, const QDateTime& now);
    static QString activityColor(Activity a);
    // "12/15".
    static QString membersText(std::int64_t count, std::int64_t capacity);
    // "12 (30:22)": wins, goals scored and conceded.
    static QString resultsText(std::int64_t wins, std::int64_t scored, std::int64_t diff);
    // "#7", or the localised "unranked" for 0.
    static QString rankText(std::int64_t rank);
    // The amount on the digit wheels: each wheel shows its row modulo 10, first wheel highest.
    static std::int64_t wheelAmount(const std::vector<int>& rows);
    // The age on the age wheel: the row modulo 100.
    static int wheelAge(int row) { return ((row % 100) + 100) % 100; }

    // "Joined 3 days ago", "Last active now": the moment said relative to now. Empty when the
    // server never stamped the moment (it stores 0 then), rather than "56 years ago".
    static QString joinedText(std::int64_t joiningSeconds,
                              const QDateTime& now = QDateTime::currentDateTimeUtc());
    static QString lastActiveText(std::int64_t lastActiveSeconds,
                                  const QDateTime& now = QDateTime::currentDateTimeUtc());

    // A member's card: his pro player's look and overall (the overall stands for every statistic,
    // shooting included), named after the member.
    static cards::Card memberCard(const ClanProPlayer& pro, const QString& lgn,
                                  const proplayer::CardReferences& refs);
};

} // namespace zorv::clans
