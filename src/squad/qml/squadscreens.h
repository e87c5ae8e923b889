#pragma once

#include "squad/savedsquads.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace zorv::cards {
class CardDao;
}

namespace zorv::squad {

class SquadContext;
class SquadModel;

// The face the card lists draw for a squad card: an owned copy with its evolved overall and marks,
// a catalogue card as it is, and any other squad card through the catalogue card it stands for
// (in the squads' catalogue `screen` finds; without it, the empty face), drawn as the card views
// `screen` finds draw it.
QVariantMap cardFaceOf(const cards::SBCard& card, const QObject* screen);

// A further narrowing of a picker's cards, supplied by the screen that opens the picker (the
// tournament entry narrows its pitch's picker to the tournament's filters). changed() makes the
// picker list its cards again.
class CardPickerFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Supplied by the screen whose picker it narrows")

public:
    using Predicate = std::function<bool(const cards::SBCard&)>;

    explicit CardPickerFilter(QObject* parent = nullptr)
        : QObject(parent) {}

    void setPredicate(Predicate predicate);
    // Without a predicate every card passes.
    bool admits(const cards::SBCard& card) const { return !m_predicate || m_predicate(card); }

Q_SIGNALS:
    void changed();

private:
    Predicate m_predicate;
};

// The cards offered for one slot: the player's club (cards on sale left out) or the whole
// catalogue, narrowed to a position and a name, without the players already in the squad, best
// first. A screen that offers only a given set of catalogue cards (the cards drawn in a mini-game)
// restricts the picker to their ids instead. A screen may narrow any of these further with a filter.
// The card lists a slot opens (My Cards, All Cards) show this offer through its ids, under their
// own filters, and hand the tapped card back to be put into the slot.
class CardPickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ownedCards READ ownedCards WRITE setOwnedCards NOTIFY filterChanged)
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY filterChanged)
    Q_PROPERTY(QString cardName READ cardName WRITE setCardName NOTIFY filterChanged)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad WRITE setSquad NOTIFY filterChanged)
    Q_PROPERTY(bool restricted READ restricted WRITE setRestricted NOTIFY filterChanged)
    Q_PROPERTY(
        QVariantList choosableCardIds READ choosableCardIds WRITE setChoosableCardIds NOTIFY filterChanged)
    Q_PROPERTY(zorv::squad::CardPickerFilter* filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The player's pro card joins the owned cards (the club, tournament and weekend-league squads).
    Q_PROPERTY(bool withProCard READ withProCard WRITE setWithProCard NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The offer as the card lists take it, whole (those lists draw only the cells on screen): the
    // owned rows' inventory ids (the pro card as -1, as squads and My Cards hold it), every row's
    // catalogue card id, and the players already in the squad.
    Q_PROPERTY(QVariantList inventoryIds READ inventoryIds NOTIFY countChanged)
    Q_PROPERTY(QVariantList cardIds READ cardIds NOTIFY countChanged)
    Q_PROPERTY(QVariantList squadPlayerIds READ squadPlayerIds NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, OverallRole, PositionRole, KindRole, LookRole, FaceRole };

    explicit CardPickerModel(QObject* parent = nullptr)
        : QAbstractListModel(parent) {}

    bool ownedCards() const { return m_ownedCards; }
    void setOwnedCards(bool v);
    const QString& position() const { return m_position; }
    void setPosition(const QString& v);
    const QString& cardName() const { return m_cardName; }
    void setCardName(const QString& v);
    SquadModel* squad() const { return m_squad; }
    void setSquad(SquadModel* squad);
    bool restricted() const { return m_restricted; }
    void setRestricted(bool v);
    const QVariantList& choosableCardIds() const { return m_choosableCardIds; }
    void setChoosableCardIds(const QVariantList& ids);
    CardPickerFilter* filter() const { return m_filter; }
    void setFilter(CardPickerFilter* filter);
    bool withProCard() const { return m_withProCard; }
    void setWithProCard(bool v);
    int count() const { return static_cast<int>(m_rows.size()); }
    QVariantList inventoryIds() const;
    QVariantList cardIds() const;
    QVariantList squadPlayerIds() const { return m_squadPlayerIds; }

    // Puts the card of `row` into `slot`; false when the squad refuses it (its player is in).
    Q_INVOKABLE bool pick(int row, int slot);
    // The same for the offered card a card list hands back: an owned copy by its inventory id, a
    // catalogue card by its id. A card not on offer is refused.
    Q_INVOKABLE bool pickInventoryId(qint64 inventoryId, int slot);
    Q_INVOKABLE bool pickCardId(qint64 cardId, int slot);
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void filterChanged();
    void countChanged();

private:
    bool pickWhere(const std::function<bool(const cards::SBCard&)>& chosen, int slot);

    bool m_ownedCards = true;
    QString m_position;
    QString m_cardName;
    SquadModel* m_squad = nullptr;
    bool m_restricted = false;
    bool m_withProCard = false;
    QVariantList m_choosableCardIds;
    QPointer<CardPickerFilter> m_filter;
    QMetaObject::Connection m_filterConnection;
    std::vector<std::shared_ptr<const cards::SBCard>> m_rows;
    QVariantList m_squadPlayerIds;
    // What each row's card view draws, read from its card the first time the row shows, so
    // scrolling back and forth reads no card twice.
    mutable std::vector<std::optional<QVariantMap>> m_faces;
};

// The squads saved by name of one kind, newest first, with each one's score.
class SavedSquadsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forMySquad READ forMySquad WRITE setForMySquad NOTIFY forMySquadChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, RatingRole };

    explicit SavedSquadsModel(QObject* parent = nullptr)
        : QAbstractListModel(parent) {}

    bool forMySquad() const { return m_forMySquad; }
    void setForMySquad(bool v);
    int count() const { return static_cast<int>(m_rows.size()); }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void save(SquadModel* squad, const QString& name);
    Q_INVOKABLE void remove(int row);
    // Puts the saved eleven into the squad (its formation first), written once.
    Q_INVOKABLE void load(int row, SquadModel* squad);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The score of a saved row as its screen would load it, over `context`'s catalogues.
    static int ratingOf(const InventorySquad& saved, bool forMySquad, const SquadContext& context);

