// One live trade on a fake channel: offers, proposals and answers between two sessions, the
// message budget, the coin field, and an exchange applied only from the server's record.
#include "cards/carddao.h"
#include "trade/tradesession.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace zorv;
using trade::Tag;
using trade::TradeCard;
using trade::TradeOutcome;
using trade::TradeSession;
using trade::TradeState;

namespace {

// Card ids name overall and price: 8712 is an 87 worth 12000 coins.
class Catalogue : public cards::CardLookupProvider {
public:
    cards::CardPtr cardLookup(std::int64_t id) const override {
        if (id < 1000 || id > 9999) return nullptr;
        auto& card = m_cards[id];
        if (!card) {
            card = std::make_shared<cards::Card>();
            card->id = id;
            card->overall = id / 100;
            card->price = (id % 100) * 1000;
        }
        return card;
    }

private:
    mutable std::map<std::int64_t, cards::CardPtr> m_cards;
};

const Catalogue& catalogue() {
    static const Catalogue c;
    return c;
}

// One device: what it sent, what the server answers to its check and record, what it applied.
struct Device {
    explicit Device(std::int64_t level = 0, std::int64_t opponentLevel = 0, bool deferred = false)
        : deferred(deferred)
        , session(catalogue(), channel(), level, opponentLevel) {}

    // Runs the delayed steps due so far (each round of them once).
    void runLater() {
        auto due = std::exchange(later, {});
        for (auto& task : due)
            task();
    }

    trade::TradeChannel channel() {
        trade::TradeChannel c;
        c.send = [this](const std::vector<std::uint32_t>& m, std::function<void(bool)> done) {
            sent.push_back(m);
            done(!failWrites);
        };
        c.check = [this](auto give, auto get, auto giveCoins, auto getCoins, auto done) {
            checks.push_back({give, get, giveCoins, getCoins});
            done(checkAnswer);
        };
        c.outcome = [this](auto done) {
            ++outcomeAsks;
            done(recorded);
        };
        c.stop = [this] { ++stops; };
        c.apply = [this](const std::vector<TradeCard>& given, const TradeOutcome& r) {
            applied.push_back({given, r});
            return true;
        };
        c.balance = [this] { return coins; };
        c.remember = [this](const std::vector<std::int64_t>& given) { remembered = given; };
        c.forget = [this] { ++forgotten; };
        c.random = [this](std::int64_t bound) { return std::min(draw, bound - 1); };
        c.showInterstitial = [this] { ++interstitials; };
        if (deferred) c.later = [this](int, std::function<void()> task) { later.push_back(std::move(task)); };
        return c;
    }

    std::vector<Tag> tags() const {
        std::vector<Tag> t;
        for (const auto& m : sent)
            t.push_back(static_cast<Tag>(m[0]));
        return t;
    }

    struct Check {
        std::vector<std::int64_t> give, get;
        std::int64_t giveCoins, getCoins;
    };
    std::vector<std::vector<std::uint32_t>> sent;
    std::vector<Check> checks;
    std::optional<std::int64_t> checkAnswer = 0;
    std::optional<TradeOutcome> recorded;
    std::vector<std::pair<std::vector<TradeCard>, TradeOutcome>> applied;
    int outcomeAsks = 0;
    int stops = 0;
    bool failWrites = false;
    std::int64_t coins = 300000;
    std::optional<std::vector<std::int64_t>> remembered;
    int forgotten = 0;
    std::int64_t draw = 1;
    int interstitials = 0;
    bool deferred = false;
    std::deque<std::function<void()>> later;
    TradeSession session;
};

// Delivers everything one device sent since the last call to the other.
void deliver(Device& from, Device& to, std::size_t& cursor) {
    while (cursor < from.sent.size())
        to.session.receive(from.sent[cursor++]);
}

TradeOutcome completed(std::vector<std::int64_t> give, std::vector<std::int64_t> get, std::int64_t giveCoins,
                       std::int64_t getCoins) {
    return {TradeOutcome::Kind::Completed, std::move(give), std::move(get), giveCoins, getCoins};
}

class TradeSessionTest : public ::testing::Test {
protected:
    void exchange() {
        deliver(ann, bob, fromAnn);
        deliver(bob, ann, fromBob);
    }
    // Both offer, propose and accept; Ann's check comes first.
    void bothAccept() {
        ann.session.addMyCards({{8712, 1}, {8603, 2}});
        ann.session.setCoins("500");
        bob.session.addMyCards({{8805, 41}});
        bob.session.setCoins("2000");
        exchange();
        ann.session.sendProposal();
        bob.session.sendProposal();
        exchange();
        ann.session.acceptTrade();
        bob.session.acceptTrade();
        exchange();
    }

