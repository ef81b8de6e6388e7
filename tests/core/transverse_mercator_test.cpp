/*
 * Checks the pair of conversions between latitude/longitude and transverse Mercator plane
 * coordinates. GeographicToTransverseMercator takes an ellipsoid number, a zone (0 lets the
 * longitude choose it) and degrees, and writes an easting, a northing and a zone text.
 * TransverseMercatorToGeographic parses a zone text and maps the plane values back. Fixed
 * millimetre values pin the forward mapping, and the inverse is checked against the same values
 * and by round trips on two ellipsoids. The remaining tests cover the pole, points far from the
 * central meridian and inputs that must be refused; in each refusal case the outputs become NaN
 * and, going forward, the zone text becomes empty.
 */
#include "core/transverse_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zx {
namespace {

// Ellipsoid numbers as these two functions take them; the numbers 0 and 3 going forward and 5
// going back are refused below.
constexpr int kWgs84 = 1, kGrs80 = 2;

TEST(TransverseMercator, WorkedValues)
{
    struct Case {
        int zone;
        long double lat, lon;
        long double easting, northing;  // to the millimetre
        const char* zoneText;
    };
    // With zone 0, longitude 15° falls in zone 33, whose central meridian is 6·33−183 = 15°, so
    // the easting is exactly the false easting 500000. A forced zone shifts the easting: 18° in
    // zone 33 lies 3° east of the meridian, and 14.5° in zone 34 (meridian 21°) lies 6.5° west of
    // it.
    const Case cases[] = {
        {0, 50.0L, 15.0L, 500000.000L, 5538630.703L, "33U"},
        {0, 90.0L, 15.0L, 500000.000L, 9997964.943L, "33U"},   // the pole: A·k0·π/2
        {0, -1.0L, 15.0L, 500000.000L, -110530.159L, "33U"},   // no false northing
        {33, 50.0L, 18.0L, 714984.237L, 5542944.019L, "33U"},
        {34, 49.5L, 14.5L, 29509.522L, 5503374.716L, "34U"},   // forced far west of zone 34
    };
    for (const Case& c : cases) {
        long double e = 0, n = 0;
        std::string text;
        ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, c.zone, e, c.lat, c.lon, n, text));
        EXPECT_NEAR(static_cast<double>(e), static_cast<double>(c.easting), 0.0005) << c.lat << " " << c.lon;
        EXPECT_NEAR(static_cast<double>(n), static_cast<double>(c.northing), 0.0005) << c.lat << " " << c.lon;
        EXPECT_EQ(text, c.zoneText);
    }
}

TEST(TransverseMercator, ZoneOfTheLongitude)
{
    struct Case {
        long double lon;
        const char* zoneText;
    };
    // The zone is floor((lon+180)/6)+1. For 12° that is 192/6 = 32, giving zone 33, while 11.999°
    // stays in 32. For 180° it is 360/6 = 60, giving zone 61 rather than wrapping to 1. At
    // latitude 10° the letter is still U.
    const Case cases[] = {{12.0L, "33U"}, {11.999L, "32U"}, {17.999L, "33U"}, {18.0L, "34U"},
                          {-180.0L, "1U"}, {-0.5L, "30U"}, {179.9L, "60U"}, {180.0L, "61U"}};
    for (const Case& c : cases) {
        long double e = 0, n = 0;
        std::string text;
        ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, 0, e, 10.0L, c.lon, n, text)) << c.lon;
        EXPECT_EQ(text, c.zoneText) << static_cast<double>(c.lon);
    }
    // 180° E lies 3° west of the central meridian 183° of its zone 61, as 180° W does.
    long double e = 0, n = 0, eWest = 0, nWest = 0;
    std::string text;
    ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, 0, e, 10.0L, 180.0L, n, text));
    // Forcing zone 61 on −180° must wrap the difference from its meridian 183° (−363°) by a full
    // turn to −3°, so it matches 180° E in its own zone.
    ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, 61, eWest, 10.0L, -180.0L, nWest, text));
    // A point west of the central meridian has an easting below the false easting.
    EXPECT_LT(e, 500000.0L);
    EXPECT_NEAR(static_cast<double>(e), static_cast<double>(eWest), 1e-6);
    EXPECT_NEAR(static_cast<double>(n), static_cast<double>(nWest), 1e-6);
}

