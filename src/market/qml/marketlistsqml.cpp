/*
 * Backs the market's list screens: the player's own listings, the wish list with its prices, and
 * the values the menu shows. The transfers object sends one cloud request, joins the answer with
 * the cards and badges on the device and passes the rows to two list models, one for cards and one
 * for badges. The wish list builds its items from the stored card ids, writes the ids back after
 * an add or a removal, and keeps prices in a store that can outlive the screen. Cloud answers come
 * through callbacks holding a QPointer, so a screen closed in the meantime is not touched.
 */
#include "marketlistsqml.h"

#include "base/localization.h"
#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/inventory.h"
#include "cards/reference.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "cloud/realcontent.h"
#include "market/marketcloud.h"
#include "market/marketrules.h"
#include "market/marketservices.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/inventoryitemdao.h"
#include "storage/stateservice.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QUuid>

#include <algorithm>

// Off unless switched on (QT_LOGGING_RULES="zorv.market.lists.info=true").
Q_LOGGING_CATEGORY(lcMarketLists, "zorv.market.lists", QtWarningMsg)

namespace zorv::market {

namespace {
QString localized(const QString& key) {
    return base::Localization::text(key);
}
} // namespace

// ---- wish list item

MyWishListItem::MyWishListItem(std::shared_ptr<const cards::Card> card, QObject* parent)
    : QObject(parent)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_card(std::move(card)) {}

// An item without a card reports id 0, floor 0 and the empty face, so bindings need no null check.
qint64 MyWishListItem::cardId() const {
    return m_card ? m_card->id : 0;
}

// The floor is the card's own catalogue price, the same figure refreshPrices() collects for
// comparing with the offers.
qint64 MyWishListItem::floor() const {
    return m_card ? m_card->price : 0;
}

QVariantMap MyWishListItem::face() const {
    return m_card ? cardviews::cardFace(*m_card, cardviews::CardSource::of(this)) : cardviews::emptyFace();
}

void MyWishListItem::setPrice(std::optional<std::int64_t> price) {
    // Comparing the optionals keeps "not known" apart from 0: going from absent to 0 signals a
    // change, 0 to 0 does not.
    if (m_price == price) return;
    m_price = price;
    Q_EMIT priceChanged();
}

// ---- listings

ListingListModel::ListingListModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Rows come from the vector m_forBadges selects. The other vector may still hold rows of an
// earlier set call, so its size must not be used.
int ListingListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(m_forBadges ? m_badges.size() : m_cards.size());
}

QHash<int, QByteArray> ListingListModel::roleNames() const {
    // get() uses these names as the keys of its map, so a renamed role changes both the delegates
    // and the callers of get().
    return {{Guid, "guid"},       {Price, "price"},        {Sold, "sold"},     {Found, "found"},
            {Face, "face"},       {CardId, "cardId"},      {ClubId, "clubId"}, {InventoryId, "inventoryId"},
            {BadgeId, "badgeId"}, {OwnedFace, "ownedFace"}};
}

