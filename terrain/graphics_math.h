#pragma once

// The linear algebra of the 3D terrain view: homogeneous 2-D and 3-D row
// vectors, 3 × 3 and 4 × 4 transforms, their products, the elementary
// rotations, scalings and translations and the viewing transform that puts an
// eye in front of the scene.  A point is transformed as p' = p · M, so a chain
// A, then B, then C is the product A · B · C.  All arithmetic is in double,
// angles in radians; every result is a new value.
//
// After Foley, van Dam et al., "Computer Graphics", ch. 5 (homogeneous row
// vectors) and the viewing pipeline of ch. 6.

#include <array>
#include <stdexcept>
#include <string>

namespace zx {

class EVectorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EMatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Size 3 is a 2-D point (x, y, w), size 4 a 3-D point (x, y, z, w); size 1
// marks a missing point.  Elements are indexed from 1, as the formulas write them.
struct THomogeneousVector {
    int size = 1;
    std::array<double, 4> e{};
    double& operator[](int i) { return e[static_cast<std::size_t>(i - 1)]; }
    double operator[](int i) const { return e[static_cast<std::size_t>(i - 1)]; }
};

// Size 3 uses rows and columns 1..3, size 4 all of them; indexed [row, column] from 1.
struct THomogeneousMatrix {
    int size = 1;
    std::array<std::array<double, 4>, 4> m{};
    double& operator()(int row, int column) { return m[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]; }
    double operator()(int row, int column) const
    {
        return m[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
};

enum TDimension { dim2D = 0, dim3D = 1 };
enum TRotationAxis { axisX = 0, axisY = 1, axisZ = 2 };
// senseReverse negates the angle.
enum TRotationSense { senseDirect = 0, senseReverse = 1 };
enum TCoordinateKind { ckCartesian = 0, ckSpherical = 1, ckCylindrical = 2 };

// Results of the products below this magnitude become exact zeros; 1e-6
// unless set otherwise.
void SetZeroTolerance(double tolerance);
double ZeroIfTiny(double x);

THomogeneousVector MakeVector2D(double x, double y);
THomogeneousVector MakeVector3D(double x, double y, double z);
// Sizes 3 or 4 and equal, else EVectorError; the homogeneous element stays 1.
THomogeneousVector AddVectors(const THomogeneousVector& a, const THomogeneousVector& b);
// v · m without division by the homogeneous element; sizes equal, else EMatrixError.
THomogeneousVector TransformVector(const THomogeneousVector& v, const THomogeneousMatrix& m);

THomogeneousMatrix MakeMatrix3x3(double m11, double m12, double m13, double m21, double m22, double m23, double m31,
                                 double m32, double m33);
THomogeneousMatrix MakeMatrix4x4(const std::array<double, 16>& rowByRow);
// Sizes equal, else EMatrixError.
THomogeneousMatrix MultiplyMatrices(const THomogeneousMatrix& a, const THomogeneousMatrix& b);

// Turns a row vector by −angle about the axis (right-handed); in 2-D only
// about axisZ, else EMatrixError.  Quarter turns give exact zeros and ones.
THomogeneousMatrix RotateMatrix(TDimension dimension, TRotationAxis axis, TRotationSense sense, double angle);
THomogeneousMatrix ScaleMatrix(const THomogeneousVector& v);
THomogeneousMatrix TranslateMatrix(const THomogeneousVector& v);

// The viewing transform of an eye at (a, b, c): cartesian, or spherical with
// a the azimuth, b the elevation and c the distance.  The eye then looks at
// the origin, which lands on the viewing axis at the eye's distance; the
// central projection (x/z, y/z) puts it at the window centre.  A cartesian
// eye on the z axis has no horizontal direction: EMatrixError.
THomogeneousMatrix ViewTransformMatrix(TCoordinateKind kind, double a, double b, double c, double screenWidth,
                                       double screenHeight, double screenDistance);

// Spherical (r, θ, φ with φ from the z axis) or cylindrical / polar (r, θ[, z])
// to cartesian; a cartesian vector is copied.
THomogeneousVector ToCartesian(TCoordinateKind kind, const THomogeneousVector& v);

double AngleToRadians(double degrees);

} // namespace zx
