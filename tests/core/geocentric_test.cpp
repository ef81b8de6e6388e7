/*
 * Tests the conversions between geographic coordinates and geocentric XYZ on several ellipsoids.
 * The forward conversion is checked against a loaded reference fixture. Two inverses, a
 * closed-form one and an iterative one that reports convergence, must return every fixture point
 * and must hold off the territory, on the polar axis and on non-finite input. Forms of the
 * iterative inverse that give the latitude's sine, or a set of sines, must agree with the angle
 * form. Numbered entry points choose an ellipsoid from an input or an output numbering, and the
 * text form formats by a global decimals setting that a fixture resets after each test.
 */
#include "core/ellipsoid.h"
#include "core/geocentric.h"
#include "core/geocentric_text.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/core/geodesy_reference.h"

namespace zx {
namespace {


// Column order of the fixture's xyz table: index e in p.xyz[e] belongs to the ellipsoid at
// position e here.
const Ellipsoid* const kFixtureOrder[] = {&kBessel, &kKrasovsky, &kWgs84, &kGrs80};

TEST(GeoToXyz, AgreesWithGeographicLibOnAllFourEllipsoids)
{
    const auto points = test::LoadGeodesyReference();
    ASSERT_GE(points.size(), 100u);
    for (const auto& p : points) {
        for (int e = 0; e < 4; ++e) {
            long double x, y, z;
            GeoToXyz(*kFixtureOrder[e], x, y, z, p.latDeg * kDegToRad, p.lonDeg * kDegToRad, p.h);
            // A tolerance of 1e-4 m, a tenth of a millimetre, on each axis.
            EXPECT_NEAR(x, p.xyz[e][0], 1e-4) << e << " " << static_cast<double>(p.latDeg);
            EXPECT_NEAR(y, p.xyz[e][1], 1e-4) << e << " " << static_cast<double>(p.latDeg);
            EXPECT_NEAR(z, p.xyz[e][2], 1e-4) << e << " " << static_cast<double>(p.latDeg);
        }
    }
}

// Both inverses must return every fixture point (the ring beyond the
// republic included): latitude and longitude to 1e-11 rad, height to 0.01 mm.
TEST(XyzToGeo, BothInversesReturnTheInput)
{
    const auto points = test::LoadGeodesyReference();
    ASSERT_GE(points.size(), 100u);
    // The two StoredE2 ellipsoids have no fixture column, so each is checked only against its own
    // forward result.
    const Ellipsoid* const ellipsoids[] = {&kBessel, &kKrasovsky, &kWgs84, &kGrs80, &kBesselStoredE2, &kGrs80StoredE2};
    for (const auto& p : points) {
        for (const Ellipsoid* e : ellipsoids) {
            long double x, y, z;
            GeoToXyz(*e, x, y, z, p.latDeg * kDegToRad, p.lonDeg * kDegToRad, p.h);
            long double lat, lon, h;
            XyzToGeoBowring(*e, lat, lon, h, x, y, z);
            EXPECT_NEAR(lat, p.latDeg * kDegToRad, 1e-11);
            EXPECT_NEAR(lon, p.lonDeg * kDegToRad, 1e-11);
            EXPECT_NEAR(h, p.h, 1e-5);
            // A false here means the iteration did not converge on finite input, which would make
            // the checks below meaningless.
            ASSERT_TRUE(XyzToGeoIterative(*e, lat, lon, h, x, y, z));
            EXPECT_NEAR(lat, p.latDeg * kDegToRad, 1e-11);
            EXPECT_NEAR(lon, p.lonDeg * kDegToRad, 1e-11);
            EXPECT_NEAR(h, p.h, 1e-5);
        }
    }
}

TEST(XyzToGeo, OffTheTerritoryAndDegeneratePoints)
{
    struct Case {
        long double latDeg, lonDeg, h;
    };
    // Western hemisphere (x < 0), the meridian 180° and just off the poles:
    // the territory's formulas alone would lose the quadrant or divide by 0.
    const Case cases[] = {
        {50, 150, 100}, {-33, -70, 500}, {10, 180, 0}, {-20, -179.5, 0}, {89.999, 15, 0}, {-89.999, 100, 0},
    };
    for (const Case& c : cases) {
        long double x, y, z;
        GeoToXyz(kGrs80, x, y, z, c.latDeg * kDegToRad, c.lonDeg * kDegToRad, c.h);
        long double lat, lon, h;
        XyzToGeoBowring(kGrs80, lat, lon, h, x, y, z);
        EXPECT_NEAR(lat / kDegToRad, c.latDeg, 1e-9) << static_cast<double>(c.lonDeg);
        // std::remainder folds the difference into [-180, 180], so 180° returned as -180° still
        // passes: 180 - (-180) = 360 leaves remainder 0.
        EXPECT_NEAR(std::remainder(lon / kDegToRad - c.lonDeg, 360.0L), 0, 1e-9) << static_cast<double>(c.lonDeg);
        EXPECT_NEAR(h, c.h, 1e-4);
        EXPECT_TRUE(XyzToGeoIterative(kGrs80, lat, lon, h, x, y, z));
        EXPECT_NEAR(lat / kDegToRad, c.latDeg, 1e-9) << static_cast<double>(c.lonDeg);
        EXPECT_NEAR(std::remainder(lon / kDegToRad - c.lonDeg, 360.0L), 0, 1e-9) << static_cast<double>(c.lonDeg);
        // The iterative height is held to 1e-3 m, ten times looser than the closed form's height
        // here.
        EXPECT_NEAR(h, c.h, 1e-3);
    }
}

TEST(XyzToGeo, PointsOnTheAxisAreThePoles)
{
    const long double b = kBessel.B();
    long double lat, lon, h;
    XyzToGeoBowring(kBessel, lat, lon, h, 0, 0, b + 100);
    // Exact equality: the pole must come out as exactly kPi / 2 and the longitude as exactly 0,
    // while the height is allowed 1e-6 m.
    EXPECT_EQ(lat, kPi / 2);
    EXPECT_EQ(lon, 0);
    EXPECT_NEAR(h, 100, 1e-6);
    // The south side goes through the iterative inverse, so each inverse meets one pole. The
    // height of 50 follows from z = -b - 50.
    EXPECT_TRUE(XyzToGeoIterative(kBessel, lat, lon, h, 0, 0, -b - 50));
    EXPECT_EQ(lat, -kPi / 2);
    EXPECT_EQ(lon, 0);
    EXPECT_NEAR(h, 50, 1e-6);
}

// The Křovák chain takes the latitude by its sine: the same passes and height
// as the angle, on the territory, far off it and on the axis.
TEST(XyzToGeoIterative, SineOfTheLatitudeAsTheAngleGivesIt)
{
    // Points on the territory, off it, near the equator below it, near the z axis and exactly on
    // it, in metres.
    const long double points[][3] = {
        {3967408.370L, 1063063.869L, 4862294.250L}, {4100000.0L, 900000.0L, 4800000.0L},
        {6378000.0L, 1000.0L, -2000.0L},            {10.0L, 20.0L, 6356000.0L},
        {0.0L, 0.0L, -6356800.0L},
    };
    for (const auto& p : points) {
        long double lat, lon, h, sinLat, lonS, hS;
        const bool converged = XyzToGeoIterative(kBesselStoredE2, lat, lon, h, p[0], p[1], p[2]);
        // Both forms must report the same convergence flag. Longitude and height must then match
        // exactly, and only the sine may differ, by up to 1e-18.
        EXPECT_EQ(XyzToGeoIterativeSine(kBesselStoredE2, sinLat, lonS, hS, p[0], p[1], p[2]), converged);
        EXPECT_NEAR(sinLat, std::sin(lat), 1e-18L) << p[2];
        EXPECT_EQ(lonS, lon);
        EXPECT_EQ(hS, h);
    }
}

// The sines handed on are those of the angles it returns, and the basis built
// from them is the one built from the angles.
TEST(XyzToGeoIterative, SinesOfThePositionAsItsAnglesGiveThem)
{
    // Unlike the previous list, the second point has negative x and y, so the sine and the cosine
    // of its longitude are both negative.
    const long double points[][3] = {
        {3967408.370L, 1063063.869L, 4862294.250L}, {-4100000.0L, -900000.0L, 4800000.0L},
        {6378000.0L, 1000.0L, -2000.0L},            {10.0L, 20.0L, 6356000.0L},
        {0.0L, 0.0L, -6356800.0L},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << " " << p[1] << " " << p[2]);
        long double lat, lon, h, latS, lonS, hS;
        GeoSines sines;
        const bool converged = XyzToGeoIterative(kGrs80StoredE2, lat, lon, h, p[0], p[1], p[2]);
        // The overload that fills GeoSines must give the same angles bit for bit and the same
        // convergence flag.
        EXPECT_EQ(XyzToGeoIterative(kGrs80StoredE2, latS, lonS, hS, sines, p[0], p[1], p[2]), converged);
        EXPECT_EQ(latS, lat);
        EXPECT_EQ(lonS, lon);
        EXPECT_EQ(hS, h);
        EXPECT_NEAR(sines.sinLat, std::sin(lat), 2e-19L);
        EXPECT_NEAR(sines.cosLat, std::cos(lat), 2e-19L);
        EXPECT_NEAR(sines.sinLon, std::sin(lon), 2e-19L);
        EXPECT_NEAR(sines.cosLon, std::cos(lon), 2e-19L);
        // Both bases are built on kGrs80, although the inverse ran on kGrs80StoredE2, so only the
        // source of the sines and cosines differs.
        const GeoToXyzBasis fromSines = GeoToXyzBasisOf(kGrs80, sines), fromAngles = GeoToXyzBasisOf(kGrs80, lat, lon);
        long double x1, y1, z1, x2, y2, z2;
        GeoToXyz(kGrs80, fromSines, x1, y1, z1, 250);
        GeoToXyz(kGrs80, fromAngles, x2, y2, z2, 250);
        // At a height of 250 m the two bases must place the point within 1e-11 m of each other.
        EXPECT_NEAR(x1, x2, 1e-11L);
        EXPECT_NEAR(y1, y2, 1e-11L);
        EXPECT_NEAR(z1, z2, 1e-11L);
    }
}

TEST(XyzToGeoIterative, StopsAtThePassCapOnNonFiniteInput)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    long double lat = 0, lon = 0, h = 0;
    // With a NaN coordinate the call must still return, with false, and the latitude must carry
    // the NaN.
    EXPECT_FALSE(XyzToGeoIterative(kGrs80, lat, lon, h, 4e6L, 1e6L, nan));
    EXPECT_TRUE(std::isnan(lat));
    // With an infinite x only a non-finite height is required; the return value is not checked.
    XyzToGeoIterative(kGrs80, lat, lon, h, std::numeric_limits<long double>::infinity(), 1e6L, 4e6L);
    EXPECT_FALSE(std::isfinite(h));
}

