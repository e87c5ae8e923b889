/*
 * Loads a leaderboard on request and shows it as a list model. reload() asks the shared
 * GameKitHelper for the scores, keeps the loading and failed flags in step, and hands a good
 * answer to LeaderboardListModel::reset, which swaps all rows at once. Setting the id or the limit
 * does not load anything; reload() has to follow.
 */
#include "cloud/leaderboardobservable.h"

#include <QPointer>

namespace zorv::cloud {

// The list is flat: a valid parent is a row, and rows have no children.
int LeaderboardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

QVariant LeaderboardListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const LeaderboardScore& s = m_scores.at(static_cast<size_t>(index.row()));
    switch (role) {
    case RankRole:
        return s.rank;
    case Qt::DisplayRole:
    case DisplayNameRole:
        return s.displayName;
    case ScoreRole:
        return s.score;
    case IsLocalPlayerRole:
        // Without the emptiness test, an entry lacking a player id would match an unset local id
        // and be marked as the player's own.
        return !m_localPlayerId.isEmpty() && s.playerId == m_localPlayerId;
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaderboardListModel::roleNames() const {
    return {{RankRole, "rank"},
            {DisplayNameRole, "displayName"},
            {ScoreRole, "score"},
            {IsLocalPlayerRole, "isLocalPlayer"}};
}

void LeaderboardListModel::reset(std::vector<LeaderboardScore> scores, const QString& localPlayerId) {
    beginResetModel();
    m_scores = std::move(scores);
    m_localPlayerId = localPlayerId;
    endResetModel();
}

LeaderboardObservable::LeaderboardObservable(QObject* parent)
    : QObject(parent)
    , m_entries(this) {
    // The helper sets isAuthenticated before it emits enabledChanged, so signedIn() already reads
    // the new state when this signal is passed on.
    connect(&GameKitHelper::shared(), &GameKitHelper::enabledChanged, this,
            &LeaderboardObservable::signedInChanged);
}

bool LeaderboardObservable::signedIn() const {
    return GameKitHelper::shared().localPlayer().isAuthenticated;
}

void LeaderboardObservable::setLeaderboardId(const QString& id) {
    if (m_leaderboardId == id) return;
    m_leaderboardId = id;
    Q_EMIT leaderboardIdChanged();
}

void LeaderboardObservable::setLimit(int limit) {
    if (m_limit == limit) return;
    m_limit = limit;
    Q_EMIT limitChanged();
}

void LeaderboardObservable::setLoading(bool value) {
    if (m_loading == value) return;
    m_loading = value;
    Q_EMIT loadingChanged();
}

void LeaderboardObservable::setFailed(bool value) {
    if (m_failed == value) return;
    m_failed = value;
    Q_EMIT failedChanged();
}

void LeaderboardObservable::reload() {
    if (m_leaderboardId.isEmpty()) return;
    setLoading(true);
    setFailed(false);
    // Only the latest request may fill the list.
    const quint64 generation = ++m_generation;
    QPointer<LeaderboardObservable> self(this);
    GameKitHelper::shared().loadTopScores(
        m_leaderboardId, m_limit,
        [self, generation](const std::optional<std::vector<LeaderboardScore>>& scores) {
            // If reload() runs twice, the answers carry 1 and 2 while m_generation is 2: answer 1
            // is dropped whole, and loading stays true until answer 2 comes.
            if (!self || generation != self->m_generation) return;
            self->setLoading(false);
            if (!scores) {
                self->setFailed(true);
                return;
            }
            // Reached only on success; after a failed load the earlier rows stay in the model
            // beside the failed flag.
            self->m_entries.reset(*scores, GameKitHelper::localPlayerId());
        });
}

} // namespace zorv::cloud
