/*
 * Loads the team guesser's table, finds the cards and best squad for a team, and supplies the name
 * search for nations and clubs. A level is a block of consecutive rows in the table, so row order
 * decides which teams it holds. The search runs on the game's catalogues when both are wired,
 * otherwise on the shipped ones, and is kept until a catalogue pointer changes.
 */
#include "quizzes/teamcatalogue.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/paths.h"
#include "base/runtimeerror.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "squad/bestsquad.h"
#include "squad/formation.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <optional>

namespace zorv::quizzes {

TeamGuesserManager TeamGuesserManager::build(const QByteArray& json) {
    TeamGuesserManager m;
    try {
        // Empty input is a parse error and throws, while an empty array gives an empty table that
        // only fails once a level is asked for.
        const auto rows = nlohmann::json::parse(json.constData(), json.constData() + json.size());
        for (const auto& row : rows) {
            GuesserTeam team;
            team.teamId = row.at("teamId").get<std::int64_t>();
            team.isCountry = row.at("isCountry").get<bool>();
            team.formation = QString::fromStdString(row.at("formation").get<std::string>());
            m.m_items.push_back(std::move(team));
        }
    } catch (const nlohmann::json::exception& e) {
        throw base::RuntimeError(std::string("teams.json: ") + e.what());
    }
    return m;
}

const TeamGuesserManager& TeamGuesserManager::shared() {
    static const TeamGuesserManager table = [] {
        const QString path = base::Paths::bundleResource(QStringLiteral("teams"), QStringLiteral("json"));
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            base::fatalStop("Zorv_Games_25/TeamGuesserManager: cannot read teams.json");
        try {
            return build(file.readAll());
        } catch (const base::RuntimeError& e) {
            base::fatalStop(std::string("Zorv_Games_25/TeamGuesserManager: ") + e.what());
        }
    }();
    return table;
}

std::vector<const GuesserTeam*> TeamGuesserManager::teamsOfLevel(int level) const {
    // With 142 rows, level 13 needs 140 and passes, while level 14 needs 150 and stops. The test
    // for a negative level is needed on its own: level -1 would need 0 rows, pass the size test
    // and index from -10.
    if (level < 0 || static_cast<size_t>(level + 1) * kTeamsInLevel > m_items.size())
        base::fatalStop("Zorv_Games_25/TeamGuesserManager: no level " + std::to_string(level));
    // The pointers lead into this table's own rows, so they are valid only while the table lives.
    std::vector<const GuesserTeam*> out;
    for (int i = 0; i < kTeamsInLevel; ++i)
        out.push_back(&m_items[static_cast<size_t>(level * kTeamsInLevel + i)]);
    return out;
}

std::vector<std::int64_t> teamCardPool(const cards::CardDao& cardDao, const GuesserTeam& team) {
    std::vector<std::int64_t> ids;
    for (const cards::CardPtr& card : cardDao.latestRegularCards()) {
        if (!card->male) continue;
        // The kind picks the field to compare, so a club never collects players whose nation
        // happens to have the same number.
        if ((team.isCountry ? card->nationId : card->clubId) == team.teamId) ids.push_back(card->id);
    }
    return ids;
}

std::shared_ptr<squad::SquadBuilder>
bestTeamSquad(const cards::CardDao& cardDao, const squad::FormationDao& formations, const GuesserTeam& team) {
    const auto squads =
        squad::ClubSquadFinder(cardDao).bestSquadsForCardIds(formations, teamCardPool(cardDao, team));
    return squads.empty() ? nullptr : squads.front();
}

// The two catalogue pointers are the cache's key. Copies of the services made after the first
// search share one cache.
struct TeamGuesserServices::SearchCache {
    const cards::NationDao* nations = nullptr;
    const cards::ClubDao* clubs = nullptr;
    std::optional<TeamSearch> countries;
    std::optional<TeamSearch> clubTeams;
};

const TeamGuesserServices& TeamGuesserServices::of(const QObject* screenObject) {
    // A set whose catalogue is not complete (a test's) reads the shipped one as well.
    const auto& game = base::serviceOf<TeamGuesserServices>(screenObject);
    // One catalogue alone is not enough, because search dereferences both.
    return game.nationDao && game.clubDao ? game : unwired();
}

const TeamGuesserServices& TeamGuesserServices::unwired() {
    // Static, because the services below keep raw pointers into it for the rest of the run.
    static const auto catalogue = cards::ShippedCatalogue::loadOrStop();
    static const TeamGuesserServices standalone = [] {
        TeamGuesserServices s;
        s.nationDao = catalogue.nationDao.get();
        s.clubDao = catalogue.clubDao.get();
        return s;
    }();
    return standalone;
}

const TeamSearch& TeamGuesserServices::search(bool countries) const {
    if (!m_search) m_search = std::make_shared<SearchCache>();
    SearchCache& cache = *m_search;
    if (cache.nations != nationDao || cache.clubs != clubDao || !cache.countries) {
        const auto all = TeamSearch::fromCatalogue(
            *nationDao, *clubDao, [](const QString& key) { return base::Localization::text(key); });
        std::vector<cards::NationClub> nations;
        std::vector<cards::NationClub> clubs;
        for (const cards::NationClub& c : all.candidates())
            (c.isCountry ? nations : clubs).push_back(c);
        // Key and both searches are replaced together, so either one can be dereferenced below. A
        // rebuild overwrites what earlier returned references point to.
        cache = {nationDao, clubDao, TeamSearch(std::move(nations)), TeamSearch(std::move(clubs))};
    }
    return countries ? *cache.countries : *cache.clubTeams;
}

} // namespace zorv::quizzes
