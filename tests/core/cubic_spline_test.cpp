#include "core/cubic_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace zx {
namespace {

class CubicSpline : public ::testing::Test {
protected:
    void SetUp() override { spline = SplineState{}; }
};

TEST_F(CubicSpline, TwoPointsInterpolateLinearly)
{
    const double X[] = {10, 20}, Y[] = {100, 150};
    int code = -1;
    EXPECT_NEAR(static_cast<double>(CubicSplineValue(1, X, Y, code, true, 12.0L)), 110.0, 1e-12);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(CubicSplineValue(1, X, Y, code, false, 20.0L), 150.0L);
    EXPECT_EQ(CubicSplineValue(1, X, Y, code, false, 10.0L), 100.0L);
}

TEST_F(CubicSpline, MatchesTheNaturalSplineInClosedForm)
{
    // Through (0,0), (1,1), (2,0) the natural spline is (3x − x³)/2 on [0, 1]
    // and its mirror image on [1, 2].
    const double X[] = {0, 1, 2}, Y[] = {0, 1, 0};
    int code = -1;
    for (long double x : {0.0L, 0.25L, 0.5L, 0.9L, 1.0L}) {
        const long double expected = (3 * x - x * x * x) / 2;
        EXPECT_NEAR(static_cast<double>(CubicSplineValue(2, X, Y, code, true, x)), static_cast<double>(expected), 1e-15);
        EXPECT_NEAR(static_cast<double>(CubicSplineValue(2, X, Y, code, false, 2 - x)), static_cast<double>(expected), 1e-15);
        EXPECT_EQ(code, 0);
    }
}

TEST_F(CubicSpline, FollowsASineOnALongUnevenTable)
{
    // sin has no curvature at 0 and π, as the natural spline assumes, so the
    // spline stays within a few millionths on a fine, uneven table.
    std::vector<double> X, Y;
    for (int i = 0; i <= 200; ++i) {
        const double t = static_cast<double>(i) / 200;
        X.push_back(std::numbers::pi * (t + 0.02 * std::sin(7 * t) * (1 - t)));
        Y.push_back(std::sin(X.back()));
    }
    int code = -1;
    CubicSplineValue(200, X, Y, code, true, 1.0L);
    ASSERT_EQ(code, 0);
    for (int i = 0; i < 200; ++i) {
        const long double x = (static_cast<long double>(X[i]) + X[i + 1]) / 2;
        EXPECT_NEAR(static_cast<double>(CubicSplineValue(200, X, Y, code, false, x)), std::sin(static_cast<double>(x)), 2e-6);
        EXPECT_NEAR(static_cast<double>(CubicSplineValue(200, X, Y, code, false, X[i])), Y[i], 1e-15);
    }
}

TEST_F(CubicSpline, RefusesBadTablesAndPoints)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double X[] = {0, 1, 2, 3}, Y[] = {5, 6, 7, 8};
    const double equal[] = {0, 1, 1, 3}, falling[] = {3, 2, 1, 0}, notIncreasing[] = {0, 2, 1, 3};
    struct Case {
        int N;
        std::span<const double> X;
        long double x;
        int code;
    };
    const Case cases[] = {
        {0, X, 0.0L, 1},
        {-1, X, 0.0L, 1},
        {4, X, 1.0L, 1},  // the table has 4 points, not 5
        {3, X, -0.001L, 3},
        {3, X, 3.001L, 3},
        {3, X, nan, 3},
        {3, equal, 2.0L, 2},
        {3, notIncreasing, 1.5L, 2},
        {3, falling, 1.5L, 3},
    };
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(CubicSplineValue(c.N, c.X, Y, code, true, c.x), 0.0L) << c.N << " " << static_cast<double>(c.x);
        EXPECT_EQ(code, c.code) << c.N << " " << static_cast<double>(c.x);
    }

    std::vector<double> big(2002), bigY(2002, 1.0);
    for (int i = 0; i < 2002; ++i)
        big[i] = i;
    int code = -1;
    CubicSplineValue(2001, big, bigY, code, true, 5.0L);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(CubicSplineValue(2000, big, bigY, code, true, 5.5L), 1.0L);
    EXPECT_EQ(code, 0);
}

TEST_F(CubicSpline, ReusesTheLastSolveOnlyForATableOfItsLength)
{
    const double X[] = {0, 1, 2}, Y[] = {0, 1, 0}, flat[] = {0, 0, 0};
    int code = -1;
    // Never solved: solved now although the caller asked to reuse.
    EXPECT_NEAR(static_cast<double>(CubicSplineValue(2, X, Y, code, false, 0.5L)), 0.6875, 1e-15);
    // Reuse as asked: the curvature of the first table on the values of the second.
    EXPECT_NEAR(static_cast<double>(CubicSplineValue(2, X, flat, code, false, 1.5L)), 0.1875, 1e-15);
    EXPECT_EQ(CubicSplineValue(2, X, flat, code, true, 1.5L), 0.0L);
    // A table of another length is solved afresh.
    const double X4[] = {0, 1, 2, 3}, Y4[] = {0, 1, 2, 3};
    EXPECT_NEAR(static_cast<double>(CubicSplineValue(3, X4, Y4, code, false, 1.5L)), 1.5, 1e-15);
}

} // namespace
} // namespace zx
