#pragma once

// The positions of registered points in both systems the store keeps: WGS84
// from a file or typed degrees into S-JTSK, and an S-JTSK position picked on
// the map or read from a shapefile into WGS84.  Each fills the coordinates
// and their texts of one record.

#include "mapdata/user_points.h"

namespace zx {

// WGS84 → ETRS89 at the input epoch (height 450 m) → S-JTSK.  Fills
// latitude, longitude, X, Y, the WGS84 and ETRS89 angle texts; the Y and X
// texts with `decimals` decimals ("%10.3f" for file points, "%9.2f" typed).
void PlaceFromWgs84(JTSKUser& point, long double latitude, long double longitude, int decimals);

// The same conversion giving only S-JTSK X and Y (the data layers' drawing).
void Wgs84ToJtskPosition(long double latitude, long double longitude, long double& x, long double& y);

// S-JTSK with a normal height (0: the default height) → ETRS89 → WGS84 at
// the output epoch.  Fills X, Y, their texts ("%10.3f"), latitude,
// longitude and both pairs of angle texts.
void PlaceFromJtsk(JTSKUser& point, long double x, long double y, long double normalHeight);

// A position picked on the map: S-JTSK at the default height → ETRS89 → WGS84.
PendingPoint PendingFromJtsk(long double y, long double x);

// The republic's box that every point of the store lies in: 48.5..51.2 N,
// 12..19 E, bounds included.
bool InsideRepublicBox(long double latitude, long double longitude);

} // namespace zx
