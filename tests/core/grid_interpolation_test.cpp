#include "core/grid_interpolation.h"

#include "tests/core/synthetic_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx {
namespace {

using test::MakeSyntheticGrid;
using test::SyntheticGrid;

// 7 rows x 8 columns; q1 10 .. 13 by 0.5, q2 -3 .. -1.25 by 0.25.
constexpr int kRows = 7;
constexpr int kCols = 8;

long double Bilinear(long double q1, long double q2) { return 1.5L + 0.7L * q1 - 2.1L * q2 + 0.3L * q1 * q2; }

// Degree 2 in each variable, with the q1^2 q2^2 term.
long double TensorQuadratic(long double q1, long double q2)
{
    return (1 + 0.4L * q1 - 0.2L * q1 * q1) * (2 - 0.3L * q2 + 0.5L * q2 * q2);
}

SyntheticGrid GridOf(long double (*f)(long double, long double))
{
    return MakeSyntheticGrid(kRows, kCols, 10, -3, 0.5L, 0.25L, f);
}

using Interpolator = bool (*)(long double&, const GridModel&, long double, long double);

struct MethodCase {
    const char* name;
    Interpolator method;
    long double (*exactOn)(long double, long double);
};

const MethodCase kMethods[] = {
    {"bilinear", InterpolateBilinear, Bilinear},
    {"biquadratic", InterpolateBiquadratic, TensorQuadratic},
    // Central differences give exact derivatives up to degree 2, so the
    // bicubic patch reproduces polynomials of that degree, not cubics.
    {"bicubic", InterpolateBicubic, TensorQuadratic},
};

TEST(GridInterpolation, EachMethodIsExactOnPolynomialsOfItsDegree)
{
    for (const MethodCase& m : kMethods) {
        const SyntheticGrid s = GridOf(m.exactOn);
        int served = 0;
        // Across the whole grid and a little beyond it on every side.
        for (long double q1 = 9.6L; q1 < 13.4L; q1 += 0.0937L)
            for (long double q2 = -3.3L; q2 < -0.9L; q2 += 0.0413L) {
                long double value = 0;
                if (!m.method(value, s.grid, q1, q2))
                    continue;
                ++served;
                EXPECT_NEAR(value, m.exactOn(q1, q2), 1e-12L) << m.name << " at " << double(q1) << ", " << double(q2);
            }
        EXPECT_GT(served, 500) << m.name;
    }
}

TEST(GridInterpolation, EachMethodReturnsTheNodeValuesOfAnyGrid)
{
    // Values with no polynomial behind them.
    const SyntheticGrid s = MakeSyntheticGrid(kRows, kCols, 10, -3, 0.5L, 0.25L, [](long double q1, long double q2) {
        return std::sin(7 * q1) + std::cos(11 * q2) * q1;
    });
    for (const MethodCase& m : kMethods)
        for (int r = 3; r <= kRows - 1; ++r)
            for (int c = 2; c <= kCols - 2; ++c) {
                long double value = 0;
                ASSERT_TRUE(m.method(value, s.grid, s.Q1(r), s.Q2(c))) << m.name << " node " << r << "," << c;
                EXPECT_NEAR(value, s.grid.Node(r, c), 1e-15L) << m.name << " node " << r << "," << c;
            }
}

TEST(GridInterpolation, ServedRowsAndColumnsOfEachMethod)
{
    // Positions in rows and columns: row r - 0.3 and column c + 0.6 lie inside
    // the cell whose lower corner is node (r, c).  Row kRows + k lies k steps
    // below the smallest q1, column 1 - k k steps below the smallest q2.
    struct Case {
        int method; // index into kMethods
        long double row;
        long double col;
        bool served;
    };
    const Case cases[] = {
        // bilinear: rows 2 .. NR, columns 1 .. NC - 1
        {0, 7 - 0.3L, 1.6L, true},
        {0, 2 - 0.3L, 7.6L, true},
        {0, 1, 3.6L, false},        // on the top row: row 1 is never a lower corner
        {0, 1 - 0.3L, 3.6L, false}, // above the grid
        {0, 4 - 0.3L, 8, false},    // on the last column
        {0, 4 - 0.3L, 8.6L, false},
        {0, 7.7L, 3.6L, true},     // 0.7 step below: extrapolated
        {0, 8.7L, 3.6L, false},    // 1.7 steps below
        {0, 4 - 0.3L, 0.6L, true}, // 0.4 step below the first column
        {0, 4 - 0.3L, -0.4L, false},
        // biquadratic: rows 3 .. NR, columns 1 .. NC - 2
        {1, 7 - 0.3L, 1.6L, true},
        {1, 3 - 0.3L, 6.6L, true},
        {1, 2 - 0.3L, 3.6L, false},
        {1, 4 - 0.3L, 7.6L, false},
        {1, 7.7L, 0.6L, true},
        {1, 8.7L, 3.6L, false},
        {1, 4 - 0.3L, -0.4L, false},
        // bicubic: rows 3 .. NR - 1, columns 2 .. NC - 2
        {2, 6 - 0.3L, 2.6L, true},
        {2, 3 - 0.3L, 6.6L, true},
        {2, 7 - 0.3L, 3.6L, false}, // the cells at the smallest q1 ...
        {2, 4 - 0.3L, 1.6L, false}, // ... and at the smallest q2
        {2, 2 - 0.3L, 3.6L, false},
        {2, 4 - 0.3L, 7.6L, false},
        {2, 7.7L, 3.6L, false},
    };
    for (const Case& k : cases) {
        const MethodCase& m = kMethods[k.method];
        const SyntheticGrid s = GridOf(m.exactOn);
        const long double q1 = s.Q1(k.row), q2 = s.Q2(k.col);
        long double value = -1;
        EXPECT_EQ(m.method(value, s.grid, q1, q2), k.served)
            << m.name << " row " << double(k.row) << " col " << double(k.col);
        if (k.served)
            EXPECT_NEAR(value, m.exactOn(q1, q2), 1e-12L) << m.name << " row " << double(k.row);
        else
            EXPECT_EQ(value, -1) << "an outside point must leave the value alone";
    }
}

TEST(GridInterpolation, UnusablePointsAndGridsAreOutside)
{
    const SyntheticGrid s = GridOf(Bilinear);
    GridModel empty = s.grid;
    empty.nodes = {};
    GridModel shortGrid = s.grid;
    shortGrid.nodes = shortGrid.nodes.first(kRows * kCols - 1);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const MethodCase& m : kMethods) {
        long double value = 0;
        EXPECT_FALSE(m.method(value, s.grid, nan, -2)) << m.name;
        EXPECT_FALSE(m.method(value, s.grid, 11, nan)) << m.name;
        EXPECT_FALSE(m.method(value, s.grid, -inf, -2)) << m.name;
        EXPECT_FALSE(m.method(value, s.grid, 11, inf)) << m.name;
        EXPECT_FALSE(m.method(value, s.grid, 1e300L, -1e300L)) << m.name;
        EXPECT_FALSE(m.method(value, empty, 11.2L, -2.1L)) << m.name;
        EXPECT_FALSE(m.method(value, shortGrid, 11.2L, -2.1L)) << m.name;
    }
}

