// Our projections against PROJ and our MGRS texts against GeographicLib, on
// the reference points in data/ (the commands that made them head each file).

#include "core/ellipsoid.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/mgrs.h"
#include "core/transverse_mercator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zx {
namespace {

// Easting and northing are each checked against PROJ to this many metres. The round trip below is
// checked against kRoundTrip, except LAEA latitude, which gets 1e-3.
constexpr double kAgreement = 1e-4;  // 0.1 mm
constexpr double kRoundTrip = 1e-5;  // 0.01 mm

// Data lines of a reference file, comments and blank lines skipped.
std::vector<std::string> DataLines(const std::string& name)
{
    // ZX_TEST_DATA_DIR must be defined when the test is compiled; the file name is appended to it.
    std::ifstream file(std::string(ZX_TEST_DATA_DIR) + "/" + name);
    // Only an expectation: a missing file gives an empty list, and the caller's ASSERT_GE on its
    // size then stops the test.
    EXPECT_TRUE(file.good()) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Reads the next whitespace-separated word as long double, so reference digits beyond double
// precision survive. std::stold throws if the word is empty or not a number, for example when a
// row has too few columns.
long double Number(std::istringstream& in)
{
    std::string word;
    in >> word;
    return std::stold(word);
}

// The order is the column order of projection_reference.txt: after latitude and longitude come an
// easting and northing pair for each entry. kProjections is the count, and kNames is indexed by
// these values, so all three must change together.
enum Projection { Utm33, Utm34, Tm33, Tm34, Laea, Lcc, kProjections };
constexpr const char* kNames[] = {"UTM 33", "UTM 34", "ETRS-TM33", "ETRS-TM34", "ETRS-LAEA", "ETRS-LCC"};

struct Plane {
    long double easting = 0, northing = 0;
};

// Latitude and longitude are in degrees. The four transverse Mercator cases differ only in the
// first argument (1 for UTM, 2 for ETRS-TM) and the fixed zone 33 or 34. The zone text they return
// is not used. LAEA and LCC take radians and write northing before easting.
Plane Forward(Projection p, long double lat, long double lon)
{
    Plane r;
    std::string zoneText;
    bool ok = false;
    switch (p) {
    case Utm33: ok = GeographicToTransverseMercator(1, 33, r.easting, lat, lon, r.northing, zoneText); break;
    case Utm34: ok = GeographicToTransverseMercator(1, 34, r.easting, lat, lon, r.northing, zoneText); break;
    case Tm33: ok = GeographicToTransverseMercator(2, 33, r.easting, lat, lon, r.northing, zoneText); break;
    case Tm34: ok = GeographicToTransverseMercator(2, 34, r.easting, lat, lon, r.northing, zoneText); break;
    case Laea: ok = Etrs89GeoToLaea(r.northing, r.easting, lat * kDegToRad, lon * kDegToRad); break;
    case Lcc: ok = Etrs89GeoToLcc(r.northing, r.easting, lat * kDegToRad, lon * kDegToRad); break;
    // An unknown projection leaves ok false, so the expectation below fails.
    default: break;
    }
    EXPECT_TRUE(ok) << kNames[p] << " " << static_cast<double>(lat) << " " << static_cast<double>(lon);
    return r;
}

// The transverse Mercator inverses take the zone as text, "33U" for UTM and "33" for ETRS-TM.
// Every result is compared with the file's degree values.
void Inverse(Projection p, const Plane& plane, long double& lat, long double& lon)
{
    bool ok = false;
    switch (p) {
    case Utm33: ok = TransverseMercatorToGeographic("33U", 1, lat, plane.easting, plane.northing, lon); break;
    case Utm34: ok = TransverseMercatorToGeographic("34U", 1, lat, plane.easting, plane.northing, lon); break;
    case Tm33: ok = TransverseMercatorToGeographic("33", 2, lat, plane.easting, plane.northing, lon); break;
    case Tm34: ok = TransverseMercatorToGeographic("34", 2, lat, plane.easting, plane.northing, lon); break;
    case Laea: ok = LaeaToEtrs89Geo(lat, lon, plane.northing, plane.easting); break;
    case Lcc: ok = LccToEtrs89Geo(lat, lon, plane.northing, plane.easting); break;
    default: break;
    }
    EXPECT_TRUE(ok) << kNames[p];
}

TEST(ProjectionReference, AgreesWithProjAndInvertsItself)
{
    const std::vector<std::string> lines = DataLines("projection_reference.txt");
    // Guards against a truncated or empty reference file passing with few checks.
    ASSERT_GE(lines.size(), 100u);
    for (const std::string& line : lines) {
        std::istringstream in(line);
        const long double lat = Number(in), lon = Number(in);
        for (int i = 0; i < kProjections; ++i) {
            const Projection p = static_cast<Projection>(i);
            // The pair is read even when a check fails, which keeps the stream aligned with the
            // next projection's columns.
            const long double easting = Number(in), northing = Number(in);
            const Plane ours = Forward(p, lat, lon);
            EXPECT_NEAR(static_cast<double>(ours.easting), static_cast<double>(easting), kAgreement) << kNames[i] << ": " << line;
            EXPECT_NEAR(static_cast<double>(ours.northing), static_cast<double>(northing), kAgreement) << kNames[i] << ": " << line;

            // Back to the point, measured on the ground.  The LAEA inverse
            // takes the latitude by a series in e to e⁶ whose remainder
            // reaches 0.6 mm over this area; the others are exact to
            // arithmetic or searched to 1e-10 m.
            long double lat2 = 0, lon2 = 0;
            Inverse(p, ours, lat2, lon2);
            // Turns a degree difference into metres on the ground. For longitude it is scaled by
            // cos(lat): at 50° a 1e-9° error is about 111320 × 0.643 × 1e-9 ≈ 7.2e-5 m, inside
            // kRoundTrip.
            const long double metresPerDegree = 111320.0L;
            // Only the LAEA latitude gets 1 mm; its longitude still uses kRoundTrip.
            const double tolerance = p == Laea ? 1e-3 : kRoundTrip;
            EXPECT_NEAR(static_cast<double>((lat2 - lat) * metresPerDegree), 0.0, tolerance) << kNames[i] << ": " << line;
            EXPECT_NEAR(static_cast<double>((lon2 - lon) * metresPerDegree * std::cos(lat * kDegToRad)), 0.0, kRoundTrip)
                << kNames[i] << ": " << line;
        }
    }
}

// Each row holds latitude, longitude and six GeographicLib texts for precisions 0 to 5. It may be
// followed by the word lift and six texts that replace them as the expected values.
TEST(ProjectionReference, MgrsTextsEqualGeographicLibs)
{
    const std::vector<std::string> lines = DataLines("mgrs_reference.txt");
    ASSERT_GE(lines.size(), 100u);
    int lifted = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        const long double lat = Number(in), lon = Number(in);
        std::array<std::string, 6> expected, geographicLib;
        for (std::string& text : geographicLib)
            in >> text;
        // Unmarked rows expect exactly GeographicLib's texts.
        expected = geographicLib;
        std::string marker;
        if (in >> marker) {
            // Any trailing word other than lift stops the test, so a misread row cannot pass
            // silently.
            ASSERT_EQ(marker, "lift") << line;
            for (std::string& text : expected)
                in >> text;
            // A marked row exists because the rule changes its digits.
            EXPECT_NE(expected[5], geographicLib[5]) << line;
            ++lifted;
        }

        long double e = 0, n = 0;
        std::string zoneText;
        // Unlike Forward, the zone argument is 0 and the zone comes back in zoneText. std::stoi
        // reads its leading digits.
        ASSERT_TRUE(GeographicToTransverseMercator(1, 0, e, lat, lon, n, zoneText)) << line;
        const int zone = std::stoi(zoneText);
        // p is both the precision passed to UtmToMgrs and the index into expected.
        for (int p = 0; p <= 5; ++p) {
            std::string text;
            ASSERT_TRUE(UtmToMgrs(zone, p, true, lat * kDegToRad, e, n, text)) << line;
            EXPECT_EQ(text, expected[static_cast<std::size_t>(p)]) << "precision " << p << ": " << line;
        }

        // Reading the 1 m text back gives the metre the point lies in.
        int zone2 = 0;
        char hemisphere = '?';
        long double e2 = 0, n2 = 0;
        ASSERT_TRUE(MgrsToUtm(expected[5], zone2, hemisphere, e2, n2)) << line;
        EXPECT_EQ(zone2, zone);
        EXPECT_EQ(hemisphere, 'N');
        // The 1 m text holds the metre the coordinate lies in. The 0.001 lets a value a hair below
        // a whole metre count as that metre, e.g. 455999.9995 + 0.001 floors to 456000.
        EXPECT_NEAR(static_cast<double>(e2), static_cast<double>(std::floor(e + 0.001L)), 1e-9) << line;
        EXPECT_NEAR(static_cast<double>(n2), static_cast<double>(std::floor(n + 0.001L)), 1e-9) << line;
    }
    // The data file must contain exactly five lift rows; adding or removing one means changing
    // this count.
    EXPECT_EQ(lifted, 5);
}

} // namespace
} // namespace zx
