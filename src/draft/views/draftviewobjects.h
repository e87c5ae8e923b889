#pragma once

#include "squad/qml/squadmodel.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorv::draft {

// What the draft rows show of a card or manager: the club, league and nation lines, the manager's
// card face, and whether the club holds a copy already. Read from the catalogues the card views
// use.
class DraftFaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {clubImage, clubName, clubHidden, leagueImage, leagueName, flagImage, nationName}. Club 99
    // (a manager's) and 112658 keep their line's space but show nothing.
    Q_INVOKABLE QVariantMap optionLines(qint64 clubId, qint64 leagueId, qint64 nationId) const;
    // A card the club holds no copy of is new.
    Q_INVOKABLE bool isNewToClub(qint64 cardId) const;
};

// The one squad edit the draft session leaves to the screens: a previewed card leaves its slot
// again when the press ends without a choice.
class DraftSquadEdit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void removeCard(zorv::squad::SquadModel* squad, int slot) const;
};

// The owned copy a player pick produced: its favourite mark and its quick sell. Holds the copy's
// inventory id; the club in memory is the pack screens' card service.
class PickedCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 cardId READ cardId NOTIFY changed)
    Q_PROPERTY(qint64 inventoryId READ inventoryId NOTIFY changed)
    Q_PROPERTY(bool favorite READ favorite NOTIFY changed)
    Q_PROPERTY(bool owned READ owned NOTIFY changed)
    Q_PROPERTY(qint64 quickSellValue READ quickSellValue NOTIFY changed)
    // Why the last quick sell sold nothing, in the player's words; empty after a sale.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)

public:
    using QObject::QObject;

    // Finds the newest owned copy of the card; false when the club holds none.
    Q_INVOKABLE bool attach(qint64 cardId);
    Q_INVOKABLE void toggleFavorite();
    // Removes the copy and credits its quick-sell value; false when nothing was sold (a favourite,
    // a copy sold elsewhere, a full device), with `refusal` saying why.
    Q_INVOKABLE bool quickSell();
    QString refusal() const { return m_refusal; }

    qint64 cardId() const { return m_cardId; }
    qint64 inventoryId() const { return m_inventoryId; }
    bool favorite() const { return m_favorite; }
    bool owned() const { return m_inventoryId > 0; }
    qint64 quickSellValue() const;

Q_SIGNALS:
    void changed();

private:
    qint64 m_cardId = 0;
    qint64 m_inventoryId = 0;
    bool m_favorite = false;
    QString m_refusal;
};

} // namespace zorv::draft
