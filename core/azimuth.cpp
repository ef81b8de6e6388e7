#include "core/azimuth.h"

#include "core/ellipsoid.h"
#include "core/line_geometry.h"
#include "core/rounding.h"
#include "core/trig.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zx {

namespace {

constexpr long double kEarthRadiusKm = 6371.0L;

constexpr std::array<const char*, 16> kCompassNames{"S", "SSV", "SV", "VSV", "V", "VJV", "JV", "JJV",
                                                    "J", "JJZ", "JZ", "ZJZ", "Z", "ZSZ", "SZ", "SSZ"};

// One edge of a drawn polygon, from (s1, t1) to (s2, t2).
struct Edge {
    int s1, t1, s2, t2;
    bool IsPoint() const { return s1 == s2 && t1 == t2; }
};

// Exact for every pair of int coordinates: differences need 33 bits, their
// products and sums fewer than 67.
using Wide = __int128;

// Whether f lies on the line of e and shares a stretch of positive length
// with e, whatever the two edges' lengths and directions.
bool RunAlongEachOther(const Edge& e, const Edge& f)
{
    const Wide du = Wide{e.s2} - e.s1, dv = Wide{e.t2} - e.t1;
    const auto cross = [&](int s, int t) { return du * (Wide{t} - e.t1) - dv * (Wide{s} - e.s1); };
    if (cross(f.s1, f.t1) != 0 || cross(f.s2, f.t2) != 0)
        return false;
    // Positions of f's ends along e, e itself spanning 0..|e|².
    const auto along = [&](int s, int t) { return du * (Wide{s} - e.s1) + dv * (Wide{t} - e.t1); };
    const Wide p1 = along(f.s1, f.t1), p2 = along(f.s2, f.t2);
    const Wide lo = std::max<Wide>(0, std::min(p1, p2));
    const Wide hi = std::min<Wide>(du * du + dv * dv, std::max(p1, p2));
    return lo < hi;
}

} // namespace

std::string CompassName(long double azimuth)
{
    if (!std::isfinite(azimuth))
        return {};
    azimuth = std::fmod(azimuth, 360.0L);
    if (azimuth < 0.0L)
        azimuth += 360.0L;
    long double a = RoundHalfEven(azimuth) + 11.25L;
    if (a >= 360.0L)
        a -= 360.0L;
    const int sector = std::clamp(static_cast<int>(a / 22.5L), 0, 15);
    return kCompassNames[sector];
}

// Initial course of the great circle, tan α = sin Δλ / (cos φ1·tan φ2 − sin φ1·cos Δλ).
void AzimuthAndCompass(long double& azimuth, std::string& name, long double lat1, long double lon1,
                       long double lat2, long double lon2)
{
    const long double phi1 = lat1 * kDegToRad, phi2 = lat2 * kDegToRad;
    const long double d = (lon1 - lon2) * kDegToRad;
    const long double P = Cos(phi1) * std::tan(phi2);
    const long double Q = Sin(phi1) * Cos(d);
    long double alpha = 0.0L;
    // For one point P and Q differ only by rounding, which would pick 0 or 180 at random.
    const bool samePoint = lat1 == lat2 && lon1 == lon2;
    if (!samePoint && Q < P)
        alpha = -std::atan(Sin(d) / (P - Q)) / kDegToRad;
    else if (!samePoint && Q > P)
        alpha = 180.0L - std::atan(Sin(d) / (P - Q)) / kDegToRad;
    alpha = std::fmod(alpha, 360.0L);
    if (alpha < 0.0L)
        alpha += 360.0L;
    azimuth = RoundHalfEven(alpha);
    name = CompassName(azimuth);
}

// Destination on a sphere from the spherical law of cosines (e.g. Williams, Aviation Formulary).
void SphereDestination(long double& lat2, long double& lon2, long double lat1, long double lon1,
                       long double distanceKm, long double azimuth)
{
    const long double delta = distanceKm / kEarthRadiusKm;
    const long double theta = azimuth * kDegToRad;
    const long double phi1 = lat1 * kDegToRad;
    // Rounding can push the sine a hair past ±1 at the poles, where asin has no value.
    const long double sinPhi2 = Sin(phi1) * Cos(delta) + Cos(phi1) * Sin(delta) * Cos(theta);
    const long double phi2 = std::asin(std::clamp(sinPhi2, -1.0L, 1.0L));
    const long double lambda2 = lon1 * kDegToRad + std::atan2(Sin(theta) * Sin(delta) * Cos(phi1),
                                                              Cos(delta) - Sin(phi1) * Sin(phi2));
    lat2 = phi2 / kDegToRad;
    lon2 = lambda2 / kDegToRad;
}

bool CheckPolygonIntersections(int n, std::span<const int> U, std::span<const int> V, std::string& message)
{
    n = static_cast<int>(std::min<long long>({n, static_cast<long long>(U.size()), static_cast<long long>(V.size())}));
    const auto edge = [&](int k) { return Edge{U[k], V[k], U[k + 1], V[k + 1]}; };
    for (int i = 0; i <= n - 2; ++i) {
        const Edge ei = edge(i);
        // A repeated vertex (double click) makes an edge of no length, which can neither cross nor overlap.
        if (ei.IsPoint())
            continue;
        for (int j = i + 1; j <= n - 2; ++j) {
            const Edge ej = edge(j);
            if (ej.IsPoint())
                continue;
            if (RunAlongEachOther(ei, ej)) {
                message = kPolygonLinesOverlap;
                return false;
            }
            long double s, t;
            bool parallel;
            IntersectLines(s, t, parallel, ei.s1, ei.t1, ei.s2, ei.t2, ej.s1, ej.t1, ej.s2, ej.t2);
            if (!parallel && PointWithinSegmentSpan(ei.s1, ei.t1, ei.s2, ei.t2, s, t) &&
                PointWithinSegmentSpan(ej.s1, ej.t1, ej.s2, ej.t2, s, t)) {
                message = kPolygonLinesCross;
                return false;
            }
        }
    }
    return true;
}

} // namespace zx
