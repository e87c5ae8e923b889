/*
 * Feeds small JSON payloads to a PayloadReader and checks which value or fault comes back. The
 * tests are tables walked by a loop: a row holds what is sent and what must come of it, and for
 * each row a fresh reader is made, so no fault carries over to the next. Within one reader the
 * first fault stays, which is why reads can follow one another and fault() be checked once at the
 * end. The field under test is nearly always called "f", with "g" as the extra or second one. The
 * tests go from required fields over replaced out-of-range values and defaults to the loose rules.
 */
#include "backend/payloadreader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using zorv::backend::FieldRange;
using zorv::backend::Json;
using zorv::backend::PayloadReader;
namespace errc = zorv::backend::errc;

namespace {

// One field of each type, read required and strict about extras, as a function declares it.
using Read = std::function<void(PayloadReader&)>;

// A way to read "f", paired with a value that this read accepts. Rows of the fault table refer to
// it by name, so one read serves many bad payloads.
struct Kind {
    // The key that Bad::kind is matched against, letter for letter; a renamed kind needs its rows
    // renamed too.
    const char* name;
    Read read;
    // Must lie within the limits written in `read`, as the test also sends it and expects no
    // fault.
    Json good;
};

// The limits here decide which bad values the table below can use: with 1 to 9, the values 0 and
// 10 fall just outside; with at most 4 characters, "abcde" is one too long; with at most 3
// integers, a list of four is refused. Changing a limit means changing those rows. "texts" is read
// with textsOr and so has no "missing" row: its absence is no fault.
const Kind kKinds[] = {
    {"integer", [](PayloadReader& in) { in.integer("f", {.min = 1, .max = 9}); }, 5},
    {"clamped integer",
     [](PayloadReader& in) { in.integer("f", {.min = 1, .max = 9, .below = 1, .above = 9}); }, 5},
    {"flag", [](PayloadReader& in) { in.flag("f"); }, true},
    {"text", [](PayloadReader& in) { in.text("f", {.minLength = 1, .maxLength = 4}); }, "abc"},
    {"id", [](PayloadReader& in) { in.id("f"); }, "ab_1-C"},
    {"integers", [](PayloadReader& in) { in.integers("f", 3, {.min = 0, .max = 9}); }, Json::array({0, 9})},
    {"texts", [](PayloadReader& in) { in.textsOr("f", 2, {.maxLength = 2}); }, Json::array({"", "ab"})},
    {"word", [](PayloadReader& in) { in.word("f"); }, "-9223372036854775808"},
    {"word or number", [](PayloadReader& in) { in.word("f", true); }, -7},
};

struct Bad {
    const char* kind;
    const char* what;
    // The whole payload rather than the value of "f", so that a row can leave "f" out or add "g"
    // beside it.
    Json payload;
    // Compared in full, with the reader's fault and with the message of the refusal made from it.
    const char* fault;
};

} // namespace

