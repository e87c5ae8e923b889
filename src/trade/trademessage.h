#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zorv::trade {

// The tag of a live-trade message: element 0 of the list, the ASCII code of the letter.
enum class Tag : std::uint32_t {
    Offer = 'X',        // the sender's whole offer
    RemoveCard = 'D',   // one card taken out of the offer; id = its inventory id
    Emoticon = 'U',     // a reaction on one of the receiver's cards; id = the receiver's inventory id
    QuickMessage = 'B', // id = the quick message, 0..7
    Money = 'M',        // coins = the sender's coin amount
    Proposal = 'P',     // the final cards and coins
    Accept = 'A',
    Reject = 'R',
    Confirmation = 'C', // sent after the server's check
    Leave = 'L',
};

// The reaction on one card of an offer. Its value is what travels in "U"; only OK and SAD are
// ever sent, EMPTY is a card nobody has judged yet.
enum class Emoticon : std::int32_t { Empty = -1, Sad = 1, Ok = 0 };
// -1, 0 and 1; nothing for any other value.
std::optional<Emoticon> emoticonFrom(std::int64_t value);
// The picture of a reaction: "emoji_zzz", "emoji_no", "emoji_ok".
const char* emoticonImage(Emoticon emoticon);

inline constexpr std::uint32_t kQuickMessageCount = 8;
// More numbers than an offer of five cards can need: longer lists are refused unread.
inline constexpr std::size_t kMaxCardsPerMessage = 5;

// One offered copy: the catalogue card and the sender's inventory id of it.
struct TradeCard {
    std::uint32_t cardId = 0;
    std::uint32_t inventoryId = 0;
    bool operator==(const TradeCard&) const = default;
};

struct TradeMessage {
    Tag tag = Tag::Leave;
    std::uint32_t id = 0;
    std::uint32_t coins = 0;
    Emoticon emoticon = Emoticon::Ok;
    std::vector<TradeCard> cards;
    bool operator==(const TradeMessage&) const = default;
};

// Why a received list was not turned into a message. The other device is not trusted: any list
// may arrive, and each of these ends or ignores that message, never the game.
enum class DecodeFault {
    TooShort,        // fewer than the four fixed numbers
    UnknownTag,      // element 0 names no tag: ignored
    TooManyCards,    // more cards than an offer holds
    BadEmoticon,     // "U" with another reaction than OK and SAD
    BadQuickMessage, // "B" with a quick message past the last: ignored
};

using Decoded = std::variant<TradeMessage, DecodeFault>;

// [tag, id, coins, emoticon, card id, inventory id, ...]; the emoticon goes only with "U".
std::vector<std::uint32_t> encode(const TradeMessage& message);
// A trailing single number after the cards is ignored.
Decoded decode(const std::vector<std::uint32_t>& numbers);
// From a document field: a list of numbers, each within 0..2^32-1; nothing for anything else.
std::optional<std::vector<std::uint32_t>> numbersOf(const std::vector<std::int64_t>& values);

// Faults that end the trade for both sides, against ones that drop only the message.
bool endsTrade(DecodeFault fault);

// What the server's trade check answered ("res"), for the trade model.
enum class CheckOutcome {
    Passed,           // 1: both declarations matched; the trade is recorded as completed
    Pending,          // 0: this side was checked first; the other side decides
    RequestError,     // no answer or an unlisted one
    TooManyAtMaximum, // 30
    CardOnMarket,     // -2
};
CheckOutcome routeCheckResult(std::optional<std::int64_t> res);

} // namespace zorv::trade
