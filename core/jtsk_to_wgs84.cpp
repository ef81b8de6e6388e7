/*
 * Carries a plane point to ETRS89 degrees and ellipsoidal height, then through the epoch step to
 * WGS84, returning both positions in degrees. The heights are dropped.
 */
#include "core/jtsk_to_wgs84.h"

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"

namespace zx {

JtskOnWgs84 JtskToWgs84(long double x, long double y, long double normalHeight)
{
    JtskOnWgs84 p;
    long double hE = 0.0L;
    JtskToEtrs89Geo(p.etrs89Latitude, p.etrs89Longitude, hE, x, y, normalHeight);
    long double latW = 0.0L, lonW = 0.0L, hW = 0.0L;
    // The epoch step takes and gives radians.
    Etrs89ToWgs84EpochB(latW, lonW, hW, p.etrs89Latitude * kDegToRad, p.etrs89Longitude * kDegToRad, hE);
    p.wgs84Latitude = latW * kRadToDeg;
    p.wgs84Longitude = lonW * kRadToDeg;
    return p;
}

} // namespace zx
