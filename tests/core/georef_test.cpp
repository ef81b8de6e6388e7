#include "core/georef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx {
namespace {

TEST(Georef, TextsOfAPointAtEveryPrecision)
{
    struct Case {
        long double lat, lon;
        GeorefTexts texts;
    };
    const Case cases[] = {
        {50.0755L, 14.4378L, {"NKQF2626804530", "NKQF26260453", "NKQF262045", "NKQF2604"}},
        {49.05L, 14.4378L, {"NKQE2626803000", "NKQE26260300", "NKQE262030", "NKQE2603"}},  // minutes below 10
        {50.0L, 15.0L, {"PKAF0000000000", "PKAF00000000", "PKAF000000", "PKAF0000"}},
        // West and south: the minutes count from the cell's west and south edges (71° W, 34° S).
        {-33.9L, -70.6L, {"HDEM2400006000", "HDEM24000600", "HDEM240060", "HDEM2406"}},
    };
    for (const Case& c : cases) {
        GeorefTexts texts;
        ASSERT_TRUE(LatLonToGeoref(texts, c.lat, c.lon));
        EXPECT_EQ(texts, c.texts) << static_cast<double>(c.lat) << " " << static_cast<double>(c.lon);
    }
}

TEST(Georef, EdgesOfTheDegreeAndTheGlobe)
{
    struct Case {
        long double lat, lon;    // the point
        long double lat2, lon2;  // a point with the same texts
    };
    const Case cases[] = {
        // Within half a nano-minute below a whole degree the minutes print as 60: it is the next degree.
        {49.999999999999L, 14.999999999999L, 50.0L, 15.0L},
        {-0.000000000001L, -0.000000000001L, 0.0L, 0.0L},
        {10.0L, 180.0L, 10.0L, -180.0L},                // 180° E is 180° W
        {10.0L, 179.9999999999995L, 10.0L, -180.0L},
    };
    for (const Case& c : cases) {
        GeorefTexts texts, texts2;
        ASSERT_TRUE(LatLonToGeoref(texts, c.lat, c.lon));
        ASSERT_TRUE(LatLonToGeoref(texts2, c.lat2, c.lon2));
        EXPECT_EQ(texts, texts2) << static_cast<double>(c.lat) << " " << static_cast<double>(c.lon);
    }
    GeorefTexts pole;
    ASSERT_TRUE(LatLonToGeoref(pole, 90.0L, 14.5L));  // the northernmost cell
    EXPECT_EQ(pole[0], "NMQQ3000059999");
    EXPECT_EQ(pole[3], "NMQQ3059");

    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (auto [lat, lon] : {std::pair{90.5L, 14.0L}, {-91.0L, 14.0L}, {50.0L, 180.1L}, {50.0L, -181.0L}, {nan, 14.0L}}) {
        GeorefTexts texts{"x", "x", "x", "x"};
        EXPECT_FALSE(LatLonToGeoref(texts, lat, lon)) << static_cast<double>(lat) << " " << static_cast<double>(lon);
        EXPECT_EQ(texts, (GeorefTexts{}));
    }
}

TEST(Georef, ReadsTheSouthWestCornerOfTheCell)
{
    struct Case {
        const char* text;
        long double lat, lon;
    };
    const Case cases[] = {
        {"NKQF2604", 50.0L + 4.0L / 60, 14.0L + 26.0L / 60},
        {"nkqf2604", 50.0L + 4.0L / 60, 14.0L + 26.0L / 60},
        {"PKAF0000", 50.0L, 15.0L},
        {"NKQF262045", 50.0L + 4.5L / 60, 14.0L + 26.2L / 60},
        {"NKQF26260453", 50.0L + 4.53L / 60, 14.0L + 26.26L / 60},
        {"NKQF2626804530", 50.0L + 4.53L / 60, 14.0L + 26.268L / 60},
        {"PKBE5959", 49.0L + 59.0L / 60, 16.0L + 59.0L / 60},
    };
    for (const Case& c : cases) {
        long double lat = 0, lon = 0;
        ASSERT_TRUE(GeorefToLatLon(c.text, lat, lon)) << c.text;
        EXPECT_NEAR(static_cast<double>(lat), static_cast<double>(c.lat), 1e-12) << c.text;
        EXPECT_NEAR(static_cast<double>(lon), static_cast<double>(c.lon), 1e-12) << c.text;
    }
}

TEST(Georef, RejectsTextsOutsideTheTerritoryOrMalformed)
{
    const char* rejected[] = {
        "MKQF2604",    // another quadrangle
        "NLQF2604",    // another quadrangle
        "NKQF260",     // length 7
        "NKQF26045",   // length 9
        "NKQF2660",    // latitude minutes 60
        "NKQF6004",    // longitude minutes 60
        "NKQF26046059",  // latitude minutes 60 at length 12
        "NKOF2604",    // letter O
        "NKQI2604",    // letter I
        "NKRF2604",    // no degree band R inside a 15° quadrangle
        "NKQ12604",    // a digit for a letter
        "NKQF26A4",    // a letter among the minutes
        "",
    };
    for (const char* t : rejected) {
        EXPECT_FALSE(IsValidGeoref(t)) << t;
        long double lat = -1, lon = -1;
        EXPECT_FALSE(GeorefToLatLon(t, lat, lon)) << t;
        EXPECT_EQ(lat, -1);
        EXPECT_EQ(lon, -1);
    }
    for (const char* t : {"NKQF2604", "nkqf2604", "NKQF262045", "NKQF26260453", "NKQF2626804530", "PKAA0000", "NKQQ5959"})
        EXPECT_TRUE(IsValidGeoref(t)) << t;
}

TEST(Georef, TextsOfTheTerritoryReadBackBelowThePoint)
{
    // Each precision names the cell whose south-west corner lies at most one
    // unit of its last digit below and west of the point.
    const long double units[] = {0.001L, 0.01L, 0.1L, 1.0L};  // minutes, by text index
    for (long double lat = 48.5L; lat <= 51.1L; lat += 0.137L) {
        for (long double lon = 12.1L; lon <= 18.9L; lon += 0.291L) {
            GeorefTexts texts;
            ASSERT_TRUE(LatLonToGeoref(texts, lat, lon));
            for (std::size_t i = 0; i < texts.size(); ++i) {
                long double lat2 = 0, lon2 = 0;
                ASSERT_TRUE(GeorefToLatLon(texts[i], lat2, lon2)) << texts[i];
                const long double unit = units[i] / 60.0L;
                EXPECT_LE(lat2, lat + 1e-12L) << texts[i];
                EXPECT_GT(lat2, lat - unit) << texts[i];
                EXPECT_LE(lon2, lon + 1e-12L) << texts[i];
                EXPECT_GT(lon2, lon - unit) << texts[i];
            }
        }
    }
}

} // namespace
} // namespace zx
