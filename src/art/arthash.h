#pragma once

#include <QString>

#include <cstdint>

namespace zorv::art {

// A stable hash of a text (FNV-1a, 64 bits): the same name gives the same picture on every run
// and every device, which Qt's seeded string hash does not.
inline std::uint64_t stableHash(const QString& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

// Draws the parameters of a picture one after the other from a seed (splitmix64), so adding a
// draw at the end never changes the earlier ones.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // 0.0 .. 1.0
    double unit() { return double(next() >> 11) / double(1ull << 53); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // An index picked by weight.
    template <typename Weights> int weighted(const Weights& weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = below(total > 0 ? total : 1);
        int i = 0;
        for (int w : weights) {
            if (roll < w) return i;
            roll -= w;
            ++i;
        }
        return 0;
    }

private:
    std::uint64_t m_state;
};

} // namespace zorv::art