    Device ann, bob;
    std::size_t fromAnn = 0, fromBob = 0;
};

TEST_F(TradeSessionTest, BothAcceptTheServerRecordsAndEachAppliesItsHalfOnce) {
    ann.checkAnswer = 0; // checked first
    bob.checkAnswer = 1; // mirrored: recorded as completed
    ann.recorded = completed({8712, 8603}, {8805}, 500, 2000);
    bob.recorded = completed({8805}, {8712, 8603}, 2000, 500);
    bothAccept();
    ASSERT_EQ(ann.checks.size(), 1u);
    EXPECT_EQ(ann.checks[0].give, (std::vector<std::int64_t>{8712, 8603}));
    EXPECT_EQ(ann.checks[0].get, (std::vector<std::int64_t>{8805}));
    EXPECT_EQ(ann.checks[0].giveCoins, 500);
    EXPECT_EQ(ann.checks[0].getCoins, 2000);
    // Bob's "C" sent Ann, who was checked first, to the server's record.
    EXPECT_TRUE(bob.session.finished());
    EXPECT_TRUE(ann.session.finished());
    EXPECT_EQ(ann.outcomeAsks, 1);
    ASSERT_EQ(ann.applied.size(), 1u);
    EXPECT_EQ(ann.applied[0].first, (std::vector<TradeCard>{{8712, 1}, {8603, 2}}));
    EXPECT_EQ(bob.applied.size(), 1u);
    // A late or repeated "C" changes nothing.
    bob.session.receive({'C', 0, 0, 0});
    ann.session.receive({'C', 0, 0, 0});
    exchange();
    EXPECT_EQ(ann.applied.size(), 1u);
    EXPECT_EQ(bob.applied.size(), 1u);
    EXPECT_EQ(ann.session.myStatusText(), "trade_completed");
}

TEST_F(TradeSessionTest, TheOtherSidesConfirmationNeverAppliesWithoutTheServersRecord) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> annCheck;
        std::optional<TradeOutcome> annRecord;
        std::string error;
    };
    const std::vector<Case> cases{
        {"card on the market", -2, TradeOutcome{TradeOutcome::Kind::Failed}, "error_card_was_used_on_market"},
        {"too many at the maximum", 30, TradeOutcome{TradeOutcome::Kind::Failed}, "to_many_with_max_overall"},
        {"record failed", 0, TradeOutcome{TradeOutcome::Kind::Failed}, "request_error"},
        {"no answer from the record", 0, std::nullopt, "network_error"},
        {"record of another exchange", 0, completed({8712}, {8805}, 500, 2000), "request_error"},
    };
    for (const auto& c : cases) {
        Device a, b;
        std::size_t ab = 0, ba = 0;
        a.checkAnswer = c.annCheck;
        a.recorded = c.annRecord;
        b.checkAnswer = 1;
        b.recorded = completed({8805}, {8712, 8603}, 2000, 500);
        a.session.addMyCards({{8712, 1}, {8603, 2}});
        a.session.setCoins("500");
        b.session.addMyCards({{8805, 41}});
        b.session.setCoins("2000");
        deliver(a, b, ab);
        deliver(b, a, ba);
        a.session.sendProposal();
        b.session.sendProposal();
        deliver(a, b, ab);
        deliver(b, a, ba);
        a.session.acceptTrade();
        b.session.acceptTrade();
        deliver(a, b, ab);
        deliver(b, a, ba); // includes Bob's "C"
        EXPECT_TRUE(a.applied.empty()) << c.name;
        EXPECT_FALSE(a.session.finished()) << c.name;
        EXPECT_EQ(a.session.error(), c.error) << c.name;
    }
}

