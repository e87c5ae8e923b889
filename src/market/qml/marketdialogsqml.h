#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "marketlistsqml.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorv::packs {
class InventoryCard;
}
namespace zorv::cards {
class InventoryItem;
}

namespace zorv::market {

struct MarketServices;
class PendingPurchaseSettler;

// The request id a buy dialog holds from its first purchase on, so it may ask again under it after
// a lost answer. Once the dialog closes, whatever is still pending under it is finished (taken
// back, or applied when the seller had collected) by the settler it was held at, now or after a
// restart. The settler and services are kept from the purchase: a closing dialog's engine may be
// gone, and a settler gone by then (the market's wiring dropped) is left alone.
class HeldPurchase {
public:
    HeldPurchase() = default;
    ~HeldPurchase();
    HeldPurchase(const HeldPurchase&) = delete;
    HeldPurchase& operator=(const HeldPurchase&) = delete;
    // The request id, held at `services.settler` (never null) the first time.
    const QString& take(const MarketServices& services);

private:
    QString m_id;
    PendingPurchaseSettler* m_settler = nullptr;
    std::shared_ptr<const bool> m_alive;
    std::shared_ptr<const MarketServices> m_services;
};

// An open buy sheet that lost an answer asks again by itself, sooner at first and then less often,
// for as long as it is open; the sheet shows the network error meanwhile.
class AnswerRetry {
public:
    static constexpr int kFirstDelayMs = 2000;
    static constexpr int kLongestDelayMs = 16000;
    explicit AnswerRetry(QObject* owner);
    // Runs `again` once after the next delay (a retry already waiting is replaced).
    void schedule(std::function<void()> again);
    // An answer came: the next loss starts from the first delay again.
    void answered();
    bool waiting() const { return m_timer.isActive(); }
    int nextDelayMs() const { return m_delayMs; }

private:
    QTimer m_timer;
    int m_delayMs = kFirstDelayMs;
    std::function<void()> m_again;
};

// The state of the price check: the best price of a card or badge, never below its floor.
class CheckPriceDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 cardId MEMBER m_cardId NOTIFY inputsChanged)
    Q_PROPERTY(qint64 minPrice MEMBER m_minPrice NOTIFY inputsChanged)
    Q_PROPERTY(bool forCard MEMBER m_forCard NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)

public:
    explicit CheckPriceDialogState(QObject* parent = nullptr);
    QString text() const { return m_text; }
    bool inProgress() const { return m_inProgress; }
    // Each time the dialog comes on screen.
    Q_INVOKABLE void lookUp();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    qint64 m_cardId = 0;
    qint64 m_minPrice = 0;
    bool m_forCard = true;
    QString m_text;
    bool m_inProgress = true;
};

// The check-and-buy dialog: refuses what cannot be bought, looks the best price up once, buys.
class CheckPriceAndBuyDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 cardId MEMBER m_cardId NOTIFY inputsChanged)
    Q_PROPERTY(qint64 minPrice MEMBER m_minPrice NOTIFY inputsChanged)
    Q_PROPERTY(bool forCard MEMBER m_forCard NOTIFY inputsChanged)
    // The refusal's text; empty when the item may be bought.
    Q_PROPERTY(QString refusal READ refusal NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(qint64 price READ price NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)

public:
    explicit CheckPriceAndBuyDialogState(QObject* parent = nullptr);
    // A purchase left pending under its request id is finished by the settler once it closes.
    ~CheckPriceAndBuyDialogState() override;
    QString refusal() const;
    QString text() const { return m_text; }
    qint64 price() const { return m_price; }
    bool inProgress() const { return m_inProgress; }
    bool finished() const { return m_finished; }
    // Each time the inner dialog comes on screen; only the first asks, half a second later.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void buy();
    // The answer of the look-up (0 or less: no offer; nothing: no answer).
    void applyBestPrice(std::optional<std::int64_t> res);
    // A lost answer is asked again by itself while the sheet is open (the look-up or the purchase).
    bool retryWaiting() const { return m_retry.waiting(); }

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void bought();

private:
    template <typename Dialog>
    friend bool readyToBuy(Dialog& dialog, const MarketServices& services, std::int64_t price);
    void lookUp();
    qint64 m_cardId = 0;
    qint64 m_minPrice = 0;
    bool m_forCard = true;
    QString m_text;
    qint64 m_price = 0;
    bool m_inProgress = true;
    bool m_finished = false;
    bool m_firstOnAppear = true;
    HeldPurchase m_held;
    AnswerRetry m_retry{this};
};

// The wish list's buy dialog: buys its item at the price the list shows.
class BuyDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::market::MyWishListItem* item READ item WRITE setItem NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)

public:
    explicit BuyDialogState(QObject* parent = nullptr);
    // A purchase left pending under its request id is finished by the settler once it closes.
    ~BuyDialogState() override;
    MyWishListItem* item() const { return m_item; }
    void setItem(MyWishListItem* item);
    QString text() const { return m_text; }
    bool inProgress() const { return m_inProgress; }
    bool finished() const { return m_finished; }
    Q_INVOKABLE void buy();
    bool retryWaiting() const { return m_retry.waiting(); }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    template <typename Dialog>
    friend bool readyToBuy(Dialog& dialog, const MarketServices& services, std::int64_t price);
    QPointer<MyWishListItem> m_item;
    QString m_text;
    bool m_inProgress = false;
    bool m_finished = false;
    HeldPurchase m_held;
    AnswerRetry m_retry{this};
};

