#pragma once

// Conversions between S-42 (Gauss–Krüger on Krasovsky) and S-JTSK by the
// method of settings.S42Method, read at each call:
//   5 "transformační parametry": through ETRS89 with the S-42/ETRS89 set,
//     every datum step at settings.DefaultHeight (never the point's height);
//   0 "korekční parametry - geografické": Křovák projection of the Krasovsky
//     coordinates with the geographic correction polynomial;
//   1 "korekční parametry - rovinné": the planar polynomial.
// Any other value is taken as the default 5.  S-JTSK pairs are X (southing)
// then Y (westing); the S-42 zone of a result is the natural zone of the
// point's longitude.

#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"

#include <optional>

namespace zx {

void S42GkToJtsk(long double& jtskX, long double& jtskY, long double gkX, long double gkY);
void JtskToS42Gk(long double& gkX, long double& gkY, long double jtskX, long double jtskY);

// The ETRS89 latitude and longitude (degrees) of a started point at
// settings.DefaultHeight, as JtskToEtrs89Geo gives them.
struct Etrs89AtDefaultHeight {
    long double latitude = 0.0L, longitude = 0.0L;
};
// The S-42 latitude and longitude (radians) of an S-JTSK point by the method
// 5, and what its chain left in jtskChain.  The sheet search needs the very
// same position for its S-42 series; the hub has it on the way to the plane.
struct S42AtDefaultHeight {
    long double latitude = 0.0L, longitude = 0.0L;
    JtskChainState chain;
};
// The same for a point whose S-JTSK -> ETRS89 chain is started already.  With
// atDefaultHeight, the position the caller converted itself at the default
// height (the usual case of a typed point): the transformation (every method
// but 0 and 1) then runs no chain of its own.  With s42 given, the
// transformation also puts the S-42 position there; methods 0 and 1 leave it
// as it is.
void JtskToS42Gk(long double& gkX, long double& gkY, const JtskChainStart& start,
                 const Etrs89AtDefaultHeight* atDefaultHeight = nullptr,
                 std::optional<S42AtDefaultHeight>* s42 = nullptr);

// From S-42 latitude and longitude in degrees; Ferro fixed at 17.6666666667°.
void S42GeoToJtskByMethod(long double& jtskX, long double& jtskY, long double latitude, long double longitude);

// Method 1 in full.  Bessel latitude and longitude (from Greenwich) in radians.
void S42GkToJtskPoly(long double& jtskX, long double& jtskY, long double& besselLatitude, long double gkX,
                     long double gkY, long double& besselLongitude);
// Krasovsky latitude and longitude in degrees.
void JtskToS42GkPoly(long double& gkX, long double& gkY, long double& krasovskyLatitude, long double jtskX,
                     long double jtskY, long double& krasovskyLongitude);

} // namespace zx