TEST(XyzToGeographic, InputNumberingChoosesTheEllipsoid)
{
    long double x, y, z;
    GeoToXyz(kKrasovsky, x, y, z, 50 * kDegToRad, 15 * kDegToRad, 300);
    // Read back on each ellipsoid of the input numbering; only number 3
    // (Krasovskij) gives the height the point was made with.
    const struct {
        int number;
        const Ellipsoid* ellipsoid;
    } numbering[] = {{1, &kWgs84}, {2, &kBessel}, {3, &kKrasovsky}, {4, &kGrs80}};
    for (const auto& n : numbering) {
        long double lat, lon, h, refLat, refLon, refH;
        // Each number must give exactly the closed-form inverse's latitude and height on the
        // ellipsoid listed for it.
        ASSERT_TRUE(XyzToGeographic(n.number, lat, lon, h, x, y, z));
        XyzToGeoBowring(*n.ellipsoid, refLat, refLon, refH, x, y, z);
        EXPECT_EQ(lat, refLat);
        EXPECT_EQ(h, refH);
        // Only number 3 recovers the 300 m to within 1e-5 m; the heights on the other ellipsoids
        // must miss it.
        EXPECT_EQ(std::fabs(h - 300) < 1e-5, n.number == 3) << n.number;
    }
    // Numbers outside 1 to 4 return false and leave the outputs at 7, 8 and 9.
    for (int bad : {0, 5, -1}) {
        long double lat = 7, lon = 8, h = 9;
        EXPECT_FALSE(XyzToGeographic(bad, lat, lon, h, x, y, z));
        EXPECT_EQ(lat, 7);
        EXPECT_EQ(lon, 8);
        EXPECT_EQ(h, 9);
    }
}

