/*
 * Checks the homogeneous vector and matrix routines against Eigen and against numbers worked by
 * hand. These routines cover rotation, view transforms, matrix products, translation, scaling and
 * coordinate conversion. THomogeneousVector and THomogeneousMatrix use indices from 1, and the
 * AsEigen helpers copy them into 0-based Eigen types for comparison. The randomised tests use
 * fixed seeds, so every run draws the same angles and points. Size mismatches must throw
 * EVectorError or EMatrixError, each with an exact message.
 */
#include "terrain/graphics_math.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace zx {
namespace {

constexpr double kPi = std::numbers::pi;

// A 3D homogeneous vector holds x, y, z and w in elements 1..4, so this helper only fits 3D
// vectors.
Eigen::Vector4d AsEigen(const THomogeneousVector& v) { return {v[1], v[2], v[3], v[4]}; }

// Element (i, j) of the 1-based matrix goes to (i − 1, j − 1) in Eigen.
Eigen::Matrix4d AsEigen(const THomogeneousMatrix& m)
{
    Eigen::Matrix4d e;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            e(i - 1, j - 1) = m(i, j);
    return e;
}

TEST(GraphicsMath, QuarterTurnAboutXIsExact)
{
    // The cosine of π/2 is about 6e-17 in double, so the exact zeros expected here depend on tiny
    // elements being flushed to 0.
    const THomogeneousMatrix m = RotateMatrix(dim3D, axisX, senseDirect, kPi / 2);
    const double rows[4][4] = {{1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(m.size, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(m(i, j), rows[i - 1][j - 1]) << i << "," << j;
}

TEST(GraphicsMath, RotationsTurnRowVectorsByTheNegatedAngle)
{
    // A row vector times the matrix equals Eigen's turn by −angle of the column vector.
    std::mt19937 random(32);
    std::uniform_real_distribution<double> angles(-kPi, kPi), coords(-1000, 1000);
    const struct {
        TRotationAxis axis;
        Eigen::Vector3d eigenAxis;
    } axes[] = {{axisX, Eigen::Vector3d::UnitX()}, {axisY, Eigen::Vector3d::UnitY()}, {axisZ, Eigen::Vector3d::UnitZ()}};
    for (const auto& a : axes)
        for (int trial = 0; trial < 50; ++trial) {
            const double angle = angles(random);
            const Eigen::Vector3d p(coords(random), coords(random), coords(random));
            const THomogeneousVector turned = TransformVector(MakeVector3D(p.x(), p.y(), p.z()),
                                                              RotateMatrix(dim3D, a.axis, senseDirect, angle));
            // TransformVector multiplies a row vector by the matrix, so the matrix acts as the
            // transpose of the column-vector rotation; the expected point is therefore Eigen's
            // turn by −angle.
            const Eigen::Vector3d expected = Eigen::AngleAxisd(-angle, a.eigenAxis) * p;
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(turned[i + 1], expected(i), 1e-9) << "axis " << a.axis << " angle " << angle;
            // A rotation keeps w at exactly 1.
            EXPECT_EQ(turned[4], 1.0);
            // The reverse sense is the direct turn by the negated angle.
            const THomogeneousVector back = TransformVector(turned, RotateMatrix(dim3D, a.axis, senseReverse, angle));
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(back[i + 1], p(i), 1e-9);
        }
}

TEST(GraphicsMath, SphericalViewPutsTheEyeAtTheOriginAndTheOriginOnTheAxis)
{
    std::mt19937 random(47);
    std::uniform_real_distribution<double> azimuths(-kPi, kPi), elevations(0.05, kPi / 2), distances(100, 6000);
    for (int trial = 0; trial < 40; ++trial) {
        const double theta = azimuths(random), phi = elevations(random), rho = distances(random);
        const THomogeneousMatrix m = ViewTransformMatrix(ckSpherical, theta, phi, rho, 10, 10, 30);
        const THomogeneousVector origin = TransformVector(MakeVector3D(0, 0, 0), m);
        EXPECT_NEAR(origin[1], 0, 1e-6);
        EXPECT_NEAR(origin[2], 0, 1e-6);
        // The world origin lands on the view axis at depth rho.
        EXPECT_NEAR(origin[3], rho, 1e-6 * rho);
        // The eye's world position, from azimuth theta, elevation phi and distance rho: with theta
        // = 0 and phi = 0 the eye is at (0, −rho, 0).
        const Eigen::Vector4d eye(rho * std::cos(phi) * std::sin(theta), -rho * std::cos(phi) * std::cos(theta),
                                  rho * std::sin(phi), 1.0);
        // The same row-vector-times-matrix convention as TransformVector must map the eye to the
        // view origin.
        const Eigen::RowVector4d eyeSeen = eye.transpose() * AsEigen(m);
        EXPECT_NEAR(eyeSeen(0), 0, 1e-6 * rho);
        EXPECT_NEAR(eyeSeen(1), 0, 1e-6 * rho);
        EXPECT_NEAR(eyeSeen(2), 0, 1e-6 * rho);
    }
}

TEST(GraphicsMath, CartesianViewLooksAtTheOriginAndRefusesAnEyeOnTheZAxis)
{
    // The eye is at (300, −400, 1200), 1300 from the origin, and the origin must appear straight
    // ahead at depth 1300.
    const THomogeneousMatrix m = ViewTransformMatrix(ckCartesian, 300, -400, 1200, 10, 10, 30);
    const THomogeneousVector origin = TransformVector(MakeVector3D(0, 0, 0), m);
    EXPECT_NEAR(origin[1], 0, 1e-9);
    EXPECT_NEAR(origin[2], 0, 1e-9);
    EXPECT_NEAR(origin[3], 1300, 1e-9);  // the eye's distance √(300² + 400² + 1200²)
    // An eye with x and y both 0 lies on the Z axis, and must throw whether z is 500 or 0.
    EXPECT_THROW(ViewTransformMatrix(ckCartesian, 0, 0, 500, 10, 10, 30), EMatrixError);
    EXPECT_THROW(ViewTransformMatrix(ckCartesian, 0, 0, 0, 10, 10, 30), EMatrixError);
}

TEST(GraphicsMath, ProductsAgreeWithEigenAndFlushTinyElements)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> values(-10, 10);
    std::array<double, 16> a{}, b{};
    for (auto& v : a) v = values(random);
    for (auto& v : b) v = values(random);
    // A product of two random 4×4 matrices must match Eigen's product to within 1e-12 for every
    // element.
    const THomogeneousMatrix product = MultiplyMatrices(MakeMatrix4x4(a), MakeMatrix4x4(b));
    const Eigen::Matrix4d expected = AsEigen(MakeMatrix4x4(a)) * AsEigen(MakeMatrix4x4(b));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(product(i, j), expected(i - 1, j - 1), 1e-12);

    const THomogeneousMatrix tiny = MultiplyMatrices(MakeMatrix3x3(1e-7, 0, 0, 0, 1, 0, 0, 0, 1),
                                                     MakeMatrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1));
    // An element of 1e-7 in a product comes out as exactly 0, and so does the same value in a
    // transformed vector.
    EXPECT_EQ(tiny(1, 1), 0.0);
    const THomogeneousVector v = TransformVector(MakeVector2D(1e-7, 2), MakeMatrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1));
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 2.0);
}

