#pragma once

#include "base/fatal.h"
#include "base/logging.h"
#include "base/random.h"
#include "base/randomgenerator.h"

#include <QDebug>
#include <QString>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zorv::base {

// A weighted pick by float weights. Each entry keeps the running total of the weights up to and
// including itself; `next` takes one uniform draw and returns the first entry whose running total
// reaches it. Entries are never removed by a pick.
template <typename T> class RandomCollection {
public:
    using Entry = std::pair<float, T>;

    // `random` must outlive the collection.
    explicit RandomCollection(Random& random)
        : m_random(random) {}

    // Weights of 0 or less (and NaN or infinite ones, which would break the running totals) are
    // ignored.
    void add(float weight, T item) {
        if (!(weight > 0) || !std::isfinite(weight)) return;
        m_total += weight;
        m_map.emplace_back(m_total, std::move(item));
    }

    const T& next() const {
        const float r = m_random.nextUniform() * m_total;
        for (const auto& [total, item] : m_map) {
            if (total >= r) return item;
        }
        fatalStop("RandomCollection.next on an empty collection");
    }

    bool isEmpty() const { return m_map.empty(); }
    float total() const { return m_total; }
    const std::vector<Entry>& entries() const { return m_map; }

private:
    Random& m_random;
    std::vector<Entry> m_map;
    float m_total = 0;
};

// A weighted pick by integer weights over any source. A draw r below the total picks the first
// entry whose running total c satisfies c >= r; so the first entry wins one value more than its
// weight and the last one value less. Replays depend on that bias: keep it.
template <typename T> class RandomIntCollection {
public:
    using Entry = std::pair<qint64, T>;

    // `random` must outlive the collection.
    explicit RandomIntCollection(RandomGenerator& random)
        : m_random(random) {}

    // Weights below 1 are ignored; a total beyond 64 bits stops.
    void add(qint64 weight, T item) {
        if (weight < 1) return;
        qint64 total = 0;
        if (__builtin_add_overflow(m_total, weight, &total)) {
            fatalStop("RandomIntCollection.add: total overflows at weight " + std::to_string(weight));
        }
        m_total = total;
        m_map.emplace_back(m_total, std::move(item));
    }

    const T& next() const {
        if (m_map.empty()) fatalStop("RandomIntCollection.next on an empty collection");
        const qint64 r = m_random.nextInt(m_total);
        for (const auto& [total, item] : m_map) {
            if (total >= r) return item;
        }
        fatalStop("RandomIntCollection.next: draw beyond the total");
    }

    bool isEmpty() const { return m_map.empty(); }
    qint64 total() const { return m_total; }
    const std::vector<Entry>& entries() const { return m_map; }

    // "[(running total, item), ...] total" (needs QDebug output for T).
    QString contentsText() const {
        QString text;
        QDebug out(&text);
        out.nospace().noquote() << "[";
        for (std::size_t i = 0; i < m_map.size(); ++i) {
            if (i > 0) out << ", ";
            out << "(" << m_map[i].first << ", " << m_map[i].second << ")";
        }
        out << "] " << m_total;
        return text;
    }
    void printContents() const { qCInfo(lc::base).noquote() << contentsText(); }

private:
    RandomGenerator& m_random;
    std::vector<Entry> m_map;
    qint64 m_total = 0;
};

} // namespace zorv::base
