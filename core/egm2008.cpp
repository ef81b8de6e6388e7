#include "core/egm2008.h"

#include "core/models/model_tables.h"

namespace zx {

namespace {

constexpr int kRows = 211;
constexpr int kCols = 481;
constexpr int kWindow = 4;
constexpr int kPad = 4;
constexpr long double kMarginKm = 12;

} // namespace

GridModel Egm2008Grid()
{
    GridModel grid;
    grid.nodes = models::Egm2008Nodes();
    grid.rows = kRows;
    grid.cols = kCols;
    grid.q1Min = 48.0L;
    grid.q2Min = 11.5L;
    grid.step1 = 1.0L / 60;
    grid.step2 = 1.0L / 60;
    // Only the spline serves this model; the rest keeps the description whole.
    grid.perUnit1 = 60;
    grid.perUnit2 = 60;
    grid.diffFactor1 = 30;
    grid.diffFactor2 = 30;
    grid.diffFactor12 = 900;
    return grid;
}

long double SplineInterpolateGridEgm2008(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                         long double q2Origin, long double step1, long double step2, long double q1,
                                         long double q2)
{
    if (work.Rows() != kRows || work.Cols() != kCols + 2 * kPad)
        return kGridNoValue;
    return SplineInterpolateGrid(n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void GeoidEGM2008(long double& N, long double Lat, long double Lon)
{
    const GridModel grid = Egm2008Grid();
    const PaddedGrid work(grid.nodes, kRows, kCols, kPad);
    N = SplineInterpolateGridEgm2008(kWindow, work, kMarginKm, grid.q1Min, grid.q2Min - kPad * grid.step2, grid.step1,
                                     grid.step2, Lat, Lon);
}

} // namespace zx
