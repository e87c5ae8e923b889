#pragma once

#include "trade/trademessage.h"
#include "trade/traderecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::trade {

enum class TradeState { AddingCards, ProposalSent, AcceptSent, ConfirmSent, TradeComplete };

// What a live trade needs from the outside: the messages to the other device, the server's check
// and record, and this club. Completions may come later; all run on the main thread.
struct TradeChannel {
    // False when the write failed.
    std::function<void(const std::vector<std::uint32_t>& numbers, std::function<void(bool sent)> done)> send;
    std::function<void(const std::vector<std::int64_t>& give, const std::vector<std::int64_t>& get,
                       std::int64_t giveCoins, std::int64_t getCoins,
                       std::function<void(std::optional<std::int64_t> res)> done)>
        check;
    std::function<void(std::function<void(std::optional<TradeOutcome>)> done)> outcome;
    // Stops the inbox and any pending registration; nothing more arrives.
    std::function<void()> stop;
    // Applies this device's half of the recorded exchange; false when the club refused it.
    std::function<bool(const std::vector<TradeCard>& given, const TradeOutcome& recorded)> apply;
    // Runs `task` after `ms` milliseconds on the main thread; empty: at once.
    std::function<void(int ms, std::function<void()> task)> later;
    // A uniform draw in [0, bound).
    std::function<std::int64_t(std::int64_t bound)> random;
    std::function<std::int64_t()> balance;
    // Keeps the trade before its check (this club's copies that would leave), so a trade cut off
    // after the check is settled later from the server's record; forgotten once the record says
    // it failed. Applying (above) forgets it too.
    std::function<void(const std::vector<std::int64_t>& givenInventoryIds)> remember;
    std::function<void()> forget;
    // The advertisement shown now and then after a completed trade (when one is due).
    std::function<void()> showInterstitial;
};

// One live trade between this player and one other, as both screens and both devices see it:
// the offers, the proposals and answers, the message budget and the server-arbitrated end. The
// exchange is applied only from the server's record of a completed trade, never on the other
// device's word, so both clubs change or neither does.
class TradeSession {
public:
    static constexpr std::int64_t kMaxCoins = 100000;
    static constexpr std::int64_t kMessageBudget = 200;
    // While both have accepted and the trade is not settled, the server's record is asked this
    // often: it settles the trade when the other side's "C" never comes, and tells this player
    // when the server cannot be reached.
    static constexpr int kRecordPollMs = 3000;
    // One completed trade in three is followed, this long after, by the interstitial.
    static constexpr int kInterstitialDelayMs = 1500;

    TradeSession(const cards::CardLookupProvider& catalogue, TradeChannel channel, std::int64_t myLevel,
                 std::int64_t opponentLevel);

    // The highest overall either side may offer in this trade.
    std::int64_t cap() const;

    // Offers.
    void addMyCards(const std::vector<TradeCard>& cards);
    void removeMyCard(std::uint32_t inventoryId);
    void react(std::uint32_t inventoryId, bool up);
    void sendQuickMessage(std::uint32_t type);
    // The coin field after an edit: digits with an optional sign, within 0..min(100000, balance).
    std::string normalizeCoins(const std::string& typed);
    void setCoins(const std::string& typed);

    // Negotiation.
    void sendProposal();
    bool shouldWarnUnfairDeal();
    std::pair<std::int64_t, std::int64_t> dealValues() const; // received, given
    void acceptTrade();
    void rejectTrade();
    void leave();

    // One message from the other device, as stored.
    void receive(const std::vector<std::uint32_t>& numbers);

    // Status texts (localisation keys) and flags of the screen.
    std::string myStatusText() const;
    std::string secondTraderStatusText() const;
    bool canAnswerProposal() const;
    bool isWaiting() const;
    static std::string myStatusText(TradeState mine, TradeState theirs);
    static std::string secondTraderStatusText(TradeState theirs, TradeState mine);
    static bool canAnswerProposal(TradeState mine, TradeState theirs);
    static bool isWaiting(TradeState mine, TradeState theirs);

