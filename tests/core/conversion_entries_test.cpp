/*
 * Tests the entry functions that take a point typed in one input system, check it against that
 * system's ranges, turn it into an S-JTSK pair and hand that pair to the sheet finder, plus the
 * pure range checks and the mapping-grid square decoder they rely on. Entry tests run on the
 * ConversionTest fixture, whose shared state (conversion, settings, entryState, flags,
 * finderCalls, conversionSeams) each entry reads or writes. Each call is preceded by Input with
 * the matching input kind, so the entry sees the current input it expects. PreviousPoint plants
 * sentinels so a test can tell whether a refused input left the last results in place.
 */
#include "core/ellipsoid.h"
#include "core/conversion_entries.h"
#include "core/geocentric.h"
#include "core/input_kinds.h"
#include "core/input_range_checks.h"
#include "core/kfme_square.h"
#include "core/krovak.h"

#include "tests/core/conversion_fixture.h"

#include <cmath>
#include <functional>

namespace zx::test {
namespace {

// Outputs and conversion fields are preset to this value and compared with EXPECT_EQ, which is
// exact, so a match proves nothing was written.
constexpr long double kNoValue = -12345.0L;  // a result no conversion leaves

// Two boxes are accepted, both with inclusive edges: X 900000 to 1300000 with Y 400000 to 950000,
// and the same box shifted by 5000000 in both coordinates.
TEST(InputRangeChecks, JtskRange)
{
    struct Case {
        long double X, Y;
        bool ok;
    };
    // Shifting only one coordinate, as in {6100000, 600000} or {1100000, 5600000}, lands in
    // neither box and is refused.
    const Case cases[] = {
        {1100000, 600000, true},     {900000, 400000, true},      {1300000, 950000, true},
        {899999.99L, 600000, false}, {1100000, 950000.01L, false}, {1100000, 399999, false},
        {6100000, 600000, false},    // one offset value alone
        {1100000, 5600000, false},   {6100000, 5600000, true},     {5900000, 5400000, true},
        {6300000, 5950000, true},    {6300000.01L, 5600000, false}, {6100000, 5399999, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckJtskRange(c.X, c.Y), c.ok) << c.X << ", " << c.Y;
}

// Surrounding spaces are accepted, lower case is not, the digits must come in an even count of at
// most ten, and each zone takes only certain square letters: 33UVR passes but 34UVR and 32UVR
// fail.
TEST(InputRangeChecks, MgrsSquare)
{
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {" 33UVR ", true}, {"33UVR1234", true},   {"33UVR123", false},         {"33uvr", false},
        {"34UVR", false},  {"34UCA12", true},     {"33UXP1234567890", true},   {"33UXP123456789012", false},
        {"33UVR12a4", false}, {"33UV", false},    {"", false},                 {"32UVR", false},
        {"33UTR", true},   {"33UAA", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckMgrsSquare(c.text), c.ok) << '"' << c.text << '"';
}

// The expected points show a square of 0.1° latitude by 1/6° longitude: from row 48 (centre 51.15)
// down to row 63 is 15 rows, 1.5°, giving 49.65; column 58 lies 7/6° east of column 51 (centre
// 14.25).
TEST(KfmeSquare, CodesAndTheirPoints)
{
    struct Case {
        const char* text;
        bool ok;
        long double latitude, longitude;
    };
    const long double w = 15.0L + 1.0L / 3.0L;  // west edge of column 58
    // Quadrants halve the square, sub-quadrants halve again, and the letter form splits a quadrant
    // into 5 × 5 fields of 0.01° by 1/60°, numbered 1 to 25 row by row from the north-west: field
    // 13 is the quadrant centre, and field 12 is row 3, column 2.
    const Case cases[] = {
        {"6358", true, 49.65L, w + 1.0L / 12},     // the square's centre
        {"6358/1", true, 49.675L, 15.375L},        // centre of its north-west quadrant
        {"6358/d", true, 49.625L, w + 3.0L / 24},  // south-east quadrant
        {"6358/12", true, 49.6875L, w + 3.0L / 48},
        {"6358/12C", true, 49.68125L, w + 5.0L / 96},
        {"6358a13", true, 49.675L, 15.375L},       // field 13 of the north-west quadrant
        {"6358b1", true, 49.695L, w + 1.0L / 12 + 1.0L / 120},
        {"6358c25x", true, 49.605L, w + 4.0L / 60 + 1.0L / 120},  // the eighth character is ignored
        {"6358-123", true, 49.625L, w + 1.0L / 12 + 1.0L / 60 + 1.0L / 120},  // any other quadrant character: south-east
        {"4851", true, 51.15L, 14.25L},
        {"7454", true, 48.55L, 14.75L},
        {"4850", false, 0, 0},  {"7455", false, 0, 0},    {"6358a", false, 0, 0},   {"6358/", false, 0, 0},
        {"635", false, 0, 0},   {"6358/1234", false, 0, 0}, {"6358/5", false, 0, 0},  {"6358/1a", false, 0, 0},
        {"6358/12E", false, 0, 0}, {"63x8", false, 0, 0}, {"6358a1x", false, 0, 0},
        {"6358a26", false, 0, 0}, {"6358a00", false, 0, 0}, {"6358a123/", false, 0, 0},
    };
    // A refused code must leave the latitude at kNoValue, so the decoder writes its outputs only
    // on success.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long double latitude = kNoValue, longitude = kNoValue;
        ASSERT_EQ(KfmeSquarePoint(c.text, latitude, longitude), c.ok);
        if (!c.ok) {
            EXPECT_EQ(latitude, kNoValue);
            continue;
        }
        EXPECT_NEAR(latitude, c.latitude, 1e-12L);
        EXPECT_NEAR(longitude, c.longitude, 1e-12L);
    }
}

// Fixture helpers; ExpectPreviousPointKept checks only the latitude and the MGRS text, and tests
// that also care about PointHeight check it themselves.
class ConversionEntries : public ConversionTest {
protected:
    // Marks the results as those of a previous point.
    static void PreviousPoint()
    {
        conversion.Wgs84Latitude = kNoValue;
        conversion.PointHeight = kNoValue;
        conversion.MgrsTexts[6] = "previous";
    }
    static void ExpectPreviousPointKept()
    {
        EXPECT_EQ(conversion.Wgs84Latitude, kNoValue);
        EXPECT_EQ(conversion.MgrsTexts[6], "previous");
    }
};

TEST_F(ConversionEntries, JtskPairIsCheckedAndTakenAsGiven)
{
    // FullSheets gives a filled list, so a sheet count of 0 afterwards proves the entry cleared
    // it.
    SheetListArray sheets = FullSheets();
    Input(kKindJtsk);
    ASSERT_TRUE(ConvertFromJtsk(true, false, false, 1050000, 750000, 321.5L, 370, sheets));
    ASSERT_EQ(finderCalls.size(), 1u);
    EXPECT_EQ(finderCalls[0], (JtskPoint{1050000, 750000}));
    // The sheets handed back equal conversion.SheetListWork, so the caller's list is replaced by
    // the finder's result.
    EXPECT_EQ(sheets, conversion.SheetListWork);  // the finder's list, copied
    EXPECT_FALSE(entryState.Jtsk05);
    EXPECT_NEAR(conversion.PointHeight, 321.5L, 1e-12L);
    long double latitude, longitude;
    // Exact equality shows the Bessel results come from JtskToBesselDeg on the unchanged typed
    // pair.
    JtskToBesselDeg(latitude, longitude, 1050000, 750000);
    EXPECT_EQ(conversion.BesselLatitude, latitude);
    EXPECT_EQ(conversion.BesselLongitude, longitude);

    // The negated east/north pair of shapefiles.
    finderCalls.clear();
    // With the negation flag set, -Y and -X are swapped and negated back, so the finder receives
    // the same pair as before.
    ASSERT_TRUE(ConvertFromJtsk(true, false, true, -750000, -1050000, 321.5L, 370, sheets));
    ASSERT_EQ(finderCalls.size(), 1u);
    EXPECT_EQ(finderCalls[0], (JtskPoint{1050000, 750000}));

    // Outside the ranges: the sheet counts are cleared, nothing else changes.
    finderCalls.clear();
    PreviousPoint();
    sheets = FullSheets();
    // X 1350000 lies above the 1300000 limit of the plain box and below the shifted one.
    EXPECT_FALSE(ConvertFromJtsk(true, false, false, 1350000, 750000, 321.5L, 370, sheets));
    EXPECT_FALSE(ConvertFromJtsk(true, false, false, 750000, 1050000, 321.5L, 370, sheets));  // Y, X swapped
    EXPECT_EQ(SheetCount(sheets), 0);
    EXPECT_TRUE(finderCalls.empty());
    ExpectPreviousPointKept();
    // The height is not written either when the range check fails.
    EXPECT_EQ(conversion.PointHeight, kNoValue);
}

TEST_F(ConversionEntries, Jtsk05PairBecomesJtskBeforeTheHub)
{
    SheetListArray sheets;
    Input(kKindJtsk);
    // The pair lies in the shifted box, so it is taken as S-JTSK/05 and converted before the
    // finder runs.
    ASSERT_TRUE(ConvertFromJtsk(true, false, false, 6050000, 5700000, 400, 445, sheets));
    EXPECT_TRUE(entryState.Jtsk05);
    ASSERT_EQ(finderCalls.size(), 1u);
    EXPECT_EQ(finderCalls[0].X, entryState.JtskFromJtsk05X);
    EXPECT_EQ(finderCalls[0].Y, entryState.JtskFromJtsk05Y);
    // The realisations differ by about a metre, not by the offsets.
    EXPECT_NEAR(entryState.JtskFromJtsk05X, 1050000, 2);
    EXPECT_NEAR(entryState.JtskFromJtsk05Y, 700000, 2);
    EXPECT_NE(entryState.JtskFromJtsk05X, 1050000);
    // ... and the hub's S-JTSK/05 result returns to the typed pair.
    EXPECT_NEAR(conversion.Jtsk05X, 6050000, 0.001L);
    EXPECT_NEAR(conversion.Jtsk05Y, 5700000, 0.001L);

    // A plain S-JTSK pair clears the flag again.
    ASSERT_TRUE(ConvertFromJtsk(true, false, false, 1050000, 700000, 400, 445, sheets));
    EXPECT_FALSE(entryState.Jtsk05);
}

TEST_F(ConversionEntries, JtskHeightsSettledByEntryOrCaller)
{
    SheetListArray sheets;
    Input(kKindJtsk);
    settings.NormalHeightInput = false;
    // The caller settled the heights: Hell is the WGS84 ellipsoidal height.
    ASSERT_TRUE(ConvertFromJtsk(false, true, false, 1050000, 700000, 400, 512, sheets));
    EXPECT_NEAR(conversion.Etrs89EllipsoidalHeight, 512, 0.1L);
    // A Bessel ellipsoidal height: about 45 m lower than the WGS84 one.
    ASSERT_TRUE(ConvertFromJtsk(true, true, false, 1050000, 700000, 400, 512, sheets));
    // With the first flag true, 400 is kept as the Bessel height to 1 cm, and the WGS84 height
    // comes out 42 to 48 m above it.
    EXPECT_NEAR(conversion.Wgs84EllipsoidalHeight - 400, 45, 3);
    EXPECT_NEAR(conversion.BesselEllipsoidalHeight, 400, 0.01L);
}

TEST_F(ConversionEntries, S42Ranges)
{
    struct Case {
        long double gkX, gkY;
        bool ok;
    };
    // The second Gauss–Krüger band runs from Y 4278305 to 4360000 inclusive, and X is refused
    // below 5380000 and above 5659000; Y 3900000 falls between the bands.
    const Case cases[] = {
        {5550000, 3460000, true},  {5550000, 3900000, false},  // between the zone bands
        {5500000, 4278305, true},  {5500000, 4278304, false}, {5500000, 4360000, true},
        {5500000, 4360001, false}, {5379999, 3460000, false}, {5659001, 3460000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gkX << ", " << c.gkY);
        SheetListArray sheets = FullSheets();
        Input(kKindS42, c.gkX, c.gkY);
        long double X = kNoValue, Y = kNoValue;
        EXPECT_EQ(ConvertFromS42(false, X, Y, c.gkX, c.gkY, 450, sheets), c.ok);
        if (c.ok) {
            EXPECT_NE(X, kNoValue);
            EXPECT_EQ(SheetCount(sheets), 1);
        } else {
            EXPECT_EQ(SheetCount(sheets), 0);
        }
    }
}

TEST_F(ConversionEntries, UtmRangesAndBatchZone)
{
    struct Case {
        const char* zone;
        long double north, east;
        bool ok;
    };
    // Zone 33U accepts northings 5370000 to 5670000 and eastings 290000 to 790000, while 34U
    // accepts eastings 270000 to 350000; without batch mode an empty zone is refused.
    const Case cases[] = {
        {"33U", 5370000, 290000, true},  {"34U", 5370000, 290000, true},   {"34U", 5370000, 350001, false},
        {"34U", 5370000, 269999, false}, {"33U", 5369999, 500000, false},  {"33U", 5670001, 500000, false},
        {"33U", 5500000, 289999, false}, {"33U", 5500000, 790001, false},  {"", 5500000, 500000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.north << " " << c.east);
        SheetListArray sheets = FullSheets();
        Input(kKindUtm, c.north, c.east, c.zone);
        long double X = 0, Y = 0;
        EXPECT_EQ(ConvertFromUtm(1, c.zone, X, c.north, c.east, 450, Y, sheets), c.ok);
        EXPECT_EQ(SheetCount(sheets), c.ok ? 1 : 0);
    }

    // A batch point without a zone gets one by its easting.
    flags.BatchRunning = true;
    struct Batch {
        long double east;
        const char* zone;
    };
    for (const Batch& b : {Batch{300000, "33U"}, Batch{280000, "34U"}, Batch{360000, "33U"}}) {
        SheetListArray sheets;
        Input(kKindUtm, 5450000, b.east);
        long double X = 0, Y = 0;
        EXPECT_TRUE(ConvertFromUtm(1, "", X, 5450000, b.east, 450, Y, sheets)) << b.east;
        EXPECT_EQ(conversion.CurrentInput.Text1, b.zone) << b.east;
    }
}

TEST_F(ConversionEntries, EtrsPlaneRanges)
{
    struct Case {
        int kind;
        long double c1, c2;
        bool ok;
    };
    // Kinds 1, 2 and 3 select LAEA, LCC and TM; kind 4 is refused even with in-range coordinates.
    const Case cases[] = {
        {1, 4637032.545L, 3006745.273L, true}, {1, 4449999, 3006745, false}, {1, 4637032, 3120001, false},
        {2, 4305193.330L, 2603650.597L, true}, {2, 4600001, 2603650, false}, {2, 4305193, 2399999, false},
        {3, 5548504.268L, 458407.949L, true},  {3, 5548504, 790001, false},   {4, 5548504, 458407, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.c1 << " " << c.c2);
        SheetListArray sheets = FullSheets();
        // Input kinds for the plane systems are consecutive from kKindEtrsLaea, so kind k maps to
        // kKindEtrsLaea - 1 + k.
        Input(kKindEtrsLaea - 1 + c.kind, c.c1, c.c2, "33U");
        long double X = 0, Y = 0;
        EXPECT_EQ(ConvertFromEtrsPlane(c.kind, false, "33U", c.c1, c.c2, 450, X, Y, sheets), c.ok);
        EXPECT_EQ(SheetCount(sheets), c.ok ? 1 : 0);
        if (c.ok) {
            EXPECT_NEAR(X, 1043000, 0.01L);  // the three pairs name one point in Prague
            EXPECT_NEAR(Y, 743000, 0.01L);
        }
    }
}

TEST_F(ConversionEntries, GeocentricHeightBoundsAndHeightModeRestored)
{
    struct Case {
        long double latitude, longitude, height;
        bool ok;
    };
    // Accepted heights run from 100 to 2000 m, and latitude 48.49 or 51.21 and longitude 11.89 or
    // 19.01 are refused.
    const Case cases[] = {
        {50, 15, 99.9L, false}, {50, 15, 100.001L, true}, {50, 15, 1999.99L, true}, {50, 15, 2000.01L, false},
        {48.49L, 15, 500, false}, {50, 11.89L, 500, false}, {51.21L, 15, 500, false}, {50, 19.01L, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude << " " << c.height);
        long double x, y, z;
        GeoToXyz(kWgs84, x, y, z, c.latitude * kDegToRad, c.longitude * kDegToRad, c.height);
        SheetListArray sheets = FullSheets();
        Input(kKindXyzWgs84, x, y);
        settings.NormalHeightInput = true;
        long double X = 0, Y = 0;
        // The entry is called with NormalHeightInput true, yet the test expects it true again
        // afterwards and the height taken as ellipsoidal, so the entry must restore the setting
        // itself.
        EXPECT_EQ(ConvertFromXyz(1, X, Y, x, y, z, sheets), c.ok);
        EXPECT_NEAR(conversion.InputHeight, c.height, 1e-6L);
        EXPECT_TRUE(settings.NormalHeightInput);
        // Unlike the S-42, UTM and plane entries, a refused geocentric point leaves the full list
        // of 2 × kSheetKindCount sheets untouched.
        EXPECT_EQ(SheetCount(sheets), c.ok ? 1 : 2 * kSheetKindCount);  // a refused point leaves them
        if (c.ok) {
            EXPECT_NEAR(conversion.Wgs84EllipsoidalHeight, c.height, 1e-6L);  // taken as ellipsoidal
        }
    }
    SheetListArray sheets = FullSheets();
    long double X = 0, Y = 0;
    EXPECT_FALSE(ConvertFromXyz(5, X, Y, 3971570, 1021100, 4869408, sheets));  // no such ellipsoid
}

TEST_F(ConversionEntries, RefusedReferencesLeaveSheetsAndResults)
{
    PreviousPoint();
    SheetListArray sheets = FullSheets();
    long double X = kNoValue, Y = kNoValue, latitude = kNoValue, longitude = kNoValue;
    Input(kKindMgrs, 0, 0, "34UVR");
    EXPECT_FALSE(ConvertFromMgrs("34UVR", X, Y, 450, sheets));
    Input(kKindGeoref, 0, 0, "NKQF25");
    EXPECT_FALSE(ConvertFromGeoref("NKQF25", X, Y, 450, sheets, latitude, longitude));
    // Both refused references left all 2 × kSheetKindCount sheets in place.
    EXPECT_EQ(SheetCount(sheets), 2 * kSheetKindCount);
    // The mapping-grid entry's caller reads only the sheet list: a refused
    // code leaves it empty (outside the republic), never the previous point's.
    Input(kKindKfmeSquare);
    for (const char* code : {"6358a", "6358a1x" /* field not a number: no throw */}) {
        sheets = FullSheets();
        // The mapping-grid entry behaves differently: a refused code clears the list to a count of
        // 0.
        EXPECT_FALSE(ConvertFromKfmeSquare(code, 2, false, 450, sheets, X, Y)) << code;
        EXPECT_EQ(SheetCount(sheets), 0) << code;
    }
    // Datum 5 is refused before any output is written, so X keeps kNoValue.
    EXPECT_FALSE(ConvertFromKfmeSquare("6358", 5, false, 450, sheets, X, Y));  // no such datum
    EXPECT_EQ(X, kNoValue);
    EXPECT_TRUE(finderCalls.empty());
    ExpectPreviousPointKept();
}

// Without the sheet search every entry still converts the point, but runs no
// sheet finder: the sheet list handed back is the one the last search left.
TEST_F(ConversionEntries, WithoutTheSheetSearchTheFinderIsNotRun)
{
    // Each entry takes the current height input and SheetSearch::Off as trailing arguments.
    const HeightInput heights = CurrentHeightInput();
    const SheetSearch off = SheetSearch::Off;
    long double X = 0, Y = 0, hBessel = 0, latitude = 0, longitude = 0, gx, gy, gz;
    int code = -1;
    GeoToXyz(kWgs84, gx, gy, gz, 50 * kDegToRad, 15 * kDegToRad, 500);
    struct Case {
        const char* name;
        int kind;
        std::function<bool(SheetListArray&)> convert;
    } const cases[] = {
        {"S-JTSK", kKindJtsk,
         [&](SheetListArray& s) {
             return ConvertFromJtsk(true, false, false, 1050000, 750000, 450, 450, s, heights, off);
         }},
        {"geographic", kKindGeoWgs84,
         [&](SheetListArray& s) {
             return ConvertFromGeographic(1, false, s, 50, 15, 450, X, Y, hBessel, code, heights, off);
         }},
        {"S-42", kKindS42,
         [&](SheetListArray& s) { return ConvertFromS42(false, X, Y, 5550000, 3460000, 450, s, heights, off); }},
        {"UTM", kKindUtm,
         [&](SheetListArray& s) { return ConvertFromUtm(1, "33U", X, 5540000, 500000, 450, Y, s, heights, off); }},
        {"ETRS-LAEA", kKindEtrsLaea,
         [&](SheetListArray& s) {
             return ConvertFromEtrsPlane(1, false, "", 4637032.545L, 3006745.273L, 450, X, Y, s, heights, off);
         }},
        {"geocentric", kKindXyzWgs84,
         [&](SheetListArray& s) { return ConvertFromXyz(1, X, Y, gx, gy, gz, s, heights, off); }},
        {"MGRS", kKindMgrs, [&](SheetListArray& s) { return ConvertFromMgrs("33UVR", X, Y, 450, s, heights, off); }},
        {"GEOREF", kKindGeoref,
         [&](SheetListArray& s) {
             return ConvertFromGeoref("NKQF25110524", X, Y, 450, s, latitude, longitude, heights, off);
         }},
        {"mapping grid", kKindKfmeSquare,
         [&](SheetListArray& s) { return ConvertFromKfmeSquare("6358", 2, false, 450, s, X, Y, heights, off); }},
    };
    // An arbitrary marker list stands in for what the last search left; each entry must hand it
    // back unchanged through the sheets argument.
    SheetListArray left;
    left[9].Count = 1;
    left[9].Names[1] = "left by the last search";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input(c.kind);
        PreviousPoint();
        conversion.SheetListWork = left;
        // The list passed in starts full, so any result other than an exact copy of left shows up
        // in the comparison.
        SheetListArray sheets = FullSheets();
        ASSERT_TRUE(c.convert(sheets));
        EXPECT_NE(conversion.Wgs84Latitude, kNoValue);  // the point was computed
        EXPECT_TRUE(finderCalls.empty());
        EXPECT_TRUE(sheets == left);
    }
}

TEST_F(ConversionEntries, GeorefWritesTheCellCornerAndConverts)
{
    SheetListArray sheets;
    long double X, Y, latitude, longitude;
    Input(kKindGeoref, 0, 0, "NKQF25110524");
    ASSERT_TRUE(ConvertFromGeoref("NKQF25110524", X, Y, 450, sheets, latitude, longitude));
    // The reference gives degrees and decimal minutes, and the entry writes the cell's corner, not
    // its centre, to the outputs and to Value1 and Value2.
    EXPECT_NEAR(latitude, 50 + 5.24L / 60, 1e-12L);
    EXPECT_NEAR(longitude, 14 + 25.11L / 60, 1e-12L);
    EXPECT_EQ(conversion.CurrentInput.Value1, latitude);
    EXPECT_EQ(conversion.CurrentInput.Value2, longitude);
    // A 30 m tolerance around the Prague point of EtrsPlaneRanges allows for the distance between
    // the cell corner and that point.
    EXPECT_NEAR(X, 1043000, 30);
    EXPECT_NEAR(Y, 743000, 30);
}

TEST_F(ConversionEntries, PointOutsideJtskRangesIsAFailureEverywhere)
{
    // Each input is valid in its own system, but its S-JTSK point lies outside
    // the S-JTSK ranges: the entry must fail, not report the previous point.
    PreviousPoint();
    long double X, Y, hBessel, latitude, longitude;
    int code = -1;
    SheetListArray sheets = FullSheets();
    Input(kKindGeoWgs84, 45, 15);
    // Latitude 45 is valid WGS84 but falls south of the S-JTSK ranges; failure is reported as code
    // 7 and the sheets are cleared.
    EXPECT_FALSE(ConvertFromGeographic(1, false, sheets, 45, 15, 450, X, Y, hBessel, code));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(SheetCount(sheets), 0);
    for (int datum : {2, 3, 4}) {
        code = -1;
        // Latitude 53 fails the same way for datums 2, 3 and 4.
        EXPECT_FALSE(ConvertFromGeographic(datum, false, sheets, 53, 15, 450, X, Y, hBessel, code)) << datum;
        EXPECT_EQ(code, 7) << datum;
    }
    sheets = FullSheets();
    // An unknown datum also reports code 7.
    EXPECT_FALSE(ConvertFromGeographic(5, false, sheets, 50, 15, 450, X, Y, hBessel, code));  // no such datum
    EXPECT_EQ(code, 7);
    EXPECT_EQ(SheetCount(sheets), 0);
    Input(kKindUtm, 5600000, 300000, "32U");
    EXPECT_FALSE(ConvertFromUtm(1, "32U", X, 5600000, 300000, 450, Y, sheets));
    Input(kKindGeoref, 0, 0, "NKAA0000");
    EXPECT_FALSE(ConvertFromGeoref("NKAA0000", X, Y, 450, sheets, latitude, longitude));
    EXPECT_TRUE(finderCalls.empty());
    ExpectPreviousPointKept();

    code = -1;
    Input(kKindGeoWgs84, 50, 15);
    // After the failures, a valid point resets the code to 0.
    EXPECT_TRUE(ConvertFromGeographic(1, false, sheets, 50, 15, 450, X, Y, hBessel, code));
    EXPECT_EQ(code, 0);
}

TEST_F(ConversionEntries, MappingGridSquareEntry)
{
    SheetListArray sheets;
    long double X, Y;
    Input(kKindKfmeSquare);
    ASSERT_TRUE(ConvertFromKfmeSquare("6358/1", 2, false, 450, sheets, X, Y));
    const InputMem& in = conversion.CurrentInput;
    // Value5 and Value6 keep the decoded centre, here the north-west quadrant centre from
    // KfmeSquare.
    EXPECT_NEAR(in.Value5, 49.675L, 1e-12L);
    EXPECT_NEAR(in.Value6, 15.375L, 1e-12L);
    // The S-42 results are the square centre itself.
    EXPECT_EQ(conversion.S42X, in.Value7);
    EXPECT_EQ(conversion.S42Y, in.Value8);
    EXPECT_NEAR(in.Value8, 3527000, 1000);  // zone 3, about 27 km east of 15°
    EXPECT_NEAR(conversion.KrasovskyLatitude, 49.675L, 1e-12L);

    // Laid on GRS80 with per-system heights: the typed height is the ETRS89 one.
    settings.NormalHeightInput = false;
    settings.EllipsoidalPerSystem = true;
    settings.KfmeDatum = 4;
    Input(kKindKfmeSquare);
    conversion.CurrentInput.PerSystem = true;
    // Datum 4 lays the square on GRS80, so the typed height lands in the ETRS89 ellipsoidal height
    // unchanged and the ETRS89 latitude is the square centre.
    ASSERT_TRUE(ConvertFromKfmeSquare("6358", 4, true, 567.25L, sheets, X, Y));
    EXPECT_EQ(conversion.Etrs89EllipsoidalHeight, 567.25L);
    EXPECT_NEAR(conversion.Etrs89Latitude, 49.65L, 1e-6L);
    // The S-42 results are real S-42, not the GRS80 centre.
    EXPECT_GT(std::fabs(conversion.KrasovskyLatitude - 49.65L), 1e-5L);
}

TEST_F(ConversionEntries, MapSheetEntryThroughTheSheetCode)
{
    SheetListArray sheets = FullSheets();
    long double X = kNoValue, Y = kNoValue;
    int code = -1;
    Input(kKindNone);
    // No sheet code installed: the designation cannot be read.
    EXPECT_FALSE(ConvertFromMapSheet("12-14-25", false, 1, 100, 200, 450, 2, sheets, X, Y, code));
    EXPECT_EQ(code, kMapSheetUnavailableCode);
    EXPECT_EQ(SheetCount(sheets), 0);

    MapSheetInput seen;
    MapSheetPoint answer{true, 0, 1100000, 650000, {}};
    bool found = true;
    // The seam records what the entry passed and sets InputSystemCode and the sheet list itself;
    // found controls whether sheet kind 3 has a sheet.
    conversionSeams.ConvertMapSheetReadings = [&](const MapSheetInput& input) {
        seen = input;
        conversion.InputSystemCode = 3;
        conversion.SheetListWork = SheetListArray{};
        conversion.SheetListWork[3].Count = found ? 1 : 0;
        return answer;
    };
    ASSERT_TRUE(ConvertFromMapSheet("12-14-25", true, 3, 100.5L, 200.25L, 450, 2, sheets, X, Y, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(X, 1100000);
    EXPECT_EQ(Y, 650000);
    EXPECT_EQ(seen.Designation, "12-14-25");
    EXPECT_TRUE(seen.WgsSheet);
    EXPECT_EQ(seen.Orientation, 3);
    EXPECT_EQ(seen.ReadingZ, 100.5L);
    EXPECT_EQ(seen.ReadingJ, 200.25L);
    EXPECT_EQ(seen.Method, 2);
    // The seam's SheetListWork reaches the caller's sheets, as with the other entries.
    EXPECT_EQ(sheets[3].Count, 1);
    EXPECT_EQ(conversion.InputSystemCode, 3);

    EXPECT_EQ(seen.Search, SheetSearch::On);

    // The point lies on no sheet: outside the republic, unless the sheet search is off.
    found = false;
    // With no sheet found and the search on, the entry fails with code 7; with the search off, the
    // same answer succeeds with code 0, and the seam sees SheetSearch::Off.
    EXPECT_FALSE(ConvertFromMapSheet("12-14-25", false, 1, 100, 200, 450, 2, sheets, X, Y, code));
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(ConvertFromMapSheet("12-14-25", false, 1, 100, 200, 450, 2, sheets, X, Y, code, nullptr,
                                    CurrentHeightInput(), SheetSearch::Off));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(seen.Search, SheetSearch::Off);

    // The sheet code's own refusal passes through with its code.
    answer = {false, 13, 0, 0, {}};
    EXPECT_FALSE(ConvertFromMapSheet("M-33-71", false, 1, 100, 200, 450, 2, sheets, X, Y, code));
    EXPECT_EQ(code, 13);
}

} // namespace
} // namespace zx::test
