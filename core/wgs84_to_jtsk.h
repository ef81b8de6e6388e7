#pragma once

// WGS84 at the input epoch -> ETRS89 -> S-JTSK, for positions that enter from
// WGS84 maps, files and services without a height of their own: the caller
// names the ellipsoidal height it takes for them.  The full chain (epoch step,
// local-parameter mode, correction grids) at that height.

namespace zx {

// The ETRS89 position (degrees, longitude east of Greenwich) and the S-JTSK pair.
struct Wgs84OnJtsk {
    long double etrs89Latitude = 0.0L;
    long double etrs89Longitude = 0.0L;
    long double x = 0.0L;
    long double y = 0.0L;
};

// latitude, longitude: WGS84 degrees; wgs84Height: ellipsoidal, metres.
Wgs84OnJtsk Wgs84ToJtsk(long double latitude, long double longitude, long double wgs84Height);

} // namespace zx
