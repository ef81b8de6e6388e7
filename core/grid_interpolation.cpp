/*
 * Interpolates model values from a regular node grid at a point (q1, q2) by one of three cell
 * methods. Each public entry first locates the cell through LocateForMethod, which calls
 * LocateGridCell with the row and column window that method's nodes need. It then evaluates that
 * cell with the matching *InCell routine, so a point outside the window yields false before any
 * node is read. The bicubic path builds corner values and central-difference derivatives from
 * neighbouring nodes, turns them into a 4×4 patch with a fixed weight table and evaluates it in
 * unit-cell coordinates. The pair entry locates once and evaluates two grids that share every
 * geometry field.
 */
#include "core/grid_interpolation.h"

#include "core/rounding.h"

#include <cmath>

namespace zx {

// Setting 1 selects bicubic, 2 bilinear and 3 biquadratic; 0, negatives and anything above 3 fall
// to the spline.
GridMethod GridMethodFromSetting(int geoidInterpolation)
{
    switch (geoidInterpolation) {
    case 1:
        return GridMethod::Bicubic;
    case 2:
        return GridMethod::Bilinear;
    case 3:
        return GridMethod::Biquadratic;
    default:
        return GridMethod::Spline;
    }
}

bool LocateGridCell(GridCell& cell, const GridModel& grid, long double q1, long double q2, int rowFirst, int rowLast,
                    int colFirst, int colLast)
{
    // An empty grid, or one whose node span does not hold rows × cols values, is rejected before
    // any arithmetic.
    if (!grid.HasNodes())
        return false;
    // The small addition keeps a point on a node line from falling into the
    // cell below through rounding.
    const long double t1 = (q1 - grid.q1Min) * grid.perUnit1 + 1e-14L;
    const long double t2 = (q2 - grid.q2Min) * grid.perUnit2 + 1e-14L;
    // NaN must be stopped here, because every comparison with NaN is false and it would pass the
    // range test below.
    if (!std::isfinite(t1) || !std::isfinite(t2))
        return false;
    // Row and column stay reals until they are known to be in range.
    const long double r = grid.rows - TruncTowardZero(t1);
    // Columns count up from q2Min, so t2 = 0.5 gives c = 1.
    const long double c = TruncTowardZero(t2) + 1;
    if (r < rowFirst || r > rowLast || c < colFirst || c > colLast)
        return false;
    cell.r = static_cast<int>(RoundToInt(r));  // whole numbers already
    cell.c = static_cast<int>(RoundToInt(c));
    // Offset from the cell's base node: continuing the example with step1 = 1/60, u1 = 48.04 − (48
    // + 2/60), about 0.0067.
    cell.u1 = q1 - (grid.q1Min + (grid.rows - cell.r) * grid.step1);
    cell.u2 = q2 - (grid.q2Min + (cell.c - 1) * grid.step2);
    return true;
}

namespace {

// Where each cell method can serve a point: the rows and columns its cell
// and the nodes around it need.
bool LocateForMethod(GridMethod method, GridCell& cell, const GridModel& grid, long double q1, long double q2)
{
    switch (method) {
    // Bilinear reads rows r and r − 1 and columns c and c + 1, so rows start at 2 and columns stop
    // at cols − 1.
    case GridMethod::Bilinear: return LocateGridCell(cell, grid, q1, q2, 2, grid.rows, 1, grid.cols - 1);
    // Biquadratic reaches down to row r − 2 and out to column c + 2.
    case GridMethod::Biquadratic: return LocateGridCell(cell, grid, q1, q2, 3, grid.rows, 1, grid.cols - 2);
    // Bicubic differences reach rows r + 1 and r − 2 and columns c − 1 and c + 2, which gives rows
    // 3..rows − 1 and columns 2..cols − 2.
    case GridMethod::Bicubic: return LocateGridCell(cell, grid, q1, q2, 3, grid.rows - 1, 2, grid.cols - 2);
    case GridMethod::Spline: break;
    }
    // The spline has no cell window, so it always fails here.
    return false;
}

long double BilinearInCell(const GridModel& grid, const GridCell& cell)
{
    const int r = cell.r, c = cell.c;
    const long double d1 = grid.step1, d2 = grid.step2, u1 = cell.u1, u2 = cell.u2;
    // Each corner is weighted by the area of the opposite sub-rectangle; with u1 = d1/2 and u2 = 0
    // the result is the mean of Node(r, c) and Node(r − 1, c).
    return (grid.Node(r, c) * (d1 - u1) * (d2 - u2) + grid.Node(r - 1, c) * u1 * (d2 - u2) +
            grid.Node(r, c + 1) * (d1 - u1) * u2 + grid.Node(r - 1, c + 1) * u1 * u2) /
           (d1 * d2);
}

} // namespace

bool InterpolateBilinear(long double& value, const GridModel& grid, long double q1, long double q2)
{
    GridCell cell;
    if (!LocateForMethod(GridMethod::Bilinear, cell, grid, q1, q2))
        return false;
    value = BilinearInCell(grid, cell);
    return true;
}

namespace {

// Three-point Lagrange weights for nodes at 0, step and 2 step.
std::array<long double, 3> LagrangeWeights(long double u, long double step)
{
    const long double s2 = step * step;
    // The weights reproduce the nodes: u = 0 gives {1, 0, 0} and u = step gives {0, 1, 0}, and for
    // any u they sum to 1.
    return {(u - step) * (u - 2 * step) / (2 * s2), -u * (u - 2 * step) / s2, u * (u - step) / (2 * s2)};
}

} // namespace

namespace {

long double BiquadraticInCell(const GridModel& grid, const GridCell& cell)
{
    const auto w1 = LagrangeWeights(cell.u1, grid.step1);
    const auto w2 = LagrangeWeights(cell.u2, grid.step2);
    long double sum = 0;
    // Rows r, r − 1 and r − 2 rise in q1 from the base node and columns c..c + 2 rise in q2,
    // matching the order of the weights.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sum += w1[i] * w2[j] * grid.Node(cell.r - i, cell.c + j);
    return sum;
}

} // namespace

bool InterpolateBiquadratic(long double& value, const GridModel& grid, long double q1, long double q2)
{
    GridCell cell;
    if (!LocateForMethod(GridMethod::Biquadratic, cell, grid, q1, q2))
        return false;
    value = BiquadraticInCell(grid, cell);
    return true;
}

namespace {

// Numerical Recipes, bcucof: maps the 16 corner inputs to the 16 coefficients.
constexpr int kBicubicWeights[16][16] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {-3, 0, 0, 3, 0, 0, 0, 0, -2, 0, 0, -1, 0, 0, 0, 0},
    {2, 0, 0, -2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, -3, 0, 0, 3, 0, 0, 0, 0, -2, 0, 0, -1},
    {0, 0, 0, 0, 2, 0, 0, -2, 0, 0, 0, 0, 1, 0, 0, 1},
    {-3, 3, 0, 0, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, -3, 3, 0, 0, -2, -1, 0, 0},
    {9, -9, 9, -9, 6, 3, -3, -6, 6, -6, -3, 3, 4, 2, 1, 2},
    {-6, 6, -6, 6, -4, -2, 2, 4, -3, 3, 3, -3, -2, -1, -1, -2},
    {2, -2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, -2, 0, 0, 1, 1, 0, 0},
    {-6, 6, -6, 6, -3, -3, 3, 3, -4, 4, 2, -2, -2, -2, -1, -1},
    {4, -4, 4, -4, 2, 2, -2, -2, 2, -2, -2, 2, 1, 1, 1, 1},
};

} // namespace

