#pragma once

#include "match/matchrecords.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zorv::matchview {

// The texts and image names of the match header, the event rows and the single-event panel.
struct MatchTexts {
    // "1:0"; during a shoot-out its score; after a first leg the aggregate on a second line.
    static QString scoreText(int goal1, int goal2, bool penaltyStarted, int penaltyGoals1, int penaltyGoals2,
                             std::optional<int> firstLegGoals1, std::optional<int> firstLegGoals2);
    static QString minuteText(std::int64_t minute) { return QString::number(minute) + QLatin1Char('\''); }
    // "ff_<n>" for a badge id -n, "club_<id>" otherwise ("club_0" while real club images are off);
    // a team without a badge shows the neutral "club_0".
    static QString badgeImageName(std::optional<std::int64_t> badgeId, bool realClubImages);

    // The icon of an event in a list row (empty: no image).
    static QString matchEventIconName(const match::MatchEvent& event);
    // The icon of the single-event panel: goals and missed chances show their goal kind.
    static QString panelIconName(const match::MatchEvent& event);
    // The panel's title: a localisation key, or (for an interactive situation) the literal "?".
    struct Title {
        QString text;
        bool isKey = true;
    };
    static Title panelTitle(const match::MatchEvent& event, std::int64_t minute, std::int64_t goals1,
                            std::int64_t goals2, std::int64_t penaltyGoals1, std::int64_t penaltyGoals2);
    static QString goalTypeKey(std::optional<match::MatchGoalType> goalType);
    // The panel's score pattern and its arguments: "%1:%2" or "%1(%2):%3(%4)" with the shoot-out.
    static QString finalScoreText(std::int64_t goals1, std::int64_t goals2, std::int64_t penaltyGoals1,
                                  std::int64_t penaltyGoals2);
};

} // namespace zorv::matchview
