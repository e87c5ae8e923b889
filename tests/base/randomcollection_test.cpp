/*
 * Checks weighted picks and random list picks against scripted draws in place of real randomness.
 * A test queues the values a source will answer, runs the pick, then compares both the result and
 * the draws taken. The number of draws matters as much as the result, since with a seeded source
 * an extra or missing draw would shift whatever is drawn after it.
 */
#include "base/collectionutils.h"
#include "base/random.h"
#include "base/randomcollection.h"

#include "testsupport.h"

#include <QList>
#include <QString>

#include <deque>
#include <vector>

using namespace zorv::base;

namespace {

// Answers the scripted values in order and records every bound asked for, so a test sees exactly
// how many draws were taken and with what bound.
class ScriptedGenerator : public RandomGenerator {
public:
    explicit ScriptedGenerator(std::deque<qint64> script = {})
        : m_script(std::move(script)) {}
    qint64 nextInt(qint64 bound) override {
        bounds.push_back(bound);
        // ADD_FAILURE marks the test as failed but does not stop it, so the code below still needs
        // a value to return and uses 0.
        if (m_script.empty()) ADD_FAILURE() << "unscripted draw with bound " << bound;
        const qint64 v = m_script.empty() ? 0 : m_script.front();
        if (!m_script.empty()) m_script.pop_front();
        return v;
    }
    std::vector<qint64> bounds;

private:
    std::deque<qint64> m_script;
};

// Scripts the uniform draws of a Random and counts them. The seed of 1 has no effect on
// nextUniform(), which is overridden. The script must hold a value for each draw the test causes.
class ScriptedUniform : public Random {
public:
    explicit ScriptedUniform(std::deque<float> script)
        : Random(1)
        , m_script(std::move(script)) {}
    float nextUniform() override {
        ++draws;
        const float u = m_script.front();
        m_script.pop_front();
        return u;
    }
    int draws = 0;

private:
    std::deque<float> m_script;
};

} // namespace

// The first entry takes r = 0 .. c1 (one value more than its weight), the last one value less.
TEST(RandomIntCollection, FirstEntryWinsTiesWithItsRunningTotal) {
    struct Case {
        std::vector<qint64> weights;
        qint64 r;
        QString expected;
    };
    // The pick is the first entry whose running total is at least r. Weights 1, 3 have totals 1
    // and 4: r = 1 still gives "a", 2 and 3 give "b". Weights 2, 2, 2 have totals 2, 4, 6, so only
    // r = 5 reaches "c".
    const Case cases[] = {
        {{3, 1}, 0, "a"},    {{3, 1}, 3, "a"}, // weights 3,1: the second never comes
        {{1, 3}, 0, "a"},    {{1, 3}, 1, "a"},    {{1, 3}, 2, "b"},    {{1, 3}, 3, "b"}, {{2, 2, 2}, 2, "a"},
        {{2, 2, 2}, 3, "b"}, {{2, 2, 2}, 4, "b"}, {{2, 2, 2}, 5, "c"}, {{5}, 4, "a"},
    };
    for (const Case& c : cases) {
        ScriptedGenerator source({c.r});
        RandomIntCollection<QString> collection(source);
        QChar name('a');
        for (qint64 w : c.weights) {
            collection.add(w, QString(name));
            name = QChar(name.unicode() + 1);
        }
        EXPECT_EQ(collection.next(), c.expected) << "r=" << c.r;
        EXPECT_EQ(source.bounds, std::vector<qint64>{collection.total()})
            << "exactly one draw below the total";
    }
}

TEST(RandomIntCollection, IgnoresNonPositiveWeightsAndStopsWhenEmptyOrOverflowing) {
    ScriptedGenerator source;
    RandomIntCollection<int> collection(source);
    collection.add(0, 1);
    collection.add(-4, 2);
    EXPECT_TRUE(collection.isEmpty());
    EXPECT_EQ(collection.total(), 0);
    // The source has no script, so a draw would be reported as a failure: emptiness is checked
    // before drawing.
    EXPECT_FATAL_STOP(collection.next(), "empty");

    collection.add(std::numeric_limits<qint64>::max(), 3);
    EXPECT_FATAL_STOP(collection.add(1, 4), "overflow");
    // The refused weight leaves no trace: neither the entries nor the total have changed.
    EXPECT_EQ(collection.entries().size(), 1u);
    EXPECT_EQ(collection.contentsText(), QStringLiteral("[(9223372036854775807, 3)] 9223372036854775807"));
}