TEST(PayloadReader, EachBadFieldIsOneInvalidArgumentNamingTheField) {
    // What counts is the type sent, not the value: 5.0 is refused as a whole number although
    // nothing follows its point. 1 << 63 is 9223372036854775808, one more than a signed 64-bit
    // integer holds; sent as a number it is out of range, while the same digits sent as a text are
    // not a word.
    const Bad cases[] = {
        {"integer", "missing", Json::object(), "\"f\" is missing"},
        {"integer", "a text", {{"f", "5"}}, "\"f\" is not a whole number"},
        {"integer", "a fraction", {{"f", 5.0}}, "\"f\" is not a whole number"},
        {"integer", "below", {{"f", 0}}, "\"f\" is out of range"},
        {"integer", "above", {{"f", 10}}, "\"f\" is out of range"},
        {"integer", "past 64 bits", {{"f", std::uint64_t(1) << 63}}, "\"f\" is out of range"},
        {"integer", "extra", {{"f", 5}, {"g", 1}}, "\"g\" is not a field of this call"},
        // Clamping loosens the range only: the field is still required and still a whole number.
        {"clamped integer", "missing", Json::object(), "\"f\" is missing"},
        {"clamped integer", "a fraction", {{"f", 5.0}}, "\"f\" is not a whole number"},
        {"clamped integer", "a text", {{"f", "50"}}, "\"f\" is not a whole number"},
        {"flag", "missing", Json::object(), "\"f\" is missing"},
        {"flag", "a number", {{"f", 1}}, "\"f\" is not true or false"},
        {"flag", "extra", {{"f", true}, {"g", 1}}, "\"g\" is not a field of this call"},
        {"text", "missing", Json::object(), "\"f\" is missing"},
        {"text", "a number", {{"f", 3}}, "\"f\" is not a text"},
        {"text", "too short", {{"f", ""}}, "\"f\" is out of range"},
        {"text", "too long", {{"f", "abcde"}}, "\"f\" is out of range"},
        {"text", "extra", {{"f", "a"}, {"g", 1}}, "\"g\" is not a field of this call"},
        {"id", "missing", Json::object(), "\"f\" is missing"},
        {"id", "a list", {{"f", Json::array()}}, "\"f\" is not a text"},
        {"id", "a path", {{"f", "a/b"}}, "\"f\" is not an id"},
        {"id", "empty", {{"f", ""}}, "\"f\" is not an id"},
        {"id", "extra", {{"f", "a"}, {"g", 1}}, "\"g\" is not a field of this call"},
        {"integers", "missing", Json::object(), "\"f\" is missing"},
        {"integers", "an object", {{"f", Json::object()}}, "\"f\" is not a list"},
        {"integers", "a text inside", {{"f", {1, "2"}}}, "\"f\" is not a whole number"},
        {"integers", "too many", {{"f", {1, 2, 3, 4}}}, "\"f\" is out of range"},
        {"integers", "one out of range", {{"f", {1, 10}}}, "\"f\" is out of range"},
        {"integers", "extra", {{"f", {1}}, {"g", 1}}, "\"g\" is not a field of this call"},
        {"word", "missing", Json::object(), "\"f\" is missing"},
        {"word", "a number", {{"f", 12}}, "\"f\" is not a word"},
        {"word", "not decimal", {{"f", "0x12"}}, "\"f\" is not a word"},
        {"word", "past 64 bits", {{"f", "9223372036854775808"}}, "\"f\" is not a word"},
        {"word", "empty", {{"f", ""}}, "\"f\" is not a word"},
        {"word", "extra", {{"f", "1"}, {"g", 1}}, "\"g\" is not a field of this call"},
        {"word or number", "a fraction", {{"f", 1.5}}, "\"f\" is not a word"},
        {"word or number", "a list", {{"f", {1}}}, "\"f\" is not a word"},
        {"word or number", "past 64 bits", {{"f", std::uint64_t(1) << 63}}, "\"f\" is out of range"},
        {"texts", "a text", {{"f", "a"}}, "\"f\" is not a list"},
        {"texts", "a number inside", {{"f", {"a", 1}}}, "\"f\" is not a text"},
        {"texts", "too many", {{"f", {"a", "b", "c"}}}, "\"f\" is out of range"},
        {"texts", "one too long", {{"f", {"abc"}}}, "\"f\" is out of range"},
        {"texts", "extra", {{"f", {"a"}}, {"g", 1}}, "\"g\" is not a field of this call"},
    };
    for (const Bad& c : cases) {
        // The names are wrapped in std::string because comparing two const char* with == would
        // compare addresses, not letters.
        const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&](const Kind& k) { return std::string(k.name) == c.kind; });
        // Stops the test on a misspelt kind, before the end pointer is dereferenced below.
        ASSERT_NE(kind, std::end(kKinds)) << c.kind;
        PayloadReader in(c.payload);
        kind->read(in);
        // Has to follow the read: it faults fields that nobody has read, so "f" must count as read
        // by then. In the "extra" rows the fault comes from here; in the others "f" has already
        // failed and its fault must survive this call.
        in.refuseOthers();
        EXPECT_FALSE(in.ok()) << c.kind << ", " << c.what;
        EXPECT_EQ(in.fault(), c.fault) << c.kind << ", " << c.what;
        const auto answer = in.refusal();
        // An assertion rather than an expectation, since the lines below take the error out of the
        // answer.
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.error().code, errc::invalidArgument) << c.kind << ", " << c.what;
        EXPECT_EQ(answer.error().message, c.fault) << c.kind << ", " << c.what;
    }
    // The good value of every kind passes, the first fault stays the one named, and a payload
    // that is no object is refused before any field.
    for (const Kind& kind : kKinds) {
        const Json good{{"f", kind.good}};
        PayloadReader in(good);
        kind.read(in);
        in.refuseOthers();
        EXPECT_TRUE(in.ok()) << kind.name << ": " << in.fault();

        // A list holding an object is wrong for every kind: the single-value kinds refuse the
        // list, the two list kinds refuse the object inside it. "g" is wrong as well, being a text
        // read as an integer, so there is a second fault that could displace the first.
        const Json bad{{"f", Json::array({Json::object()})}, {"g", "x"}};
        PayloadReader twice(bad);
        kind.read(twice);
        twice.integer("g");
        // rfind from position 0 can match at the very start only, so 0 means that the fault begins
        // with "f". The rest of the wording differs by kind and is left open.
        EXPECT_EQ(twice.fault().rfind("\"f\"", 0), 0u) << kind.name << ": " << twice.fault();

        // Even "texts", whose field may be absent, must fault here: a payload that is no object
        // does not pass for one without fields.
        for (const Json& notObject : {Json::array({1}), Json("f"), Json(3)}) {
            PayloadReader wrong(notObject);
            kind.read(wrong);
            EXPECT_EQ(wrong.fault(), "the payload is not an object") << kind.name;
        }
    }
}