TEST(GraphicsMath, VectorsAddAndTranslateHomogeneously)
{
    const THomogeneousVector sum = AddVectors(MakeVector3D(1, 2, 3), MakeVector3D(4, 5, 6));
    // Adding two vectors whose w is 1 gives w = 1, not the sum of the two.
    EXPECT_EQ(AsEigen(sum), Eigen::Vector4d(5, 7, 9, 1));  // w stays 1, not 2
    const THomogeneousVector moved = TransformVector(MakeVector3D(1, 2, 3), TranslateMatrix(MakeVector3D(10, 20, 30)));
    EXPECT_EQ(AsEigen(moved), Eigen::Vector4d(11, 22, 33, 1));
    // The 2D scale (2, −1) maps (3, 4) to (6, −4), with w staying at 1 in element 3.
    const THomogeneousVector scaled = TransformVector(MakeVector2D(3, 4), ScaleMatrix(MakeVector2D(2, -1)));
    EXPECT_EQ(scaled[1], 6);
    EXPECT_EQ(scaled[2], -4);
    EXPECT_EQ(scaled[3], 1);
}

TEST(GraphicsMath, MismatchedSizesRaiseTheirErrors)
{
    const struct {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[] { AddVectors(MakeVector2D(1, 2), MakeVector3D(1, 2, 3)); }, "Vector Addition Mismatch"},
        {[] { TransformVector(MakeVector2D(1, 2), RotateMatrix(dim3D, axisZ, senseDirect, 1)); }, "Transform multiply error"},
        {[] { MultiplyMatrices(RotateMatrix(dim2D, axisZ, senseDirect, 1), RotateMatrix(dim3D, axisZ, senseDirect, 1)); },
         "MultiplyMatrices error"},
        {[] { RotateMatrix(dim2D, axisX, senseDirect, 1); }, "Invalid 2D rotation matrix.  Specify axisZ"},
    };
    // Catching std::runtime_error lets one handler check all four messages; this only works if
    // EVectorError and EMatrixError both derive from it.
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call does not throw; the failure names the message that was
            // expected.
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_THROW(AddVectors(MakeVector2D(1, 2), MakeVector3D(1, 2, 3)), EVectorError);
    EXPECT_THROW(RotateMatrix(dim2D, axisY, senseDirect, 1), EMatrixError);
}

TEST(GraphicsMath, ConversionsToCartesian)
{
    // The spherical input (2, 0, π/2) should give about (2, 0, 1.2e-16); the z value is checked to
    // be non-zero.
    THomogeneousVector spherical = MakeVector3D(2, 0, kPi / 2);
    const THomogeneousVector c = ToCartesian(ckSpherical, spherical);
    EXPECT_DOUBLE_EQ(c[1], 2.0);
    EXPECT_EQ(c[2], 0.0);
    // Unlike products, this conversion keeps a value of about 1.2e-16 instead of flushing it to 0.
    EXPECT_NE(c[3], 0.0);  // about 1.2e-16: not flushed
    EXPECT_NEAR(c[3], 0.0, 1e-15);
    EXPECT_EQ(c[4], 1.0);
    // A 2D cylindrical (polar) input of radius 2 at π/2 gives (≈0, 2).
    const THomogeneousVector polar = ToCartesian(ckCylindrical, MakeVector2D(2, kPi / 2));
    EXPECT_NEAR(polar[1], 0, 1e-15);
    EXPECT_DOUBLE_EQ(polar[2], 2);
    // The 3D cylindrical input (1, π, 7) gives x = −1 and keeps z = 7.
    const THomogeneousVector cylinder = ToCartesian(ckCylindrical, MakeVector3D(1, kPi, 7));
    EXPECT_DOUBLE_EQ(cylinder[1], -1);
    EXPECT_EQ(cylinder[3], 7);
    const double halfTurn = 180;
    // 180 degrees must convert to exactly kPi, with no rounding error at all.
    EXPECT_EQ(AngleToRadians(halfTurn), kPi);
}

} // namespace
} // namespace zx
