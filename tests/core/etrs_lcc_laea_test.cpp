#include "core/ellipsoid.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx {
namespace {


TEST(EtrsLaeaLcc, WorkedValues)
{
    struct Case {
        long double lat, lon;
        long double laeaE, laeaN, lccE, lccN;  // to the millimetre
    };
    const Case cases[] = {
        {52.0L, 10.0L, 4321000.0L, 3210000.0L, 4000000.0L, 2800000.0L},  // the origin
        {50.0L, 15.0L, 4679200.549L, 2999718.853L, 4345927.878L, 2596848.660L},
    };
    for (const Case& c : cases) {
        long double n = 0, e = 0;
        ASSERT_TRUE(Etrs89GeoToLaea(n, e, c.lat * kDegToRad, c.lon * kDegToRad));
        EXPECT_NEAR(static_cast<double>(e), static_cast<double>(c.laeaE), 0.0005);
        EXPECT_NEAR(static_cast<double>(n), static_cast<double>(c.laeaN), 0.0005);
        ASSERT_TRUE(Etrs89GeoToLcc(n, e, c.lat * kDegToRad, c.lon * kDegToRad));
        EXPECT_NEAR(static_cast<double>(e), static_cast<double>(c.lccE), 0.0005);
        EXPECT_NEAR(static_cast<double>(n), static_cast<double>(c.lccN), 0.0005);
    }
}

TEST(EtrsLaeaLcc, WestOfTenDegreesHasEastingBelowTheFalseEasting)
{
    long double n = 0, e = 0;
    ASSERT_TRUE(Etrs89GeoToLaea(n, e, 50.0L * kDegToRad, 9.5L * kDegToRad));
    EXPECT_LT(e, 4321000.0L);
    ASSERT_TRUE(Etrs89GeoToLcc(n, e, 50.0L * kDegToRad, 9.5L * kDegToRad));
    EXPECT_LT(e, 4000000.0L);
}

// Over Europe and beyond: 30-72° N, 25° W - 45° E.
template <typename Check>
void ForEuropeanPoint(Check check)
{
    for (long double lat = 30.0L; lat <= 72.0L; lat += 3.7L)
        for (long double lon = -25.0L; lon <= 45.0L; lon += 6.3L)
            check(lat, lon);
}

TEST(EtrsLaeaLcc, LccForwardThenInverse)
{
    // The latitude search runs to 1e-10 m: the point comes back exact to
    // far better than 1e-9° and 0.01 mm.
    ForEuropeanPoint([](long double lat, long double lon) {
        long double n = 0, e = 0, lat2 = 0, lon2 = 0, n2 = 0, e2 = 0;
        ASSERT_TRUE(Etrs89GeoToLcc(n, e, lat * kDegToRad, lon * kDegToRad));
        ASSERT_TRUE(LccToEtrs89Geo(lat2, lon2, n, e));
        EXPECT_NEAR(static_cast<double>(lat2), static_cast<double>(lat), 1e-11);
        EXPECT_NEAR(static_cast<double>(lon2), static_cast<double>(lon), 1e-11);
        ASSERT_TRUE(Etrs89GeoToLcc(n2, e2, lat2 * kDegToRad, lon2 * kDegToRad));
        EXPECT_NEAR(static_cast<double>(n2), static_cast<double>(n), 1e-5);
        EXPECT_NEAR(static_cast<double>(e2), static_cast<double>(e), 1e-5);
    });
}

TEST(EtrsLaeaLcc, LccInverseFromTheApexToFarSouth)
{
    // The inverse solves for tan φ, which stays exact up to the pole: points
    // near the pole and far into the south come back as they went (closer to
    // the pole the forward step's sine holds too few digits of 1 − sin φ).
    for (long double lat : {89.999L, 89.9L, 75.0L, 0.0L, -0.5L, -45.0L, -80.0L, -89.0L})
        for (long double lon : {-179.0L, -60.0L, 10.0L, 33.3L, 180.0L}) {
            long double n = 0, e = 0, lat2 = 0, lon2 = 0;
            ASSERT_TRUE(Etrs89GeoToLcc(n, e, lat * kDegToRad, lon * kDegToRad)) << lat << " " << lon;
            ASSERT_TRUE(LccToEtrs89Geo(lat2, lon2, n, e)) << lat << " " << lon;
            EXPECT_NEAR(static_cast<double>(lat2), static_cast<double>(lat), 1e-11) << lat << " " << lon;
            if (lat < 89.0L) {  // near the apex the longitude is ill-conditioned
                EXPECT_NEAR(static_cast<double>(lon2), static_cast<double>(lon), 1e-11) << lat << " " << lon;
            }
        }
    // The apex itself is the pole, on the origin meridian.
    long double n = 0, e = 0, lat = 0, lon = 0;
    ASSERT_TRUE(Etrs89GeoToLcc(n, e, kPi / 2, 0.3L));
    ASSERT_TRUE(LccToEtrs89Geo(lat, lon, n, e));
    EXPECT_EQ(lat, 90.0L);
    EXPECT_NEAR(static_cast<double>(lon), 10.0, 1e-12);
}

TEST(EtrsLaeaLcc, LaeaForwardThenInverseHoldsTheSeriesAccuracy)
{
    // The inverse takes the latitude from the authalic one by a series to e⁶;
    // the neglected e⁸ terms leave up to 1.2e-8° (1.3 mm) in latitude over
    // 30-72° N.  The longitude is closed-form.
    ForEuropeanPoint([](long double lat, long double lon) {
        long double n = 0, e = 0, lat2 = 0, lon2 = 0;
        ASSERT_TRUE(Etrs89GeoToLaea(n, e, lat * kDegToRad, lon * kDegToRad));
        ASSERT_TRUE(LaeaToEtrs89Geo(lat2, lon2, n, e));
        EXPECT_NEAR(static_cast<double>(lat2), static_cast<double>(lat), 1.5e-8);
        EXPECT_NEAR(static_cast<double>(lon2), static_cast<double>(lon), 1e-11);
    });
}

TEST(EtrsLaeaLcc, LccIsCutOnTheMeridianOppositeTheOrigin)
{
    // 171° W is 179° east of the origin meridian, not 181° west of it.
    long double n = 0, e = 0, lat = 0, lon = 0;
    ASSERT_TRUE(Etrs89GeoToLcc(n, e, 50.0L * kDegToRad, -171.0L * kDegToRad));
    EXPECT_GT(e, 4000000.0L);
    // The inverse gives the point back also far from the origin meridian.
    ASSERT_TRUE(LccToEtrs89Geo(lat, lon, n, e));
    EXPECT_NEAR(static_cast<double>(lat), 50.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(lon), -171.0, 1e-9);
    ASSERT_TRUE(Etrs89GeoToLcc(n, e, 50.0L * kDegToRad, 120.0L * kDegToRad));
    ASSERT_TRUE(LccToEtrs89Geo(lat, lon, n, e));
    EXPECT_NEAR(static_cast<double>(lat), 50.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(lon), 120.0, 1e-9);

    // Beyond the apex, in the sector of the plane that no longitude reaches.
    lat = lon = 1;
    EXPECT_FALSE(LccToEtrs89Geo(lat, lon, 2800000.0L + 6.0e6L + 1.0e6L, 4000000.0L));
    EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));
}