TEST(PayloadReader, AWholeNumberOutsideItsRangeReadsAsTheValueGivenForThatSide) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Clamps: -40 reads as 1 and 10 as 9, because the value given for each side equals the end of
    // the range on that side.
    const FieldRange nearerEnd{.min = 1, .max = 9, .below = 1, .above = 9};
    // Past the end stands for a value of its own; below the range is still a fault.
    const FieldRange pastTheEnd{.min = 0, .above = -1};
    struct Case {
        FieldRange range;
        Json sent;
        std::optional<std::int64_t> read; // nothing: out of range
    };
    // Each side is replaced on its own. With only `above` given, -1 is a fault, so a result of -1
    // can only mean past the end; with only `below` given, 10 over a maximum of 9 is a fault.
    // Unsigned values too large for 64 signed bits count as above the range and must not wrap
    // round to negative ones, which would read as below it.
    const Case cases[] = {
        {nearerEnd, 5, 5},
        {nearerEnd, 1, 1},
        {nearerEnd, 9, 9},
        {nearerEnd, 0, 1},
        {nearerEnd, -40, 1},
        {nearerEnd, 10, 9},
        {nearerEnd, std::uint64_t(1) << 63, 9},
        {nearerEnd, std::numeric_limits<std::uint64_t>::max(), 9},
        {nearerEnd, kMin, 1},
        {pastTheEnd, 0, 0},
        // The largest word is inside an unbounded range: it reads as itself, not as past the end.
        {pastTheEnd, kMax, kMax},
        {pastTheEnd, std::uint64_t(1) << 63, -1},
        {pastTheEnd, std::numeric_limits<std::uint64_t>::max(), -1},
        {pastTheEnd, -1, std::nullopt},
        {{.max = 9, .below = 0}, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        const Json payload{{"f", c.sent}};
        PayloadReader in(payload);
        // Both forms read the same field from one reader, which shows that they agree and that a
        // field may be read twice. When a fault is due, the value of the required read is not
        // checked.
        const auto required = in.integer("f", c.range);
        const auto maybe = in.maybeInteger("f", c.range);
        // Tests whether a value is held, not whether it is nonzero: the row expecting 0 takes this
        // branch.
        if (c.read) {
            EXPECT_EQ(required, *c.read) << c.sent.dump();
            EXPECT_EQ(maybe, c.read) << c.sent.dump();
            EXPECT_TRUE(in.ok()) << c.sent.dump() << ": " << in.fault();
        } else {
            EXPECT_FALSE(maybe) << c.sent.dump();
            EXPECT_EQ(in.fault(), "\"f\" is out of range") << c.sent.dump();
        }
    }
}

