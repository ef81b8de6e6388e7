#include "core/ellipsoid.h"
#include "core/gauss_kruger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/core/geodesy_reference.h"

namespace zx {
namespace {


TEST(GaussKruger, WorkedPointsBothWays)
{
    const struct {
        long double latDeg, lonDeg, x, y, scale, convergenceDeg;
    } cases[] = {
        {50, 15, 5540944.468L, 3500000.000L, 1.0L, 0.0L},
        {50, 16, 5541423.780L, 3571696.319L, 1.000063105L, 0.766077L},
    };
    for (const auto& c : cases) {
        long double x, y, scale, convergence;
        KrasovskyGeoToGk(x, y, scale, c.latDeg * kDegToRad, c.lonDeg * kDegToRad, 3, convergence);
        EXPECT_NEAR(x, c.x, 0.0005);
        EXPECT_NEAR(y, c.y, 0.0005);
        EXPECT_NEAR(scale, c.scale, 5e-10);
        EXPECT_NEAR(convergence / kDegToRad, c.convergenceDeg, 5e-7);

        long double zone, lat, lon, scaleBack, convergenceBack;
        GkToKrasovskyGeo(zone, lat, lon, x, y, scaleBack, convergenceBack);
        EXPECT_EQ(zone, 3);
        EXPECT_NEAR(lat / kDegToRad, c.latDeg, 1e-7);
        EXPECT_NEAR(lon / kDegToRad, c.lonDeg, 1e-7);
        EXPECT_NEAR(scaleBack, c.scale, 1e-9);
        EXPECT_NEAR(convergenceBack / kDegToRad, c.convergenceDeg, 5e-7);

        long double north, east;
        KrasovskyGeoToGk(x, y, scale, c.latDeg * kDegToRad, c.lonDeg * kDegToRad, 3, convergence);
        GkZone3ToUtm33(north, east, x, y);
        EXPECT_NEAR(north, 0.9996L * c.x, 0.001);
        EXPECT_NEAR(east, 0.9996L * (c.y - 3500000) + 500000, 0.001);
    }
    long double north, east;
    GkZone3ToUtm33(north, east, 5540944.468L, 3500000.0L);
    EXPECT_NEAR(north, 5538728.090L, 0.0005);
    EXPECT_EQ(east, 500000);
}

// The series (to ℓ⁵, meridian arc with six-decimal coefficients, e² rounded
// to 0.0066934216) against PROJ's exact tmerc on the same ellipsoid.
// Measured: over 48-51.5° N, 11.5-19.5° E at most 0.30 mm in X and 0.02 mm in
// Y; on the ring beyond (45-55° N, 8-23° E) 0.36 mm and 0.01 mm.  Held there.
TEST(GaussKruger, ForwardAgreesWithProjTmerc)
{
    const auto points = test::LoadGeodesyReference();
    ASSERT_GE(points.size(), 100u);
    long double worstX = 0, worstY = 0;
    for (const auto& p : points) {
        long double x, y, scale, convergence;
        const long double zone = GkZoneOfLongitude(p.lonDeg * kDegToRad);
        ASSERT_EQ(zone, p.zone) << static_cast<double>(p.lonDeg);
        KrasovskyGeoToGk(x, y, scale, p.latDeg * kDegToRad, p.lonDeg * kDegToRad, zone, convergence);
        const long double limitX = p.insideBox ? 0.0004L : 0.0005L;
        EXPECT_NEAR(x, p.gkX, limitX) << static_cast<double>(p.latDeg) << " " << static_cast<double>(p.lonDeg);
        EXPECT_NEAR(y, p.gkY, 0.00005L) << static_cast<double>(p.latDeg) << " " << static_cast<double>(p.lonDeg);
        worstX = std::max(worstX, std::fabs(x - p.gkX));
        worstY = std::max(worstY, std::fabs(y - p.gkY));
    }
    // The fixture must reach the size of difference it is meant to watch.
    EXPECT_GT(worstX, 0.0001L);
}

// The inverse is a series too: the Part promises better than 1e-7°; over the
// fixture (|ℓ| up to 3°) the measured worst is 3.5e-8° (about 4 mm), held at 5e-8°.
TEST(GaussKruger, InverseReturnsTheInputToTheSeriesAccuracy)
{
    const auto points = test::LoadGeodesyReference();
    ASSERT_GE(points.size(), 100u);
    for (const auto& p : points) {
        long double x, y, scale, convergence;
        KrasovskyGeoToGk(x, y, scale, p.latDeg * kDegToRad, p.lonDeg * kDegToRad, p.zone, convergence);
        long double zone, lat, lon;
        GkToKrasovskyGeo(zone, lat, lon, x, y, scale, convergence);
        EXPECT_EQ(zone, p.zone);
        EXPECT_NEAR(lat / kDegToRad, p.latDeg, 5e-8) << static_cast<double>(p.lonDeg);
        EXPECT_NEAR(lon / kDegToRad, p.lonDeg, 5e-8) << static_cast<double>(p.latDeg);
        // PROJ's coordinates come back to the same accuracy.
        GkToKrasovskyGeo(zone, lat, lon, p.gkX, p.gkY, scale, convergence);
        EXPECT_NEAR(lat / kDegToRad, p.latDeg, 5e-8);
        EXPECT_NEAR(lon / kDegToRad, p.lonDeg, 5e-8);
    }
}

TEST(GaussKruger, ZoneFromEasting)
{
    const struct {
        long double y;
        long double zone;
    } cases[] = {
        {2999999.99L, 2}, {3000000.0L, 3}, {3500000.0L, 3}, {3999999.99L, 3}, {4000000.0L, 4}, {4500000.0L, 4},
    };
    for (const auto& c : cases) {
        long double zone, lat, lon, scale, convergence;
        GkToKrasovskyGeo(zone, lat, lon, 5540000.0L, c.y, scale, convergence);
        EXPECT_EQ(zone, c.zone) << static_cast<double>(c.y);
    }
}

TEST(GaussKruger, ZoneOfLongitude)
{
    // The radian constant of the degree conversions used elsewhere in the program.
    const struct {
        long double deg;
        long double zone;
    } cases[] = {
        {0.5L, 1}, {11.999L, 2}, {12.0L, 3}, {15.0L, 3}, {17.999L, 3}, {18.0L, 4}, {23.9L, 4}, {24.0L, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GkZoneOfLongitude(c.deg * kDegToRad), c.zone) << static_cast<double>(c.deg);
        EXPECT_EQ(GkZoneOfLongitude(c.deg * kDegToRad), c.zone) << static_cast<double>(c.deg);
    }
}

} // namespace
} // namespace zx
