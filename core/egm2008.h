#pragma once

// EGM2008 geoid undulation over the Czech Republic on a 1' x 1' grid, always
// interpolated by the window spline.

#include "core/grid_model.h"
#include "core/window_spline.h"

namespace zx {

// The built-in grid: 211 rows from latitude 51.5 down to 48.0, 481 columns
// from longitude 11.5 to 19.5 (degrees).  Empty when the program is built
// without the model.
GridModel Egm2008Grid();

// N = the EGM2008 geoid undulation in metres at WGS84 latitude Lat and
// longitude Lon (degrees), by the window spline with window 4; kGridNoValue
// outside the model or without it.
void GeoidEGM2008(long double& N, long double Lat, long double Lon);

// The window spline on this grid's padded array (211 x 489).
long double SplineInterpolateGridEgm2008(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                         long double q2Origin, long double step1, long double step2, long double q1,
                                         long double q2);

} // namespace zx
