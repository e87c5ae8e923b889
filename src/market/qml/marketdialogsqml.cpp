/*
 * Turns the market's asynchronous answers into the text and flags that QML shows for price
 * look-ups, purchases, listings, collections and removals. A purchase, listing, collection or
 * removal sets m_inProgress, checks the sign-in, calls the cloud and ends in a callback that sets
 * the text and emits changed(). m_finished blocks further attempts, so a lost answer to one of
 * these leaves it false. Callbacks hold the dialog through a QPointer because it may close first.
 * The two buy dialogs share readyToBuy, a HeldPurchase that keeps one request id across attempts,
 * and an AnswerRetry that repeats a lost call at growing intervals.
 */
#include "marketdialogsqml.h"

#include "marketlistsqml.h"

#include "base/localization.h"
#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/inventory.h"
#include "market/marketcloud.h"
#include "market/marketrules.h"
#include "market/marketserver.h"
#include "market/marketservices.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/inventoryitemdao.h"
#include "trade/pendingtrades.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

// Off unless switched on (QT_LOGGING_RULES="zorv.market.dialogs.info=true").
Q_LOGGING_CATEGORY(lcMarketDialogs, "zorv.market.dialogs", QtWarningMsg)

namespace zorv::market {

namespace {

QString localized(const QString& key) {
    return base::Localization::text(key);
}
// The explicit qlonglong gives the QVariant the same type on platforms where std::int64_t is long
// and on those where it is long long.
QString localized(const QString& key, std::int64_t number) {
    return base::Localization::format(key, {QVariant::fromValue<qlonglong>(number)});
}
// Tests whether a number is present, not its value, so a number of 0 still goes through the
// formatting overload.
QString localized(const MarketText& t) {
    return t.number ? localized(t.key, *t.number) : localized(t.key);
}

// Null for an id of 0 or less, without a card service, or when the club does not hold the card.
// The setters call this once per new id and keep the result, so a dialog works on the copy found
// then.
std::shared_ptr<packs::InventoryCard> ownedCard(const MarketServices& services, qint64 inventoryId) {
    const auto* cards = services.cardService;
    if (!cards || inventoryId <= 0) return nullptr;
    const auto it = cards->myCards().find(inventoryId);
    return it == cards->myCards().end() ? nullptr : packs::ownedCopy(it->second);
}

// Scans the loaded list from the start, skipping null entries. The returned shared pointer keeps
// the badge alive after the list is gone.
std::shared_ptr<cards::InventoryItem> ownedBadge(const MarketServices& services, qint64 badgeId) {
    if (!services.inventoryItemDao || badgeId <= 0) return nullptr;
    for (auto& item : services.inventoryItemDao->loadAll())
        if (item && item->inventoryItemId == badgeId) return item;
    return nullptr;
}

// Whether the player is signed in to Game Center; when not, the app shell is asked to offer it.
bool identifiedOrAsk(const MarketServices& services) {
    // Asked before a call and again in several answers, since the sign-in can change while a
    // request is under way. A false result has the side effect of presenting the sign-in, so call
    // it once per step.
    MarketTransport& transport = services.cloudTransport();
    if (transport.playerIdentified()) return true;
    transport.presentAuthentication();
    return false;
}

// A card without an inventory id cannot be matched to a trade and counts as free. Otherwise the
// ids given away in the pending trades are compared until one matches.
bool inPendingTrade(const packs::InventoryCard& card) {
    if (!card.inventoryId) return false;
    for (const auto& entry : trade::PendingTrades::all())
        for (const auto id : entry.givenInventoryIds)
            if (id == *card.inventoryId) return true;
    return false;
}

} // namespace

// ---- retries of a lost answer

AnswerRetry::AnswerRetry(QObject* owner)
    : m_timer(owner) {
    // Single shot, so one schedule() gives one attempt; a further loss has to schedule the next.
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, owner, [this] {
        // The callback is moved out before it runs, because it may reach schedule() again and
        // assign m_again. Running it in place would replace the function while it executes.
        if (auto again = std::exchange(m_again, {})) again();
    });
}