QVariant ListingListModel::data(const QModelIndex& index, int role) const {
    // A valid index has a row of at least 0, so this check also makes the unsigned cast below
    // sound.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    // An absent price becomes an invalid QVariant, which QML sees as undefined and can tell from a
    // price of 0.
    const auto price = [](const std::optional<std::int64_t>& p) {
        return p ? QVariant::fromValue<qint64>(*p) : QVariant();
    };
    // Each branch answers the roles of its own kind. CardId and InventoryId end in the default for
    // a badge, as ClubId and BadgeId do for a card.
    if (m_forBadges) {
        const auto& l = m_badges[row];
        switch (role) {
        case Guid:
            return l.guid.value_or(QString());
        case Price:
            return price(l.price);
        case Sold:
            return l.sold;
        case Found:
            return l.inventoryItem != nullptr;
        case Face:
            return l.club ? cardviews::badgeFace(*l.club) : cardviews::emptyFace();
        case ClubId:
            // The club and its id can each be absent; both cases give 0.
            return QVariant::fromValue<qint64>(l.club && l.club->id ? *l.club->id : 0);
        case BadgeId:
            return QVariant::fromValue<qint64>(l.inventoryItem ? l.inventoryItem->inventoryItemId.value_or(0)
                                                               : 0);
        case OwnedFace:
            // The picture comes from the club, while the inventory item only shows that the copy
            // is still owned, so both are required.
            return l.club && l.inventoryItem ? cardviews::badgeFace(*l.club) : QVariantMap();
        default:
            return {};
        }
    }
    const auto& l = m_cards[row];
    switch (role) {
    case Guid:
        return l.guid.value_or(QString());
    case Price:
        return price(l.price);
    case Sold:
        return l.sold;
    case Found:
        return l.inventoryCard != nullptr;
    case Face:
        return l.card ? cardviews::cardFace(*l.card, cardviews::CardSource::of(this))
                      : cardviews::emptyFace();
    case CardId:
        return QVariant::fromValue<qint64>(l.card ? l.card->id : 0);
    case InventoryId:
        return QVariant::fromValue<qint64>(l.inventoryCard ? l.inventoryCard->inventoryId.value_or(0) : 0);
    case OwnedFace:
        // Drawn from the owned copy, whereas Face uses the listing's catalogue card and so still
        // works once the copy is gone.
        return l.inventoryCard ? cardviews::inventoryFace(*l.inventoryCard, cardviews::CardSource::of(this))
                               : QVariantMap();
    default:
        return {};
    }
}

// Returns a snapshot of one row keyed by role name; later model changes do not reach it. A row out
// of range gives an empty map, for example row 3 when there are 3 listings.
QVariantMap ListingListModel::get(int row) const {
    QVariantMap out;
    if (row < 0 || row >= rowCount()) return out;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        out[QString::fromLatin1(it.value())] = data(index(row), it.key());
    return out;
}

void ListingListModel::setCards(std::vector<CardListing> cards) {
    beginResetModel();
    // Switched inside the reset, because rowCount() and data() both depend on it and a view must
    // not see the new kind with the old rows.
    m_forBadges = false;
    m_cards = std::move(cards);
    endResetModel();
    Q_EMIT countChanged();
}

void ListingListModel::setBadges(std::vector<BadgeListing> badges) {
    beginResetModel();
    m_forBadges = true;
    m_badges = std::move(badges);
    endResetModel();
    Q_EMIT countChanged();
}

void ListingListModel::removeGuid(const QString& guid) {
    const auto same = [&](const auto& l) { return l.guid && *l.guid == guid; };
    // A full reset covers matches scattered over several rows as well as no match at all. Views
    // therefore rebuild even when nothing was removed.
    beginResetModel();
    if (m_forBadges)
        m_badges.erase(std::remove_if(m_badges.begin(), m_badges.end(), same), m_badges.end());
    else
        m_cards.erase(std::remove_if(m_cards.begin(), m_cards.end(), same), m_cards.end());
    endResetModel();
    Q_EMIT countChanged();
}

// The lists are its children, so their rows' faces find the catalogue of this screen's engine.
MyTransfersObservableObject::MyTransfersObservableObject(QObject* parent)
    : QObject(parent)
    , m_items(this)
    , m_clubItems(this) {
    // Puts this model into badge mode before any answer arrives; m_items stays in the default card
    // mode.
    m_clubItems.setBadges({});
}

void MyTransfersObservableObject::loadItems() {
    // One request at a time, and none once the answer (or the failure) is in.
    if (!m_inProgress || m_requested) return;
    // m_inProgress starts as true, so the first call gets this far. The sign-in branch below
    // clears it too, after which this object sends no request.
    const FirebaseMarketDao cloud = MarketServices::of(this).cloud();
    MarketTransport& transport = cloud.transport();
    if (!transport.playerIdentified()) {
        m_error = localized(QStringLiteral("not_logged_game_center"));
        transport.presentAuthentication();
        m_inProgress = false;
        Q_EMIT changed();
        return;
    }
    // Set before sending, so that an answer delivered inside the call finds the flag set and its
    // clearing is not overwritten.
    m_requested = true;
    QPointer<MyTransfersObservableObject> self(this);
    cloud.findPlayerItems([self](const std::optional<std::vector<MySaleItem>>& listings) {
        if (self) self->applyPlayerItems(listings);
    });
}

