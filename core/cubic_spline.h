#pragma once

// One-dimensional natural cubic spline through a table, evaluated at many x
// after one solve (the horizon outline draws its runs of points with it).

#include <array>
#include <span>

namespace zx {

constexpr int kSplineMaxPoints = 2001;

// Second derivatives of the last solved table.  One program-wide instance;
// a test resets it by assigning SplineState{}.
struct SplineState {
    std::array<long double, kSplineMaxPoints> SecondDerivatives{};
    int SolvedLastIndex = -1;  // N of the solved table, -1 before the first solve
    bool operator==(const SplineState&) const = default;
};

extern SplineState spline;

// Value at x of the natural cubic spline through (X(i), Y(i)), i = 0 … N.
// code 0 on success; 1 for a table of fewer than 2 or more than 2001 points
// (or shorter than N + 1), 3 for x outside [X(0), X(N)], 2 for X values that
// are not strictly increasing; with a non-zero code the value is 0.  With
// recompute false the derivatives of the last solve are reused; a table of
// another length than the last one solved is solved anyway.
long double CubicSplineValue(int N, std::span<const double> X, std::span<const double> Y, int& code,
                             bool recompute, long double x);

} // namespace zx
