#pragma once

// Synthetic identical points for the estimator tests: geocentric points of a
// patch of the republic and their images under a known transformation.

#include "core/ellipsoid.h"
#include "core/geocentric.h"
#include "localparams/helmert7_estimator.h"

#include <random>
#include <vector>

namespace zx::test {

constexpr long double kArcSecond = kDegToRad / 3600.0L;

// n points spread over about spanKm around 49.8° N, 15.4° E, heights 200–700 m.
inline std::vector<Xyz> PatchPoints(int n, long double spanKm, unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(-0.5, 0.5);
    const long double degreesPerKm = 1.0L / 111.0L;
    std::vector<Xyz> points;
    for (int i = 0; i < n; ++i) {
        const long double lat = 49.8L + unit(random) * spanKm * degreesPerKm;
        const long double lon = 15.4L + unit(random) * spanKm * degreesPerKm / 0.64L;
        const long double h = 450.0L + unit(random) * 500.0L;
        Xyz p;
        GeoToXyz(kGrs80, p.x, p.y, p.z, lat * kArcSecond * 3600, lon * kArcSecond * 3600, h);
        points.push_back(p);
    }
    return points;
}

inline std::vector<Xyz> Transformed(const Helmert7Params& params, const std::vector<Xyz>& source)
{
    std::vector<Xyz> target;
    for (const Xyz& s : source)
        target.push_back(TransformHelmert7(params, s));
    return target;
}

// A set of the size the S-JTSK sets have.
inline Helmert7Params TypicalSet()
{
    return {-572.213L, -85.334L, -461.940L, 4.9732L * kArcSecond, 1.5290L * kArcSecond, 5.2484L * kArcSecond,
            1.0L - 3.5393e-6L};
}

} // namespace zx::test
