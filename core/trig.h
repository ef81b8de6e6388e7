#pragma once

// Sine and cosine of extended reals for the conversion chains.  The C
// library reduces every long double argument of 0.5 or more by the general
// Payne–Hanek method, which costs more than the sine itself; the angles of
// this program are a few radians at most, and Cody–Waite reduction with π/2
// split in three parts (Cody & Waite, Software Manual for the Elementary
// Functions, 1980) is exact enough there.  The reduced argument goes through
// Taylor series of their own, three times faster than the library's long
// double kernels and within an ulp of the truth.  Larger arguments,
// infinities and NaN go to the library as they are.

namespace zx {

long double Sin(long double x);
long double Cos(long double x);
void SinCos(long double x, long double& sine, long double& cosine);

} // namespace zx
