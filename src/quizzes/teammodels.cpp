/*
 * Drives the team guesser's level list and the page of a single team within it. Picking a level
 * loads its teams from the shared catalogue and their solved positions from the progress store;
 * the page borrows one team from that list by row and derives squad and clues from it. A right
 * answer travels back the other way: the page tells the list, the list stores it and signals the
 * row, and the page passes that on as its own completion signal. The page holds no completion
 * state itself, so it needs a list and a valid row before it can show or accept anything.
 */
#include "quizzes/teammodels.h"

#include "quizzes/logomodels.h"

#include "base/localization.h"
#include "squad/formation.h"
#include "squad/qml/squadmodel.h"
#include "squad/squadcontext.h"

#include <QLoggingCategory>

namespace zorv::quizzes {

Q_DECLARE_LOGGING_CATEGORY(lcQuizzes)

TeamGuesserObservableObject::TeamGuesserObservableObject(QObject* parent)
    : QAbstractListModel(parent) {}

void TeamGuesserObservableObject::setLevelNumber(int level) {
    // An unknown level leaves the current one in place, without a signal. Setting the same level
    // again also returns here, so solved positions are not read anew. The starting value of -1
    // lets level 0 through the first time.
    if (level == m_level || level < 0 || level >= TeamLevelManager::levelCount()) return;
    beginResetModel();
    m_level = level;
    m_teams = TeamGuesserManager::shared().teamsOfLevel(level);
    const std::set<int> solved = m_dao.completedPositions(level);
    // m_completed has one entry per team, so a row accepted by team() is a valid index into both
    // vectors.
    m_completed.assign(m_teams.size(), false);
    // A stored position beyond the loaded teams is skipped: with ten teams, position 9 is marked
    // and position 10 is dropped.
    for (int p : solved)
        if (p >= 0 && p < static_cast<int>(m_completed.size())) m_completed[static_cast<size_t>(p)] = true;
    endResetModel();
    // Sent after the reset has ended, because a page listening to it asks for its team at once and
    // must find the new rows.
    Q_EMIT levelNumberChanged();
}

int TeamGuesserObservableObject::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_teams.size());
}

// The common range check for rows: null for -1 or a row past the end, which callers treat as no
// team.
const GuesserTeam* TeamGuesserObservableObject::team(int row) const {
    return row >= 0 && row < rowCount() ? m_teams[static_cast<size_t>(row)] : nullptr;
}

bool TeamGuesserObservableObject::isCompleted(int row) const {
    return team(row) && m_completed[static_cast<size_t>(row)];
}

QVariant TeamGuesserObservableObject::data(const QModelIndex& index, int role) const {
    // An invalid index becomes row -1, which team() turns into null.
    const GuesserTeam* t = team(index.isValid() ? index.row() : -1);
    if (!t) return {};
    const bool done = m_completed[static_cast<size_t>(index.row())];
    switch (role) {
    case LogoNumberRole:
        return index.row();
    case ImageRole:
        // An unsolved team shows only which kind of answer to search for.
        if (done) return t->imageName();
        return t->isCountry ? QStringLiteral("flag_guesser") : QStringLiteral("badge_guesser");
    case CompletedRole:
        return done;
    case IsCountryRole:
        return t->isCountry;
    case TeamIdRole:
        return QVariant::fromValue(t->teamId);
    default:
        return {};
    }
}

QHash<int, QByteArray> TeamGuesserObservableObject::roleNames() const {
    return {{LogoNumberRole, "logoNumber"},
            {ImageRole, "image"},
            {CompletedRole, "completed"},
            {IsCountryRole, "isCountry"},
            {TeamIdRole, "teamId"}};
}

void TeamGuesserObservableObject::markGuessed(int row) {
    if (!team(row)) return;
    m_dao.markGuessed(m_level, row);
    // A team already marked is written to the store again but causes no second round of signals.
    if (m_completed[static_cast<size_t>(row)]) return;
    m_completed[static_cast<size_t>(row)] = true;
    const QModelIndex idx = index(row);
    // Solving changes these two roles alone; the team's kind and id stay as they were.
    Q_EMIT dataChanged(idx, idx, {ImageRole, CompletedRole});
    Q_EMIT completedChanged(row);
}

QString TeamGuesserObservableObject::claimLevelReward() {
    if (!TeamLevelManager::claimLevelReward(rewards::RewardServices::of(this), m_level)) return {};
    return TeamLevelManager::levels()[static_cast<size_t>(m_level)].rewardPack;
}

QVariant TeamGuesserObservableObject::packRewardView(const QString& packCode) const {
    return quizPackRewardView(rewards::RewardServices::of(this), packCode);
}

// As a member, m_squad is destroyed before the QObject base deletes its children, so being
// parented to this page does not lead to a second delete.
OneTeamGuesserObservableObject::OneTeamGuesserObservableObject(QObject* parent)
    : QObject(parent)
    , m_squad(std::make_unique<squad::SquadModel>(this)) {}