TEST(PayloadReader, AnOptionalFieldAnswersItsDefaultOnlyWhenAbsent) {
    const Json absent{{"other", 1}};
    // A field sent as null counts as absent. The names are those read below, so both payloads run
    // through the same expectations.
    const Json null{{"n", nullptr}, {"t", nullptr}, {"b", nullptr}, {"l", nullptr}};
    for (const Json* payload : {&absent, &null}) {
        PayloadReader in(*payload);
        EXPECT_EQ(in.integerOr("n", 7, {.min = 0, .max = 9}), 7);
        // The default is not held to the field's own rule: "none" has four characters where a sent
        // text may have two.
        EXPECT_EQ(in.textOr("t", "none", {.maxLength = 2}), "none");
        EXPECT_TRUE(in.flagOr("b", true));
        EXPECT_EQ(in.integersOr("l", {4}, 1), std::vector<std::int64_t>{4});
        EXPECT_FALSE(in.maybeInteger("n"));
        EXPECT_FALSE(in.maybeText("t"));
        EXPECT_EQ(in.value("t"), nullptr);
        // Holds although "other" was never read: an extra field becomes a fault through
        // refuseOthers, which is not called here.
        EXPECT_TRUE(in.ok()) << in.fault();
    }
    // Present, it is read as strictly as a required field: a wrong value is no silent default.
    const std::pair<Read, const char*> wrong[] = {
        {[](PayloadReader& in) { in.integerOr("f", 7, {.max = 9}); }, "\"f\" is out of range"},
        {[](PayloadReader& in) { in.textOr("f", "x"); }, "\"f\" is not a text"},
        {[](PayloadReader& in) { in.flagOr("f", false); }, "\"f\" is not true or false"},
        {[](PayloadReader& in) { in.integersOr("f", {}, 1); }, "\"f\" is not a list"},
        {[](PayloadReader& in) { in.maybeInteger("f"); }, "\"f\" is out of range"},
        {[](PayloadReader& in) { in.maybeText("f", {.id = true}); }, "\"f\" is not a text"},
    };
    const Json payload{{"f", 10}};
    const Json huge{{"f", std::uint64_t(1) << 63}};
    for (std::size_t i = 0; i < std::size(wrong); ++i) {
        // Row 4 is maybeInteger without a range, which would accept 10; it takes a number past 64
        // bits to make it fail. Moving the rows means changing this index.
        PayloadReader in(i == 4 ? huge : payload);
        wrong[i].first(in);
        EXPECT_EQ(in.fault(), wrong[i].second) << i;
    }
    // What the function reads itself is handed over as sent, and counts as read.
    const Json structure{{"s", {{"a", 1}}}};
    PayloadReader in(structure);
    ASSERT_NE(in.value("s"), nullptr);
    EXPECT_EQ(*in.value("s"), structure["s"]);
    in.refuseOthers();
    EXPECT_TRUE(in.ok()) << in.fault();
}

