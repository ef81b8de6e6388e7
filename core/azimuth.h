#pragma once

// Great-circle azimuth with its 16-point Czech compass name, the destination
// on a sphere, and the self-overlap check of a polygon drawn on a map.

#include <span>
#include <string>

namespace zx {

// 16-point compass name ("S", "SSV", ... "SSZ"; S north, V east, J south,
// Z west) of an azimuth in degrees, taken to the whole degree.  Azimuths
// outside 0..360 are reduced into it; a non-finite azimuth has no name ("").
std::string CompassName(long double azimuth);

// Initial azimuth from point 1 to point 2 (degrees, latitude then longitude)
// rounded to the whole degree, 0..360 (from 359.5 up it is 360), and its
// compass name.  Coinciding points give 0.
void AzimuthAndCompass(long double& azimuth, std::string& name, long double lat1, long double lon1,
                       long double lat2, long double lon2);

// Point reached from (lat1, lon1) after distanceKm along azimuth (degrees) on a
// sphere of radius 6371 km.
void SphereDestination(long double& lat2, long double& lon2, long double lat1, long double lon1,
                       long double distanceKm, long double azimuth);

inline constexpr const char* kPolygonLinesOverlap = "Polygon není korektně definován!\n(linie se prolínají)";
inline constexpr const char* kPolygonLinesCross = "Polygon není korektně definován!\n(linie se protínají)";

// Whether the path of n vertices (U[k], V[k]) — edge k joins vertex k and
// k + 1, a closed polygon repeats its first vertex — neither crosses itself
// nor runs along itself.  On failure message receives the text to show the
// user (kPolygonLinesCross or kPolygonLinesOverlap).  Vertices beyond the
// shorter array are not read.
bool CheckPolygonIntersections(int n, std::span<const int> U, std::span<const int> V, std::string& message);

} // namespace zx
