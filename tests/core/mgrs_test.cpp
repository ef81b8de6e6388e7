/*
 * Tests conversion between UTM coordinates and MGRS text. It covers building text at precisions 0
 * to 5, lifting values that sit a fraction of a millimetre below a whole metre, parsing text back
 * to zone, hemisphere and square-corner metres, the latitude band and zone-set tables, refusals,
 * and agreement between the all-precisions call and per-precision calls. MgrsOf starts from
 * latitude and longitude, so its cases test the geographic-to-UTM step and the MGRS step together.
 * Texts that cannot be made or read must leave empty or untouched outputs.
 */
#include "core/ellipsoid.h"
#include "core/mgrs.h"
#include "core/mgrs_grid.h"
#include "core/transverse_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zx {
namespace {


// MGRS of a WGS84 point the way the conversion does it: UTM in the point's
// own zone, then the text at the precision.
std::string MgrsOf(long double lat, long double lon, int precision)
{
    long double e = 0, n = 0;
    std::string zoneText, text;
    // The zone comes back as text and is read with std::stoi. UtmToMgrs takes the latitude in
    // radians, hence the kDegToRad factor.
    EXPECT_TRUE(GeographicToTransverseMercator(1, 0, e, lat, lon, n, zoneText));
    EXPECT_TRUE(UtmToMgrs(std::stoi(zoneText), precision, true, lat * kDegToRad, e, n, text));
    return text;
}

TEST(Mgrs, AllPrecisionsOfAPointInPrague)
{
    // Precision p writes p digits each of easting and northing within the 100 km square,
    // truncated. Easting 459772.016 gives 59772 in the square, so p=2 writes 59, not 60. Northing
    // 5547176.551 gives 47176, so p=2 writes 47, which makes "33UVR5947".
    const char* expected[] = {"33UVR",       "33UVR54",       "33UVR5947",
                              "33UVR597471", "33UVR59774717", "33UVR5977247176"};
    for (int p = 0; p <= 5; ++p) {
        std::string text;
        ASSERT_TRUE(UtmToMgrs(33, p, true, 50.0755L * kDegToRad, 459772.016L, 5547176.551L, text));
        EXPECT_EQ(text, expected[p]) << p;
        EXPECT_EQ(MgrsOf(50.0755L, 14.4378L, p), expected[p]) << p;
    }
}

TEST(Mgrs, WorkedPointsAndTheSouthernHemisphere)
{
    // Southern rows: echo "LAT LON" | GeoConvert -m -p 0 (GeographicLib 2.1.2);
    // our UTM northing there has no false northing.
    struct Case {
        long double lat, lon;
        const char* text;
    };
    // The row at latitude -0.0000001 sits just south of the equator and lands at the top of band
    // M, with northing digits 99999.
    const Case cases[] = {
        {49.8347L, 18.2820L, "34UCA0455423795"}, {48.75L, 18.5L, "34UCV1623702680"},
        {50.0L, 15.0L, "33UWR0000038630"},       {-33.9L, 18.4L, "34HBH5958345888"},
        {-0.5L, 15.0L, "33MWV0000044734"},       {-79.0L, 15.0L, "33CWN0000030025"},
        {-0.0000001L, 15.1L, "33MWV1112799999"}, {-45.3L, 170.2L, "59GMK3727783411"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MgrsOf(c.lat, c.lon, 5), c.text) << static_cast<double>(c.lat) << " " << static_cast<double>(c.lon);
}

TEST(Mgrs, FractionsOfAMillimetreLiftToTheNextMillimetre)
{
    struct Case {
        bool roundEasting;
        long double easting, northing;
        const char* text;
    };
    // With roundEasting set, 459999.9991 lifts to 460000, whose digits in the square are 60000.
    // Without it the easting is truncated to 59999. The northing 5547999.9991 becomes 5548000,
    // giving 48000 in the last row, whichever way the flag is set.
    const Case cases[] = {
        {true, 459999.9991L, 5547176.2L, "33UVR6000047176"},
        {false, 459999.9991L, 5547176.2L, "33UVR5999947176"},   // an easting from MGRS input stays
        {true, 459999.998L, 5547176.2L, "33UVR5999947176"},     // a whole millimetre below: no lift
        {false, 459772.0L, 5547999.9991L, "33UVR5977248000"},   // the northing is always lifted
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(UtmToMgrs(33, 5, c.roundEasting, 50.0755L * kDegToRad, c.easting, c.northing, text));
        EXPECT_EQ(text, c.text) << c.roundEasting << " " << static_cast<double>(c.easting);
    }
}

TEST(Mgrs, ReadsTextBackToTheSquareCorner)
{
    struct Case {
        const char* text;
        int zone;
        char hemisphere;
        long double easting, northing;
    };
    // Reading gives the square's south-west corner at the written precision. In zone 33 the
    // columns run S to Z, so V is the fourth column (400000), and "54" adds 50 km to that, giving
    // 450000. Spaces around the whole text are accepted.
    const Case cases[] = {
        {"33UVR5977247176", 33, 'N', 459772.0L, 5547176.0L},
        {"34UBV", 34, 'N', 200000.0L, 5400000.0L},
        {"33UVR54", 33, 'N', 450000.0L, 5540000.0L},
        {" 33UWR0000038630 ", 33, 'N', 500000.0L, 5538630.0L},
        {"32UPV", 32, 'N', 600000.0L, 5400000.0L},                  // zone set 2 (J-R), even rows
        {"34HBH5958345888", 34, 'S', 259583.0L, 6245888.0L},        // southern: 10000 km false northing
        {"33CWN0000030025", 33, 'S', 500000.0L, 1230025.0L},
    };
    for (const Case& c : cases) {
        int zone = 0;
        char hemisphere = '?';
        long double e = -1, n = -1;
        ASSERT_TRUE(MgrsToUtm(c.text, zone, hemisphere, e, n)) << c.text;
        EXPECT_EQ(zone, c.zone) << c.text;
        EXPECT_EQ(hemisphere, c.hemisphere) << c.text;
        EXPECT_EQ(e, c.easting) << c.text;
        EXPECT_EQ(n, c.northing) << c.text;
    }
}

TEST(Mgrs, TextThatIsNoReferenceLeavesTheOutputsAlone)
{
    // Refused texts here include: too short, an odd count of digits, too many digits, lower case,
    // an inner space, a non-digit, a zone of three digits, and bands A and Y. Each must leave all
    // four outputs at their seed values.
    const char* texts[] = {"",           "33",           "33UV",          "33UVRS",         "33UVR123",
                           "123UVR",     "33uvr",        "33UVR12x4",     "33UVR123456789012",
                           "33 UVR",     "33AVR",        "33YVR",         "33UVR1234-"};
    for (const char* t : texts) {
        int zone = 7;
        char hemisphere = '?';
        long double e = -1, n = -1;
        EXPECT_FALSE(MgrsToUtm(t, zone, hemisphere, e, n)) << t;
        EXPECT_EQ(zone, 7);
        EXPECT_EQ(hemisphere, '?');
        EXPECT_EQ(e, -1);
        EXPECT_EQ(n, -1);
    }
}

TEST(Mgrs, ParsePartsAndZoneZero)
{
    int zone = -1, precision = -1;
    MgrsLetters letters{};
    long double e = 0, n = 0;
    // Text without a zone parses as zone 0. Letters come back as 0-based alphabet indices (U=20,
    // V=21, R=17). The precision is the number of digit pairs, and the digits are scaled to
    // metres: "12" becomes 12000.
    ASSERT_TRUE(ParseMgrsString("UVR1234", zone, letters, e, n, precision));
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(letters, (MgrsLetters{20, 21, 17}));
    EXPECT_EQ(precision, 2);
    EXPECT_EQ(e, 12000.0L);
    EXPECT_EQ(n, 34000.0L);

    std::string text;
    // Zone 0 is written as two spaces. At precision 2, easting 12345 truncates to "12", and
    // northing 234567, taken within its square (34567), truncates to "34".
    ASSERT_TRUE(BuildMgrsString(0, letters, 2, 12345.0L, 234567.0L, text));
    EXPECT_EQ(text, "  UVR1234");
    // Letter index 26 is past Z, so the build fails and clears the text to "".
    EXPECT_FALSE(BuildMgrsString(33, {20, 26, 17}, 2, 0.0L, 0.0L, text));
    EXPECT_EQ(text, "");
}

TEST(Mgrs, BandsAndZoneSets)
{
    struct BandCase {
        long double lat;
        bool exists;
        char band;
    };
    // The band takes radians and comes back as an index from 'A'. The table reaches -80.4 (C) but
    // not -80.5, and band X runs from 72 up to 84.4999.
    const BandCase bands[] = {{-80.5L, false, 0},  {-80.4L, true, 'C'}, {-72.0L, true, 'D'}, {-0.0001L, true, 'M'},
                              {0.0L, true, 'N'},   {49.9L, true, 'U'},  {71.9999L, true, 'W'}, {72.0L, true, 'X'},
                              {84.4999L, true, 'X'}, {84.5L, false, 0}, {-90.0L, false, 0}};
    for (const BandCase& c : bands) {
        int band = -1;
        EXPECT_EQ(MgrsLatitudeBand(band, c.lat * kDegToRad), c.exists) << static_cast<double>(c.lat);
        if (c.exists) {
            EXPECT_EQ(band, c.band - 'A') << static_cast<double>(c.lat);
        }
    }

    struct ZoneCase {
        int zone;
        char first, last;
        long double rowOffset;
    };
    // The column letters repeat every three zones: zone mod 3 = 1 gives A–H, 2 gives J–R and 0
    // gives S–Z. Even zones shift the rows by 1500000.
    const ZoneCase zones[] = {{31, 'A', 'H', 0.0L},      {32, 'J', 'R', 1500000.0L}, {33, 'S', 'Z', 0.0L},
                              {34, 'A', 'H', 1500000.0L}, {35, 'J', 'R', 0.0L},       {36, 'S', 'Z', 1500000.0L}};
    for (const ZoneCase& c : zones) {
        int first = -1, last = -1;
        long double offset = -1;
        MgrsGridValues(c.zone, first, last, offset);
        EXPECT_EQ(first, c.first - 'A') << c.zone;
        EXPECT_EQ(last, c.last - 'A') << c.zone;
        EXPECT_EQ(offset, c.rowOffset) << c.zone;
    }

    long double minNorthing = -1;
    // MgrsBandMinNorthing takes the same band index. It is true with 5300000 for U and false for
    // I, which has no band.
    ASSERT_TRUE(MgrsBandMinNorthing('U' - 'A', minNorthing));
    EXPECT_EQ(minNorthing, 5300000.0L);
    EXPECT_FALSE(MgrsBandMinNorthing('I' - 'A', minNorthing));
}

TEST(Mgrs, NoTextWhereNoReferenceExists)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        int precision;
        long double lat, easting, northing;
    };
    // Every case must fail and leave an empty text: latitudes outside the band table, precision 6
    // or -1, eastings west or east of the zone's columns, and a NaN easting or latitude.
    const Case cases[] = {
        {5, 84.6L, 500000.0L, 9390000.0L},   // north of the band table
        {5, -81.0L, 500000.0L, -9000000.0L}, // south of it
        {6, 50.0L, 500000.0L, 5538630.0L},  {-1, 50.0L, 500000.0L, 5538630.0L},
        {5, 50.0L, 29509.5L, 5503374.7L},    // west of the zone's columns
        {5, 50.0L, 950000.0L, 5503374.7L},   // east of them
        {5, 50.0L, nan, 5538630.0L},         {5, nan, 500000.0L, 5538630.0L},
    };
    for (const Case& c : cases) {
        // The text is seeded with "x" so a failing call must clear it.
        std::string text = "x";
        EXPECT_FALSE(UtmToMgrs(33, c.precision, true, c.lat * kDegToRad, c.easting, c.northing, text))
            << c.precision << " " << static_cast<double>(c.lat) << " " << static_cast<double>(c.easting);
        EXPECT_EQ(text, "");
    }
}


