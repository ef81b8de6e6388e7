#pragma once

// The points under the pointer and the hint that shows their data.  Hint
// lines end with CR alone; further hit points follow after CR LF CR LF.

#include "core/computed_points.h"
#include "core/line_geometry.h"
#include "mapdata/user_points.h"

#include <array>
#include <span>
#include <string>

namespace zx {

inline constexpr int PickTolerance = 3;  // pixels, in each axis
inline constexpr int kMaxHintHits = 10;

struct HintHits {
    int count = 0;
    // 1-based indexes in list order, with their pixel distances.
    std::array<int, kMaxHintHits> index{};
    std::array<long double, kMaxHintHits> distance{};
    // The nearest hit (the earlier on a tie); 0 without hits.
    int chosen = 0;
    // The hits in hint order: the chosen one first, then the others as found.
    std::array<int, kMaxHintHits> HintOrder() const;
};

// Scans the screen positions (entry k − 1 for point k) in order and stops at
// the tenth hit.
HintHits HitTest(int x, int y, std::span<const ScreenPoint> screen);

// The user map's hint of its hit points.
std::string UserPointHint(const HintHits& hits, std::span<const JTSKUser> points);
// The computed-points view's hint; entry k − 1 for point k.
std::string ComputedPointHint(const HintHits& hits, std::span<const PointFileViewInfo> points);

} // namespace zx
