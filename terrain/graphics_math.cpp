/*
 * Builds and combines the homogeneous vectors and matrices of the 3D terrain view. The
 * constructors fill elements from index 1 and set the homogeneous element to 1. The products pass
 * each sum through ZeroIfTiny, so round-off near zero becomes an exact zero. ViewTransformMatrix
 * chains elementary translations, rotations and a scaling with MultiplyMatrices. The only shared
 * state is the zero tolerance, and any value given to SetZeroTolerance applies to every later
 * product and rotation.
 */
#include "terrain/graphics_math.h"

#include "core/ellipsoid.h"

#include <cmath>
#include <numbers>

namespace zx {
namespace {

// Shared by every call in this file; a value set through SetZeroTolerance stays until it is set
// again.
double zeroTolerance = 1e-6;

// The other elements stay 0 from the value-initialised array, so for size 3 the fourth row and
// column remain 0.
THomogeneousMatrix Identity(int size)
{
    THomogeneousMatrix r;
    r.size = size;
    for (int i = 1; i <= size; ++i)
        r(i, i) = 1.0;
    return r;
}

} // namespace

void SetZeroTolerance(double tolerance) { zeroTolerance = tolerance; }

double ZeroIfTiny(double x) { return std::abs(x) >= zeroTolerance ? x : 0.0; }

THomogeneousVector MakeVector2D(double x, double y)
{
    THomogeneousVector v;
    v.size = 3;
    v[1] = x;
    v[2] = y;
    v[3] = 1.0;
    return v;
}

THomogeneousVector MakeVector3D(double x, double y, double z)
{
    THomogeneousVector v;
    v.size = 4;
    v[1] = x;
    v[2] = y;
    v[3] = z;
    v[4] = 1.0;
    return v;
}

THomogeneousVector AddVectors(const THomogeneousVector& a, const THomogeneousVector& b)
{
    if (a.size != b.size || (a.size != 3 && a.size != 4))
        throw EVectorError("Vector Addition Mismatch");
    THomogeneousVector r = a;
    // The loop stops before the homogeneous element, and that element is set to 1 afterwards, so
    // adding two points with w = 1 still gives w = 1 rather than 2.
    for (int i = 1; i < a.size; ++i)
        r[i] = a[i] + b[i];
    r[a.size] = 1.0;
    return r;
}

THomogeneousVector TransformVector(const THomogeneousVector& v, const THomogeneousMatrix& m)
{
    if (v.size != m.size)
        throw EMatrixError("Transform multiply error");
    THomogeneousVector r = v;
    r.size = m.size;
    // Column j of the result is the dot product of the row vector with column j of m. The last
    // column is skipped and w is set to 1 afterwards, so a projective last column in m has no
    // effect.
    for (int j = 1; j < m.size; ++j) {
        double sum = 0.0;
        for (int k = 1; k <= m.size; ++k)
            sum += v[k] * m(k, j);
        r[j] = ZeroIfTiny(sum);
    }
    r[m.size] = 1.0;
    return r;
}

THomogeneousMatrix MakeMatrix3x3(double m11, double m12, double m13, double m21, double m22, double m23, double m31,
                                 double m32, double m33)
{
    THomogeneousMatrix r;
    r.size = 3;
    // The fourth row and column stay 0 and are never read, because every loop here stops at size.
    r.m[0] = {m11, m12, m13, 0.0};
    r.m[1] = {m21, m22, m23, 0.0};
    r.m[2] = {m31, m32, m33, 0.0};
    return r;
}

THomogeneousMatrix MakeMatrix4x4(const std::array<double, 16>& rowByRow)
{
    THomogeneousMatrix r;
    r.size = 4;
    // Element i goes to row i / 4 and column i % 4, counted from 0; for example, i = 6 lands at
    // row 2, column 3 when counted from 1.
    for (std::size_t i = 0; i < 16; ++i)
        r.m[i / 4][i % 4] = rowByRow[i];
    return r;
}

THomogeneousMatrix MultiplyMatrices(const THomogeneousMatrix& a, const THomogeneousMatrix& b)
{
    if (a.size != b.size)
        throw EMatrixError("MultiplyMatrices error");
    THomogeneousMatrix r;
    r.size = a.size;
    for (int i = 1; i <= a.size; ++i)
        for (int j = 1; j <= a.size; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= a.size; ++k)
                sum += a(i, k) * b(k, j);
            r(i, j) = ZeroIfTiny(sum);
        }
    return r;
}

