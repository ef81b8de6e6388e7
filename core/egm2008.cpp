/*
 * Builds the EGM2008 grid description and evaluates the undulation over it by the window spline.
 * GeoidEGM2008 rebuilds the description on every call but computes the spline margins from
 * kMarginKm only on its first.
 */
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
    // Both steps are 1': 210 rows up from 48.0 reach 51.5, and 480 columns east of 11.5 reach
    // 19.5.
    grid.q1Min = 48.0L;
    grid.q2Min = 11.5L;
    grid.step1 = 1.0L / 60;
    grid.step2 = 1.0L / 60;
    // Only the spline serves this model; the rest keeps the description whole.
    grid.perUnit1 = 60;
    grid.perUnit2 = 60;
    grid.diffFactor1 = 30;
    grid.diffFactor2 = 30;
    // 30 is half of the 60 nodes per degree, and 900 = 30 · 30.
    grid.diffFactor12 = 900;
    return grid;
}

long double SplineInterpolateGridEgm2008(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                         long double q2Origin, long double step1, long double step2, long double q1,
                                         long double q2)
{
    return SplineInterpolateModelGrid(kRows, kCols, kPad, n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

void GeoidEGM2008(long double& N, long double Lat, long double Lon)
{
    static const SplineMargins margins = SplineMarginSteps(Egm2008Grid(), kMarginKm);
    N = SplineOverModel(Egm2008Grid(), kWindow, kPad, margins, Lat, Lon);
}

} // namespace zx
