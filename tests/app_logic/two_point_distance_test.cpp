/*
 * Tests the two-point distance pages: the geographic page reads two points in one of three degree
 * formats on one of four ellipsoids, and the plane page reads two S-JTSK points as Y then X. Both
 * fill a TwoPointDistance with a geodesic distance, a plane distance and the points' S-JTSK
 * coordinates, or return false and leave one of two fixed messages. FormatTwoPointDistance then
 * turns a distance into a ten-character field in metres or kilometres. The geographic and plane
 * pages are checked against each other through the Křovák conversion functions. The fixture resets
 * settings between tests.
 */
#include "app/logic/two_point_distance.h"
#include "core/c_format.h"
#include "core/krovak.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zx {
namespace {

// Exact message left on unreadable or missing input; the tests compare against these texts
// directly.
const char* const kParse = "Chybné nebo chybějící hodnoty";
// Exact message left when readable input lies outside the accepted ranges.
const char* const kRange = "Hodnoty mimo povolený rozsah";

// Degrees go in the first field and the minutes and seconds fields stay empty, which is how the
// decimal format is given.
GeoPointTexts Decimal(const std::string& latitude, const std::string& longitude)
{
    return {{latitude, "", ""}, {longitude, "", ""}};
}

GeoPointTexts Dms(const std::string& latD, const std::string& latM, const std::string& latS, const std::string& lonD,
                  const std::string& lonM, const std::string& lonS)
{
    return {{latD, latM, latS}, {lonD, lonM, lonS}};
}

// Twelve decimal places, so passing a computed value back through the text fields costs far less
// than any tolerance used here.
std::string Text(long double value)
{
    return FormatInC("%.12Lf", value);
}

// Narrows to double, because EXPECT_NEAR works in double.
double D(long double value) { return static_cast<double>(value); }

class TwoPointDistanceTest : public test::StateResetTest<settings> {};

TEST_F(TwoPointDistanceTest, IdenticalPointsAreZeroApartBothWays)
{
    TwoPointDistance r;
    std::string message;
    for (TwoPointSystem system : {TwoPointSystem::Wgs84, TwoPointSystem::Bessel, TwoPointSystem::Krasovsky,
                                  TwoPointSystem::Grs80}) {
        // The same point twice gives exactly zero, not just a small number, on every ellipsoid.
        ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, kTwoPointDecimal, system, Decimal("49.8", "15.4"),
                                                      Decimal("49.8", "15.4")))
            << message;
        EXPECT_EQ(r.GeodesicDistance, 0.0L);
        EXPECT_EQ(r.PlaneDistance, 0.0L);
    }
    ASSERT_TRUE(ComputePlaneTwoPointDistance(r, message, {"600000", "1100000"}, {"600000", "1100000"}));
    EXPECT_EQ(r.GeodesicDistance, 0.0L);
    EXPECT_EQ(r.PlaneDistance, 0.0L);

    std::string text, unit;
    // Metres use three decimals and kilometres six, each right-aligned in ten characters: "
    // 0.000" and "  0.000000".
    FormatTwoPointDistance(text, unit, r.GeodesicDistance, true);
    EXPECT_EQ(text, "     0.000");
    FormatTwoPointDistance(text, unit, r.PlaneDistance, false);
    EXPECT_EQ(text, "  0.000000");
}

TEST_F(TwoPointDistanceTest, PlaneDistanceAndTheKrovakScale)
{
    TwoPointDistance r;
    std::string message;
    // Plane texts are Y then X, so these two points lie 100 m apart along X.
    ASSERT_TRUE(ComputePlaneTwoPointDistance(r, message, {"600000", "1100000"}, {"600000", "1100100"})) << message;
    EXPECT_NEAR(D(r.PlaneDistance), 100.0, 1e-9);
    EXPECT_EQ(r.Point1Y, 600000.0L);
    EXPECT_EQ(r.Point2X, 1100100.0L);
    // The plane distance is the geodesic one times the projection's scale there.
    long double latitude, longitude, scale, convergence;
    // Takes X before Y and returns the projection's scale at the midpoint X=1100050 of the two
    // points.
    JtskToBessel(latitude, longitude, scale, 1100050.0L, 600000.0L, convergence);
    // The geodesic value is more than 0.1 mm off 100 m, so the two distances really differ, and
    // scaling the geodesic one closes the gap.
    EXPECT_GT(std::fabs(D(r.GeodesicDistance) - 100.0), 1e-4);
    EXPECT_NEAR(D(r.GeodesicDistance * scale), 100.0, 1e-5);
}