OneTeamGuesserObservableObject::~OneTeamGuesserObservableObject() = default;

void OneTeamGuesserObservableObject::setTeams(TeamGuesserObservableObject* teams) {
    if (teams == m_teams) return;
    // Without this, the former list would go on triggering rebuilds of a page that now shows
    // another list.
    if (m_teams) disconnect(m_teams, nullptr, this, nullptr);
    m_teams = teams;
    if (m_teams) {
        connect(m_teams, &TeamGuesserObservableObject::completedChanged, this, [this](int row) {
            if (row == m_row) Q_EMIT completedChanged();
        });
        // A new level puts other teams behind the same row number, so m_team has to be fetched
        // again.
        connect(m_teams, &TeamGuesserObservableObject::levelNumberChanged, this,
                &OneTeamGuesserObservableObject::rebuild);
    }
    rebuild();
}

void OneTeamGuesserObservableObject::setRow(int row) {
    if (row == m_row) return;
    m_row = row;
    rebuild();
}

bool OneTeamGuesserObservableObject::completed() const {
    return m_teams && m_teams->isCompleted(m_row);
}

// Derives the page's team, clues and squad afresh from list and row. Without a team or an eleven
// the clues stay empty and m_squad is not touched, so hasSquad is what tells whether the squad
// belongs to the current team.
void OneTeamGuesserObservableObject::rebuild() {
    m_team = m_teams ? m_teams->team(m_row) : nullptr;
    m_hasSquad = false;
    m_clues.clear();
    if (m_team) {
        const auto& context = squad::SquadContext::of(this);
        auto best = bestTeamSquad(*context.cardDao, *context.formations, *m_team);
        if (best) {
            m_hasSquad = true;
            // The clues stand on the places of the listed formation; slot i shows starter i
            // whichever formation the eleven was found in.
            auto listed = context.formations->find(m_team->formation);
            // If the listed formation is unknown, the places come from the formation of the eleven
            // itself.
            const auto places =
                squad::FieldSquadGenerator::makeFieldCards(listed ? *listed : *best->formation());
            for (int i = 0; i < static_cast<int>(places.size()); ++i) {
                const auto& card = best->cardAt(i);
                // An empty slot gives no clue, so the clue list can be shorter than the list of
                // places and its index is not a slot number.
                if (!card) continue;
                const QString image = m_team->isCountry ? QStringLiteral("club_%1").arg(card->sbClubId())
                                                        : QStringLiteral("f_%1").arg(card->sbNationId());
                m_clues << QVariantMap{{QStringLiteral("x"), places[static_cast<size_t>(i)].x},
                                       {QStringLiteral("y"), places[static_cast<size_t>(i)].y},
                                       {QStringLiteral("image"), image}};
            }
            m_squad->setSquad(best);
        } else {
            qCWarning(lcQuizzes) << "No full eleven for team" << m_team->teamId << "of level"
                                 << (m_teams ? m_teams->levelNumber() : -1);
        }
    }
    // Both signals are needed: another row or level can change completion too, and that property
    // listens to its own signal.
    Q_EMIT changed();
    Q_EMIT completedChanged();
}

QVariantList OneTeamGuesserObservableObject::search(const QString& text) const {
    QVariantList out;
    if (!m_team) return out;
    for (const cards::NationClub& c :
         TeamGuesserServices::of(this).search(m_team->isCountry).filteredList(text))
        out << QVariantMap{{QStringLiteral("id"), QVariant::fromValue(c.id)},
                           {QStringLiteral("name"), c.name},
                           {QStringLiteral("image"), imageOf(static_cast<int>(c.id))}};
    return out;
}

bool OneTeamGuesserObservableObject::choose(int id) {
    // Once the team is solved, further answers are refused, even the right one.
    if (!m_team || !m_teams || completed()) return false;
    // The search offers only answers of the team's kind, so the id alone decides.
    if (id != m_team->teamId) return false;
    // The list signals the row during this call, so this page's completedChanged goes out before
    // true is returned.
    m_teams->markGuessed(m_row);
    return true;
}

QString OneTeamGuesserObservableObject::nameOf(int id) const {
    const TeamGuesserServices& s = TeamGuesserServices::of(this);
    // A nation's stored name is a key to be localised, while a club's short name is shown as
    // stored. An unknown id or missing name gives an empty string.
    if (isCountry()) {
        const auto nation = s.nationDao->findById(id);
        return nation && nation->name ? base::Localization::text(*nation->name) : QString();
    }
    const auto club = s.clubDao->findById(id);
    return club && club->shortName ? *club->shortName : QString();
}

QString OneTeamGuesserObservableObject::imageOf(int id) const {
    // A temporary team of the same kind borrows imageName(), so search results and solved rows
    // name their pictures by the same rule.
    return GuesserTeam{id, isCountry(), {}}.imageName();
}

} // namespace zorv::quizzes
