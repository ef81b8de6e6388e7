/*
 * Gives the distance in centimetres between two latitude/longitude positions in degrees: the
 * Vincenty result, replaced by a great-circle distance on a sphere of the GRS80 semi-major axis
 * when Vincenty reports more than 9999 m.
 */
#include "localparams/geo_distance.h"

#include "core/ellipsoid.h"
#include "core/krovak.h"
#include "core/vincenty_distance.h"

#include <algorithm>
#include <cmath>

namespace zx {

long double GeoDistanceCm(long double lat1, long double lat2, long double lon1, long double lon2)
{
    long double d = 0;
    VincentyDistance(1, d, lat1, lon1, lat2, lon2);
    if (d > 9999.0L) {
        const long double p1 = ToRadians(lat1), p2 = ToRadians(lat2);
        const long double c = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(ToRadians(lon1 - lon2));
        // Rounding can put the cosine a hair beyond ±1 for (anti)coincident points.
        d = std::acos(std::clamp(c, -1.0L, 1.0L)) * kGrs80.a;
    }
    return std::fabs(d * 100.0L);
}

} // namespace zx
