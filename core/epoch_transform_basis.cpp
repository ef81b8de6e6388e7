#include "core/epoch_transform_basis.h"

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/helmert.h"

namespace zx {

// The steps of the chain Wgs84ToEtrs89AtEpoch runs, in its order, with the
// geocentric step taken from the basis.
void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, const GeoToXyzBasis& wgs,
                          long double hW, long double epoch)
{
    Wgs84ToEtrs89AtEpoch(latE, lonE, hE, wgs, hW, HelmertItrf2000ToEtrf2000(epoch));
}

void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, const GeoToXyzBasis& wgs,
                          long double hW, const HelmertParams& itrfToEtrf)
{
    long double x, y, z;
    GeoToXyz(kWgs84, wgs, x, y, z, hW);
    ApplyHelmert(itrfToEtrf, x, y, z, x, y, z);
    XyzToGeoBowring(kGrs80, latE, lonE, hE, x, y, z);
    hE += 0.0L;  // the chain's height addend
}

} // namespace zx