TEST_F(TradeSessionTest, ProposalsAnswersAndRejections) {
    ann.session.addMyCards({{8712, 1}});
    exchange();
    ann.session.sendProposal();
    exchange();
    EXPECT_EQ(bob.session.secondState(), TradeState::ProposalSent);
    // A second "P" while the first is pending is ignored.
    bob.session.receive(trade::encode({Tag::Proposal, 0, 90000, trade::Emoticon::Ok, {{8501, 9}}}));
    EXPECT_EQ(bob.session.dealValues().first, 12000);
    bob.session.sendProposal();
    exchange();
    EXPECT_TRUE(ann.session.canAnswerProposal());
    ann.session.rejectTrade();
    exchange();
    EXPECT_EQ(ann.session.state(), TradeState::AddingCards);
    EXPECT_EQ(bob.session.state(), TradeState::AddingCards);
    EXPECT_EQ(bob.session.secondState(), TradeState::AddingCards);
    EXPECT_TRUE(bob.session.rejected());
    // Offers are shown again after a rejection.
    ann.session.addMyCards({{8603, 2}});
    exchange();
    EXPECT_EQ(bob.session.secondCards().size(), 2u);
}

TEST_F(TradeSessionTest, CoinLimitsOnTheFieldAndOnProposals) {
    EXPECT_EQ(ann.session.normalizeCoins("abc"), "0");
    EXPECT_EQ(ann.session.normalizeCoins("250000"), "100000");
    EXPECT_EQ(ann.session.normalizeCoins("-5"), "0");
    EXPECT_EQ(ann.session.normalizeCoins("+7"), "7");
    EXPECT_EQ(ann.session.normalizeCoins("99999999999999999999999"), "100000");
    ann.coins = 500;
    EXPECT_EQ(ann.session.normalizeCoins("600"), "500");

    // A received proposal: 100000 coins is taken, 100001 ends the trade.
    bob.session.receive({'P', 0, 100000, 0});
    EXPECT_EQ(bob.session.secondState(), TradeState::ProposalSent);
    Device eve;
    eve.session.receive({'P', 0, 100001, 0});
    EXPECT_EQ(eve.session.secondState(), TradeState::AddingCards);
    EXPECT_TRUE(eve.session.left());
}

TEST_F(TradeSessionTest, TheUnfairDealWarningShowsOncePerProposal) {
    // Three cards worth 30000 for 9000 coins: 3 x 9000 < 30000.
    ann.session.addMyCards({{8510, 1}, {8610, 2}, {8710, 3}});
    ann.session.sendProposal();
    bob.session.setCoins("9000");
    bob.session.sendProposal();
    exchange();
    EXPECT_TRUE(ann.session.shouldWarnUnfairDeal());
    EXPECT_FALSE(ann.session.shouldWarnUnfairDeal());
    EXPECT_EQ(ann.session.dealValues(), (std::pair<std::int64_t, std::int64_t>(9000, 30000)));
}

TEST_F(TradeSessionTest, CapsUnknownCardsAndBadMessagesEndTheTradeWithAMessage) {
    struct Case {
        std::vector<std::uint32_t> numbers;
        std::string error;
        bool ends;
    };
    const std::vector<Case> cases{
        {{'X', 0, 0, 0, 8501, 1, 12, 2}, "trade_unknown_card", true},
        {{'X', 0, 0, 0, 9301, 1}, "trade_card_above_cap", true},
        {{'U', 1, 0, 7}, "trade_bad_message", true},
        {{'Z', 1, 0, 0}, "", false},
        {{'B', 8, 0, 0}, "", false},
    };
    for (const auto& c : cases) {
        Device d;
        d.session.receive(c.numbers);
        EXPECT_EQ(d.session.error(), c.error) << char(c.numbers[0]);
        EXPECT_EQ(d.session.left(), c.ends) << char(c.numbers[0]);
        EXPECT_TRUE(d.session.secondCards().empty()) << "no card of a refused message shows";
    }
    // The cap is the lower of both traders' trade maxima.
    EXPECT_EQ(Device(9, 9).session.cap(), 93);
    EXPECT_EQ(Device(9, 3).session.cap(), 90);
}

