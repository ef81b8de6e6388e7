#pragma once

// Sheet sides as lines K·X + M·Y + N = 0 (core/line_geometry.h, X first), for
// the readings on a sheet and the points from readings.

#include "core/line_geometry.h"
#include "sheets/sheet_quad.h"

#include <cmath>

namespace zx::sheet_lines {

struct Line {
    long double K = 0.0L, M = 0.0L, N = 0.0L;
    long double Norm() const { return std::sqrt(K * K + M * M); }
    long double Distance(long double Y, long double X) const { return (K * X + M * Y + N) / Norm(); }
};

// The side through a and b.
inline Line SideLine(const PlanePoint& a, const PlanePoint& b)
{
    Line line;
    LineSlopeIntercept(line.K, line.M, line.N, a.X, a.Y, b.X, b.Y);
    return line;
}

inline PlanePoint Intersect(const Line& a, const Line& b)
{
    PlanePoint p;
    IntersectLineCoefficients(p.X, p.Y, a.K, a.M, a.N, b.K, b.M, b.N);
    return p;
}

} // namespace zx::sheet_lines
