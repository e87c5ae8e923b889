#pragma once

#include "evolutions/evolutionscreenlogic.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::evolutions {

// The evolution groups of the list screen (camp groups have their own screen), newest first,
// filtered by a search text over the titles.
class EvolutionGroupsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool trainingCamp READ trainingCamp WRITE setTrainingCamp NOTIFY searchTextChanged)

public:
    enum Role {
        GroupIdRole = Qt::UserRole + 1,
        TitleRole,
        LevelCountRole,
        CurrentLevelRole,
        StateRole,
        RequirementsRole
    };
    explicit EvolutionGroupsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const { return m_search; }
    void setSearchText(const QString& text);
    bool trainingCamp() const { return m_camp; }
    void setTrainingCamp(bool camp);

    // Reloads the stored progress of every group and rebuilds the rows.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void searchTextChanged();
    void countChanged();

private:
    void rebuild();
    QString m_search;
    bool m_camp = false;
    std::vector<EvolutionGroupPtr> m_rows;
};

// One group on the levels screen: its levels with bonuses and objectives, the cards that may
// start it, and the start and claim actions.
class EvolutionLevelsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupId READ groupId WRITE setGroupId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList requirements READ requirements NOTIFY changed)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY changed)
    Q_PROPERTY(int currentLevel READ currentLevel NOTIFY changed)
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY changed)
    Q_PROPERTY(QString cardName READ cardName NOTIFY changed)

public:
    explicit EvolutionLevelsModel(QObject* parent = nullptr);

    int groupId() const { return static_cast<int>(m_groupId); }
    void setGroupId(int id);
    QString title() const;
    QStringList requirements() const;
    QVariantList levels() const;
    int currentLevel() const;
    int state() const; // EvolutionGroupState
    QVariantList candidates() const;
    QString cardName() const;

    Q_INVOKABLE bool start(qint64 inventoryId);
    Q_INVOKABLE bool claim();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    // The evolved card to show in the walkout.
    void levelClaimed(qint64 inventoryId, int overall);

private:
    EvolutionGroupPtr group() const;
    std::int64_t m_groupId = 0;
};

} // namespace zorv::evolutions