TEST(TransverseMercator, InverseOfWorkedValues)
{
    struct Case {
        const char* zoneText;
        long double easting, northing, lat, lon;
    };
    // The zone text may start with spaces or a plus sign and may leave out the letter. Northing 0
    // at the false easting is the equator on the central meridian, and a negative northing lies
    // south, with no false northing added.
    const Case cases[] = {
        {"33", 714984.237L, 5542944.019L, 50.0L, 18.0L},
        {"33U", 714984.237L, 5542944.019L, 50.0L, 18.0L},
        {"  33U", 714984.237L, 5542944.019L, 50.0L, 18.0L},
        {"+34", 29509.522L, 5503374.716L, 49.5L, 14.5L},
        {"33", 500000.0L, 0.0L, 0.0L, 15.0L},
        {"33", 500000.0L, 9997964.943L, 90.0L, 15.0L},
        {"33", 500000.0L, -110530.159L, -1.0L, 15.0L},
    };
    for (const Case& c : cases) {
        long double lat = 0, lon = 0;
        ASSERT_TRUE(TransverseMercatorToGeographic(c.zoneText, kWgs84, lat, c.easting, c.northing, lon)) << c.zoneText;
        // The plane values carry millimetres: 1e-8° is about 1 mm.
        EXPECT_NEAR(static_cast<double>(lat), static_cast<double>(c.lat), 1e-8) << c.zoneText;
        EXPECT_NEAR(static_cast<double>(lon), static_cast<double>(c.lon), 1e-8) << c.zoneText;
    }

    long double lat = 0, lon = 0;
    // An easting 100 km below the false easting lies west of the central meridian, so the
    // longitude comes out below 15°.
    ASSERT_TRUE(TransverseMercatorToGeographic("33", kWgs84, lat, 400000.0L, 5500000.0L, lon));
    EXPECT_LT(lon, 15.0L);
}

TEST(TransverseMercator, ForwardThenInverseOnBothEllipsoids)
{
    // Within a few degrees of the central meridian, including the southern
    // hemisphere and the far north.
    for (int ellipsoid : {kWgs84, kGrs80}) {
        // About 23 latitudes from −80° to 80.6° in steps of 7.3°, each with 8 longitudes from 9°
        // to 20.9°.
        for (long double lat = -80.0L; lat <= 84.0L; lat += 7.3L) {
            for (long double dlon = -6.0L; dlon <= 6.0L; dlon += 1.7L) {
                const long double lon = 15.0L + dlon;
                long double e = 0, n = 0, lat2 = 0, lon2 = 0, e2 = 0, n2 = 0;
                std::string text;
                ASSERT_TRUE(GeographicToTransverseMercator(ellipsoid, 33, e, lat, lon, n, text));
                ASSERT_TRUE(TransverseMercatorToGeographic(text, ellipsoid, lat2, e, n, lon2));
                // 1e-11° is about a micrometre on the ground, a thousand times tighter than the
                // worked values. The second forward pass then shows the plane values agree to 10
                // µm.
                EXPECT_NEAR(static_cast<double>(lat2), static_cast<double>(lat), 1e-11);
                EXPECT_NEAR(static_cast<double>(lon2), static_cast<double>(lon), 1e-11);
                ASSERT_TRUE(GeographicToTransverseMercator(ellipsoid, 33, e2, lat2, lon2, n2, text));
                EXPECT_NEAR(static_cast<double>(e2), static_cast<double>(e), 1e-5);
                EXPECT_NEAR(static_cast<double>(n2), static_cast<double>(n), 1e-5);
            }
        }
    }
}

TEST(TransverseMercator, FarFromTheCentralMeridianWhileTheSeriesHold)
{
    // 70° from the central meridian at the equator, 11134 km: still within a
    // millimetre of the exact mapping (TransverseMercatorProj -t -k 0.9996 -l 0).
    long double e = 0, n = 0, lat = 0, lon = 0;
    std::string text;
    // 85° E is 70° east of zone 33's meridian at 15°. On the equator the northing stays 0.
    ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, 33, e, 0.0L, 85.0L, n, text));
    EXPECT_NEAR(static_cast<double>(e), 500000.0 + 11134054.518657, 0.001);
    EXPECT_NEAR(static_cast<double>(n), 0.0, 1e-6);
    ASSERT_TRUE(TransverseMercatorToGeographic(text, kWgs84, lat, e, n, lon));
    EXPECT_NEAR(static_cast<double>(lon), 85.0, 1e-9);
}

