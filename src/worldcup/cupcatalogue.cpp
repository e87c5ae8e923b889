/*
 * Supplies the cup's fixed data and the questions asked of it: which clubs can be chosen, what a
 * team is called, which cards belong to it and whether a squad may play. The configuration is read
 * from a bundled JSON file on first use and then shared. Team ids mean nations or clubs depending
 * on a `forNations` flag, and lookups by team have to use the flag that matches the id. Missing or
 * malformed built-in data stops the program instead of being passed on.
 */
#include "worldcup/cupcatalogue.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/paths.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "cards/cardlist.h"
#include "cards/reference.h"
#include "squad/squadbuilder.h"
#include "worldcup/cupprizes.h"
#include "worldcup/cupsquadrules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zorv::worldcup {

// Fills the configuration from a JSON array of objects. Ids and overalls go into two parallel
// lists, so index i in one belongs to index i in the other: rows (5, 80) and (9, 77) give groups
// {{5, 9}} and overalls {{80, 77}}.
void readCupTeams(const QString& path, CupManagerConfig& config) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw base::RuntimeError("cup_teams: " + file.errorString().toStdString());
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw base::RuntimeError("cup_teams does not decode: " + error.errorString().toStdString());
    std::vector<std::int64_t> ids;
    std::vector<int> overalls;
    int row = 0;
    for (const auto& value : doc.array()) {
        const auto o = value.toObject();
        const auto id = o.value(QStringLiteral("id"));
        const auto overall = o.value(QStringLiteral("overall"));
        // A row that is not an object becomes an empty one and is caught here too. Rows are
        // counted from 0 in the message.
        if (!id.isDouble() || !overall.isDouble())
            throw base::RuntimeError("cup_teams row " + std::to_string(row) + " needs an id and an overall");
        ids.push_back(id.toInteger());
        overalls.push_back(overall.toInt());
        ++row;
    }
    // The configuration is touched only after all rows have passed, so a throw above leaves its
    // lists as they were. An empty array still yields one group, with no ids in it.
    config.groups = {std::move(ids)};
    config.overalls = {std::move(overalls)};
}

// Failures in reading the teams arrive as exceptions and are turned into a fatal stop here, so
// callers get a complete configuration or none.
CupManagerConfig CupManagerConfigDao::leaguePhaseCup() {
    CupManagerConfig c;
    c.code = kLeaguePhaseCupCode;
    c.rematch = true;
    c.thirdPlaceMatch = false;
    c.forNations = false;
    c.backgroundResId = QStringLiteral("background_ucl");
    c.ballResId = QStringLiteral("ball_ucl2024");
    c.finalBallResId = QStringLiteral("ball_ucl_2024_final");
    c.trophyResId1 = QStringLiteral("w1");
    c.trophyResId2 = QStringLiteral("w2");
    c.topScorerTrophyResId = QStringLiteral("w4");
    const QString path = base::Paths::bundleResource(QStringLiteral("cup_teams"), QStringLiteral("json"));
    if (path.isEmpty()) base::fatalStop("Missing bundle resource: cup_teams.json");
    try {
        readCupTeams(path, c);
    } catch (const base::RuntimeError& e) {
        base::fatalStop(e.what());
    }
    return c;
}

// The static is built on the first call, which is when the team file is read; later calls return
// the same object. References from `configFor` on it therefore stay good while the program runs.
const CupManagerConfigDao& CupManagerConfigDao::shared() {
    static const CupManagerConfigDao dao({{kLeaguePhaseCupCode, leaguePhaseCup()}});
    return dao;
}

// An unknown code must not get past the check, since the line after it dereferences the iterator.
const CupManagerConfig& CupManagerConfigDao::configFor(const QString& code) const {
    const auto it = m_tournaments.find(code);
    if (it == m_tournaments.end()) base::fatalStop("No cup of code " + code.toStdString());
    return it->second;
}

// Offers the clubs of the first group, in the order of the team file.
std::vector<std::shared_ptr<const cards::Club>> getSelectableClubs(const CupManagerConfig& config,
                                                                   const cards::ClubDao& clubs) {
    std::vector<std::shared_ptr<const cards::Club>> out;
    // Calling `front()` on an empty vector is undefined, hence the early return.
    if (config.groups.empty()) return out;
    for (const auto id : config.groups.front()) {
        // These two ids are left out before the lookup, so they need no entry in the club table.
        if (id == 393 || id == 325) continue;
        auto club = clubs.findById(id);
        if (!club) base::fatalStop("Unknown cup club " + std::to_string(id));
        out.push_back(std::move(club));
    }
    return out;
}

// A position without a trophy gives an empty string, which callers have to expect.
QString trophyImage(const CupManagerConfig& config, std::int64_t position) {
    switch (position) {
    case kWinnerTrophy:
        return config.trophyResId1;
    case kRunnerUpTrophy:
        return config.trophyResId2;
    case kTopScorerTrophy:
        return config.topScorerTrophyResId;
    default:
        return {};
    }
}

// The reference does not keep the club alive; something other than the local pointer has to own it
// while the caller uses it.
const cards::Club& TeamNameLocalizer::club(std::int64_t teamId) const {
    const auto c = m_clubs.findById(teamId);
    if (!c) base::fatalStop("Unknown cup club " + std::to_string(teamId));
    return *c;
}

QString TeamNameLocalizer::nationName(std::int64_t teamId) const {
    const auto n = m_nations.findById(teamId);
    if (!n || !n->name) base::fatalStop("Unknown cup nation " + std::to_string(teamId));
    return *n->name;
}