BicubicPatch BicubicCoefficients(const BicubicCorners& f, const BicubicCorners& df1, const BicubicCorners& df2,
                                 const BicubicCorners& df12, long double step1, long double step2)
{
    long double x[16];
    // Derivatives are scaled by the cell sides so they are per unit of t = u1/step1 and s =
    // u2/step2, the variables the patch is evaluated in.
    for (int k = 0; k < 4; ++k) {
        x[k] = f[k];
        x[k + 4] = df1[k] * step1;
        x[k + 8] = df2[k] * step2;
        x[k + 12] = df12[k] * step1 * step2;
    }
    BicubicPatch patch{};
    // Each coefficient is one row of the weight table applied to the 16 inputs; index i fills
    // patch[i / 4][i % 4], so i = 6 is c[1][2].
    for (int i = 0; i < 16; ++i) {
        long double sum = 0;
        for (int k = 0; k < 16; ++k)
            sum += kBicubicWeights[i][k] * x[k];
        patch[i / 4][i % 4] = sum;
    }
    return patch;
}

long double EvaluateBicubicPatch(const BicubicPatch& patch, long double t, long double s)
{
    // Numerical Recipes, bcuint (value only), by Horner's scheme in both variables.
    long double value = 0;
    // The inner term is the cubic in s for power k of t; folding k from 3 down to 0 yields sum
    // c[k][l] t^k s^l, and at t = s = 0 this is c[0][0], which the table's first row sets to f[0].
    for (int k = 3; k >= 0; --k)
        value = t * value + ((patch[k][3] * s + patch[k][2]) * s + patch[k][1]) * s + patch[k][0];
    return value;
}