class GeoToXyzTextTest : public ::testing::Test {
protected:
    // settings is a global, so each test's PlaneDecimals is reset to the default-constructed value
    // to keep the tests independent.
    void TearDown() override { settings = Settings{}; }
};

TEST_F(GeoToXyzTextTest, WorkedValuesOnBesselAndGrs80)
{
    settings.PlaneDecimals = 3;
    struct Case {
        int number;
        const char *x, *y, *z;
    };
    // Output numbers 1 and 4 are Bessel and GRS80, so the same point differs by about 484 m in X:
    // 3967892.017 against 3967408.370.
    const Case cases[] = {
        {1, "    3967408.370", "    1063063.869", "    4862294.250"},
        {4, "    3967892.017", "    1063193.462", "    4862789.038"},
    };
    for (const Case& c : cases) {
        ArXYZ r;
        ASSERT_TRUE(GeoToXyzText(c.number, r, 50 * kDegToRad, 15 * kDegToRad, 0));
        EXPECT_EQ(r.XText, c.x);
        EXPECT_EQ(r.YText, c.y);
        EXPECT_EQ(r.ZText, c.z);
        // The numeric fields agree with their texts to the three decimals shown, within 0.0005.
        EXPECT_NEAR(r.X, std::stold(c.x), 0.0005);
        EXPECT_NEAR(r.Z, std::stold(c.z), 0.0005);
    }
}

