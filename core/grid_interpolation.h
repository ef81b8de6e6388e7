#pragma once

// Bilinear, biquadratic and bicubic interpolation in a grid cell.  Each
// returns false, leaving value untouched, when the point is outside the rows
// and columns the method can serve; the caller supplies its own outside value.

#include "core/grid_model.h"

#include <array>

namespace zx {

// The three cell methods and the window spline, in the numbering of the
// setting GeoidInterpolation (any value other than 1..3 is the spline).
enum class GridMethod { Spline, Bicubic, Bilinear, Biquadratic };

GridMethod GridMethodFromSetting(int geoidInterpolation);

// Cell of a point: (r, c) is the node with the smaller q1 and q2, u1 and u2
// the point's offsets from it.  Below q1Min or q2Min by less than one step the
// point still gets the last row or the first column, with a negative offset.
struct GridCell {
    int r = 0;
    int c = 0;
    long double u1 = 0;
    long double u2 = 0;
};

// Finds the cell and checks r in rowFirst..rowLast and c in colFirst..colLast.
bool LocateGridCell(GridCell& cell, const GridModel& grid, long double q1, long double q2, int rowFirst, int rowLast,
                    int colFirst, int colLast);

bool InterpolateBilinear(long double& value, const GridModel& grid, long double q1, long double q2);
bool InterpolateBiquadratic(long double& value, const GridModel& grid, long double q1, long double q2);
bool InterpolateBicubic(long double& value, const GridModel& grid, long double q1, long double q2);
// One of the three above by the method; false for the spline, which is not a cell method.
bool InterpolateInCell(GridMethod method, long double& value, const GridModel& grid, long double q1, long double q2);
// Two grids of one geometry at one point by one cell method, the cell located
// once: each value as InterpolateInCell gives it.  False, leaving both values
// untouched, for grids of different geometries or without their nodes, or
// where the method cannot serve the point.
bool InterpolateInCellPair(GridMethod method, long double& valueA, long double& valueB, const GridModel& gridA,
                           const GridModel& gridB, long double q1, long double q2);

// Coefficients c[k][l] of the bicubic patch on one cell from the values and
// derivatives at its four corners, numbered counter-clockwise from the corner
// with the smaller q1 and q2 (corner 2 is displaced in q1); step1 and step2
// are the cell's sides.  The value at (t, s) in the unit cell is
// sum c[k][l] t^k s^l.  (Numerical Recipes, bcucof.)
using BicubicCorners = std::array<long double, 4>;
using BicubicPatch = std::array<std::array<long double, 4>, 4>;
BicubicPatch BicubicCoefficients(const BicubicCorners& f, const BicubicCorners& df1, const BicubicCorners& df2,
                                 const BicubicCorners& df12, long double step1, long double step2);
long double EvaluateBicubicPatch(const BicubicPatch& patch, long double t, long double s);

} // namespace zx
