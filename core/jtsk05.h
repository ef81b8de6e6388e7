#pragma once

// S-JTSK/05 and its steps to Bessel and to S-JTSK.  S-JTSK/05 coordinates
// carry 5 000 000 m on each axis so that they cannot be mistaken for S-JTSK.
// Angles in radians unless the name says degrees; coordinates in metres.

#include "core/geocentric.h"

namespace zx {

inline constexpr long double kJtsk05Offset = 5000000.0L;

// What the chain leaves behind for the conversion hub.
struct JtskChainState {
    // The S-JTSK/05 pair of the last JtskToJtsk05.
    long double LastJtsk05X = 0.0L;
    long double LastJtsk05Y = 0.0L;
    // Bessel ellipsoidal height − normal height, from the first pass of the
    // last S-JTSK -> ETRS89 conversion.
    long double BesselHeightAddend = 0.0L;

    bool operator==(const JtskChainState&) const = default;
};

extern JtskChainState jtskChain;

// Bessel φ, λ (λ east of Greenwich) -> S-JTSK/05 through the polynomial.
void BesselToJtsk05(long double& x05, long double& y05, long double latitude, long double longitude);
// The same of a latitude given by its sine.
void BesselSineToJtsk05(long double& x05, long double& y05, long double sinLatitude, long double longitude);
// S-JTSK/05 -> Bessel latitude, longitude in degrees east of Greenwich.
void Jtsk05ToBessel(long double& latitude, long double& longitude, long double x05, long double y05);
// The same also giving the sines and cosines of that position (of the
// longitude in radians as ToRadians takes it from the degrees), which the
// geocentric steps want.
void Jtsk05ToBessel(long double& latitude, long double& longitude, GeoSines& position, long double x05,
                    long double y05);

// Between S-JTSK and S-JTSK/05 through the correction grids.  A correction
// above 1000 m (no grid value) counts as 0, so outside the grids the two
// differ by the offsets alone.
void Jtsk05ToJtsk(long double& x, long double& y, long double x05, long double y05);
void JtskToJtsk05(long double& x05, long double& y05, long double x, long double y);
// The offsets alone.
void Jtsk05ToJtskOffsetOnly(long double& x, long double& y, long double x05, long double y05);

} // namespace zx
