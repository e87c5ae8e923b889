#pragma once

#include "backend/callresult.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::backend {

// A whole number from `min` to `max` (2.0 is none, nor is anything past the 64-bit range). A whole
// number below `min` reads as `below`, one above `max` (past the 64-bit range included) as `above`,
// instead of a fault: the range's own end for a field where too far is simply as far as it goes,
// or a value of the function's for one where too far stands for something (the page past the last).
struct FieldRange {
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::optional<std::int64_t> below;
    std::optional<std::int64_t> above;
};
// A text of `minLength` to `maxLength` bytes; `id` asks for a document id as well (letters,
// digits, "_" and "-", see isValidId).
struct TextRule {
    std::size_t minLength = 0;
    std::size_t maxLength = std::numeric_limits<std::size_t>::max();
    bool id = false;
};

// The signed 64-bit word a decimal text stands for (digits after an optional "-", or with
// `plusSign` an optional "+"); nothing for any other text or one past the 64-bit range.
std::optional<std::int64_t> wordFromText(std::string_view text, bool plusSign = false);

// How a reader takes what a field's sender may write loosely.
struct ReadRules {
    // A present field of the wrong type reads as absent instead of a fault: for answers and
    // downloaded content whose senders are known to fill some fields loosely (a number sent where
    // a text belongs), where the field's absence is already handled. A required field read so is
    // still "missing".
    bool wrongTypeIsAbsent = false;
    // A word's text may carry one leading "+", as the long-text form of other hosts writes it.
    bool plusSignedWords = false;
};

// Reads the payload of one call for the server function it is sent to: the function declares each
// field it takes (its name, type and range, required or with the value its absence stands for)
// and gets the value typed, or the first fault, kept under the field's name ("\"players\" is out of
// range"), so the function reads, then checks, then writes, and every function says "missing",
// "wrong type" and "out of range" alike. Every read after a fault still reads its field (a field
// that cannot be read answers its default, or an empty value), so the function can check its
// fields in the order its answers need; the fault kept is the first. The reader looks into the payload in
// place; it copies only the values it answers.
//
// JSON null reads as absent: a device sends it for a value it does not have.
//
// The game reads its server's answers, downloaded content and its own stored records the same way:
// a reader per object, `fault()` for the log line or the refusal.
class PayloadReader {
public:
    // `payload` must outlive the reader; anything but an object (or null, no fields) is a fault.
    explicit PayloadReader(const Json& payload, ReadRules rules = {});

    // Required fields: absence is a fault.
    std::int64_t integer(const char* key, FieldRange range = {});
    bool flag(const char* key);
    std::string text(const char* key, TextRule rule = {});
    std::string id(const char* key) { return text(key, {.id = true}); }
    // A signed 64-bit word sent as its decimal text (a JSON number that large does not survive
    // every client); with `orNumber`, sent as a whole number as well.
    std::int64_t word(const char* key, bool orNumber = false);
    // A list of at most `maxSize` whole numbers, each within `range`.
    std::vector<std::int64_t> integers(const char* key, std::size_t maxSize, FieldRange range = {});

    // Optional fields: absence answers `fallback`; a present value is read as the required one.
    std::int64_t integerOr(const char* key, std::int64_t fallback, FieldRange range = {});
    bool flagOr(const char* key, bool fallback);
    std::string textOr(const char* key, std::string fallback, TextRule rule = {});
    std::vector<std::int64_t> integersOr(const char* key, std::vector<std::int64_t> fallback,
                                         std::size_t maxSize, FieldRange range = {});
    // A list of at most `maxSize` texts, each by `rule`; absent: none.
    std::vector<std::string> textsOr(const char* key, std::size_t maxSize, TextRule rule = {});
    // Optional fields whose absence the function tells apart from every value.
    std::optional<std::int64_t> maybeInteger(const char* key, FieldRange range = {});
    std::optional<std::string> maybeText(const char* key, TextRule rule = {});
    std::optional<std::int64_t> maybeWord(const char* key, bool orNumber = false);
    std::optional<bool> maybeFlag(const char* key);
    std::optional<std::vector<std::int64_t>> maybeIntegers(const char* key, std::size_t maxSize,
                                                           FieldRange range = {});
    // A list or an object of the payload, for the caller to read item by item; null when absent
    // (or, by the rules, of the wrong type).
    const Json* maybeList(const char* key);
    const Json* maybeObject(const char* key);

    // The value as sent, for a structure the function reads itself; null when absent.
    const Json* value(const char* key);
    // A fault the function finds itself (a rule between two fields, say); the first is kept.
    void refuse(const char* key, const char* why);
    // Every field the payload carries must have been read by now: a field the function does not
    // know is a fault. Only for calls whose senders send exactly the fields read.
    void refuseOthers();

    bool ok() const { return m_fault.empty(); }
    // The first fault ("\"<field>\" <why>"); empty while the payload is good.
    const std::string& fault() const { return m_fault; }
    // The answer to a payload with a fault: "invalid-argument" naming the field.
    CallResult refusal() const;

private:
    const Json* find(const char* key);
    // A present value of the wrong type: a fault, or by the rules an absent field.
    void wrongType(const char* key, const char* why);
    // A required field read by `read(value, out)`; "missing" when absent.
    template <typename T, typename Read> T required(const char* key, Read read);
    // An optional field read by `read(value, out)`; nothing when absent or unreadable.
    template <typename T, typename Read> std::optional<T> maybe(const char* key, Read read);
    bool readInteger(const char* key, const Json& v, FieldRange range, std::int64_t& out);
    bool readText(const char* key, const Json& v, const TextRule& rule, std::string& out);
    bool readWord(const char* key, const Json& v, bool orNumber, std::int64_t& out);
    bool readIntegers(const char* key, const Json& v, std::size_t maxSize, FieldRange range,
                      std::vector<std::int64_t>& out);

    const Json& m_payload;
    ReadRules m_rules;
    std::string m_fault;
    // The last value read was of the wrong type and read as absent (ReadRules::wrongTypeIsAbsent).
    bool m_readAsAbsent = false;
    // The fields asked for, for refuseOthers(); a call takes far fewer than this.
    std::array<const char*, 40> m_asked{};
    std::size_t m_askedCount = 0;
};

} // namespace zorv::backend