void AnswerRetry::schedule(std::function<void()> again) {
    m_again = std::move(again);
    // Starting a running timer restarts it, so the replaced retry's remaining time is dropped
    // along with its callback.
    m_timer.start(m_delayMs);
    // Doubled after the timer starts, so the new value serves the next loss: 2000, 4000, 8000,
    // 16000, then 16000 ms for as long as answers stay lost.
    m_delayMs = std::min(kLongestDelayMs, m_delayMs * 2);
}

// Stops a waiting retry too. Without that, an attempt that succeeded by hand would be followed by
// the one still scheduled.
void AnswerRetry::answered() {
    m_timer.stop();
    m_again = {};
    m_delayMs = kFirstDelayMs;
}

// ---- price check

CheckPriceDialogState::CheckPriceDialogState(QObject* parent)
    : QObject(parent)
    , m_text(localized(QStringLiteral("waiting"))) {}

void CheckPriceDialogState::lookUp() {
    QPointer<CheckPriceDialogState> self(this);
    MarketServices::of(this).cloud().findBestPrice(
        m_cardId, m_forCard, [self](std::optional<std::int64_t> res) {
            // The dialog may have closed while the request was out; the QPointer is null then and
            // the answer is dropped.
            if (!self) return;
            // The sign-in is looked at before the answer, so a lost answer while signed out reads
            // as not signed in rather than as a network error.
            if (!identifiedOrAsk(MarketServices::of(self))) {
                self->m_text = localized(QStringLiteral("not_logged"));
            } else if (!res) {
                self->m_text = localized(QStringLiteral("network_error"));
            } else if (*res > 0) {
                // With m_minPrice 100, an answer of 80 is logged and then shown through
                // flooredPrice with 100 as the floor; an answer of 150 is not logged.
                if (*res < self->m_minPrice)
                    qCInfo(lcMarketDialogs).noquote() << "price below qs (findBestPrice)" << *res;
                self->m_text = localized(QStringLiteral("price_value"), flooredPrice(*res, self->m_minPrice));
            } else {
                self->m_text = localized(QStringLiteral("no_offer"));
            }
            self->m_inProgress = false;
            Q_EMIT self->changed();
        });
}

// ---- a buy dialog's request

HeldPurchase::~HeldPurchase() {
    // An empty id means no purchase was ever tried. m_alive is shared with the settler and must be
    // read before m_settler, a plain pointer that may outlive its target.
    if (m_id.isEmpty() || !m_alive || !*m_alive) return;
    // The hold is lifted before settle() runs, so the purchase is no longer marked as held by a
    // dialog when the settler goes through what is pending.
    m_settler->release(m_id);
    m_settler->settle(*m_services);
}

const QString& HeldPurchase::take(const MarketServices& services) {
    // Later calls return the first id and ignore their argument: a repeated purchase must reach
    // the server under the same id.
    if (!m_id.isEmpty()) return m_id;
    m_id = services.cloudTransport().newRequestId();
    m_settler = services.settler;
    m_alive = m_settler->alive();
    // A copy on the heap, because the destructor needs the services when the object this reference
    // points to may be gone.
    m_services = std::make_shared<const MarketServices>(services);
    m_settler->hold(m_id);
    return m_id;
}

// ---- check and buy

CheckPriceAndBuyDialogState::CheckPriceAndBuyDialogState(QObject* parent)
    : QObject(parent)
    , m_text(localized(QStringLiteral("waiting"))) {}

CheckPriceAndBuyDialogState::~CheckPriceAndBuyDialogState() = default;