TEST(TransverseMercator, NorthingBeyondThePoleComesDownTheOppositeMeridian)
{
    long double pole = 0, e = 0, lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    std::string text;
    // The pole's northing is taken from the forward mapping itself. The two inverse points lie 5
    // km either side of it, 20 km east of the central meridian.
    ASSERT_TRUE(GeographicToTransverseMercator(kWgs84, 33, e, 90.0L, 15.0L, pole, text));
    ASSERT_TRUE(TransverseMercatorToGeographic("33", kWgs84, lat1, 520000.0L, pole - 5000.0L, lon1));
    ASSERT_TRUE(TransverseMercatorToGeographic("33", kWgs84, lat2, 520000.0L, pole + 5000.0L, lon2));
    EXPECT_NEAR(static_cast<double>(lat2), static_cast<double>(lat1), 1e-12);
    // On the far side the angle from the central meridian is 180° minus the near one.
    EXPECT_NEAR(static_cast<double>(lon2 - 15.0L), static_cast<double>(180.0L - (lon1 - 15.0L)), 1e-9);
}

TEST(TransverseMercator, RejectsWhatItCannotMap)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Forward {
        int ellipsoid, zone;
        long double lat, lon;
    };
    // Forward refusals: ellipsoid numbers outside the two known ones, latitudes beyond ±90°, a
    // longitude beyond 180°, and points too far from the central meridian. 80° away already fails,
    // while 70° passed in the test above.
    const Forward forwards[] = {
        {3, 0, 50.0L, 15.0L},     {0, 0, 50.0L, 15.0L},    // no such ellipsoid
        {kWgs84, 0, 90.5L, 15.0L}, {kWgs84, 0, -91.0L, 15.0L},
        {kWgs84, 0, 50.0L, 180.5L},                         // no such longitude
        {kWgs84, 33, 50.0L, -80.0L},                        // 95° from the central meridian
        {kWgs84, 33, 0.0L, 105.0L},                         // 90° on the equator: infinite easting
        {kWgs84, 33, 0.0L, 95.0L},                          // 80° on the equator: beyond the series
        {kWgs84, 0, nan, 15.0L},  {kWgs84, 0, 50.0L, inf},
    };
    for (const Forward& f : forwards) {
        // The outputs start as non-NaN and non-empty, so the checks show the function overwrote
        // them on failure.
        long double e = 1, n = 1;
        std::string text = "x";
        EXPECT_FALSE(GeographicToTransverseMercator(f.ellipsoid, f.zone, e, f.lat, f.lon, n, text))
            << f.ellipsoid << " " << f.zone << " " << static_cast<double>(f.lat) << " " << static_cast<double>(f.lon);
        EXPECT_TRUE(std::isnan(e) && std::isnan(n));
        EXPECT_EQ(text, "");
    }

    struct Inverse {
        const char* zoneText;
        int ellipsoid;
        long double easting, northing;
    };
    // Inverse refusals: a zone text that starts with a letter, an empty text, a bare minus sign or
    // 3333; ellipsoid 5; non-finite or huge plane values; a far-west easting; and a northing of
    // 2.1e7 m, about twice the pole's.
    const Inverse inverses[] = {
        {"U33", kWgs84, 500000.0L, 5500000.0L}, {"", kWgs84, 500000.0L, 5500000.0L},
        {"-", kWgs84, 500000.0L, 5500000.0L},   {"3333", kWgs84, 500000.0L, 5500000.0L},
        {"33", 5, 500000.0L, 5500000.0L},        {"33", kWgs84, nan, 5500000.0L},
        {"33", kWgs84, 500000.0L, -inf},         {"33", kWgs84, 1e30L, 5500000.0L},
        {"33", kWgs84, -12e6L, 0.0L},             // beyond the series
        {"33", kWgs84, 500000.0L, 2.1e7L},        // past the pole and down to the equator again
    };
    for (const Inverse& i : inverses) {
        long double lat = 1, lon = 1;
        EXPECT_FALSE(TransverseMercatorToGeographic(i.zoneText, i.ellipsoid, lat, i.easting, i.northing, lon))
            << i.zoneText << " " << static_cast<double>(i.easting);
        EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));
    }
}

} // namespace
} // namespace zx
