#pragma once

// Sine and cosine of a latitude or a longitude east of Greenwich (radians).
// Nearly every position the program converts lies within half a radian of
// the republic's middle, and there the angle sum about the middle with the
// near-zero series of the difference costs a third of the library's sine and
// cosine of an extended real, at the same accuracy; elsewhere SinCos.

namespace zx {

void SinCosOfLatitude(long double latitude, long double& sine, long double& cosine);
void SinCosOfLongitude(long double longitude, long double& sine, long double& cosine);

} // namespace zx
