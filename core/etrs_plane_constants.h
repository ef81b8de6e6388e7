#pragma once

#include "core/ellipsoid.h"

#include <cmath>
#include <limits>

// The pan-European ETRS89 plane systems ETRS-LAEA and ETRS-LCC on GRS80, with
// the constants as the system states them (angles in radians).

namespace zx::etrs_plane {

inline constexpr long double kE2 = 0.006694380022985864L;       // first eccentricity squared
inline constexpr long double kLat0 = 0.907571211037051378L;     // 52°
inline constexpr long double kLon0 = 0.17453292519943295732L;   // 10°
// What the outputs hold while a conversion has not succeeded.
inline constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// A geographic position in radians that the projections can take: the
// latitude within the poles, the longitude within ±180° (a hair of rounding
// allowed at both, for values converted from degrees).
inline bool IsGeographicPosition(long double latitude, long double longitude)
{
    constexpr long double slack = 1e-15L;
    return latitude >= -kPi / 2 - slack && latitude <= kPi / 2 + slack && longitude >= -kPi - slack &&
           longitude <= kPi + slack;
}

// A longitude in radians reduced into (−180°, 180°].  Within ±180° the
// remainder is the longitude itself, without the library's call.
inline long double ReducedLongitude(long double longitude)
{
    const long double r = std::fabs(longitude) < kPi ? longitude : std::remainder(longitude, 2.0L * kPi);
    return r == -kPi ? kPi : r;
}

// Hands a computed plane position out only when both parts are finite; the
// outputs keep what they held otherwise.
inline bool StoreFinitePosition(long double& Northing, long double& Easting, long double northing, long double easting)
{
    if (!std::isfinite(northing) || !std::isfinite(easting))
        return false;
    Northing = northing;
    Easting = easting;
    return true;
}

} // namespace zx::etrs_plane
