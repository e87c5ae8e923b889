#pragma once

#include "base/fatal.h"
#include "base/ordereddictionary.h"
#include "base/random.h"
#include "base/randomcollection.h"

#include <QtGlobal>

#include <string>

namespace zorv::base {

// Counts occurrences of items; an absent item counts 0. Items are kept in the order they were
// first added, so a seeded weighted pick walks them in the same order on every machine (a hash
// order would differ between standard libraries and runs, and so would the picks).
template <typename T, typename Hash = std::hash<T>> class CounterBag {
public:
    using Map = OrderedDictionary<T, qint64, Hash>;

    CounterBag() = default;

    // A bag holding each (item, count) entry of `entries`, in their order; counts of 0 stay.
    template <typename Entries> static CounterBag fromCounts(const Entries& entries) {
        CounterBag bag;
        for (const auto& [item, n] : entries)
            bag.add(item, static_cast<qint64>(n));
        return bag;
    }

    void add(const T& item) { add(item, 1); }

    // Adds `n` to the item's count; a count beyond 64 bits stops.
    void add(const T& item, qint64 n) {
        const qint64 current = count(item);
        qint64 sum = 0;
        if (__builtin_add_overflow(current, n, &sum)) {
            fatalStop("CounterBag.add: count overflows by " + std::to_string(n));
        }
        m_map.set(item, sum);
    }

    // Takes one off the item's count; the last one removes the item. Taking from an item the bag
    // lacks (or holds 0 of) is a broken precondition and stops.
    void remove(const T& item) {
        const qint64 current = count(item);
        if (current <= 0) fatalStop("CounterBag.remove of an item the bag does not hold");
        if (current == 1) {
            m_map.remove(item);
        } else {
            m_map.set(item, current - 1);
        }
    }

    qint64 count(const T& item) const {
        const qint64* n = m_map.find(item);
        return n ? *n : 0;
    }

    // The sum of all counts.
    qint64 total() const {
        qint64 sum = 0;
        for (const auto& [item, n] : m_map) {
            if (__builtin_add_overflow(sum, n, &sum)) fatalStop("CounterBag.total overflows");
        }
        return sum;
    }

    // One item, each with the share of its count, by one uniform draw of `random`; the bag is not
    // changed. A bag with no positive count stops.
    T pickWeighted(Random& random) const {
        RandomCollection<T> weighted(random);
        for (const auto& [item, n] : m_map) {
            if (n > 0) weighted.add(static_cast<float>(n), item);
        }
        return weighted.next();
    }

    const Map& map() const { return m_map; }
    bool isEmpty() const { return m_map.isEmpty(); }

private:
    Map m_map;
};

} // namespace zorv::base
