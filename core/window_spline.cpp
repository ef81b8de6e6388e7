#include "core/window_spline.h"

#include "core/ellipsoid.h"
#include "core/rounding.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace zx {

namespace {

bool SplineCountFits(int n, std::size_t available)
{
    return n >= 2 && n <= kSplineMaxSeries && static_cast<std::size_t>(n) <= available;
}

} // namespace

bool InitSplineCR2005(std::span<const long double> y, int n, std::span<long double> R, std::span<long double> Q)
{
    if (!SplineCountFits(n, y.size()) || static_cast<std::size_t>(n) > R.size() ||
        static_cast<std::size_t>(n) > Q.size())
        return false;
    // One-based as in the formulas: Y(k) is y(k), Rk(k) is R(k), Qk(k) is Q(k).
    auto Y = [&](int k) { return y[k - 1]; };
    auto Rk = [&](int k) -> long double& { return R[k - 1]; };
    auto Qk = [&](int k) -> long double& { return Q[k - 1]; };
    Qk(1) = 0;
    Rk(1) = 0;
    for (int k = 2; k <= n - 1; ++k) {
        const long double w = Qk(k - 1) / 2 + 2;
        Qk(k) = -0.5L / w;
        Rk(k) = (3 * (Y(k + 1) - 2 * Y(k) + Y(k - 1)) - Rk(k - 1) / 2) / w;
    }
    Rk(n) = 0;
    for (int k = n - 1; k >= 2; --k)
        Rk(k) = Qk(k) * Rk(k + 1) + Rk(k);
    return true;
}

long double EvalSplineCR2005(std::span<const long double> y, int n, std::span<const long double> R, long double x)
{
    if (!SplineCountFits(n, y.size()) || static_cast<std::size_t>(n) > R.size())
        return kGridNoValue;
    if (std::isnan(x))
        return x;
    auto Y = [&](int k) { return y[k - 1]; };
    auto Rk = [&](int k) { return R[k - 1]; };
    if (x < 1)
        return Y(1) + (x - 1) * (Y(2) - Y(1) - Rk(2) / 6);
    if (x > n)
        return Y(n) + (x - n) * (Y(n) - Y(n - 1) + Rk(n - 1) / 6);
    if (x == n)
        return Y(n);
    const int j = FloorIntCR2005(x);
    const long double d = x - j;
    return Y(j) + d * ((Y(j + 1) - Y(j) - Rk(j) / 3 - Rk(j + 1) / 6) + d * (Rk(j) / 2 + d * (Rk(j + 1) - Rk(j)) / 6));
}

int FloorIntCR2005(long double x)
{
    // The nearest integer, less one when it lies above x: the floor without
    // the two switches of the x87 rounding mode that std::floor and a cast to
    // int each make, which cost more than the spline arithmetic around them.
    const long double nearest = RoundHalfEven(x);
    return static_cast<int>(RoundToInt(nearest > x ? nearest - 1 : nearest));
}

PaddedGrid::PaddedGrid(std::span<const long double> nodes, int gridRows, int gridCols, int pad)
    : nodes_(nodes), gridRows_(gridRows), gridCols_(gridCols), pad_(pad)
{
}

bool PaddedGrid::HasNodes() const
{
    return gridRows_ > 0 && gridCols_ > 0 && pad_ >= 0 && pad_ <= gridCols_ &&
           nodes_.size() == static_cast<std::size_t>(gridRows_) * static_cast<std::size_t>(gridCols_);
}

long double PaddedGrid::At(int row, int col) const
{
    const int gridRow = gridRows_ - row; // from 1
    int gridCol;                         // from 1
    if (col < pad_)
        gridCol = gridCols_ - pad_ + 1 + col;
    else if (col < pad_ + gridCols_)
        gridCol = col - pad_ + 1;
    else
        gridCol = col - gridCols_ - pad_ + 1;
    return nodes_[static_cast<std::size_t>(gridRow - 1) * static_cast<std::size_t>(gridCols_) +
                  static_cast<std::size_t>(gridCol - 1)];
}

long double SplineWindowStart(int n, long double position)
{
    // An odd window is centred on the node cell, an even one on the node.
    const long double centre = (n % 2 != 0) ? RoundHalfEven(position - 0.5L) : RoundHalfEven(position);
    return RoundHalfEven(centre - n / 2.0L + 1);
}

