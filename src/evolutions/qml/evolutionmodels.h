#pragma once

#include "evolutions/evolutionscreenlogic.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::evolutions {

// The evolution groups of the list screen (camp groups have their own screen), newest first,
// filtered by a search text over the titles.
class EvolutionGroupsModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool trainingCamp READ trainingCamp WRITE setTrainingCamp NOTIFY searchTextChanged)
    // The evolutions list's last search, kept while the game runs (not stored), so that leaving
    // the list and opening it again shows the same search; the camp keeps its own.
    Q_PROPERTY(
        QString lastSearchText READ lastSearchText WRITE setLastSearchText NOTIFY lastSearchTextChanged)

public:
    enum Role {
        GroupIdRole = Qt::UserRole + 1,
        TitleRole,
        LevelCountRole,
        CurrentLevelRole,
        StateRole,
        RequirementsRole,
        // Card faces of the tile: up to three example cards of a group not started (as they look
        // after all its levels, best first), the card under way as it is and as it will be, and
        // a completed group's evolved card.
        ExampleFacesRole,
        CurrentFaceRole,
        EvolvedFaceRole,
        FinishedFaceRole
    };
    // No rows until the engine that made it hands over the evolutions (classBegin).
    explicit EvolutionGroupsModel(QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const { return m_search; }
    void setSearchText(const QString& text);
    bool trainingCamp() const { return m_camp; }
    void setTrainingCamp(bool camp);
    static QString lastSearchText();
    void setLastSearchText(const QString& text);

    // Reloads the stored progress of every group and rebuilds the rows.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void searchTextChanged();
    void countChanged();
    void lastSearchTextChanged();

private:
    void rebuild();
    QVariantList exampleFaces(const EvolutionGroup& group) const;
    QString m_search;
    bool m_camp = false;
    std::vector<EvolutionGroupPtr> m_rows;
    // By group id: the examples depend on the catalogue alone.
    mutable std::map<std::int64_t, QVariantList> m_examples;
    mutable std::vector<cards::CardPtr> m_bestFirst; // the catalogue, best overall first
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
    // The card area: the card under way (a completed group's card with every evolution of its
    // chain applied), or an empty face when none is chosen.
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(QVariantMap cardFace READ cardFace NOTIFY changed)
    // The owned copies that may start the group, for the My Cards chooser.
    Q_PROPERTY(QVariantList candidateIds READ candidateIds NOTIFY changed)
    // The objectives of the level being worked on: {name, description, count, total, done}.
    Q_PROPERTY(QVariantList currentObjectives READ currentObjectives NOTIFY changed)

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
    bool hasCard() const;
    QVariantMap cardFace() const;
    QVariantList candidateIds() const;
    QVariantList currentObjectives() const;

    Q_INVOKABLE bool start(qint64 inventoryId);
    Q_INVOKABLE bool claim();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    // The evolved card to show in the walkout: its card data with the evolved values, and its
    // face under "face".
    void levelClaimed(qint64 inventoryId, int overall, const QVariantMap& card);

private:
    EvolutionGroupPtr group() const;
    std::int64_t m_groupId = 0;
};

} // namespace zorv::evolutions
