#pragma once

#include "base/fatal.h"
#include "base/randomgenerator.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zorv::match {

// The engine's weighted pick: one draw r below the total, and the first entry whose running total
// is strictly greater than r wins, so every entry is drawn exactly with the share of its weight.
// Both devices of an online match must take the same entry from the same draw: this rule is part
// of the simulation contract and must not change.
template <typename T> class WeightedPick {
public:
    // Weights below 1 are skipped.
    void add(std::int64_t weight, T item) {
        if (weight < 1) return;
        if (__builtin_add_overflow(m_total, weight, &m_total))
            base::fatalStop("WeightedPick: total overflows");
        m_entries.emplace_back(m_total, std::move(item));
    }
    bool isEmpty() const { return m_entries.empty(); }
    std::int64_t total() const { return m_total; }
    const std::vector<std::pair<std::int64_t, T>>& entries() const { return m_entries; }

    const T& pick(base::RandomGenerator& random) const {
        if (m_entries.empty()) base::fatalStop("WeightedPick: pick from an empty collection");
        return forRoll(random.nextInt(m_total));
    }
    // The entry a roll selects (0 <= roll < total).
    const T& forRoll(std::int64_t roll) const {
        for (const auto& [total, item] : m_entries) {
            if (total > roll) return item;
        }
        base::fatalStop("WeightedPick: roll beyond the total");
    }

private:
    std::vector<std::pair<std::int64_t, T>> m_entries;
    std::int64_t m_total = 0;
};

} // namespace zorv::match