// The six texts of a point at once are the texts of each precision on its
// own, also where precisions part ways: a northing a hair below 10000 km
// south of the equator, the V band's 500 km meridian in zone 31, a lifted
// easting reaching a column edge, no band, no column, non-finite input.
TEST(Mgrs, AllPrecisionsAtOnceAsEachOnItsOwn)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        int zone;
        bool roundEasting;
        long double lat, easting, northing;
    };
    std::vector<Case> cases = {
        {33, true, 50.0755L, 459772.016L, 5547176.551L},
        {34, false, 49.8347L, 304554.0L, 5523795.0L},
        {33, true, -0.0000001L, 511127.3L, 9999999.9996L},
        {33, true, -0.0000001L, 511127.3L, 9999999.4L},
        {31, true, 60.0L, 500123.4L, 6651234.5L},
        {31, true, 60.0L, 500000.2L, 6651234.5L},
        {33, true, 50.0L, 99999.9996L, 5538630.0L},
        {33, true, 50.0L, 899999.9996L, 5538630.0L},
        {32, true, 84.6L, 500000.0L, 9390000.0L},
        {36, true, -80.4L, 500000.0L, -8900000.0L},
        {33, true, 50.0L, nan, 5538630.0L},
        {33, true, nan, 500000.0L, 5538630.0L},
    };
    // The fixed seed makes the 3000 random cases the same on every run. Two out of three use
    // roundEasting.
    std::mt19937_64 random(2512);
    std::uniform_real_distribution<long double> lat(-85.0L, 85.0L), east(50000.0L, 950000.0L),
        north(-10000000.0L, 10000000.0L);
    std::uniform_int_distribution<int> zone(1, 60);
    for (int k = 0; k < 3000; ++k)
        cases.push_back({zone(random), k % 3 != 0, lat(random), east(random), north(random)});

    for (const Case& c : cases) {
        MgrsTextsByPrecision all;
        // Every slot is seeded with stale text. A precision that fails on its own gives "", so the
        // all-at-once call must overwrite each slot on failure too.
        all.fill("left from before");
        UtmToMgrsTexts(c.zone, c.roundEasting, c.lat * kDegToRad, c.easting, c.northing, all);
        for (int p = 0; p < kMgrsPrecisions; ++p) {
            std::string single;
            UtmToMgrs(c.zone, p, c.roundEasting, c.lat * kDegToRad, c.easting, c.northing, single);
            EXPECT_EQ(all[static_cast<std::size_t>(p)], single)
                << c.zone << " " << static_cast<double>(c.lat) << " " << static_cast<double>(c.easting) << " "
                << static_cast<double>(c.northing) << " precision " << p;
        }
    }
}

