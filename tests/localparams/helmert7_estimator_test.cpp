// The seven-parameter estimator: exact data gives the set back, noisy data
// agrees with an independent least-squares solve (Eigen's QR of the
// Jacobian), degenerate point sets are refused, and the elimination repairs a
// zero pivot as it should.

#include "localparams/helmert7_estimator.h"
#include "localparams/matrix7.h"
#include "tests/localparams/helmert_points.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zx::test {
namespace {

using MatrixL = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using VectorL = Eigen::Matrix<long double, Eigen::Dynamic, 1>;

// The targets are exact images of the sources under each set, so the estimate must give the set
// back to within rounding. Point counts go from 4 up to 200.
TEST(Helmert7Estimator, KnownSetsAreGivenBack)
{
    struct Case {
        int points;
        long double spanKm;
        Helmert7Params set;
    };
    const Case cases[] = {
        {4, 6, TypicalSet()},
        {12, 10, {412.5L, -130.2L, 288.0L, -2.1L * kArcSecond, 3.7L * kArcSecond, -4.4L * kArcSecond, 1.0L + 1e-5L}},
        {60, 20, {-95.0L, 640.0L, -310.0L, 6.0L * kArcSecond, -0.5L * kArcSecond, 1.2L * kArcSecond, 1.0L - 1e-5L}},
        {200, 40, TypicalSet()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        const std::vector<Xyz> source = PatchPoints(c.points, c.spanKm);
        Helmert7Estimate estimate;
        ASSERT_EQ(EstimateHelmert7(source, Transformed(c.set, source), estimate), Helmert7Outcome::Estimated);
        // Translations are in metres and compared at 1e-8. The rotations (in radians) and the
        // scale are compared at 1e-14.
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(estimate.Params[a], c.set[a], 1e-8L) << a;
        for (int a = 3; a < 7; ++a)
            EXPECT_NEAR(estimate.Params[a], c.set[a], 1e-14L) << a;
        ASSERT_EQ(estimate.Residuals.size(), source.size());
        for (const Xyz& r : estimate.Residuals)
            EXPECT_LT(std::hypot(r.x, r.y, r.z), 1e-9L);
        EXPECT_LT(estimate.HelmertPassCount, kHelmertMaxPasses);  // stopped by the thresholds, not the cap
    }
}

// When source equals target, the identity start already fits. The test expects one pass with
// parameters, sigmas and residuals all exactly zero (scale exactly 1), not merely near.
TEST(Helmert7Estimator, IdenticalSystemsGiveTheIdentityAfterOnePass)
{
    const std::vector<Xyz> points = PatchPoints(8, 5);
    int passes = 0;
    Helmert7Estimate estimate;
    // The callback runs once per pass. Counting its calls checks that it agrees with
    // HelmertPassCount.
    ASSERT_EQ(EstimateHelmert7(points, points, estimate, [&] { ++passes; }), Helmert7Outcome::Estimated);
    EXPECT_EQ(estimate.HelmertPassCount, 1);
    EXPECT_EQ(passes, 1);
    const Helmert7Params identity{0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(estimate.Params, identity);
    for (long double sigma : estimate.Sigmas)
        EXPECT_EQ(sigma, 0.0L);
    for (const Xyz& r : estimate.Residuals) {
        EXPECT_EQ(r.x, 0.0L);
        EXPECT_EQ(r.y, 0.0L);
        EXPECT_EQ(r.z, 0.0L);
    }
}

// Gauss–Newton with Householder QR of the Jacobian at each pass: an
// independent route to the same least-squares solution and its covariance.
struct IndependentFit {
    // Order as in the model: three translations, three rotations, then the scale.
    VectorL params;
    // Standard deviations: the square roots of the covariance diagonal scaled by the unit-weight
    // variance.
    VectorL sigmas;
};

// The product r3 * r2 * r1 applies the x rotation to a column vector first, then y, then z.
Eigen::Matrix<long double, 3, 3> Rotation(long double ex, long double ey, long double ez)
{
    using M3 = Eigen::Matrix<long double, 3, 3>;
    // Coordinate-frame rotations are the transposes of the active ones.
    const M3 r1 = Eigen::AngleAxis<long double>(ex, Eigen::Matrix<long double, 3, 1>::UnitX()).toRotationMatrix().transpose();
    const M3 r2 = Eigen::AngleAxis<long double>(ey, Eigen::Matrix<long double, 3, 1>::UnitY()).toRotationMatrix().transpose();
    const M3 r3 = Eigen::AngleAxis<long double>(ez, Eigen::Matrix<long double, 3, 1>::UnitZ()).toRotationMatrix().transpose();
    return r3 * r2 * r1;
}

// Gauss–Newton from the identity (translations and rotations zero, scale 1). Each pass rebuilds
// the Jacobian and the residuals at the current p and adds the least-squares correction.
IndependentFit FitWithEigen(const std::vector<Xyz>& source, const std::vector<Xyz>& target)
{
    const int n = static_cast<int>(source.size());
    VectorL p(7);
    p << 0, 0, 0, 0, 0, 0, 1;
    // j is 3n by 7. Rows 3i to 3i + 2 hold point i's coordinate derivatives, and w holds the
    // matching target-minus-model residuals.
    MatrixL j(3 * n, 7);
    VectorL w(3 * n);
    // The translation plus the scale times the rotated source point, evaluated at parameters q for
    // point i.
    auto model = [&](const VectorL& q, int i) {
        Eigen::Matrix<long double, 3, 1> s(source[i].x, source[i].y, source[i].z);
        return Eigen::Matrix<long double, 3, 1>(Eigen::Matrix<long double, 3, 1>(q[0], q[1], q[2]) +
                                                q[6] * Rotation(q[3], q[4], q[5]) * s);
    };
    for (int pass = 0; pass < 30; ++pass) {
        for (int i = 0; i < n; ++i) {
            const auto f = model(p, i);
            w.segment<3>(3 * i) = Eigen::Matrix<long double, 3, 1>(target[i].x, target[i].y, target[i].z) - f;
            // Central differences of the model: no analytic derivative shared with the code under test.
            for (int a = 0; a < 7; ++a) {
                // The model is linear in the translations, so a 1 m step is exact there. Rotations
                // and scale use 1e-7.
                const long double step = a < 3 ? 1.0L : (a < 6 ? 1e-7L : 1e-7L);
                VectorL up = p, down = p;
                up[a] += step;
                down[a] -= step;
                j.block<3, 1>(3 * i, a) = (model(up, i) - model(down, i)) / (2 * step);
            }
        }
        // QR solves min |j x − w| for the correction without forming the normal equations.
        const VectorL x = j.householderQr().solve(w);
        p += x;
        // The loop stops once the translation correction is below 1e-9 m and the rotation
        // correction below 1e-15. Otherwise it ends after 30 passes.
        if (x.head<3>().norm() < 1e-9L && x.segment<3>(3).norm() < 1e-15L)
            break;
    }
    // The residuals are recomputed at the final p, because m0 must describe the final set.
    for (int i = 0; i < n; ++i)
        w.segment<3>(3 * i) = Eigen::Matrix<long double, 3, 1>(target[i].x, target[i].y, target[i].z) - model(p, i);
    const Eigen::HouseholderQR<MatrixL> qr(j);
    // Since jᵀj = RᵀR, the covariance (jᵀj)⁻¹ equals R⁻¹R⁻ᵀ, formed from the triangle alone.
    const MatrixL r = qr.matrixQR().topLeftCorner(7, 7).triangularView<Eigen::Upper>();
    const MatrixL rInverse = r.triangularView<Eigen::Upper>().solve(MatrixL::Identity(7, 7));
    const MatrixL covariance = rInverse * rInverse.transpose();
    // Unit-weight variance over 3n − 7 degrees of freedom. For n = 4 that is 12 − 7 = 5.
    const long double m0Squared = w.squaredNorm() / (3 * n - 7);
    return {p, (covariance.diagonal() * m0Squared).cwiseSqrt()};
}

TEST(Helmert7Estimator, NoisyPointsAgreeWithAnIndependentSolve)
{
    for (int n : {4, 25, 200}) {
        SCOPED_TRACE(n);
        const std::vector<Xyz> source = PatchPoints(n, 12, 11);
        std::vector<Xyz> target = Transformed(TypicalSet(), source);
        // Seeding with n gives each count its own noise, the same on every run. The noise is 1 cm
        // per coordinate.
        std::mt19937 random(n);
        std::normal_distribution<double> noise(0.0, 0.01);
        for (Xyz& t : target) {
            t.x += noise(random);
            t.y += noise(random);
            t.z += noise(random);
        }
        Helmert7Estimate estimate;
        ASSERT_EQ(EstimateHelmert7(source, target, estimate), Helmert7Outcome::Estimated);
        const IndependentFit fit = FitWithEigen(source, target);
        for (int a = 0; a < 7; ++a) {
            // With noise present every sigma is positive, so a tolerance of 1 % of sigma is a real
            // bound.
            ASSERT_GT(fit.sigmas[a], 0.0L);
            EXPECT_NEAR(estimate.Params[a], fit.params[a], 0.01L * fit.sigmas[a]) << a;
            EXPECT_NEAR(estimate.Sigmas[a], fit.sigmas[a], 0.01L * fit.sigmas[a]) << a;
        }
        VectorL fitted(7);
        for (int a = 0; a < 7; ++a)
            fitted[a] = fit.params[a];
        for (int i = 0; i < n; ++i) {
            const Xyz mine = TransformHelmert7(estimate.Params, source[i]);
            const Xyz theirs = TransformHelmert7(
                {fitted[0], fitted[1], fitted[2], fitted[3], fitted[4], fitted[5], fitted[6]}, source[i]);
            // Comparing transformed points checks that the two sets agree in effect, not only
            // parameter by parameter.
            EXPECT_LT(std::hypot(mine.x - theirs.x, mine.y - theirs.y, mine.z - theirs.z), 1e-6L) << i;
            // The residuals are the misfit of the final set.
            EXPECT_NEAR(estimate.Residuals[i].x, target[i].x - mine.x, 1e-9L);
        }
    }
}

TEST(Helmert7Estimator, DegeneratePointSetsAreRefused)
{
    const Helmert7Params set = TypicalSet();
    // Points on one straight line through space.
    std::vector<Xyz> line;
    // Six collinear points cannot fix a rotation about their own line.
    for (int i = 0; i < 6; ++i)
        line.push_back({3960000.0L + 100.0L * i, 1090000.0L + 37.0L * i, 4870000.0L - 80.0L * i});
    // One point repeated.
    const std::vector<Xyz> repeated(5, PatchPoints(1, 1).front());
    // Two points each repeated.
    std::vector<Xyz> twoPlaces = PatchPoints(2, 5);
    // Appending a copy gives four points but only two distinct places.
    twoPlaces.insert(twoPlaces.end(), twoPlaces.begin(), twoPlaces.end());
    for (const std::vector<Xyz>* points : std::array<const std::vector<Xyz>*, 3>{&line, &repeated, &twoPlaces}) {
        Helmert7Estimate estimate;
        // The targets are exact images, so the refusal comes from the geometry and not from noise.
        EXPECT_EQ(EstimateHelmert7(*points, Transformed(set, *points), estimate), Helmert7Outcome::Singular);
    }
    // 3 and 200 points are accepted elsewhere. Here 2 and 201 are refused, and so are lists of
    // unequal length.
    const std::vector<Xyz> two = PatchPoints(2, 5), many = PatchPoints(201, 5);
    Helmert7Estimate estimate;
    EXPECT_EQ(EstimateHelmert7(two, two, estimate), Helmert7Outcome::BadPointCount);
    EXPECT_EQ(EstimateHelmert7(many, many, estimate), Helmert7Outcome::BadPointCount);
    EXPECT_EQ(EstimateHelmert7(two, many, estimate), Helmert7Outcome::BadPointCount);
}

// Three points fix the set with two observations to spare.
TEST(Helmert7Estimator, ThreePointsAreEnough)
{
    // Three points give nine coordinate equations for seven parameters.
    const std::vector<Xyz> source = PatchPoints(3, 8);
    Helmert7Estimate estimate;
    ASSERT_EQ(EstimateHelmert7(source, Transformed(TypicalSet(), source), estimate), Helmert7Outcome::Estimated);
    EXPECT_NEAR(estimate.Params[6], TypicalSet()[6], 1e-13L);
}

TEST(Matrix7, ZeroPivotIsRepairedByTheFirstLaterRow)
{
    Matrix7 n{};
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(-5, 5);
    // Every element gets a random value before two entries of column 0 are zeroed.
    for (auto& row : n)
        for (auto& v : row)
            v = value(random);
    n[0][0] = 0;  // the first pivot is exactly zero
    n[1][0] = 0;  // so is the next row's entry: row 3 must repair it
    Matrix7 inverse;
    ASSERT_TRUE(InvertMatrix7(n, inverse));
    // Each entry of n times inverse is checked against the identity at 1e-15.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            long double product = 0;
            for (int l = 0; l < 7; ++l)
                product += n[i][l] * inverse[l][j];
            EXPECT_NEAR(product, i == j ? 1.0L : 0.0L, 1e-15L) << i << "," << j;
        }
}

TEST(Matrix7, SingularMatricesAreRefused)
{
    // Column 0 stays zero, so no row can supply a pivot for it.
    Matrix7 zeroColumn{};
    for (int i = 0; i < 7; ++i)
        for (int j = 1; j < 7; ++j)
            zeroColumn[i][j] = i == j ? 2.0L : 0.5L;
    Matrix7 dependentRows{};
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            dependentRows[i][j] = (i == 6 ? 2 : 1) * (i == 6 ? 1.0L + j : (i + 1.0L) * (j + 1.0L) + (i == j));
    for (int j = 0; j < 7; ++j)
        dependentRows[6][j] = dependentRows[0][j] + dependentRows[1][j];
    Matrix7 inverse;
    EXPECT_FALSE(InvertMatrix7(zeroColumn, inverse));
    EXPECT_FALSE(InvertMatrix7(dependentRows, inverse));
}

} // namespace
} // namespace zx::test