// Empty when nothing speaks against the purchase, and also when no check can be made: for a badge,
// without a card store, or for a card the store does not know.
QString CheckPriceAndBuyDialogState::refusal() const {
    const auto& services = MarketServices::of(this);
    if (!m_forCard || !services.cardDao) return {};
    const auto card = services.cardDao->cardLookup(m_cardId);
    if (!card) return {};
    const auto refused = buyRefusal(*card, services.cardDao->droppableInforms(), services.challengeRewards(),
                                    marketMaximumOverall());
    return refused ? localized(*refused) : QString();
}

void CheckPriceAndBuyDialogState::appear() {
    if (!m_firstOnAppear) return;
    // Cleared before the delay rather than in the callback, so a second appearance within the 500
    // ms does not start another look-up.
    m_firstOnAppear = false;
    QPointer<CheckPriceAndBuyDialogState> self(this);
    MarketServices::of(this).cloudTransport().later(500, [self] {
        if (self) self->lookUp();
    });
}

// Run by appear() and by each retry. m_inProgress starts out true, which keeps buy() from acting
// until the first answer is applied.
void CheckPriceAndBuyDialogState::lookUp() {
    QPointer<CheckPriceAndBuyDialogState> self(this);
    MarketServices::of(this).cloud().findBestPrice(m_cardId, m_forCard,
                                                   [self](std::optional<std::int64_t> res) {
                                                       if (self) self->applyBestPrice(res);
                                                   });
}

// Takes the sign-in first, then a lost answer, then the price. A missing value means no answer
// came, while 0 means the market answered that there is no offer; only the former schedules a
// retry.
void CheckPriceAndBuyDialogState::applyBestPrice(std::optional<std::int64_t> res) {
    if (!identifiedOrAsk(MarketServices::of(this))) {
        m_text = localized(QStringLiteral("not_logged"));
        m_finished = true;
    } else if (!res) {
        // Said until the market answers: the sheet asks again by itself while it is open.
        m_text = localized(QStringLiteral("network_error"));
        // Keeps buy() blocked while there is no price; the retry calls lookUp(), which does not
        // look at this flag.
        m_finished = true;
        // Capturing this is enough here, as the callback is kept in m_retry, a member of the
        // dialog, and cannot run after it is destroyed.
        m_retry.schedule([this] { lookUp(); });
    } else if (*res > 0) {
        m_retry.answered();
        m_text = localized(QStringLiteral("market_buy_card"));
        // buy() later sends this floored value, so the price shown and the price offered are the
        // same.
        m_price = flooredPrice(*res, m_minPrice);
        // Undoes the true left by an earlier lost answer; without it a look-up that succeeds on
        // retry would leave buy() blocked.
        m_finished = false;
    } else {
        m_retry.answered();
        m_text = localized(QStringLiteral("no_offer"));
        m_finished = true;
    }
    m_inProgress = false;
    Q_EMIT changed();
}

// The steps before a purchase's call, the same in both buy dialogs: enough coins, a settler to
// see the purchase through (none without the market's wiring), then the Game Center sign-in.
// False, with the dialog finished on its text, when no call is to be made.
template <typename Dialog>
bool readyToBuy(Dialog& dialog, const MarketServices& services, std::int64_t price) {
    // This template stays outside the unnamed namespace because both dialogs befriend
    // zorv::market::readyToBuy. Moved inside, it would be another function without access to their
    // private members.
    const auto refuse = [&dialog](const QString& key) {
        dialog.m_text = localized(key);
        dialog.m_finished = true;
        Q_EMIT dialog.changed();
        return false;
    };
    // Coins equal to the price are enough: with a price of 500, 499 coins are refused and 500
    // pass.
    if (services.coins() < price) return refuse(QStringLiteral("not_enough_coins"));
    if (!services.settler) return refuse(QStringLiteral("request_error"));
    dialog.m_text = localized(QStringLiteral("waiting"));
    // On success this stays true when the function returns, so the caller's answer handler has to
    // clear it. The failed sign-in below clears it itself.
    dialog.m_inProgress = true;
    Q_EMIT dialog.changed();
    if (!identifiedOrAsk(services)) {
        dialog.m_text = localized(QStringLiteral("not_logged_game_center"));
        dialog.m_inProgress = false;
        dialog.m_finished = true;
        Q_EMIT dialog.changed();
        return false;
    }
    return true;
}

