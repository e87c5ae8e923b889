#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::draftmaster {

// One division of the ranked ladder: the points total that completes it and what completing it
// pays. Division 10 is where every player starts, division 1 the top.
struct DraftMasterRank {
    int division = 0;
    int points = 0;
    std::int64_t coins = 0;
    QString prize2; // pack codes
    QString prize3;

    // Division 1 first; built anew on every call.
    static std::vector<DraftMasterRank> ranks();
    // The row of a division 1..10; nothing outside.
    static std::optional<DraftMasterRank> rankOfDivision(int division);
    const QString& getPrize2() const { return prize2; }
    const QString& getPrize3() const { return prize3; }
};

// One row of the home screen's ladder.
struct DraftMasterDivision {
    bool currentRank = false;
    std::optional<int> pointsNeeded;
    std::optional<DraftMasterRank> draftMasterRank;
    // Where the player's marker sits in the row's bar, 0..1 with the threshold at 0.5; absent when
    // the points fall outside the row.
    std::optional<float> pointBias;
    bool last = false;
    bool claimed = false;
    bool finished = false;

    int division() const { return draftMasterRank ? draftMasterRank->division : 0; }
    // Rows are the same row when the division, the marker and the two flags agree.
    bool operator==(const DraftMasterDivision& other) const {
        return division() == other.division() && pointBias == other.pointBias && claimed == other.claimed &&
               finished == other.finished;
    }
};

// The ladder for `points`, with `storedDivision` the division being played: division 10 first.
std::vector<DraftMasterDivision> divisionList(int points, int storedDivision);

// Whether the stored division is completed (never for division 0, the restart state).
bool isDivisionCompleted(int points, int storedDivision);

// The points a decided match books: the higher score wins (3), a lower one loses (1); equal
// scores go to the faster draft; equal times too draw (2).
int pointsForResult(std::int64_t myOverall, std::int64_t opponentOverall, std::int64_t myTime,
                    std::int64_t opponentTime);
// The localisation key of a booked result.
QString resultKey(int pointsDif);

// "1512 (+12)", "1488 (-12)", or the rating and one blank when it did not change.
QString eloRatingText(std::int64_t eloRating, std::int64_t eloDiff);
// The rating line, a line break, then `pointsLine` (the filled "draftmaster_points") and the
// points the match won.
QString pointsChangeText(std::int64_t eloRating, std::int64_t eloDiff, const QString& pointsLine,
                         int pointsDif);

// "m:ss" of a draft time; "0:00" below one second.
QString formatDraftTime(std::int64_t seconds);

// The longest time the score view waits for the opponent's squad: what the opponent may still
// draft, plus a margin, for a draft of `seconds` (0..120).
int maxSecondsWaiting(int seconds);

// The draft clock and the wait for the opponent, shared by the device and the server.
inline constexpr int kDraftSeconds = 120;
inline constexpr int kWaitMargin = 15;
inline constexpr int kLongestWait = kDraftSeconds + kWaitMargin;

inline const QString kDraftMasterLeaderboard = QStringLiteral("BestDraftMaster25");

} // namespace zorv::draftmaster