THomogeneousMatrix RotateMatrix(TDimension dimension, TRotationAxis axis, TRotationSense sense, double angle)
{
    if (sense == senseReverse)
        angle = -angle;
    // Cleaning the cosine and sine means a quarter turn, where cos(π/2) is about 6e-17, gives a
    // matrix of exactly 0, 1 and −1.
    const double c = ZeroIfTiny(std::cos(angle));
    const double s = ZeroIfTiny(std::sin(angle));
    THomogeneousMatrix r;
    if (dimension == dim2D) {
        if (axis != axisZ)
            throw EMatrixError("Invalid 2D rotation matrix.  Specify axisZ");
        return MakeMatrix3x3(c, -s, 0, s, c, 0, 0, 0, 1);
    }
    // Any other dimension value gives a size-1 matrix, which size checks such as
    // TPantoGraph::ApplyTransform treat as no transform.
    if (dimension != dim3D)
        return r;
    switch (axis) {
    case axisX: return MakeMatrix4x4({1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1});
    case axisY: return MakeMatrix4x4({c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1});
    case axisZ: return MakeMatrix4x4({c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    }
    return r;
}

THomogeneousMatrix ScaleMatrix(const THomogeneousVector& v)
{
    THomogeneousMatrix r;
    // For any size other than 3 or 4, the empty size-1 matrix comes back. Otherwise the diagonal
    // takes the vector's coordinates and the corner is 1, so MakeVector3D(2, 3, -1) doubles x,
    // triples y and flips z.
    if (v.size != 3 && v.size != 4)
        return r;
    r.size = v.size;
    for (int i = 1; i < v.size; ++i)
        r(i, i) = v[i];
    r(v.size, v.size) = 1.0;
    return r;
}

THomogeneousMatrix TranslateMatrix(const THomogeneousVector& v)
{
    if (v.size != 3 && v.size != 4)
        return THomogeneousMatrix{};
    THomogeneousMatrix r = Identity(v.size);
    // With row vectors the offset sits in the last row, so (x, y, 1) · M adds v[1] and v[2] to x
    // and y.
    for (int j = 1; j < v.size; ++j)
        r(v.size, j) = v[j];
    return r;
}

THomogeneousMatrix ViewTransformMatrix(TCoordinateKind kind, double a, double b, double c, double screenWidth,
                                       double screenHeight, double screenDistance)
{
    THomogeneousMatrix m;
    if (kind == ckSpherical) {
        // Since cos(a − π/2) = sin a and sin(a − π/2) = −cos a, this translation moves the eye
        // point (c·cos b·sin a, −c·cos b·cos a, c·sin b) to the origin.
        const double h = -c * std::cos(b);
        m = TranslateMatrix(MakeVector3D(std::cos(a - std::numbers::pi / 2) * h,
                                         std::sin(a - std::numbers::pi / 2) * h, -c * std::sin(b)));
    } else {
        m = TranslateMatrix(MakeVector3D(-a, -b, -c));
    }
    // A quarter turn about x maps (x, y, z) to (x, z, −y), so the scene's height becomes the
    // vertical screen axis and its y axis, negated, becomes the depth.
    m = MultiplyMatrices(m, RotateMatrix(dim3D, axisX, senseDirect, std::numbers::pi / 2));
    if (kind == ckSpherical) {
        m = MultiplyMatrices(m, RotateMatrix(dim3D, axisY, senseReverse, -a));
        m = MultiplyMatrices(m, RotateMatrix(dim3D, axisX, senseReverse, b));
    } else {
        // An eye on the z axis has no horizontal direction to turn towards.
        const double d1 = std::sqrt(a * a + b * b);
        if (d1 == 0.0)
            throw EMatrixError("View transform: eye on the z axis");
        // This turns about the vertical axis by the eye's horizontal direction (a, b)/d1. The next
        // matrix tilts by the elevation angle, with cosine d1/d2 and sine c/d2, where d2 is the
        // eye's distance; for example, eye (3, 4, 12) gives d1 = 5 and d2 = 13.
        m = MultiplyMatrices(m, MakeMatrix4x4({-b / d1, 0, a / d1, 0, 0, 1, 0, 0, -a / d1, 0, -b / d1, 0, 0, 0, 0, 1}));
        const double d2 = std::sqrt(c * c + d1 * d1);
        m = MultiplyMatrices(m, MakeMatrix4x4({1, 0, 0, 0, 0, d1 / d2, c / d2, 0, 0, -c / d2, d1 / d2, 0, 0, 0, 0, 1}));
    }
    // x and y are scaled by screenDistance over half the screen size, so width 800 and distance
    // 400 give an x factor of 1; z changes sign.
    return MultiplyMatrices(
        m, ScaleMatrix(MakeVector3D(screenDistance / (0.5 * screenWidth), screenDistance / (0.5 * screenHeight), -1)));
}

THomogeneousVector ToCartesian(TCoordinateKind kind, const THomogeneousVector& v)
{
    if (kind == ckCartesian)
        return v;
    THomogeneousVector r = v;
    // Only a 3-D vector is read as spherical. A 2-D spherical vector and every cylindrical one
    // take the polar formula below, which leaves z unchanged.
    if (v.size == 4 && kind == ckSpherical) {
        r[1] = v[1] * std::cos(v[2]) * std::sin(v[3]);
        r[2] = v[1] * std::sin(v[2]) * std::sin(v[3]);
        r[3] = v[1] * std::cos(v[3]);
        return r;
    }
    r[1] = v[1] * std::cos(v[2]);
    r[2] = v[1] * std::sin(v[2]);
    return r;
}

double AngleToRadians(double degrees) { return static_cast<double>(degrees * kDegToRad); }

} // namespace zx
