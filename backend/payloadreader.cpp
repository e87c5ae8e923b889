/*
 * Turns one JSON payload into typed values and keeps the first thing wrong with it. Lookups go
 * through find(), which also notes the key; numbers, texts, words and number lists then go to a
 * read helper that answers true only when it wrote a result. A failed check ends in refuse(), or
 * for a wrong type in wrongType(), which by the rules may count the field as absent instead. Reads
 * carry on after a fault, so a caller tests ok() before it acts on the values, and refuseOthers()
 * belongs after the last read.
 */
#include "backend/payloadreader.h"

#include "backend/inputchecks.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace zorv::backend {

namespace {
// Static because the reader keeps a reference to its payload: a temporary empty object would be
// gone once the constructor returned.
const Json& noFields() {
    static const Json empty = Json::object();
    return empty;
}
} // namespace

std::optional<std::int64_t> wordFromText(std::string_view text, bool plusSign) {
    if (plusSign && !text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a "-" itself, so without this check "+-5" would lose its plus and read
        // as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the text's own end: from_chars stops at the first character that is no
    // digit, so "12a" would otherwise pass as 12.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PayloadReader::PayloadReader(const Json& payload, ReadRules rules)
    : m_payload(payload.is_object() ? payload : noFields())
    , m_rules(rules) {
    if (!payload.is_object() && !payload.is_null()) m_fault = "the payload is not an object";
}

const Json* PayloadReader::find(const char* key) {
    // Noted even when the field is absent. Only the pointer is kept, so a key must live until
    // refuseOthers() has run, as a literal does. A key read twice takes two places.
    if (m_askedCount < m_asked.size()) m_asked[m_askedCount++] = key;
    const auto it = m_payload.find(key);
    if (it == m_payload.end() || it->is_null()) return nullptr;
    return &*it;
}

void PayloadReader::refuse(const char* key, const char* why) {
    if (!m_fault.empty()) return;
    // The 3 are the two quotes and the space: "players" (7) with "is out of range" (15) makes 25
    // characters.
    m_fault.reserve(std::strlen(key) + std::strlen(why) + 3);
    m_fault.append("\"").append(key).append("\" ").append(why);
}

void PayloadReader::wrongType(const char* key, const char* why) {
    // Only the flag is set here: required() and flag() turn it into "is missing", while the
    // optional reads answer nothing or their fallback.
    if (m_rules.wrongTypeIsAbsent)
        m_readAsAbsent = true;
    else
        refuse(key, why);
}

bool PayloadReader::readInteger(const char* key, const Json& v, FieldRange range, std::int64_t& out) {
    if (!v.is_number_integer()) {
        wrongType(key, "is not a whole number");
        return false;
    }
    // An unsigned value past the signed range is past every range a field has.
    const bool pastWord = v.is_number_unsigned() &&
                          v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max());
    // The 0 is never used as the value: `high` is already true then, and the range's `above` or
    // the fault decides.
    const std::int64_t n = pastWord ? 0 : v.get<std::int64_t>();
    const bool high = pastWord || n > range.max;
    if (high || n < range.min) {
        // With a range of 1 to 50 and `above` set to 50, 80 reads as 50; without `above` it is a
        // fault. The replacement is not checked against the range, so it may lie outside it, such
        // as -1.
        const auto& instead = high ? range.above : range.below;
        if (!instead) {
            refuse(key, "is out of range");
            return false;
        }
        out = *instead;
        return true;
    }
    out = n;
    return true;
}

bool PayloadReader::readText(const char* key, const Json& v, const TextRule& rule, std::string& out) {
    if (!v.is_string()) {
        wrongType(key, "is not a text");
        return false;
    }
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() < rule.minLength || s.size() > rule.maxLength) {
        refuse(key, "is out of range");
        return false;
    }
    if (rule.id && !isValidId(s)) {
        refuse(key, "is not an id");
        return false;
    }
    // Written only after every check has passed, so textOr() still holds its fallback when the
    // text is refused.
    out = s;
    return true;
}

