/*
 * Feeds the draws from one Mersenne Twister state, so the order of calls decides what each caller
 * gets. Both nextInt and nextIntInRange end in the virtual nextIntWithUpperBound, so a subclass
 * that overrides it scripts them too.
 */
#include "base/random.h"

#include "base/fatal.h"

#include <QRandomGenerator>

#include <limits>
#include <string>

namespace zorv::base {

qint64 Random::absoluteSeed(qint64 seed) {
    if (seed == std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::max();
    return seed < 0 ? -seed : seed;
}

Random::Random(qint64 seed)
    : m_seed(absoluteSeed(seed))
    , m_pcg(MersenneTwister::fromSeed64(static_cast<std::uint64_t>(m_seed))) {}

void Random::reseed(qint64 seed) {
    m_seed = absoluteSeed(seed);
    m_pcg = MersenneTwister::fromSeed64(static_cast<std::uint64_t>(m_seed));
}

Random::Random()
    : Random(static_cast<qint64>(QRandomGenerator::system()->bounded(1, 100001))) {}

qint64 Random::nextIntWithUpperBound(qint64 bound) {
    // Tested before the cast, which would turn a negative bound into a huge unsigned one.
    if (bound <= 0) return 0;
    return static_cast<qint64>(m_pcg.nextIntWithUpperBound(static_cast<std::uint64_t>(bound)));
}

bool Random::nextBool() {
    return m_pcg.nextBool();
}

float Random::nextUniform() {
    return m_pcg.nextUniform();
}

qint64 Random::nextInt(qint64 bound) {
    return nextIntWithUpperBound(bound);
}

qint64 Random::nextIntInRange(qint64 low, qint64 high) {
    qint64 span = 0;
    // For 3 to 7 the span is 5, the draw 0 to 4 and the result 3 to 7. A `high` below `low` gives
    // a span of 0 or less, so nothing is drawn and `low` comes back.
    if (__builtin_sub_overflow(high, low, &span) || __builtin_add_overflow(span, qint64{1}, &span)) {
        fatalStop("nextIntInRange: range too large " + std::to_string(low) + " " + std::to_string(high));
    }
    qint64 result = 0;
    if (__builtin_add_overflow(low, nextInt(span), &result)) {
        fatalStop("nextIntInRange: overflow " + std::to_string(low) + " " + std::to_string(high));
    }
    return result;
}

} // namespace zorv::base
