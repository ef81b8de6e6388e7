#pragma once

// A line or route measured with a map window's measuring tools: its vertices
// in slots 1..Count with their pixel positions on the view's picture and the
// lengths of the legs between them.  The area computation and the elevation
// profile read the same record.

#include "core/one_based_array.h"

#include <array>
#include <cstdint>

namespace zx {

// At most 100 vertices are measured; the 101st slot takes a copy of vertex 1
// when an area is closed, so that vertex Count + 1 closes the ring.
inline constexpr int kRouteSlots = 101;

struct RouteRecord {
    std::int32_t Count = 0;  // vertices stored; 0 = none
    OneBasedArray<std::int32_t, kRouteSlots> ScreenX{};  // pixel column of each vertex
    OneBasedArray<std::int32_t, kRouteSlots> ScreenY{};  // pixel row
    // Leg[i]: metres from vertex i to vertex i + 1; after an area is closed,
    // Leg[Count] is the closing leg back to vertex 1.
    OneBasedArray<long double, kRouteSlots> Leg{};
    OneBasedArray<long double, kRouteSlots> X{};  // S-JTSK metres
    OneBasedArray<long double, kRouteSlots> Y{};
    bool operator==(const RouteRecord&) const = default;
};

// One record per view: 0 the user map, 1 the identical-points view, 2 the
// computed-points view.
using MeasuredRoute = std::array<RouteRecord, 3>;

} // namespace zx
