/*
 * Converts live-trade messages to and from the flat list of 32-bit numbers that travels between
 * the two devices. An incoming list is first narrowed by numbersOf, then checked and built by
 * decode, whose faults endsTrade sorts into those that stop the trade and those that drop one
 * message. The functions keep no state, so encode and decode agree only through the layout both
 * spell out.
 */
#include "trade/trademessage.h"

#include <limits>

namespace zorv::trade {
namespace {
// Card pairs start at this index: encode writes this many numbers ahead of them and decode reads
// from here.
constexpr std::size_t kFixed = 4;

// Guards the cast to Tag in decode, so a letter added to the enum must be added here too or its
// messages come back as UnknownTag.
bool isTag(std::uint32_t code) {
    switch (code) {
    case 'X':
    case 'D':
    case 'U':
    case 'B':
    case 'M':
    case 'P':
    case 'A':
    case 'R':
    case 'C':
    case 'L':
        return true;
    default:
        return false;
    }
}
} // namespace

std::optional<Emoticon> emoticonFrom(std::int64_t value) {
    switch (value) {
    case -1:
        return Emoticon::Empty;
    case 0:
        return Emoticon::Ok;
    case 1:
        return Emoticon::Sad;
    default:
        return std::nullopt;
    }
}

const char* emoticonImage(Emoticon emoticon) {
    switch (emoticon) {
    case Emoticon::Sad:
        return "emoji_no";
    case Emoticon::Ok:
        return "emoji_ok";
    case Emoticon::Empty:
        break;
    }
    return "emoji_zzz";
}

std::vector<std::uint32_t> encode(const TradeMessage& message) {
    // The fourth number is 1 only for Sad under "U"; every other case sends 0.
    std::vector<std::uint32_t> numbers{
        static_cast<std::uint32_t>(message.tag), message.id, message.coins,
        message.tag == Tag::Emoticon && message.emoticon == Emoticon::Sad ? 1u : 0u};
    numbers.reserve(kFixed + 2 * message.cards.size());
    for (const auto& card : message.cards) {
        numbers.push_back(card.cardId);
        numbers.push_back(card.inventoryId);
    }
    return numbers;
}

Decoded decode(const std::vector<std::uint32_t>& numbers) {
    if (numbers.size() < kFixed) return DecodeFault::TooShort;
    if (!isTag(numbers[0])) return DecodeFault::UnknownTag;
    // Counted before anything is built, so a huge list costs nothing.
    if ((numbers.size() - kFixed) / 2 > kMaxCardsPerMessage) return DecodeFault::TooManyCards;
    TradeMessage m;
    m.tag = static_cast<Tag>(numbers[0]);
    m.id = numbers[1];
    m.coins = numbers[2];
    if (m.tag == Tag::Emoticon) {
        if (numbers[3] > 1) return DecodeFault::BadEmoticon;
        m.emoticon = numbers[3] == 1 ? Emoticon::Sad : Emoticon::Ok;
    }
    if (m.tag == Tag::QuickMessage && m.id >= kQuickMessageCount) return DecodeFault::BadQuickMessage;
    // With 7 numbers the pair at 4 and 5 is read, then i = 6 fails 7 < 7 and the odd last number
    // is dropped.
    for (std::size_t i = kFixed; i + 1 < numbers.size(); i += 2)
        m.cards.push_back({numbers[i], numbers[i + 1]});
    return m;
}

std::optional<std::vector<std::uint32_t>> numbersOf(const std::vector<std::int64_t>& values) {
    std::vector<std::uint32_t> out;
    out.reserve(values.size());
    for (const auto v : values) {
        // Compared in 64 bits before the cast, which would otherwise turn -1 into 4294967295. One
        // bad value refuses the whole list.
        if (v < 0 || v > std::int64_t(std::numeric_limits<std::uint32_t>::max())) return std::nullopt;
        out.push_back(static_cast<std::uint32_t>(v));
    }
    return out;
}

bool endsTrade(DecodeFault fault) {
    return fault == DecodeFault::TooShort || fault == DecodeFault::TooManyCards ||
           fault == DecodeFault::BadEmoticon;
}

// A missing answer and an unlisted code end alike, so the refusals 4 and 5 also come out as
// RequestError.
CheckOutcome routeCheckResult(std::optional<std::int64_t> res) {
    if (!res) return CheckOutcome::RequestError;
    switch (*res) {
    case 1:
        return CheckOutcome::Passed;
    case 0:
        return CheckOutcome::Pending;
    case 30:
        return CheckOutcome::TooManyAtMaximum;
    case -2:
        return CheckOutcome::CardOnMarket;
    default:
        return CheckOutcome::RequestError;
    }
}

} // namespace zorv::trade