Q_SIGNALS:
    void forMySquadChanged();
    void countChanged();

private:
    bool m_forMySquad = true;
    std::vector<std::pair<InventorySquadPtr, int>> m_rows;
};

// Sign-in and the best-squad leaderboard for the club screens.
class SquadActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE bool isAuthenticated() const;
    // Posts the sign-in request when the player is not signed in; false then.
    Q_INVOKABLE bool requireAuthentication() const;
    // Reports the squad's score to "BestSquad25" and asks for the leaderboard; false when signed out.
    Q_INVOKABLE bool reportBestSquad(SquadModel* squad) const;
    Q_INVOKABLE QString nowName() const;
    Q_INVOKABLE QString formationImageName(const QString& formation) const;
};

// The state of a friendly search as the waiting screen shows it; the online friendly's model is one.
class FriendlyMatchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool connecting MEMBER m_connecting NOTIFY changed)
    Q_PROPERTY(QString connectingMessage MEMBER m_connectingMessage NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)
    Q_PROPERTY(QString titleError MEMBER m_titleError NOTIFY changed)
    Q_PROPERTY(bool showError MEMBER m_showError NOTIFY changed)
    Q_PROPERTY(bool shouldUpgradeApp MEMBER m_shouldUpgradeApp NOTIFY changed)
    Q_PROPERTY(bool shoudUpgradeModalActive MEMBER m_shoudUpgradeModalActive NOTIFY changed)

public:
    using QObject::QObject;
    // Stops the search: the engine listens to cancelRequested.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void cancelRequested();

protected:
    bool m_connecting = false;
    QString m_connectingMessage;
    QString m_error;
    QString m_titleError;
    bool m_showError = false;
    bool m_shouldUpgradeApp = false;
    bool m_shoudUpgradeModalActive = false;
};

} // namespace zorv::squad
