/*
 * Runs one live trade as two states side by side, this player's and the other trader's, moved by
 * the screen's calls and by decoded messages. Both go from adding cards through proposal and
 * acceptance to the server's check, and a rejection by either puts both back to adding cards. Once
 * both have accepted, confirmAndCheck() declares the deal to the server, and the server's record
 * is asked until it is settled. Passed checks, confirmations, departures and the timer all end in
 * settle(), which applies the exchange once. The channel's functions may be empty, and the code
 * then goes on without that service. Completions keep a bare pointer to the session, so it must
 * stay alive as long as they can run.
 */
#include "trade/tradesession.h"

#include "cards/carddao.h"
#include "trade/tradefunctions.h"

#include <QDebug>

#include <algorithm>

namespace zorv::trade {
namespace {
// The wait before a refused proposal or the other trader's rejection is shown.
constexpr int kNoticeDelayMs = 500;

// Order and duplicates are kept, so two copies of one card count as two in the check and in the
// comparison with the record.
std::vector<std::int64_t> cardIdsOf(const std::vector<TradeCard>& cards) {
    std::vector<std::int64_t> ids;
    for (const auto& c : cards)
        ids.push_back(c.cardId);
    return ids;
}

// Works on its own copy, so two lists can be compared regardless of order while the proposal keeps
// its order.
std::vector<std::int64_t> sorted(std::vector<std::int64_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Digits with an optional sign; nothing for anything else. Values past the coin limit read as
// just past it, so a long string of digits cannot overflow.
std::optional<std::int64_t> parseCoins(const std::string& typed) {
    std::size_t i = 0;
    bool negative = false;
    if (i < typed.size() && (typed[i] == '+' || typed[i] == '-')) negative = typed[i++] == '-';
    // Empty text and a lone sign hold no number.
    if (i == typed.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < typed.size(); ++i) {
        if (typed[i] < '0' || typed[i] > '9') return std::nullopt;
        // The bound is applied after each digit, so the value stays at or below 1000000 and the
        // next multiplication cannot overflow.
        value = std::min<std::int64_t>(value * 10 + (typed[i] - '0'), TradeSession::kMaxCoins * 10);
    }
    return negative ? -value : value;
}
} // namespace

// The catalogue is held by reference and must outlive the session.
TradeSession::TradeSession(const cards::CardLookupProvider& catalogue, TradeChannel channel,
                           std::int64_t myLevel, std::int64_t opponentLevel)
    : m_catalogue(catalogue)
    , m_channel(std::move(channel))
    , m_myLevel(myLevel)
    , m_opponentLevel(opponentLevel) {}

// The lower of the two maximums binds both sides: with 80 and 85, neither may offer a card above
// 80.
std::int64_t TradeSession::cap() const {
    return std::min(tradeMaximum(m_myLevel), tradeMaximum(m_opponentLevel));
}

void TradeSession::notify() {
    if (changed) changed();
}

// With 200 messages sent, the next one is replaced by a departure and its `taken` does not run.
// The departure itself is exempt, since otherwise it would be swallowed here and the other trader
// would not hear of it.
void TradeSession::send(TradeMessage message, std::function<void()> taken) {
    if (m_sent >= kMessageBudget && message.tag != Tag::Leave) {
        leave();
        return;
    }
    ++m_sent;
    // Without a transport a message counts as taken at once, so the steps that wait for it still
    // run.
    if (!m_channel.send) {
        if (taken) taken();
        return;
    }
    const bool departure = message.tag == Tag::Leave;
    m_channel.send(encode(message), [this, departure, taken = std::move(taken)](bool sent) {
        if (sent) {
            if (taken) taken();
            return;
        }
        // A write the server never took: the trade cannot go on, and the player is told why.
        if (!m_finished) setUnreachable(true);
        // A lost departure is tried again; any other lost message ends the trade through leave(),
        // because the two devices no longer agree on its state.
        if (departure) return sendDepartureAgain();
        leave();
    });
}

void TradeSession::sendDepartureAgain() {
    // The other trader learns of the departure only from this message: while this screen is open
    // it is written again until the server takes it, so the other screen does not wait forever.
    if (!m_channel.later || m_finished) return;
    m_channel.later(kRecordPollMs, [this] {
        // Written straight to the channel, past the budget and the failure handling in send(), but
        // still counted.
        ++m_sent;
        m_channel.send(encode({Tag::Leave, 0, 0, Emoticon::Ok, {}}), [this](bool sent) {
            if (!sent) sendDepartureAgain();
        });
    });
}

// The network error covers m_error without erasing it, so an earlier error shows again once the
// server answers.
const std::string& TradeSession::error() const {
    static const std::string network = "network_error";
    return m_unreachable ? network : m_error;
}

void TradeSession::setUnreachable(bool unreachable) {
    // Repeated failures while already unreachable raise no second toast and no redraw.
    if (m_unreachable == unreachable) return;
    m_unreachable = unreachable;
    if (unreachable) m_toast = "network_error";
    notify();
}

// Records and shows the error but leaves the trade running; a caller that must end it calls
// leave() afterwards.
void TradeSession::fail(const std::string& key) {
    m_error = key;
    m_toast = key;
    notify();
}

bool TradeSession::aboveCap(const std::vector<TradeCard>& cards) const {
    return std::any_of(cards.begin(), cards.end(), [this](const TradeCard& c) {
        const auto card = m_catalogue.cardLookup(c.cardId);
        // A card the catalogue does not know counts as above the cap, so it is refused instead of
        // slipping through unmeasured.
        return !card || card->overall > cap();
    });
}

// Coins plus catalogue prices; a card missing from the catalogue adds nothing.
std::int64_t TradeSession::value(const std::vector<TradeCard>& cards, std::int64_t coins) const {
    std::int64_t total = coins;
    for (const auto& c : cards)
        if (const auto card = m_catalogue.cardLookup(c.cardId)) total += card->price;
    return total;
}

void TradeSession::addMyCards(const std::vector<TradeCard>& cards) {
    if (m_state != TradeState::AddingCards || m_left) return;
    for (const auto& c : cards) {
        const bool offered = std::any_of(m_myCards.begin(), m_myCards.end(),
                                         [&](const TradeCard& o) { return o.inventoryId == c.inventoryId; });
        // Copies are told apart by inventory id, so two copies of the same card can both be
        // offered. A card that fails a test is skipped and the rest still go in.
        if (offered || m_myCards.size() >= kMaxCardsPerMessage || aboveCap({c})) continue;
        m_myCards.push_back(c);
    }
    // The whole offer goes out each time, not just the new cards; the receiving side adds those it
    // does not show yet, so repeats do no harm.
    send({Tag::Offer, 0, 0, Emoticon::Ok, m_myCards});
    notify();
}

void TradeSession::removeMyCard(std::uint32_t inventoryId) {
    if (m_state != TradeState::AddingCards || m_left) return;
    const auto it = std::find_if(m_myCards.begin(), m_myCards.end(),
                                 [&](const TradeCard& c) { return c.inventoryId == inventoryId; });
    if (it == m_myCards.end()) return;
    m_myCards.erase(it);
    // The reaction goes with the card, so a card offered again starts without one.
    std::erase_if(m_reactionsOnMine, [&](const auto& r) { return r.first == inventoryId; });
    send({Tag::RemoveCard, inventoryId, 0, Emoticon::Ok, {}});
    notify();
}

void TradeSession::react(std::uint32_t inventoryId, bool up) {
    const bool shown = std::any_of(m_secondCards.begin(), m_secondCards.end(),
                                   [&](const TradeCard& c) { return c.inventoryId == inventoryId; });
    if (m_left || !shown) return;
    const Emoticon wanted = up ? Emoticon::Ok : Emoticon::Sad;
    const auto it = std::find_if(m_reactionsOnTheirs.begin(), m_reactionsOnTheirs.end(),
                                 [&](const auto& r) { return r.first == inventoryId; });
    // Pressing the same reaction again sends nothing and costs none of the message budget.
    if (it != m_reactionsOnTheirs.end() && it->second == wanted) return;
    if (it != m_reactionsOnTheirs.end())
        it->second = wanted;
    else
        m_reactionsOnTheirs.emplace_back(inventoryId, wanted);
    send({Tag::Emoticon, inventoryId, 0, wanted, {}});
    notify();
}

void TradeSession::sendQuickMessage(std::uint32_t type) {
    if (type >= kQuickMessageCount || m_left) return;
    send({Tag::QuickMessage, type, 0, Emoticon::Ok, {}});
}

std::string TradeSession::normalizeCoins(const std::string& typed) {
    // Unreadable and negative input both become 0. With a balance of 700, "250000" is cut to
    // 100000 and then to 700, and "-5" gives "0"; a negative balance counts as 0.
    std::int64_t value = std::max<std::int64_t>(parseCoins(typed).value_or(0), 0);
    value = std::min(value, kMaxCoins);
    if (m_channel.balance) value = std::min(value, std::max<std::int64_t>(m_channel.balance(), 0));
    return std::to_string(value);
}

void TradeSession::setCoins(const std::string& typed) {
    // normalizeCoins() returns plain digits from 0 to 100000, so the conversion cannot throw and
    // the amount fits the message's 32 bits.
    m_myCoins = std::stoll(normalizeCoins(typed));
    send({Tag::Money, 0, static_cast<std::uint32_t>(m_myCoins), Emoticon::Ok, {}});
}

void TradeSession::sendProposal() {
    if (m_state != TradeState::AddingCards || m_left) return;
    const auto notice = [this](std::string text) {
        auto show = [this, text] { fail(text); };
        if (m_channel.later)
            m_channel.later(kNoticeDelayMs, show);
        else
            show();
    };
    if (m_myCoins > kMaxCoins) return notice("Max Coins value = " + std::to_string(kMaxCoins) + " Coins");
    // The balance is asked again because it may have dropped since the coins were typed.
    if (m_channel.balance && m_channel.balance() < m_myCoins) return notice("not_enough_coins");
    // The proposal is a snapshot: the check, the comparison with the record and the exchange all
    // use these copies, so a later edit of the coins does not alter the deal.
    m_myProposal = m_myCards;
    m_moneyProposal = m_myCoins;
    m_state = TradeState::ProposalSent;
    send({Tag::Proposal, 0, static_cast<std::uint32_t>(m_moneyProposal), Emoticon::Ok, m_myProposal});
    notify();
}

std::pair<std::int64_t, std::int64_t> TradeSession::dealValues() const {
    return {value(m_opponentProposal, m_opponentMoneyProposal), value(m_myProposal, m_moneyProposal)};
}

bool TradeSession::shouldWarnUnfairDeal() {
    if (m_reviewed) return false;
    // The question is used up by asking it, whatever the answer; the next proposal received opens
    // it again.
    m_reviewed = true;
    const auto [received, given] = dealValues();
    // Warns when the received value is less than a third of the given one: 30000 against 100000
    // warns (90000 < 100000), 34000 does not (102000).
    return 3 * received < given;
}

void TradeSession::acceptTrade() {
    if (m_state != TradeState::ProposalSent || m_left) return;
    m_state = TradeState::AcceptSent;
    // The check waits for the server to take this acceptance: one it never took leaves the other
    // trader waiting for it, and a trade the other side cannot check must not be declared here.
    m_acceptTaken = false;
    send({Tag::Accept, 0, 0, Emoticon::Ok, {}}, [this] {
        // The trade may have been left or rejected while the write was under way; a late
        // completion must not start a check then.
        if (m_left || m_state != TradeState::AcceptSent) return;
        m_acceptTaken = true;
        // Whichever comes last starts the check: the server taking this acceptance, handled here,
        // or the other trader's acceptance, handled in receive().
        if (m_second != TradeState::AcceptSent) return;
        confirmAndCheck();
        notify();
    });
    notify();
}

void TradeSession::rejectTrade() {
    if (m_state != TradeState::ProposalSent || m_left) return;
    // A rejection voids both proposals, so both traders must propose again before either can
    // accept.
    m_state = m_second = TradeState::AddingCards;
    send({Tag::Reject, 0, 0, Emoticon::Ok, {}});
    notify();
}

void TradeSession::leave() {
    if (!m_left) {
        // Set before sending, since a failed write calls leave() again; the second call then skips
        // the departure and just stops the channel.
        m_left = true;
        send({Tag::Leave, 0, 0, Emoticon::Ok, {}});
        // Checked but not yet settled here: the server's record decides, now or at the next start.
        if (m_state == TradeState::ConfirmSent && !m_finished && m_channel.outcome && !m_askingOutcome) {
            m_askingOutcome = true;
            m_channel.outcome([this](std::optional<TradeOutcome> o) {
                m_askingOutcome = false;
                setUnreachable(!o);
                if (o) settle(*o);
            });
        }
    }
    // Comes after the departure is handed over and runs on every call, also when the trade was
    // left before.
    if (m_channel.stop) m_channel.stop();
    notify();
}

void TradeSession::confirmAndCheck() {
    // True when askRecord() repeats a check that got no answer; the trade was remembered the first
    // time and is not stored again.
    const bool again = m_state == TradeState::ConfirmSent;
    m_state = m_second = TradeState::ConfirmSent;
    // Without a server check the deal counts as unanswered, not as passed.
    if (!m_channel.check) return checked(std::nullopt);
    if (!again && m_channel.remember) {
        std::vector<std::int64_t> given;
        // Inventory ids, the very copies that would leave the club, whereas the check below is
        // given card ids.
        for (const auto& c : m_myProposal)
            given.push_back(c.inventoryId);
        m_channel.remember(given);
    }
    // Cleared before the call because the answer may arrive inside it and set the flag again.
    m_checkUnanswered = false;
    m_channel.check(cardIdsOf(m_myProposal), cardIdsOf(m_opponentProposal), m_moneyProposal,
                    m_opponentMoneyProposal, [this](std::optional<std::int64_t> res) { checked(res); });
    // Polling starts along with the check, so a check whose answer never comes is still followed
    // up.
    watchRecord();
}

void TradeSession::watchRecord() {
    // One timer at a time, and none once the record is closed; callers can therefore ask for a
    // poll freely.
    if (m_watching || m_recordClosed || m_finished || !m_channel.later || !m_channel.outcome) return;
    m_watching = true;
    m_channel.later(kRecordPollMs, [this] {
        m_watching = false;
        askRecord();
    });
}

void TradeSession::askRecord() {
    if (m_recordClosed || m_finished || m_state != TradeState::ConfirmSent) return;
    // Another question is still open, so this poll is put off instead of asking twice at once.
    if (m_askingOutcome) return watchRecord();
    m_askingOutcome = true;
    m_channel.outcome([this](std::optional<TradeOutcome> o) {
        m_askingOutcome = false;
        setUnreachable(!o);
        if (o) {
            // A check lost on its way (the server was down) is declared again: the server answers a
            // repeated declaration from its record and never settles twice.
            if (o->kind == TradeOutcome::Kind::Pending && m_checkUnanswered) confirmAndCheck();
            // A pending record changes nothing here, so this is harmless after the check was
            // repeated.
            settle(*o);
        }
        // Does nothing if the repeated check has already set the timer or settle() has closed the
        // record.
        watchRecord();
    });
}

void TradeSession::checked(std::optional<std::int64_t> res) {
    if (!res) {
        // Unanswered: whether the server took it is read from its record once it answers again.
        m_checkUnanswered = true;
        // Set directly instead of through setUnreachable(), so the toast says "request_error" and
        // listeners are told once; error() reports the network error meanwhile.
        m_unreachable = true;
        return fail("request_error");
    }
    setUnreachable(false);
    switch (routeCheckResult(res)) {
    case CheckOutcome::Passed: {
        // The poll may have settled the trade before this answer came, and there is nothing left
        // to do then.
        if (m_state != TradeState::ConfirmSent) return;
        // Must be set before the record is asked: settle() may run inside that call and would
        // otherwise send a confirmation in addition to the one scheduled below.
        m_checkPassed = true;
        // The server recorded the trade: apply from its record, then tell the other side.
        if (m_channel.outcome)
            m_channel.outcome([this](std::optional<TradeOutcome> o) {
                setUnreachable(!o);
                if (o) settle(*o);
            });
        // A random wait from 1000 to 3999 ms, or exactly 1000 without a random source.
        const int delay = 1000 + int(m_channel.random ? m_channel.random(3000) : 0);
        if (m_channel.later)
            m_channel.later(delay, [this] { sendConfirmation(); });
        else
            sendConfirmation();
        return;
    }
    case CheckOutcome::Pending:
        return; // the other side's check decides; its "C" sends us to the server's record
    case CheckOutcome::RequestError:
        // A refusal shows its reason and leaves the state alone; the poll goes on until the record
        // says the trade failed, and settle() then keeps this reason.
        return fail("request_error");
    case CheckOutcome::TooManyAtMaximum:
        return fail("to_many_with_max_overall");
    case CheckOutcome::CardOnMarket:
        return fail("error_card_was_used_on_market");
    }
}

void TradeSession::sendConfirmation() {
    if (m_left) return;
    // The other side shows as complete once this side's confirmation goes out, not when theirs
    // comes in. This player's own state is left to settle().
    if (m_second == TradeState::ConfirmSent) m_second = TradeState::TradeComplete;
    send({Tag::Confirmation, 0, 0, Emoticon::Ok, {}});
    notify();
}

void TradeSession::confirmationReceived() {
    // The other side's word only sends this device to the server's record.
    if (m_finished || m_askingOutcome || !m_channel.outcome) return;
    m_askingOutcome = true;
    m_channel.outcome([this](std::optional<TradeOutcome> o) {
        m_askingOutcome = false;
        setUnreachable(!o);
        if (o) settle(*o);
        // If the record is still pending or gave no answer, the poll keeps asking.
        watchRecord();
    });
}

// The one place where the exchange is applied. Several questions to the record can end here, and
// m_finished lets just the first completed one through.
void TradeSession::settle(const TradeOutcome& recorded) {
    if (m_finished) return;
    if (recorded.kind == TradeOutcome::Kind::Pending) return;
    // Closed before the tests below, so a failed trade, a record that does not match and a refusal
    // by the club all end the polling too.
    m_recordClosed = true;
    // The check's own refusal, when there was one, says more than the record's "failed".
    if (recorded.kind == TradeOutcome::Kind::Failed) {
        if (m_channel.forget) m_channel.forget();
        return fail(m_error.empty() ? "request_error" : m_error);
    }
    // The record must name the copies this device proposed; anything else is not this trade.
    if (sorted(recorded.cardIds) != sorted(cardIdsOf(m_myProposal)) || recorded.offerCoins != m_moneyProposal)
        return fail("request_error");
    // The trade becomes finished only after the club took its half; a refusal leaves it unfinished
    // with an error showing.
    if (!m_channel.apply || !m_channel.apply(m_myProposal, recorded)) return fail("request_error");
    m_finished = true;
    m_state = TradeState::TradeComplete;
    // Errors from an unanswered check no longer matter once the trade has gone through.
    m_error.clear();
    m_unreachable = false;
    if (m_channel.showInterstitial && m_channel.random && m_channel.random(3) == 0) {
        if (m_channel.later)
            m_channel.later(kInterstitialDelayMs, m_channel.showInterstitial);
        else
            m_channel.showInterstitial();
    }
    // Settled from the record without the other side's "C" (it was lost): this side's still goes,
    // unless the passed check already has one on its way.
    if (m_second == TradeState::ConfirmSent && !m_checkPassed) sendConfirmation();
    notify();
}

void TradeSession::receive(const std::vector<std::uint32_t>& numbers) {
    if (m_left) return;
    const auto decoded = decode(numbers);
    if (const auto* fault = std::get_if<DecodeFault>(&decoded)) {
        qWarning() << "trade: a message from the other device was refused" << int(*fault);
        // Some faults end the trade; a message with any other fault is dropped and the trade goes
        // on.
        if (endsTrade(*fault)) {
            fail("trade_bad_message");
            leave();
        }
        return;
    }
    const auto& m = std::get<TradeMessage>(decoded);
    // Done ahead of the switch for every kind of message, so one unknown card ends the trade
    // before anything is stored.
    for (const auto& c : m.cards)
        if (!m_catalogue.cardLookup(c.cardId)) {
            fail("trade_unknown_card");
            leave();
            return;
        }
    // A case that changes what the screen shows breaks and reaches notify() at the end. One that
    // returns has ignored the message or called a method that does its own notifying.
    switch (m.tag) {
    case Tag::Offer:
        if (m_second != TradeState::AddingCards || m.cards.empty()) return;
        if (aboveCap(m.cards)) {
            fail("trade_card_above_cap");
            return leave();
        }
        for (const auto& c : m.cards) {
            const bool shown =
                std::any_of(m_secondCards.begin(), m_secondCards.end(),
                            [&](const TradeCard& o) { return o.inventoryId == c.inventoryId; });
            // An offer can add cards but not take any away, which needs its own message. Cards
            // past the limit are dropped.
            if (!shown && m_secondCards.size() < kMaxCardsPerMessage) m_secondCards.push_back(c);
        }
        break;
    case Tag::RemoveCard: {
        if (m_second != TradeState::AddingCards) return;
        const auto it = std::find_if(m_secondCards.begin(), m_secondCards.end(),
                                     [&](const TradeCard& c) { return c.inventoryId == m.id; });
        if (it == m_secondCards.end()) return;
        m_secondCards.erase(it);
        // Offered again later, the card comes back unjudged.
        std::erase_if(m_reactionsOnTheirs, [&](const auto& r) { return r.first == m.id; });
        break;
    }
    case Tag::Emoticon: {
        const bool mine = std::any_of(m_myCards.begin(), m_myCards.end(),
                                      [&](const TradeCard& c) { return c.inventoryId == m.id; });
        // The card may have been withdrawn while the reaction was on its way.
        if (!mine) return;
        // The old entry is replaced, so each card has at most one reaction.
        std::erase_if(m_reactionsOnMine, [&](const auto& r) { return r.first == m.id; });
        m_reactionsOnMine.emplace_back(m.id, m.emoticon);
        break;
    }
    case Tag::QuickMessage:
        m_quickMessage = m.id;
        ++m_quickMessagesReceived;
        break;
    case Tag::Money:
        // Once proposed, the coins shown are the proposal's.
        if (m_second != TradeState::AddingCards) return;
        // Too high an amount is merely cut for display here, whereas in a proposal it ends the
        // trade.
        m_opponentCoins = std::min<std::int64_t>(m.coins, kMaxCoins);
        break;
    case Tag::Proposal:
        if (m_second != TradeState::AddingCards) return;
        if (m.coins > kMaxCoins || aboveCap(m.cards)) {
            fail(m.coins > kMaxCoins ? "request_error" : "trade_card_above_cap");
            return leave();
        }
        // New terms deserve a new look, so the unfair-deal warning may appear once more.
        m_reviewed = false;
        // The proposal's amount also replaces the coins shown, in case the last coin message said
        // something else.
        m_opponentMoneyProposal = m_opponentCoins = m.coins;
        m_opponentProposal = m.cards;
        // What is checked and recorded is the proposal, so the proposal is what the screen shows:
        // one that differs from the offer on screen replaces it, in the same change that makes it
        // answerable. Reactions stay only on cards still offered.
        if (m_secondCards != m.cards) {
            m_secondCards = m.cards;
            std::erase_if(m_reactionsOnTheirs, [&](const auto& r) {
                return std::none_of(m_secondCards.begin(), m_secondCards.end(),
                                    [&](const TradeCard& c) { return c.inventoryId == r.first; });
            });
        }
        m_second = TradeState::ProposalSent;
        break;
    case Tag::Accept:
        // An acceptance counts only when both sides have proposed; otherwise there is no complete
        // deal to agree on.
        if (m_second != TradeState::ProposalSent ||
            (m_state != TradeState::ProposalSent && m_state != TradeState::AcceptSent))
            return;
        m_second = TradeState::AcceptSent;
        // If the server has not yet taken this player's acceptance, its completion in
        // acceptTrade() starts the check instead.
        if (m_state == TradeState::AcceptSent && m_acceptTaken) confirmAndCheck();
        break;
    case Tag::Reject:
        // Ignored once the check is declared, because from then on the server's record decides.
        if (m_second != TradeState::ProposalSent && m_second != TradeState::AcceptSent) return;
        // Both states fall back at once, while the rejected flag follows after the notice delay.
        m_state = m_second = TradeState::AddingCards;
        if (m_channel.later)
            m_channel.later(kNoticeDelayMs, [this] {
                m_rejected = true;
                notify();
            });
        else
            m_rejected = true;
        break;
    case Tag::Confirmation:
        // Before the check is declared here there is no record to ask about, so an early
        // confirmation is ignored.
        if (m_state == TradeState::ConfirmSent) confirmationReceived();
        return;
    case Tag::Leave:
        // The other trader leaving after completion is the normal end and is not shown as a lost
        // connection. The session itself stays open, since m_left marks this player's own
        // departure.
        if (m_state != TradeState::TradeComplete) m_disconnected = true;
        // A trade this device checked is settled from the server's record even when the other left.
        if (m_state == TradeState::ConfirmSent && !m_finished) confirmationReceived();
        break;
    }
    notify();
}

namespace {
Emoticon reactionIn(const std::vector<std::pair<std::uint32_t, Emoticon>>& reactions, std::uint32_t id) {
    const auto it =
        std::find_if(reactions.begin(), reactions.end(), [&](const auto& r) { return r.first == id; });
    return it == reactions.end() ? Emoticon::Empty : it->second;
}
} // namespace

Emoticon TradeSession::reactionOnMine(std::uint32_t inventoryId) const {
    return reactionIn(m_reactionsOnMine, inventoryId);
}

Emoticon TradeSession::reactionOnTheirs(std::uint32_t inventoryId) const {
    return reactionIn(m_reactionsOnTheirs, inventoryId);
}

std::string TradeSession::myStatusText(TradeState mine, TradeState theirs) {
    switch (mine) {
    case TradeState::AddingCards:
        return "";
    case TradeState::ProposalSent:
        if (theirs == TradeState::AddingCards) return "waiting_for_second_trader";
        // An acceptance by the other side still reads "deal_ok", as this player has yet to answer;
        // the same pairs make canAnswerProposal() true.
        if (theirs == TradeState::ProposalSent || theirs == TradeState::AcceptSent) return "deal_ok";
        return "";
    case TradeState::AcceptSent:
        return "waiting_for_second_trader";
    case TradeState::ConfirmSent:
        return "proposal_accepted";
    case TradeState::TradeComplete:
        return "trade_completed";
    }
    return "";
}

std::string TradeSession::secondTraderStatusText(TradeState theirs, TradeState mine) {
    switch (theirs) {
    case TradeState::AddingCards:
        return "";
    case TradeState::ProposalSent:
        return mine == TradeState::AddingCards ? "second_trader_send_proposal" : "";
    case TradeState::AcceptSent:
        // Held back while this player still has to answer, when their own line already says
        // "deal_ok".
        return mine == TradeState::ProposalSent ? "" : "second_trader_accepted";
    case TradeState::ConfirmSent:
        return "proposal_accepted";
    case TradeState::TradeComplete:
        return "trade_completed";
    }
    return "";
}

bool TradeSession::canAnswerProposal(TradeState mine, TradeState theirs) {
    return mine == TradeState::ProposalSent &&
           (theirs == TradeState::ProposalSent || theirs == TradeState::AcceptSent);
}

// Waiting covers a trader who has not proposed, one who has not answered this player's acceptance,
// and the time until the record settles the trade. With both at AcceptSent it is false until the
// check starts.
bool TradeSession::isWaiting(TradeState mine, TradeState theirs) {
    return theirs == TradeState::AddingCards ||
           (theirs == TradeState::ProposalSent && mine == TradeState::AcceptSent) ||
           mine == TradeState::ConfirmSent;
}

std::string TradeSession::myStatusText() const {
    return myStatusText(m_state, m_second);
}
std::string TradeSession::secondTraderStatusText() const {
    return secondTraderStatusText(m_second, m_state);
}
bool TradeSession::canAnswerProposal() const {
    return canAnswerProposal(m_state, m_second);
}
bool TradeSession::isWaiting() const {
    return isWaiting(m_state, m_second);
}

} // namespace zorv::trade
