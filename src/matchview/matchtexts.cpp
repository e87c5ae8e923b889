/*
 * Turns match state into display strings: scores, image names and localisation keys. Every
 * function works from its arguments alone, with no shared state. The panel functions build on the
 * others: panelIconName falls back to the row icon, and panelTitle takes its goal titles from
 * goalTypeKey. Lookups with nothing to show return an empty string.
 */
#include "matchview/matchtexts.h"

namespace zorv::matchview {

using match::MatchEventType;
using match::MatchGoalType;

QString MatchTexts::scoreText(int goal1, int goal2, bool penaltyStarted, int penaltyGoals1, int penaltyGoals2,
                              std::optional<int> firstLegGoals1, std::optional<int> firstLegGoals2) {
    // A started shoot-out replaces the whole text, first-leg totals included.
    if (penaltyStarted) return QStringLiteral("%1:%2").arg(penaltyGoals1).arg(penaltyGoals2);
    const QString line = QStringLiteral("%1:%2").arg(goal1).arg(goal2);
    // The first team's first-leg goals decide whether totals appear; a missing second value counts
    // as 0. A 1:0 after a first leg of 2:1 gives 1:0 with (3):(1) below it.
    if (!firstLegGoals1) return line;
    return line +
           QStringLiteral("\n(%1):(%2)").arg(*firstLegGoals1 + goal1).arg(firstLegGoals2.value_or(0) + goal2);
}

QString MatchTexts::badgeImageName(std::optional<std::int64_t> badgeId, bool realClubImages) {
    if (!badgeId) return QStringLiteral("club_0");
    // Negative ids are tested before the image switch, so they keep their own picture even with
    // real club images off: -7 gives ff_7.
    if (*badgeId < 0) return QStringLiteral("ff_%1").arg(-*badgeId);
    if (!realClubImages) return QStringLiteral("club_0");
    return QStringLiteral("club_%1").arg(*badgeId);
}

QString MatchTexts::matchEventIconName(const match::MatchEvent& event) {
    switch (event.matchEventType) {
    case MatchEventType::GOAL:
        // The goal kind is optional; a goal without one compares unequal to OWN_GOAL and gets the
        // scored ball.
        return event.goalType == MatchGoalType::OWN_GOAL ? QStringLiteral("ball_own_goal")
                                                         : QStringLiteral("ball_scored");
    case MatchEventType::YELLOW_CARD:
        return event.secondYellowCard ? QStringLiteral("redyellow") : QStringLiteral("yellow_card");
    case MatchEventType::RED_CARD:
        return QStringLiteral("red_card");
    case MatchEventType::INJURY:
        return QStringLiteral("injury");
    case MatchEventType::FAILED_GOAL:
        // A missed chance other than a penalty has no row icon.
        return event.goalType == MatchGoalType::PENALTY ? QStringLiteral("ball_not_scored_penalty")
                                                        : QString();
    case MatchEventType::SUBSTITUTION:
        return QStringLiteral("substitution_icon");
    default:
        return {};
    }
}

QString MatchTexts::panelIconName(const match::MatchEvent& event) {
    const bool chance =
        event.matchEventType == MatchEventType::GOAL || event.matchEventType == MatchEventType::FAILED_GOAL;
    // Chances with a known kind get a kind icon, the same whether scored or missed; everything
    // else looks as it does in the rows.
    if (!chance || !event.goalType) return matchEventIconName(event);
    switch (*event.goalType) {
    case MatchGoalType::ACTION:
        return QStringLiteral("goal_icon_situation");
    case MatchGoalType::PENALTY:
        return QStringLiteral("goal_icon_penalty");
    case MatchGoalType::CORNER:
        return QStringLiteral("goal_icon_corner");
    case MatchGoalType::FREEKICK:
        return QStringLiteral("goal_icon_freekick");
    case MatchGoalType::OWN_GOAL:
        return QStringLiteral("goal_icon_situation_own_goal");
    }
    return {};
}

QString MatchTexts::goalTypeKey(std::optional<MatchGoalType> goalType) {
    if (!goalType) return {};
    switch (*goalType) {
    case MatchGoalType::ACTION:
        return QStringLiteral("situation");
    case MatchGoalType::PENALTY:
        return QStringLiteral("penalty");
    case MatchGoalType::CORNER:
        return QStringLiteral("corner");
    case MatchGoalType::FREEKICK:
        return QStringLiteral("free_kick");
    case MatchGoalType::OWN_GOAL:
        return QStringLiteral("own_goal");
    }
    // Reached only by a value outside the kinds listed above.
    return {};
}

MatchTexts::Title MatchTexts::panelTitle(const match::MatchEvent& event, std::int64_t minute,
                                         std::int64_t goals1, std::int64_t goals2, std::int64_t penaltyGoals1,
                                         std::int64_t penaltyGoals2) {
    switch (event.matchEventType) {
    case MatchEventType::GOAL:
    case MatchEventType::FAILED_GOAL:
        return {goalTypeKey(event.goalType)};
    case MatchEventType::YELLOW_CARD:
        return {event.secondYellowCard ? QStringLiteral("red_card") : QStringLiteral("yellow_card")};
    case MatchEventType::RED_CARD:
        return {QStringLiteral("red_card")};
    case MatchEventType::INJURY:
        return {QStringLiteral("injury")};
    case MatchEventType::HALFTIME:
        // A break is named after what follows it, judged by the minute: 120 leads to penalties, 90
        // to extra time, and other minutes count as half-time.
        if (minute == 120) return {QStringLiteral("penalties")};
        if (minute == 90) return {QStringLiteral("extra_time")};
        return {QStringLiteral("half_time")};
    case MatchEventType::INTERACTIVE_SITUATION:
        return {QStringLiteral("?"), false};
    case MatchEventType::FINISH:
        // The result is seen from the first team's side: a lead in goals or in penalties is
        // enough, so 1:1 with 4:3 on penalties is a win. The last return is left for the first
        // team being behind.
        if (goals1 > goals2 || penaltyGoals1 > penaltyGoals2) return {QStringLiteral("winner")};
        if (goals1 == goals2 && penaltyGoals1 == penaltyGoals2) return {QStringLiteral("draw")};
        return {QStringLiteral("match_end")};
    default:
        return {QString(), false};
    }
}

QString MatchTexts::finalScoreText(std::int64_t goals1, std::int64_t goals2, std::int64_t penaltyGoals1,
                                   std::int64_t penaltyGoals2) {
    // The shoot-out counts appear once either side has scored in it: 1:1 with 4:3 gives 1(4):1(3),
    // while a shoot-out still at 0:0 shows the goals alone.
    if (penaltyGoals1 > 0 || penaltyGoals2 > 0)
        return QStringLiteral("%1(%2):%3(%4)").arg(goals1).arg(penaltyGoals1).arg(goals2).arg(penaltyGoals2);
    return QStringLiteral("%1:%2").arg(goals1).arg(goals2);
}

} // namespace zorv::matchview