namespace {
// The dialog text of a purchase's end on this device.
QString purchaseText(const MarketServices& services, PurchaseEnd end, std::int64_t price) {
    // No default case, so a compiler can warn when a new PurchaseEnd is not handled; the return
    // after the switch covers a value outside the list.
    switch (end) {
    case PurchaseEnd::Applied:
    case PurchaseEnd::AlreadyApplied:
        return localized(QStringLiteral("you_have_bought_card"), price);
    case PurchaseEnd::Reversed:
        // Taken back on the server: say why this club could not take it.
        return localized(services.coins() < price ? QStringLiteral("not_enough_coins")
                                                  : QStringLiteral("request_error"));
    case PurchaseEnd::Refused:
        return localized(QStringLiteral("request_error"));
    case PurchaseEnd::Owed:
        return purchaseNoticeText(PurchaseApplied::Refused, price, services.coins());
    }
    return {};
}
} // namespace

void CheckPriceAndBuyDialogState::buy() {
    // Also the entry point of the retry, so the same guards apply: if the player has already
    // pressed again and that call is out, the scheduled one returns here.
    if (m_inProgress || m_finished || m_price <= 0) return;
    const auto& services = MarketServices::of(this);
    if (!readyToBuy(*this, services, m_price)) return;
    // A purchase asked again after a lost answer keeps its request id, so the server answers what
    // it settled the first time instead of selling a second copy.
    const QString& requestId = m_held.take(services);
    QPointer<CheckPriceAndBuyDialogState> self(this);
    // Common end of each answer. Does nothing once the dialog is gone, and emits bought() after
    // changed(), so a listener to bought() finds the final text and flags in place.
    const auto show = [self](const QString& text, bool finished, bool bought) {
        if (!self) return;
        self->m_text = text;
        self->m_finished = finished;
        self->m_inProgress = false;
        Q_EMIT self->changed();
        if (bought) Q_EMIT self->bought();
    };
    // The purchase lands even when the dialog was closed meanwhile.
    buyPending(services, *services.settler, {requestId, m_forCard, m_cardId, m_price, std::nullopt},
               [self, show](const PurchaseOutcome& outcome) {
                   // Ends the dialog without a retry; this is checked before the missing answer,
                   // which would otherwise be taken for a lost one.
                   if (outcome.notRecorded)
                       return show(localized(outcome.notRecorded->textKey()), true, false);
                   if (!outcome.answer) {
                       // Asked again by itself under the same request id, so the server answers
                       // what it settled rather than selling a second copy.
                       show(localized(QStringLiteral("network_error")), false, false);
                       // finished was passed as false just above, which lets the scheduled buy()
                       // through its first guard. That run repeats the coin and sign-in checks as
                       // well.
                       if (self)
                           self->m_retry.schedule([self] {
                               if (self) self->buy();
                           });
                       return;
                   }
                   if (self) self->m_retry.answered();
                   const auto& answer = *outcome.answer;
                   // An end means the purchase was carried to a result on this device. Without
                   // one, the market's own result code is turned into text below.
                   if (outcome.end) {
                       const bool bought = *outcome.end == PurchaseEnd::Applied ||
                                           *outcome.end == PurchaseEnd::AlreadyApplied;
                       return show(purchaseText(MarketServices::of(self), *outcome.end, answer.price), true,
                                   bought);
                   }
                   // Set before show() emits changed(), so QML reads the new price together with
                   // its message. The dialog is finished by then and does not buy at it.
                   if (self && answer.res == buy::kNewBestPrice) self->m_price = answer.price;
                   show(localized(checkAndBuyText(answer.res, answer.price)), true, false);
               });
}

