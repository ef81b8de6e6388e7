/*
 * Applies seven-parameter similarity transformations to geocentric X, Y, Z coordinates between the
 * WGS84/ETRS89, Bessel and Krasovskij frames. Fixed parameter sets are built at compile time from
 * rotations in arc seconds, and each named wrapper passes one set to ApplyHelmert. HelmertLocal
 * instead takes its rotations, scale offset and translations from the records in localParams,
 * chosen by a selector and a direction. HelmertIdentity has the same signature and copies its
 * input unchanged.
 */
#include "core/helmert.h"

#include "core/ellipsoid.h"
#include "core/local_param_sets.h"

namespace zx {

namespace {

// The sets are published with rotations in arc seconds; each is stored as
// seconds·π/648000.
constexpr long double kRadiansPerArcSecond = kDegToRad / 3600.0L;

constexpr HelmertParams FromArcSeconds(long double rx, long double ry, long double rz, long double m, long double tx,
                                       long double ty, long double tz) {
    // Only the three rotations are converted; the scale factor and the translations in metres pass
    // through as given.
    return {rx * kRadiansPerArcSecond, ry * kRadiansPerArcSecond, rz * kRadiansPerArcSecond, m, tx, ty, tz};
}

constexpr HelmertParams kWgs84ToBessel =
    FromArcSeconds(4.99819L, 1.58669L, 5.2613L, 0.99999635L, -570.83L, -85.668L, -462.843L);
// This reverse set flips the sign of every rotation and translation and mirrors the scale about 1
// (0.99999635 against 1.00000365), so it undoes the forward set only to first order.
constexpr HelmertParams kBesselToWgs84 =
    FromArcSeconds(-4.99819L, -1.58669L, -5.2613L, 1.00000365L, 570.83L, 85.668L, 462.843L);
constexpr HelmertParams kBesselToWgs84J05 =
    FromArcSeconds(-4.9984L, -1.5867L, -5.2611L, 1.0000035623L, 570.8285L, 85.6769L, 462.842L);
constexpr HelmertParams kWgs84ToBesselJ05 =
    FromArcSeconds(4.9984L, 1.5867L, 5.2611L, 0.9999964377L, -570.8285L, -85.6769L, -462.842L);
constexpr HelmertParams kEtrs89ToBessel =
    FromArcSeconds(4.97311727L, 1.52900087L, 5.24832714L, 0.9999964607L, -572.203L, -85.328L, -461.934L);
// This pair is not a plain sign flip: rotations and translations differ slightly between the two
// directions (572.203 against 572.213 m in X), so each direction needs its own constant.
constexpr HelmertParams kBesselToEtrs89 =
    FromArcSeconds(-4.97316164L, -1.52899176L, -5.24836073L, 1.0000035378L, 572.213L, 85.334L, 461.94L);
constexpr HelmertParams kS42ToEtrs89 = FromArcSeconds(-0.3738577428L, 0.030400474032L, 0.17101496268L,
                                                      1.00000463588L, 21.1185L, -112.8959L, -88.5145L);
constexpr HelmertParams kEtrs89ToS42 = FromArcSeconds(0.3738577428L, -0.030400474032L, -0.17101496268L,
                                                      0.99999536412L, -21.1185L, 112.8959L, 88.5145L);
constexpr HelmertParams kBesselToS42B =
    FromArcSeconds(-4.98L, -1.85L, -5.39L, 1.00000255L, 542.8L, 215.7L, 557.8L);
constexpr HelmertParams kS42ToBesselB =
    FromArcSeconds(4.98L, 1.85L, 5.39L, 0.99999745L, -542.8L, -215.7L, -557.8L);

} // namespace

void ApplyHelmert(const HelmertParams& p, long double& xOut, long double& yOut, long double& zOut, long double x,
                  long double y, long double z) {
    // Rotation uses the linearised small-angle matrix; the scale m multiplies the rotated vector
    // and the translation is added afterwards. With all rotations 0, m = 1 and tx = 1, X grows by
    // exactly 1 m.
    const long double xr = p.m * (x + p.rz * y - p.ry * z) + p.tx;
    const long double yr = p.m * (-p.rz * x + y + p.rx * z) + p.ty;
    const long double zr = p.m * (p.ry * x - p.rx * y + z) + p.tz;
    xOut = xr;
    yOut = yr;
    zOut = zr;
}

void HelmertWgs84ToBessel(long double& xo, long double& yo, long double& zo, long double x, long double y,
                          long double z) {
    ApplyHelmert(kWgs84ToBessel, xo, yo, zo, x, y, z);
}

void HelmertBesselToWgs84(long double& xo, long double& yo, long double& zo, long double x, long double y,
                          long double z) {
    ApplyHelmert(kBesselToWgs84, xo, yo, zo, x, y, z);
}

void HelmertBesselToWgs84J05(long double& xo, long double& yo, long double& zo, long double x, long double y,
                             long double z) {
    ApplyHelmert(kBesselToWgs84J05, xo, yo, zo, x, y, z);
}

// The direct S-JTSK -> WGS84 step of the terrain look-ups carries the same values.
void HelmertJtskToWgs84(long double& xo, long double& yo, long double& zo, long double x, long double y,
                        long double z) {
    // Uses the J05 set, so it gives the same result as HelmertBesselToWgs84J05.
    ApplyHelmert(kBesselToWgs84J05, xo, yo, zo, x, y, z);
}

void HelmertWgs84ToBesselJ05(long double& xo, long double& yo, long double& zo, long double x, long double y,
                             long double z) {
    ApplyHelmert(kWgs84ToBesselJ05, xo, yo, zo, x, y, z);
}

void HelmertEtrs89ToBessel(long double& xo, long double& yo, long double& zo, long double x, long double y,
                           long double z) {
    ApplyHelmert(kEtrs89ToBessel, xo, yo, zo, x, y, z);
}

void HelmertBesselToEtrs89(long double& xo, long double& yo, long double& zo, long double x, long double y,
                           long double z) {
    ApplyHelmert(kBesselToEtrs89, xo, yo, zo, x, y, z);
}

void HelmertS42ToEtrs89(long double& xo, long double& yo, long double& zo, long double x, long double y,
                        long double z) {
    ApplyHelmert(kS42ToEtrs89, xo, yo, zo, x, y, z);
}

void HelmertEtrs89ToS42(long double& xo, long double& yo, long double& zo, long double x, long double y,
                        long double z) {
    ApplyHelmert(kEtrs89ToS42, xo, yo, zo, x, y, z);
}

void HelmertBesselToS42B(long double& xo, long double& yo, long double& zo, long double x, long double y,
                         long double z) {
    ApplyHelmert(kBesselToS42B, xo, yo, zo, x, y, z);
}

void HelmertS42ToBesselB(long double& xo, long double& yo, long double& zo, long double x, long double y,
                         long double z) {
    ApplyHelmert(kS42ToBesselB, xo, yo, zo, x, y, z);
}

void HelmertIdentity(long double& xo, long double& yo, long double& zo, long double x, long double y,
                     long double z) {
    xo = x;
    yo = y;
    zo = z;
}

// Returns a reference to the compile-time constant, which lives for the whole program.
const HelmertParams& StandardEtrs89ToBesselParams() { return kEtrs89ToBessel; }

void HelmertLocal(int selector, bool forward, long double& xo, long double& yo, long double& zo, long double x,
                  long double y, long double z) {
    // Selector 1 picks the S-JTSK records and any other value the S-JTSK05 ones; forward means the
    // direction from ETRS.
    const int record = selector == 1 ? (forward ? kLocalEtrsToJtsk : kLocalJtskToEtrs)
                                     : (forward ? kLocalEtrsToJtsk05 : kLocalJtsk05ToEtrs);
    const LocalParamSet& set = localParams.LocalParamSets[record];
    // The local records store the scale as a difference from unity, and their rotations are used
    // as stored, with no arc-second conversion.
    ApplyHelmert({set.rx, set.ry, set.rz, 1.0L + set.s, set.tx, set.ty, set.tz}, xo, yo, zo, x, y, z);
}

} // namespace zx