// Two grids of one geometry (the dX and dY corrections) share the cell search:
// each value must be the one the grid gives alone, to the last bit, at served
// points, at the edges of what each method serves, and outside; grids of
// another geometry are refused with both values untouched.
TEST(GridInterpolation, PairOfOneGeometryGivesEachGridsOwnValue)
{
    const SyntheticGrid a = GridOf(Bilinear), b = GridOf(TensorQuadratic);
    const GridMethod methods[] = {GridMethod::Bilinear, GridMethod::Biquadratic, GridMethod::Bicubic};
    const long double points[][2] = {{11.2L, -2.1L}, {10.0L, -3.0L}, {10.0L + 0.5L * (kRows - 1), -2.0L},
                                     {12.3L, -3.0L + 0.25L * (kCols - 1)}, {10.26L, -2.74L}, {40.0L, -2.0L}};
    for (const GridMethod method : methods) {
        for (const auto& p : points) {
            long double aloneA = -1, aloneB = -1, pairA = -1, pairB = -1;
            const bool okA = InterpolateInCell(method, aloneA, a.grid, p[0], p[1]);
            const bool okB = InterpolateInCell(method, aloneB, b.grid, p[0], p[1]);
            ASSERT_EQ(okA, okB);
            EXPECT_EQ(InterpolateInCellPair(method, pairA, pairB, a.grid, b.grid, p[0], p[1]), okA)
                << static_cast<int>(method) << " at " << p[0] << ", " << p[1];
            EXPECT_EQ(pairA, aloneA);
            EXPECT_EQ(pairB, aloneB);
        }
    }
    GridModel shifted = b.grid;
    shifted.q2Min += shifted.step2;
    long double valueA = -1, valueB = -1;
    EXPECT_FALSE(InterpolateInCellPair(GridMethod::Bilinear, valueA, valueB, a.grid, shifted, 11.2L, -2.1L));
    EXPECT_FALSE(InterpolateInCellPair(GridMethod::Spline, valueA, valueB, a.grid, b.grid, 11.2L, -2.1L));
    EXPECT_EQ(valueA, -1);
    EXPECT_EQ(valueB, -1);
}