// ---- wish list purchase

BuyDialogState::BuyDialogState(QObject* parent)
    : QObject(parent)
    , m_text(localized(QStringLiteral("market_buy_card"))) {}

BuyDialogState::~BuyDialogState() = default;

void BuyDialogState::setItem(MyWishListItem* item) {
    if (m_item == item) return;
    // Held as a QPointer: if the list destroys the item while the dialog is open, m_item becomes
    // null and buy() returns at once.
    m_item = item;
    Q_EMIT inputsChanged();
}

void BuyDialogState::buy() {
    // hasOffer() must hold before the price is dereferenced on the next line.
    if (m_inProgress || m_finished || !m_item || !m_item->hasOffer()) return;
    const std::int64_t price = *m_item->priceValue();
    const auto& services = MarketServices::of(this);
    if (!readyToBuy(*this, services, price)) return;
    // Tried again after a lost answer, the purchase keeps its request id: the server answers what
    // it settled the first time instead of selling a second copy.
    const QString& requestId = m_held.take(services);
    QPointer<BuyDialogState> self(this);
    // Guarded apart from the dialog, since either can go first: the list's item is still updated
    // when the dialog has closed, and the dialog still gets its text when the item is gone.
    QPointer<MyWishListItem> item(m_item);
    const auto show = [self](const QString& text, bool finished) {
        if (!self) return;
        self->m_text = text;
        // Only ever raises the flag. A lost answer passes false and leaves the dialog open for the
        // retry.
        if (finished) self->m_finished = true;
        self->m_inProgress = false;
        Q_EMIT self->changed();
    };
    buyPending(services, *services.settler, {requestId, true, m_item->cardId(), price, std::nullopt},
               [self, show, item](const PurchaseOutcome& outcome) {
                   if (outcome.notRecorded) return show(localized(outcome.notRecorded->textKey()), true);
                   if (!outcome.answer) {
                       // Asked again by itself under the same request id, as the check-and-buy
                       // sheet does.
                       show(localized(QStringLiteral("network_error")), false);
                       if (self)
                           self->m_retry.schedule([self] {
                               if (self) self->buy();
                           });
                       return;
                   }
                   if (self) self->m_retry.answered();
                   const auto& answer = *outcome.answer;
                   if (outcome.end) {
                       if (item && (*outcome.end == PurchaseEnd::Applied ||
                                    *outcome.end == PurchaseEnd::AlreadyApplied))
                           item->setPrice(std::nullopt);
                       return show(purchaseText(MarketServices::of(self), *outcome.end, answer.price), true);
                   }
                   // The item takes the market's correction, a new price or none, so the wish list
                   // and the next dialog opened on it start from what the market said.
                   if (item && answer.res == buy::kNewBestPrice) item->setPrice(answer.price);
                   if (item && answer.res == buy::kNoOffer) item->setPrice(std::nullopt);
                   show(localized(buyDialogText(answer.res, answer.price)), true);
               });
}

// ---- put on sale

PutOnSaleDialogState::PutOnSaleDialogState(QObject* parent)
    : QObject(parent) {}

PutOnSaleDialogState::~PutOnSaleDialogState() = default;

namespace {
// No card, or one without its catalogue card, falls back to the badge wheels, so the limits can be
// read before an id is set. send() refuses the second case, so it is not listed under them.
PriceWheels wheelsOf(const std::shared_ptr<packs::InventoryCard>& card) {
    return card && card->card ? PriceWheels::forCard(card->card->price) : PriceWheels::forBadge();
}
} // namespace

void PutOnSaleDialogState::setInventoryId(qint64 id) {
    // Setting the same id again keeps the rows the player has dialled; a new id looks the card up
    // and resets them.
    if (m_inventoryId == id) return;
    m_inventoryId = id;
    m_card = ownedCard(MarketServices::of(this), id);
    startAtZero();
    Q_EMIT inputsChanged();
}

