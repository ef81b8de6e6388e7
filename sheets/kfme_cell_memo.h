#pragma once

// The corner positions of the last point's five mapping-grid cells, which of
// them repeat an earlier one, and the texts of their latitudes and
// longitudes.  The points of a batch mostly lie in the cells of the point
// before; the texts and the repeats depend on the positions alone, so equal
// positions (bit for bit) take them from here.

#include "core/conversion_state.h"
#include "core/one_based_array.h"

#include <array>
#include <string>

namespace zx {

inline constexpr int kKfmeCellCount = 5;
inline constexpr int kKfmeCornerCount = kKfmeCellCount * kKfmeCellPoints;

struct KfmeCellMemo {
    bool Known = false;
    std::array<long double, kKfmeCornerCount> Latitudes{}, Longitudes{};  // corner n of cell n / 5 + 1
    // The first earlier corner with the same position (n itself when none).
    std::array<int, kKfmeCornerCount> SamePoint{};
    OneBasedArray<OneBasedArray<std::string, 2 * kKfmeCellPoints>, kKfmeCellCount> Texts;

    bool operator==(const KfmeCellMemo&) const = default;
};

} // namespace zx
