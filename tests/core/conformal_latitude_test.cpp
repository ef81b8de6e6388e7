#include "core/conformal_latitude.h"

#include "core/ellipsoid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr long double kEllipsoidE2[] = {zx::kGrs80.e2, zx::kBessel.e2};
const long double kUlp = std::numeric_limits<long double>::epsilon();

// tan χ by its definition with the library's functions: the isometric
// latitude of the sphere less the eccentric term, back through sinh.
long double ConformalTangentByDefinition(long double phi, long double e2)
{
    const long double e = std::sqrt(e2), s = std::sin(phi);
    return std::sinh(std::asinh(std::tan(phi)) - e * std::atanh(e * s));
}

// Latitudes from pole to pole, denser near the poles where tan grows fast.
template <class Check>
void EveryLatitude(Check check)
{
    for (int i = -900; i <= 900; ++i)
        check(i / 10.0L * zx::kDegToRad);
    for (long double fromPole : {1e-3L, 1e-6L, 1e-9L})
        for (long double sign : {-1.0L, 1.0L})
            check(sign * (90.0L - fromPole) * zx::kDegToRad);
}

TEST(ConformalLatitude, TangentAsItsDefinitionGivesIt)
{
    for (long double e2 : kEllipsoidE2)
        EveryLatitude([e2](long double phi) {
            if (std::fabs(phi) >= zx::kPi / 2)
                return;
            const long double byDefinition = ConformalTangentByDefinition(phi, e2);
            const long double tau = std::tan(phi);
            // The definition loses digits in sinh(asinh(τ) − …) near the
            // equator, where both sides are near zero: compare there in
            // absolute terms.
            EXPECT_LE(std::fabs(zx::ConformalTangent(tau, e2) - byDefinition),
                      16 * kUlp * std::fmax(1.0L, std::fabs(byDefinition)))
                << static_cast<double>(phi * zx::kRadToDeg);
        });
}

TEST(ConformalLatitude, GeodeticTangentInvertsTheConformalOne)
{
    for (long double e2 : kEllipsoidE2)
        EveryLatitude([e2](long double phi) {
            const long double tau = std::tan(phi);
            long double back = 0;
            ASSERT_TRUE(zx::GeodeticTangent(back, zx::ConformalTangent(tau, e2), e2))
                << static_cast<double>(phi * zx::kRadToDeg);
            EXPECT_LE(std::fabs(back - tau), 4 * kUlp * std::fmax(1.0L, std::fabs(tau)))
                << static_cast<double>(phi * zx::kRadToDeg);
        });
    long double tau = 1;
    EXPECT_FALSE(zx::GeodeticTangent(tau, std::numeric_limits<long double>::quiet_NaN(), kEllipsoidE2[0]));
    EXPECT_FALSE(zx::GeodeticTangent(tau, std::numeric_limits<long double>::infinity(), kEllipsoidE2[0]));
}

} // namespace
