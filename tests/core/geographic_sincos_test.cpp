// Sine and cosine of geographic angles against the library, over every
// latitude and longitude: the series about the republic's middle and the
// library elsewhere.

#include "core/ellipsoid.h"
#include "core/geographic_sincos.h"
#include "core/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Within an ulp and a half of 1, the size of the sine's and cosine's larger
// one: what the geocentric coordinates take from them (a few 1e-13 m).  Near
// a zero of either the angle sum keeps this absolute bound, not a relative
// one.
void ExpectAsTheLibrary(void (*sinCos)(long double, long double&, long double&), long double x)
{
    long double s, c;
    sinCos(x, s, c);
    const long double unit = std::nextafter(1.0L, 2.0L) - 1.0L;
    EXPECT_LE(std::fabs(s - std::sin(x)), 1.5L * unit) << static_cast<double>(x);
    EXPECT_LE(std::fabs(c - std::cos(x)), 1.5L * unit) << static_cast<double>(x);
}

TEST(GeographicSinCos, AgreeWithTheLibraryOverEveryAngle)
{
    for (int i = -18000; i <= 18000; ++i) {
        const long double degrees = i / 100.0L + 1e-7L;
        if (std::fabs(degrees) <= 90)
            ExpectAsTheLibrary(zx::SinCosOfLatitude, degrees * zx::kDegToRad);
        ExpectAsTheLibrary(zx::SinCosOfLongitude, degrees * zx::kDegToRad);
    }
    long double s, c;
    zx::SinCosOfLatitude(std::numeric_limits<long double>::quiet_NaN(), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

} // namespace
