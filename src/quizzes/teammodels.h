#pragma once

#include "quizzes/logoprogress.h"
#include "quizzes/teamcatalogue.h"
#include "squad/qml/squadmodel.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace zorv::quizzes {

// The ten teams of one team guesser level, for the team list and the pager.
class TeamGuesserObservableObject : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelNumber READ levelNumber WRITE setLevelNumber NOTIFY levelNumberChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY levelNumberChanged)
public:
    enum Role { LogoNumberRole = Qt::UserRole + 1, ImageRole, CompletedRole, IsCountryRole, TeamIdRole };

    explicit TeamGuesserObservableObject(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int levelNumber() const { return m_level; }
    void setLevelNumber(int level);

    const GuesserTeam* team(int row) const;
    Q_INVOKABLE bool isCompleted(int row) const;
    // Stores the team as guessed; the list and every page showing it follow at once.
    Q_INVOKABLE void markGuessed(int row);
    // Pays the level's pack on its first opening; the pack code, or "" when nothing was paid.
    Q_INVOKABLE QString claimLevelReward();
    Q_INVOKABLE QVariant packRewardView(const QString& packCode) const;

Q_SIGNALS:
    void levelNumberChanged();
    void completedChanged(int row);

private:
    int m_level = -1;
    std::vector<const GuesserTeam*> m_teams;
    std::vector<bool> m_completed;
    TeamGuesserDao m_dao;
};

// One team's page: its best eleven, the clue on each starter's place, and the search that names it.
class OneTeamGuesserObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Named in full: QML tooling looks a property's type up by that name.
    Q_PROPERTY(zorv::quizzes::TeamGuesserObservableObject* teams READ teams WRITE setTeams NOTIFY changed)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool hasSquad READ hasSquad NOTIFY changed)
    Q_PROPERTY(bool isCountry READ isCountry NOTIFY changed)
    Q_PROPERTY(int teamId READ teamId NOTIFY changed)
    Q_PROPERTY(QVariantList clues READ clues NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad CONSTANT)
public:
    explicit OneTeamGuesserObservableObject(QObject* parent = nullptr);
    ~OneTeamGuesserObservableObject() override;

    TeamGuesserObservableObject* teams() const { return m_teams; }
    void setTeams(TeamGuesserObservableObject* teams);
    int row() const { return m_row; }
    void setRow(int row);

    bool completed() const;
    bool hasSquad() const { return m_hasSquad; }
    bool isCountry() const { return m_team && m_team->isCountry; }
    int teamId() const { return m_team ? static_cast<int>(m_team->teamId) : 0; }
    // One per starter, on the places of the team's listed formation: {x, y, image}, the flag of a
    // club team's player or the club badge of a national team's player.
    QVariantList clues() const { return m_clues; }
    squad::SquadModel* squad() const { return m_squad.get(); }

    // Up to ten {id, name, image} of the kind the team is (nations or clubs) matching the text.
    Q_INVOKABLE QVariantList search(const QString& text) const;
    // True when `id` names the team, which is then stored as guessed.
    Q_INVOKABLE bool choose(int id);
    // The name and picture of a nation (national team) or club of the team's kind.
    Q_INVOKABLE QString nameOf(int id) const;
    Q_INVOKABLE QString imageOf(int id) const;

Q_SIGNALS:
    void changed();
    void completedChanged();

private:
    void rebuild();

    TeamGuesserObservableObject* m_teams = nullptr;
    int m_row = -1;
    const GuesserTeam* m_team = nullptr;
    bool m_hasSquad = false;
    QVariantList m_clues;
    std::unique_ptr<squad::SquadModel> m_squad;
};

} // namespace zorv::quizzes
