/*
 * Drives the trader level screen from the server's answers and keeps the wish list on the device.
 * A loud load or a claim starts in begin(), which clears the error, raises the loading state and
 * checks the sign-in; the answer then lands in a callback that updates the held result, stores the
 * level and signals the view. A load that fails or times out goes through loadFailed(), which asks
 * again quietly. The wish list turns stored ids into catalogue cards and writes them back after a
 * change, and its trade cap comes from the stored level, not from the level object's result.
 */
#include "traderlevelscreens.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "cloud/gamekithelper.h"
#include "platform/notificationcenter.h"
#include "squad/qml/squadmodel.h"
#include "squad/sbcardimpl.h"
#include "storage/stateservice.h"
#include "trade/tradecontext.h"

#include <QTimer>

#include <algorithm>

namespace zorv::trade {

// --- TradeLevelObservableObject ---

TradeLevelObservableObject::TradeLevelObservableObject(QObject* parent)
    : QObject(parent) {}

// Answers may arrive after the screen is gone. The DAO callbacks hold a weak pointer to this flag,
// which expires with the object, so a late answer returns before it touches a field.
TradeLevelObservableObject::~TradeLevelObservableObject() {
    *m_alive = false;
}

// An unchanged value signals nothing. The flag starts out true, so the first begin() causes no
// signal here.
void TradeLevelObservableObject::setInProgress(bool value) {
    if (m_inProgress == value) return;
    m_inProgress = value;
    Q_EMIT inProgressChanged();
}

// Signals even when the text stays the same. A null value clears the error, and hasError() goes by
// presence, not by the text.
void TradeLevelObservableObject::setError(std::optional<QString> error) {
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

// When nobody is signed in, the error is set and loading has ended before nothing is returned, so
// the callers only have to stop.
std::optional<TradeLevelCloudFunDao> TradeLevelObservableObject::begin() {
    setError(std::nullopt);
    setInProgress(true);
    const bool identified = m_identified ? m_identified() : cloud::GameKitHelper::isLocalPlayerIdentified();
    if (!identified) {
        setError(base::Localization::text(QStringLiteral("not_logged_game_center")));
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
        setInProgress(false);
        return std::nullopt;
    }
    // A cloud given through setCloud() wins; the context's is asked for only when there is none.
    auto cloud = m_cloud;
    if (const auto& context = TradeContext::of(this); !cloud && context.cloud) cloud = context.cloud();
    return TradeLevelCloudFunDao(std::move(cloud));
}

void TradeLevelObservableObject::loadTradeLevel() {
    requestTradeLevel(false);
}

// A loud request goes through begin() and so clears the error and shows loading. A quiet one
// repeats only the sign-in check and the choice of cloud, which leaves the shown error standing
// while it waits.
void TradeLevelObservableObject::requestTradeLevel(bool quiet) {
    std::optional<TradeLevelCloudFunDao> dao;
    if (quiet) {
        // Only a network error is asked again; the screen keeps saying it until the level comes.
        const bool identified =
            m_identified ? m_identified() : cloud::GameKitHelper::isLocalPlayerIdentified();
        // This attempt ends without a request, and the error already shown stays.
        if (!identified) return;
        auto cloud = m_cloud;
        if (const auto& context = TradeContext::of(this); !cloud && context.cloud) cloud = context.cloud();
        dao = TradeLevelCloudFunDao(std::move(cloud));
    } else {
        dao = begin();
    }
    if (!dao) return;
    // Tells this request from later ones. If request 4 is out and a claim raises the counter to 5,
    // the time-out or a failure of 4 changes nothing, but a level it brings is still taken.
    const std::uint64_t request = ++m_request;
    std::weak_ptr<bool> alive = m_alive;
    // The sign-in and the call each end on their own when the network fails, but a server that
    // takes the connection and never answers would leave the screen loading for ever.
    QTimer::singleShot(kAnswerTimeoutMs, this, [this, request] {
        // An answer does not cancel this timer. After a success neither condition holds and
        // nothing happens; a quiet request never raised m_inProgress, so there the standing error
        // marks it as unanswered.
        if (request == m_request && (m_inProgress || hasError())) loadFailed();
    });
    dao->getTradeLevel(
        [this, alive, request](std::optional<std::int64_t> code, std::optional<TradeLevelResult> record) {
            if (!alive.lock()) return;
            // A missing code is unequal to 0 and counts as a failure, and so does code 0 without a
            // record.
            if (code != std::optional<std::int64_t>(0) || !record) {
                // A late failure of a request already given up, or overtaken, changes nothing.
                if (request == m_request) loadFailed();
                return;
            }
            // A level is the server's word whenever it comes, even after a time-out.
            m_tradeLevelResult = std::move(record);
            // Stored before the signal below, so a handler that reads the device's level does not
            // get the old one.
            storage::StateService().setTradeLevel(m_tradeLevelResult->level);
            setError(std::nullopt);
            Q_EMIT tradeLevelResultChanged();
            setInProgress(false);
        });
}

// Shows the network error and plans a quiet retry. A retry that fails comes back here and plans
// the next.
void TradeLevelObservableObject::loadFailed() {
    setError(base::Localization::text(QStringLiteral("network_error")));
    setInProgress(false);
    // At most one retry waits at a time. A request can fail by its answer and again by its
    // time-out, and without this flag each failure would start a chain of its own.
    if (m_retryDue) return;
    m_retryDue = true;
    QTimer::singleShot(kRetryMs, this, [this] {
        m_retryDue = false;
        // Tested when the timer fires: by then a level may have cleared the error, or a loud load
        // or a claim may be running.
        if (hasError() && !m_inProgress) requestTradeLevel(true);
    });
}

// A failed claim shows the error but plans no retry, so a claim is sent only when asked for.
void TradeLevelObservableObject::claimTradeLevel() {
    auto dao = begin();
    if (!dao) return;
    ++m_request; // a load still on its way no longer speaks for the screen
    std::weak_ptr<bool> alive = m_alive;
    dao->claimTradeLevel(
        [this, alive](std::optional<std::int64_t> code, std::optional<TradeLevelClaimResult> record) {
            if (!alive.lock()) return;
            if (code != std::optional<std::int64_t>(0) || !record) {
                setError(base::Localization::text(QStringLiteral("network_error")));
            } else {
                // The held state changes in place: the task figures stay, the next task waits.
                if (!m_tradeLevelResult) m_tradeLevelResult = TradeLevelResult{};
                m_tradeLevelResult->maxLevel = record->maxLevel;
                m_tradeLevelResult->level = record->level;
                // Moves taskArea() from "claim" to "tomorrow", or to "max", which is tested first.
                // The old full figures alone would still offer the claim.
                m_tradeLevelResult->nextTaskTomorrow = true;
                storage::StateService().setTradeLevel(record->level);
                Q_EMIT tradeLevelResultChanged();
            }
            setInProgress(false);
        });
}

QString TradeLevelObservableObject::taskArea() const {
    if (!m_tradeLevelResult) return {};
    const auto& r = *m_tradeLevelResult;
    if (r.maxLevel) return QStringLiteral("max");
    if (r.nextTaskTomorrow) return QStringLiteral("tomorrow");
    // A state without its task figures is the server's fault: nothing to claim and nothing to show
    // but the wait for a task.
    if (!r.taskCount || !r.taskTotal || !r.tradeLevelTaskType) return QStringLiteral("tomorrow");
    // With 3 of 5 done the task is shown; from 5 of 5 on it can be claimed.
    return *r.taskCount < *r.taskTotal ? QStringLiteral("task") : QStringLiteral("claim");
}

QString TradeLevelObservableObject::taskText() const {
    if (!m_tradeLevelResult || !m_tradeLevelResult->tradeLevelTaskType || !m_tradeLevelResult->taskTotal ||
        !m_tradeLevelResult->taskCount)
        return {};
    const auto& r = *m_tradeLevelResult;
    // The total goes in twice, around the count: 3 of 5 done gives the arguments 5, 3, 5.
    return base::Localization::format(textKey(*r.tradeLevelTaskType),
                                      {QVariant::fromValue(qint64(*r.taskTotal)),
                                       QVariant::fromValue(qint64(*r.taskCount)),
                                       QVariant::fromValue(qint64(*r.taskTotal))});
}

QVariantList TradeLevelTable::levels() {
    QVariantList out;
    for (std::int64_t level = 1; level <= TradeLevelRules::kHighestLevel; ++level)
        out.push_back(
            QVariantMap{{QStringLiteral("level"), qint64(level)},
                        {QStringLiteral("market"), qint64(TradeLevelRules::maxMarketOverall(level))},
                        {QStringLiteral("trade"), qint64(TradeLevelRules::maxTradeOverall(level))}});
    return out;
}

int TradeLevelTable::storedLevel() {
    return int(TradeLevelRules::shownLevel(storage::StateService().tradeLevel()));
}

// --- TradeWishListObservableObject ---

TradeWishListObservableObject::TradeWishListObservableObject(QObject* parent)
    : QObject(parent) {}

// The engine calls this before it sets any property. An object built with its own catalogue has
// loaded already and returns at once.
void TradeWishListObservableObject::classBegin() {
    // Made by the engine: the trade context's catalogue, found through it.
    if (m_catalogue) return;
    if (const auto* dao = TradeContext::of(this).cardDao) {
        m_catalogue = dao;
        m_allCards = dao->cards();
    }
    load();
}

// Loads without waiting for classBegin(). The catalogue is kept as a bare pointer, so it must
// outlive this object.
TradeWishListObservableObject::TradeWishListObservableObject(const cards::CardLookupProvider* catalogue,
                                                             std::vector<cards::CardPtr> allCards,
                                                             QObject* parent)
    : QObject(parent)
    , m_catalogue(catalogue)
    , m_allCards(std::move(allCards)) {
    load();
}

void TradeWishListObservableObject::load() {
    m_items.clear();
    if (!m_catalogue) return;
    // Ids the catalogue no longer knows are skipped; they stay stored until the next change.
    for (const auto id : storage::StateService().tradeWishList()) {
        // The limit counts cards taken, not ids read: of 22 different stored ids with 3 unknown,
        // 19 cards are listed.
        if (m_items.size() >= kMaxCards) break;
        auto card = m_catalogue->cardLookup(id);
        const bool listed =
            std::any_of(m_items.begin(), m_items.end(), [&](const auto& c) { return c->id == id; });
        if (card && !listed) m_items.push_back(std::move(card));
    }
}

// Writes the whole list, so ids that load() skipped or cut off leave the storage here.
void TradeWishListObservableObject::store() {
    storage::StateService::IntList ids;
    for (const auto& card : m_items)
        ids.push_back(card->id);
    storage::StateService().setTradeWishList(ids);
    Q_EMIT itemsChanged();
}

// A full list, a listed id or an unknown one changes nothing and signals nothing.
void TradeWishListObservableObject::addCard(qint64 cardId) {
    if (full() || !m_catalogue) return;
    if (std::any_of(m_items.begin(), m_items.end(), [&](const auto& c) { return c->id == cardId; })) return;
    auto card = m_catalogue->cardLookup(cardId);
    if (!card) return;
    m_items.push_back(std::move(card));
    store();
}

// Stores and signals even when the id was not listed.
void TradeWishListObservableObject::removeCard(qint64 cardId) {
    std::erase_if(m_items, [&](const auto& c) { return c->id == cardId; });
    store();
}

QVariantList TradeWishListObservableObject::items() const {
    QVariantList out;
    const cardviews::CardSource& source = cardviews::CardSource::of(this);
    for (const auto& card : m_items) {
        QVariantMap face = cardviews::cardFace(*card, source);
        // The squad cell the grid draws it in takes the card's own look.
        face[QStringLiteral("look")] = squad::cardLook(*squad::SBCardImpl::initFromCard(*card));
        out.push_back(face);
    }
    return out;
}

std::vector<std::int64_t> TradeWishListObservableObject::ids() const {
    std::vector<std::int64_t> out;
    for (const auto& card : m_items)
        out.push_back(card->id);
    return out;
}

int TradeWishListObservableObject::shownLevel() const {
    return int(TradeLevelRules::shownLevel(storage::StateService().tradeLevel()));
}

int TradeWishListObservableObject::maxTradeOverall() const {
    return int(TradeLevelRules::maxTradeOverall(storage::StateService().tradeLevel()));
}

// Joins the listed cards and those above the cap; a card that is both appears twice. With a cap of
// 80, an 80 stays choosable and an 81 does not.
QVariantList TradeWishListObservableObject::excludedCardIds() const {
    QVariantList out;
    for (const auto& card : m_items)
        out.push_back(qint64(card->id));
    const auto cap = maxTradeOverall();
    for (const auto& card : m_allCards)
        if (card && card->overall > cap) out.push_back(qint64(card->id));
    return out;
}

} // namespace zorv::trade
