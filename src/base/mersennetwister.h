#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zorv::base {

// The 32-bit Mersenne Twister (MT19937) with its reference seeding, written out here so that a seed
// gives the same sequence on every compiler and standard library. The three draws on top of the raw
// words are our own and are part of the game's determinism: changing how they consume words shifts
// every seeded choice.
class MersenneTwister {
public:
    // The reference single-word seeding (init_genrand).
    explicit MersenneTwister(std::uint32_t seed);
    // The reference array seeding (init_by_array).
    MersenneTwister(std::initializer_list<std::uint32_t> key);
    // A 64-bit seed, as the array {low word, high word}.
    static MersenneTwister fromSeed64(std::uint64_t seed);
    // One generator per seed, each as fromSeed64 makes it. The seedings are run side by side, so
    // many short-lived generators cost a fraction of seeding them one after another.
    static std::vector<MersenneTwister> fromSeeds64(const std::vector<std::uint64_t>& seeds);

    // The next raw 32-bit word.
    std::uint32_t nextWord();

    // A value from 0 up to but excluding `bound`, without modulo bias; 0 (and no draw) for bound 0.
    // Bounds up to 2^32 take one word per attempt, larger ones two.
    std::uint64_t nextIntWithUpperBound(std::uint64_t bound);
    // The top bit of one word.
    bool nextBool();
    // A float in [0, 1) from the top 24 bits of one word (every such value is exact in a float).
    float nextUniform();

private:
    struct Unseeded {};
    explicit MersenneTwister(Unseeded) {}
    void seedWord(std::uint32_t seed);
    void seedArray(const std::uint32_t* key, std::size_t length);
    // The reference array seeding of `count` generators with keys of one length, in lockstep: each
    // step of the seeding waits on the one before, and the lanes fill those waits.
    static void seedArrays(MersenneTwister* const* generators, const std::uint32_t* const* keys,
                           std::size_t length, std::size_t count);
    void twist();

    static constexpr std::size_t kN = 624;
    std::array<std::uint32_t, kN> m_state{};
    std::size_t m_index = kN;
};

} // namespace zorv::base