// Whole metres are written by integers, anything else by the general way:
// both give the digits of the value within its 100 km square.
TEST(Mgrs, SquareDigitsOfWholeAndFractionalMetres)
{
    struct Case {
        long double easting, northing;
        const char* text;
    };
    // Digits are the value within its 100 km square. An easting of -3 gives 100000 - 3 = 99997,
    // and a northing of -100000 gives 00000. 2^62 = 4611686018427387904 ends in 87904, and adding
    // 4096 makes 4611686018427392000, which ends in 92000.
    const Case cases[] = {
        {459772.0L, 5547176.0L, "33UVR5977247176"},
        {-3.0L, -100000.0L, "33UVR9999700000"},          // below zero: counted up from the square's edge
        {12345.9L, 99999.6L, "33UVR1234599999"},         // fractions: truncated, never 100000
        {std::ldexp(1.0L, 62), std::ldexp(1.0L, 62) + 4096.0L, "33UVR8790492000"},  // beyond the integers
    };
    for (const Case& c : cases) {
        std::string text;
        // Only the digits change between cases, so the zone and letters stay "33UVR".
        ASSERT_TRUE(BuildMgrsString(33, {'U' - 'A', 'V' - 'A', 'R' - 'A'}, 5, c.easting, c.northing, text));
        EXPECT_EQ(text, c.text) << static_cast<double>(c.easting);
    }
}

} // namespace
} // namespace zx