void PutOnSaleDialogState::setBadgeId(qint64 id) {
    if (m_badgeId == id) return;
    m_badgeId = id;
    m_badge = ownedBadge(MarketServices::of(this), id);
    startAtZero();
    Q_EMIT inputsChanged();
}

// Every wheel opens on 0, in the middle band of its rows so it turns either way as far: the
// player dials the price, the title says the range it must lie in.
void PutOnSaleDialogState::startAtZero() {
    m_rows.fill(PriceWheels::kStartRow);
    Q_EMIT numbersChanged();
}

qint64 PutOnSaleDialogState::minPrice() const {
    return wheelsOf(m_card).minPrice();
}
qint64 PutOnSaleDialogState::maxPrice() const {
    return wheelsOf(m_card).maxPrice();
}
int PutOnSaleDialogState::firstWheel() const {
    return wheelsOf(m_card).firstWheel();
}

QVariantList PutOnSaleDialogState::numbers() const {
    QVariantList out;
    for (const int row : m_rows)
        out.push_back(row);
    return out;
}

// Computed from m_rows at each read, so numbersChanged() has to follow every change to the rows.
qint64 PutOnSaleDialogState::price() const {
    return PriceWheels::compose(m_rows);
}

void PutOnSaleDialogState::setRow(int wheel, int row) {
    // m_rows is indexed by wheel and has eight entries, so kWheels must not grow beyond that
    // without it.
    if (wheel < 0 || wheel >= PriceWheels::kWheels || m_rows[wheel] == row) return;
    m_rows[wheel] = row;
    Q_EMIT numbersChanged();
}

// Its changed() also announces m_inProgress, m_finished and m_leavingNote. Callers set those
// first; set afterwards, QML would keep the old values.
void PutOnSaleDialogState::setMessage(const QString& text, bool error) {
    m_text = text;
    m_wasError = error;
    Q_EMIT changed();
}

void PutOnSaleDialogState::putOnMarket() {
    send(false);
}

void PutOnSaleDialogState::confirmLeaving() {
    // Acts only while a note is waiting, so a stray call cannot skip the question.
    if (!m_leavingNote.isEmpty()) send(true);
}

void PutOnSaleDialogState::cancelLeaving() {
    if (m_leavingNote.isEmpty()) return;
    m_leavingNote.clear();
    Q_EMIT changed();
}

// Runs twice for a card that takes something with it: putOnMarket() stops at the note, then
// confirmLeaving() enters with true and passes it. The checks on the item and price run both
// times, as either may have changed in between.
void PutOnSaleDialogState::send(bool leavingConfirmed) {
    if (m_inProgress || m_finished) return;
    // An item the club no longer has (or a card without its catalogue card) is never sent, nor a
    // copy a trade may still hand over (it awaits the server's record).
    if (!valid() || (m_card && !m_card->card) || (m_card && inPendingTrade(*m_card))) {
        m_finished = true;
        setMessage(localized(QStringLiteral("request_error")), true);
        return;
    }
    const auto wheels = wheelsOf(m_card);
    const qint64 value = price();
    // m_finished stays false, so the player can turn the wheels and try again.
    if (const auto refused = wheels.check(value)) return setMessage(localized(*refused), true);
    // Asked once the price stands, so the player answers for the listing as it will be sent. The
    // ties are read now, not when the dialog opened: an evolution may have started meanwhile.
    const auto& services = MarketServices::of(this);
    if (!leavingConfirmed && m_card && m_card->inventoryId && services.cardService) {
        m_leavingNote = services.cardService->leavingWarning({*m_card->inventoryId});
        // The empty message clears an earlier error and publishes the note; m_inProgress is still
        // false, so confirmLeaving() can get through.
        if (!m_leavingNote.isEmpty()) return setMessage(QString(), false);
    }
    m_leavingNote.clear();
    m_inProgress = true;
    setMessage(QString(), false);
    if (!identifiedOrAsk(services)) {
        m_inProgress = false;
        m_finished = true;
        setMessage(localized(QStringLiteral("not_logged_game_center")), true);
        return;
    }
    QPointer<PutOnSaleDialogState> self(this);
    // The mark follows a listing the server took even when the dialog is gone by then.
    auto done = [self, services, card = m_card, badge = m_badge](std::optional<std::int64_t> res) {
        // Asks playerIdentified() directly, as handleOutcome() does the prompting. The mark is
        // written before handleOutcome() runs, so listeners to saleMarkChanged() find it already
        // set.
        if (res && putOnSaleOutcome(*res).markOnSale && services.cloudTransport().playerIdentified()) {
            if (card) setCardOnSale(services, *card, true);
            if (badge) setBadgeOnSale(services, *badge, true);
        }
        if (self) self->handleOutcome(res);
    };
    if (m_card && services.inventoryDao)
        services.cloud().putOnSale(*m_card, *services.inventoryDao, value, done);
    else if (m_badge)
        services.cloud().putOnSaleClub(*m_badge, value, done);
}

