#pragma once

// WGS84 -> ETRS89 at an epoch for a position whose sines and cosines are
// already known: the WGS84 sheet corners are converted at every point's own
// height, so their position part is worth keeping between points.

#include "core/geocentric.h"
#include "core/helmert.h"

namespace zx {

// Wgs84ToEtrs89AtEpoch of the position of `wgs` (GeoToXyzBasisOf(kWgs84, φ, λ))
// at height hW, to the last bit.  Radians and metres.
void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, const GeoToXyzBasis& wgs,
                          long double hW, long double epoch);
// The same with the parameters of its Helmert step at the epoch,
// HelmertItrf2000ToEtrf2000(epoch), computed by the caller once for many corners.
void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, const GeoToXyzBasis& wgs,
                          long double hW, const HelmertParams& itrfToEtrf);

} // namespace zx