// The geographic page on Bessel and the plane page meet through the Křovák
// projection: the same two points give the same distances on both pages.
TEST_F(TwoPointDistanceTest, BesselPageAgreesWithPlanePage)
{
    // Arbitrary S-JTSK points some 85 km apart, Y before X.
    const long double y1 = 700000.0L, x1 = 1050000.0L, y2 = 652345.5L, x2 = 1120321.25L;
    TwoPointDistance plane;
    std::string message;
    ASSERT_TRUE(ComputePlaneTwoPointDistance(plane, message, {Text(y1), Text(x1)}, {Text(y2), Text(x2)}));

    long double lat1, lon1, lat2, lon2;
    // Like JtskToBessel this takes X before Y, and it gives degrees east of Greenwich.
    JtskToBesselGreenwichDeg(lat1, lon1, x1, y1);
    JtskToBesselGreenwichDeg(lat2, lon2, x2, y2);
    TwoPointDistance geo;
    ASSERT_TRUE(ComputeGeographicTwoPointDistance(geo, message, kTwoPointDecimal, TwoPointSystem::Bessel,
                                                  Decimal(Text(lat1), Text(lon1)), Decimal(Text(lat2), Text(lon2))));
    EXPECT_NEAR(D(geo.GeodesicDistance), D(plane.GeodesicDistance), 1e-6);
    // The plane distance and the coordinates are rebuilt from degrees on the geographic page, so
    // they get a looser tolerance than the geodesic distance.
    EXPECT_NEAR(D(geo.PlaneDistance), D(plane.PlaneDistance), 1e-3);
    EXPECT_NEAR(D(geo.Point1X), D(x1), 1e-3);
    EXPECT_NEAR(D(geo.Point1Y), D(y1), 1e-3);
    EXPECT_NEAR(D(geo.Point2X), D(x2), 1e-3);
    EXPECT_NEAR(D(geo.Point2Y), D(y2), 1e-3);
}

// Geodesic fixtures: GeodSolve -i -e A F (as in tests/core/vincenty_distance_test.cpp)
// for 48.6 12.1 51.1 18.9.  WGS84 and GRS80 differ there by 3.3 µm, so their
// tolerance is tight; on Bessel and Krasovskij the published semi-minor axes
// put Vincenty some µm off the exact value.  The plane distance differs from
// the geodesic one only by the projection's scale, well under 0.03 % here.
TEST_F(TwoPointDistanceTest, EachSystemUsesItsEllipsoid)
{
    struct Case {
        TwoPointSystem system;
        long double geodesic;
        double tolerance;
    };
    const Case cases[] = {
        {TwoPointSystem::Wgs84, 562249.364889205L, 1.5e-6},
        {TwoPointSystem::Bessel, 562182.003963120L, 2e-5},
        {TwoPointSystem::Krasovsky, 562258.782762967L, 2e-5},
        {TwoPointSystem::Grs80, 562249.364892712L, 1.5e-6},
    };
    for (const Case& c : cases) {
        TwoPointDistance r;
        std::string message;
        ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, kTwoPointDecimal, c.system, Decimal("48.6", "12.1"),
                                                      Decimal("51.1", "18.9")))
            << message;
        EXPECT_NEAR(D(r.GeodesicDistance), D(c.geodesic), c.tolerance) << static_cast<int>(c.system);
        EXPECT_NEAR(D(r.PlaneDistance / r.GeodesicDistance), 1.0, 3e-4) << static_cast<int>(c.system);
        // On every ellipsoid the first point's Křovák X exceeds 900000 and its Y stays under
        // 950000.
        EXPECT_GT(r.Point1X, 900000.0L);
        EXPECT_LT(r.Point1Y, 950000.0L);
    }
}

