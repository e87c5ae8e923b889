/*
 * Turns a league's points into a rank with its prizes, and a daily place into a tier, from tables
 * held in code. Both lookups scan from the last row back and take the first whose lower bound
 * fits. buildRewardRanks derives its ladder from rankReward, so both show the same minimums, names
 * and images.
 */
#include "weekendleague/futchampmodel.h"

#include "sbc/challenge.h"
#include "weekendleague/championsrequirements.h"

#include <algorithm>

namespace zorv::weekendleague {

const std::vector<FutChampionsRank>& FutChampModel::rankTable() {
    // Rows must rise by fromPoints for the backward scan. The ladder samples 0 to 15 wins without
    // losses, so a row appears there only if a multiple of 4, at most 60, lies between its minimum
    // and the next row's.
    static const std::vector<FutChampionsRank> table = {
        {1, 0, "silver", "club", "82+"},
        {2, 16, "85+", "84+", "tots_champions"},
        {3, 24, "86+", "85+", "tots_champions_two"},
        {4, 28, "87+", "86+", "tots_champions_three"},
        {5, 32, "88+", "tots_champions_two", "pick_tots_champions_3"},
        {6, 36, "89+", "tots_champions_three", "pick_tots_champions_3"},
        {7, 40, "90+", "tots_champions", "all_tots_champions"},
        {8, 44, "91+", "pick_tots_champions_3", "all_tots_champions"},
        {9, 52, "92+", "all_tots_champions", "pick_tots_champions_3"},
        {10, 60, "93+", "all_tots_champions", "pick_tots_champions5"},
    };
    return table;
}

const std::array<QString, 10>& FutChampModel::rankNames() {
    static const std::array<QString, 10> names = {"Rank X", "Rank IX", "Rank VIII", "Rank VII", "Rank VI",
                                                  "Rank V", "Rank IV", "Rank III",  "Rank II",  "Rank I"};
    return names;
}

// With 7 wins and 3 losses the points are 31; the rows from 60 down to 32 are too high, so index 3
// (28 points) is taken: Rank VII, image reward7. The three lowest ranks share reward10.
draft::Reward FutChampModel::rankReward(int wins, int loses) {
    const int points = leaguePoints(wins, loses);
    const auto& table = rankTable();
    std::size_t index = 0;
    for (std::size_t i = table.size(); i-- > 0;) {
        if (table[i].fromPoints <= points) {
            index = i;
            break;
        }
    }
    const auto& row = table[index];
    draft::Reward reward;
    reward.img = index >= 3 ? QStringLiteral("reward%1").arg(10 - int(index)) : QStringLiteral("reward10");
    reward.name = rankNames()[index];
    reward.fromWins = row.fromPoints;
    reward.prize1 = draft::DraftPrize::pack(row.prize1);
    reward.prize2 = draft::DraftPrize::pack(row.prize2);
    reward.prize3 = draft::DraftPrize::pack(row.prize3);
    return reward;
}

RewardItems FutChampModel::placeReward(const rewards::RewardServices& rewards, int place) {
    struct Row {
        int fromWins;
        const char* prize2;
        const char* prize1;
    };
    // The columns follow Row, where prize2 stands before prize1. The rows must rise by place and
    // match `images` by index.
    static const Row rows[] = {{1, "players_100_84", "94+"},
                               {2, "players_100_81", "93+"},
                               {11, "players_50_84", "93+"},
                               {26, "players_50_81", "92+"},
                               {51, "players_30_81", "92+"}};
    static const char* const images[] = {"top1", "top10", "top25", "top50", "top100"};
    constexpr int count = int(std::size(rows));
    int index = 0;
    for (int i = count; i-- > 0;) {
        if (rows[i].fromWins <= place) {
            index = i;
            break;
        }
    }
    RewardItems tier;
    tier.fromWins = rows[index].fromWins;
    tier.prize1 = rewards::PackRewardItem::make(rewards, QString::fromLatin1(rows[index].prize1));
    tier.prize2 = rewards::PackRewardItem::make(rewards, QString::fromLatin1(rows[index].prize2));
    tier.prize3 = rewards::PackRewardItem::make(rewards, QStringLiteral("all_tots_champions"));
    tier.img = QString::fromLatin1(images[index]);
    // A tier ends one place before the next begins: place 30 falls in the row from 26, so the name
    // is Top 50 (51 - 1). The last tier ends at 100.
    const int last = index + 1 < count ? rows[index + 1].fromWins - 1 : 100;
    tier.name = QStringLiteral("Top %1").arg(last);
    return tier;
}

std::shared_ptr<sbc::SquadBuilderChallange> FutChampModel::makeChallenge() {
    auto challenge = std::make_shared<sbc::SquadBuilderChallange>();
    challenge->code = QStringLiteral("futchamp");
    challenge->tournamentCardImg = QStringLiteral("t0");
    challenge->requirements = {std::make_shared<FutAnyPlayersRequirement>(23),
                               std::make_shared<FutChampionsHealthyRequirements>(),
                               std::make_shared<FutChampionsNoSuspensionRequirements>()};
    return challenge;
}

// A rung spans from halfway to the rung before up to halfway to the next, with its own minimum at
// 0.5. For from 28, prev 24 and next 32 the span is 26 to 30: 27 gives 0.25, 29 gives 0.75, and 30
// belongs to the next rung. When the first rung starts at 0, its lower half is empty and the first
// division is not reached.
std::optional<double> FutRewardRank::computeBias(int points, int from, int prev, int next, bool first) {
    const double lower = first ? 0.0 : (prev + from) / 2.0;
    if (lower <= points && points < from) return (points - lower) / (from - lower) * 0.5;
    const double upper = from + (next - from) / 2.0;
    if (from <= points && points < upper) return 0.5 + (points - from) / (upper - from) * 0.5;
    return std::nullopt;
}

std::vector<FutRewardRank> buildRewardRanks(int wins, int loses) {
    std::vector<draft::Reward> ranks;
    // Neighbouring win counts of the same rank collapse into one rung: 0 to 3 wins give Rank X, 4
    // wins open Rank IX.
    for (int w = 0; w <= 15; ++w) {
        auto reward = FutChampModel::rankReward(w, 0);
        if (ranks.empty() || ranks.back().name != reward.name) ranks.push_back(std::move(reward));
    }
    const int top = ranks.back().fromWins.value_or(0);
    // The last rung's span ends at 60.5, so 61 points uncapped would match no rung and leave the
    // ladder without a marker.
    const int points = std::min(leaguePoints(wins, loses), top);
    std::vector<FutRewardRank> out;
    const int count = int(ranks.size());
    int current = 0;
    for (int i = 0; i < count; ++i) {
        const int from = ranks[i].fromWins.value_or(0);
        const int prev = i == 0 ? 0 : ranks[i - 1].fromWins.value_or(0);
        const int next = i + 1 < count ? ranks[i + 1].fromWins.value_or(0) : from + 1;
        FutRewardRank rung;
        rung.reward = ranks[i];
        rung.first = i == 0;
        rung.last = i == count - 1;
        rung.bias = FutRewardRank::computeBias(points, from, prev, next, rung.first);
        rung.completed = points >= from;
        rung.index = i;
        // The minimums rise, so the last hit is the highest rank reached.
        if (from <= points) current = i;
        out.push_back(std::move(rung));
    }
    out[current].current = true;
    return out;
}

// The goals against are derived: 21 scored with a diff of 9 prints 21:12.
QString totalText(int wins, int loses, int scored, int diff) {
    return QStringLiteral("%1 - %2  (%3:%4)").arg(wins).arg(loses).arg(scored).arg(scored - diff);
}

QString leagueClaimKey(std::int64_t leagueId) {
    return QStringLiteral("weekendleague_rank_%1").arg(leagueId);
}

// The different prefixes keep a league id and a day of the same number from sharing a claim.
QString dayClaimKey(std::int64_t day) {
    return QStringLiteral("weekendleague_day_%1").arg(day);
}

} // namespace zorv::weekendleague