// Being signed out or losing the answer leaves m_finished false and the dialog usable; a result
// code from the market ends it, whether good or bad.
void PutOnSaleDialogState::handleOutcome(std::optional<std::int64_t> res) {
    m_inProgress = false;
    if (!identifiedOrAsk(MarketServices::of(this))) {
        return setMessage(localized(QStringLiteral("not_logged")), true);
    }
    if (!res) return setMessage(localized(QStringLiteral("network_error")), true);
    const auto outcome = putOnSaleOutcome(*res);
    m_finished = true;
    setMessage(localized(outcome.key), outcome.wasError);
    if (outcome.markOnSale) Q_EMIT saleMarkChanged(true);
}

// ---- collect and remove

SaleEndDialogState::SaleEndDialogState(QObject* parent)
    : QObject(parent) {}

SaleEndDialogState::~SaleEndDialogState() = default;

void SaleEndDialogState::setInventoryId(qint64 id) {
    if (m_inventoryId == id) return;
    m_inventoryId = id;
    // May come back null for a card that has left the club. collect() then relies on the guid set
    // from outside.
    m_card = ownedCard(MarketServices::of(this), id);
    Q_EMIT inputsChanged();
}

void SaleEndDialogState::setBadgeId(qint64 id) {
    if (m_badgeId == id) return;
    m_badgeId = id;
    m_badge = ownedBadge(MarketServices::of(this), id);
    Q_EMIT inputsChanged();
}

// A guid set explicitly wins over the card's own, and the card's over the badge's. Empty means the
// item has no market identity.
QString SaleEndDialogState::guid() const {
    if (!m_guid.isEmpty()) return m_guid;
    if (m_card && m_card->guid) return *m_card->guid;
    if (m_badge) return badgeGuid(*m_badge);
    return {};
}

void SaleEndDialogState::setGuid(const QString& guid) {
    if (m_guid == guid) return;
    m_guid = guid;
    Q_EMIT inputsChanged();
}

void SaleEndDialogState::setCollecting(bool collecting) {
    if (m_collecting == collecting) return;
    m_collecting = collecting;
    Q_EMIT inputsChanged();
    // Needed besides inputsChanged(), because text() depends on m_collecting but is announced by
    // changed().
    Q_EMIT changed();
}

// Shows the opening question until an action sets a message, which from then on hides it.
QString SaleEndDialogState::text() const {
    if (!m_text.isEmpty()) return m_text;
    return localized(m_collecting ? QStringLiteral("get_your_coins") : QStringLiteral("market_remove_card"));
}

// For final results only: m_finished makes collect() and remove() return at once, so lost answers
// set the text themselves.
void SaleEndDialogState::finish(const QString& key) {
    m_text = localized(key);
    m_finished = true;
    m_inProgress = false;
    Q_EMIT changed();
}