TEST_F(TwoPointDistanceTest, TheThreeFormatsReadTheSamePoints)
{
    struct Case {
        int format;
        GeoPointTexts p1, p2;
    };
    // All five rows name the same two points: 49.5=49°30', 15.2=15°12', 50.1=50°6', 16.75=16°45'.
    const Case cases[] = {
        {kTwoPointDecimal, Decimal("49.5", "15.2"), Decimal("50.1", "16.75")},
        {kTwoPointDecimal, Decimal("49,5", "15,2"), Decimal(" 50.1 ", "16.75°")},
        {kTwoPointDm, Dms("49", "30", "", "15", "12", ""), Dms("50", "6", "", "16", "45", "")},
        {kTwoPointDms, Dms("49", "30", "0", "15", "12", "0"), Dms("50", "5", "60", "16", "44", "60")},
        {kTwoPointDms, Dms("49", "29", "60", "15", "11.5", "30"), Dms("50", "6", "0", "16", "45", "0")},
    };
    // Results from the first row serve as the reference for all rows, the first row included.
    TwoPointDistance first;
    std::string message;
    ASSERT_TRUE(ComputeGeographicTwoPointDistance(first, message, cases[0].format, TwoPointSystem::Wgs84,
                                                  cases[0].p1, cases[0].p2));
    for (const Case& c : cases) {
        TwoPointDistance r;
        ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, c.format, TwoPointSystem::Wgs84, c.p1, c.p2))
            << "format " << c.format << ": " << message;
        EXPECT_NEAR(D(r.GeodesicDistance), D(first.GeodesicDistance), 1e-6) << "format " << c.format;
        EXPECT_NEAR(D(r.PlaneDistance), D(first.PlaneDistance), 1e-6) << "format " << c.format;
    }
}

