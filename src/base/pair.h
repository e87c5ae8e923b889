#pragma once

#include <utility>

namespace zorv::base {

// Two values of any types, both changeable (the skill trees keep start and end node numbers).
template <typename A, typename B> struct Pair {
    A first;
    B second;

    Pair(A first_, B second_)
        : first(std::move(first_))
        , second(std::move(second_)) {}
    friend bool operator==(const Pair&, const Pair&) = default;
};

} // namespace zorv::base
