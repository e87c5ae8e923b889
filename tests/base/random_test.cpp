#include "base/javarandom.h"
#include "base/mersennetwister.h"
#include "base/random.h"

#include "testsupport.h"

#include <limits>
#include <random>
#include <vector>

using namespace zorv::base;

namespace {
template <typename Source> std::vector<qint64> draws(Source& source, qint64 bound, int n) {
    std::vector<qint64> out;
    for (int i = 0; i < n; ++i)
        out.push_back(source.nextInt(bound));
    return out;
}
} // namespace

// The twister's raw words must be the reference algorithm's: std::mt19937's raw output is fixed by
// the standard, and the array seeding is checked against the reference implementation's output.
TEST(MersenneTwister, MatchesTheReferenceSequences) {
    MersenneTwister ours(5489u);
    std::mt19937 reference(5489u);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(ours.nextWord(), reference()) << "word " << i;

    MersenneTwister byArray{0x123u, 0x234u, 0x345u, 0x456u};
    for (std::uint32_t expected : {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u}) {
        EXPECT_EQ(byArray.nextWord(), expected);
    }
}

TEST(MersenneTwister, SeedingManyAtOnceGivesEachTheSequenceOfItsOwnSeed) {
    // Nine seeds fill one batch and start the next; 700 words run past the first twist.
    const std::vector<std::uint64_t> seeds = {0,          1,     2, 0xffffffffULL, 0x100000000ULL, 5489,
                                              1ULL << 63, ~0ULL, 42};
    std::vector<MersenneTwister> together = MersenneTwister::fromSeeds64(seeds);
    ASSERT_EQ(together.size(), seeds.size());
    for (size_t n = 0; n < seeds.size(); ++n) {
        MersenneTwister alone = MersenneTwister::fromSeed64(seeds[n]);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(together[n].nextWord(), alone.nextWord()) << "seed " << seeds[n] << ", word " << i;
    }
    EXPECT_TRUE(MersenneTwister::fromSeeds64({}).empty());
}

TEST(MersenneTwister, DrawsStayInTheirRanges) {
    MersenneTwister mt(99u);
    for (std::uint64_t bound :
         {1ULL, 2ULL, 3ULL, 1000ULL, (1ULL << 32) - 1, 1ULL << 32, (1ULL << 32) + 1, ~0ULL}) {
        for (int i = 0; i < 200; ++i)
            ASSERT_LT(mt.nextIntWithUpperBound(bound), bound) << bound;
    }
    bool sawTrue = false, sawFalse = false;
    for (int i = 0; i < 200; ++i) {
        const float u = mt.nextUniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        (mt.nextBool() ? sawTrue : sawFalse) = true;
    }
    EXPECT_TRUE(sawTrue && sawFalse);
}

// Pinned so that any change to seeding or to how the draws consume words shows up here: every
// seeded pack draw and replay of the game would shift with it.
TEST(Random, SeededSequenceIsPinned) {
    Random random(42);
    EXPECT_EQ(draws(random, 100, 6), (std::vector<qint64>{98, 77, 81, 68, 65, 99}));

    Random other(7);
    EXPECT_TRUE(other.nextBool());
    EXPECT_TRUE(other.nextBool());
    EXPECT_FLOAT_EQ(other.nextUniform(), 0.320211172f);
    EXPECT_EQ(other.nextIntWithUpperBound(1LL << 40), 49054716156LL);
}

TEST(Random, SameSeedSameSequenceAndSignIsDropped) {
    Random a(123456789), b(123456789), negative(-123456789);
    EXPECT_EQ(negative.seed(), 123456789);
    for (int i = 0; i < 100; ++i) {
        const qint64 bound = 1 + i * 37;
        const qint64 x = a.nextInt(bound);
        EXPECT_EQ(x, b.nextInt(bound));
        EXPECT_EQ(x, negative.nextInt(bound));
    }
    EXPECT_EQ(Random(std::numeric_limits<qint64>::min()).seed(), std::numeric_limits<qint64>::max());
}