void MyTransfersObservableObject::applyPlayerItems(const std::optional<std::vector<MySaleItem>>& listings) {
    m_requested = false;
    // An absent value means the request failed. An empty vector is a valid answer and leaves both
    // lists empty.
    if (!listings) {
        m_error = localized(QStringLiteral("network_error"));
    } else if (const auto& services = MarketServices::of(this); services.cardService && services.cardDao) {
        // Without the badge storage the join still runs with no owned badges, so the card listings
        // are not lost along with them.
        const auto badges = services.inventoryItemDao ? services.inventoryItemDao->loadAll()
                                                      : std::vector<cards::InventoryItemPtr>{};
        auto joined = buildListings(*listings, badges, services.cardService->listInventoryCards(),
                                    *services.cardDao, services.clubDao);
        m_items.setCards(std::move(joined.cards));
        m_clubItems.setBadges(std::move(joined.badges));
    }
    // Cleared on failure and success alike, and only after the models are filled, so a handler of
    // changed() finds the rows in place.
    m_inProgress = false;
    Q_EMIT changed();
}

void MyTransfersObservableObject::takeFromSale(const QString& guid, bool forceRemove) {
    const FirebaseMarketDao cloud = MarketServices::of(this).cloud();
    MarketTransport& transport = cloud.transport();
    // Unlike in loadItems(), m_inProgress is left alone here: a refusal sets the error and asks
    // for sign-in without affecting the loading state.
    if (!transport.playerIdentified()) {
        m_error = localized(QStringLiteral("not_logged_game_center"));
        transport.presentAuthentication();
        Q_EMIT changed();
        return;
    }
    QPointer<MyTransfersObservableObject> self(this);
    // The row stays visible while the request is out. No result, or an outcome without clearMark,
    // leaves it there.
    cloud.takeFromSale(guid, true, forceRemove, [self, guid](std::optional<std::int64_t> res) {
        // Only a removal the server confirmed drops the listing.
        if (self && res && removeOutcome(*res).clearMark) self->m_items.removeGuid(guid);
    });
}

// Drops the row on this screen only; no request goes to the cloud.
void MyTransfersObservableObject::removeItem(const QString& guid) {
    m_items.removeGuid(guid);
}

void MyTransfersObservableObject::removeClubItem(const QString& guid) {
    m_clubItems.removeGuid(guid);
}

// ---- wish list

MarketWishObservableObject::MarketWishObservableObject(QObject* parent)
    : QAbstractListModel(parent)
    , m_timer(this) {
    // One tick a second, which is what lets m_remaining be counted in seconds.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &MarketWishObservableObject::countDown);
}

int MarketWishObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> MarketWishObservableObject::roleNames() const {
    return {{Item, "item"}, {CardId, "cardId"}, {Face, "face"}, {Price, "price"}, {HasOffer, "hasOffer"}};
}

QVariant MarketWishObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    auto* item = m_items[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Item:
        return QVariant::fromValue(item);
    case CardId:
        return item->cardId();
    case Face:
        return item->face();
    case Price:
        return item->price();
    case HasOffer:
        return item->hasOffer();
    default:
        return {};
    }
}

int MarketWishObservableObject::maxOverall() const {
    return static_cast<int>(marketMaximumOverall());
}

int MarketWishObservableObject::shownLevel() const {
    // Read from storage on each call, so a binding picks up a new level at the next changed(),
    // such as a countdown tick.
    return static_cast<int>(std::max<qint64>(1, storage::StateService().tradeLevel()));
}

// The items have this model as their parent, so the QML engine does not take ownership of the
// returned pointer. It stays valid until the item is removed or the model goes.
MyWishListItem* MarketWishObservableObject::itemAt(int row) const {
    return row >= 0 && row < count() ? m_items[static_cast<std::size_t>(row)] : nullptr;
}

// Gives the first match in row order and null when the card is not listed; addCard() takes a
// result other than null as a duplicate.
MyWishListItem* MarketWishObservableObject::firstWithCard(std::int64_t cardId) const {
    for (auto* item : m_items)
        if (item->cardId() == cardId) return item;
    return nullptr;
}