TEST(RandomCollection, PicksFirstRunningTotalReachingTheUniformDraw) {
    struct Case {
        float u;
        int expected;
    };
    // Weights 1, 2, 1: running totals 1, 3, 4.
    const Case cases[] = {{0.0f, 1}, {0.25f, 1}, {0.26f, 2}, {0.75f, 2}, {0.76f, 3}, {1.0f, 3}};
    // The draw is scaled by the total of 4: 0.25 gives exactly 1 and stays with the first entry,
    // 0.26 gives 1.04 and moves on to the second. 1.0 gives 4, which the last total still reaches.
    for (const Case& c : cases) {
        ScriptedUniform random({c.u});
        RandomCollection<int> collection(random);
        collection.add(1.0f, 1);
        collection.add(0.0f, 99); // ignored
        collection.add(2.0f, 2);
        collection.add(-1.0f, 98); // ignored
        collection.add(1.0f, 3);
        ASSERT_EQ(collection.entries().size(), 3u);
        EXPECT_FLOAT_EQ(collection.total(), 4.0f);
        EXPECT_EQ(collection.next(), c.expected) << "u=" << c.u;
        EXPECT_EQ(random.draws, 1);
    }
}

TEST(RandomCollection, EmptyStopsAfterItsDraw) {
    ScriptedUniform random({0.5f});
    RandomCollection<int> collection(random);
    EXPECT_TRUE(collection.isEmpty());
    EXPECT_FATAL_STOP(collection.next(), "empty");
    // Unlike the integer collection, this one takes its draw before it finds that there is nothing
    // to pick.
    EXPECT_EQ(random.draws, 1);
}

TEST(CollectionUtils, RandomItemIndexesByOneDraw) {
    const QList<QString> items{"x", "y", "z"};
    ScriptedGenerator source({2, 0});
    EXPECT_EQ(CollectionUtils::randomItem(items, source), "z");
    EXPECT_EQ(CollectionUtils::randomItem(items, source), "x");
    EXPECT_EQ(source.bounds, (std::vector<qint64>{3, 3}));
    // Both scripted values are used up by now, so an empty list has to stop before asking for a
    // draw.
    EXPECT_FATAL_STOP(CollectionUtils::randomItem(QList<QString>{}, source), "empty");
}

TEST(CollectionUtils, RandomListItemsDiscardsRepeatsInDrawOrder) {
    const std::vector<int> items{10, 20, 30, 40};
    // Index 3 gives 40, the second 3 is a repeat and is dropped, 1 gives 20, 3 is dropped again
    // and 0 gives 10. Hence five draws for three items.
    ScriptedGenerator source({3, 3, 1, 3, 0});
    EXPECT_EQ(CollectionUtils::randomListItems(items, 3, source), (std::vector<int>{40, 20, 10}));
    EXPECT_EQ(source.bounds.size(), 5u);
}

TEST(CollectionUtils, RandomListItemsEdgeCountsDrawNothing) {
    const QList<int> items{3, 1, 2};
    ScriptedGenerator source;
    // Asking for as many items as there are returns the list in its own order, not shuffled.
    EXPECT_EQ(CollectionUtils::randomListItems(items, 3, source), items);
    EXPECT_TRUE(CollectionUtils::randomListItems(items, 0, source).isEmpty());
    EXPECT_TRUE(CollectionUtils::randomListItems(items, -1, source).isEmpty());
    EXPECT_TRUE(source.bounds.empty());
}

TEST(CollectionUtils, RandomListItemsRefusesImpossibleCounts) {
    ScriptedGenerator source;
    try {
        CollectionUtils::randomListItems(QList<int>{1, 2, 3}, 5, source);
        ADD_FAILURE() << "expected RuntimeError";
    } catch (const RuntimeError& e) {
        // The message gives the size of the list first, then the count asked for.
        EXPECT_EQ(e.message(), "randomListItems count>items.count 3 5");
    }
    // Two distinct values cannot give three distinct picks: refused instead of drawing forever.
    EXPECT_THROW(CollectionUtils::randomListItems(QList<int>{1, 1, 2, 2}, 3, source), RuntimeError);
    // Both refusals come before the first draw, so the source is left where it was.
    EXPECT_TRUE(source.bounds.empty());
}