bool PayloadReader::readWord(const char* key, const Json& v, bool orNumber, std::int64_t& out) {
    // A number is read with the full 64-bit range. One past it is "out of range", while a text
    // past it is "not a word".
    if (orNumber && v.is_number_integer()) return readInteger(key, v, {}, out);
    if (!v.is_string()) {
        wrongType(key, "is not a word");
        return false;
    }
    const auto value = wordFromText(v.get_ref<const std::string&>(), m_rules.plusSignedWords);
    if (!value) {
        refuse(key, "is not a word");
        return false;
    }
    out = *value;
    return true;
}

bool PayloadReader::readIntegers(const char* key, const Json& v, std::size_t maxSize, FieldRange range,
                                 std::vector<std::int64_t>& out) {
    if (!v.is_array()) {
        wrongType(key, "is not a list");
        return false;
    }
    if (v.size() > maxSize) {
        refuse(key, "is out of range");
        return false;
    }
    // Collected apart from `out`, so a bad item halfway through leaves the fallback of
    // integersOr() whole.
    std::vector<std::int64_t> read;
    read.reserve(v.size());
    for (const auto& item : v) {
        std::int64_t n = 0;
        // One bad item fails the whole list under the list's own key. Where wrong types read as
        // absent, [1, "2", 3] makes the whole list absent, not a list of two.
        if (!readInteger(key, item, range, n)) return false;
        read.push_back(n);
    }
    out = std::move(read);
    return true;
}

template <typename T, typename Read> T PayloadReader::required(const char* key, Read read) {
    T out{};
    // Cleared first, since an earlier optional read may have left it set and this field would then
    // be called missing.
    m_readAsAbsent = false;
    const Json* v = find(key);
    if (v) read(*v, out);
    // A strict wrong type or a bad range has already been refused by `read`, and the first fault
    // stays. This adds "missing" only for an absent field or one read as absent.
    if (!v || m_readAsAbsent) refuse(key, "is missing");
    return out;
}

std::int64_t PayloadReader::integer(const char* key, FieldRange range) {
    return required<std::int64_t>(key,
                                  [&](const Json& v, std::int64_t& out) { readInteger(key, v, range, out); });
}

bool PayloadReader::flag(const char* key) {
    m_readAsAbsent = false;
    const Json* v = find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    if (v) wrongType(key, "is not true or false");
    if (!v || m_readAsAbsent) refuse(key, "is missing");
    // False stands for a fault as well as for a sent false; only ok() tells them apart.
    return false;
}

std::optional<bool> PayloadReader::maybeFlag(const char* key) {
    m_readAsAbsent = false;
    const Json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        wrongType(key, "is not true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::string PayloadReader::text(const char* key, TextRule rule) {
    return required<std::string>(key, [&](const Json& v, std::string& out) { readText(key, v, rule, out); });
}

std::int64_t PayloadReader::word(const char* key, bool orNumber) {
    return required<std::int64_t>(key,
                                  [&](const Json& v, std::int64_t& out) { readWord(key, v, orNumber, out); });
}

std::vector<std::int64_t> PayloadReader::integers(const char* key, std::size_t maxSize, FieldRange range) {
    return required<std::vector<std::int64_t>>(key, [&](const Json& v, std::vector<std::int64_t>& out) {
        readIntegers(key, v, maxSize, range, out);
    });
}

std::int64_t PayloadReader::integerOr(const char* key, std::int64_t fallback, FieldRange range) {
    // The fallback doubles as the output: a failed read leaves it alone. It is not checked against
    // `range`, so a fallback of -1 works with a range from 0.
    if (const Json* v = find(key)) readInteger(key, *v, range, fallback);
    return fallback;
}

bool PayloadReader::flagOr(const char* key, bool fallback) {
    return maybeFlag(key).value_or(fallback);
}

std::string PayloadReader::textOr(const char* key, std::string fallback, TextRule rule) {
    if (const Json* v = find(key)) readText(key, *v, rule, fallback);
    return fallback;
}

std::vector<std::int64_t> PayloadReader::integersOr(const char* key, std::vector<std::int64_t> fallback,
                                                    std::size_t maxSize, FieldRange range) {
    if (const Json* v = find(key)) readIntegers(key, *v, maxSize, range, fallback);
    return fallback;
}

std::vector<std::string> PayloadReader::textsOr(const char* key, std::size_t maxSize, TextRule rule) {
    std::vector<std::string> out;
    const Json* v = find(key);
    if (!v) return out;
    if (!v->is_array()) {
        wrongType(key, "is not a list");
        return out;
    }
    if (v->size() > maxSize) {
        refuse(key, "is out of range");
        return out;
    }
    // Sized only after the limit check, then filled in place; one bad text empties the whole
    // answer, so no half-read list gets out.
    out.resize(v->size());
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!readText(key, (*v)[i], rule, out[i])) return {};
    return out;
}

