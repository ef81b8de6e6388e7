#include "core/cr2005.h"

#include "core/grid_interpolation.h"
#include "core/models/model_tables.h"
#include "core/settings.h"

namespace zx {

namespace {

constexpr int kRows = 175;
constexpr int kCols = 306;
constexpr int kWindow = 3;
constexpr int kPad = 3;
constexpr long double kMarginKm = 12;

} // namespace

GridModel Cr2005Grid()
{
    GridModel grid;
    grid.nodes = models::Cr2005Nodes();
    grid.rows = kRows;
    grid.cols = kCols;
    grid.q1Min = 48.3L;
    grid.q2Min = 11.7L;
    grid.step1 = 1.0L / 60;
    grid.step2 = 0.025L;
    grid.perUnit1 = 60;
    grid.perUnit2 = 40;
    // Per degree, as the model defines them (1/(2 step) with the step rounded).
    grid.diffFactor1 = 30.0000000003L;
    grid.diffFactor2 = 20;
    grid.diffFactor12 = 600.000000024L;
    return grid;
}

long double SplineInterpolateGridCR2005(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                        long double q2Origin, long double step1, long double step2, long double q1,
                                        long double q2)
{
    if (work.Rows() != kRows || work.Cols() != kCols + 2 * kPad)
        return kGridNoValue;
    return SplineInterpolateGrid(n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void QuasigeoidCR2005(long double& N, long double Lat, long double Lon)
{
    const GridModel grid = Cr2005Grid();
    long double value = kGridNoValue;
    switch (GridMethodFromSetting(settings.GeoidInterpolation)) {
    case GridMethod::Bicubic:
        InterpolateBicubic(value, grid, Lat, Lon);
        break;
    case GridMethod::Bilinear:
        InterpolateBilinear(value, grid, Lat, Lon);
        break;
    case GridMethod::Biquadratic:
        InterpolateBiquadratic(value, grid, Lat, Lon);
        break;
    case GridMethod::Spline: {
        const PaddedGrid work(grid.nodes, kRows, kCols, kPad);
        value = SplineInterpolateGridCR2005(kWindow, work, kMarginKm, grid.q1Min, grid.q2Min - kPad * grid.step2,
                                            grid.step1, grid.step2, Lat, Lon);
        break;
    }
    }
    N = value;
}

} // namespace zx
