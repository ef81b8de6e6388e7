/*
 * Builds the CR2005 grid description from the built-in node table and answers height-anomaly
 * queries on it. QuasigeoidCR2005 reads the interpolation setting on every call. The spline path
 * goes through SplineOverModel, with margins computed once on first use and kept from then on. The
 * cell methods go through InterpolateInCell, and N keeps kGridNoValue when that call leaves it
 * unset. SplineInterpolateGridCR2005 only adds this grid's fixed size and padding before calling
 * the shared window spline.
 */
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
    // One arc minute in latitude and 0.025° (1.5') in longitude. perUnit is the reciprocal: 60 and
    // 40 nodes per degree.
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
    return SplineInterpolateModelGrid(kRows, kCols, kPad, n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void QuasigeoidCR2005(long double& N, long double Lat, long double Lon)
{
    const GridModel grid = Cr2005Grid();
    const GridMethod method = GridMethodFromSetting(settings.GeoidInterpolation);
    if (method == GridMethod::Spline) {
        static const SplineMargins margins = SplineMarginSteps(Cr2005Grid(), kMarginKm);
        N = SplineOverModel(grid, kWindow, kPad, margins, Lat, Lon);
        return;
    }
    long double value = kGridNoValue;
    InterpolateInCell(method, value, grid, Lat, Lon);
    N = value;
}

} // namespace zx
