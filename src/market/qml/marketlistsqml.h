#pragma once

#include "market/mylistings.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::cards {
class Card;
}

namespace zorv::market {

// One card of the market wish list and its last known price (absent: not known; 0: no offer).
class MyWishListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the wish list")
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(qint64 cardId READ cardId CONSTANT)
    Q_PROPERTY(qint64 floor READ floor CONSTANT)
    Q_PROPERTY(QVariantMap face READ face CONSTANT)
    Q_PROPERTY(QVariant price READ price NOTIFY priceChanged)
    Q_PROPERTY(bool hasOffer READ hasOffer NOTIFY priceChanged)

public:
    MyWishListItem(std::shared_ptr<const cards::Card> card, QObject* parent = nullptr);
    QString id() const { return m_id; }
    qint64 cardId() const;
    qint64 floor() const;
    QVariantMap face() const;
    QVariant price() const { return m_price ? QVariant::fromValue<qint64>(*m_price) : QVariant(); }
    std::optional<std::int64_t> priceValue() const { return m_price; }
    void setPrice(std::optional<std::int64_t> price);
    bool hasOffer() const { return m_price && *m_price != 0; }
    const std::shared_ptr<const cards::Card>& card() const { return m_card; }

Q_SIGNALS:
    void priceChanged();

private:
    QString m_id;
    std::shared_ptr<const cards::Card> m_card;
    std::optional<std::int64_t> m_price;
};

// Listings of one kind for a grid: roles guid, price, sold, found (the owned item is on the
// device), face, cardId, clubId, inventoryId, badgeId.
class ListingListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the listings model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `ownedFace`: the owned copy's face (with its market mark), empty when the copy is gone.
    enum Role {
        Guid = Qt::UserRole + 1,
        Price,
        Sold,
        Found,
        Face,
        CardId,
        ClubId,
        InventoryId,
        BadgeId,
        OwnedFace
    };
    explicit ListingListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }
    Q_INVOKABLE QVariantMap get(int row) const;

    void setCards(std::vector<CardListing> cards);
    void setBadges(std::vector<BadgeListing> badges);
    // Drops the listings of this identity; listings without one stay.
    void removeGuid(const QString& guid);
    const std::vector<CardListing>& cards() const { return m_cards; }
    const std::vector<BadgeListing>& badges() const { return m_badges; }

Q_SIGNALS:
    void countChanged();

private:
    bool m_forBadges = false;
    std::vector<CardListing> m_cards;
    std::vector<BadgeListing> m_badges;
};

// The player's own listings, loaded once and joined with the club.
class MyTransfersObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QVariant error READ error NOTIFY changed)
    Q_PROPERTY(zorv::market::ListingListModel* items READ items CONSTANT)
    Q_PROPERTY(zorv::market::ListingListModel* clubItems READ clubItems CONSTANT)

public:
    explicit MyTransfersObservableObject(QObject* parent = nullptr);
    bool inProgress() const { return m_inProgress; }
    QVariant error() const { return m_error ? QVariant(*m_error) : QVariant(); }
    ListingListModel* items() { return &m_items; }
    ListingListModel* clubItems() { return &m_clubItems; }

    // Sends the one request; later calls do nothing, and so does a call while it is out.
    Q_INVOKABLE void loadItems();
    Q_INVOKABLE void takeFromSale(const QString& guid, bool forceRemove);
    Q_INVOKABLE void removeItem(const QString& guid);
    Q_INVOKABLE void removeClubItem(const QString& guid);
    void applyPlayerItems(const std::optional<std::vector<MySaleItem>>& listings);

Q_SIGNALS:
    void changed();

private:
    bool m_inProgress = true;
    bool m_requested = false;
    std::optional<QString> m_error;
    ListingListModel m_items;
    ListingListModel m_clubItems;
};

// The market wish list: up to 20 cards, their best prices refreshed at most every 20 seconds for
// the whole process, and the cards the chooser may add.
class MarketWishObservableObject : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QVariant error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshPricesInProgress READ refreshPricesInProgress NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int maxItems READ maxItems CONSTANT)
    // The highest overall the chooser offers (the market maximum of the trader level).
    Q_PROPERTY(int maxOverall READ maxOverall NOTIFY changed)
    // The stored trader level as the help names it: never below 1.
    Q_PROPERTY(int shownLevel READ shownLevel NOTIFY changed)

public:
    static constexpr int kMaxItems = 20;
    enum Role { Item = Qt::UserRole + 1, CardId, Face, Price, HasOffer };

    explicit MarketWishObservableObject(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool inProgress() const { return m_inProgress; }
    QVariant error() const { return m_error ? QVariant(*m_error) : QVariant(); }
    bool refreshPricesInProgress() const { return m_refreshing; }
    int remainingSeconds() const { return m_remaining; }
    int count() const { return static_cast<int>(m_items.size()); }
    int maxItems() const { return kMaxItems; }
    int maxOverall() const;
    int shownLevel() const;
    bool timerActive() const { return m_timer.isActive(); }

    Q_INVOKABLE void loadItems();
    Q_INVOKABLE void refreshPrices();
    Q_INVOKABLE bool addCard(qint64 cardId);
    Q_INVOKABLE void removeItem(const QString& id);
    Q_INVOKABLE zorv::market::MyWishListItem* itemAt(int row) const;
    // The grid's way to an item.
    Q_INVOKABLE zorv::market::MyWishListItem* get(int row) const { return itemAt(row); }
    Q_INVOKABLE QVariantList excludedCardIds() const;
    Q_INVOKABLE void countDown();
    void applyPrices(const std::optional<std::map<std::int64_t, std::int64_t>>& answer,
                     const std::vector<std::int64_t>& requested, const std::vector<std::int64_t>& floors);

Q_SIGNALS:
    void changed();
    void countChanged();

private:
    void store() const;
    void startCountDown(int seconds);
    MyWishListItem* firstWithCard(std::int64_t cardId) const;
    // The game's wish-list prices (its market services'), else this list's own.
    std::shared_ptr<WishListPrices> prices();

    bool m_inProgress = true;
    std::optional<QString> m_error;
    bool m_refreshing = false;
    int m_remaining = 0;
    // A child of the model: it stops when the screen's model goes.
    QTimer m_timer;
    std::vector<MyWishListItem*> m_items;
    std::shared_ptr<WishListPrices> m_ownPrices;
};

// What the market menu reads: the level tile's number and whether real club badges may show.
class MarketMenuState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The stored trader level, 1 when below 2.
    Q_INVOKABLE int shownTradeLevel() const;
    Q_INVOKABLE bool clubsAllowed() const;
};

} // namespace zorv::market