TEST_F(TwoPointDistanceTest, OnlyDecimalDegreesAreHeldToTheRepublic)
{
    struct Case {
        const char* what;
        int format;
        GeoPointTexts p1;
        bool accepted;
    };
    // Decimal degrees must lie in 48.5..51.2 latitude and 12..19 longitude, edges included;
    // degree-minute input is held only to ±90 latitude and ±180 longitude.
    const Case cases[] = {
        {"south edge", kTwoPointDecimal, Decimal("48.5", "15"), true},
        {"north edge", kTwoPointDecimal, Decimal("51.2", "15"), true},
        {"west edge", kTwoPointDecimal, Decimal("50", "12"), true},
        {"east edge", kTwoPointDecimal, Decimal("50", "19"), true},
        {"48.4", kTwoPointDecimal, Decimal("48.4", "15"), false},
        {"51.21", kTwoPointDecimal, Decimal("51.21", "15"), false},
        {"11.99", kTwoPointDecimal, Decimal("50", "11.99"), false},
        {"19.01", kTwoPointDecimal, Decimal("50", "19.01"), false},
        // Degrees with minutes (and seconds) are computed wherever they lie.
        {"48°24'0\"", kTwoPointDms, Dms("48", "24", "0", "15", "0", "0"), true},
        {"48°24'", kTwoPointDm, Dms("48", "24", "", "15", "0", ""), true},
        {"51°13'", kTwoPointDm, Dms("51", "13", "", "15", "0", ""), true},
        {"Vienna", kTwoPointDms, Dms("48", "12", "30", "16", "22", "20"), true},
        {"north pole", kTwoPointDm, Dms("90", "0", "", "0", "0", ""), true},
        {"date line", kTwoPointDms, Dms("10", "0", "0", "180", "0", "0"), true},
        // Past a pole or the date line there is no position to measure from.
        {"latitude 95°", kTwoPointDm, Dms("95", "0", "", "15", "0", ""), false},
        {"latitude 90°30'", kTwoPointDm, Dms("90", "30", "", "15", "0", ""), false},
        {"latitude -95°", kTwoPointDm, Dms("-95", "0", "", "15", "0", ""), false},
        {"longitude 180°0'1\"", kTwoPointDms, Dms("50", "0", "0", "180", "0", "1"), false},
        {"longitude 5000°", kTwoPointDm, Dms("50", "0", "", "5000", "0", ""), false},
    };
    for (const Case& c : cases) {
        // Either point may be the one outside.
        for (int order = 0; order < 2; ++order) {
            TwoPointDistance r;
            // A sentinel value that shows whether a refused call wrote to the result.
            r.PlaneDistance = 123.0L;
            std::string message;
            // The partner point is given in the same format as the case, so the format alone
            // decides which range check applies.
            const GeoPointTexts inside =
                c.format == kTwoPointDecimal ? Decimal("50", "15") : Dms("50", "0", "0", "15", "0", "0");
            const GeoPointTexts& p1 = order == 0 ? c.p1 : inside;
            const GeoPointTexts& p2 = order == 0 ? inside : c.p1;
            EXPECT_EQ(ComputeGeographicTwoPointDistance(r, message, c.format, TwoPointSystem::Grs80, p1, p2),
                      c.accepted)
                << c.what << ": " << message;
            if (c.accepted) {
                EXPECT_TRUE(std::isfinite(r.PlaneDistance)) << c.what;
                EXPECT_GT(r.GeodesicDistance, 0.0L) << c.what;
            } else {
                EXPECT_EQ(message, kRange) << c.what;
                EXPECT_EQ(r.PlaneDistance, 123.0L) << "a refused input keeps the previous result";
            }
        }
    }
    // The Křovák cone on Bessel has no image of the pole: no number to show.
    {
        TwoPointDistance r;
        std::string message;
        const GeoPointTexts pole = Dms("90", "0", "", "0", "0", "");
        EXPECT_FALSE(ComputeGeographicTwoPointDistance(r, message, kTwoPointDm, TwoPointSystem::Bessel, pole,
                                                       Dms("50", "0", "", "15", "0", "")));
        EXPECT_EQ(message, kRange);
    }
    // 48°24' lies 6' of latitude, some 11.1 km, south of 48°30'.
    TwoPointDistance r;
    std::string message;
    ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, kTwoPointDm, TwoPointSystem::Wgs84,
                                                  Dms("48", "24", "", "15", "0", ""),
                                                  Dms("48", "30", "", "15", "0", "")));
    // One minute of latitude near 48° is about 1853 m, so six come to about 11120 m, within 15 m.
    EXPECT_NEAR(D(r.GeodesicDistance), 11120.0, 15.0);
}

// Nearly antipodal points: the longitude iteration does not settle, and the
// geodesic distance is its failure value, shown like any other; the plane
// distance is computed as ever.
TEST_F(TwoPointDistanceTest, GeodesicThatDoesNotSettleShowsNineMillionMetres)
{
    struct Case {
        TwoPointSystem system;
        int format;
        GeoPointTexts p1, p2;
    };
    // From 0°,0° to 0°30',179°42': close enough to antipodal that the iteration fails on all four
    // ellipsoids.
    const Case cases[] = {
        {TwoPointSystem::Wgs84, kTwoPointDm, Dms("0", "0", "", "0", "0", ""), Dms("0", "30", "", "179", "42", "")},
        {TwoPointSystem::Bessel, kTwoPointDms, Dms("0", "0", "0", "0", "0", "0"),
         Dms("0", "30", "0", "179", "42", "0")},
        {TwoPointSystem::Krasovsky, kTwoPointDm, Dms("0", "0", "", "0", "0", ""), Dms("0", "30", "", "179", "42", "")},
        {TwoPointSystem::Grs80, kTwoPointDms, Dms("0", "0", "0", "0", "0", "0"), Dms("0", "30", "0", "179", "42", "0")},
    };
    for (const Case& c : cases) {
        TwoPointDistance r;
        std::string message;
        ASSERT_TRUE(ComputeGeographicTwoPointDistance(r, message, c.format, c.system, c.p1, c.p2))
            << static_cast<int>(c.system) << ": " << message;
        // The failure value is exactly 9999999 m and the call still reports success.
        EXPECT_EQ(r.GeodesicDistance, 9999999.0L) << static_cast<int>(c.system);
        EXPECT_TRUE(std::isfinite(r.PlaneDistance)) << static_cast<int>(c.system);
        EXPECT_GT(r.PlaneDistance, 1.0e6L) << static_cast<int>(c.system);
        std::string text, unit;
        FormatTwoPointDistance(text, unit, r.GeodesicDistance, true);
        // Eleven characters: a value too wide simply overflows the ten-character field.
        EXPECT_EQ(text, "9999999.000");
        FormatTwoPointDistance(text, unit, r.GeodesicDistance, false);
        // The kilometre form of the same value, with six decimals.
        EXPECT_EQ(text, "9999.999000");
    }
}

