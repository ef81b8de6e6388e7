#pragma once

#include <cmath>

namespace zx {

// "Round" everywhere in the program: to the nearest integer, an exact half to
// the even neighbour (the rounding of the original Pascal runtime).  Relies on
// the default floating-point rounding mode, which nothing in the program changes.
// rint gives the very value of nearbyint in that mode and differs only in
// raising the inexact flag, which nothing reads; nearbyint saves and restores
// the whole x87 environment for that and costs a hundred times more, in the
// grid windows of every point.
inline long double RoundHalfEven(long double value) { return std::rint(value); }

inline long long RoundToInt(long double value) { return static_cast<long long>(std::rint(value)); }

// Truncation toward zero, the "Int" and "Trunc" of the formulas.
inline long double TruncTowardZero(long double value) { return std::trunc(value); }

} // namespace zx