TEST_F(GeoToXyzTextTest, OutputNumberingAndDecimals)
{
    // Output numbering: 1 Bessel, 2 Krasovskij, 3 WGS84, 4 GRS80.
    const Ellipsoid* const numbering[] = {&kBessel, &kKrasovsky, &kWgs84, &kGrs80};
    for (int n = 1; n <= 4; ++n) {
        ArXYZ r;
        ASSERT_TRUE(GeoToXyzText(n, r, 49.5L * kDegToRad, 17.25L * kDegToRad, 812.5L));
        long double x, y, z;
        GeoToXyz(*numbering[n - 1], x, y, z, 49.5L * kDegToRad, 17.25L * kDegToRad, 812.5L);
        // Exact equality: the numeric fields are the plain GeoToXyz results on the ellipsoid of
        // that output number.
        EXPECT_EQ(r.X, x);
        EXPECT_EQ(r.Y, y);
        EXPECT_EQ(r.Z, z);
    }
    struct Case {
        int decimals;
        const char* x;
    };
    // The width stays 15 whatever the decimals: with 0 decimals 3967408 gets eight leading blanks,
    // with 5 decimals it gets two.
    const Case cases[] = {{0, "        3967408"}, {5, "  3967408.37032"}, {3, "    3967408.370"}};
    for (const Case& c : cases) {
        settings.PlaneDecimals = c.decimals;
        ArXYZ r;
        ASSERT_TRUE(GeoToXyzText(1, r, 50 * kDegToRad, 15 * kDegToRad, 0));
        EXPECT_EQ(r.XText, c.x);
        EXPECT_EQ(r.XText.size(), 15u);
    }
    // Longer numbers are not cut.
    settings.PlaneDecimals = 5;
    ArXYZ far;
    // At 0°, 0° and a height of 1e9 m, X needs 16 characters, which is wider than 15, and nothing
    // is cut.
    ASSERT_TRUE(GeoToXyzText(1, far, 0, 0, 1e9L));
    EXPECT_EQ(far.XText, "1006377397.15508");
}

