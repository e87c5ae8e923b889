/*
 * Gives QML a leaderboard as one object with settings, state flags and a list model. The screen
 * sets leaderboardId and limit, calls reload(), and then follows loading, failed and entries;
 * signedIn mirrors the state of the shared GameKitHelper. The model is a member of the observable
 * and lives exactly as long as it does.
 */
#pragma once

#include "cloud/gamekithelper.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorv::cloud {

// The rows of one leaderboard, best first.
class LeaderboardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LeaderboardObservable")
public:
    // Custom roles start above Qt::UserRole to keep clear of Qt's own; QML reaches them by the
    // names from roleNames().
    enum Role { RankRole = Qt::UserRole + 1, DisplayNameRole, ScoreRole, IsLocalPlayerRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces rows and local player id in one model reset, so the own-row mark always belongs to
    // the rows shown.
    void reset(std::vector<LeaderboardScore> scores, const QString& localPlayerId);

private:
    std::vector<LeaderboardScore> m_scores;
    QString m_localPlayerId;
};

// The game's own leaderboard screen over the Game Center layer's scores (no platform screen exists
// here).
class LeaderboardObservable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId READ leaderboardId WRITE setLeaderboardId NOTIFY leaderboardIdChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(zorv::cloud::LeaderboardListModel* entries READ entries CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)

public:
    explicit LeaderboardObservable(QObject* parent = nullptr);

    QString leaderboardId() const { return m_leaderboardId; }
    void setLeaderboardId(const QString& id);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    // The observable keeps ownership, so callers must not delete the model. The pointer stays the
    // same across reloads; only the rows change.
    LeaderboardListModel* entries() { return &m_entries; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool signedIn() const;

    Q_INVOKABLE void reload();

Q_SIGNALS:
    void leaderboardIdChanged();
    void limitChanged();
    void loadingChanged();
    void failedChanged();
    void signedInChanged();

private:
    void setLoading(bool value);
    void setFailed(bool value);

    QString m_leaderboardId;
    int m_limit = 50;
    LeaderboardListModel m_entries;
    bool m_loading = false;
    // Cleared when a reload starts and set only by the answer to the latest one.
    bool m_failed = false;
    // Number of the latest request; an answer carrying another number is ignored.
    quint64 m_generation = 0;
};

} // namespace zorv::cloud
