#include "core/s42_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

// The polynomial written out in real terms, as the published form states it.
void WrittenOut(long double& X, long double& Y, long double x, long double y)
{
    X = x - 154.145L - 4.10689e-6L * x - 4.534012e-5L * y + 3.5714e-13L * (x * x - y * y) - 2.44406e-12L * x * y -
        1.17053e-18L * x * (x * x - 3 * y * y) + 1.70403e-18L * y * (3 * x * x - y * y);
    Y = y - 108.6498L + 4.534012e-5L * x - 4.10689e-6L * y + 1.22203e-12L * (x * x - y * y) + 7.1428e-13L * x * y -
        1.70403e-18L * x * (x * x - 3 * y * y) - 1.17053e-18L * y * (3 * x * x - y * y);
}

TEST(S42PlanarPolynomial, MatchesTheWrittenOutForm)
{
    const struct {
        long double x, y;
    } cases[] = {{0, 0}, {1100000, 700000}, {935000.5L, 431000.25L}, {1245000, 905000}, {-1000, 2000}};
    for (const auto& c : cases) {
        long double X, Y, refX, refY;
        S42PlanarPolynomial(X, Y, c.x, c.y);
        WrittenOut(refX, refY, c.x, c.y);
        EXPECT_NEAR(X, refX, 1e-7) << static_cast<double>(c.x);
        EXPECT_NEAR(Y, refY, 1e-7) << static_cast<double>(c.x);
    }
    long double X, Y;
    S42PlanarPolynomial(X, Y, 0, 0);
    EXPECT_NEAR(X, -154.145L, 1e-12);
    EXPECT_NEAR(Y, -108.6498L, 1e-12);
}

// The backward form negates every coefficient, a first-order inverse: over
// the plane of the territory it returns a point to within about 1 cm
// (measured worst 9.0 mm).
TEST(S42PlanarPolynomial, BackwardIsFirstOrderInverse)
{
    long double worst = 0;
    for (long double x = 900000; x <= 1300000; x += 20000) {
        for (long double y = 400000; y <= 950000; y += 25000) {
            long double X, Y, bx, by;
            S42PlanarPolynomial(X, Y, x, y);
            S42PlanarPolynomialBackward(bx, by, X, Y);
            worst = std::fmax(worst, std::hypot(bx - x, by - y));
        }
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_GT(worst, 0.001);  // not an exact inverse: callers must not expect one
}

} // namespace
} // namespace zx
