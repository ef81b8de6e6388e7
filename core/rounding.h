#pragma once

#include <cmath>

namespace zx {

// "Round" everywhere in the program: to the nearest integer, an exact half to
// the even neighbour (the rounding of the original Pascal runtime).  Relies on
// the default floating-point rounding mode, which nothing in the program changes.
inline long double RoundHalfEven(long double value) { return std::nearbyint(value); }

inline long long RoundToInt(long double value) { return static_cast<long long>(std::nearbyint(value)); }

// Truncation toward zero, the "Int" and "Trunc" of the formulas.
inline long double TruncTowardZero(long double value) { return std::trunc(value); }

} // namespace zx
