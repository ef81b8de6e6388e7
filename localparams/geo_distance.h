#pragma once

// The distance of two ETRS89 positions in centimetres: Vincenty on GRS80, the
// sphere of radius 6378137 m where Vincenty fails or gives more than 9999 m.

namespace zx {

// Degrees; the result is never negative.
long double GeoDistanceCm(long double lat1, long double lat2, long double lon1, long double lon2);

} // namespace zx