// For clubs this is the id in digits, so 241 gives "241"; the readable club name comes from
// `localizedName`.
QString TeamNameLocalizer::name(std::int64_t teamId) const {
    return m_forNations ? nationName(teamId) : QString::number(teamId);
}

// A nation's stored name serves as the key for the translation, whereas a club's short name is
// shown untranslated.
QString TeamNameLocalizer::localizedName(std::int64_t teamId) const {
    if (m_forNations) return base::Localization::text(nationName(teamId));
    const auto& c = club(teamId);
    if (!c.shortName) base::fatalStop("Cup club without a name " + std::to_string(teamId));
    return *c.shortName;
}

QString TeamNameLocalizer::code(std::int64_t teamId) const {
    return m_forNations ? nationName(teamId) : club(teamId).displayCode();
}

// The flag picks the field compared with the id; the same number can be a nation and a club, so a
// wrong flag matches unrelated cards.
bool isCardOfTeam(bool forNations, const cards::Card& card, std::int64_t teamId) {
    return card.male && (forNations ? card.nationId : card.clubId) == teamId;
}

// Builds the list afresh from the regular cards and sorts it with the shared card comparator. The
// methods below all start from this list, and `showcaseCards` depends on its order.
std::vector<cards::CardPtr> WCChooseTeamPresenter::teamCards(bool forNations, std::int64_t teamId) const {
    std::vector<cards::CardPtr> out;
    for (const auto& [id, card] : m_cards.lastRegularCards())
        if (card && isCardOfTeam(forNations, *card, teamId)) out.push_back(card);
    const cards::CardComparator order;
    std::sort(out.begin(), out.end(),
              [&](const auto& a, const auto& b) { return order.compareCards(*a, *b); });
    return out;
}

int WCChooseTeamPresenter::playerCount(bool forNations, std::int64_t teamId) const {
    return static_cast<int>(teamCards(forNations, teamId).size());
}

int WCChooseTeamPresenter::teamOverall(bool forNations, std::int64_t teamId) const {
    std::vector<std::int64_t> overalls;
    for (const auto& c : teamCards(forNations, teamId))
        overalls.push_back(c->overall);
    // The qualification is needed: unqualified, the name would find this member function and hide
    // the free one that takes the list.
    return worldcup::teamOverall(overalls);
}

int WCChooseTeamPresenter::teamLevel(bool forNations, std::int64_t teamId) const {
    return worldcup::teamLevel(teamOverall(forNations, teamId));
}

// Shows up to three cards with the first in the middle: sorted A, B, C come out as B, A, C, two
// cards as B, A and a single one as A.
std::vector<cards::CardPtr> WCChooseTeamPresenter::showcaseCards(bool forNations, std::int64_t teamId) const {
    auto all = teamCards(forNations, teamId);
    // Removed before the picking, so the next card in order moves up instead of leaving a gap.
    std::erase_if(all, [](const auto& c) { return c->id == kNeverShownCardId; });
    std::vector<cards::CardPtr> out;
    for (const std::size_t i : {std::size_t{1}, std::size_t{0}, std::size_t{2}})
        if (i < all.size()) out.push_back(all[i]);
    return out;
}

namespace {
// Covers slots 0 to 10 and skips empty ones, so the result can be shorter than eleven and its
// index is not the slot number.
std::vector<std::int64_t> starterIds(const squad::SquadBuilder& squad) {
    std::vector<std::int64_t> ids;
    for (int slot = 0; slot < 11; ++slot)
        if (const auto& c = squad.cardAt(slot)) ids.push_back(c->sbCardId());
    return ids;
}
} // namespace

QString WCHealthyRequirements::description(const squad::SquadBuilder*) const {
    return base::Localization::text(QStringLiteral("req_healthy"), QStringLiteral("LocalizableRequirements"));
}

// The statuses are fetched at each check, so the answer follows changes made since the rule was
// created.
bool WCHealthyRequirements::isFulfilled(const squad::SquadBuilder& squad) const {
    return startersHealthy(starterIds(squad), m_statuses());
}

QString WCNoSuspensionRequirements::description(const squad::SquadBuilder*) const {
    return base::Localization::text(QStringLiteral("req_no_suspension"),
                                    QStringLiteral("LocalizableRequirements"));
}

bool WCNoSuspensionRequirements::isFulfilled(const squad::SquadBuilder& squad) const {
    return startersNotSuspended(starterIds(squad), m_statuses());
}

// The picker has no card actions on catalogue cards.
void NationCardsPresenter::setFavorite(const cards::InventoryCardPtr&, bool) {}
void NationCardsPresenter::sellCard(const cards::InventoryCardPtr&) {}

// This presenter has no inventory cards to give; callers must use `catalogueCards`.
std::vector<cards::InventoryCardPtr> NationCardsPresenter::loadCards() const {
    base::fatalStop("NationCardsPresenter lists catalogue cards only");
}

// Draws on the whole card list in its own order, without the sorting or the `male` test that
// `teamCards` applies, so the two can differ for the same team.
std::vector<cards::CardPtr> NationCardsPresenter::catalogueCards() const {
    std::vector<cards::CardPtr> out;
    for (const auto& c : m_cards.cards())
        if (c && (forNations ? c->nationId : c->clubId) == teamId) out.push_back(c);
    return out;
}

} // namespace zorv::worldcup