void MarketWishObservableObject::loadItems() {
    // Everything below runs without waiting, so loading counts as finished here; the changed() at
    // the end announces it.
    m_inProgress = false;
    if (const auto* cardDao = MarketServices::of(this).cardDao) {
        // Stored ids for which the catalogue has no card are skipped, so there can be fewer rows
        // than stored ids. The next store() then writes the list without them.
        beginResetModel();
        for (const auto id : storage::StateService().wishList())
            if (auto card = cardDao->cardLookup(id)) {
                auto* item = new MyWishListItem(std::move(card), this);
                connect(item, &MyWishListItem::priceChanged, this, [this, item] {
                    // The row is looked up when the signal fires, because removals shift the rows
                    // after them. A removed item lives on until its deferred deletion and may find
                    // no row.
                    const auto it = std::find(m_items.begin(), m_items.end(), item);
                    if (it == m_items.end()) return;
                    const auto row = index(static_cast<int>(it - m_items.begin()));
                    Q_EMIT dataChanged(row, row, {Price, HasOffer});
                });
                m_items.push_back(item);
            }
        endResetModel();
        Q_EMIT countChanged();
    }
    const std::shared_ptr<WishListPrices> kept = prices();
    const auto remaining = kept->remainingSeconds(MarketClock::of(this).seconds());
    // Prices of an earlier refresh are shown only while its wait still runs. With 7 seconds left
    // the items get those prices and the countdown starts at 7; with 0 left they stay without a
    // price.
    if (remaining >= 1) {
        for (const auto& [id, price] : kept->lastPrices())
            if (auto* item = firstWithCard(id)) item->setPrice(price);
        startCountDown(static_cast<int>(remaining));
    }
    Q_EMIT changed();
}

// Starting a running timer restarts it, so the first tick comes a full second later. No signal is
// sent here; the callers emit changed() once their own state is complete.
void MarketWishObservableObject::startCountDown(int seconds) {
    m_remaining = seconds;
    m_timer.start();
}

std::shared_ptr<WishListPrices> MarketWishObservableObject::prices() {
    if (const auto& game = MarketServices::of(this).wishPrices) return game;
    // Made on first need and then kept, so later calls share one store while the services offer
    // none.
    if (!m_ownPrices) m_ownPrices = std::make_shared<WishListPrices>();
    return m_ownPrices;
}

void MarketWishObservableObject::refreshPrices() {
    if (m_refreshing || m_remaining > 0) return;
    const std::shared_ptr<WishListPrices> kept = prices();
    // The time comes from the same clock loadItems() asks for the remaining wait; two different
    // clocks would make that wait wrong.
    kept->requested(MarketClock::of(this).seconds());
    m_refreshing = true;
    Q_EMIT changed();
    // These two vectors run in parallel and are copied into the callback, since the wish list can
    // change while the request is out.
    std::vector<std::int64_t> requested;
    std::vector<std::int64_t> floors;
    const auto* cardDao = MarketServices::of(this).cardDao;
    for (const auto id : storage::StateService().wishList()) {
        requested.push_back(id);
        const auto card = cardDao ? cardDao->cardLookup(id) : nullptr;
        // A card missing from the catalogue still gets an entry, with floor 0, so that floors[i]
        // keeps belonging to requested[i].
        floors.push_back(card ? card->price : 0);
    }
    QPointer<MarketWishObservableObject> self(this);
    // An answer after the list has gone still lands in the prices the next list shows.
    MarketServices::of(this).cloud().checkPrices(requested,
                                                 [self, kept, requested, floors](const auto& answer) {
                                                     if (self)
                                                         self->applyPrices(answer, requested, floors);
                                                     else if (answer)
                                                         kept->answered(*answer);
                                                     else
                                                         kept->failed();
                                                 });
}

