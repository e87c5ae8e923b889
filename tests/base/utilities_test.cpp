/*
 * Checks the small value types and helpers of base: logging categories, a three-part vector,
 * integer and byte conversion, an insertion-ordered dictionary and a counting bag built with the
 * same ordering. Each test makes its own values, so the tests share no fixtures. The exception is
 * the logging test, which changes the program-wide filter rules and has to put them back. Broken
 * preconditions are checked with EXPECT_FATAL_STOP and a piece of the expected message. The
 * weighted pick is made repeatable by a Random subclass that returns a chosen number.
 */
#include "base/bytesutils.h"
#include "base/counterbag.h"
#include "base/logging.h"
#include "base/ordereddictionary.h"
#include "base/vector.h"

#include "testsupport.h"

#include <QString>

#include <limits>
#include <vector>

using namespace zorv::base;

TEST(LogCategories, DebugAndInfoLinesNeedARuleWarningsDoNot) {
    const QLoggingCategory* all[] = {&zorv::lc::base(),       &zorv::lc::app(),    &zorv::lc::platform(),
                                     &zorv::lc::cloud(),      &zorv::lc::cards(),  &zorv::lc::packs(),
                                     &zorv::lc::club(),       &zorv::lc::squad(),  &zorv::lc::sbc(),
                                     &zorv::lc::match(),      &zorv::lc::draft(),  &zorv::lc::seasons(),
                                     &zorv::lc::evolutions(), &zorv::lc::rewards()};
    for (const QLoggingCategory* c : all) {
        EXPECT_FALSE(c->isDebugEnabled() || c->isInfoEnabled()) << c->categoryName();
        EXPECT_TRUE(c->isWarningEnabled()) << c->categoryName();
    }
    // Filter rules belong to the whole process, not to one category object, so the categories are
    // read again afterwards: the rule must open packs and leave club closed.
    QLoggingCategory::setFilterRules(QStringLiteral("zorv.packs.info=true"));
    EXPECT_TRUE(zorv::lc::packs().isInfoEnabled());
    EXPECT_FALSE(zorv::lc::club().isInfoEnabled());
    // Clears the rule set above; otherwise packs would go on logging info lines in whatever test
    // runs later in the same process.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(zorv::lc::packs().isInfoEnabled());
}

TEST(Vector3, ComponentTwoAndBeyondIsZ) {
    const Vector3 v(1.5f, -2.0f, 3.25f);
    EXPECT_EQ(v.component(0), 1.5f);
    EXPECT_EQ(v.component(1), -2.0f);
    // Only 0 and 1 are told apart, so even a negative index gives z instead of failing.
    for (int index : {2, 7, -1})
        EXPECT_EQ(v.component(index), 3.25f) << index;
}

