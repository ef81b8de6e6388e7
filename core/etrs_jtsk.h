#pragma once

// ETRS89 <-> S-JTSK and S-JTSK/05, following settings.LocalParamMode at each
// call: 0 the standard sets through S-JTSK/05 and the correction grids,
// 1 the local S-JTSK sets straight to S-JTSK, 2 the local S-JTSK/05 sets.
// Latitudes and longitudes in degrees east of Greenwich unless said; heights
// and coordinates in metres; H is a normal (Bpv) height, h ellipsoidal.

#include "core/geocentric.h"

namespace zx {

// h: the ETRS89 ellipsoidal height (callers without one pass settings.DefaultHeight).
void Etrs89ToJtsk(long double& x, long double& y, long double latitude, long double longitude, long double height);
// Also Hbpv = h − CR2005 quasigeoid.
void Etrs89ToJtskBpv(long double& x, long double& y, long double& hBpv, long double latitude, long double longitude,
                     long double height);
// Mode 0 the standard set, any other mode the local S-JTSK/05 set.
void Etrs89ToJtsk05(long double& x05, long double& y05, long double latitude, long double longitude,
                    long double height);
// As Etrs89ToJtsk, but S-JTSK/05 is taken to S-JTSK by the offsets alone.
void Etrs89ToJtskNoGrid(long double& x, long double& y, long double latitude, long double longitude,
                        long double height);
// Both of the above from one pass through the datum chain.
void Etrs89ToJtskWithAndWithoutGrid(long double& x, long double& y, long double& xNoGrid, long double& yNoGrid,
                                    long double latitude, long double longitude, long double height);
// Their common first part, for a caller that needs the grid's result for only
// some positions: S-JTSK/05 of the position, taken on by Jtsk05ToJtsk (with
// the grid) or Jtsk05ToJtskOffsetOnly (without it); false in the local mode 1,
// whose set maps straight to S-JTSK: x05, y05 are then both results.
bool Etrs89ToJtsk05Step(long double& x05, long double& y05, long double latitude, long double longitude,
                        long double height);

// First pass of S-JTSK -> ETRS89: the Bessel ellipsoidal height of the point
// with normal height H at the S-JTSK/05 pair.
void Jtsk05ToEtrs89(long double& hBessel, long double x05, long double y05, long double normalHeight);

// The steps of S-JTSK -> ETRS89 that do not depend on the height: the
// S-JTSK/05 pair through the correction grids and its Bessel position.  One
// point converted at several heights (the S-42 method 5 at the default height,
// the point itself at its own) takes them once.
struct JtskChainStart {
    long double x = 0.0L, y = 0.0L;      // S-JTSK
    long double x05 = 0.0L, y05 = 0.0L;  // S-JTSK/05
    long double besselLatitude = 0.0L;   // of the S-JTSK/05 pair, degrees
    long double besselLongitude = 0.0L;  // east of Greenwich, degrees
    // That Bessel position (on the stored e²) for the geocentric steps, which
    // run at two heights or more.
    GeoToXyzBasis bessel;
};
// Leaves jtskChain.LastJtsk05X/Y.
JtskChainStart StartJtskToEtrs89(long double x, long double y);

// S-JTSK with normal height H -> ETRS89 in two passes; leaves
// jtskChain.BesselHeightAddend and jtskChain.LastJtsk05X/Y.  JtskToEtrs89Geo
// gives h as the datum step gives it, JtskBpvToEtrs89 as H + CR2005.
void JtskToEtrs89Geo(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                     long double normalHeight);
void JtskBpvToEtrs89(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                     long double normalHeight);
// The same from a started point; leaves jtskChain.BesselHeightAddend.
void JtskToEtrs89Geo(long double& latitude, long double& longitude, long double& height, const JtskChainStart& start,
                     long double normalHeight);
void JtskBpvToEtrs89(long double& latitude, long double& longitude, long double& height, const JtskChainStart& start,
                     long double normalHeight);

// S-JTSK -> WGS84 by the fixed set alone (no grid, polynomial or local set);
// latitude and longitude in radians.  For terrain look-ups.
void JtskToWgs84Geo(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                    long double normalHeight);

} // namespace zx