    TradeState state() const { return m_state; }
    TradeState secondState() const { return m_second; }
    const std::vector<TradeCard>& myCards() const { return m_myCards; }
    // The cards this player's last proposal gives; what leaves the club when the trade completes.
    const std::vector<TradeCard>& myProposal() const { return m_myProposal; }
    const std::vector<TradeCard>& secondCards() const { return m_secondCards; }
    const std::vector<std::pair<std::uint32_t, Emoticon>>& reactionsOnMine() const {
        return m_reactionsOnMine;
    }
    const std::vector<std::pair<std::uint32_t, Emoticon>>& reactionsOnTheirs() const {
        return m_reactionsOnTheirs;
    }
    // The other trader's reaction on one of this player's offered cards, and this player's on one
    // of the other's; EMPTY until one is given.
    Emoticon reactionOnMine(std::uint32_t inventoryId) const;
    Emoticon reactionOnTheirs(std::uint32_t inventoryId) const;
    std::int64_t opponentCoins() const { return m_opponentCoins; }
    std::int64_t messagesSent() const { return m_sent; }
    bool finished() const { return m_finished; }
    bool disconnected() const { return m_disconnected; }
    bool left() const { return m_left; }
    bool rejected() const { return m_rejected; }
    std::optional<std::uint32_t> lastQuickMessage() const { return m_quickMessage; }
    // Grows with every quick message received, the same one twice as well.
    std::int64_t quickMessagesReceived() const { return m_quickMessagesReceived; }
    // The error to show (a localisation key), empty when none; the toast likewise.
    const std::string& error() const;
    // The last call to the server got no answer; cleared by the next one that does.
    bool unreachable() const { return m_unreachable; }
    const std::string& toast() const { return m_toast; }

    // Called whenever a published value changed.
    std::function<void()> changed;

private:
    // `taken` runs once the server took the message.
    void send(TradeMessage message, std::function<void()> taken = {});
    void sendDepartureAgain();
    void fail(const std::string& key);
    bool aboveCap(const std::vector<TradeCard>& cards) const;
    std::int64_t value(const std::vector<TradeCard>& cards, std::int64_t coins) const;
    void confirmAndCheck();
    void checked(std::optional<std::int64_t> res);
    void confirmationReceived();
    void settle(const TradeOutcome& recorded);
    void sendConfirmation();
    void watchRecord();
    void askRecord();
    void setUnreachable(bool unreachable);
    void notify();

    const cards::CardLookupProvider& m_catalogue;
    TradeChannel m_channel;
    std::int64_t m_myLevel;
    std::int64_t m_opponentLevel;
    TradeState m_state = TradeState::AddingCards;
    TradeState m_second = TradeState::AddingCards;
    std::vector<TradeCard> m_myCards, m_secondCards, m_myProposal, m_opponentProposal;
    std::vector<std::pair<std::uint32_t, Emoticon>> m_reactionsOnMine, m_reactionsOnTheirs;
    std::int64_t m_myCoins = 0, m_moneyProposal = 0, m_opponentMoneyProposal = 0, m_opponentCoins = 0;
    std::int64_t m_sent = 0;
    bool m_reviewed = false;
    bool m_finished = false;
    bool m_disconnected = false;
    bool m_left = false;
    bool m_rejected = false;
    bool m_checkPassed = false;
    // The server took this trader's last acceptance, so the other trader will learn of it.
    bool m_acceptTaken = false;
    bool m_askingOutcome = false;
    bool m_watching = false;
    // The check got no answer: it is sent again once the server answers and the record is open.
    bool m_checkUnanswered = false;
    // The record is settled here one way or the other (or this club refused it): no more asking.
    bool m_recordClosed = false;
    bool m_unreachable = false;
    std::optional<std::uint32_t> m_quickMessage;
    std::int64_t m_quickMessagesReceived = 0;
    std::string m_error, m_toast;
};

} // namespace zorv::trade
