#pragma once

#include "base/fatal.h"
#include "base/randomgenerator.h"
#include "base/runtimeerror.h"

#include <algorithm>
#include <string>

namespace zorv::base {

// List helpers over a seeded source; each draws exactly as often as described, since one draw
// more or less shifts every later seeded choice. `List` is any random-access container (QList,
// std::vector) whose elements compare with ==.
class CollectionUtils {
public:
    // The element at index nextInt(size). An empty list stops (there is nothing to return).
    template <typename List>
    static const typename List::value_type& randomItem(const List& items, RandomGenerator& random) {
        if (items.empty()) fatalStop("randomItem of an empty list");
        const qint64 index = random.nextInt(static_cast<qint64>(items.size()));
        return items[static_cast<typename List::size_type>(index)];
    }

    // `count` distinct elements in the order drawn: draws until that many distinct ones are found,
    // discarding repeats. A count equal to the length returns the list as it is, without drawing.
    // Throws RuntimeError when the list is too short or holds too few distinct elements (which
    // would otherwise never end).
    template <typename List>
    static List randomListItems(const List& items, qint64 count, RandomGenerator& random) {
        const auto length = static_cast<qint64>(items.size());
        if (count > length) {
            throw RuntimeError("randomListItems count>items.count " + std::to_string(length) + " " +
                               std::to_string(count));
        }
        if (count == length) return items;
        List result;
        if (count <= 0) return result;
        if (distinctCountUpTo(items, count) < count) {
            throw RuntimeError("randomListItems count>distinct items " +
                               std::to_string(distinctCountUpTo(items, length)) + " " +
                               std::to_string(count));
        }
        while (static_cast<qint64>(result.size()) < count) {
            const auto& item = randomItem(items, random);
            if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
        }
        return result;
    }

private:
    template <typename List> static qint64 distinctCountUpTo(const List& items, qint64 limit) {
        List seen;
        for (const auto& item : items) {
            if (static_cast<qint64>(seen.size()) >= limit) break;
            if (std::find(seen.begin(), seen.end(), item) == seen.end()) seen.push_back(item);
        }
        return static_cast<qint64>(seen.size());
    }
};

} // namespace zorv::base
