#pragma once

// Arc tangents of extended reals for the conversion chains.  The library's
// atanl and atan2l run the x87 unit's microcoded arc tangent, 65-75 ns a
// call that nothing else overlaps; a table of eight arc tangents and a short
// series of plain multiply-adds are faster alone and overlap with the work
// around them.  Within 2.5 ulps of the exact value (the library: 0.7).
// Infinities, NaN and zero arguments of the two-argument form go to the
// library as they are.

namespace zx {

long double Atan(long double x);
// The angle of the point (x, y), in (−π, π], as std::atan2.
long double Atan2(long double y, long double x);

} // namespace zx
