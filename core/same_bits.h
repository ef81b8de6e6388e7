#pragma once

#include <cmath>

namespace zx {

// The same number to the bit, a zero's sign included, so that a chain run on
// one gives what it gives on the other: where a step meets inputs it has had
// already, it takes that result instead of computing it again.
inline bool SameBits(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

} // namespace zx
