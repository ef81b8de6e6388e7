/*
 * Plane-geometry helpers on (a, b) pairs: two forms of a line through two points, intersections by
 * Cramer's rule, a point's distance from a line, bounding-box tests and arrow-head barbs in
 * integer screen points. IntersectLines and DistancePointToLine build on the K·a + M·b + N = 0
 * form of LineSlopeIntercept.
 */
#include "core/line_geometry.h"

#include "core/ellipsoid.h"
#include "core/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zx {
namespace {

// NaN becomes 0, and values beyond the int range are clamped to INT_MIN or INT_MAX before
// rounding.
int RoundClamped(long double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(RoundToInt(std::clamp(v, static_cast<long double>(INT_MIN), static_cast<long double>(INT_MAX))));
}

int Trunc(long double v) { return static_cast<int>(TruncTowardZero(v)); }

long double Radians(long double degrees) { return degrees * kDegToRad; }

} // namespace

// Gives A·a + B·b + C = 0 through both points. For example, (0, 0) and (2, 1) give A = 1, B = −2,
// C = 0.
void LineCoefficients(long double& A, long double& B, long double& C, long double a1, long double b1,
                      long double a2, long double b2)
{
    A = b2 - b1;
    B = a1 - a2;
    C = -(A * a1 + B * b1);
}

// Non-vertical lines get M = −1, so b = K·a + N; for example, (0, 1) and (2, 5) give K = 2, N = 1.
// Equal a values take the vertical form −a + a1 = 0, coincident points included.
void LineSlopeIntercept(long double& K, long double& M, long double& N, long double a1, long double b1,
                        long double a2, long double b2)
{
    if (a2 == a1) {
        K = -1.0L;
        M = 0.0L;
        N = a1;
        return;
    }
    K = (b2 - b1) / (a2 - a1);
    M = -1.0L;
    N = b1 - a1 * K;
}

void IntersectLines(long double& a, long double& b, bool& parallel, long double a11, long double b11,
                    long double a12, long double b12, long double a21, long double b21, long double a22,
                    long double b22)
{
    long double K1, M1, N1, K2, M2, N2;
    LineSlopeIntercept(K1, M1, N1, a11, b11, a12, b12);
    LineSlopeIntercept(K2, M2, N2, a21, b21, a22, b22);
    // D is zero when both slopes match or both lines are vertical, including coincident lines.
    // Example: b = 2a + 1 (K1 = 2, M1 = −1, N1 = 1) against a = 3 (K2 = −1, M2 = 0, N2 = 3) gives
    // D = −1, a = 3, b = 7.
    const long double D = K1 * M2 - K2 * M1;
    if (D == 0.0L) {
        a = b = 0.0L;
        parallel = true;
        return;
    }
    a = (-N1 * M2 + N2 * M1) / D;
    b = (-N2 * K1 + N1 * K2) / D;
    parallel = false;
}

void IntersectLinesRounded(int& a, int& b, bool& parallel, long double a11, long double b11, long double a12,
                           long double b12, long double a21, long double b21, long double a22, long double b22)
{
    long double ra = 0.0L, rb = 0.0L;
    IntersectLines(ra, rb, parallel, a11, b11, a12, b12, a21, b21, a22, b22);
    a = RoundClamped(ra);
    b = RoundClamped(rb);
}

void IntersectLineCoefficients(long double& a, long double& b, long double A1, long double B1, long double C1,
                               long double A2, long double B2, long double C2)
{
    // Parallel lines give a = b = 0, with no flag as IntersectLines has.
    const long double D = A1 * B2 - A2 * B1;
    if (D == 0.0L) {
        a = b = 0.0L;
        return;
    }
    a = (-C1 * B2 + C2 * B1) / D;
    b = (-C2 * A1 + C1 * A2) / D;
}

long double DistancePointToLine(long double pa, long double pb, long double a1, long double b1, long double a2,
                                long double b2)
{
    long double K, M, N;
    LineSlopeIntercept(K, M, N, a1, b1, a2, b2);
    // (K, M) is the line's normal, so this is the perpendicular distance. For example, point (5,
    // 0) from a = 3 gives |−5 + 3| / 1 = 2.
    return std::fabs(K * pa + M * pb + N) / std::sqrt(K * K + M * M);
}

bool PointInBoundingBox(long double pa, long double pb, long double a1, long double b1, long double a2,
                        long double b2)
{
    return std::min(a1, a2) <= pa && pa <= std::max(a1, a2) && std::min(b1, b2) <= pb && pb <= std::max(b1, b2);
}

bool PointInBoundingBoxInt(int pa, int pb, int a1, int b1, int a2, int b2)
{
    return std::min(a1, a2) <= pa && pa <= std::max(a1, a2) && std::min(b1, b2) <= pb && pb <= std::max(b1, b2);
}

bool PointWithinSegmentSpan(int a1, int b1, int a2, int b2, long double pa, long double pb)
{
    // The point's coordinates are first rounded to 0.001: 2.0006 gives 2.001.
    pa = TruncTowardZero(pa * 1000.0L + 0.5L) / 1000.0L;
    pb = TruncTowardZero(pb * 1000.0L + 0.5L) / 1000.0L;
    // The bounds are strict, but an axis on which the segment has no extent accepts any value.
    const bool withinA = a1 == a2 || (std::min(a1, a2) < pa && pa < std::max(a1, a2));
    const bool withinB = b1 == b2 || (std::min(b1, b2) < pb && pb < std::max(b1, b2));
    return withinA && withinB;
}

// Places barbs of length L at tip T of a shaft from F, each half the opening angle off the shaft.
// All barb offsets are truncated toward zero.
void ArrowHeadPoints(int L, ScreenPoint F, ScreenPoint T, long double openingDegrees, ScreenPoint& P1,
                     ScreenPoint& P2)
{
    const long double theta = Radians(openingDegrees);
    const long double h = theta / 2.0L;
    if (T.x == F.x) {
        const int s = Trunc(L * std::sin(h));
        const int c = Trunc(L * std::cos(h));
        const int back = T.y < F.y ? c : -c;
        P1 = {T.x + s, T.y + back};
        P2 = {T.x - s, T.y + back};
        return;
    }
    const long double pi = kPi;
    // atan, not atan2, gives alpha within (−90°, 90°), so the T.x < F.x tests pick the side F lies
    // on.
    const long double alpha = std::atan(static_cast<long double>(F.y - T.y) / static_cast<long double>(F.x - T.x));
    const long double gamma1 = T.x < F.x ? (pi - h) - alpha : h - alpha;
    P1 = {T.x - Trunc(L * std::cos(gamma1)), T.y + Trunc(L * std::sin(gamma1))};
    // For a horizontal shaft, the second barb mirrors the first across it.
    if (T.y == F.y) {
        P2 = {T.x - Trunc(L * std::cos(gamma1)), T.y - Trunc(L * std::sin(gamma1))};
    } else if (T.x < F.x) {
        const long double gamma2 = (pi + h) - alpha;
        P2 = {T.x - Trunc(L * std::cos(gamma2)), T.y + Trunc(L * std::sin(gamma2))};
    } else {
        // The first barb turned about the tip by the full opening angle.
        const long double dx = T.x - P1.x;
        const long double dy = T.y - P1.y;
        P2 = {T.x - Trunc(std::cos(theta) * dx - std::sin(theta) * dy),
              T.y - Trunc(std::sin(theta) * dx + std::cos(theta) * dy)};
    }
}

} // namespace zx
