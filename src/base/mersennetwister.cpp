#include "base/mersennetwister.h"

namespace zorv::base {
namespace {
constexpr std::size_t kM = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfU;
constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7fffffffU;
} // namespace

MersenneTwister::MersenneTwister(std::uint32_t seed) {
    seedWord(seed);
}

MersenneTwister::MersenneTwister(std::initializer_list<std::uint32_t> key) {
    seedArray(key.begin(), key.size());
}

MersenneTwister MersenneTwister::fromSeed64(std::uint64_t seed) {
    return MersenneTwister{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
}

void MersenneTwister::seedWord(std::uint32_t seed) {
    m_state[0] = seed;
    for (std::size_t i = 1; i < kN; ++i) {
        m_state[i] = 1812433253U * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    m_index = kN;
}

void MersenneTwister::seedArray(const std::uint32_t* key, std::size_t length) {
    // Every array seeding starts from the same single-word state; computing it once saves a third
    // of the work of a generator that is seeded for a few draws.
    static const std::array<std::uint32_t, kN> base = [] {
        MersenneTwister start(19650218U);
        return start.m_state;
    }();
    m_state = base;
    std::size_t i = 1;
    std::size_t j = 0;
    for (std::size_t k = (kN > length ? kN : length); k > 0; --k) {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1664525U)) + key[j] +
                     static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= kN) {
            m_state[0] = m_state[kN - 1];
            i = 1;
        }
        if (j >= length) j = 0;
    }
    for (std::size_t k = kN - 1; k > 0; --k) {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1566083941U)) -
                     static_cast<std::uint32_t>(i);
        ++i;
        if (i >= kN) {
            m_state[0] = m_state[kN - 1];
            i = 1;
        }
    }
    m_state[0] = 0x80000000U; // guarantees a non-zero state
    m_index = kN;
}

void MersenneTwister::twist() {
    // Twists the word about to be drawn. The reference twists all 624 words at once before the
    // first draw of a round; word k only needs words k + 1 and k + 397 (both still old) or, near
    // the end, words already twisted in this round, so twisting each word as it is drawn gives the
    // same sequence without the work for words a short-lived generator never draws.
    const std::size_t k = m_index;
    const std::size_t next = k + 1 < kN ? k + 1 : 0;
    const std::size_t far = k + kM < kN ? k + kM : k + kM - kN;
    const std::uint32_t y = (m_state[k] & kUpperMask) | (m_state[next] & kLowerMask);
    m_state[k] = m_state[far] ^ (y >> 1) ^ ((y & 1U) ? kMatrixA : 0U);
}

std::uint32_t MersenneTwister::nextWord() {
    if (m_index >= kN) m_index = 0;
    twist();
    std::uint32_t y = m_state[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    y ^= y >> 18;
    return y;
}

std::uint64_t MersenneTwister::nextIntWithUpperBound(std::uint64_t bound) {
    if (bound == 0) return 0;
    if (bound <= (std::uint64_t{1} << 32)) {
        // Reject the lowest (2^32 mod bound) words so every residue is equally likely.
        const std::uint64_t range = std::uint64_t{1} << 32;
        const std::uint64_t threshold = range % bound;
        for (;;) {
            const std::uint64_t word = nextWord();
            if (word >= threshold) return word % bound;
        }
    }
    const std::uint64_t threshold = (0 - bound) % bound; // 2^64 mod bound
    for (;;) {
        const std::uint64_t high = nextWord();
        const std::uint64_t value = (high << 32) | nextWord();
        if (value >= threshold) return value % bound;
    }
}

bool MersenneTwister::nextBool() {
    return (nextWord() >> 31) != 0;
}

float MersenneTwister::nextUniform() {
    return static_cast<float>(nextWord() >> 8) * (1.0f / 16777216.0f);
}

} // namespace zorv::base
