#pragma once

// Fixed-size array indexed from 1, as the program's tables are numbered
// (sheet-list kinds 1..35, DMS texts 1..8, geocentric results 1..8): code can
// write the numbers of the tables as they stand instead of shifting each by one.
// An index outside 1..N is a programming error and throws std::out_of_range.

#include <array>
#include <cstddef>

namespace zx {

template <class T, std::size_t N>
struct OneBasedArray {
    std::array<T, N> items{};

    T& operator[](std::size_t k) { return items.at(k - 1); }
    const T& operator[](std::size_t k) const { return items.at(k - 1); }

    static constexpr std::size_t size() { return N; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool operator==(const OneBasedArray&) const = default;
};

} // namespace zx
