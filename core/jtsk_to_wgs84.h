#pragma once

// S-JTSK at a normal height -> ETRS89 -> WGS84 at the output epoch, for the
// tools that place a plane point on WGS84 maps, services and files: the full
// chain (correction grids, local-parameter mode, epoch step), unlike the fixed
// set of JtskToWgs84Geo.  Tools without a height of the point pass
// settings.DefaultHeight.

namespace zx {

// Both geographic positions of the point, degrees (longitudes east of Greenwich).
struct JtskOnWgs84 {
    long double etrs89Latitude = 0.0L;
    long double etrs89Longitude = 0.0L;
    long double wgs84Latitude = 0.0L;
    long double wgs84Longitude = 0.0L;
};

// Leaves what JtskToEtrs89Geo leaves in jtskChain.
JtskOnWgs84 JtskToWgs84(long double x, long double y, long double normalHeight);

} // namespace zx
