#pragma once

// The format switch of the two-point distance window: the fields of a point
// already typed in one geographic format rewritten in another (formats as in
// two_point_distance.h: 1 degrees/minutes/seconds, 2 degrees/minutes,
// 3 decimal degrees).

#include "app/logic/two_point_distance.h"

namespace zx {

// target := the point of source (typed in format from) written in format to.
// A point is converted only when every field it needs converts; otherwise
// false and target is left as it is.  An empty minutes or seconds field next
// to a filled degrees field counts as 0.  Fields a format does not show are
// written empty.  The same format on both sides converts nothing (false).
bool ConvertTwoPointFormat(GeoPointTexts& target, const GeoPointTexts& source, int from, int to);

} // namespace zx
