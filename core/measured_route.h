#pragma once

// A line or route measured with the map windows' measuring tools, as the area
// computation reads it: vertex k is (Coord1[k], Coord2[k]) in S-JTSK metres,
// vertex 0 first.

#include <array>
#include <cstdint>

namespace zx {

inline constexpr int kMeasuredRouteCapacity = 100;

struct MeasuredRoute {
    std::int32_t Count = 0;  // the vertex count n; readers use entries 0..n
    std::array<long double, kMeasuredRouteCapacity> Coord1{};
    std::array<long double, kMeasuredRouteCapacity> Coord2{};
};

} // namespace zx
