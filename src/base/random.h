#pragma once

#include "base/mersennetwister.h"
#include "base/randomgenerator.h"

namespace zorv::base {

// The seeded source for choices only this device sees (pack draws, formation and duel choices,
// memory cards, rebuilding a match from a server's event list). The same seed gives the same
// sequence on every machine.
class Random : public RandomGenerator {
public:
    // Keeps the absolute value of `seed`; the one seed without a positive counterpart (the lowest
    // 64-bit value) is kept as the highest one instead of overflowing.
    explicit Random(qint64 seed);
    // A seed from 1 to 100000 drawn from the system's secure generator.
    Random();

    qint64 seed() const { return m_seed; }
    // Starts the sequence of `seed` over, as a Random(seed) would: a game whose draws must be
    // told again (a recorded session, a replay of the same packs) sets the source it already holds.
    void reseed(qint64 seed);
    // The seed a Random(seed) keeps, for callers that seed the generator themselves.
    static qint64 absoluteSeed(qint64 seed);

    // The generator itself, for callers that draw from it directly.
    MersenneTwister& pcg() { return m_pcg; }

    // The generator's draw below `bound`; a bound of 0 or less gives 0 without drawing.
    qint64 nextInt(qint64 bound) override;
    // A value from `low` to `high`, both included; stops when the range does not fit 64 bits.
    qint64 nextIntInRange(qint64 low, qint64 high);

    // The generator's three draws. Virtual so tests can script what the pickers see.
    virtual qint64 nextIntWithUpperBound(qint64 bound);
    virtual bool nextBool();
    virtual float nextUniform();

private:
    qint64 m_seed;
    MersenneTwister m_pcg;
};

} // namespace zorv::base
