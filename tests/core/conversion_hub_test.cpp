/*
 * Each test runs the conversion hub end to end. The fixture sets up the input kind in the shared
 * `conversion` state, the test calls one entry function (S-JTSK, geographic, UTM, ETRS plane, MGRS
 * or geocentric input), and then reads the program-wide results back from `conversion`. Expected
 * values come from two places: reference programs, checked with tolerances, or the same core
 * functions the hub calls, checked bit for bit with EXPECT_EQ. Tests change settings, flags and
 * seams freely and rely on the fixture's reset between tests.
 */
#include "core/ellipsoid.h"
#include "core/angle_text.h"
#include "core/conversion_hub.h"
#include "core/epoch_date.h"
#include "core/epoch_transform.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/gauss_kruger.h"
#include "core/geocentric.h"
#include "core/input_kinds.h"
#include "core/s42_plane.h"
#include "core/transverse_mercator.h"

#include "tests/core/conversion_fixture.h"
#include "tests/support/fake_services.h"

#include <cmath>
#include <string>
#include <utility>

namespace zx::test {
namespace {

// Prague in S-JTSK.
constexpr long double kX = 1043000, kY = 743000;

// Fixture for the hub tests; it adds an S-JTSK entry helper to the shared conversion fixture.
class ConversionHub : public ConversionTest {
protected:
    // S-JTSK input with a normal height.
    void ComputeJtsk(long double X = kX, long double Y = kY, long double H = 450)
    {
        // The entry also fills this local sheet list, but the tests read every result from
        // `conversion`, so the list is dropped here.
        SheetListArray sheets;
        Input(kKindJtsk);
        // An ASSERT inside a void helper returns only from the helper, so a failed conversion is
        // reported and the calling test then goes on to its own checks. H is passed as both height
        // arguments.
        ASSERT_TRUE(ConvertFromJtsk(true, false, false, X, Y, H, H, sheets));
    }
};

TEST_F(ConversionHub, PragueAgainstProjAndGeographicLib)
{
    ComputeJtsk();
    const ConversionState& c = conversion;
    // The projections of the hub's own positions, by the reference programs:
    //   echo "50.087351583 14.418601813" | cs2cs -f %.3f EPSG:4326 EPSG:32633
    //   echo "50.087346889 14.418593304" | cs2cs -f %.3f EPSG:4258 EPSG:3035 (LAEA), EPSG:3034 (LCC), EPSG:25833 (TM)
    //   echo "50.087747546 14.420358936" | cs2cs -f %.3f EPSG:4284 EPSG:28403
    //   echo "50.087351583 14.418601813" | GeoConvert -m -p 0
    //   and cs2cs EPSG:5514 EPSG:4326 of (-743000, -1043000) gives 50.0873466 14.4185939.
    ASSERT_NEAR(c.Wgs84Latitude, 50.087351583L, 5e-10L);
    // 5e-10° is about 0.06 mm on the ground (5e-10 × 111 km per degree), so these match the
    // reference positions to the printed digits.
    ASSERT_NEAR(c.Wgs84Longitude, 14.418601813L, 5e-10L);
    ASSERT_NEAR(c.Etrs89Latitude, 50.087346889L, 5e-10L);
    ASSERT_NEAR(c.Etrs89Longitude, 14.418593304L, 5e-10L);
    // The inverse from EPSG:5514 takes the pair as (−Y, −X) and prints only seven decimals, so the
    // tolerance is 1e-6°, roughly 0.1 m.
    EXPECT_NEAR(c.Etrs89Latitude, 50.0873466L, 1e-6L);
    EXPECT_NEAR(c.Etrs89Longitude, 14.4185939L, 1e-6L);
    struct Case {
        const char* name;
        long double value, expected;
    };
    // 2 mm tolerance against values printed with three decimals. Prague lies in UTM zone 33 and
    // S-42 zone 3, so each forced zone pair must equal the natural one.
    const Case cases[] = {
        {"UTM E", c.UtmEast, 458408.562L},          {"UTM N", c.UtmNorth, 5548504.785L},
        {"UTM33 E", c.UtmZone33East, 458408.562L},  {"LAEA E", c.EtrsLaeaEast, 4637032.545L},
        {"LAEA N", c.EtrsLaeaNorth, 3006745.273L},  {"LCC E", c.EtrsLccEast, 4305193.330L},
        {"LCC N", c.EtrsLccNorth, 2603650.597L},    {"TM E", c.EtrsTmEast, 458407.949L},
        {"TM N", c.EtrsTmNorth, 5548504.268L},      {"TM33 N", c.EtrsTmZone33North, 5548504.268L},
        {"S-42 X", c.S42X, 5550865.736L},           {"S-42 Y", c.S42Y, 3458517.318L},
        {"S-42 zone 3 Y", c.S42Zone3Y, 3458517.318L},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(k.value, k.expected, 0.002L) << k.name;
    EXPECT_EQ(c.UtmZoneText, "33U");
    EXPECT_EQ(c.EtrsTmZoneText, "33U");
    EXPECT_EQ(c.S42Zone, 3);
    // The full MGRS text keeps the easting and northing to whole metres: 458408.562 gives 58408
    // and 5548504.785 gives 48504. Entry 1 holds only the zone and square.
    EXPECT_EQ(c.MgrsTexts[6], "33UVR5840848504");
    EXPECT_EQ(c.MgrsTexts[1], "33UVR");
    // Only the first four characters of the GEOREF text are pinned; the finer digits are not
    // checked.
    EXPECT_EQ(c.GeorefTexts[1].substr(0, 4), "NKQF");
    // The S-42 UTM-33 pair is the zone-3 Gauss–Krüger pair rescaled by 0.9996, with its false
    // easting moved. For example, Y 3458517.318 gives (−41482.682 × 0.9996) + 500000 ≈ 458533.911.
    EXPECT_NEAR(c.S42Utm33North, c.S42Zone3X * 0.9996L, 1e-6L);
    EXPECT_NEAR(c.S42Utm33East, (c.S42Zone3Y - 3500000) * 0.9996L + 500000, 1e-6L);
    // Heights: Bpv 450 plus the quasigeoid is the ETRS89 height.
    EXPECT_EQ(c.PointHeight, 450);
    // With a quasigeoid of about 44.89 m, the ETRS89 ellipsoidal height comes to about 494.89 m.
    EXPECT_NEAR(c.QuasigeoidCr2005, 44.89L, 0.01L);
    EXPECT_NEAR(c.Etrs89EllipsoidalHeight, 450 + c.QuasigeoidCr2005, 1e-9L);
    // Jtsk05X carries a 5,000,000 offset; once it is removed, the value stays within 1.5 m of the
    // input X.
    EXPECT_NEAR(c.Jtsk05X - 5000000, kX, 1.5L);
    // Geocentric at the point's heights and at height 0; DMS texts of the positions.
    long double x, y, z;
    // Independent geocentric conversion of the hub's WGS84 position and height, for comparison
    // with entry 3 of the table.
    GeoToXyz(kWgs84, x, y, z, c.Wgs84Latitude * kDegToRad, c.Wgs84Longitude * kDegToRad,
             c.Wgs84EllipsoidalHeight);
    EXPECT_NEAR(c.GeocentricXyz[3].X, x, 1e-6L);
    EXPECT_NEAR(c.GeocentricXyz[3].Z, z, 1e-6L);
    EXPECT_NEAR(c.GeocentricXyz[3].X, 3971570.493L, 0.002L);  // cs2cs EPSG:4979 EPSG:4978
    // Entry 7 is the same position at height 0. Lowering the point along the normal at 50° N, 14°
    // E shrinks X.
    EXPECT_LT(c.GeocentricXyz[7].X, c.GeocentricXyz[3].X);      // the same position at height 0
    // The DMS table entries checked here are the degree texts of the matching positions: entry 1
    // Bessel latitude, 4 WGS84 longitude, 6 Krasovsky longitude and 8 ETRS89 longitude.
    EXPECT_EQ(c.DmsTexts[1], DegToDmsString(c.BesselLatitude));
    EXPECT_EQ(c.DmsTexts[4], DegToDmsString(c.Wgs84Longitude));
    EXPECT_EQ(c.DmsTexts[6], DegToDmsString(c.KrasovskyLongitude));
    EXPECT_EQ(c.DmsTexts[8], DegToDmsString(c.Etrs89Longitude));
}

TEST_F(ConversionHub, PointsOfZone34GetZone33PairsToo)
{
    // At about 18.6° E the natural UTM zone is 34, but the forced zone-33 results must still be
    // filled.
    ComputeJtsk(1150000, 450000);  // about 18.6° E
    const ConversionState& c = conversion;
    ASSERT_EQ(c.UtmZoneText, "34U");
    ASSERT_EQ(c.EtrsTmZoneText, "34U");
    long double east, north;
    std::string zoneText;
    // Recomputes the zone-33 pair from the hub's WGS84 position. The hub's stored pair must equal
    // it exactly.
    ASSERT_TRUE(GeographicToTransverseMercator(1, 33, east, c.Wgs84Latitude, c.Wgs84Longitude, north, zoneText));
    EXPECT_EQ(c.UtmZone33East, east);
    EXPECT_EQ(c.UtmZone33North, north);
    // 18.6° E is about 3.6° east of zone 33's 15° E central meridian, which pushes the easting
    // past 700,000.
    EXPECT_GT(c.UtmZone33East, 700000);
    ASSERT_TRUE(GeographicToTransverseMercator(2, 33, east, c.Etrs89Latitude, c.Etrs89Longitude, north, zoneText));
    EXPECT_EQ(c.EtrsTmZone33East, east);
    EXPECT_EQ(c.EtrsTmZone33North, north);
    // In its own zone 34 (central meridian 21° E), the point lies about 2.4° west, so the easting
    // falls below 400,000.
    EXPECT_LT(c.UtmEast, 400000);  // the natural zone's own pair
    EXPECT_EQ(c.S42Zone, 4);
    EXPECT_NE(c.S42Zone3Y, c.S42Y);
    // Zone-3 Gauss–Krüger and UTM 33 share the 15° E meridian, and their false eastings differ by
    // 3,000,000. The scale 1 versus 0.9996 on roughly 263 km adds only about 105 m, plus the datum
    // shift, which is well inside 1 km.
    EXPECT_NEAR(c.S42Zone3Y, 3000000 + c.UtmZone33East, 1000);
}

TEST_F(ConversionHub, EveryResultVariableIsWritten)
{
    // Marks every result; one conversion must overwrite them all (the
    // mapping-grid results come from the sheet code and are not the hub's).
    const long double mark = std::nanl("");
    ConversionState& c = conversion;
    for (long double* v : {&c.BesselLatitude, &c.BesselLongitude, &c.KrasovskyLatitude, &c.KrasovskyLongitude,
                           &c.Etrs89Latitude, &c.Etrs89Longitude, &c.Wgs84Latitude, &c.Wgs84Longitude, &c.S42X,
                           &c.S42Y, &c.S42Zone3X, &c.S42Zone3Y, &c.S42Utm33North, &c.S42Utm33East, &c.Jtsk05X,
                           &c.Jtsk05Y, &c.UtmEast, &c.UtmNorth, &c.UtmZone33East, &c.UtmZone33North, &c.EtrsTmEast,
                           &c.EtrsTmNorth, &c.EtrsTmZone33East, &c.EtrsTmZone33North, &c.EtrsLaeaEast,
                           &c.EtrsLaeaNorth, &c.EtrsLccEast, &c.EtrsLccNorth, &c.Wgs84EllipsoidalHeight,
                           &c.Etrs89EllipsoidalHeight, &c.BesselEllipsoidalHeight, &c.KrasovskyEllipsoidalHeight,
                           &c.QuasigeoidCr2005, &c.QuasigeoidEgg97, &c.GeoidEgm2008, &c.EvrsNrHeight,
                           &c.Evrs2007Height, &c.PostCorrHeightShift})
        *v = mark;
    // −1 and empty texts mark the integer and string results the same way.
    c.S42Zone = -1;
    c.UtmZoneText = c.EtrsTmZoneText = "";
    for (auto& t : c.MgrsTexts)
        t = "";
    for (auto& t : c.GeorefTexts)
        t = "";
    for (auto& t : c.DmsTexts)
        t = "";
    for (auto& g : c.GeocentricXyz)
        g = ArXYZ{mark, mark, mark, "", "", ""};
    ComputeJtsk();
    // This list must name the same variables as the marking list above. A variable added to only
    // one of them escapes the check.
    const long double* values[] = {
        &c.BesselLatitude, &c.BesselLongitude, &c.KrasovskyLatitude, &c.KrasovskyLongitude, &c.Etrs89Latitude,
        &c.Etrs89Longitude, &c.Wgs84Latitude, &c.Wgs84Longitude, &c.S42X, &c.S42Y, &c.S42Zone3X, &c.S42Zone3Y,
        &c.S42Utm33North, &c.S42Utm33East, &c.Jtsk05X, &c.Jtsk05Y, &c.UtmEast, &c.UtmNorth, &c.UtmZone33East,
        &c.UtmZone33North, &c.EtrsTmEast, &c.EtrsTmNorth, &c.EtrsTmZone33East, &c.EtrsTmZone33North, &c.EtrsLaeaEast,
        &c.EtrsLaeaNorth, &c.EtrsLccEast, &c.EtrsLccNorth, &c.Wgs84EllipsoidalHeight, &c.Etrs89EllipsoidalHeight,
        &c.BesselEllipsoidalHeight, &c.KrasovskyEllipsoidalHeight, &c.QuasigeoidCr2005, &c.QuasigeoidEgg97,
        &c.GeoidEgm2008, &c.EvrsNrHeight, &c.Evrs2007Height, &c.PostCorrHeightShift};
    for (std::size_t k = 0; k < std::size(values); ++k)
        EXPECT_FALSE(std::isnan(*values[k])) << "result " << k;
    EXPECT_EQ(c.S42Zone, 3);
    EXPECT_FALSE(c.UtmZoneText.empty());
    EXPECT_FALSE(c.EtrsTmZoneText.empty());
    // The tables are numbered from 1. MGRS has six texts, GEOREF four, and the DMS and geocentric
    // tables eight entries each.
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(c.MgrsTexts[k].empty()) << k;
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(c.GeorefTexts[k].empty()) << k;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(c.DmsTexts[k].empty()) << k;
        EXPECT_FALSE(std::isnan(c.GeocentricXyz[k].X)) << k;
        EXPECT_FALSE(c.GeocentricXyz[k].ZText.empty()) << k;
    }
}

TEST_F(ConversionHub, TypedGeographicPositionComesBackWhenEpochsAgree)
{
    SheetListArray sheets;
    long double X, Y, hBessel;
    int code;
    const long double latitude = 49.123456789L, longitude = 16.987654321L;
    Input(kKindGeoWgs84, latitude, longitude);
    // Datum 1 is the WGS84 entry, matching the cases of the next test.
    ASSERT_TRUE(ConvertFromGeographic(1, false, sheets, latitude, longitude, 450, X, Y, hBessel, code));
    EXPECT_EQ(conversion.Wgs84Latitude, latitude);
    EXPECT_EQ(conversion.Wgs84Longitude, longitude);

    // Ten years apart: the epoch steps move the WGS84 result by centimetres.
    ASSERT_TRUE(SetEpochDate(EpochKind::Output, 1, 7, 2030));
    ASSERT_TRUE(ConvertFromGeographic(1, false, sheets, latitude, longitude, 450, X, Y, hBessel, code));
    EXPECT_NE(conversion.Wgs84Latitude, latitude);
    // 1e-5° (about 1.1 m) bounds the shift from above. The sum below needs at least 1e-8° (about 1
    // mm) of movement.
    EXPECT_NEAR(conversion.Wgs84Latitude, latitude, 1e-5L);
    EXPECT_GT(std::fabs(conversion.Wgs84Latitude - latitude) + std::fabs(conversion.Wgs84Longitude - longitude),
              1e-8L);
}

TEST_F(ConversionHub, TypedGeographicInputsKeepTheirDatumsPosition)
{
    // With equal epochs every typed position is its own system's result.
    const long double lat = 49.7654321987L, lon = 15.1234567891L;
    struct Case {
        int kind, datum;
        const long double* latitude;
        const long double* longitude;
    };
    const ConversionState& c = conversion;
    // Each input kind is paired with the datum number its entry takes and the result pair that
    // must echo the typed position.
    const Case cases[] = {
        {kKindGeoWgs84, 1, &c.Wgs84Latitude, &c.Wgs84Longitude},
        {kKindGeoBessel, 2, &c.BesselLatitude, &c.BesselLongitude},
        {kKindGeoKrasovsky, 3, &c.KrasovskyLatitude, &c.KrasovskyLongitude},
        {kKindGeoEtrs89, 4, &c.Etrs89Latitude, &c.Etrs89Longitude},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        SheetListArray sheets;
        long double X, Y, hBessel;
        int code;
        Input(k.kind, lat, lon);
        ASSERT_TRUE(ConvertFromGeographic(k.datum, false, sheets, lat, lon, 450, X, Y, hBessel, code));
        EXPECT_EQ(*k.latitude, lat);
        EXPECT_EQ(*k.longitude, lon);
    }
    // The S-42 plane pair of a typed S-42 position is that position's own.
    long double x, y, scale, convergence;
    // Reference S-42 pair in zone 3, whose 12°–18° E band holds the test longitude.
    KrasovskyGeoToGk(x, y, scale, lat * kDegToRad, lon * kDegToRad, 3, convergence);
    SheetListArray sheets;
    long double X, Y, hBessel;
    int code;
    Input(kKindGeoKrasovsky, lat, lon);
    ASSERT_TRUE(ConvertFromGeographic(3, false, sheets, lat, lon, 450, X, Y, hBessel, code));
    EXPECT_EQ(c.S42X, x);
    EXPECT_EQ(c.S42Y, y);
    // A typed UTM pair: the WGS84 result is the entry's inverse of it.
    Input(kKindUtm, 5500000, 500000, "33U");
    // The UTM entry takes the northing before the easting. Value5 and Value6 of the current input
    // are where it stores its own inverse.
    ASSERT_TRUE(ConvertFromUtm(1, "33U", X, 5500000, 500000, 450, Y, sheets));
    EXPECT_EQ(c.Wgs84Latitude, c.CurrentInput.Value5);
    EXPECT_EQ(c.Wgs84Longitude, c.CurrentInput.Value6);
    // Easting 500,000 lies on zone 33's central meridian, 15° E, so the longitude comes back as
    // exactly 15 to 1e-12.
    EXPECT_NEAR(c.Wgs84Longitude, 15, 1e-12L);
    EXPECT_NEAR(c.UtmEast, 500000, 1e-6L);
    EXPECT_NEAR(c.UtmNorth, 5500000, 1e-6L);
}

TEST_F(ConversionHub, KrasovskijPositionFollowsTheS42Method)
{
    for (int method : {5, 1, 0}) {
        SCOPED_TRACE(method);
        settings.S42Method = method;
        ComputeJtsk();
        const ConversionState& c = conversion;
        long double zone, latitude, longitude, scale, convergence;
        GkToKrasovskyGeo(zone, latitude, longitude, c.S42X, c.S42Y, scale, convergence);
        // Under method 0 the Krasovsky longitude lies a fixed 0.0000000833° below the inverse of
        // the method's own plane pair. Under the other methods it matches the inverse.
        const long double shift = method == 0 ? 0.0000000833L : 0;
        EXPECT_NEAR(c.KrasovskyLatitude, latitude * kRadToDeg, 1e-12L);
        EXPECT_NEAR(c.KrasovskyLongitude, longitude * kRadToDeg - shift, 1e-12L);
        EXPECT_EQ(c.S42Zone3X, c.S42X);  // Prague lies in zone 3
        // The methods differ, so their S-42 eastings are only required to agree within 5 m of the
        // reference.
        EXPECT_NEAR(c.S42Y, 3458517.318L, 5.0L);  // the methods agree to a few metres
    }
}

// The S-42 method 5 runs every datum step at the default height whatever
// the point's own height; when the point's height is the default one the hub
// hands the point's position over instead of running the chain again.  Both
// ways give the pair of the method on its own, to the bit.
TEST_F(ConversionHub, S42Method5AtTheDefaultHeightWhateverThePointsHeight)
{
    settings.S42Method = 5;
    for (long double height : {settings.DefaultHeight, 451.0L, 1200.0L}) {
        for (auto [X, Y] : {std::pair{kX, kY}, {1180000.0L, 480000.0L}, {1230000.0L, 900000.0L}}) {
            long double x, y;
            // The reference pair takes no height, so the hub's result must be the same for each of
            // the three heights.
            JtskToS42Gk(x, y, X, Y);
            ComputeJtsk(X, Y, height);
            EXPECT_EQ(conversion.S42X, x) << static_cast<double>(height) << " " << static_cast<double>(X);
            EXPECT_EQ(conversion.S42Y, y) << static_cast<double>(height) << " " << static_cast<double>(X);
        }
    }
}

// The WGS84 ellipsoidal height is the height-only chain's at the hub's
// ETRS89 position and height, whether the hub takes it from its WGS84
// position's chain (a normal height) or not (an EVRS height moves the point's
// normal height after that chain ran).
TEST_F(ConversionHub, Wgs84HeightIsTheChainsAtTheEtrs89PositionAndHeight)
{
    for (bool evrs : {false, true}) {
        settings.EvrsHeightInput = evrs;
        for (auto [X, Y] : {std::pair{kX, kY}, {1180000.0L, 480000.0L}}) {
            // 512.25 m differs from the default height, so the hub must compute the WGS84 height
            // instead of reusing the default-height chain.
            ComputeJtsk(X, Y, 512.25L);
            const ConversionState& c = conversion;
            // The height-only chain takes radians, hence the conversion of the stored degrees.
            EXPECT_EQ(c.Wgs84EllipsoidalHeight, Etrs89ToWgs84HeightEpochB(c.Etrs89Latitude * kDegToRad,
                                                                          c.Etrs89Longitude * kDegToRad,
                                                                          c.Etrs89EllipsoidalHeight))
                << evrs << " " << static_cast<double>(X);
        }
    }
}

TEST_F(ConversionHub, TypedEtrsPlanePairsComeBackExactly)
{
    struct Case {
        int kind, entryKind;
        long double c1, c2;  // as typed: LAEA/LCC easting, northing; TM northing, easting
    };
    // The typed values carry seven decimals so that any rounding or round trip in the entry would
    // show up as an inequality.
    const Case cases[] = {
        {kKindEtrsLaea, 1, 4637032.5451234L, 3006745.2734321L},
        {kKindEtrsLcc, 2, 4305193.3301234L, 2603650.5974321L},
        {kKindEtrsTm, 3, 5548504.2681234L, 458407.9494321L},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        SheetListArray sheets;
        long double X, Y;
        Input(k.kind, k.c1, k.c2, "33U");
        // Entry kinds 1, 2 and 3 select LAEA, LCC and TM, in the order of the cases.
        ASSERT_TRUE(ConvertFromEtrsPlane(k.entryKind, false, "33U", k.c1, k.c2, 450, X, Y, sheets));
        const ConversionState& c = conversion;
        long double latitude = 0, longitude = 0;
        switch (k.kind) {
        case kKindEtrsLaea:
            EXPECT_EQ(c.EtrsLaeaEast, k.c1);
            EXPECT_EQ(c.EtrsLaeaNorth, k.c2);
            // The inverse projections take the northing before the easting, so the typed pair is
            // passed reversed.
            LaeaToEtrs89Geo(latitude, longitude, k.c2, k.c1);
            break;
        case kKindEtrsLcc:
            EXPECT_EQ(c.EtrsLccEast, k.c1);
            EXPECT_EQ(c.EtrsLccNorth, k.c2);
            LccToEtrs89Geo(latitude, longitude, k.c2, k.c1);
            break;
        default:
            EXPECT_EQ(c.EtrsTmNorth, k.c1);
            EXPECT_EQ(c.EtrsTmEast, k.c2);
            // Zone text 33U makes the forced zone-33 northing the same as the natural one.
            EXPECT_EQ(c.EtrsTmZone33North, k.c1);
            EXPECT_EQ(c.EtrsTmZoneText, "33U");
            // The TM inverse takes the zone text and the easting before the northing, which is why
            // the typed pair is passed reversed here too.
            TransverseMercatorToGeographic("33U", 2, latitude, k.c2, k.c1, longitude);
            break;
        }
        EXPECT_EQ(c.Etrs89Latitude, latitude);
        EXPECT_EQ(c.Etrs89Longitude, longitude);
    }
}

TEST_F(ConversionHub, MgrsInputRoundsUtmToWholeMetres)
{
    SheetListArray sheets;
    long double X, Y;
    Input(kKindMgrs, 0, 0, "33UVR5840848504");
    ASSERT_TRUE(ConvertFromMgrs("33UVR5840848504", X, Y, 450, sheets));
    // Fifteen characters hold five digits per axis, so the UTM pair is whole metres. The .562 and
    // .785 fractions of the Prague point are gone.
    EXPECT_EQ(conversion.UtmEast, 458408);
    EXPECT_EQ(conversion.UtmNorth, 5548504);
    EXPECT_EQ(conversion.MgrsTexts[6], "33UVR5840848504");
    // The 100 m text keeps the first three digits of each half: 584 from 58408 and 485 from 48504.
    EXPECT_EQ(conversion.MgrsTexts[4], "33UVR584485");
    // Losing under a metre on each axis keeps the S-JTSK X within 1.5 m of Prague's.
    EXPECT_NEAR(X, kX, 1.5L);
}

TEST_F(ConversionHub, OutsideTheQuasigeoidTheFixedDifferenceStandsIn)
{
    // South of the CR2005 grid (48.18° N), inside the S-JTSK ranges.
    ComputeJtsk(1290000, 420000, 300);
    // Confirms the point lies south of the quasigeoid grid while still inside the S-JTSK ranges.
    EXPECT_LT(conversion.Etrs89Latitude, 48.3L);
    EXPECT_EQ(conversion.QuasigeoidCr2005, 999999 - conversion.PostCorrHeightShift);
    // With the grid unavailable, the ellipsoidal height is the 300 m normal height plus a fixed 45
    // m (345 − 300).
    EXPECT_NEAR(conversion.Etrs89EllipsoidalHeight, 345, 1e-9L);
}

TEST_F(ConversionHub, TerrainHeightsFromTheGrid)
{
    // Serves 321.25 m for every request and records each call.
    FakeTerrain terrain;
    terrain.height = 321.25L;
    std::vector<std::string> shown;
    conversionSeams.ShowTerrainHeight = [&](const std::string& text) { shown.push_back(text); };
    // The grid counts as present, so only the switches decide whether it is asked.
    environment.SrtmPresent = true;

    // Switched off: the typed height stays.
    ComputeJtsk();
    EXPECT_EQ(conversion.PointHeight, 450);
    EXPECT_TRUE(terrain.calls.empty());

    settings.HeightFromSrtm = true;
    ComputeJtsk();
    EXPECT_EQ(conversion.PointHeight, 321.25L);
    ASSERT_EQ(terrain.calls.size(), 1u);
    EXPECT_TRUE(terrain.calls[0].byJtsk);
    EXPECT_EQ(terrain.calls[0].a, kX);
    // The shown text has a leading blank and three decimals.
    EXPECT_EQ(shown, std::vector<std::string>{" 321.250"});

    // Geocentric input has no typed height to replace.
    terrain.calls.clear();
    SheetListArray sheets;
    long double X, Y, x, y, z;
    // Geocentric input built from 50° N, 15° E at 500 m. Its height comes from z, not from a typed
    // value.
    GeoToXyz(kWgs84, x, y, z, 50 * kDegToRad, 15 * kDegToRad, 500);
    Input(kKindXyzWgs84, x, y);
    ASSERT_TRUE(ConvertFromXyz(1, X, Y, x, y, z, sheets));
    EXPECT_TRUE(terrain.calls.empty());

    // Batch: the batch switch applies, and forces a normal (Bpv) height.
    flags.BatchRunning = true;
    settings.NormalHeightInput = false;
    batchFlags.BatchEvrsHeightInput = true;
    ComputeJtsk();
    // HeightFromSrtm is still on from above, yet in batch only the batch switch is consulted.
    EXPECT_TRUE(terrain.calls.empty());  // the single-point switch does not apply in batch
    settings.BatchHeightFromSrtm = true;
    ComputeJtsk();
    EXPECT_EQ(terrain.calls.size(), 1u);
    // A grid height is a normal height, so the point is treated as Bpv even though the run asked
    // for EVRS input.
    EXPECT_TRUE(conversion.Heights.Normal);
    EXPECT_FALSE(conversion.Heights.Evrs);
    // ... for this point only: the settings of the run stay as they were.
    EXPECT_FALSE(settings.NormalHeightInput);
    EXPECT_TRUE(batchFlags.BatchEvrsHeightInput);
    EXPECT_EQ(conversion.PointHeight, 321.25L);
    // The ETRS89 height is built from the grid height, not from the 450 m passed in.
    EXPECT_NEAR(conversion.Etrs89EllipsoidalHeight, 321.25L + conversion.QuasigeoidCr2005, 1e-9L);
    // The single text is still the one from the single-point run above.
    EXPECT_EQ(shown.size(), 1u);  // nothing shown in batch
}

TEST_F(ConversionHub, EvrsHeightsInBatchOnlyWhenAskedFor)
{
    ComputeJtsk();
    EXPECT_NEAR(conversion.Evrs2007Height, 450.13L, 0.01L);
    flags.BatchRunning = true;
    // −1 marks show whether the batch run writes the EVRS heights.
    conversion.EvrsNrHeight = conversion.Evrs2007Height = -1;
    ComputeJtsk();
    EXPECT_EQ(conversion.EvrsNrHeight, -1);
    EXPECT_EQ(conversion.Evrs2007Height, -1);
    batchFlags.BatchEvrsOutput = true;
    ComputeJtsk();
    EXPECT_NEAR(conversion.Evrs2007Height, 450.13L, 0.01L);
}

TEST_F(ConversionHub, SheetCodeSeamsRunInTheirPlace)
{
    int quadrantRuns = 0;
    std::vector<JtskPoint> mapPoints;
    conversionSeams.ComputeKfmeQuadrants = [&] {
        ++quadrantRuns;
        // The quadrant seam runs only after the WGS84 position is set.
        EXPECT_FALSE(std::isnan(conversion.Wgs84Latitude));
        conversion.KfmeText = "5952/b1D";
    };
    conversionSeams.ComputeMapZJ = [&](long double X, long double Y) { mapPoints.push_back({X, Y}); };
    ComputeJtsk();
    EXPECT_EQ(quadrantRuns, 1);
    EXPECT_EQ(conversion.KfmeText, "5952/b1D");
    // The map seam runs only when a map set is chosen for output, and then it gets the S-JTSK
    // input pair.
    EXPECT_TRUE(mapPoints.empty());  // no map set for map coordinates
    flags.OutputMapSet = true;
    ComputeJtsk();
    EXPECT_EQ(quadrantRuns, 2);
    EXPECT_EQ(mapPoints, std::vector<JtskPoint>{(JtskPoint{kX, kY})});

    // Without the sheet code the conversion still runs and leaves the list alone.
    conversionSeams = ConversionSeams{};
    conversion.SheetListWork[5].Count = 3;
    ComputeJtsk();
    EXPECT_EQ(conversion.SheetListWork[5].Count, 3);
}

TEST_F(ConversionHub, StartUpState)
{
    conversion.CurrentInput.Kind = kKindUtm;
    conversion.InputSystemCode = 31;
    // Zero epochs let the test see that initialization sets both of them.
    settings.InputEpoch = settings.OutputEpoch = 0;
    TransfInitialization();
    EXPECT_EQ(conversion.CurrentInput.Kind, kKindNone);
    EXPECT_EQ(conversion.InputSystemCode, 0);
    // The initial epoch must be a year after 2000, and both epochs must start out equal.
    EXPECT_GT(settings.InputEpoch, 2000);
    EXPECT_EQ(settings.InputEpoch, settings.OutputEpoch);
}

TEST(ZoneText, LeadingNumber)
{
    struct Case {
        const char* text;
        int zone;
    };
    // Leading blanks are skipped and reading stops at the first non-digit. Text without a leading
    // number ("U33", "") gives 0.
    for (const Case& c : {Case{"33U", 33}, Case{"34U", 34}, Case{" 33", 33}, Case{"U33", 0}, Case{"", 0},
                          Case{"3", 3}, Case{"33 U", 33}})
        EXPECT_EQ(LeadingZoneNumber(c.text), c.zone) << '"' << c.text << '"';
}

} // namespace
} // namespace zx::test
