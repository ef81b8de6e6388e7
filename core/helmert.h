#pragma once

// The seven-parameter (Helmert) step of every datum change, with linearised
// rotations and the translation added after rotating and scaling:
//   X' = m·( X + rz·Y − ry·Z) + tx
//   Y' = m·(−rz·X + Y + rx·Z) + ty
//   Z' = m·( ry·X − rx·Y + Z) + tz
// An inverse set is stored separately, never obtained by inverting the
// formula, so a forward and its backward set do not undo each other exactly.
// Coordinates in metres, rotations in radians.

namespace zx {

struct HelmertParams {
    long double rx, ry, rz;  // rad
    long double m;           // scale factor
    long double tx, ty, tz;  // m

    bool operator==(const HelmertParams&) const = default;
};

void ApplyHelmert(const HelmertParams& params, long double& xOut, long double& yOut, long double& zOut, long double x,
                  long double y, long double z);

// The fixed sets, direction source -> target.
void HelmertWgs84ToBessel(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                          long double z);
void HelmertBesselToWgs84(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                          long double z);
void HelmertBesselToWgs84J05(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                             long double z);
void HelmertJtskToWgs84(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                        long double z);
void HelmertWgs84ToBesselJ05(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                             long double z);
void HelmertEtrs89ToBessel(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                           long double z);
void HelmertBesselToEtrs89(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                           long double z);
void HelmertS42ToEtrs89(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                        long double z);
void HelmertEtrs89ToS42(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                        long double z);
void HelmertBesselToS42B(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                         long double z);
void HelmertS42ToBesselB(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                         long double z);
void HelmertIdentity(long double& xOut, long double& yOut, long double& zOut, long double x, long double y,
                     long double z);

// The standard ETRS89 -> Bessel set itself, for the local-parameter tables
// that show it beside the local sets.
const HelmertParams& StandardEtrs89ToBesselParams();

// A local step reads zx::localParams at the moment of the call: selector 1
// picks the S-JTSK records (1 forward, 2 backward), any other value the
// S-JTSK/05 records (3 forward, 4 backward).  Forward is ETRS89 -> Bessel.
void HelmertLocal(int selector, bool forward, long double& xOut, long double& yOut, long double& zOut, long double x,
                  long double y, long double z);

} // namespace zx
