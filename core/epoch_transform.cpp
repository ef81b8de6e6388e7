/*
 * Converts geodetic positions between ETRS89 on GRS80 and WGS84 by a chain of three steps. The
 * first is the geocentric conversion; the second is a seven-value Helmert step built for the
 * epoch; the third is the Bowring inverse on the target ellipsoid. The EpochA and EpochB wrappers
 * read settings.InputEpoch or settings.OutputEpoch at each call, so a change of the stored epoch
 * takes effect on the next point. The height functions build the same Helmert step and run it
 * through GeoChainHeight.
 */
#include "core/epoch_transform.h"

#include "core/ellipsoid.h"
#include "core/geographic_chain.h"
#include "core/settings.h"

namespace zx {

namespace {


// Milliarcseconds to radians in the published order of factors.
long double MasToRadians(long double mas) { return mas * 0.001L * (1.0L / 3600.0L) * kDegToRad; }

// A chain step that applies one parameter set.
auto HelmertStep(const HelmertParams& params) {
    // The lambda captures the parameters by value, so the set returned by a temporary call stays
    // alive for as long as GeoChain holds the step.
    return [params](long double& xo, long double& yo, long double& zo, long double x, long double y, long double z) {
        ApplyHelmert(params, xo, yo, zo, x, y, z);
    };
}

} // namespace

// ETRF2000 -> ITRF2000 after the EUREF memo (Boucher & Altamimi), reference epoch 2007.
HelmertParams HelmertEtrf2000ToItrf2000(long double epoch) {
    // The rotations grow linearly from their 2007 values. At epoch 2014.0, dt = 7 gives 0.081·7 +
    // 1.458 = 2.025, 0.49·7 + 8.82 = 12.25 and −(0.792·7 + 14.256) = −19.8 mas, about 9.8e-9,
    // 5.94e-8 and −9.6e-8 rad (1 mas ≈ 4.848e-9 rad).
    const long double dt = epoch - 2007.0L;
    return {MasToRadians(0.081L * dt + 1.458L), MasToRadians(0.49L * dt + 8.82L),
            MasToRadians(-(0.792L * dt + 14.256L)), 1.0L, -0.054L, -0.051L, 0.048L};
}

HelmertParams HelmertItrf2000ToEtrf2000(long double epoch) {
    // Every value except the scale 1 is the negation of the forward set at the same epoch.
    const long double dt = epoch - 2007.0L;
    return {MasToRadians(-(0.081L * dt + 1.458L)), MasToRadians(-(0.49L * dt + 8.82L)),
            MasToRadians(0.792L * dt + 14.256L), 1.0L, 0.054L, 0.051L, -0.048L};
}

void Etrs89ToWgs84AtEpoch(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                          long double hE, long double epoch) {
    GeoChain(kGrs80, HelmertStep(HelmertEtrf2000ToItrf2000(epoch)), kWgs84, GeoInverse::Bowring, 0, latW, lonW, hW,
             latE, lonE, hE);
}

void Wgs84ToEtrs89AtEpoch(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                          long double hW, long double epoch) {
    GeoChain(kWgs84, HelmertStep(HelmertItrf2000ToEtrf2000(epoch)), kGrs80, GeoInverse::Bowring, 0, latE, lonE, hE,
             latW, lonW, hW);
}

void Wgs84ToEtrs89EpochA(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                         long double hW) {
    Wgs84ToEtrs89AtEpoch(latE, lonE, hE, latW, lonW, hW, settings.InputEpoch);
}

void Wgs84ToEtrs89EpochB(long double& latE, long double& lonE, long double& hE, long double latW, long double lonW,
                         long double hW) {
    Wgs84ToEtrs89AtEpoch(latE, lonE, hE, latW, lonW, hW, settings.OutputEpoch);
}

void Etrs89ToWgs84EpochA(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                         long double hE) {
    Etrs89ToWgs84AtEpoch(latW, lonW, hW, latE, lonE, hE, settings.InputEpoch);
}

void Etrs89ToWgs84EpochB(long double& latW, long double& lonW, long double& hW, long double latE, long double lonE,
                         long double hE) {
    Etrs89ToWgs84AtEpoch(latW, lonW, hW, latE, lonE, hE, settings.OutputEpoch);
}

long double Wgs84ToEtrs89HeightEpochB(long double latW, long double lonW, long double hW) {
    return GeoChainHeight(kWgs84, HelmertStep(HelmertItrf2000ToEtrf2000(settings.OutputEpoch)), kGrs80, 0, latW, lonW,
                          hW);
}

long double Etrs89ToWgs84HeightEpochB(long double latE, long double lonE, long double hE) {
    return GeoChainHeight(kGrs80, HelmertStep(HelmertEtrf2000ToItrf2000(settings.OutputEpoch)), kWgs84, 0, latE, lonE,
                          hE);
}

} // namespace zx