namespace {

long double BicubicInCell(const GridModel& grid, const GridCell& cell)
{
    // Corners counter-clockwise from (r, c); row r - 1 is the next one up in q1.
    const int cornerRow[4] = {cell.r, cell.r - 1, cell.r - 1, cell.r};
    const int cornerCol[4] = {cell.c, cell.c, cell.c + 1, cell.c + 1};
    BicubicCorners f, df1, df2, df12;
    for (int k = 0; k < 4; ++k) {
        const int i = cornerRow[k], j = cornerCol[k];
        f[k] = grid.Node(i, j);
        // Node(i − 1, j) lies one step higher in q1, so this is a central difference along
        // increasing q1, scaled by the model's factor.
        df1[k] = (grid.Node(i - 1, j) - grid.Node(i + 1, j)) * grid.diffFactor1;
        df2[k] = (grid.Node(i, j + 1) - grid.Node(i, j - 1)) * grid.diffFactor2;
        df12[k] =
            (grid.Node(i - 1, j + 1) - grid.Node(i - 1, j - 1) - grid.Node(i + 1, j + 1) + grid.Node(i + 1, j - 1)) *
            grid.diffFactor12;
    }
    const BicubicPatch patch = BicubicCoefficients(f, df1, df2, df12, grid.step1, grid.step2);
    return EvaluateBicubicPatch(patch, cell.u1 / grid.step1, cell.u2 / grid.step2);
}

long double ValueInCell(GridMethod method, const GridModel& grid, const GridCell& cell)
{
    switch (method) {
    case GridMethod::Bilinear: return BilinearInCell(grid, cell);
    case GridMethod::Biquadratic: return BiquadraticInCell(grid, cell);
    // The spline would land here too, but callers in this file only reach this after
    // LocateForMethod has succeeded, and it never does for the spline.
    default: return BicubicInCell(grid, cell);
    }
}

bool SameGeometry(const GridModel& a, const GridModel& b)
{
    // Every geometry field must match exactly; node values are not compared, so the two grids may
    // hold different models.
    return a.rows == b.rows && a.cols == b.cols && a.q1Min == b.q1Min && a.q2Min == b.q2Min &&
           a.step1 == b.step1 && a.step2 == b.step2 && a.perUnit1 == b.perUnit1 && a.perUnit2 == b.perUnit2 &&
           a.diffFactor1 == b.diffFactor1 && a.diffFactor2 == b.diffFactor2 && a.diffFactor12 == b.diffFactor12;
}

} // namespace

bool InterpolateBicubic(long double& value, const GridModel& grid, long double q1, long double q2)
{
    GridCell cell;
    if (!LocateForMethod(GridMethod::Bicubic, cell, grid, q1, q2))
        return false;
    value = BicubicInCell(grid, cell);
    return true;
}

bool InterpolateInCell(GridMethod method, long double& value, const GridModel& grid, long double q1, long double q2)
{
    GridCell cell;
    if (!LocateForMethod(method, cell, grid, q1, q2))
        return false;
    value = ValueInCell(method, grid, cell);
    return true;
}

bool InterpolateInCellPair(GridMethod method, long double& valueA, long double& valueB, const GridModel& gridA,
                           const GridModel& gridB, long double q1, long double q2)
{
    // Both grids are checked for nodes because the cell search below looks only at gridA.
    if (!SameGeometry(gridA, gridB) || !gridA.HasNodes() || !gridB.HasNodes())
        return false;
    GridCell cell;
    // Locating once is enough: equal geometry gives gridB the same cell and offsets.
    if (!LocateForMethod(method, cell, gridA, q1, q2))
        return false;
    valueA = ValueInCell(method, gridA, cell);
    valueB = ValueInCell(method, gridB, cell);
    return true;
}

} // namespace zx
