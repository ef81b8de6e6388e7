#pragma once

// Plane line geometry of the sheet frames, the hull code and the measuring
// tools.  A point is (a, b): its first and second coordinate as the caller
// passes them.

namespace zx {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A·a + B·b + C = 0 through both points.
void LineCoefficients(long double& A, long double& B, long double& C, long double a1, long double b1,
                      long double a2, long double b2);

// K·a + M·b + N = 0 with M = −1 (b = K·a + N), or (−1, 0, a1) for a line of
// constant a.  The common line form of the sheet geometry.
void LineSlopeIntercept(long double& K, long double& M, long double& N, long double a1, long double b1,
                        long double a2, long double b2);

// Intersection of the line through (a11, b11), (a12, b12) with the line
// through (a21, b21), (a22, b22); parallel lines give (0, 0) and the flag.
void IntersectLines(long double& a, long double& b, bool& parallel, long double a11, long double b11,
                    long double a12, long double b12, long double a21, long double b21, long double a22,
                    long double b22);

// The same, rounded half to even; a point beyond the integer range (lines
// nearly parallel) is clamped to that range.
void IntersectLinesRounded(int& a, int& b, bool& parallel, long double a11, long double b11, long double a12,
                           long double b12, long double a21, long double b21, long double a22, long double b22);

// Intersection of A1·a + B1·b + C1 = 0 and A2·a + B2·b + C2 = 0; (0, 0) when
// the lines are parallel.
void IntersectLineCoefficients(long double& a, long double& b, long double A1, long double B1, long double C1,
                               long double A2, long double B2, long double C2);

// Perpendicular (unsigned) distance of (pa, pb) from the line through two points.
long double DistancePointToLine(long double pa, long double pb, long double a1, long double b1, long double a2,
                                long double b2);

// Inside or on the box with corners (a1, b1) and (a2, b2).
bool PointInBoundingBox(long double pa, long double pb, long double a1, long double b1, long double a2,
                        long double b2);
bool PointInBoundingBoxInt(int pa, int pb, int a1, int b1, int a2, int b2);

// The point (rounded to 0.001) lies strictly within the segment's span in
// each coordinate in which the segment has any extent.
bool PointWithinSegmentSpan(int a1, int b1, int a2, int b2, long double pa, long double pb);

// The two barb ends of an arrow head of barb length L at tip T of a line from
// F; the barbs make half of openingDegrees with the line back to F, one on
// each side.  Screen coordinates (y grows downwards).
void ArrowHeadPoints(int L, ScreenPoint F, ScreenPoint T, long double openingDegrees, ScreenPoint& P1,
                     ScreenPoint& P2);

} // namespace zx