TEST_F(GeoToXyzTextTest, UnknownEllipsoidLeavesTheResult)
{
    // The result is filled with markers so that any write by a failing call would show in the
    // comparison.
    ArXYZ r{1, 2, 3, "a", "b", "c"};
    const ArXYZ before = r;
    EXPECT_FALSE(GeoToXyzText(0, r, 0.8L, 0.3L, 0));
    EXPECT_FALSE(GeoToXyzText(5, r, 0.8L, 0.3L, 0));
    EXPECT_EQ(r, before);
}

// One position at both heights: the values and texts of two single calls.
TEST_F(GeoToXyzTextTest, PairAtHeightAndAtZeroMatchesSingleCalls)
{
    settings.PlaneDecimals = 4;
    for (int ellipsoid = 1; ellipsoid <= 4; ++ellipsoid) {
        // The heights include zero, so the pair is also checked when both of its results are at
        // the same height.
        for (long double h : {0.0L, 456.789L, -30.0L}) {
            const long double lat = 50.1234567L * kDegToRad, lon = 14.7654321L * kDegToRad;
            ArXYZ single, singleZero, pair, pairZero;
            ASSERT_TRUE(GeoToXyzText(ellipsoid, single, lat, lon, h));
            ASSERT_TRUE(GeoToXyzText(ellipsoid, singleZero, lat, lon, 0.0L));
            // One call fills the result at h and the result at height zero; each must equal the
            // matching single call exactly, in both values and texts.
            ASSERT_TRUE(GeoToXyzTexts(ellipsoid, pair, pairZero, lat, lon, h));
            EXPECT_EQ(pair, single) << ellipsoid << " " << double(h);
            EXPECT_EQ(pairZero, singleZero) << ellipsoid << " " << double(h);
        }
    }
    ArXYZ r{1, 2, 3, "a", "b", "c"}, r0{4, 5, 6, "d", "e", "f"};
    const ArXYZ before = r, before0 = r0;
    // A bad number in the pair form leaves both results untouched.
    EXPECT_FALSE(GeoToXyzTexts(5, r, r0, 0.8L, 0.3L, 100));
    EXPECT_EQ(r, before);
    EXPECT_EQ(r0, before0);
}

// The height-0 entries of the geocentric results differ from the point's own
// only by h along the ellipsoid normal.
TEST(GeoToXyz, HeightMovesAlongTheNormal)
{
    const long double lat = 49.2L * kDegToRad, lon = 16.6L * kDegToRad, h = 1234.5L;
    long double x, y, z, x0, y0, z0;
    GeoToXyz(kKrasovsky, x, y, z, lat, lon, h);
    GeoToXyz(kKrasovsky, x0, y0, z0, lat, lon, 0);
    // Height enters the position linearly along the unit normal (cos lat cos lon, cos lat sin lon,
    // sin lat), so each difference is h times one of its components.
    EXPECT_NEAR(x - x0, h * std::cos(lat) * std::cos(lon), 1e-9);
    EXPECT_NEAR(y - y0, h * std::cos(lat) * std::sin(lon), 1e-9);
    EXPECT_NEAR(z - z0, h * std::sin(lat), 1e-9);
}

} // namespace
} // namespace zx
