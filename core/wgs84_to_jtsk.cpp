/*
 * Converts the WGS84 degrees to radians for the epoch step to ETRS89, stores its result in
 * degrees, and passes those degrees with the step's height to Etrs89ToJtsk for x and y.
 */
#include "core/wgs84_to_jtsk.h"

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"

namespace zx {

Wgs84OnJtsk Wgs84ToJtsk(long double latitude, long double longitude, long double wgs84Height)
{
    Wgs84OnJtsk p;
    long double latE = 0.0L, lonE = 0.0L, hE = 0.0L;
    Wgs84ToEtrs89EpochA(latE, lonE, hE, latitude * kDegToRad, longitude * kDegToRad, wgs84Height);
    p.etrs89Latitude = latE * kRadToDeg;
    p.etrs89Longitude = lonE * kRadToDeg;
    Etrs89ToJtsk(p.x, p.y, p.etrs89Latitude, p.etrs89Longitude, hE);
    return p;
}

} // namespace zx
