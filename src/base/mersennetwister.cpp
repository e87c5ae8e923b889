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

std::vector<MersenneTwister> MersenneTwister::fromSeeds64(const std::vector<std::uint64_t>& seeds) {
    std::vector<MersenneTwister> out(seeds.size(), MersenneTwister(Unseeded{}));
    std::vector<std::array<std::uint32_t, 2>> keys(seeds.size());
    std::vector<MersenneTwister*> generators(seeds.size());
    std::vector<const std::uint32_t*> keyOf(seeds.size());
    for (std::size_t n = 0; n < seeds.size(); ++n) {
        keys[n] = {static_cast<std::uint32_t>(seeds[n]), static_cast<std::uint32_t>(seeds[n] >> 32)};
        generators[n] = &out[n];
        keyOf[n] = keys[n].data();
    }
    seedArrays(generators.data(), keyOf.data(), 2, seeds.size());
    return out;
}

void MersenneTwister::seedWord(std::uint32_t seed) {
    m_state[0] = seed;
    for (std::size_t i = 1; i < kN; ++i) {
        m_state[i] = 1812433253U * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    m_index = kN;
}

void MersenneTwister::seedArray(const std::uint32_t* key, std::size_t length) {
    MersenneTwister* self = this;
    seedArrays(&self, &key, length, 1);
}

namespace {

// The reference array seeding (init_by_array) of `Lanes` states at once, from the same start and
// with keys of one length, in an interleaved buffer: word i of every lane side by side, so the
// lanes' independent chains run in parallel instead of each step waiting on the one before.
// `keys` holds word j of every lane's key side by side too (length x Lanes words).
template <std::size_t Lanes, std::size_t N>
void seedInterleaved(const std::array<std::uint32_t, N>& start, const std::uint32_t* keys, std::size_t length,
                     std::array<std::uint32_t, N>* const* out) {
    std::array<std::array<std::uint32_t, Lanes>, N> words;
    for (std::size_t i = 0; i < N; ++i)
        words[i].fill(start[i]);
    std::array<std::uint32_t, Lanes> previous;
    previous.fill(start[0]);
    std::size_t i = 1;
    std::size_t j = 0;
    for (std::size_t k = (N > length ? N : length); k > 0; --k) {
        const std::uint32_t* key = keys + j * Lanes;
        for (std::size_t l = 0; l < Lanes; ++l) {
            previous[l] = (words[i][l] ^ ((previous[l] ^ (previous[l] >> 30)) * 1664525U)) + key[l] +
                          static_cast<std::uint32_t>(j);
            words[i][l] = previous[l];
        }
        ++i;
        ++j;
        if (i >= N) {
            words[0] = previous;
            i = 1;
        }
        if (j >= length) j = 0;
    }
    for (std::size_t k = N - 1; k > 0; --k) {
        for (std::size_t l = 0; l < Lanes; ++l) {
            previous[l] = (words[i][l] ^ ((previous[l] ^ (previous[l] >> 30)) * 1566083941U)) -
                          static_cast<std::uint32_t>(i);
            words[i][l] = previous[l];
        }
        ++i;
        if (i >= N) {
            words[0] = previous;
            i = 1;
        }
    }
    for (std::size_t l = 0; l < Lanes; ++l) {
        if (!out[l]) continue;
        for (std::size_t w = 0; w < N; ++w)
            (*out[l])[w] = words[w][l];
        (*out[l])[0] = 0x80000000U; // guarantees a non-zero state
    }
}

} // namespace

void MersenneTwister::seedArrays(MersenneTwister* const* generators, const std::uint32_t* const* keys,
                                 std::size_t length, std::size_t count) {
    // Every array seeding starts from the same single-word state; computing it once saves a third
    // of the work of a generator that is seeded for a few draws.
    static const std::array<std::uint32_t, kN> base = [] {
        MersenneTwister start(19650218U);
        return start.m_state;
    }();
    if (count == 1) {
        std::array<std::uint32_t, kN>* out[1] = {&generators[0]->m_state};
        seedInterleaved<1>(base, keys[0], length, out);
        generators[0]->m_index = kN;
        return;
    }
    constexpr std::size_t kLanes = 8;
    for (std::size_t first = 0; first < count; first += kLanes) {
        // A last, short group seeds its spare lanes with the first lane's key and keeps nothing of them.
        std::array<std::uint32_t, kN>* out[kLanes] = {};
        std::vector<std::uint32_t> laneKeys(length * kLanes);
        for (std::size_t l = 0; l < kLanes; ++l) {
            const bool used = first + l < count;
            out[l] = used ? &generators[first + l]->m_state : nullptr;
            for (std::size_t j = 0; j < length; ++j)
                laneKeys[j * kLanes + l] = keys[used ? first + l : first][j];
        }
        seedInterleaved<kLanes>(base, laneKeys.data(), length, out);
        for (std::size_t l = 0; l < kLanes && first + l < count; ++l)
            generators[first + l]->m_index = kN;
    }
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
