#pragma once

// Corrections from S-JTSK to S-JTSK/05 on a 2 km grid of S-JTSK coordinates.

#include "core/grid_model.h"
#include "core/window_spline.h"

namespace zx {

// The built-in grids in kilometres: 152 rows from X = 1232 down to 930, 241
// columns from Y = 428 to 908.
GridModel Jtsk05DxGrid();
GridModel Jtsk05DyGrid();

// dX, dY = the corrections in metres at S-JTSK X, Y (metres), by the method
// the setting GeoidInterpolation selects.  Outside the grid both are 0 for
// the cell methods and kGridNoValue for the spline.
void DeltaJtsk05Corrections(long double& dX, long double& dY, long double X, long double Y);

// The window spline on these grids' padded array (152 x 247); q in km.
long double SplineInterpolateGridDeltaJtsk05(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                             long double q2Origin, long double step1, long double step2, long double q1,
                                             long double q2);

} // namespace zx