SplineMargins SplineMarginSteps(long double margin, int rows, long double q1Origin, long double step1,
                                long double step2)
{
    // The margin in km turned into degrees on a sphere of radius 6371 km,
    // east-west at the grid's middle latitude.
    const long double middle = (q1Origin + rows * step1 / 2) * kDegToRad;
    SplineMargins margins;
    margins.m1 = margin * 1000 * kRadToDeg / (6371000 * step1);
    margins.m2 = margin * 1000 * kRadToDeg / (6371000 * std::cos(middle) * step2);
    return margins;
}

long double SplineInterpolateGrid(int n, const PaddedGrid& work, long double margin, long double q1Origin,
                                  long double q2Origin, long double step1, long double step2, long double q1,
                                  long double q2)
{
    return SplineInterpolateGrid(n, work, SplineMarginSteps(margin, work.Rows(), q1Origin, step1, step2), q1Origin,
                                 q2Origin, step1, step2, q1, q2);
}

long double SplineInterpolateGrid(int n, const PaddedGrid& work, const SplineMargins& margins, long double q1Origin,
                                  long double q2Origin, long double step1, long double step2, long double q1,
                                  long double q2)
{
    if (n < 3 || n > kSplineMaxSeries || !work.HasNodes())
        return kGridNoValue;
    const int rows = work.Rows(), cols = work.Cols();
    const long double m1 = margins.m1, m2 = margins.m2;

    const long double A = (q1 - q1Origin) / step1;
    const long double B = (q2 - q2Origin) / step2;
    if (!std::isfinite(A) || !std::isfinite(B))
        return kGridNoValue;
    const long double r0 = SplineWindowStart(n, A);
    const long double c0 = SplineWindowStart(n, B);
    const long double rLast = r0 + n - 1, cLast = c0 + n - 1;
    if (r0 < 0 || rLast > rows - 1 || c0 < 0 || cLast > cols - 1)
        return kGridNoValue;
    if (r0 < m1 || rLast > rows - m1 || c0 < m2 || cLast > cols - m2)
        return kGridNoValue;
    // The pad columns repeat the far end of the row, nodes that do not lie
    // where the window puts them: a window reaching into them has no value.
    if (c0 < work.Pad() || cLast > cols - 1 - work.Pad())
        return kGridNoValue;

    // Whole numbers already, taken over without a cast's rounding-mode switch.
    const int row0 = static_cast<int>(RoundToInt(r0)), col0 = static_cast<int>(RoundToInt(c0));
    // Each series is written before it is read; only the first n entries serve.
    std::array<long double, kSplineMaxSeries> series, R, Q, across;
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j)
            series[j] = work.At(row0 + k, col0 + j);
        InitSplineCR2005(series, n, R, Q);
        across[k] = EvalSplineCR2005(series, n, R, B - c0 + 1);
    }
    InitSplineCR2005(across, n, R, Q);
    return EvalSplineCR2005(across, n, R, A - r0 + 1);
}

long double SplineInterpolateModelGrid(int gridRows, int gridCols, int pad, int n, const PaddedGrid& work,
                                       long double margin, long double q1Origin, long double q2Origin,
                                       long double step1, long double step2, long double q1, long double q2)
{
    if (work.Rows() != gridRows || work.Cols() != gridCols + 2 * pad)
        return kGridNoValue;
    return SplineInterpolateGrid(n, work, margin, q1Origin, q2Origin, step1, step2, q1, q2);
}

SplineMargins SplineMarginSteps(const GridModel& grid, long double margin)
{
    return SplineMarginSteps(margin, grid.rows, grid.q1Min, grid.step1, grid.step2);
}

long double SplineOverModel(const GridModel& grid, int n, int pad, const SplineMargins& margins, long double q1,
                            long double q2)
{
    const PaddedGrid work(grid.nodes, grid.rows, grid.cols, pad);
    return SplineInterpolateGrid(n, work, margins, grid.q1Min, grid.q2Min - pad * grid.step2, grid.step1, grid.step2,
                                 q1, q2);
}

} // namespace zx