TEST(EtrsLaeaLcc, LaeaInverseAtTheCentreIsTheCentre)
{
    long double lat = 0, lon = 0;
    ASSERT_TRUE(LaeaToEtrs89Geo(lat, lon, 3210000.0L, 4321000.0L));
    EXPECT_EQ(lat, 52.0L);
    EXPECT_EQ(lon, 10.0L);
}

TEST(EtrsLaeaLcc, RejectsWhatMapsToNoPoint)
{
    using Conversion = bool (*)(long double&, long double&, long double, long double);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        const char* name;
        Conversion convert;
        long double first, second;
    } cases[] = {
        {"LAEA beyond the antipode", LaeaToEtrs89Geo, 3210000.0L + 2.0e7L, 4321000.0L},
        {"LAEA northing NaN", LaeaToEtrs89Geo, nan, 4321000.0L},
        {"LAEA northing inf", LaeaToEtrs89Geo, inf, 4321000.0L},
        {"LCC easting NaN", LccToEtrs89Geo, 2800000.0L, nan},
        {"LCC easting inf", LccToEtrs89Geo, 2800000.0L, inf},
        {"to LAEA latitude NaN", Etrs89GeoToLaea, nan, 0.2L},
        {"to LAEA latitude inf", Etrs89GeoToLaea, inf, 0.2L},
        {"to LCC longitude NaN", Etrs89GeoToLcc, 0.9L, nan},
        {"to LCC longitude inf", Etrs89GeoToLcc, 0.9L, inf},
        // The south pole lies infinitely far out on the cone, and a plane
        // point that far out is none of the map's.
        {"to LCC south pole", Etrs89GeoToLcc, -90.0L * kDegToRad, 0.2L},
        {"LCC far out", LccToEtrs89Geo, -1.0e30L, 4000000.0L},
        // Radians beyond the poles or beyond ±180°.
        {"to LAEA beyond the north pole", Etrs89GeoToLaea, 2.0L, 0.2L},
        {"to LAEA beyond the south pole", Etrs89GeoToLaea, -1.6L, 0.2L},
        {"to LAEA beyond 180° E", Etrs89GeoToLaea, 0.9L, 3.2L},
        {"to LAEA beyond 180° W", Etrs89GeoToLaea, 0.9L, -4.0L},
        {"to LCC beyond the north pole", Etrs89GeoToLcc, 2.0L, 0.2L},
        {"to LCC beyond the south pole", Etrs89GeoToLcc, -1.6L, 0.2L},
        {"to LCC beyond 180° E", Etrs89GeoToLcc, 0.9L, 3.2L},
        {"to LCC beyond 180° W", Etrs89GeoToLcc, 0.9L, -4.0L},
    };
    for (const auto& c : cases) {
        long double a = 1, b = 1;
        EXPECT_FALSE(c.convert(a, b, c.first, c.second)) << c.name;
        EXPECT_TRUE(std::isnan(a) && std::isnan(b)) << c.name;
    }
}

} // namespace
} // namespace zx
