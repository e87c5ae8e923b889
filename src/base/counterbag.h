#pragma once

#include "base/fatal.h"

#include <QtGlobal>

#include <string>
#include <unordered_map>

namespace zorv::base {

// Counts occurrences of items; an absent item counts 0.
template <typename T, typename Hash = std::hash<T>> class CounterBag {
public:
    using Map = std::unordered_map<T, qint64, Hash>;

    void add(const T& item) { add(item, 1); }

    // Adds `n` to the item's count; a count beyond 64 bits stops.
    void add(const T& item, qint64 n) {
        qint64& slot = m_map[item];
        qint64 sum = 0;
        if (__builtin_add_overflow(slot, n, &sum))
            fatalStop("CounterBag.add: count overflows by " + std::to_string(n));
        slot = sum;
    }

    qint64 count(const T& item) const {
        auto it = m_map.find(item);
        return it == m_map.end() ? 0 : it->second;
    }

    const Map& map() const { return m_map; }
    Map& map() { return m_map; }
    bool isEmpty() const { return m_map.empty(); }

private:
    Map m_map;
};

} // namespace zorv::base