TEST_F(TradeSessionTest, TheMessageBudgetTurnsThe201stIntoOneDeparture) {
    for (int i = 0; i < 200; ++i)
        ann.session.sendQuickMessage(1);
    EXPECT_EQ(ann.sent.size(), 200u);
    ann.session.sendQuickMessage(1);
    ASSERT_EQ(ann.sent.size(), 201u);
    EXPECT_EQ(ann.tags().back(), Tag::Leave);
    ann.session.leave();
    EXPECT_EQ(ann.sent.size(), 201u) << "leaving twice sends one L";
    EXPECT_EQ(ann.session.messagesSent(), 201);

    // A failed write leaves, once.
    bob.failWrites = true;
    bob.session.sendQuickMessage(2);
    EXPECT_EQ(bob.tags(), (std::vector<Tag>{Tag::QuickMessage, Tag::Leave}));
    EXPECT_TRUE(bob.session.left());
}

TEST(TradeStatus, TextsAndFlagsOverAllStatePairs) {
    using S = TradeState;
    const S all[] = {S::AddingCards, S::ProposalSent, S::AcceptSent, S::ConfirmSent, S::TradeComplete};
    // Rows: this trader's state; columns: the other trader's.
    const char* mine[5][5] = {
        {"", "", "", "", ""},
        {"waiting_for_second_trader", "deal_ok", "deal_ok", "", ""},
        {"waiting_for_second_trader", "waiting_for_second_trader", "waiting_for_second_trader",
         "waiting_for_second_trader", "waiting_for_second_trader"},
        {"proposal_accepted", "proposal_accepted", "proposal_accepted", "proposal_accepted",
         "proposal_accepted"},
        {"trade_completed", "trade_completed", "trade_completed", "trade_completed", "trade_completed"},
    };
    // Rows: the other trader's state; columns: this trader's.
    const char* theirs[5][5] = {
        {"", "", "", "", ""},
        {"second_trader_send_proposal", "", "", "", ""},
        {"second_trader_accepted", "", "second_trader_accepted", "second_trader_accepted",
         "second_trader_accepted"},
        {"proposal_accepted", "proposal_accepted", "proposal_accepted", "proposal_accepted",
         "proposal_accepted"},
        {"trade_completed", "trade_completed", "trade_completed", "trade_completed", "trade_completed"},
    };
    for (int t = 0; t < 5; ++t)
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(TradeSession::myStatusText(all[t], all[s]), mine[t][s]) << t << s;
            EXPECT_EQ(TradeSession::secondTraderStatusText(all[s], all[t]), theirs[s][t]) << t << s;
            EXPECT_EQ(TradeSession::canAnswerProposal(all[t], all[s]), t == 1 && (s == 1 || s == 2))
                << t << s;
            EXPECT_EQ(TradeSession::isWaiting(all[t], all[s]), s == 0 || (s == 1 && t == 2) || t == 3)
                << t << s;
        }
}

