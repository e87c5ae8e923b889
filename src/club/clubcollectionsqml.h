#pragma once

#include "cards/inventory.h"
#include "club/clubcollections.h"
#include "club/clubqml.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::club {

// What the collection views compute besides the detail's rules (cardviews' InspectRules).
class ClubRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // "57.3%", "57%", "0%".
    Q_INVOKABLE QString formatPerMille(int perMille) const;
};

// An owned club badge as the screens watch it: its row id, club and market flag. Two badges are
// the same badge when their row ids are equal.
class ObservableInventoryItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 inventoryItemId READ inventoryItemId CONSTANT)
    Q_PROPERTY(qint64 clubId READ clubId CONSTANT)
    Q_PROPERTY(QVariantMap face READ face CONSTANT)
    Q_PROPERTY(bool onSale READ onSale WRITE setOnSale NOTIFY onSaleChanged)
public:
    explicit ObservableInventoryItem(QObject* parent = nullptr);
    ObservableInventoryItem(cards::InventoryItemPtr item, QObject* parent = nullptr);

    const cards::InventoryItemPtr& item() const { return m_item; }
    qint64 inventoryItemId() const { return m_item->inventoryItemId.value_or(-1); }
    qint64 clubId() const { return m_item->club && m_item->club->id ? *m_item->club->id : -1; }
    QVariantMap face() const;
    bool onSale() const { return m_item->onSale; }
    void setOnSale(bool value);

Q_SIGNALS:
    void onSaleChanged();

private:
    cards::InventoryItemPtr m_item;
};

bool sameInventoryItem(const cards::InventoryItem& a, const cards::InventoryItem& b);
size_t inventoryItemHash(const cards::InventoryItem& item);

// The card collection: the catalogue cards of one group (or all of them), the owned copies, the
// missing-only switch and a card kind's one-time reward.
class CardCollectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "" for the whole catalogue, else a collection type raw value with the group's key.
    Q_PROPERTY(QString collectionType MEMBER m_collectionType NOTIFY inputsChanged)
    Q_PROPERTY(QVariant groupKey MEMBER m_groupKey NOTIFY inputsChanged)
    Q_PROPERTY(int refreshCount MEMBER m_refreshCount NOTIFY inputsChanged)
    Q_PROPERTY(bool notOwnedChecked READ notOwnedChecked WRITE setNotOwnedChecked NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int promils READ promils NOTIFY changed)
    Q_PROPERTY(QVariantList indices READ indices NOTIFY changed)
    Q_PROPERTY(bool forCardType READ forCardType NOTIFY changed)
    Q_PROPERTY(bool hasRewards READ hasRewards NOTIFY changed)
    Q_PROPERTY(bool rewardClaimed READ rewardClaimed NOTIFY changed)
    Q_PROPERTY(bool canClaimReward READ canClaimReward NOTIFY changed)
    Q_PROPERTY(bool showRewardDialogOnStart READ showRewardDialogOnStart NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY changed)
public:
    explicit CardCollectionModel(QObject* parent = nullptr);
    CardCollectionModel(const ClubServices& services, QObject* parent = nullptr);
    ~CardCollectionModel() override;

    void classBegin() override;
    void componentComplete() override;

    bool notOwnedChecked() const { return m_notOwned; }
    void setNotOwnedChecked(bool value);
    QString title() const { return m_title; }
    int promils() const { return static_cast<int>(m_promils); }
    QVariantList indices() const;
    bool forCardType() const { return m_cardType.has_value(); }
    bool hasRewards() const;
    bool rewardClaimed() const { return m_claimed; }
    bool canClaimReward() const;
    bool showRewardDialogOnStart() const { return m_showOnStart; }
    QVariantList rewards() const;
    std::int64_t ownedCount() const { return m_ownedCount; }
    const std::vector<cards::CardPtr>& shown() const { return m_notOwned ? m_missing : m_sorted; }

    Q_INVOKABLE QVariantMap faceAt(int index) const;
    Q_INVOKABLE int countAt(int index) const;
    // The collection's card as a copy the player does not own, for the read-only detail.
    Q_INVOKABLE QVariantMap detailFace(int index) const;
    // Pays the complete kind's reward once; false when nothing was paid.
    Q_INVOKABLE bool claim();
    Q_INVOKABLE void rebuild();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void applyGroup(cardviews::CardFiltersInfo& filter);

    ClubServices m_services;
    // Made by the engine: the club comes from the engine's screen services.
    bool m_findsServices = false;
    QString m_collectionType;
    QVariant m_groupKey;
    int m_refreshCount = 0;
    bool m_complete = false;
    bool m_notOwned = false;
    QString m_title;
    std::unique_ptr<cardviews::CardFiltersInfo> m_filter;
    CounterBag m_counts;
    std::vector<cards::CardPtr> m_sorted;
    std::vector<cards::CardPtr> m_missing;
    std::int64_t m_ownedCount = 0;
    std::int64_t m_promils = 1000;
    std::optional<cards::CardType> m_cardType;
    bool m_claimed = false;
    bool m_showOnStart = false;
};

// The badge collection: every club of the catalogue with the badges owned of it.
class BadgeCollectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int refreshCount MEMBER m_refreshCount NOTIFY refreshCountChanged)
    Q_PROPERTY(bool notOwnedChecked READ notOwnedChecked WRITE setNotOwnedChecked NOTIFY changed)
    Q_PROPERTY(int promils READ promils NOTIFY changed)
    Q_PROPERTY(QVariantList indices READ indices NOTIFY changed)
public:
    explicit BadgeCollectionModel(QObject* parent = nullptr);
    BadgeCollectionModel(const ClubServices& services, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    bool notOwnedChecked() const { return m_notOwned; }
    void setNotOwnedChecked(bool value);
    int promils() const { return static_cast<int>(m_promils); }
    QVariantList indices() const;
    const std::vector<std::shared_ptr<const cards::Club>>& shown() const {
        return m_notOwned ? m_missing : m_sorted;
    }

    Q_INVOKABLE QVariantMap faceAt(int index) const;
    Q_INVOKABLE int countAt(int index) const;
    Q_INVOKABLE qint64 clubIdAt(int index) const;
    // A badge of the club that nobody owns yet (row id 0), for the read-only detail.
    Q_INVOKABLE zorv::club::ObservableInventoryItem* detailItem(int index);
    Q_INVOKABLE void rebuild();

Q_SIGNALS:
    void refreshCountChanged();
    void changed();

private:
    ClubServices m_services;
    bool m_findsServices = false;
    int m_refreshCount = 0;
    bool m_notOwned = false;
    std::unordered_map<std::int64_t, int> m_counts;
    std::vector<std::shared_ptr<const cards::Club>> m_sorted;
    std::vector<std::shared_ptr<const cards::Club>> m_missing;
    std::int64_t m_promils = 1000;
};

// The latest-cards lines: [{id, name, isTitle, cards: [{face, sbc, season}]}].
class LatestCardsListModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    // No rows until the engine that made it hands over its club (classBegin).
    explicit LatestCardsListModel(QObject* parent = nullptr);
    LatestCardsListModel(const ClubServices& services, QObject* parent = nullptr);
    QVariantList rows() const { return m_rows; }

    void classBegin() override;
    void componentComplete() override {}

private:
    void list(const ClubServices& services);

    bool m_findsServices = false;
    QVariantList m_rows;
};

} // namespace zorv::club