void MarketWishObservableObject::applyPrices(
    const std::optional<std::map<std::int64_t, std::int64_t>>& answer,
    const std::vector<std::int64_t>& requested, const std::vector<std::int64_t>& floors) {
    // A failure starts no countdown, so the player can ask again at once, and the items keep the
    // prices they had.
    if (!answer) {
        m_error = localized(QStringLiteral("network_error"));
        prices()->failed();
    } else {
        m_error.reset();
        startCountDown(static_cast<int>(WishListPrices::kCooldownSeconds));
        for (std::size_t i = 0; i < requested.size(); ++i) {
            auto* item = firstWithCard(requested[i]);
            const auto it = answer->find(requested[i]);
            // The item may have been removed while the request was out, or the answer may leave
            // the card out. Either way there is nothing to set.
            if (!item || it == answer->end()) continue;
            const std::int64_t floor = i < floors.size() ? floors[i] : 0;
            // An answer of 0 means no offer and is not logged. With a floor of 300, an offer of
            // 250 is.
            if (it->second != 0 && it->second < floor)
                qCInfo(lcMarketLists).noquote() << "price below qs (checkPrices):" << it->second;
            item->setPrice(flooredPrice(it->second, floor));
        }
        prices()->answered(*answer);
    }
    m_refreshing = false;
    Q_EMIT changed();
}

void MarketWishObservableObject::countDown() {
    // From 2 the ticks give 1 and then 0, and the second one stops the timer. QML can call this
    // directly too, and the clamp keeps the value from going negative.
    m_remaining -= 1;
    if (m_remaining <= 0) {
        m_remaining = 0;
        m_timer.stop();
    }
    Q_EMIT changed();
}

bool MarketWishObservableObject::addCard(qint64 cardId) {
    const auto* cardDao = MarketServices::of(this).cardDao;
    // A full list, a card already listed and a missing catalogue are refused before anything
    // changes, so false means the list and the storage are as before.
    if (count() >= kMaxItems || firstWithCard(cardId) || !cardDao) return false;
    auto card = cardDao->cardLookup(cardId);
    if (!card) return false;
    // The new row's number equals the count before the insert: with 3 rows it is row 3. It has to
    // be announced before m_items grows.
    beginInsertRows({}, count(), count());
    auto* item = new MyWishListItem(std::move(card), this);
    m_items.push_back(item);
    endInsertRows();
    // Stored before the signal, so a handler that reads the saved list already finds the new card.
    store();
    Q_EMIT countChanged();
    return true;
}

// Takes the item's own generated id, not the card id.
void MarketWishObservableObject::removeItem(const QString& id) {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->id() == id) {
            beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
            // Deletion waits for the event loop, because a delegate or the calling QML handler may
            // still be using the item.
            m_items[i]->deleteLater();
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            endRemoveRows();
            store();
            Q_EMIT countChanged();
            // The erase has shifted the later items, so the loop must not go on with its index.
            return;
        }
}

// Rewrites the whole list in row order, so the order on screen is the one loaded next time.
void MarketWishObservableObject::store() const {
    storage::StateService::IntList ids;
    for (const auto* item : m_items)
        ids.push_back(item->cardId());
    storage::StateService().setWishList(ids);
}

// Joins several sources without removing duplicates, so an id can appear more than once; use the
// result for membership tests, not for counting.
QVariantList MarketWishObservableObject::excludedCardIds() const {
    QVariantList out;
    for (const auto* item : m_items)
        out.push_back(item->cardId());
    const auto& services = MarketServices::of(this);
    if (!services.cardDao) return out;
    for (const auto id : services.cardDao->droppableInforms())
        out.push_back(QVariant::fromValue<qint64>(id));
    for (const auto id : services.challengeRewards())
        out.push_back(QVariant::fromValue<qint64>(id));
    const int maximum = maxOverall();
    // With a maximum of 85, a card of 86 is excluded, and one of 85 only if it is marked
    // undroppable.
    for (const auto& card : services.cardDao->cards())
        if (card && (card->overall > maximum || card->undroppable))
            out.push_back(QVariant::fromValue<qint64>(card->id));
    return out;
}

// ---- menu

int MarketMenuState::shownTradeLevel() const {
    const auto level = storage::StateService().tradeLevel();
    // Stored levels of 1, 0 or less all show as 1; from 2 on the number is shown as it is.
    return level < 2 ? 1 : static_cast<int>(level);
}

bool MarketMenuState::clubsAllowed() const {
    return cloud::realContentEnabled();
}

} // namespace zorv::market
