#pragma once

#include "base/randomgenerator.h"

#include <cstdint>

namespace zorv::base {

// The 48-bit linear congruential generator that both devices of an online match (and a later
// replay) run in lockstep. Every step is fixed bit for bit: one draw more or less, or a different
// rounding, and the two sides simulate different matches.
inline constexpr std::uint64_t kJavaRandomMultiplier = 0x5DEECE66DULL;
inline constexpr std::uint64_t kJavaRandomAddend = 0xBULL;
inline constexpr std::uint64_t kJavaRandomMask = (std::uint64_t{1} << 48) - 1;

// The initial state for `seed`: its low 48 bits XOR the multiplier.
constexpr std::uint64_t javaRandomScramble(std::uint64_t seed) {
    return (seed & kJavaRandomMask) ^ kJavaRandomMultiplier;
}

// One draw below `bound` on `state`, updated in place. Bound 0 and 1 give 0 and still take a step.
inline std::int32_t javaRandomNextInt(std::uint64_t& state, std::int32_t bound) {
    const auto step = [&state]() -> std::int32_t {
        state = (state * kJavaRandomMultiplier + kJavaRandomAddend) & kJavaRandomMask;
        return static_cast<std::int32_t>(state >> 17);
    };
    const auto ubound = static_cast<std::uint32_t>(bound);
    if ((ubound & (ubound - 1U)) == 0) {
        return static_cast<std::int32_t>((static_cast<std::int64_t>(step()) * bound) >> 31);
    }
    for (;;) {
        const std::int32_t bits = step();
        const std::int32_t val = bits % bound;
        // bits - val + (bound - 1) on 32 bits: negative exactly when this attempt falls in the
        // incomplete last block of the 31-bit range.
        const std::uint32_t check =
            static_cast<std::uint32_t>(bits) - static_cast<std::uint32_t>(val) + (ubound - 1U);
        if (static_cast<std::int32_t>(check) >= 0) return val;
    }
}

class JavaRandom : public RandomGenerator {
public:
    // Callers pass the absolute value of their signed seed.
    explicit JavaRandom(std::uint64_t seed)
        : m_seedInner(seed)
        , m_seed(javaRandomScramble(seed)) {}

    std::uint64_t seedInner() const { return m_seedInner; }
    // The generator state (low 48 bits only).
    std::uint64_t seed() const { return m_seed; }

    // Stops when `bound` lies outside the signed 32-bit range.
    qint64 nextInt(qint64 bound) override;

private:
    std::uint64_t m_seedInner;
    std::uint64_t m_seed;
};

} // namespace zorv::base
