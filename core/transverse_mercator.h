#pragma once

#include <string>

namespace zx {

// Transverse Mercator on WGS84 (Ellipsoid 1, UTM) or GRS80 (Ellipsoid 2,
// ETRS-TMzn): scale 0.9996 on the central meridian 6·zone − 183°, false
// easting 500000 m, no false northing (southern points get negative
// northings).
//
// Zone 0 picks the zone of the longitude.  ZoneText is the zone number
// followed by "U" whatever the latitude.  Angles in degrees, lengths in
// metres.  Returns false, with NaN coordinates and an empty ZoneText, for an
// unknown ellipsoid, a latitude outside ±90°, a longitude outside ±180°, a
// point more than 90° of longitude from the central meridian or farther from
// it than the series hold (about 11500 km at the equator, |η| > 1.8), or
// input that is not finite.
bool GeographicToTransverseMercator(int Ellipsoid, int Zone, long double& Easting, long double Latitude,
                                    long double Longitude, long double& Northing, std::string& ZoneText);

// The zone is the leading integer of ZoneText (blanks skipped, a sign
// allowed, anything after it such as a band letter ignored), so "33" and
// "33U" are the same.  Longitude comes back in [−180, 180).  Returns false,
// with NaN angles, for an unknown ellipsoid, a text without a zone number, a
// point beyond the reach of the series (as for the forward step), a northing
// beyond the far side of the pole (half a meridian from the equator) or input
// that is not finite.
bool TransverseMercatorToGeographic(const std::string& ZoneText, int Ellipsoid, long double& Latitude,
                                    long double Easting, long double Northing, long double& Longitude);

} // namespace zx
