#pragma once

// EGG97 European quasigeoid over the Czech Republic on a 1' x 1.5' grid,
// always interpolated by the window spline.

#include "core/grid_model.h"
#include "core/window_spline.h"

namespace zx {

// The built-in grid: 201 rows from latitude 51.325 down to 47 deg 59.5', 314
// columns from longitude 11.5125 to 19.3375 (degrees).  Empty when the
// program is built without the model.
GridModel Egg97Grid();

// N = the EGG97 quasigeoid height in metres at WGS84 latitude Lat and
// longitude Lon (degrees), by the window spline with window 4; kGridNoValue
// outside the model or without it.
void QuasigeoidEGG97(long double& N, long double Lat, long double Lon);

// The window spline on this grid's padded array (201 x 322).
long double SplineInterpolateGridEgg97(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                       long double q2Origin, long double step1, long double step2, long double q1,
                                       long double q2);

} // namespace zx
