#pragma once

// Datum changes of geographic coordinates: geographic on the source ellipsoid
// -> geocentric -> seven-parameter step -> geographic on the target
// ellipsoid, plus a small height addend on some chains.  Arguments: outputs
// (φ, λ, h) first, then the inputs; radians and metres.  An output may be the
// same variable as an input.

#include "core/geocentric.h"

namespace zx {

// WGS84/S-JTSK first pair (Bowring inverse).
void Wgs84ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h);
void BesselToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h);

// WGS84 <-> S-42 through Bessel.
void Wgs84ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                   long double h);
void S42ToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                   long double h);

// A pure change of ellipsoid, GRS80 -> WGS84.
void Grs80ToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h);

// WGS84/S-JTSK second pair; WGS84 is carried on GRS80 axes.
void BesselToWgs84GeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h);
void Wgs84ToBesselGeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h);

// The height outputs alone of Wgs84ToBesselGeoJ05 and Wgs84ToS42Geo, to the
// last bit, for callers that want no position: without its arc tangents.
long double Wgs84ToBesselHeightJ05(long double lat, long double lon, long double h);
// The same of a position given by its sines and cosines.
long double Wgs84SinesToBesselHeightJ05(const GeoSines& position, long double h);
long double Wgs84ToS42Height(long double lat, long double lon, long double h);

// ETRS89/S-JTSK standard pair: stored e² on both ellipsoids, iterative inverse.
void Etrs89ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h);
// Etrs89ToBesselGeo with the Bessel latitude given by its sine, as the Křovák
// projection takes it.
void Etrs89ToBesselSine(long double& sinLatOut, long double& lonOut, long double lat, long double lon, long double h);
void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h);
// BesselToEtrs89Geo of a position wanted at several heights, by its basis
// GeoToXyzBasisOf(kBesselStoredE2, lat, lon): the same results to the last bit.
void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, const GeoToXyzBasis& basis,
                       long double h);
// The same also giving the ETRS89 position's sines and cosines.
void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, GeoSines& positionOut,
                       const GeoToXyzBasis& basis, long double h);

// The same with the user's local sets (selector 1 S-JTSK, otherwise S-JTSK/05).
void Etrs89ToBesselGeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h);
void BesselToEtrs89GeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h);

// S-42/ETRS89 pair.
void S42ToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h);
void Etrs89ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h);

// S-JTSK/S-42 pair.
void BesselToS42GeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h);
void S42ToBesselGeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h);

} // namespace zx