template <typename T, typename Read> std::optional<T> PayloadReader::maybe(const char* key, Read read) {
    const Json* v = find(key);
    T out{};
    // Nothing is answered for a refused value too, so a caller that gives absence a meaning has to
    // check ok() first.
    if (!v || !read(*v, out)) return std::nullopt;
    return out;
}

std::optional<std::int64_t> PayloadReader::maybeInteger(const char* key, FieldRange range) {
    return maybe<std::int64_t>(
        key, [&](const Json& v, std::int64_t& out) { return readInteger(key, v, range, out); });
}

std::optional<std::string> PayloadReader::maybeText(const char* key, TextRule rule) {
    return maybe<std::string>(key,
                              [&](const Json& v, std::string& out) { return readText(key, v, rule, out); });
}

std::optional<std::vector<std::int64_t>> PayloadReader::maybeIntegers(const char* key, std::size_t maxSize,
                                                                      FieldRange range) {
    return maybe<std::vector<std::int64_t>>(key, [&](const Json& v, std::vector<std::int64_t>& out) {
        return readIntegers(key, v, maxSize, range, out);
    });
}

std::optional<std::int64_t> PayloadReader::maybeWord(const char* key, bool orNumber) {
    return maybe<std::int64_t>(
        key, [&](const Json& v, std::int64_t& out) { return readWord(key, v, orNumber, out); });
}

// No type is checked, but the key counts as asked for, so refuseOthers() accepts it.
const Json* PayloadReader::value(const char* key) {
    return find(key);
}

const Json* PayloadReader::maybeList(const char* key) {
    const Json* v = find(key);
    // The pointer leads into the payload itself and is good only as long as that is. The items are
    // unchecked.
    if (!v || v->is_array()) return v;
    wrongType(key, "is not a list");
    return nullptr;
}

const Json* PayloadReader::maybeObject(const char* key) {
    const Json* v = find(key);
    if (!v || v->is_object()) return v;
    wrongType(key, "is not an object");
    return nullptr;
}

void PayloadReader::refuseOthers() {
    // An earlier fault would be kept anyway, so the search is skipped. Unknown fields holding null
    // are refused too, because this walks the payload itself and not find().
    if (!ok()) return;
    for (auto it = m_payload.begin(); it != m_payload.end(); ++it) {
        bool asked = false;
        for (std::size_t i = 0; i < m_askedCount && !asked; ++i)
            asked = it.key() == m_asked[i];
        // Past the list's room every field counts as asked: no call takes that many.
        if (!asked && m_askedCount < m_asked.size()) {
            refuse(it.key().c_str(), "is not a field of this call");
            return;
        }
    }
}

CallResult PayloadReader::refusal() const {
    // Meant for a reader whose ok() is false; without a fault the message would be empty.
    return CallResult::failure(errc::invalidArgument, m_fault);
}

} // namespace zorv::backend