TEST_F(TwoPointDistanceTest, UnreadableFieldsAreRefused)
{
    struct Case {
        const char* what;
        int format;
        GeoPointTexts p1;
    };
    const Case cases[] = {
        {"empty latitude", kTwoPointDecimal, Decimal("", "15")},
        {"letters", kTwoPointDecimal, Decimal("abc", "15")},
        {"empty minutes", kTwoPointDm, Dms("50", "", "", "15", "0", "")},
        {"empty seconds", kTwoPointDms, Dms("50", "0", "0", "15", "0", "")},
        {"two points", kTwoPointDms, Dms("50", "0", "1.2.3", "15", "0", "0")},
    };
    for (const Case& c : cases) {
        TwoPointDistance r;
        std::string message;
        EXPECT_FALSE(ComputeGeographicTwoPointDistance(r, message, c.format, TwoPointSystem::Bessel, c.p1,
                                                       Dms("50", "0", "0", "15", "0", "0")))
            << c.what;
        EXPECT_EQ(message, kParse) << c.what;
    }
    TwoPointDistance r;
    std::string message;
    // The plane page refuses an empty X with the same parse message.
    EXPECT_FALSE(ComputePlaneTwoPointDistance(r, message, {"600000", ""}, {"600000", "1100000"}));
    EXPECT_EQ(message, kParse);
}

TEST_F(TwoPointDistanceTest, PlaneInputOutsideTheRangesIsRefused)
{
    struct Case {
        const char* what;
        PlanePointTexts p1;
        bool accepted;
    };
    // Plane points must fall inside a Y/X box and then convert into the decimal-degree window; Y
    // 400000..?, X up to 1300000, as the rows below mark.
    const Case cases[] = {
        {"north-east corner of the box", {"400000", "900000"}, false},  // beyond 51.2°
        {"plain point", {"740000", "1045000"}, true},
        {"S-JTSK/05 Y", {"5600000", "1100000"}, false},
        {"S-JTSK/05 X", {"600000", "6100000"}, false},
        {"Y and X swapped", {"1100000", "600000"}, false},
        {"Y below 400000", {"399999", "1100000"}, false},
        {"X above 1300000", {"600000", "1300001"}, false},
        {"inside the box, outside the degrees", {"950000", "1300000"}, false},
        {"decimal comma and blanks", {"740 000,5", "1 045 000"}, true},
    };
    for (const Case& c : cases) {
        TwoPointDistance r;
        std::string message;
        // The second point stays fixed inside, so only the first decides the outcome.
        EXPECT_EQ(ComputePlaneTwoPointDistance(r, message, c.p1, {"700000", "1100000"}), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(message, kRange) << c.what;
        }
    }
}

TEST_F(TwoPointDistanceTest, DisplayInMetresOrKilometres)
{
    struct Case {
        long double distance;
        bool metres;
        const char* text;
        const char* unit;
    };
    // Metres round to three decimals, kilometres to six: 562249.3648892 m is 562.2493648892 km,
    // which rounds up to 562.249365.
    const Case cases[] = {
        {100.0L, true, "   100.000", "m"},
        {100.0L, false, "  0.100000", "km"},
        {126942.0354762L, true, "126942.035", "m"},
        {126942.0354762L, false, "126.942035", "km"},
        {562249.3648892L, false, "562.249365", "km"},
    };
    for (const Case& c : cases) {
        std::string text, unit;
        FormatTwoPointDistance(text, unit, c.distance, c.metres);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(unit, c.unit);
    }
}

} // namespace
} // namespace zx
