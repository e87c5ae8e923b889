/*
 * Draws three different daily objectives from one random stream seeded with the day number, so the
 * same day yields the same kinds, modes and targets. The kinds are picked first, then each kind
 * takes its details from that same stream. The order of the draws is therefore part of the result:
 * an added, dropped or moved draw changes everything drawn after it. Each objective joins
 * localized texts with the checker that later judges events for it.
 */
#include "seasons/dailyobjectives.h"

#include "base/javarandom.h"
#include "base/localization.h"
#include "seasons/eventcheckers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorv::seasons {

namespace {

const QString kSeasonsTable = QStringLiteral("LocalizableSeasons");

// Both fields come from one draw, so the mode named in the description is the one the checker
// accepts.
struct RandomModeResult {
    std::vector<MatchType> matchTypes;
    QString mode;
};

// Uses exactly one draw. Draft is the only outcome that accepts two match types, offline and
// online.
RandomModeResult drawMode(base::JavaRandom& random) {
    switch (random.nextInt(3)) {
    case 0:
        return {{MatchType::DRAFT_OFFLINE, MatchType::DRAFT_ONLINE}, QStringLiteral("Draft")};
    case 1:
        return {{MatchType::FUT_CHAMPIONS_ONLINE}, base::Localization::text(QStringLiteral("fut_champions"))};
    default:
        return {{MatchType::FRIENDLY}, base::Localization::text(QStringLiteral("friendly_match"))};
    }
}

QString describe(const char* key, const QVariantList& args) {
    const QString k = QString::fromLatin1(key);
    const QString pattern = base::Localization::has(k, kSeasonsTable)
                                ? base::Localization::text(k, kSeasonsTable)
                                : QStringLiteral("bla");
    return base::Localization::formatPattern(pattern, args);
}

} // namespace

std::vector<SeasonObjectivePtr> DailyObjectivesDao::dailyObjectives(std::int64_t day, std::int64_t season) {
    // The sign is dropped for the seed only: days 5 and -5 draw alike, but their codes differ
    // because the suffix keeps the sign.
    base::JavaRandom random(static_cast<std::uint64_t>(std::llabs(day)));
    // The draw indexes this array, so reordering the entries changes which objectives a given day
    // gets.
    constexpr std::array kAll{DailyObjectiveType::DAILY_WIN_MATCHES, DailyObjectiveType::DAILY_SCORE_GOALS,
                              DailyObjectiveType::DAILY_MADE_SBC, DailyObjectiveType::DAILY_OPEN_PACKS};
    std::vector<DailyObjectiveType> kinds;
    // A repeated kind is thrown away but has still used up a draw. Draws 2, 2, 0, 3 give SBC,
    // matches and packs after four steps.
    while (kinds.size() < 3) {
        const auto kind = kAll[static_cast<std::size_t>(random.nextInt(4))];
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }

    // Built on the first call and shared by every objective returned since.
    static const SeasonRewardItemPtr kReward = makeReward(SeasonRewardItem::pack(QStringLiteral("86+")));
    const QString suffix = QString::number(day) + "_s" + QString::number(season);
    const auto name = [](const char* key) {
        return base::Localization::text(QString::fromLatin1(key), kSeasonsTable);
    };

    std::vector<SeasonObjectivePtr> out;
    for (const auto kind : kinds) {
        switch (kind) {
        case DailyObjectiveType::DAILY_WIN_MATCHES: {
            const auto mode = drawMode(random);
            // Six to 13 matches. The mode must be drawn before the target, or both change for the
            // day.
            const auto total = random.nextInt(8) + 6;
            out.push_back(std::make_shared<SeasonObjective>(
                "day_win" + suffix, 500, name("season_daily_play_name"), kReward, total,
                describe("season_daily_play_desc", {total, mode.mode}),
                std::make_shared<PlayWithModeEventChecker>(mode.matchTypes)));
            break;
        }
        case DailyObjectiveType::DAILY_SCORE_GOALS: {
            const auto mode = drawMode(random);
            // Steps of ten from 10 to 50: a draw of 3 gives 40 goals.
            const auto total = random.nextInt(5) * 10 + 10;
            out.push_back(std::make_shared<SeasonObjective>(
                "day_score" + suffix, 500, name("season_daily_score_name"), kReward, total,
                describe("season_daily_score_desc", {total, mode.mode}),
                std::make_shared<GoalsWithModeEventChecker>(mode.matchTypes)));
            break;
        }
        case DailyObjectiveType::DAILY_MADE_SBC: {
            // Two or three challenges, with no mode draw, so this kind uses one draw where the
            // match kinds use two.
            const auto total = random.nextInt(2) + 2;
            out.push_back(std::make_shared<SeasonObjective>(
                "day_sbc" + suffix, 500, name("season_daily_sbc_name"), kReward, total,
                describe("season_daily_sbc_desc", {total}), std::make_shared<SBCFinishChecker>()));
            break;
        }
        case DailyObjectiveType::DAILY_OPEN_PACKS: {
            // Steps of five from 5 to 50: a draw of 9 gives 50 packs.
            const auto total = random.nextInt(10) * 5 + 5;
            out.push_back(std::make_shared<SeasonObjective>(
                "day_pack" + suffix, 500, name("season_daily_pack_name"), kReward, total,
                describe("season_daily_pack_desc", {total}), std::make_shared<PackOpenChecker>()));
            break;
        }
        }
    }
    return out;
}

} // namespace zorv::seasons
