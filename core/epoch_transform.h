#pragma once

// ETRS89 (realisation ETRF2000, GRS80) <-> WGS84 (taken as ITRF2000, WGS84
// ellipsoid) at an epoch t in decimal years.  Angles in radians, heights in
// metres; outputs may be the same variables as the inputs.

#include "core/helmert.h"

namespace zx {

// The time-dependent sets (scale 0, so m = 1); every rotation is its rate
// times (t − 1989).
HelmertParams HelmertEtrf2000ToItrf2000(long double epoch);
HelmertParams HelmertItrf2000ToEtrf2000(long double epoch);

void Etrs89ToWgs84AtEpoch(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                          long double hE, long double epoch);
void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                          long double hW, long double epoch);

// At the epoch of the input data (settings.InputEpoch): WGS84 entering the system.
void Wgs84ToEtrs89EpochA(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                         long double hW);
// At the epoch of the output data (settings.OutputEpoch).
void Wgs84ToEtrs89EpochB(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                         long double hW);
void Etrs89ToWgs84EpochA(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                         long double hE);
// Every WGS84 result the system shows or writes.
void Etrs89ToWgs84EpochB(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                         long double hE);
// The height outputs alone of Wgs84ToEtrs89EpochB and Etrs89ToWgs84EpochB, to
// the last bit, for callers that want no position.
long double Wgs84ToEtrs89HeightEpochB(long double latW, long double lonW, long double hW);
long double Etrs89ToWgs84HeightEpochB(long double latE, long double lonE, long double hE);

} // namespace zx
