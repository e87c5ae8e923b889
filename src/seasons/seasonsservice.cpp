/*
 * Puts together the objective groups of a season and answers questions about season codes, cards
 * and days. objectiveGroups() lists the groups added from packages first, then a daily group
 * computed from the day number, then the built-in ones. Season numbers are folded into 1 to 8
 * before they index a table or select groups. The make functions all go through templateGroup(),
 * which gives each group a card reward and one objective with a pack reward. builtInCodes() and
 * isDailyShapedCode() tell the content sink which codes a package may not use.
 */
#include "seasons/seasonsservice.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/logging.h"
#include "seasons/dailyobjectives.h"
#include "seasons/eventcheckers.h"

#include <QDebug>
#include <QRegularExpression>

namespace zorv::seasons {

namespace {
const QString kSeasonsTable = QStringLiteral("LocalizableSeasons");
// Applied twice in a template group: once to the objective and once to the group around it.
constexpr std::int64_t kTemplateXP = 1000;
} // namespace

QString seasonText(const QString& key) {
    return base::Localization::text(key, kSeasonsTable);
}

QString seasonFormat(const QString& key, const QVariantList& args) {
    return base::Localization::format(key, args, kSeasonsTable);
}

// Seasons 1 to 7 stay as they are and everything else becomes 8, so 0, 9 and -3 all give 8.
// Callers rely on this range when they index eight-entry tables with the result minus 1.
std::int64_t SeasonsService::normalizedSeason(std::int64_t season) {
    return season >= 1 && season <= 7 ? season : 8;
}

// New groups go in front of those added earlier and keep their own order: adding B, C to a list
// holding A gives B, C, A. Nothing is checked for duplicates here; the content sink drops repeated
// records before it calls.
void SeasonsService::addAdditionalSeasonGroupObjectives(std::int64_t seasonNum,
                                                        const SeasonObjectiveGroups& groups) {
    qCDebug(lc::seasons).noquote() << "addAdditionalSeasonGroupObjectives" << seasonNum;
    auto& list = additionalObjectivesGroups[seasonNum];
    list.insert(list.begin(), groups.begin(), groups.end());
    qCDebug(lc::seasons).noquote() << "additionalObjectivesGroups" << seasonNum << list.size();
}

SeasonObjectiveGroups SeasonsService::objectiveGroups(std::int64_t season) const {
    return objectiveGroups(season, dayNumber());
}

// The seed moves the day number by 1500 for each season, so the same day gives different seasons
// different seeds. For season 3 on day 100 it is 100 + 4500 = 4600, the code is "daily3_4600" and
// the pack is kPacks[2], "84+".
SeasonObjectiveGroupPtr SeasonsService::dailyGroup(std::int64_t season, std::int64_t dayNumber) {
    static const char* const kPacks[] = {"83+", "83+", "84+", "84+", "85+", "86+", "88+", "88+"};
    const auto s = normalizedSeason(season);
    std::int64_t seed = 0;
    // The day number comes from the caller and may be near the limit of the type, where a plain
    // signed addition would be undefined behaviour. The product is at most 12000 and cannot
    // overflow.
    if (__builtin_add_overflow(dayNumber, 1500 * s, &seed))
        base::fatalStop("Zorv_Games_25/SeasonsService: day number overflow");
    return std::make_shared<SeasonObjectiveGroup>(
        "daily" + QString::number(s) + "_" + QString::number(seed), 1200,
        seasonText(QStringLiteral("seasons_daily")), seasonText(QStringLiteral("seasons_daily_desc")),
        makeReward(SeasonRewardItem::pack(QString::fromLatin1(kPacks[s - 1]))),
        DailyObjectivesDao::dailyObjectives(seed, s));
}

// Works on a copy of the stored list, so the daily and built-in groups appended here do not pile
// up in additionalObjectivesGroups from call to call.
SeasonObjectiveGroups SeasonsService::objectiveGroups(std::int64_t season, std::int64_t dayNumber) const {
    const auto s = normalizedSeason(season);
    SeasonObjectiveGroups result;
    if (const auto it = additionalObjectivesGroups.find(s); it != additionalObjectivesGroups.end())
        result = it->second;
    result.push_back(dailyGroup(s, dayNumber));
    auto builtIn = builtInGroups(s);
    result.insert(result.end(), builtIn.begin(), builtIn.end());
    return result;
}

// The eight ids stand in season order, and a season outside 1 to 7 takes the last one.
std::int64_t SeasonsService::seasonMainCardId(std::int64_t season) {
    static const std::int64_t kIds[] = {300274, 318745, 319141, 319483, 322056, 322250, 323112, 326923};
    return kIds[normalizedSeason(season) - 1];
}

// Ids can repeat (318442 and 319492 each occur twice), so the size is not the number of distinct
// cards.
const std::vector<std::int64_t>& SeasonsService::seasonCardIds() {
    static const std::vector<std::int64_t> kIds{
        300556, 300555, 318444, 318442, 318446, 318445, 300403, 300274, 318442, 318443, 318448,
        318550, 318551, 318739, 318744, 318740, 318741, 318742, 318743, 300214, 318745, 319107,
        319095, 319100, 319093, 319102, 319110, 319109, 319127, 319121, 319142, 319141, 319492,
        319493, 319494, 319483, 319387, 319287, 319288, 319247, 319485, 319484, 319487, 319490,
        319486, 319491, 319489, 319492, 322104, 322105, 322251, 322183, 322181, 322294, 322304,
        322310, 322309, 322308, 322307, 322402, 322440, 322730, 322781, 323288, 323283, 323113,
        323115, 323117, 323343, 324363, 324364, 324353, 325433, 325428, 325455, 326500, 326498,
        326492, 326854, 326851, 326850, 326519, 326552, 326684, 326682, 326681, 326676, 326857,
        326856, 324375, 322967, 326925, 326910, 326923, 326922, 326921, 326913, 326911, 326916,
        326918, 326908, 326917, 326914, 326905, 326907, 326901, 326904, 326894, 326903, 326895,
        326902, 326897, 326900, 326892, 326896, 326891, 326899, 326893, 326932, 326931, 326929};
    return kIds;
}

std::int64_t SeasonsService::dayNumber(const QDateTime& now) {
    // Parsed once, on first use. The explicit zero offset puts the change of day at midnight UTC,
    // whatever the device's time zone.
    static const QDateTime kEpoch = [] {
        const auto epoch = QDateTime::fromString(QStringLiteral("2024-07-20T00:00:00+00:00"), Qt::ISODate);
        if (!epoch.isValid()) base::fatalStop("Zorv_Games_25/SeasonsService: bad season epoch");
        return epoch;
    }();
    // Whole days: a partial day does not count, on either side of the epoch.
    return kEpoch.secsTo(now) / 86400;
}

// Takes a group's own card before those of its objectives and copies the items. Rewards that are
// null or not cards are skipped, and a card paid in two places appears twice.
std::vector<SeasonRewardItem> SeasonsService::cardRewards(const SeasonObjectiveGroups& groups) {
    std::vector<SeasonRewardItem> out;
    for (const auto& g : groups) {
        if (g->rewardItem && g->rewardItem->isCard()) out.push_back(*g->rewardItem);
        for (const auto& o : g->objectives)
            if (o->rewardItem && o->rewardItem->isCard()) out.push_back(*o->rewardItem);
    }
    return out;
}

// Covers the group codes dailyGroup() makes, including a minus sign for a negative seed.
// "daily3_4600" and "day_win12_s3" match; "daily_4600" does not, because digits must follow
// "daily". The anchors keep a longer code that merely contains such a part from matching.
bool SeasonsService::isDailyShapedCode(const QString& code) {
    static const QRegularExpression kShape(
        QStringLiteral("^(daily\\d+_-?\\d+|day_(win|score|sbc|pack)-?\\d+(_s\\d+)?)$"));
    return kShape.match(code).hasMatch();
}

// Builds the groups of all seasons once and keeps just their codes, for groups and objectives
// alike. Later calls return the same set, so the reference stays valid.
const QSet<QString>& SeasonsService::builtInCodes() {
    static const QSet<QString> kCodes = [] {
        QSet<QString> codes;
        for (int s = 1; s <= kSeasonCount; ++s) {
            for (const auto& g : builtInGroups(s)) {
                codes.insert(g->groupCode);
                for (const auto& o : g->objectives)
                    codes.insert(o->code);
            }
        }
        return codes;
    }();
    return kCodes;
}

// ---- templates ----

namespace {

// The objective's code is the group's code plus the suffix: "x" with "_quiz" gives "x_quiz". pack
// rewards the objective and cardId the whole group. Since progress is found by code, changing a
// suffix would cut a player off from stored progress.
SeasonObjectiveGroupPtr templateGroup(const QString& code, const char* suffix, std::int64_t count,
                                      const QString& pack, const QString& title, std::int64_t cardId,
                                      QString name, QString description, EventCheckerPtr checker) {
    auto objective = std::make_shared<SeasonObjective>(
        code + QString::fromLatin1(suffix), kTemplateXP, std::move(name),
        makeReward(SeasonRewardItem::pack(pack)), count, std::move(description), std::move(checker));
    return std::make_shared<SeasonObjectiveGroup>(
        code, kTemplateXP, title, seasonText(QStringLiteral("season_complete_objectives")),
        makeReward(SeasonRewardItem::card(cardId)), std::vector<SeasonObjectivePtr>{std::move(objective)});
}

EventCheckerPtr fun(std::int64_t (*f)(const SeasonObjectiveEvent&)) {
    return std::make_shared<EventCheckerFun>(f);
}

} // namespace

// The 10 in the description is fixed; count goes only into the objective.
SeasonObjectiveGroupPtr SeasonsService::makeQuizGroup(const QString& code, std::int64_t count,
                                                      const QString& pack, const QString& title,
                                                      std::int64_t cardId) {
    return templateGroup(code, "_quiz", count, pack, title, cardId, seasonText("season_quiz"),
                         seasonFormat("season_quiz_desc", {10}), fun(SeasonObjectiveHelper::duelOverNine));
}

// The number is cast to qint64 because QVariant has no constructor for long, which std::int64_t
// can be.
SeasonObjectiveGroupPtr SeasonsService::makeSilverGroup(const QString& code, std::int64_t count,
                                                        const QString& pack, const QString& title,
                                                        std::int64_t cardId) {
    return templateGroup(code, "_silver", count, pack, title, cardId, seasonText("season_silver_selection"),
                         seasonFormat("season_silver_selection_desc", {qint64(count)}),
                         std::make_shared<SquadEventChecker>(std::make_shared<WinWith2SilverChecker>()));
}

// nationKey is translated for display only; the checker compares by nationId, so the language in
// use does not affect progress.
SeasonObjectiveGroupPtr SeasonsService::makeNationWinGroup(const QString& code, std::int64_t count,
                                                           const QString& pack, const QString& title,
                                                           std::int64_t cardId, std::int64_t nationId,
                                                           const QString& nationKey) {
    const QString nation = base::Localization::text(nationKey);
    return templateGroup(code, "_nation", count, pack, title, cardId, nation,
                         seasonFormat("season_win_friendly", {nation}),
                         std::make_shared<SquadEventChecker>(
                             std::make_shared<OneNationWinChecker>(MatchType::FRIENDLY, nationId)));
}

// leagueName is shown as given, without translation, unlike the nation template's key. The checker
// works from leagueId.
SeasonObjectiveGroupPtr SeasonsService::makeLeagueWinGroup(const QString& code, std::int64_t count,
                                                           const QString& pack, const QString& title,
                                                           std::int64_t cardId, std::int64_t leagueId,
                                                           const QString& leagueName) {
    // The league template keeps the nation template's suffix: stored progress is found by it.
    return templateGroup(code, "_nation", count, pack, title, cardId, leagueName,
                         seasonFormat("season_win_friendly", {leagueName}),
                         std::make_shared<SquadEventChecker>(
                             std::make_shared<OneLeagueWinChecker>(MatchType::FRIENDLY, leagueId)));
}

// count is used twice, as the number in the description and as the objective's count, so the text
// and the goal agree.
SeasonObjectiveGroupPtr SeasonsService::makeMidfielderGoalsGroup(const QString& code, std::int64_t count,
                                                                 const QString& pack, const QString& title,
                                                                 std::int64_t cardId) {
    return templateGroup(code, "_midfielder", count, pack, title, cardId,
                         seasonText("season_midfielder_goals"),
                         seasonFormat("season_midfielder_goals_desc", {qint64(count)}),
                         fun(SeasonObjectiveHelper::midfielderGoals));
}

SeasonObjectiveGroupPtr SeasonsService::makeDefenderGoalsGroup(const QString& code, std::int64_t count,
                                                               const QString& pack, const QString& title,
                                                               std::int64_t cardId) {
    return templateGroup(code, "_defender", count, pack, title, cardId, seasonText("season_defender_goals"),
                         seasonFormat("season_defender_goals_desc", {qint64(count)}),
                         fun(SeasonObjectiveHelper::defenderGoals));
}

SeasonObjectiveGroupPtr SeasonsService::makeWingerGoalsGroup(const QString& code, std::int64_t count,
                                                             const QString& pack, const QString& title,
                                                             std::int64_t cardId) {
    return templateGroup(code, "_winger", count, pack, title, cardId, seasonText("season_winger_goals"),
                         seasonFormat("season_winger_goals_desc", {qint64(count)}),
                         fun(SeasonObjectiveHelper::wingerGoals));
}

// Uses the same suffix, text keys and checker as the FORWARD_GOALS case of
// SeasonObjectivesBuilder::build(), so built-in and downloaded objectives of this kind match. A
// change to one needs the same change in the other.
SeasonObjectiveGroupPtr SeasonsService::makeForwardGoalsGroup(const QString& code, std::int64_t count,
                                                              const QString& pack, const QString& title,
                                                              std::int64_t cardId) {
    return templateGroup(code, "_forward", count, pack, title, cardId, seasonText("season_forward_goals"),
                         seasonFormat("season_forward_goals_desc", {qint64(count)}),
                         fun(SeasonObjectiveHelper::forwardGoals));
}

} // namespace zorv::seasons