// The put-on-sale dialog of an owned card (inventoryId) or club badge (badgeId): the price wheels,
// their limits, and the market's answer.
class PutOnSaleDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 inventoryId READ inventoryId WRITE setInventoryId NOTIFY inputsChanged)
    Q_PROPERTY(qint64 badgeId READ badgeId WRITE setBadgeId NOTIFY inputsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY inputsChanged)
    Q_PROPERTY(qint64 minPrice READ minPrice NOTIFY inputsChanged)
    Q_PROPERTY(qint64 maxPrice READ maxPrice NOTIFY inputsChanged)
    Q_PROPERTY(int firstWheel READ firstWheel NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList numbers READ numbers NOTIFY numbersChanged)
    Q_PROPERTY(qint64 price READ price NOTIFY numbersChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool wasError READ wasError NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    // Set when a card about to be listed takes something with it once sold (an evolution under way
    // or planned): the listing waits for confirmLeaving or cancelLeaving.
    Q_PROPERTY(QString leavingNote READ leavingNote NOTIFY changed)

public:
    explicit PutOnSaleDialogState(QObject* parent = nullptr);
    ~PutOnSaleDialogState() override;
    qint64 inventoryId() const { return m_inventoryId; }
    void setInventoryId(qint64 id);
    qint64 badgeId() const { return m_badgeId; }
    void setBadgeId(qint64 id);
    bool valid() const { return m_card || m_badge; }
    qint64 minPrice() const;
    qint64 maxPrice() const;
    int firstWheel() const;
    QVariantList numbers() const;
    qint64 price() const;
    QString text() const { return m_text; }
    bool wasError() const { return m_wasError; }
    bool inProgress() const { return m_inProgress; }
    bool finished() const { return m_finished; }
    QString leavingNote() const { return m_leavingNote; }

    Q_INVOKABLE void setRow(int wheel, int row);
    Q_INVOKABLE void putOnMarket();
    Q_INVOKABLE void confirmLeaving();
    Q_INVOKABLE void cancelLeaving();
    void handleOutcome(std::optional<std::int64_t> res);

Q_SIGNALS:
    void inputsChanged();
    void numbersChanged();
    void changed();
    void saleMarkChanged(bool value);

private:
    void setMessage(const QString& text, bool error);
    void send(bool leavingConfirmed);
    void startAtZero();

    qint64 m_inventoryId = 0;
    qint64 m_badgeId = 0;
    std::shared_ptr<packs::InventoryCard> m_card;
    std::shared_ptr<cards::InventoryItem> m_badge;
    std::array<int, 8> m_rows{50, 50, 50, 50, 50, 50, 50, 50};
    QString m_text;
    QString m_leavingNote;
    bool m_wasError = false;
    bool m_inProgress = false;
    bool m_finished = false;
};

// The collect dialog of a sold listing (a card's inventoryId or a badge's badgeId, with the
// listing's guid; a card gone from the club still collects), and the remove dialog of a listing.
class SaleEndDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 inventoryId READ inventoryId WRITE setInventoryId NOTIFY inputsChanged)
    Q_PROPERTY(qint64 badgeId READ badgeId WRITE setBadgeId NOTIFY inputsChanged)
    Q_PROPERTY(QString guid READ guid WRITE setGuid NOTIFY inputsChanged)
    Q_PROPERTY(bool collecting READ collecting WRITE setCollecting NOTIFY inputsChanged)
    Q_PROPERTY(qint64 coins MEMBER m_coins NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)

public:
    explicit SaleEndDialogState(QObject* parent = nullptr);
    ~SaleEndDialogState() override;
    qint64 inventoryId() const { return m_inventoryId; }
    void setInventoryId(qint64 id);
    qint64 badgeId() const { return m_badgeId; }
    void setBadgeId(qint64 id);
    QString guid() const;
    void setGuid(const QString& guid);
    bool collecting() const { return m_collecting; }
    // The message follows: a sold listing's sheet asks to collect, another's to take it off.
    void setCollecting(bool collecting);
    QString text() const;
    bool inProgress() const { return m_inProgress; }
    bool finished() const { return m_finished; }

    Q_INVOKABLE void collect();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void finalized();
    void removed();
    void saleMarkChanged(bool value);

private:
    bool forCard() const { return m_badgeId <= 0; }
    void finish(const QString& key);

    qint64 m_inventoryId = 0;
    qint64 m_badgeId = 0;
    QString m_guid;
    bool m_collecting = false;
    qint64 m_coins = 0;
    std::shared_ptr<packs::InventoryCard> m_card;
    std::shared_ptr<cards::InventoryItem> m_badge;
    QString m_text;
    bool m_inProgress = false;
    bool m_finished = false;
};

} // namespace zorv::market