void SaleEndDialogState::collect() {
    if (m_inProgress || m_finished) return;
    const QString identity = guid();
    // Nothing to collect without a market identity, or for an owned item not marked on sale.
    if (identity.isEmpty() || (m_card && !m_card->onSale) || (m_badge && !m_badge->onSale)) return;
    m_text = localized(QStringLiteral("waiting"));
    m_inProgress = true;
    Q_EMIT changed();
    const MarketServices& services = MarketServices::of(this);
    if (!identifiedOrAsk(services)) {
        return finish(QStringLiteral("not_logged_game_center"));
    }
    QPointer<SaleEndDialogState> self(this);
    services.cloud().finalizeSell(
        identity, forCard(),
        [self, identity, services, card = m_card, badge = m_badge](std::optional<BuyItemResult> answer) {
            QString key;
            bool paid = false;
            if (!answer) {
                key = QStringLiteral("network_error");
            } else if (answer->res == closing::kDone || answer->res == closing::kCollected) {
                // The second answer of a collection the device never applied pays it now.
                paid = collectSale(services, identity, *answer, card.get(), badge.get());
                // kDone reads as received whatever paid says. kCollected does so only if this call
                // paid, as after an earlier answer was lost; otherwise the text says the sale was
                // already collected.
                key = paid || answer->res == closing::kDone ? QStringLiteral("you_have_received")
                                                            : QStringLiteral("market_sale_already_collected");
            } else if (answer->res == closing::kSoldOrGone) {
                key = QStringLiteral("error_card_was_removed_from_sale");
            } else {
                key = QStringLiteral("error_item_not_sold_yet");
            }
            if (!self) return;
            // Leaves m_finished false so the player can collect again. If the server had completed
            // the lost request, the next answer can be kCollected, which the branch above still
            // passes to collectSale().
            if (!answer) {
                self->m_text = localized(key);
                self->m_inProgress = false;
                Q_EMIT self->changed();
                return;
            }
            self->finish(key);
            if (answer->res == closing::kDone || answer->res == closing::kCollected) Q_EMIT self->finalized();
        });
}

void SaleEndDialogState::remove() {
    if (m_inProgress || m_finished) return;
    const QString identity = guid();
    // Never listed: there is nothing to take off.
    if (identity.isEmpty()) return finish(QStringLiteral("request_error"));
    m_text = localized(QStringLiteral("waiting"));
    m_inProgress = true;
    Q_EMIT changed();
    const MarketServices& services = MarketServices::of(this);
    if (!identifiedOrAsk(services)) {
        return finish(QStringLiteral("not_logged_game_center"));
    }
    QPointer<SaleEndDialogState> self(this);
    services.cloud().takeFromSale(
        identity, forCard(), false,
        [self, services, card = m_card, badge = m_badge](std::optional<std::int64_t> res) {
            // Without an answer it is unknown whether the listing was removed, so the sale mark
            // stays and the dialog can be used again.
            if (!res) {
                if (!self) return;
                self->m_text = localized(QStringLiteral("network_error"));
                self->m_inProgress = false;
                Q_EMIT self->changed();
                return;
            }
            const auto outcome = removeOutcome(*res);
            // The mark is cleared before the check on self, as the card or badge must follow the
            // market even if the dialog is gone.
            if (outcome.clearMark) {
                if (card) setCardOnSale(services, *card, false);
                if (badge) setBadgeOnSale(services, *badge, false);
            }
            if (!self) return;
            self->finish(outcome.key);
            // Clearing the mark and reporting a removal are separate results, so an answer may
            // trigger one signal without the other.
            if (outcome.clearMark) Q_EMIT self->saleMarkChanged(false);
            if (outcome.runOnRemove) Q_EMIT self->removed();
        });
}

} // namespace zorv::market
