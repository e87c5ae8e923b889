// The tagged messages between two traders: what each list means, and the lists from the other
// device that must end or drop a message instead of reaching the trade.
#include "trade/trademessage.h"
#include "trade/traderecords.h"

#include <gtest/gtest.h>

using namespace zorv::trade;

namespace {

// Checks the functions that turn trade messages into lists of 32-bit numbers and back, and the
// decoders for stored numbers, check answers and records. A list is four numbers, the tag first
// and the emoticon fourth, followed by two numbers per card. decode gives either a message or a
// fault, and endsTrade then says whether that fault ends the trade or only drops the message.
// These are plain calls with no backend or shared state, so the tests can run in any order.
TEST(TradeMessages, EveryTagSurvivesTheRoundTrip) {
    const std::vector<TradeMessage> messages{
        {Tag::Offer, 0, 0, Emoticon::Ok, {{101, 7}, {102, 8}}},
        {Tag::RemoveCard, 7, 0, Emoticon::Ok, {}},
        {Tag::Emoticon, 9, 0, Emoticon::Sad, {}},
        {Tag::QuickMessage, 7, 0, Emoticon::Ok, {}},
        {Tag::Money, 0, 2500, Emoticon::Ok, {}},
        {Tag::Proposal, 0, 100000, Emoticon::Ok, {{101, 7}}},
        {Tag::Accept, 0, 0, Emoticon::Ok, {}},
        {Tag::Reject, 0, 0, Emoticon::Ok, {}},
        {Tag::Confirmation, 0, 0, Emoticon::Ok, {}},
        {Tag::Leave, 0, 0, Emoticon::Ok, {}},
    };
    for (const auto& m : messages) {
        const auto numbers = encode(m);
        EXPECT_EQ(numbers[0], static_cast<std::uint32_t>(m.tag));
        // The offer with two cards takes 4 + 2 * 2 = 8 numbers, an accept just 4.
        EXPECT_EQ(numbers.size(), 4 + 2 * m.cards.size());
        const auto back = decode(numbers);
        // Asserted before std::get, which throws when the variant holds a fault instead.
        ASSERT_TRUE(std::holds_alternative<TradeMessage>(back)) << char(numbers[0]);
        EXPECT_EQ(std::get<TradeMessage>(back), m) << char(numbers[0]);
    }
    // Only a reaction carries its emoticon.
    EXPECT_EQ(encode({Tag::Money, 0, 5, Emoticon::Sad, {}})[3], 0u);
}

// No card count is sent; decode works it out from what follows the first four numbers. Five
// numbers leave half a pair and so no card, seven give one card and the odd 9 is ignored.
TEST(TradeMessages, ListsAreReadByTheirLength) {
    struct Case {
        std::vector<std::uint32_t> numbers;
        std::size_t cards;
    };
    for (const auto& c :
         std::vector<Case>{{{'X', 0, 0, 0}, 0}, {{'X', 0, 0, 0, 55}, 0}, {{'X', 0, 0, 0, 55, 3, 9}, 1}}) {
        const auto d = decode(c.numbers);
        ASSERT_TRUE(std::holds_alternative<TradeMessage>(d));
        EXPECT_EQ(std::get<TradeMessage>(d).cards.size(), c.cards) << c.numbers.size();
    }
}

TEST(TradeMessages, UntrustedListsEndOrDropTheMessage) {
    struct Case {
        std::vector<std::uint32_t> numbers;
        DecodeFault fault;
        // Whether the fault ends the trade; false means that only this message is dropped.
        bool ends;
    };
    // Six cards make a well-formed list of 4 + 6 * 2 = 16 numbers, so it is refused for the number
    // of cards and not for its length.
    std::vector<std::uint32_t> sixCards{'X', 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        sixCards.insert(sixCards.end(), {100u + i, 1u + i});
    // An unknown tag or quick message only drops the message, while a list that is too short, has
    // too many cards or carries a bad emoticon ends the trade. The 0xFFFFFFFF case checks that a
    // tag far outside the range of a character is handled as unknown too.
    const std::vector<Case> cases{
        {{'X', 0, 0}, DecodeFault::TooShort, true},
        {{}, DecodeFault::TooShort, true},
        {{'Q', 0, 0, 0}, DecodeFault::UnknownTag, false},
        {{0xFFFFFFFFu, 0, 0, 0}, DecodeFault::UnknownTag, false},
        {sixCards, DecodeFault::TooManyCards, true},
        {{'U', 4, 0, 2}, DecodeFault::BadEmoticon, true},
        {{'B', 8, 0, 0}, DecodeFault::BadQuickMessage, false},
    };
    for (const auto& c : cases) {
        const auto d = decode(c.numbers);
        ASSERT_TRUE(std::holds_alternative<DecodeFault>(d)) << c.numbers.size();
        EXPECT_EQ(std::get<DecodeFault>(d), c.fault);
        EXPECT_EQ(endsTrade(c.fault), c.ends);
    }
    // The counterpart to the refused value 2 above: in the same place, 1 and 0 are accepted.
    const auto sad = decode({'U', 4, 0, 1});
    EXPECT_EQ(std::get<TradeMessage>(sad).emoticon, Emoticon::Sad);
    EXPECT_EQ(std::get<TradeMessage>(decode({'U', 4, 0, 0})).emoticon, Emoticon::Ok);
}

// Three reactions with the values -1, 1, 0 (not 0, 1, 2), each with its picture.
TEST(TradeMessages, EmoticonsByValueAndPicture) {
    // The values just outside the range on both sides, 2 and -2, must give nothing instead of
    // being cast to an enumerator that does not exist.
    const std::vector<std::pair<std::int64_t, std::optional<Emoticon>>> values{
        {-1, Emoticon::Empty}, {0, Emoticon::Ok}, {1, Emoticon::Sad}, {2, std::nullopt}, {-2, std::nullopt}};
    for (const auto& [value, emoticon] : values)
        EXPECT_EQ(emoticonFrom(value), emoticon) << value;
    // Compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(emoticonImage(Emoticon::Empty), "emoji_zzz");
    EXPECT_STREQ(emoticonImage(Emoticon::Sad), "emoji_no");
    EXPECT_STREQ(emoticonImage(Emoticon::Ok), "emoji_ok");
    // What travels in "U" is the raw value, and only a judged card's.
    EXPECT_EQ(encode({Tag::Emoticon, 4, 0, Emoticon::Sad, {}})[3], 1u);
    // Ok travels as 0, the same number that other messages carry in this place, so the fourth
    // number means a reaction only together with its tag.
    EXPECT_EQ(encode({Tag::Emoticon, 4, 0, Emoticon::Ok, {}})[3], 0u);
}

// Stored numbers are 64-bit and a message's are 32-bit. 4294967295 is the largest that fits; a
// plain cast would turn 4294967296 into 0 and -1 into 4294967295. One number out of range refuses
// the whole list.
TEST(TradeMessages, StoredNumbersOutsideTheRangeAreRefused) {
    EXPECT_EQ(numbersOf({88, 0, 0, 4294967295LL}), (std::vector<std::uint32_t>{88, 0, 0, 4294967295u}));
    EXPECT_FALSE(numbersOf({88, -1, 0, 0}));
    EXPECT_FALSE(numbersOf({88, 4294967296LL, 0, 0}));
}

// No answer at all and codes without an outcome of their own, such as 2 and 5, both lead to
// RequestError, so an unexpected number is never taken for a pass.
TEST(TradeMessages, CheckAnswersReachTheirOwnOutcome) {
    const std::vector<std::pair<std::optional<std::int64_t>, CheckOutcome>> cases{
        {std::nullopt, CheckOutcome::RequestError},
        {1, CheckOutcome::Passed},
        {0, CheckOutcome::Pending},
        {30, CheckOutcome::TooManyAtMaximum},
        {-2, CheckOutcome::CardOnMarket},
        {2, CheckOutcome::RequestError},
        {5, CheckOutcome::RequestError},
    };
    // -99 is only what a missing answer prints as in a failure message; no case uses it as a code.
    for (const auto& [res, outcome] : cases)
        EXPECT_EQ(routeCheckResult(res), outcome) << res.value_or(-99);
}

TEST(TradeRecords, ResponsesAndGreetingsDecodeWhatIsThere) {
    // Only some of the fields are sent. Missing ones stay empty, the unknown x is ignored, and
    // further down a matchId of the wrong type counts as missing.
    const auto r = decodeTradeResponse(Json{{"matchId", "m1"}, {"uid", "u2"}, {"tradeLevel", 3}, {"x", 1}});
    EXPECT_EQ(r.matchId, QStringLiteral("m1"));
    EXPECT_EQ(r.uid, QStringLiteral("u2"));
    EXPECT_EQ(r.tradeLevel, 3);
    EXPECT_FALSE(r.num);
    EXPECT_FALSE(r.reject);
    EXPECT_TRUE(decodeTradeResponse(Json{{"reject", true}}).reject);
    EXPECT_FALSE(decodeTradeResponse(Json{{"matchId", 5}}).matchId);

    // An object that carries only a message list is not a greeting, which lets a reader tell the
    // two apart.
    EXPECT_FALSE(decodeHello(Json{{"m", {88, 0, 0, 0}}}));
    const auto hello = decodeHello(Json{{"name", "Bob"}, {"badgeId", 4}, {"wishlist", {1, 2}}});
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->name, QStringLiteral("Bob"));
    EXPECT_EQ(hello->wishlist, (std::vector<std::int64_t>{1, 2}));
    // One entry of the wrong type discards the whole wishlist, but the greeting itself still
    // decodes.
    EXPECT_FALSE(decodeHello(Json{{"name", "Bob"}, {"wishlist", {1, "x"}}})->wishlist);
}

} // namespace
