/*
 * Builds the EGG97 grid description and evaluates the quasigeoid over it by the window spline.
 * QuasigeoidEGG97 rebuilds the description on every call but computes the spline margins from
 * kMarginKm only on its first.
 */
#include "core/egg97.h"

#include "core/models/model_tables.h"

namespace zx {

namespace {

constexpr int kRows = 201;
constexpr int kCols = 314;
constexpr int kWindow = 4;
constexpr int kPad = 4;
constexpr long double kMarginKm = 12;

} // namespace

GridModel Egg97Grid()
{
    GridModel grid;
    grid.nodes = models::Egg97Nodes();
    grid.rows = kRows;
    grid.cols = kCols;
    // 47 + 59.5/60 ≈ 47.99167; 200 steps of 1' reach 51.325, and 313 steps of 0.025 from 11.5125
    // reach 19.3375.
    grid.q1Min = 47 + 59.5L / 60;
    grid.q2Min = 11.5125L;
    grid.step1 = 1.0L / 60;
    grid.step2 = 0.025L;
    // Only the spline serves this model; the rest keeps the description whole.
    grid.perUnit1 = 60;
    // Nodes per degree are 1/step, so 60 and 40; each diffFactor is half of that, and the cross
    // factor is 30 · 20 = 600.
    grid.perUnit2 = 40;
    grid.diffFactor1 = 30;
    grid.diffFactor2 = 20;
    grid.diffFactor12 = 600;
    return grid;
}

long double SplineInterpolateGridEgg97(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                       long double q2Origin, long double step1, long double step2, long double q1,
                                       long double q2)
{
    return SplineInterpolateModelGrid(kRows, kCols, kPad, n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void QuasigeoidEGG97(long double& N, long double Lat, long double Lon)
{
    static const SplineMargins margins = SplineMarginSteps(Egg97Grid(), kMarginKm);
    N = SplineOverModel(Egg97Grid(), kWindow, kPad, margins, Lat, Lon);
}

} // namespace zx