TEST(GridInterpolation, BicubicPatchReproducesAnyBicubicFromExactDerivatives)
{
    // f(x, y) = sum a[k][l] x^k y^l on the cell [0, 0.5] x [0, 0.25]: with the
    // true derivatives at the corners the patch must be f itself.
    const long double a[4][4] = {
        {1.2L, -0.7L, 0.3L, 2.0L}, {0.4L, 1.1L, -2.2L, 0.9L}, {-1.3L, 0.6L, 0.8L, -0.5L}, {0.7L, -1.9L, 0.2L, 1.4L}};
    auto f = [&](long double x, long double y, int dx, int dy) {
        long double sum = 0;
        for (int k = dx; k < 4; ++k)
            for (int l = dy; l < 4; ++l) {
                long double term = a[k][l] * std::pow(x, k - dx) * std::pow(y, l - dy);
                for (int i = 0; i < dx; ++i)
                    term *= k - i;
                for (int i = 0; i < dy; ++i)
                    term *= l - i;
                sum += term;
            }
        return sum;
    };
    const long double h1 = 0.5L, h2 = 0.25L;
    // Counter-clockwise from (0, 0); corner 2 is displaced in x.
    const long double cx[4] = {0, h1, h1, 0};
    const long double cy[4] = {0, 0, h2, h2};
    BicubicCorners v, d1, d2, d12;
    for (int k = 0; k < 4; ++k) {
        v[k] = f(cx[k], cy[k], 0, 0);
        d1[k] = f(cx[k], cy[k], 1, 0);
        d2[k] = f(cx[k], cy[k], 0, 1);
        d12[k] = f(cx[k], cy[k], 1, 1);
    }
    const BicubicPatch patch = BicubicCoefficients(v, d1, d2, d12, h1, h2);
    for (long double t = 0; t <= 1; t += 0.125L)
        for (long double s = 0; s <= 1; s += 0.2L)
            EXPECT_NEAR(EvaluateBicubicPatch(patch, t, s), f(t * h1, s * h2, 0, 0), 1e-15L)
                << double(t) << " " << double(s);
}

TEST(GridInterpolation, SettingSelectsTheMethod)
{
    const struct {
        int setting;
        GridMethod method;
    } cases[] = {{1, GridMethod::Bicubic}, {2, GridMethod::Bilinear}, {3, GridMethod::Biquadratic},
                 {0, GridMethod::Spline},  {4, GridMethod::Spline},   {-1, GridMethod::Spline},
                 {99, GridMethod::Spline}};
    for (const auto& c : cases)
        EXPECT_EQ(GridMethodFromSetting(c.setting), c.method) << c.setting;
}

} // namespace
} // namespace zx
