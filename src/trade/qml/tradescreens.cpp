/*
 * Runs the trade screen from the search for a trader to the change in the club. One of
 * setRandomPlayer(), setInviting() and setInvited() says whom to trade with, then start() builds
 * this player's card, the channel of functions the session works through and the connection's
 * callbacks. Once the connection reports the opponent, a TradeSession is made; the view's calls go
 * to it, and its changes come back through sessionChanged() and the changed() signal. Until then
 * card, coin and proposal calls have no effect. PendingTrades holds a trade from the check to its
 * outcome, so it can be settled after the screen is gone.
 */
#include "tradescreens.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "online/playedplayerdao.h"
#include "packs/cardservice.h"
#include "squad/qml/squadmodel.h"
#include "squad/sbcardimpl.h"
#include "storage/gameenvironmentdata.h"
#include "trade/pendingtrades.h"
#include "trade/tradecontext.h"
#include "trade/tradeexchange.h"
#include "trade/tradefunctions.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <set>

namespace zorv::trade {
namespace {
// The index is the number sent to the other trader, and a received number is looked up here too.
// Both devices must therefore agree on the order: an entry moved here would show as a different
// message on the other side.
const char* const kQuickMessages[kQuickMessageCount] = {
    "message_hello",    "message_dont_have",          "message_only_wishlist",   "message_thanks",
    "message_hurry_up", "message_give_me_more_cards", "message_asking_too_much", "message_give_more_sc"};

// A key without a translation is shown as it stands, and an empty one stays empty, so a session
// with nothing to say shows nothing.
QString text(const std::string& key) {
    if (key.empty()) return {};
    const QString k = QString::fromStdString(key);
    return base::Localization::has(k) ? base::Localization::text(k) : k;
}

// Describes one card for the view. The inventory id tells two copies of the same card apart; 0 is
// passed for a card that is no copy, as on the opponent's wish list.
QVariantMap cardMap(const cards::Card& card, std::int64_t inventoryId) {
    return {{QStringLiteral("cardId"), qint64(card.id)},
            {QStringLiteral("inventoryId"), qint64(inventoryId)},
            {QStringLiteral("name"), card.name},
            {QStringLiteral("overall"), qint64(card.overall)},
            {QStringLiteral("position"), card.position.value_or(QString())},
            {QStringLiteral("price"), qint64(card.price)},
            // The tile draws the card in its own look.
            {QStringLiteral("look"), squad::cardLook(*squad::SBCardImpl::initFromCard(card))}};
}
} // namespace

// The screen counts as connecting from the moment it is made, before start() runs. A cancel from
// the base model ends in leave().
TradeObservable::TradeObservable(QObject* parent)
    : squad::FriendlyMatchModel(parent) {
    m_connecting = true;
    m_connectingMessage = base::Localization::text(QStringLiteral("connecting_to_server"));
    connect(this, &squad::FriendlyMatchModel::cancelRequested, this, &TradeObservable::leave);
}

// The flag goes down first, so tasks still waiting in channel.later do nothing from here on.
// Whether the trade is unsettled has to be read before the session is reset, since its state goes
// with it: a trade counts when its confirmation was sent and it has not finished.
TradeObservable::~TradeObservable() {
    *m_alive = false;
    if (m_session && !m_session->left()) m_session->leave();
    // The session's channel reaches into the connection: the session goes first.
    const bool unsettled =
        m_session && m_session->state() == TradeState::ConfirmSent && !m_session->finished();
    m_session.reset();
    m_connection.reset();
    // A trade left between the check and its settlement goes on settling without this screen.
    if (unsettled) settlePendingTrades(context());
}

// A context held by this object wins over the one found through TradeContext::of().
const TradeContext& TradeObservable::context() const {
    return m_context ? *m_context : TradeContext::of(this);
}

// The default start also drops a code, uid or name left by an earlier call.
void TradeObservable::setRandomPlayer() {
    m_how = {};
}
// The code is brought to one form first: " ab12 " becomes "AB12". A name that is passed in is
// kept, and only an empty one is looked up among the players met before.
void TradeObservable::setInviting(const QString& code, const QString& name) {
    m_how = {TradeStart::Kind::Inviting, code.trimmed().toUpper(), {}, name};
    // A friend met before is named by the code he was met with.
    if (m_how.name.isEmpty())
        for (const auto& met : online::PlayedPlayerDao().getPlayedPlayers())
            if (met.code.compare(m_how.code, Qt::CaseInsensitive) == 0) {
                m_how.name = met.name;
                // The first match wins. With no match the name stays empty.
                break;
            }
}
void TradeObservable::setInvited(const QString& inviterUid, const QString& name) {
    m_how = {TradeStart::Kind::Invited, {}, inviterUid, name};
}

// Ends the connecting state and raises the dialog. A key without a translation is shown as it
// stands.
void TradeObservable::fail(const QString& key, bool notice) {
    m_error = base::Localization::has(key) ? base::Localization::text(key) : key;
    // A declined or withdrawn invitation, or the service away for maintenance, is told as a
    // notice; only what went wrong is titled an error.
    m_titleError = base::Localization::text(notice ? QStringLiteral("dialog_info") : QStringLiteral("error"));
    m_showError = true;
    m_connecting = false;
    Q_EMIT changed();
}

void TradeObservable::start() {
    // Runs once per object, and a start that fails below counts too. A second run would replace
    // the connection while the session's channel still points into the first.
    if (m_started) return;
    m_started = true;
    const auto& c = context();
    // Stands before the wallet, card service, catalogue and cloud are used, because the code below
    // uses them without testing them again.
    if (!c.canTrade()) return fail(QStringLiteral("trade_error1"));
    // Copies another trade may still hand over (it awaits the server's record) are not offered
    // again meanwhile.
    for (const auto& entry : PendingTrades::all())
        m_pendingCopies.insert(entry.givenInventoryIds.begin(), entry.givenInventoryIds.end());
    TraderCard me;
    me.name = c.displayName ? c.displayName() : QString();
    if (me.name.isEmpty()) me.name = QStringLiteral("Player");
    me.badgeId = c.badgeId ? c.badgeId() : 0;
    me.wishlist = c.wishlist ? c.wishlist() : std::vector<std::int64_t>{};
    me.appVersion = c.appVersion;
    // The functions below run later and hold these as bare pointers, so the wallet and the card
    // service must outlive the connection and the session.
    auto* wallet = c.wallet;
    auto* cards = c.cardService;
    // A function and not a number: coins can change while the trade is open, and each call reads
    // the current amount.
    me.balance = [wallet] { return std::int64_t(wallet->coins()); };
    // Finds the highest overall and how many copies have it in one pass. For 80, 85, 85, 70 the
    // first 85 resets the count and the second raises it, which gives 85 and 2. An empty club
    // gives 0 and 0.
    me.bestOverall = [cards] {
        std::int64_t best = 0, count = 0;
        for (const auto& copy : cards->listInventoryCards()) {
            const auto overall = copy->currentOverall();
            if (overall > best) {
                best = overall;
                // Back to 0, not 1, because the next test counts this same copy.
                count = 0;
            }
            if (overall == best) ++count;
        }
        return std::pair<std::int64_t, std::int64_t>{best, count};
    };
    me.openedPacks = c.openedPacks ? c.openedPacks() : 0;
    me.recordPlayedPlayer =
        c.recordPlayedPlayer ? c.recordPlayedPlayer : [](const online::PlayedPlayer& met) {
            online::PlayedPlayerDao().savePlayedPlayer(met);
        };
    // Reads the offer at the time of the call. Copies that are no longer in the club or have no
    // guid are left out, so the list can be shorter than the offer, and it is empty before the
    // session exists.
    me.givenGuids = [this, cards] {
        std::vector<std::string> guids;
        if (!m_session) return guids;
        for (const auto& offered : m_session->myCards()) {
            const auto it = cards->myCards().find(offered.inventoryId);
            const auto copy = it == cards->myCards().end() ? nullptr : packs::ownedCopy(it->second);
            if (copy && copy->guid) guids.push_back(copy->guid->toStdString());
        }
        return guids;
    };
    m_connection = std::make_unique<TradeConnection>(c.cloud(), me);

    // A local copy that the lines below complete. It has to be complete before callbacks.started
    // captures it, since the session receives that captured copy.
    auto channel = m_connection->channel();
    const auto* catalogue = c.cardDao;
    const auto finishedHook = c.tradeFinished;
    channel.apply = [this, cards, catalogue, wallet, finishedHook](const std::vector<TradeCard>& given,
                                                                   const TradeOutcome& recorded) {
        // The copies given are this device's own, while the cards received and both coin amounts
        // come from the recorded outcome.
        SettledTrade settled{
            m_connection->tradeId(), {}, recorded.oppCardIds, recorded.offerCoins, recorded.oppCoins};
        for (const auto& card : given)
            settled.givenInventoryIds.push_back(card.inventoryId);
        // A second apply of the same trade id (a repeated answer) changes nothing and is fine.
        const auto result = applyTrade(*cards, *catalogue, *wallet, settled, finishedHook);
        // A refused trade stays remembered, so a later settlement can try it again. Forgetting it
        // here would lose the trade on this side.
        if (result == ApplyResult::Refused) return false;
        PendingTrades::forget(settled.tradeId);
        return true;
    };
    // Remembered before the check and forgotten once settled, so a trade cut off in between is
    // settled from the server's record later (when this screen closes, the connection comes back,
    // or at the next start).
    channel.remember = [this](const std::vector<std::int64_t>& given) {
        // The id is read from the connection at the call, not captured here, where the connection
        // has not been started yet.
        PendingTrades::remember(m_connection->tradeId(), given);
    };
    channel.forget = [this] { PendingTrades::forget(m_connection->tradeId()); };
    channel.later = [alive = m_alive](int ms, std::function<void()> task) {
        // This timer has no receiver object, so it fires even after the screen is gone. The lambda
        // shares ownership of the flag, which keeps it readable then and stops the task.
        QTimer::singleShot(ms, [alive, task] {
            if (*alive) task();
        });
    };
    channel.showInterstitial = c.showInterstitial;
    // Gives a number from 0 to bound - 1, so the bound must be positive.
    channel.random = [](std::int64_t bound) {
        return std::int64_t(QRandomGenerator::system()->bounded(qint64(bound)));
    };

    TradeConnection::Callbacks callbacks;
    callbacks.started = [this, channel, levelOf = c.tradeLevel](const OpponentInfo& info,
                                                                const std::vector<std::int64_t>& wishlist) {
        // The other side may leave out its name, badge or level; they become an empty string and
        // 0.
        m_opponentName = info.name.value_or(QString());
        m_opponentBadgeId = info.badgeId.value_or(0);
        m_opponentWishlist = wishlist;
        // The cap depends on the other trader's level, known only now.
        m_session = std::make_unique<TradeSession>(*context().cardDao, channel, levelOf ? levelOf() : 0,
                                                   info.tradeLevel.value_or(0));
        // Set once m_session holds the session, because sessionChanged() uses that pointer without
        // a test.
        m_session->changed = [this] { sessionChanged(); };
        m_connecting = false;
        Q_EMIT changed();
    };
    callbacks.upgrade = [this] {
        m_shouldUpgradeApp = true;
        m_shoudUpgradeModalActive = true;
        m_connecting = false;
        Q_EMIT changed();
    };
    callbacks.failed = [this](const QString& key) { fail(key); };
    callbacks.noticed = [this](const QString& key) { fail(key, true); };
    callbacks.progress = [this](const QString& key) {
        m_connectingMessage = base::Localization::has(key) ? base::Localization::text(key) : key;
        Q_EMIT changed();
    };
    callbacks.message = [this](const std::vector<std::uint32_t>& numbers) {
        // Numbers that arrive before the session exists are dropped.
        if (m_session) m_session->receive(numbers);
    };
    // Comes last, so the callbacks are complete however early one of them is called.
    m_connection->start(m_how, std::move(callbacks));
}

// Works at any stage: while the search is still on there is no session, and only the connection is
// cancelled.
void TradeObservable::leave() {
    if (m_session) m_session->leave();
    if (m_connection) m_connection->cancel();
}

void TradeObservable::addCard(int inventoryId) {
    if (!m_session) return;
    const auto& club = context().cardService->myCards();
    const auto it = club.find(inventoryId);
    const auto copy = it == club.end() ? nullptr : packs::ownedCopy(it->second);
    // The chooser's list can be older than the club, so the copy is looked up and tested again.
    // One that is gone, on sale, evolved or tied up in a pending trade is ignored without a
    // message.
    if (!copy || !copy->card || copy->onSale || copy->isEvolved() || m_pendingCopies.count(inventoryId))
        return;
    m_session->addMyCards({{std::uint32_t(copy->card->id), std::uint32_t(inventoryId)}});
}

void TradeObservable::removeCard(int inventoryId) {
    if (m_session) m_session->removeMyCard(std::uint32_t(inventoryId));
}

void TradeObservable::react(int inventoryId, bool up) {
    if (m_session) m_session->react(std::uint32_t(inventoryId), up);
}

// Returns the text the field should show, which is the session's normalized form of what was
// typed. Without a session the last kept text comes back and the input is ignored.
QString TradeObservable::editCoins(const QString& typed) {
    if (!m_session) return m_myCoins;
    m_session->setCoins(typed.toStdString());
    m_myCoins = QString::fromStdString(m_session->normalizeCoins(typed.toStdString()));
    Q_EMIT changed();
    return m_myCoins;
}

void TradeObservable::propose() {
    if (m_session) m_session->sendProposal();
}

bool TradeObservable::shouldWarnUnfairDeal() {
    return m_session && m_session->shouldWarnUnfairDeal();
}

// The value received goes in first and the value given second: 300 received for 500 given passes
// 300, 500. Without a session both are 0.
QString TradeObservable::unfairDealText() const {
    const auto [received, given] =
        m_session ? m_session->dealValues() : std::pair<std::int64_t, std::int64_t>{};
    return base::Localization::format(QStringLiteral("deal_not_fair"), {qint64(received), qint64(given)});
}

// Goes by the cards in this player's proposal, not by myCards(), which chooser() uses for the
// offer.
QString TradeObservable::leavingWarning() const {
    const auto* cards = context().cardService;
    if (!cards || !m_session) return {};
    std::vector<std::int64_t> given;
    for (const auto& card : m_session->myProposal())
        given.push_back(card.inventoryId);
    return cards->leavingWarning(given);
}

void TradeObservable::accept() {
    if (m_session) m_session->acceptTrade();
}

void TradeObservable::reject() {
    if (m_session) m_session->rejectTrade();
}

void TradeObservable::sendQuickMessage(int type) {
    // The range is tested before the cast to unsigned, which would turn -1 into a huge message
    // number.
    if (!m_session || m_session->left() || type < 0 || type >= int(kQuickMessageCount)) return;
    m_session->sendQuickMessage(std::uint32_t(type));
    const QString text = quickMessageText(type);
    // This player's own message takes the left bubble; the other trader's takes the right one in
    // sessionChanged().
    m_leftMessage = text;
    Q_EMIT changed();
    // Cleared only when it still shows this text: a newer message stays its full time. The same
    // message twice clears at the first one's time.
    QTimer::singleShot(kBubbleMs, this, [this, text] {
        if (m_leftMessage != text) return;
        m_leftMessage.clear();
        Q_EMIT changed();
    });
}

// The number can come from the other device, so it is tested here as well. One too large for an
// int, such as 4294967295, arrives as -1 and gives an empty text instead of a read outside the
// table.
QString TradeObservable::quickMessageText(int type) const {
    if (type < 0 || type >= int(kQuickMessageCount)) return {};
    return base::Localization::text(QString::fromLatin1(kQuickMessages[type]));
}

// Noted on this side only; the session is not told.
void TradeObservable::dismissRejected() {
    m_rejectedSeen = true;
    Q_EMIT changed();
}

QVariantList TradeObservable::cardsOf(const std::vector<TradeCard>& cards, bool mine) const {
    QVariantList out;
    const auto* catalogue = context().cardDao;
    if (!catalogue || !m_session) return out;
    for (const auto& c : cards) {
        const auto card = catalogue->cardLookup(c.cardId);
        // A card the catalogue does not know is left out, so the row can be shorter than the
        // offer.
        if (!card) continue;
        auto map = cardMap(*card, c.inventoryId);
        // On this player's cards the other trader's reaction, on the other's this player's own.
        const auto emoji =
            mine ? m_session->reactionOnMine(c.inventoryId) : m_session->reactionOnTheirs(c.inventoryId);
        map.insert(QStringLiteral("emoji"), QString::fromLatin1(emoticonImage(emoji)));
        out.push_back(map);
    }
    return out;
}

QVariantList TradeObservable::myCards() const {
    return m_session ? cardsOf(m_session->myCards(), true) : QVariantList{};
}

QVariantList TradeObservable::secondCards() const {
    return m_session ? cardsOf(m_session->secondCards(), false) : QVariantList{};
}

QVariantList TradeObservable::chooser() const {
    QVariantList out;
    const auto* cards = context().cardService;
    if (!cards || !m_session) return out;
    // Collected once, so each copy below needs one lookup instead of a walk through the offer.
    std::set<std::uint32_t> offered;
    for (const auto& c : m_session->myCards())
        offered.insert(c.inventoryId);
    // A copy is eligible when addCard() would take it, it is not offered yet and its overall is
    // within the session's cap, which both traders' levels decide. With a cap of 80, an 80 is
    // listed and an 81 is not.
    std::vector<packs::InventoryCardPtr> eligible;
    for (const auto& copy : cards->listInventoryCards())
        if (copy->card && copy->inventoryId && !copy->onSale && !copy->isEvolved() &&
            copy->card->overall <= m_session->cap() && !offered.count(std::uint32_t(*copy->inventoryId)) &&
            !m_pendingCopies.count(*copy->inventoryId))
            eligible.push_back(copy);
    // Highest overall first; copies with the same overall come in no fixed order.
    std::sort(eligible.begin(), eligible.end(),
              [](const auto& a, const auto& b) { return a->card->overall > b->card->overall; });
    for (const auto& copy : eligible)
        out.push_back(cardMap(*copy->card, *copy->inventoryId));
    return out;
}

QVariantList TradeObservable::opponentWishlist() const {
    QVariantList out;
    const auto* catalogue = context().cardDao;
    if (!catalogue || !m_session) return out;
    for (const auto id : m_opponentWishlist) {
        const auto card = catalogue->cardLookup(id);
        // Wishes above the cap are hidden, as chooser() would not list such a card either.
        if (card && card->overall <= m_session->cap()) out.push_back(cardMap(*card, 0));
    }
    return out;
}

QString TradeObservable::myStatus() const {
    return m_session ? text(m_session->myStatusText()) : QString();
}

QString TradeObservable::secondStatus() const {
    return m_session ? text(m_session->secondTraderStatusText()) : QString();
}

// The session's own error, separate from m_error, which fail() sets for the dialog.
QString TradeObservable::tradeError() const {
    return m_session ? text(m_session->error()) : QString();
}

// Runs on every change the session reports. The test of m_showError keeps the unknown card notice
// from being raised again each time, since the session's error stays set.
void TradeObservable::sessionChanged() {
    // A card this version does not know ends the trade with the notice that names it: the trade is
    // left behind the dialog, as the matchmaking screen leaves one that failed.
    if (m_session->error() == "trade_unknown_card" && !m_showError) {
        fail(QStringLiteral("unknown_card"), true);
        // Has to follow fail(), which clears this flag; set again, it puts the connecting state
        // back behind the dialog.
        m_connecting = true;
    }
    // New messages are told by the count, not by the text, so the same message sent twice is shown
    // again.
    const auto received = m_session->quickMessagesReceived();
    if (received != m_quickMessagesSeen && m_session->lastQuickMessage()) {
        m_quickMessagesSeen = received;
        m_rightMessage = quickMessageText(int(*m_session->lastQuickMessage()));
        // A newer message in between keeps its own time.
        QTimer::singleShot(kBubbleMs, this, [this, received] {
            // If message 3 arrives while the timer of message 2 runs, the count is 3 when that
            // timer fires, so the bubble stays until message 3's own timer clears it.
            if (m_session && m_session->quickMessagesReceived() == received) {
                m_rightMessage.clear();
                Q_EMIT changed();
            }
        });
    }
    Q_EMIT changed();
}

} // namespace zorv::trade
