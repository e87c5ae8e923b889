#pragma once

#include <QtGlobal>

namespace zorv::base {

// The one operation every seeded source offers, so code that must work with either source (the
// match engine's team sources, the weighted pickers, the list helpers) can take any of them.
class RandomGenerator {
public:
    RandomGenerator() = default;
    virtual ~RandomGenerator() = default;

    // Sources carry a position in a sequence; a silent copy would replay draws, so none is allowed.
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    // A value from 0 up to but excluding `bound`.
    virtual qint64 nextInt(qint64 bound) = 0;
};

} // namespace zorv::base