// The arrows beside a card of the partner's offer: a change of reaction is sent once, and the
// partner sees it on his own card; the same arrow twice sends nothing more.
TEST(TradeReactions, OnlyAChangedReactionIsSentAndTheOwnerSeesIt) {
    Device ann, bob;
    bob.session.addMyCards({{8805, 41}});
    std::size_t fromBob = 0, fromAnn = 0;
    deliver(bob, ann, fromBob);
    const std::vector<std::pair<bool, std::optional<trade::Emoticon>>> taps{{false, trade::Emoticon::Sad},
                                                                            {true, trade::Emoticon::Ok},
                                                                            {true, std::nullopt},
                                                                            {false, trade::Emoticon::Sad}};
    for (const auto& [up, sent] : taps) {
        const auto before = ann.sent.size();
        ann.session.react(41, up);
        ASSERT_EQ(ann.sent.size(), before + (sent ? 1 : 0)) << up;
        deliver(ann, bob, fromAnn);
        if (!sent) continue;
        EXPECT_EQ(static_cast<Tag>(ann.sent.back()[0]), Tag::Emoticon);
        ASSERT_EQ(bob.session.reactionsOnMine().size(), 1u);
        EXPECT_EQ(bob.session.reactionsOnMine()[0], std::make_pair(std::uint32_t(41), *sent));
        EXPECT_EQ(bob.session.reactionOnMine(41), *sent);
        EXPECT_EQ(ann.session.reactionOnTheirs(41), *sent);
    }
}

// A card comes into an offer unjudged, on both screens, also when it is offered a second time.
TEST(TradeReactions, ACardTakenBackAndOfferedAgainIsUnjudged) {
    Device ann, bob;
    std::size_t fromBob = 0, fromAnn = 0;
    bob.session.addMyCards({{8805, 41}});
    deliver(bob, ann, fromBob);
    EXPECT_EQ(ann.session.reactionOnTheirs(41), trade::Emoticon::Empty);
    EXPECT_EQ(bob.session.reactionOnMine(41), trade::Emoticon::Empty);
    ann.session.react(41, true);
    deliver(ann, bob, fromAnn);
    ASSERT_EQ(bob.session.reactionOnMine(41), trade::Emoticon::Ok);

    bob.session.removeMyCard(41);
    bob.session.addMyCards({{8805, 41}});
    deliver(bob, ann, fromBob);
    ASSERT_EQ(ann.session.secondCards().size(), 1u);
    EXPECT_EQ(ann.session.reactionOnTheirs(41), trade::Emoticon::Empty);
    EXPECT_EQ(bob.session.reactionOnMine(41), trade::Emoticon::Empty);
    // And judging it again is a change that is sent.
    const auto before = ann.sent.size();
    ann.session.react(41, true);
    EXPECT_EQ(ann.sent.size(), before + 1);
}

// A peer that shows one offer and proposes another: the screen shows the proposal, and the check
// and the record are of what was shown.
TEST_F(TradeSessionTest, AProposalThatDiffersFromTheOfferOnScreenReplacesItBeforeItCanBeAccepted) {
    ann.session.addMyCards({{8712, 1}});
    ann.session.setCoins("500");
    exchange();
    ASSERT_EQ(bob.session.secondCards(), (std::vector<TradeCard>{{8712, 1}}));
    bob.session.react(1, true);
    // A modified device proposes a weak card and no coins, then claims coins again.
    bob.session.receive(trade::encode({Tag::Proposal, 0, 0, trade::Emoticon::Ok, {{8101, 7}}}));
    bob.session.receive(trade::encode({Tag::Money, 0, 90000, trade::Emoticon::Ok, {}}));
    EXPECT_EQ(bob.session.secondCards(), (std::vector<TradeCard>{{8101, 7}}));
    EXPECT_EQ(bob.session.opponentCoins(), 0);
    EXPECT_EQ(bob.session.reactionOnTheirs(1), trade::Emoticon::Empty);
    EXPECT_EQ(bob.session.dealValues().first, 1000);

    // An honest proposal equal to the offer leaves the screen as it was.
    Device carl;
    std::size_t cursor = 0;
    ann.session.sendProposal();
    deliver(ann, carl, cursor);
    EXPECT_EQ(carl.session.secondCards(), (std::vector<TradeCard>{{8712, 1}}));
    EXPECT_EQ(carl.session.opponentCoins(), 500);
}

