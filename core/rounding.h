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

// llrint rounds the same way and hands the integer over directly, where a cast
// of the rounded real would switch the x87 rounding mode to truncate.
inline long long RoundToInt(long double value) { return std::llrint(value); }

// Truncation toward zero, the "Int" and "Trunc" of the formulas: the nearest
// integer moved one step back toward zero when it overshoots, with the sign of
// the value (so -0.7 gives -0, as std::trunc does).  std::trunc switches the
// x87 rounding mode there and back, which costs more than the rest together.
// The step back on the negative side is taken on the magnitude, so that -1
// becomes -0; rint keeps the sign of every other zero itself.  (copysign would
// read the x87 status word, which stalls as long as the rest takes.)
inline long double TruncTowardZero(long double value)
{
    long double whole = std::rint(value);
    if (value > 0 && whole > value)
        whole -= 1;
    else if (value < 0 && whole < value)
        whole = -(-whole - 1);
    return whole;
}

// Truncation to an integer, the cast of the formulas, without the cast's own
// switch of the rounding mode; for values within the range of long long.
inline long long TruncToInt(long double value) { return std::llrint(TruncTowardZero(value)); }

// Rounding down, the floor of the formulas, by the same means and for the
// same reason as TruncTowardZero: std::floor switches the rounding mode too.
// A negative zero stays negative, as with std::floor.
inline long double RoundDown(long double value)
{
    const long double whole = std::rint(value);
    return whole > value ? whole - 1 : whole;
}

} // namespace zx
