#include "core/ellipsoid.h"
#include "core/window_spline.h"

#include "tests/core/synthetic_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace zx {
namespace {

using test::MakeSyntheticGrid;
using test::SyntheticGrid;

long double Spline(const std::vector<long double>& y, long double x)
{
    const int n = static_cast<int>(y.size());
    std::vector<long double> R(y.size()), Q(y.size());
    EXPECT_TRUE(InitSplineCR2005(y, n, R, Q));
    return EvalSplineCR2005(y, n, R, x);
}

TEST(WindowSpline, NaturalSplineOfAPeak)
{
    // Natural spline through (1, 0), (2, 1), (3, 0): second derivative -3 at
    // node 2, slope 1.5 at the ends, continued as straight lines.
    const std::vector<long double> y = {0, 1, 0};
    const struct {
        long double x, value;
    } cases[] = {{1, 0}, {2, 1}, {3, 0}, {1.5L, 0.6875L}, {2.5L, 0.6875L}, {0, -1.5L}, {4, -1.5L}, {1.25L, 0.3671875L}};
    for (const auto& c : cases)
        EXPECT_NEAR(Spline(y, c.x), c.value, 1e-18L) << double(c.x);
}

TEST(WindowSpline, PassesThroughItsNodesAndKeepsStraightLines)
{
    for (int n = 2; n <= kSplineMaxSeries; ++n) {
        std::vector<long double> wavy, line;
        for (int k = 1; k <= n; ++k) {
            wavy.push_back(std::sin(1.7L * k) * 40 + k);
            line.push_back(3.25L - 0.75L * k);
        }
        for (int k = 1; k <= n; ++k)
            EXPECT_NEAR(Spline(wavy, k), wavy[k - 1], 1e-15L) << "n " << n << " node " << k;
        for (long double x = -1.5L; x <= n + 2; x += 0.37L)
            EXPECT_NEAR(Spline(line, x), 3.25L - 0.75L * x, 1e-15L) << "n " << n << " x " << double(x);
    }
}

TEST(WindowSpline, RefusesSeriesItCannotHold)
{
    std::array<long double, 25> y{}, R{}, Q{};
    for (int n : {-1, 0, 1, kSplineMaxSeries + 1}) {
        EXPECT_FALSE(InitSplineCR2005(y, n, R, Q)) << n;
        EXPECT_EQ(EvalSplineCR2005(y, n, R, 1.5L), kGridNoValue) << n;
    }
    // Longer than the spans handed over.
    EXPECT_FALSE(InitSplineCR2005(std::span(y).first(4), 5, R, Q));
    EXPECT_FALSE(InitSplineCR2005(y, 5, std::span(R).first(4), Q));
    EXPECT_FALSE(InitSplineCR2005(y, 5, R, std::span(Q).first(4)));
    EXPECT_EQ(EvalSplineCR2005(y, 5, std::span(R).first(4), 1.5L), kGridNoValue);
    EXPECT_TRUE(std::isnan(EvalSplineCR2005(y, 5, R, std::numeric_limits<long double>::quiet_NaN())));
}

TEST(WindowSpline, FloorInt)
{
    const struct {
        long double x;
        int floor;
    } cases[] = {{2, 2}, {2.999L, 2}, {-0.5L, -1}, {-3, -3}, {0, 0}, {0.0001L, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FloorIntCR2005(c.x), c.floor) << double(c.x);
}

// Halves and values a hair from whole numbers, where the nearest integer lies
// on the wrong side.
TEST(WindowSpline, FloorIntAtHalvesAndNextToWholeNumbers)
{
    for (long double x : {2.5L, 3.5L, -2.5L, -1.5L, 0.5L, -0.5L, 1e-18L, -1e-18L, 7.75L, -7.75L}) {
        EXPECT_EQ(FloorIntCR2005(x), static_cast<int>(std::floor(x))) << double(x);
    }
    for (long double whole : {1.0L, 5.0L, -4.0L, 100.0L}) {
        for (long double x : {std::nextafter(whole, whole + 1), std::nextafter(whole, whole - 1), whole})
            EXPECT_EQ(FloorIntCR2005(x), static_cast<int>(std::floor(x))) << double(x);
    }
}

TEST(WindowSpline, WindowStart)
{
    // An odd window starts on an even row (nearest with halves to even): the
    // points with a = 8 and a = 9 share rows 8 .. 10.  An even window starts
    // one before the nearest node.
    const struct {
        int n;
        long double position;
        long double start;
    } cases[] = {
        {3, 8.2L, 8}, {3, 8.9L, 8},   {3, 9.2L, 8}, {3, 9.9L, 8}, {3, 10.0L, 10}, {3, 7.9L, 6},
        {3, 0.3L, 0}, {3, -0.7L, -2}, {4, 8.4L, 7}, {4, 8.6L, 8}, {4, 0.2L, -1},  {4, 1.5L, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplineWindowStart(c.n, c.position), c.start) << "n " << c.n << " at " << double(c.position);
}

TEST(WindowSpline, PaddedArrayRepeatsTheOppositeEndOfEachRow)
{
    // Node (r, c) holds 10 r + c; 3 rows, 4 columns, 2 pad columns.
    std::vector<long double> nodes;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            nodes.push_back(10 * r + c);
    const PaddedGrid work(nodes, 3, 4, 2);
    ASSERT_TRUE(work.HasNodes());
    EXPECT_EQ(work.Rows(), 3);
    EXPECT_EQ(work.Cols(), 8);
    // Work row 0 is grid row 3 (the smallest q1).
    const long double expected[3][8] = {
        {33, 34, 31, 32, 33, 34, 31, 32},
        {23, 24, 21, 22, 23, 24, 21, 22},
        {13, 14, 11, 12, 13, 14, 11, 12},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(work.At(row, col), expected[row][col]) << row << "," << col;
    EXPECT_FALSE(PaddedGrid(std::span(nodes).first(11), 3, 4, 2).HasNodes());
    EXPECT_FALSE(PaddedGrid(nodes, 3, 4, 5).HasNodes());
}

// 12 rows x 14 columns, q1 10 .. 15.5 by 0.5, q2 -3 .. 0.25 by 0.25.
constexpr int kRows = 12;
constexpr int kCols = 14;
constexpr int kPad = 3;

SyntheticGrid SplineGrid(long double (*f)(long double, long double))
{
    return MakeSyntheticGrid(kRows, kCols, 10, -3, 0.5L, 0.25L, f);
}

long double Plane(long double q1, long double q2) { return 4 - 1.5L * q1 + 0.8L * q2 + 0.25L * q1 * q2; }

long double Interpolate(const SyntheticGrid& s, int n, long double margin, long double q1, long double q2)
{
    const PaddedGrid work(s.grid.nodes, kRows, kCols, kPad);
    return SplineInterpolateGrid(n, work, margin, s.grid.q1Min, s.grid.q2Min - kPad * s.grid.step2, s.grid.step1,
                                 s.grid.step2, q1, q2);
}

TEST(WindowSpline, GridSplineIsExactOnBilinearSurfaces)
{
    const SyntheticGrid s = SplineGrid(Plane);
    for (int n : {3, 4}) {
        int served = 0;
        for (long double q1 = 9.7L; q1 < 16; q1 += 0.071L)
            for (long double q2 = -3.4L; q2 < 0.6L; q2 += 0.033L) {
                const long double value = Interpolate(s, n, 0, q1, q2);
                if (value == kGridNoValue)
                    continue;
                ++served;
                EXPECT_NEAR(value, Plane(q1, q2), 1e-13L) << "n " << n << " at " << double(q1) << ", " << double(q2);
            }
        EXPECT_GT(served, 1000) << n;
    }
}

TEST(WindowSpline, GridSplinePassesThroughTheNodes)
{
    const SyntheticGrid s = SplineGrid([](long double q1, long double q2) { return std::sin(5 * q1) * 3 + q2 * q2; });
    for (int n : {3, 4})
        for (int r = 3; r <= kRows - 2; ++r)
            for (int c = 3; c <= kCols - 2; ++c)
                EXPECT_NEAR(Interpolate(s, n, 0, s.Q1(r), s.Q2(c)), s.grid.Node(r, c), 1e-15L)
                    << "n " << n << " node " << r << "," << c;
}

TEST(WindowSpline, WindowMustStayInsideTheGridsOwnNodes)
{
    const SyntheticGrid s = SplineGrid(Plane);
    // Positions in grid rows and columns (row 1 at the largest q1).
    const struct {
        int n;
        long double row, col;
        bool served;
    } cases[] = {
        {3, 6, 6.5L, true},
        // Near the first and the last column the window would take pad
        // columns, which hold the far end of the row: no value.
        {3, 6, 1.1L, false},
        {3, 6, 2.2L, true},
        {3, 6, 13.9L, true},
        {3, 6, 14, false}, // on the last column the window starts past it
        {4, 6, 1.4L, false},
        {4, 6, 1.6L, true},
        {4, 6, 12.4L, true},
        {4, 6, 12.6L, false},
        // Rows: the window must lie within work rows 0 .. NR - 1.
        {3, 12, 6.5L, true}, // the window starts at work row 0
        {3, 12.6L, 6.5L, false},
        {3, 2.6L, 6.5L, true},
        {3, 2, 6.5L, false},
        {4, 11.4L, 6.5L, true},
        {4, 11.6L, 6.5L, false},
        {4, 2.6L, 6.5L, true},
        {4, 2.4L, 6.5L, false},
    };
    for (const auto& c : cases) {
        const long double q1 = s.Q1(c.row), q2 = s.Q2(c.col);
        const long double value = Interpolate(s, c.n, 0, q1, q2);
        if (c.served)
            EXPECT_NEAR(value, Plane(q1, q2), 1e-13L)
                << "n " << c.n << " row " << double(c.row) << " col " << double(c.col);
        else
            EXPECT_EQ(value, kGridNoValue) << "n " << c.n << " row " << double(c.row) << " col " << double(c.col);
    }
}

TEST(WindowSpline, MarginKeepsTheWindowAwayFromTheEdges)
{
    const SyntheticGrid s = SplineGrid(Plane);
    // A margin of 1.99 row steps (1.99 * 6371 km * 0.5 deg / kRadToDeg); in
    // columns, at the middle latitude 13 deg, 1.99 * 0.5 / (cos 13 deg * 0.25)
    // = 4.085 steps.
    const long double margin = 1.99L * 6371 * 0.5L / kRadToDeg;
    // Positions A, B in the padded array: A = 2 * (q1 - 10), B = 4 * (q2 + 3.75).
    const struct {
        int n;
        long double A, B;
        bool served;
    } cases[] = {
        {3, 1.9L, 8.5L, false}, // window rows 0 .. 2
        {3, 2.0L, 8.5L, true},  // rows 2 .. 4
        {4, 8.4L, 8.5L, true},  // rows 7 .. 10
        {4, 9.4L, 8.5L, false}, // rows 8 .. 11: inside the array, within the margin
        {4, 5.0L, 5.4L, false}, // columns 4 .. 7
        {4, 5.0L, 6.4L, true},  // columns 5 .. 8
    };
    for (const auto& c : cases) {
        const long double q1 = 10 + c.A / 2, q2 = -3.75L + c.B / 4;
        const long double value = Interpolate(s, c.n, margin, q1, q2);
        if (c.served)
            EXPECT_NEAR(value, Plane(q1, q2), 1e-13L) << "n " << c.n << " A " << double(c.A) << " B " << double(c.B);
        else
            EXPECT_EQ(value, kGridNoValue) << "n " << c.n << " A " << double(c.A) << " B " << double(c.B);
    }
}

// Margins found once per grid serve as the margin in km does on every call,
// at the edges of the margin too.
TEST(WindowSpline, MarginStepsFoundOnceServeLikeTheMarginItself)
{
    const SyntheticGrid s = SplineGrid(Plane);
    const long double margin = 1.99L * 6371 * 0.5L / kRadToDeg;
    const SplineMargins steps = SplineMarginSteps(s.grid, margin);
    EXPECT_NEAR(steps.m1, 1.99L, 1e-9L);
    EXPECT_NEAR(steps.m2, 1.99L * 0.5L / (std::cos(13 * kDegToRad) * 0.25L), 1e-6L);
    const PaddedGrid work(s.grid.nodes, kRows, kCols, kPad);
    const long double q2Origin = s.grid.q2Min - kPad * s.grid.step2;
    int served = 0;
    for (int n : {3, 4})
        for (long double A = 0.5L; A < 11; A += 0.7L)
            for (long double B = 2; B < 20; B += 0.9L) {
                const long double q1 = 10 + A / 2, q2 = -3.75L + B / 4;
                const long double expected = Interpolate(s, n, margin, q1, q2);
                EXPECT_EQ(SplineInterpolateGrid(n, work, steps, s.grid.q1Min, q2Origin, s.grid.step1, s.grid.step2,
                                                q1, q2),
                          expected)
                    << n << " " << double(A) << " " << double(B);
                EXPECT_EQ(SplineOverModel(s.grid, n, kPad, steps, q1, q2), expected)
                    << n << " " << double(A) << " " << double(B);
                served += expected != kGridNoValue;
            }
    EXPECT_GT(served, 20);  // the sweep reaches inside as well as the margins
}

TEST(WindowSpline, UnusableRequestsHaveNoValue)
{
    const SyntheticGrid s = SplineGrid(Plane);
    const long double q1 = s.Q1(6), q2 = s.Q2(6.5L);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    for (int n : {-1, 0, 1, 2, kSplineMaxSeries + 1})
        EXPECT_EQ(Interpolate(s, n, 0, q1, q2), kGridNoValue) << n;
    EXPECT_EQ(Interpolate(s, 3, 0, nan, q2), kGridNoValue);
    EXPECT_EQ(Interpolate(s, 3, 0, q1, inf), kGridNoValue);
    EXPECT_EQ(Interpolate(s, 4, 0, 1e300L, -1e300L), kGridNoValue);
    const std::vector<long double> none;
    const PaddedGrid empty(none, kRows, kCols, kPad);
    EXPECT_EQ(SplineInterpolateGrid(3, empty, 0, 10, -3.75L, 0.5L, 0.25L, q1, q2), kGridNoValue);
}

} // namespace
} // namespace zx