TEST(PayloadReader, LooseRulesReadAWrongTypeAsAbsentAndNothingElse) {
    using zorv::backend::ReadRules;
    // Rows with {} for their rules run under the defaults, which are the strict ones, so a pair of
    // rows with the same name shows what a loose rule changes.
    const ReadRules loose{.wrongTypeIsAbsent = true, .plusSignedWords = true};
    struct Case {
        const char* what;
        ReadRules rules;
        Json sent;
        // Carries its own expectations on the value read; the loop adds the check of the fault.
        Read read;
        const char* fault; // empty: read without a fault
    };
    const Json list = Json::array({1});
    // Under the loose rules a wrong type is turned into absence first, and then the usual handling
    // of absence applies: the text "5" gives nothing to maybeInteger, 3 would be integerOr's
    // default, and the required integer reports "f" as missing instead of as not a whole number.
    const Case cases[] = {
        // Optional fields of the wrong type read as absent under the loose rules, as faults under
        // the strict ones.
        {"maybe integer, a text", loose, "5", [](PayloadReader& in) { EXPECT_FALSE(in.maybeInteger("f")); },
         ""},
        {"maybe integer, a text",
         {},
         "5",
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeInteger("f")); },
         "\"f\" is not a whole number"},
        {"integer or, a list", loose, list, [](PayloadReader& in) { EXPECT_EQ(in.integerOr("f", 3), 3); },
         ""},
        {"maybe text, a number", loose, 5, [](PayloadReader& in) { EXPECT_FALSE(in.maybeText("f")); }, ""},
        {"maybe text, a number",
         {},
         5,
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeText("f")); },
         "\"f\" is not a text"},
        {"maybe flag, a number", loose, 1, [](PayloadReader& in) { EXPECT_FALSE(in.maybeFlag("f")); }, ""},
        {"maybe flag, a number",
         {},
         1,
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeFlag("f")); },
         "\"f\" is not true or false"},
        {"maybe flag", {}, false, [](PayloadReader& in) { EXPECT_EQ(in.maybeFlag("f"), false); }, ""},
        {"maybe flag, null", {}, nullptr, [](PayloadReader& in) { EXPECT_FALSE(in.maybeFlag("f")); }, ""},
        {"maybe list, an object", loose, Json::object(),
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeList("f")); }, ""},
        {"maybe list, an object",
         {},
         Json::object(),
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeList("f")); },
         "\"f\" is not a list"},
        {"maybe list", {}, list, [](PayloadReader& in) { EXPECT_TRUE(in.maybeList("f")); }, ""},
        {"maybe object, a list",
         {},
         list,
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeObject("f")); },
         "\"f\" is not an object"},
        {"maybe word, a number", loose, 7, [](PayloadReader& in) { EXPECT_FALSE(in.maybeWord("f")); }, ""},
        // A required field of the wrong type is still missing; a value of the right type that
        // breaks its rule is still a fault.
        {"integer, a text", loose, "5", [](PayloadReader& in) { in.integer("f"); }, "\"f\" is missing"},
        {"flag, a text", loose, "x", [](PayloadReader& in) { in.flag("f"); }, "\"f\" is missing"},
        {"text, a number", loose, 5, [](PayloadReader& in) { in.text("f"); }, "\"f\" is missing"},
        {"integer, out of range", loose, 10,
         [](PayloadReader& in) { EXPECT_FALSE(in.maybeInteger("f", {.max = 9})); }, "\"f\" is out of range"},
        {"text, too long", loose, "abc", [](PayloadReader& in) { in.textOr("f", "", {.maxLength = 2}); },
         "\"f\" is out of range"},
        {"word, not decimal", loose, "1x", [](PayloadReader& in) { EXPECT_FALSE(in.maybeWord("f")); },
         "\"f\" is not a word"},
        // A word's "+" is read only where the rules allow it, and never before a "-".
        {"word, plus", loose, "+7", [](PayloadReader& in) { EXPECT_EQ(in.word("f"), 7); }, ""},
        {"word, plus", {}, "+7", [](PayloadReader& in) { in.word("f"); }, "\"f\" is not a word"},
        {"word, plus minus", loose, "+-7", [](PayloadReader& in) { in.word("f"); }, "\"f\" is not a word"},
        {"word, plus alone", loose, "+", [](PayloadReader& in) { in.word("f"); }, "\"f\" is not a word"},
        {"word, past 64 bits", loose, "+9223372036854775808", [](PayloadReader& in) { in.word("f"); },
         "\"f\" is not a word"},
    };
    for (const Case& c : cases) {
        const Json payload{{"f", c.sent}};
        PayloadReader in(payload, c.rules);
        c.read(in);
        EXPECT_EQ(in.fault(), c.fault) << c.what << (c.rules.wrongTypeIsAbsent ? " (loose)" : "");
    }
}
