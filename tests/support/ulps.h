#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace zx::test {

// Distance of two extended reals in units in the last place of the larger
// magnitude: the measure the elementary-function tests state their bounds in.
inline long double Ulps(long double a, long double b)
{
    const long double scale = std::max(std::fabs(a), std::fabs(b));
    if (scale == 0.0L)
        return 0.0L;
    return std::fabs(a - b) / (std::nextafter(scale, std::numeric_limits<long double>::infinity()) - scale);
}

} // namespace zx::test
