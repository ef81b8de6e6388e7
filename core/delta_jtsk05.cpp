/*
 * Interpolates the S-JTSK to S-JTSK/05 corrections from two node tables that share one 2 km grid.
 * DeltaJtsk05Corrections turns metres into kilometres and reads the interpolation setting on each
 * call. For the spline, it runs each grid on its own, with margins computed once from the dX grid.
 * Otherwise it tries the cell method on both grids together and falls back to each grid separately
 * when that pair call fails.
 */
#include "core/delta_jtsk05.h"

#include "core/grid_interpolation.h"
#include "core/models/model_tables.h"
#include "core/settings.h"

namespace zx {

namespace {

constexpr int kRows = 152;
constexpr int kCols = 241;
constexpr int kWindow = 3;
constexpr int kPad = 3;
// The same number as for the geographic grids, taken in the grid's units.
constexpr long double kMargin = 12;

GridModel CorrectionGrid(std::span<const long double> nodes)
{
    GridModel grid;
    grid.nodes = nodes;
    grid.rows = kRows;
    grid.cols = kCols;
    // Origin in km. The far ends are X 930 + 151·2 = 1232 and Y 428 + 240·2 = 908. perUnit is 0.5
    // nodes per km; the difference factor is 1/(2·2) = 0.25, and its square, 0.0625, serves the
    // mixed term.
    grid.q1Min = 930;
    grid.q2Min = 428;
    grid.step1 = 2;
    grid.step2 = 2;
    grid.perUnit1 = 0.5L;
    grid.perUnit2 = 0.5L;
    grid.diffFactor1 = 0.25L;
    grid.diffFactor2 = 0.25L;
    grid.diffFactor12 = 0.0625L;
    return grid;
}

// One correction grid by the cell methods; 0 outside.
long double CellCorrection(GridMethod method, const GridModel& grid, long double q1, long double q2)
{
    long double value = 0;
    // A failed lookup returns 0 rather than kGridNoValue, so a point off the grid gets no
    // correction.
    return InterpolateInCell(method, value, grid, q1, q2) ? value : 0;
}

long double SplineCorrection(const GridModel& grid, long double q1, long double q2)
{
    // Both correction grids lie on one geometry, so they share the margins.
    static const SplineMargins margins = SplineMarginSteps(Jtsk05DxGrid(), kMargin);
    return SplineOverModel(grid, kWindow, kPad, margins, q1, q2);
}

} // namespace

GridModel Jtsk05DxGrid() { return CorrectionGrid(models::Jtsk05DxNodes()); }

GridModel Jtsk05DyGrid() { return CorrectionGrid(models::Jtsk05DyNodes()); }

long double SplineInterpolateGridDeltaJtsk05(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                             long double q2Origin, long double step1, long double step2, long double q1,
                                             long double q2)
{
    return SplineInterpolateModelGrid(kRows, kCols, kPad, n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void DeltaJtsk05Corrections(long double& dX, long double& dY, long double X, long double Y)
{
    // The grids are in kilometres: X = 1 100 000 m becomes q1 = 1100.
    const long double q1 = X * 0.001L, q2 = Y * 0.001L;
    const GridMethod method = GridMethodFromSetting(settings.GeoidInterpolation);
    const GridModel gridX = Jtsk05DxGrid(), gridY = Jtsk05DyGrid();
    if (method == GridMethod::Spline) {
        dX = SplineCorrection(gridX, q1, q2);
        dY = SplineCorrection(gridY, q1, q2);
    } else if (!InterpolateInCellPair(method, dX, dY, gridX, gridY, q1, q2)) {
        dX = CellCorrection(method, gridX, q1, q2);
        dY = CellCorrection(method, gridY, q1, q2);
    }
}

} // namespace zx
