#pragma once

// Window spline: a grid value at a point from one-dimensional natural cubic
// splines over a small square window of nodes, first along each window row,
// then across the row results.

#include "core/grid_model.h"

#include <span>

namespace zx {

// Longest one-dimensional series the spline takes.
inline constexpr int kSplineMaxSeries = 20;

// Coefficients R(1..n) (the second derivatives at the nodes 1..n, natural end
// conditions) of the series y(1..n); Q is working space of the same length.
// Element k of a span is y(k + 1).  False, with nothing written, when n is
// below 2, above kSplineMaxSeries or longer than a span.
bool InitSplineCR2005(std::span<const long double> y, int n, std::span<long double> R, std::span<long double> Q);

// Value at x of the spline of y(1..n) with coefficients R; straight lines
// continue it below node 1 and above node n.  kGridNoValue when n is out of
// range as for InitSplineCR2005.
long double EvalSplineCR2005(std::span<const long double> y, int n, std::span<const long double> R, long double x);

// Largest integer not above x; x must lie well within the range of int.
int FloorIntCR2005(long double x);

// The padded work array of a grid: NR rows and NC + 2p columns indexed from 0.
// Work row 0 is the grid's last row (the smallest q1); work columns p .. p +
// NC - 1 are the grid's columns, and the p columns at each end repeat the
// opposite end of the same row.  A view over the grid, not a copy: its values
// are those of the grid at every call, and there is nothing to refill.
class PaddedGrid {
public:
    PaddedGrid(std::span<const long double> nodes, int gridRows, int gridCols, int pad);

    bool HasNodes() const;
    int Rows() const { return gridRows_; }
    int Cols() const { return gridCols_ + 2 * pad_; }
    int Pad() const { return pad_; }
    // Value of work row `row`, work column `col` (both from 0, within range).
    long double At(int row, int col) const;

private:
    std::span<const long double> nodes_;
    int gridRows_;
    int gridCols_;
    int pad_;
};

// Start (row or column of the padded array) of the window of n nodes for the
// fractional position `position` in that array; stays real so that a far
// point cannot overflow an integer.
long double SplineWindowStart(int n, long double position);

// The safety margin of the window spline in grid steps along q1 and q2.
struct SplineMargins {
    long double m1 = 0.0L;
    long double m2 = 0.0L;
};

// The margin (km, or grid units for grids in km) in steps of a grid of `rows`
// rows whose work row 0 lies at q1Origin: along q2 it is measured at the
// grid's middle latitude.
SplineMargins SplineMarginSteps(long double margin, int rows, long double q1Origin, long double step1,
                                long double step2);
// The same for a model's own grid.
SplineMargins SplineMarginSteps(const GridModel& grid, long double margin);

// Value of the padded grid `work` at (q1, q2) by the window spline with window
// n.  margin is the safety margin in km (in grid units for grids in km);
// q1Origin and q2Origin are q1 of work row 0 and q2 of work column 0; step1
// and step2 the spacing.  kGridNoValue when the window leaves the grid's own
// columns or rows or comes closer to the edges than the margin, or when n is
// not 3..kSplineMaxSeries.
long double SplineInterpolateGrid(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                  long double q2Origin, long double step1, long double step2, long double q1,
                                  long double q2);
// The same with the margin already in steps.
long double SplineInterpolateGrid(int n, const PaddedGrid& work, const SplineMargins& margins, long double q1Origin,
                                  long double q2Origin, long double step1, long double step2, long double q1,
                                  long double q2);

// SplineInterpolateGrid for the work array of one model of gridRows ×
// gridCols nodes padded by pad: kGridNoValue for an array of another shape.
long double SplineInterpolateModelGrid(int gridRows, int gridCols, int pad, int n, const PaddedGrid& work,
                                       long double margin, long double q1Origin, long double q2Origin,
                                       long double step1, long double step2, long double q1, long double q2);

// The value at (q1, q2) by the window spline with window n over a model's
// whole grid padded by pad columns at each end.  The margins depend on the
// grid alone: each model finds them once (the cosine behind them is among
// the dearest steps of a point).
long double SplineOverModel(const GridModel& grid, int n, int pad, const SplineMargins& margins, long double q1,
                            long double q2);

} // namespace zx
