/*
 * Holds the ladder of ten divisions and the arithmetic and texts built on it. A match result
 * becomes points, the points total is measured against the thresholds, and the ladder rows get
 * their state and marker from the same table. The functions keep no state, so the caller supplies
 * the total and the stored division each time.
 */
#include "draftmaster/draftmasterrank.h"

#include <algorithm>

namespace zorv::draftmaster {

std::vector<DraftMasterRank> DraftMasterRank::ranks() {
    return {
        {1, 375, 110000, QStringLiteral("92+"), QStringLiteral("pick5")},
        {2, 315, 100000, QStringLiteral("91+"), QStringLiteral("pick5")},
        {3, 260, 90000, QStringLiteral("90+"), QStringLiteral("pick5")},
        {4, 210, 80000, QStringLiteral("89+"), QStringLiteral("pick5")},
        {5, 165, 70000, QStringLiteral("88+"), QStringLiteral("pick5")},
        {6, 125, 60000, QStringLiteral("87+"), QStringLiteral("pick4")},
        {7, 90, 50000, QStringLiteral("86+"), QStringLiteral("pick4")},
        {8, 60, 45000, QStringLiteral("85+"), QStringLiteral("pick3")},
        {9, 35, 40000, QStringLiteral("84+"), QStringLiteral("pick3")},
        {10, 15, 30000, QStringLiteral("83+"), QStringLiteral("pick2")},
    };
}

std::optional<DraftMasterRank> DraftMasterRank::rankOfDivision(int division) {
    if (division < 1 || division > 10) return std::nullopt;
    // The table is in division order without gaps, so division d sits at index d - 1; reordering
    // the rows would break this.
    return ranks()[static_cast<size_t>(division - 1)];
}

std::vector<DraftMasterDivision> divisionList(int points, int storedDivision) {
    auto table = DraftMasterRank::ranks();
    // Lowest threshold first, so i - 1 and i + 1 below are the next easier and next harder
    // division.
    std::reverse(table.begin(), table.end());
    const int n = static_cast<int>(table.size());
    std::vector<DraftMasterDivision> rows;
    rows.reserve(table.size());
    const float p = static_cast<float>(points);
    for (int i = 0; i < n; ++i) {
        const int f = table[static_cast<size_t>(i)].points;
        DraftMasterDivision row;
        row.pointsNeeded = std::max(f - points, 0);
        row.draftMasterRank = table[static_cast<size_t>(i)];
        // Rows below the stored division count as claimed: with 8 stored, i < 2 marks divisions 10
        // and 9. This differs from finished, which looks only at the points.
        row.claimed = i < 10 - storedDivision;
        row.finished = f <= points;
        row.last = i == n - 1;
        // The bar of a row reaches halfway to each neighbour's threshold; the marker's position
        // is measured in single precision, as the bar is drawn.
        const float ff = static_cast<float>(f);
        // For threshold 60 between 35 and 90, the row runs from 47.5 to 75. The next row starts at
        // that same 75, so a total lands in one row only.
        const float lower =
            i == 0 ? 0.0f : ff - (ff - static_cast<float>(table[static_cast<size_t>(i - 1)].points)) / 2.0f;
        const float next = i == n - 1 ? ff : static_cast<float>(table[static_cast<size_t>(i + 1)].points);
        // The last row has no upper half: upper equals ff, so the second branch cannot hold,
        // nothing is divided by zero, and 375 points or more show no marker.
        const float upper = ff + (next - ff) / 2.0f;
        // In the row of threshold 60, 50 points give 2.5 / 12.5 * 0.5 = 0.1, and 66 points give
        // 0.5 + 6 / 15 * 0.5 = 0.7.
        if (lower <= p && points < f)
            row.pointBias = (p - lower) / (ff - lower) * 0.5f;
        else if (points >= f && p < upper)
            row.pointBias = 0.5f + (p - ff) / (upper - ff) * 0.5f;
        // Keeps the marker off the very start of the ladder: 3 points would give 0.1 and are
        // lifted to 0.12, while 4 give 0.13 and stay.
        if (i == 0 && points < f && row.pointBias && *row.pointBias < 0.12f) row.pointBias = 0.12f;
        rows.push_back(std::move(row));
    }
    return rows;
}

bool isDivisionCompleted(int points, int storedDivision) {
    const auto rank = DraftMasterRank::rankOfDivision(storedDivision);
    // Reaching the threshold exactly is enough: 15 points complete division 10.
    return rank && points >= rank->points;
}

int pointsForResult(std::int64_t myOverall, std::int64_t opponentOverall, std::int64_t myTime,
                    std::int64_t opponentTime) {
    if (myOverall != opponentOverall) return myOverall > opponentOverall ? 3 : 1;
    // Less time wins, so the two players' calls, with the arguments swapped, give 3 and 1, or 2
    // and 2.
    if (myTime != opponentTime) return myTime < opponentTime ? 3 : 1;
    return 2;
}

QString resultKey(int pointsDif) {
    if (pointsDif == 3) return QStringLiteral("you_win");
    if (pointsDif == 1) return QStringLiteral("not_this_time");
    return QStringLiteral("draw");
}

QString eloRatingText(std::int64_t eloRating, std::int64_t eloDiff) {
    if (eloDiff > 0) return QStringLiteral("%1 (+%2)").arg(eloRating).arg(eloDiff);
    // A negative number brings its own minus sign, so only the gain above needs a written sign.
    if (eloDiff < 0) return QStringLiteral("%1 (%2)").arg(eloRating).arg(eloDiff);
    return QString::number(eloRating) + QLatin1Char(' ');
}

QString pointsChangeText(std::int64_t eloRating, std::int64_t eloDiff, const QString& pointsLine,
                         int pointsDif) {
    return QStringLiteral("Elo rating: ") + eloRatingText(eloRating, eloDiff) + QLatin1Char('\n') +
           pointsLine + QStringLiteral(" (+%1)").arg(pointsDif);
}

QString formatDraftTime(std::int64_t seconds) {
    if (seconds < 1) return QStringLiteral("0:00");
    // Seconds are padded to two digits and minutes are not split into hours: 125 gives 2:05 and
    // 3600 gives 60:00.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int maxSecondsWaiting(int seconds) {
    // A draft of 45 seconds waits 120 - 45 + 15 = 90. Clamping keeps the result between 15 and
    // 135, even for a negative or overlong time.
    return kDraftSeconds - std::clamp(seconds, 0, kDraftSeconds) + kWaitMargin;
}

} // namespace zorv::draftmaster