// Both accepted, the other side's "C" is lost and the server goes away for a while: the device
// keeps asking the record, says the server is unreachable meanwhile, declares a lost check again,
// and settles from the record alone.
TEST(TradeSessionRecord, AWaitingSideSettlesFromTheRecordAndShowsANetworkErrorWhileItIsUnreachable) {
    Device ann(0, 0, true), bob(0, 0, true);
    std::size_t ab = 0, ba = 0;
    ann.session.addMyCards({{8712, 1}});
    bob.session.setCoins("1000");
    deliver(ann, bob, ab);
    deliver(bob, ann, ba);
    ann.session.sendProposal();
    bob.session.sendProposal();
    deliver(ann, bob, ab);
    deliver(bob, ann, ba);
    ann.session.acceptTrade();
    bob.session.acceptTrade();
    bob.checkAnswer = std::nullopt; // the server died with Bob's check
    bob.recorded = std::nullopt;
    deliver(ann, bob, ab);
    deliver(bob, ann, ba);
    ASSERT_EQ(bob.session.state(), TradeState::ConfirmSent);
    EXPECT_EQ(bob.remembered, (std::vector<std::int64_t>{}));
    EXPECT_EQ(ann.remembered, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(bob.session.error(), "network_error");

    bob.runLater(); // the record cannot be read either
    EXPECT_TRUE(bob.session.unreachable());
    EXPECT_EQ(bob.session.error(), "network_error");

    // Back, with nothing recorded of Bob's check: it is declared again.
    bob.recorded = TradeOutcome{};
    bob.checkAnswer = 1;
    bob.runLater();
    EXPECT_FALSE(bob.session.unreachable());
    EXPECT_EQ(bob.checks.size(), 2u);
    EXPECT_TRUE(bob.applied.empty());

    bob.recorded = completed({}, {8712}, 1000, 0);
    bob.runLater();
    EXPECT_TRUE(bob.session.finished());
    EXPECT_EQ(bob.applied.size(), 1u);
    EXPECT_EQ(bob.session.error(), "");
    // Nothing more is asked once settled, and no interstitial comes without one to show.
    const int asks = bob.outcomeAsks;
    bob.runLater();
    bob.runLater();
    EXPECT_EQ(bob.outcomeAsks, asks);
    EXPECT_EQ(bob.applied.size(), 1u);

    // A record that failed is forgotten and ends the asking.
    Device carl(0, 0, true), dora(0, 0, true);
    std::size_t cd = 0, dc = 0;
    carl.session.sendProposal();
    dora.session.sendProposal();
    deliver(carl, dora, cd);
    deliver(dora, carl, dc);
    carl.session.acceptTrade();
    dora.session.acceptTrade();
    deliver(carl, dora, cd);
    deliver(dora, carl, dc);
    carl.recorded = TradeOutcome{TradeOutcome::Kind::Failed};
    carl.runLater();
    EXPECT_EQ(carl.forgotten, 1);
    EXPECT_FALSE(carl.session.finished());
    const int carlAsks = carl.outcomeAsks;
    carl.runLater();
    EXPECT_EQ(carl.outcomeAsks, carlAsks);
}

// One completed trade in three is followed, a moment later, by the interstitial when one is due.
TEST(TradeSessionRecord, ACompletedTradeIsFollowedByTheInterstitialWhenTheDrawSaysSo) {
    for (const std::int64_t draw : {0, 1, 2}) {
        Device ann(0, 0, true), bob(0, 0, true);
        std::size_t ab = 0, ba = 0;
        ann.draw = draw;
        ann.checkAnswer = 1;
        ann.recorded = completed({}, {}, 0, 0);
        ann.session.sendProposal();
        bob.session.sendProposal();
        deliver(ann, bob, ab);
        deliver(bob, ann, ba);
        ann.session.acceptTrade();
        bob.session.acceptTrade();
        deliver(ann, bob, ab);
        deliver(bob, ann, ba);
        ASSERT_TRUE(ann.session.finished()) << draw;
        EXPECT_EQ(ann.interstitials, 0) << "not at once";
        ann.runLater();
        EXPECT_EQ(ann.interstitials, draw == 0 ? 1 : 0) << draw;
    }
}

} // namespace
