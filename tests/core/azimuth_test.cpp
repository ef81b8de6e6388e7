/*
 * Tests the direction helpers: CompassName turns an azimuth into a sector name, and
 * AzimuthAndCompass gives the initial great-circle azimuth between two points, rounded to whole
 * degrees, with its name. SphereDestination lays out a point at a distance and azimuth on the
 * sphere, and CheckPolygonIntersections looks for crossing or overlapping edges in an integer
 * vertex path. The sphere results are checked against geod with radius 6371000 m. The last
 * SphereDestination test feeds its point back into AzimuthAndCompass, so the two are checked
 * against each other.
 */
#include "core/ellipsoid.h"
#include "core/azimuth.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace zx {
namespace {

TEST(CompassName, SectorsOfRoundedAzimuth)
{
    struct Case {
        long double azimuth;
        const char* name;
    };
    // The azimuth is rounded to a whole degree, ties to even, and sectors begin 11.25° before each
    // named direction. So 11.4 rounds to 11 and stays S, 11.5 rounds to 12 and gives SSV, and 34
    // is past 33.75 and gives SV.
    const Case cases[] = {
        {0.0L, "S"},     {348.75L, "S"},  // 349 + 11.25 wraps to 0.25
        {11.4L, "S"},    {11.6L, "SSV"},  {11.5L, "SSV"},  {33.0L, "SSV"}, {34.0L, "SV"},
        {56.5L, "SV"},   // to the even 56, not up to 57 ("VSV")
        {57.0L, "VSV"},  {90.0L, "V"},    {135.0L, "JV"},  {180.0L, "J"},  {202.5L, "JJZ"},
        {270.0L, "Z"},   {315.0L, "SZ"},  {348.4L, "SSZ"}, {360.0L, "S"},
        // Outside 0..360: reduced to the same direction.
        {-10.0L, "S"},   {-90.0L, "Z"},   {450.0L, "V"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompassName(c.azimuth), c.name) << static_cast<double>(c.azimuth);
}

TEST(CompassName, NonFiniteAzimuthHasNoName)
{
    // A NaN or infinite azimuth yields an empty name, not a sector.
    EXPECT_EQ(CompassName(std::numeric_limits<long double>::quiet_NaN()), "");
    EXPECT_EQ(CompassName(std::numeric_limits<long double>::infinity()), "");
}

TEST(AzimuthAndCompass, InitialGreatCircleAzimuth)
{
    // Expected azimuths: geod +a=6371000 +es=0 -I -f "%.8f" (lat1 lon1 lat2 lon2), rounded.
    struct Case {
        long double lat1, lon1, lat2, lon2;
        long double azimuth;
        const char* name;
    };
    // Azimuths come back in 0..360 as whole degrees: geod's -146.6172 is 213.3828, which rounds to
    // 213, and -57.2356 becomes 303. Two equal points give 0.
    const Case cases[] = {
        {50, 15, 51, 15, 0, "S"},
        {50, 15, 49, 15, 180, "J"},
        {50, 15, 50, 16, 90, "V"},  // 89.6 before rounding
        {50, 15, 50, 14, 270, "Z"},
        {50, 15, 51, 16, 32, "SSV"},     // 32.0747
        {50, 15, 49, 14, 213, "JJZ"},     // -146.6172
        {49.2L, 16.6L, 50.08L, 14.42L, 303, "ZSZ"},  // -57.2356
        {50.08L, 14.42L, 49.2L, 16.6L, 121, "VJV"},   // 121.1031
        {50, 15, 50, 15, 0, "S"},  // one point: no direction, given as north
    };
    for (const Case& c : cases) {
        // The azimuth starts at -1, so a call that leaves it unwritten fails.
        long double azimuth = -1;
        std::string name;
        AzimuthAndCompass(azimuth, name, c.lat1, c.lon1, c.lat2, c.lon2);
        EXPECT_EQ(azimuth, c.azimuth) << static_cast<double>(c.lat2) << " " << static_cast<double>(c.lon2);
        EXPECT_EQ(name, c.name) << static_cast<double>(c.lat2) << " " << static_cast<double>(c.lon2);
    }
}

TEST(AzimuthAndCompass, JustWestOfNorthRoundsUpTo360)
{
    // From (50, 15) to (50.01, lon): 359.595 and 359.448 before rounding (geod -I).
    long double azimuth = 0;
    std::string name;
    // 359.595 rounds to 360 and is kept as 360, not wrapped to 0, yet still named S. 359.448 gives
    // 359.
    AzimuthAndCompass(azimuth, name, 50, 15, 50.01L, 14.99989L);
    EXPECT_EQ(azimuth, 360);
    EXPECT_EQ(name, "S");
    AzimuthAndCompass(azimuth, name, 50, 15, 50.01L, 14.99985L);
    EXPECT_EQ(azimuth, 359);
    EXPECT_EQ(name, "S");
}

TEST(SphereDestination, PointsOnTheSphere)
{
    // geod +a=6371000 +es=0 -f "%.10f" (lat lon azimuth metres).
    struct Case {
        long double lat1, lon1, km, azimuth, lat2, lon2;
    };
    // Distances are in kilometres. 111.19 km is just under one degree on a 6371 km radius
    // (6371·π/180 ≈ 111.195), hence 50.99996°. A zero distance returns the start for any azimuth.
    const Case cases[] = {
        {50, 15, 0, 77, 50, 15},
        {50, 15, 111.19L, 0, 50.9999556936L, 15},
        {50, 15, 100, 90, 49.9915895933L, 16.3989329062L},
        {50, 15, 50, 123, 49.7536273852L, 15.5837086235L},
        {49.5L, 17, 30, 250, 49.4070689713L, 16.6103667372L},
    };
    for (const Case& c : cases) {
        long double lat = 0, lon = 0;
        SphereDestination(lat, lon, c.lat1, c.lon1, c.km, c.azimuth);
        EXPECT_NEAR(static_cast<double>(lat), static_cast<double>(c.lat2), 1e-9) << static_cast<double>(c.azimuth);
        EXPECT_NEAR(static_cast<double>(lon), static_cast<double>(c.lon2), 1e-9) << static_cast<double>(c.azimuth);
    }
}

TEST(SphereDestination, OverThePoleStaysOnTheSphere)
{
    // From the pole, or 1e-7° short of it, heading north for 10 km runs over the pole and down the
    // far side. The latitude is then 90 minus the arc in degrees plus the distance that was left
    // to the pole, and it must stay finite.
    for (long double lat1 : {89.9999999L, 90.0L}) {
        long double lat = 0, lon = 0;
        SphereDestination(lat, lon, lat1, 15, 10, 0);
        EXPECT_TRUE(std::isfinite(lat) && std::isfinite(lon)) << static_cast<double>(lat1);
        EXPECT_NEAR(static_cast<double>(lat), 90 - 10 / 6371.0 * static_cast<double>(kRadToDeg) + (90 - lat1), 1e-6);
    }
}

TEST(SphereDestination, AzimuthBackToTheDestinationIsTheOneLaidOut)
{
    // Azimuths 5, 30, …, 355 are laid out 40 km from one point, and the whole-degree azimuth back
    // to each destination must equal the one laid out.
    for (int azimuth = 5; azimuth < 360; azimuth += 25) {
        long double lat = 0, lon = 0;
        SphereDestination(lat, lon, 49.8L, 15.5L, 40, azimuth);
        long double back = 0;
        std::string name;
        AzimuthAndCompass(back, name, 49.8L, 15.5L, lat, lon);
        EXPECT_EQ(back, azimuth);
        EXPECT_EQ(name, CompassName(azimuth));
    }
}

// u and v hold the vertex coordinates as parallel arrays. A path is closed by repeating its first
// vertex.
struct PolygonCase {
    const char* what;
    std::vector<int> u, v;
    const char* message;  // nullptr: the polygon is accepted
};

TEST(CheckPolygonIntersections, AcceptsSimplePathsAndRejectsCrossingOrOverlap)
{
    // Neighbouring edges may share a vertex or run on in a straight line, and edges on one line
    // that do not meet are accepted. Edges that cross, or that lie on one another for more than a
    // point, are refused with the matching message.
    const PolygonCase cases[] = {
        {"square", {0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}, nullptr},
        {"bow tie", {0, 10, 10, 0, 0}, {0, 10, 0, 10, 0}, kPolygonLinesCross},
        {"same line, same vector", {0, 10, 10, 5, 15}, {0, 0, 5, 0, 0}, kPolygonLinesOverlap},
        {"straight run through a vertex", {0, 5, 10, 10, 0}, {0, 0, 0, 10, 0}, nullptr},
        {"same line, apart", {0, 10, 10, 20, 20, 30}, {0, 0, 5, 5, 0, 0}, nullptr},
        {"parallel lines", {0, 10, 10, 0}, {0, 0, 5, 5}, nullptr},
        {"touching at a far vertex", {0, 10, 5, 5, 0}, {0, 0, 5, 0, 5}, nullptr},
        {"crossing of a closing edge", {0, 10, 10, 5, 5, 0}, {0, 0, 10, 10, -5, 0}, kPolygonLinesCross},
        {"crossing of vertical and horizontal", {0, 10, 5, 5}, {0, 0, 5, -5}, kPolygonLinesCross},
    };
    for (const PolygonCase& c : cases) {
        std::string message;
        // The first argument is the count of vertices to read, not of edges.
        const bool ok = CheckPolygonIntersections(static_cast<int>(c.u.size()), c.u, c.v, message);
        EXPECT_EQ(ok, c.message == nullptr) << c.what;
        EXPECT_EQ(message, c.message ? c.message : "") << c.what;
    }
}

TEST(CheckPolygonIntersections, OverlapOfOtherLengthOrDirectionIsFound)
{
    const PolygonCase cases[] = {
        {"opposite direction", {0, 10, 10, 15, 5}, {0, 0, 5, 0, 0}, kPolygonLinesOverlap},
        {"shorter edge inside", {0, 10, 10, 5, 8}, {0, 0, 5, 0, 0}, kPolygonLinesOverlap},
        {"longer edge around", {0, 4, 4, -2, 10}, {0, 0, 5, 0, 0}, kPolygonLinesOverlap},
        {"spike back along the previous edge", {0, 10, 5}, {0, 0, 0}, kPolygonLinesOverlap},
        {"vertical, opposite direction", {0, 0, 5, 0, 0}, {0, 10, 10, 5, -5}, kPolygonLinesOverlap},
        {"diagonal, other length", {0, 10, 10, 0, 4, 16}, {0, 10, 20, 15, 4, 16}, kPolygonLinesOverlap},
        {"edge drawn twice", {0, 10, 10, 0, 10}, {0, 0, 10, 0, 0}, kPolygonLinesOverlap},
    };
    for (const PolygonCase& c : cases) {
        std::string message;
        EXPECT_FALSE(CheckPolygonIntersections(static_cast<int>(c.u.size()), c.u, c.v, message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST(CheckPolygonIntersections, RepeatedVertexIsNoCrossing)
{
    // A double click leaves an edge of no length at (5, 10); straight below it runs the first edge.
    const std::vector<int> u{0, 10, 10, 5, 5, 0, 0};
    const std::vector<int> v{0, 0, 10, 10, 10, 10, 0};
    std::string message;
    EXPECT_TRUE(CheckPolygonIntersections(7, u, v, message)) << message;
}

TEST(CheckPolygonIntersections, VertexCountLimitsTheEdges)
{
    const std::vector<int> u{0, 10, 10, 0, 0};
    const std::vector<int> v{0, 10, 0, 10, 0};
    std::string message;
    // With three vertices or fewer, only the edges (0,0)–(10,10) and (10,10)–(10,0) exist, and
    // these do not cross. The fifth vertex adds the crossing edge.
    for (int n : {0, 1, 2, 3})  // the bow tie's first edges alone do not cross
        EXPECT_TRUE(CheckPolygonIntersections(n, u, v, message)) << n;
    EXPECT_FALSE(CheckPolygonIntersections(5, u, v, message));
    // A count beyond the arrays reads only what they hold.
    const std::vector<int> su{0, 10, 10, 0, 0};
    const std::vector<int> sv{0, 0, 10, 10, 0};
    EXPECT_TRUE(CheckPolygonIntersections(100, su, sv, message));
    EXPECT_TRUE(CheckPolygonIntersections(-3, su, sv, message));
}

TEST(CheckPolygonIntersections, ExtremeCoordinatesDoNotOverflow)
{
    // Differences of these coordinates do not fit in int (hi − lo is 2^32 − 1), yet the overlap
    // must still be found.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const std::vector<int> u{lo, hi, hi, 0, 5};
    const std::vector<int> v{lo, hi, lo, 0, 5};
    std::string message;
    // The last edge runs along the diagonal of the first.
    EXPECT_FALSE(CheckPolygonIntersections(5, u, v, message));
    EXPECT_EQ(message, kPolygonLinesOverlap);
}

TEST(CheckPolygonIntersections, MessagesAreTheCzechTexts)
{
    EXPECT_STREQ(kPolygonLinesCross, "Polygon není korektně definován!\n(linie se protínají)");
    // Windows-1250 bytes: í is 0xED, ě 0xEC.
    EXPECT_EQ(std::string(kPolygonLinesOverlap).substr(0, 15), "Polygon nen\xED ko");
}

} // namespace
} // namespace zx
