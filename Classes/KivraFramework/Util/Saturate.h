#pragma once

#include <limits>

// The sum, held at the type's limits instead of wrapping round.
template <class T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