TEST(BytesUtils, LittleEndianRoundTripsEveryInteger) {
    // The two limits and the negative values make sure the sign bit in the eighth byte survives
    // the round trip.
    for (qint64 n : {qint64{0}, qint64{1}, qint64{-1}, qint64{258}, qint64{-123456789012345},
                     std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        const QByteArray bytes = BytesUtils::intToBytes(n);
        ASSERT_EQ(bytes.size(), 8);
        EXPECT_EQ(BytesUtils::bytesToInt(bytes), n);
    }
    // 258 is 1 * 256 + 2, so the low byte 2 comes first. The explicit length 8 is needed because
    // the literal contains zero bytes, at which a plain C string would end.
    EXPECT_EQ(BytesUtils::intToBytes(258), QByteArray("\x02\x01\x00\x00\x00\x00\x00\x00", 8));
    // Fewer than eight bytes are accepted and the absent high ones count as 0: 2 + 1 * 256 = 258.
    // No bytes at all therefore give 0.
    EXPECT_EQ(BytesUtils::bytesToInt(QByteArray("\x02\x01", 2)), 258);
    EXPECT_EQ(BytesUtils::bytesToInt({}), 0);
}

TEST(BytesUtils, BigEndian32RoundTripsAndStopsOutsideItsRange) {
    EXPECT_EQ(BytesUtils::int32ToBigEndianBytes(258), QByteArray("\x00\x00\x01\x02", 4));
    EXPECT_EQ(BytesUtils::bigEndianBytesToUInt32(BytesUtils::int32ToBigEndianBytes(258)), 258u);
    // The writer takes signed values and the reader returns unsigned ones, so a negative number
    // comes back as its two's complement pattern, not as itself.
    EXPECT_EQ(BytesUtils::bigEndianBytesToUInt32(BytesUtils::int32ToBigEndianBytes(-1)), 0xFFFFFFFFu);
    EXPECT_EQ(BytesUtils::bigEndianBytesToUInt32(BytesUtils::int32ToBigEndianBytes(-2147483648LL)),
              0x80000000u);
    // More than four bytes keep the low 32 bits.
    EXPECT_EQ(BytesUtils::bigEndianBytesToUInt32(QByteArray("\x09\x00\x00\x01\x02", 5)), 258u);
    EXPECT_EQ(BytesUtils::bigEndianBytesToUInt32({}), 0u);
    // The values one past each end of the signed 32-bit range: 2147483647 and -2147483648 are the
    // last ones that fit. The writer stops instead of cutting the number short.
    EXPECT_FATAL_STOP(BytesUtils::int32ToBigEndianBytes(2147483648LL), "32 bits");
    EXPECT_FATAL_STOP(BytesUtils::int32ToBigEndianBytes(-2147483649LL), "32 bits");
}

TEST(BytesUtils, BytesFromRangeCopiesHalfOpenRange) {
    const char raw[] = {1, 2, 3, 4};
    EXPECT_EQ(BytesUtils::bytesFromRange(raw + 1, raw + 3), QByteArray("\x02\x03", 2));
    EXPECT_TRUE(BytesUtils::bytesFromRange(raw + 2, raw + 2).isEmpty());
    // A reversed range, like a null start, gives an empty array; the negative length must never
    // reach the copy.
    EXPECT_TRUE(BytesUtils::bytesFromRange(raw + 3, raw + 1).isEmpty());
    EXPECT_TRUE(BytesUtils::bytesFromRange(nullptr, raw).isEmpty());
}

namespace {
// Collects the pairs by iterating, so that comparing the result checks the order as well as the
// contents.
std::vector<std::pair<int, QString>> walk(const OrderedDictionary<int, QString>& d) {
    std::vector<std::pair<int, QString>> out;
    for (const auto& [key, value] : d)
        out.emplace_back(key, value);
    return out;
}
} // namespace

TEST(OrderedDictionary, KeepsFirstInsertionOrderThroughReplaceAndRemove) {
    OrderedDictionary<int, QString> d;
    d.set(5, "five");
    d.set(2, "two");
    d.set(9, "nine");
    EXPECT_EQ(walk(d), (std::vector<std::pair<int, QString>>{{5, "five"}, {2, "two"}, {9, "nine"}}));

    d.set(5, "FIVE"); // replaced in place
    EXPECT_TRUE(d.remove(2));
    EXPECT_FALSE(d.remove(2));
    d.set(2, "back"); // a removed key comes back at the end
    EXPECT_EQ(walk(d), (std::vector<std::pair<int, QString>>{{5, "FIVE"}, {9, "nine"}, {2, "back"}}));
    EXPECT_EQ(d.keys(), (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.value(9), QString("nine"));
    EXPECT_FALSE(d.value(4).has_value());

    OrderedDictionary<int, QString> copy = d; // a value: the copy changes alone
    copy.set(1, "one");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_FALSE(copy == d);
}

TEST(CounterBag, CountsTakesOffAndStopsOnBrokenPreconditions) {
    // Starting counts are taken as they are, the 0 included. Three more golds make 1 + 3 = 4, and
    // the total is 2 + 0 + 4 = 6.
    CounterBag<QString> bag = CounterBag<QString>::fromCounts(
        std::vector<std::pair<QString, qint64>>{{"silver", 2}, {"empty", 0}, {"gold", 1}});
    for (int i = 0; i < 3; ++i)
        bag.add("gold");
    EXPECT_EQ(bag.count("gold"), 4);
    EXPECT_EQ(bag.count("bronze"), 0);
    EXPECT_EQ(bag.total(), 6);
    EXPECT_EQ(bag.map().keys(), (std::vector<QString>{"silver", "empty", "gold"}))
        << "first-added order, 0 kept";

    bag.remove("silver");
    EXPECT_EQ(bag.count("silver"), 1);
    bag.remove("silver");
    EXPECT_FALSE(bag.map().contains("silver")) << "the last one removes the item";
    // An item that was taken out and one held with count 0 are refused alike: remove needs a count
    // of at least 1, not just a key.
    EXPECT_FATAL_STOP(bag.remove("silver"), "does not hold");
    EXPECT_FATAL_STOP(bag.remove("empty"), "does not hold");

    // The count now sits at the largest qint64, so adding one more has to stop instead of wrapping
    // round to a negative count.
    bag.add("full", std::numeric_limits<qint64>::max());
    EXPECT_FATAL_STOP(bag.add("full"), "overflow");
    EXPECT_EQ(bag.count("full"), std::numeric_limits<qint64>::max());
}

namespace {
// Replaces the random draw with a fixed number, so a test can aim at an exact boundary between two
// weights. The seed 1 only satisfies the base constructor and has no effect on the overridden
// draw.
class FixedUniform : public Random {
public:
    explicit FixedUniform(float u)
        : Random(1)
        , m_u(u) {}
    float nextUniform() override { return m_u; }

private:
    float m_u;
};
} // namespace

// Counts 0 are skipped; the pick walks the items in first-added order with running totals.
TEST(CounterBag, PickWeightedUsesCountsAsWeightsInOrder) {
    CounterBag<QString> bag;
    bag.add("a", 1);
    bag.add("none", 0);
    bag.add("b", 3);
    // The weights 1, 0 and 3 total 4, so "a" owns the first quarter. 0.25 * 4 = 1 still reaches
    // only its running total and picks "a", 0.3 * 4 = 1.2 passes it and picks "b", and 1.0 must
    // end on the last item instead of running off the end.
    const struct {
        float u;
        const char* expected;
    } cases[] = {{0.0f, "a"}, {0.25f, "a"}, {0.3f, "b"}, {1.0f, "b"}};
    for (const auto& c : cases) {
        FixedUniform random(c.u);
        EXPECT_EQ(bag.pickWeighted(random), c.expected) << c.u;
    }
    EXPECT_EQ(bag.total(), 4) << "picking does not change the bag";

    FixedUniform random(0.5f);
    EXPECT_FATAL_STOP(CounterBag<QString>().pickWeighted(random), "empty");
}