// A source set to a seed part way through its sequence draws what a new source of that seed draws,
// whatever it drew before: a session told again from its seed deals the same packs.
TEST(Random, ReseedingStartsTheSeedsSequenceOver) {
    Random fresh(-31);
    Random used;
    draws(used, 1000, 7);
    used.nextBool();
    used.reseed(-31);
    EXPECT_EQ(used.seed(), 31);
    EXPECT_EQ(draws(used, 1000, 50), draws(fresh, 1000, 50));
}

TEST(Random, SeedlessSeedIsFromOneToOneHundredThousand) {
    for (int i = 0; i < 50; ++i) {
        const qint64 seed = Random().seed();
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 100000);
    }
}

TEST(Random, RangeIncludesBothEndsAndStopsOnOverflow) {
    Random random(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const qint64 v = random.nextIntInRange(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawLow |= v == -2;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.nextIntInRange(7, 7), 7);
    constexpr qint64 lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    EXPECT_FATAL_STOP(random.nextIntInRange(lo, hi), "nextIntInRange");
    EXPECT_FATAL_STOP(random.nextIntInRange(0, hi), "nextIntInRange");
}

TEST(JavaRandom, ReproducesTheSharedSequences) {
    struct Case {
        std::uint64_t seed;
        qint64 bound;
        std::vector<qint64> expected;
    };
    const Case cases[] = {
        {42, 10, {0, 3, 8, 4, 0, 5}},
        {42, 16, {11, 0, 10, 0}},
        {0, 100, {60, 48, 29, 47}},
    };
    for (const Case& c : cases) {
        JavaRandom random(c.seed);
        EXPECT_EQ(draws(random, c.bound, int(c.expected.size())), c.expected)
            << "seed " << c.seed << " bound " << c.bound;
    }
}

TEST(JavaRandom, ScrambleAndStepAreBitExact) {
    EXPECT_EQ(javaRandomScramble(0), 0x5DEECE66DULL);
    EXPECT_EQ(javaRandomScramble(0xFFFF000000000000ULL | 42), javaRandomScramble(42));

    JavaRandom random(0);
    EXPECT_EQ(random.seedInner(), 0u);
    EXPECT_EQ(random.seed(), 0x5DEECE66DULL);
    random.nextInt(1);
    EXPECT_EQ(random.seed(), 0xBB20B4600A74ULL);
}

// Bounds 0 and 1 answer 0 but must still take exactly one step, or the two sides of a match drift.
TEST(JavaRandom, BoundsZeroAndOneAdvanceOneStep) {
    for (std::int32_t bound : {0, 1}) {
        std::uint64_t state = javaRandomScramble(77), reference = javaRandomScramble(77);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(javaRandomNextInt(state, bound), 0);
            javaRandomNextInt(reference, 2); // any power of two takes exactly one step
            EXPECT_EQ(state, reference) << "bound " << bound << " call " << i;
        }
    }
}

TEST(JavaRandom, SameSeedSameSequence) {
    JavaRandom a(987654321), b(987654321);
    for (qint64 bound : {3, 7, 1000, 2147483647, 1 << 30, 5}) {
        for (int i = 0; i < 20; ++i) {
            const qint64 x = a.nextInt(bound);
            ASSERT_EQ(x, b.nextInt(bound));
            ASSERT_GE(x, 0);
            ASSERT_LT(x, bound);
        }
    }
}

TEST(JavaRandom, BoundOutside32BitsStops) {
    JavaRandom random(1);
    EXPECT_FATAL_STOP(random.nextInt(qint64{1} << 31), "JavaRandom.nextInt");
    EXPECT_FATAL_STOP(random.nextInt(-(qint64{1} << 31) - 1), "JavaRandom.nextInt");
    EXPECT_EQ(random.seed(), javaRandomScramble(1)) << "a refused bound must not take a step";
    EXPECT_LT(random.nextInt(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
}
