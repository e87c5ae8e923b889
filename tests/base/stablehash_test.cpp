#include "base/stablehash.h"

#include <gtest/gtest.h>

namespace zorv::base {
namespace {

// Other features seed their draws from this hash, so its values must never move.
TEST(StableHashTest, PinnedValues) {
    EXPECT_EQ(stableHash(QString()), 5381);
    EXPECT_EQ(stableHash(QStringLiteral("abc")), 11023925981LL);
    // "é" is two UTF-8 bytes (0xC3 0xA9), each unsigned: 5381 * 127 + 195, then * 127 + 169.
    EXPECT_EQ(stableHash(QString::fromUtf8("\xC3\xA9")), (5381LL * 127 + 195) * 127 + 169);
}

TEST(StableHashTest, LongTextStaysPositive) {
    const QString text(500, QLatin1Char('\xff'));
    EXPECT_GT(stableHash(text), 0);
    EXPECT_EQ(stableHash(text), stableHash(QString(text)));
}

} // namespace
} // namespace zorv::base
