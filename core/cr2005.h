#pragma once

// CR2005 quasigeoid of the Czech Republic: the height anomaly (ETRS89
// ellipsoidal height minus Bpv normal height) on a 1' x 1.5' grid.

#include "core/grid_model.h"
#include "core/window_spline.h"

namespace zx {

// The built-in grid: 175 rows from latitude 51.2 down to 48.3, 306 columns
// from longitude 11.7 to 19.325 (degrees).
GridModel Cr2005Grid();

// N = the quasigeoid height in metres at ETRS89 latitude Lat and longitude Lon
// (degrees), by the method the setting GeoidInterpolation selects;
// kGridNoValue where that method cannot serve the point.
void QuasigeoidCR2005(long double& N, long double Lat, long double Lon);

// The window spline on this grid's padded array (175 x 312).
long double SplineInterpolateGridCR2005(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                        long double q2Origin, long double step1, long double step2, long double q1,
                                        long double q2);

} // namespace zx
