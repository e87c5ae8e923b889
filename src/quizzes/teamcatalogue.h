#pragma once

#include <QByteArray>
#include <QString>

#include "quizzes/teamsearch.h"

#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace zorv::cards {
class CardDao;
class ClubDao;
class NationDao;
} // namespace zorv::cards
namespace zorv::squad {
class FormationDao;
class SquadBuilder;
} // namespace zorv::squad

namespace zorv::quizzes {

// One team of the team guesser: the club (or, for a national team, the nation) the player must
// name, and the formation its catalogue row lists.
struct GuesserTeam {
    std::int64_t teamId = 0;
    bool isCountry = false;
    QString formation;

    // The team's own picture: the nation's flag or the club's badge.
    QString imageName() const {
        return (isCountry ? QStringLiteral("f_") : QStringLiteral("club_")) + QString::number(teamId);
    }
    bool operator==(const GuesserTeam&) const = default;
};

// The shipped "teams.json": 142 teams in level order, ten to a level; the two rows after the last
// level belong to none.
class TeamGuesserManager {
public:
    static constexpr int kTeamsInLevel = 10;

    // Built on first use; a broken file stops the application.
    // Kept: immutable shipped data, read once; nothing installs another.
    static const TeamGuesserManager& shared();
    // Tests and tools: a table of their own. Throws RuntimeError on a row without an id, kind or
    // formation.
    static TeamGuesserManager build(const QByteArray& json);

    const std::vector<GuesserTeam>& items() const { return m_items; }
    // The ten teams of a level; a level the table does not fill stops the application.
    std::vector<const GuesserTeam*> teamsOfLevel(int level) const;

private:
    std::vector<GuesserTeam> m_items;
};

// The cards a team is shown with: the men among the latest basic cards whose nation (national
// team) or club is the team's, in catalogue order.
std::vector<std::int64_t> teamCardPool(const cards::CardDao& cardDao, const GuesserTeam& team);

// The team's best complete eleven over every formation (the first of equal scores), or none when
// its cards fill no formation.
std::shared_ptr<squad::SquadBuilder>
bestTeamSquad(const cards::CardDao& cardDao, const squad::FormationDao& formations, const GuesserTeam& team);

// The nation and club catalogues the team guesser names teams from. The application hands its own
// to the game's screens; screens shown without one (tests, screenshots) load the shipped catalogue
// once.
struct TeamGuesserServices {
    const cards::NationDao* nationDao = nullptr;
    const cards::ClubDao* clubDao = nullptr;

    // The services a team guesser screen object finds through its engine (base::ScreenServices),
    // or the shipped catalogue's.
    static const TeamGuesserServices& of(const QObject* screenObject);
    // The shipped catalogue's, loaded on first use: what a screen gets without the game's wiring.
    static const TeamGuesserServices& unwired();
    // Every nation (or every club) with the name a player reads, built once per catalogue.
    const TeamSearch& search(bool countries) const;

private:
    struct SearchCache;
    mutable std::shared_ptr<SearchCache> m_search;
};

} // namespace zorv::quizzes
