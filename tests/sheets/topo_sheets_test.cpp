#include "core/ellipsoid.h"
#include "sheets/topo_sheets.h"

#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/input_kinds.h"

#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"
#include "core/local_param_sets.h"
#include "core/s42_plane.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_geometry.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zx {
namespace {

constexpr int kS42Kinds[] = {7, 8, 9, 17, 18, 19, 20, 21};
constexpr int kWgsKinds[] = {29, 30, 31};

const reclist& Entry(int kind) { return conversion.SheetListWork[kind]; }

class TopoSheetsTest : public test::SheetStateTest {
protected:
    void SetUp() override
    {
        test::SheetStateTest::SetUp();
        topoState = TopoState{};
    }
    void TearDown() override
    {
        topoState = TopoState{};
        conversionSeams = ConversionSeams{};
        test::SheetStateTest::TearDown();
    }

    // What the conversion hub leaves for the sheet finder: the ETRS89 and
    // WGS84 positions of the S-JTSK point at a normal height (450 m unless said).
    static void ConvertPoint(long double X, long double Y, long double normalHeight = 450.0L)
    {
        long double lat, lon, h;
        JtskToEtrs89Geo(lat, lon, h, X, Y, normalHeight);
        conversion.Etrs89Latitude = lat;
        conversion.Etrs89Longitude = lon;
        conversion.Etrs89EllipsoidalHeight = h;
        long double latW, lonW, hW;
        Etrs89ToWgs84EpochB(latW, lonW, hW, lat * kDegToRad, lon * kDegToRad, h);
        conversion.Wgs84EllipsoidalHeight = hW;
    }

    // The TOPO kinds in the order and the way of the sheet finder.
    static void FindTopoSheets(long double X, long double Y)
    {
        ConvertPoint(X, Y);
        for (int kind : {7, 8, 9, 17, 18, 19, 20, 21, 29, 30, 31}) {
            sheetState.SheetKind = kind;
            if (kind < 29)
                FindTopoS42Sheets(X, Y);
            else
                FindTopoWgsSheets(X, Y);
            conversion.SheetListWork[kind] = sheetState.CurrentSheetEntry;
        }
    }

    // S-JTSK (X, Y) of an S-42 position in degrees.
    static PlanePoint FromS42(long double lat, long double lon)
    {
        long double X, Y;
        S42GeoToJtskByMethod(X, Y, lat, lon);
        return {Y, X};
    }

    // The whole sheet search of a converted point, at an S-42 position in degrees.
    static void FindMapSheetsAtS42(long double lat, long double lon, long double normalHeight = 450.0L)
    {
        const PlanePoint p = FromS42(lat, lon);
        ConvertPoint(p.X, p.Y, normalHeight);
        FindMapSheets(p.X, p.Y);
    }
};

// The designation state of a sheet name as the finder writes it.
void SetDesignation(int kind, const std::string& name)
{
    std::vector<std::string> parts;
    std::stringstream stream(name);
    for (std::string part; std::getline(stream, part, '-');)
        parts.push_back(part);
    TopoState& t = topoState;
    sheetState.SheetKind = kind;
    t.TopoZone = std::stoi(parts.at(1));
    t.TopoSheetNumber = std::stoi(parts.at(2));
    if (kind >= 17 && kind <= 20) {
        t.Topo5000Number = std::stoi(parts.at(3).substr(1));
        for (int level = 1; level <= kind - 17; ++level)
            t.TopoLargeScaleDigits[level] = parts.at(4).at(level - 1) - '0';
        return;
    }
    if (parts.size() > 3)
        t.TopoQuarter50 = parts[3][0] - 'A' + 1;
    if (parts.size() > 4)
        t.TopoQuarter25 = parts[4][0] - 'a' + 1;
    if (parts.size() > 5)
        t.TopoQuarter10 = parts[5][0] - '0';
}

TEST_F(TopoSheetsTest, NamesTheSheetsOfEveryScale)
{
    struct Case {
        long double lat, lon;  // S-42
        const char* names[8];  // kinds 7, 8, 9, 17, 18, 19, 20, 21
    } const cases[] = {
        {50.23L, 17.09L,
         {"M-33-71-A", "M-33-71-A-c", "M-33-71-A-c-2", "M-33-71-(67)", "M-33-71-(67)-4", "M-33-71-(67)-44",
          "M-33-71-(67)-444", "M-33-71"}},
        {50.1628L, 17.0098L,
         {"M-33-71-C", "M-33-71-C-a", "M-33-71-C-a-1", "M-33-71-(129)", "M-33-71-(129)-1", "M-33-71-(129)-12",
          "M-33-71-(129)-123", "M-33-71"}},
        {49.85L, 18.30L,
         {"M-34-73-B", "M-34-73-B-c", "M-34-73-B-c-3", "M-34-73-(122)", "M-34-73-(122)-2", "M-34-73-(122)-21",
          "M-34-73-(122)-213", "M-34-73"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[0]);
        Reset();
        FindMapSheetsAtS42(c.lat, c.lon);
        for (int i = 0; i < 8; ++i) {
            const reclist& e = Entry(kS42Kinds[i]);
            ASSERT_EQ(e.Count, 1) << kS42Kinds[i];
            EXPECT_EQ(e.Names[1], c.names[i]);
            EXPECT_TRUE(e.SecondNames[1].empty());
        }
    }
}

TEST_F(TopoSheetsTest, WgsSheetNumbersHaveThreeDigits)
{
    struct Case {
        long double lat, lon;  // S-42; the WGS84 sheets lie kilometres from every edge
        const char* names[3];  // kinds 29, 30, 31
    } const cases[] = {
        {50.23L, 17.09L, {"M-33-071", "M-33-071-A", "M-33-071-A-c"}},
        {49.85L, 18.30L, {"M-34-073", "M-34-073-B", "M-34-073-B-c"}},
        {49.20L, 16.60L, {"M-33-106", "M-33-106-A", "M-33-106-A-c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[0]);
        Reset();
        FindMapSheetsAtS42(c.lat, c.lon);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(Entry(kWgsKinds[i]).Count, 1) << kWgsKinds[i];
            EXPECT_EQ(Entry(kWgsKinds[i]).Names[1], c.names[i]);
        }
    }
}

TEST_F(TopoSheetsTest, SheetsOutsideTheSeriesAreNotNamed)
{
    // M-33-60 (50°20′–50°40′ N, 17°30′–18° E) is not a sheet of the series;
    // nor is anything south of 48° N.
    for (const PlanePoint& p : {FromS42(50.5L, 17.7L), FromS42(47.8L, 15.0L)}) {
        Reset();
        topoState = TopoState{};
        FindTopoSheets(p.X, p.Y);
        for (int kind : kS42Kinds)
            EXPECT_EQ(Entry(kind).Count, 0) << kind;
        for (int kind : kWgsKinds)
            EXPECT_EQ(Entry(kind).Count, 0) << kind;
    }
}

TEST_F(TopoSheetsTest, AllowedSheetList)
{
    int zone33 = 0, zone34 = 0;
    for (int number = 1; number <= 144; ++number) {
        zone33 += IsAllowedTopoSheet(33, number);
        zone34 += IsAllowedTopoSheet(34, number);
    }
    EXPECT_EQ(zone33, 79);
    EXPECT_EQ(zone34, 6);
    for (int number : {29, 31, 40, 45, 49, 59, 61, 84, 86, 96, 98, 108, 111, 120, 125, 126, 130})
        EXPECT_TRUE(IsAllowedTopoSheet(33, number)) << number;
    for (int number : {28, 32, 39, 46, 60, 85, 97, 109, 121, 127, 129, 131})
        EXPECT_FALSE(IsAllowedTopoSheet(33, number)) << number;
    for (int number : {61, 73, 74, 85, 86, 97})
        EXPECT_TRUE(IsAllowedTopoSheet(34, number)) << number;
    EXPECT_FALSE(IsAllowedTopoSheet(35, 71));
}

TEST_F(TopoSheetsTest, FinerScalesNeedA50000Sheet)
{
    // Lists left over from a point that had sheets must not be walked again.
    const PlanePoint inside = FromS42(50.23L, 17.09L);
    FindTopoSheets(inside.X, inside.Y);
    ASSERT_EQ(Entry(8).Count, 1);
    const PlanePoint outside = FromS42(50.5L, 17.7L);
    sheetState.SheetKind = 7;
    FindTopoS42Sheets(outside.X, outside.Y);
    EXPECT_EQ(sheetState.CurrentSheetEntry.Count, 0);
    for (int kind : {8, 9, 17, 21}) {
        sheetState.SheetKind = kind;
        sheetState.CurrentSheetEntry.Count = 3;
        FindTopoS42Sheets(inside.X, inside.Y);  // the point has sheets, but kind 7 found none
        EXPECT_EQ(sheetState.CurrentSheetEntry.Count, 0) << kind;
    }
}

TEST_F(TopoSheetsTest, CommonCornerOfFourSheetsGivesFourAtEveryScale)
{
    // 50° N, 15° E is a corner of 1:100 000 sheets M-33-66, 67, 78 and 79, and
    // so of four sheets at every scale.
    const PlanePoint p = FromS42(50.0L, 15.0L);
    FindTopoSheets(p.X, p.Y);
    const std::vector<std::string> expected7 = {"M-33-66-D", "M-33-67-C", "M-33-78-B", "M-33-79-A"};
    ASSERT_EQ(Entry(7).Count, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Entry(7).Names[i], expected7[i - 1]);
    for (int kind : kS42Kinds)
        EXPECT_EQ(Entry(kind).Count, 4) << kind;
    EXPECT_EQ(Entry(20).Names[4], "M-33-79-(1)-111");
    EXPECT_EQ(Entry(20).Names[1], "M-33-66-(256)-444");
}

TEST_F(TopoSheetsTest, PointOnAMeridianEdgeIsInBothSheetsTheEasternFirst)
{
    // A point on the west edge of the eastern sheets, which the sheet finder
    // lists first: 17° E divides M-33-70 from M-33-71; 18° E, the zone
    // boundary, divides M-33-84 from M-34-73, and the sheets of either
    // million sheet are found.
    struct Case {
        long double latitude, longitude;
        int kind;
        const char* east;
        const char* west;
    } const cases[] = {
        {50.23L, 17.0L, 21, "M-33-71", "M-33-70"},
        {50.23L, 17.0L, 7, "M-33-71-A", "M-33-70-B"},
        {50.23L, 17.0L, 9, "M-33-71-A-c-1", "M-33-70-B-d-2"},
        {49.85L, 18.0L, 21, "M-34-73", "M-33-84"},
        {49.85L, 18.0L, 7, "M-34-73-A", "M-33-84-B"},
        {49.85L, 18.0L, 17, "M-34-73-(113)", "M-33-84-(128)"},
    };
    for (const Case& c : cases) {
        FindMapSheetsAtS42(c.latitude, c.longitude);
        const reclist& e = Entry(c.kind);
        ASSERT_EQ(e.Count, 2) << c.kind << " at " << static_cast<double>(c.longitude);
        EXPECT_EQ(e.Names[1], c.east);
        EXPECT_EQ(e.Names[2], c.west);
        EXPECT_NEAR(e.Z2[1], 0.0L, 0.01L) << c.east;
        EXPECT_GT(e.Z2[2], 100.0L) << c.west;
    }
}

TEST_F(TopoSheetsTest, APointJustBeyondASideIsInsideWithinTheTolerance)
{
    // M-33-70-B spans 16°45'-17° E and 50°10'-50°20' N, on either datum.  A
    // point counts as inside up to 2.7778e-6° beyond a meridian side and
    // 1.8018e-6° beyond a parallel one (about 0.2 m).
    const long double west = 16.75L, east = 17.0L, south = 50.0L + 1.0L / 6.0L, north = 50.0L + 1.0L / 3.0L;
    const long double lat = 50.25L, lon = 16.875L;
    struct Case {
        long double lat, lon;
        bool inside;
    } const cases[] = {
        {lat, lon, true},
        {lat, east + 2.5e-6L, true},     {lat, east + 3.0e-6L, false},
        {lat, west - 2.5e-6L, true},     {lat, west - 3.0e-6L, false},
        {north + 1.6e-6L, lon, true},    {north + 2.0e-6L, lon, false},
        {south - 1.6e-6L, lon, true},    {south - 2.0e-6L, lon, false},
        {south - 1.6e-6L, east + 2.5e-6L, true},
        {north + 1.6e-6L, west - 3.0e-6L, false},
    };
    for (bool wgs : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (wgs ? "WGS84 " : "S-42 ") << static_cast<double>(c.lat) << " "
                                            << static_cast<double>(c.lon));
            const PlanePoint p = FromS42(c.lat, c.lon);
            sheetState.CurrentSheetEntry.Count = 0;
            SetDesignation(wgs ? 30 : 7, wgs ? "M-33-070-B" : "M-33-70-B");
            topoState.PointLatitude = c.lat;
            topoState.PointLongitude = c.lon;
            wgs ? TestTopoWgsSheet(p.X, p.Y) : TestTopoS42Sheet(p.X, p.Y);
            EXPECT_EQ(sheetState.CurrentSheetEntry.Count, c.inside ? 1 : 0);
        }
    }
}

// Where quarters or 1:100 000 sheets meet, every sheet holding the point is
// named, and named once, at every scale of both datums; the list of each kind
// has as many sheets as meet there.
TEST_F(TopoSheetsTest, SheetsMeetingAtAPointAreEachNamedOnce)
{
    const long double centre = 50.0L + 1.0L / 6.0L;  // of M-33-71 (50°-50°20′ N, 17°-17°30′ E)
    struct Case {
        const char* where;
        bool wgs;
        long double lat, lon;  // degrees of the series' datum
        int s42Counts[8];      // kinds 7, 8, 9, 17, 18, 19, 20, 21
        int wgsCounts[3];      // kinds 29, 30, 31
    } const cases[] = {
        {"inside a quarter", false, 50.23L, 17.09L, {1, 1, 1, 1, 1, 1, 1, 1}, {}},
        {"between quarters", false, 50.23L, 17.25L, {2, 2, 2, 2, 2, 2, 2, 1}, {}},
        {"centre", false, centre, 17.25L, {4, 4, 4, 4, 4, 4, 4, 1}, {}},
        {"south edge between quarters", false, 50.0L, 17.25L, {4, 4, 4, 4, 4, 4, 4, 2}, {}},
        {"between 1:100 000 sheets", false, 50.23L, 17.0L, {2, 2, 2, 2, 2, 2, 2, 2}, {}},
        {"inside a quarter", true, 50.23L, 17.09L, {}, {1, 1, 1}},
        {"between quarters", true, 50.23L, 17.25L, {}, {1, 2, 2}},
        {"centre", true, centre, 17.25L, {}, {1, 4, 4}},
        {"south edge between quarters", true, 50.0L, 17.25L, {}, {2, 4, 4}},
        {"between 1:100 000 sheets", true, 50.23L, 17.0L, {}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.wgs ? "WGS84 " : "S-42 ") << c.where);
        Reset();
        topoState = TopoState{};
        if (c.wgs) {
            long double latE, lonE, hE, X, Y;
            Wgs84ToEtrs89AtEpoch(latE, lonE, hE, c.lat * kDegToRad, c.lon * kDegToRad, 500.0L,
                                 settings.TopoWgsEpoch);
            conversion.Etrs89Latitude = latE / kDegToRad;
            conversion.Etrs89Longitude = lonE / kDegToRad;
            conversion.Etrs89EllipsoidalHeight = hE;
            Etrs89ToJtsk(X, Y, conversion.Etrs89Latitude, conversion.Etrs89Longitude, hE);
            FindMapSheets(X, Y);
        } else {
            FindMapSheetsAtS42(c.lat, c.lon);
        }
        const int* counts = c.wgs ? c.wgsCounts : c.s42Counts;
        const int* kinds = c.wgs ? kWgsKinds : kS42Kinds;
        for (int k = 0; k < (c.wgs ? 3 : 8); ++k) {
            const reclist e = Entry(kinds[k]);
            SCOPED_TRACE(kinds[k]);
            EXPECT_EQ(e.Count, counts[k]);
            for (int i = 1; i <= e.Count; ++i) {
                for (int j = 1; j < i; ++j)
                    EXPECT_NE(e.Names[i], e.Names[j]);
                SetDesignation(kinds[k], e.Names[i]);
                c.wgs ? TopoWgsSheetCorners() : TopoS42SheetCorners();
                const SheetQuadrilateral& geo = topoState.TopoGeoQuad;
                EXPECT_GT(c.lat, geo.C1.Y - 2e-6L) << e.Names[i];
                EXPECT_LT(c.lat, geo.C2.Y + 2e-6L) << e.Names[i];
                EXPECT_GT(c.lon, geo.C1.X - 3e-6L) << e.Names[i];
                EXPECT_LT(c.lon, geo.C4.X + 3e-6L) << e.Names[i];
            }
        }
    }
    // The south edge of M-33-71 at 17°15′ E on the 1:25 000 sheets: none lost.
    std::vector<std::string> names;
    FindMapSheetsAtS42(50.0L, 17.25L);
    for (int i = 1; i <= Entry(8).Count; ++i)
        names.push_back(Entry(8).Names[i]);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"M-33-71-C-d", "M-33-71-D-c", "M-33-83-A-b", "M-33-83-B-a"}));
}

TEST_F(TopoSheetsTest, AFullEntryTakesNoFifthSheet)
{
    const PlanePoint p = FromS42(50.23L, 17.09L);
    sheetState.SheetKind = 7;
    FindTopoS42Sheets(p.X, p.Y);  // the point's position and one sheet
    ASSERT_EQ(sheetState.CurrentSheetEntry.Count, 1);
    reclist& entry = sheetState.CurrentSheetEntry;
    entry.Count = 4;
    topoState.FoundS42Count = 4;
    SetDesignation(7, "M-33-71-A");
    TestTopoS42Sheet(p.X, p.Y);
    EXPECT_EQ(entry.Count, 4);
    EXPECT_EQ(topoState.FoundS42Count, 4);
}

TEST_F(TopoSheetsTest, SouthEdgeProfile)
{
    struct Case {
        int segments;
        int expected;
    } const cases[] = {{8, 8}, {2, 2}, {0, 1}, {-5, 1}, {500, 100}};
    for (const Case& c : cases) {
        settings.TopoInterpolationSegments = c.segments;
        SetDesignation(21, "M-33-71");
        TopoS42SheetCorners();
        const TopoState& t = topoState;
        ASSERT_EQ(t.ProfileSegments, c.expected) << c.segments;
        const SheetQuadrilateral& q = sheetState.SheetQuad;
        // The ends are the corners, on the chord; inside, the parallel bows
        // south of the chord by some tens of metres on a 1:100 000 sheet.
        const TopoEdgePoint& first = t.TopoSouthEdgeProfile[0];
        const TopoEdgePoint& last = t.TopoSouthEdgeProfile[c.expected];
        EXPECT_NEAR(first.Y, q.C1.Y, 1e-6L);
        EXPECT_NEAR(last.X, q.C4.X, 1e-6L);
        EXPECT_NEAR(first.DistanceM, 0.0L, 1e-6L);
        EXPECT_NEAR(last.DistanceM, 0.0L, 1e-6L);
        if (c.expected == 2) {
            const TopoEdgePoint& middle = t.TopoSouthEdgeProfile[1];
            EXPECT_GT(middle.DistanceM, 10.0L);
            EXPECT_LT(middle.DistanceM, 100.0L);
            EXPECT_NEAR(middle.DistanceMm, middle.DistanceM / 100.0L, 1e-9L);
            // The correction interpolates between the points: half of it a
            // quarter of the way along, all of it in the middle, none at the ends.
            const long double W = MapDistanceMm(q.C1, q.C4, 100000);
            EXPECT_NEAR(TopoSouthEdgeCorrection(W / 2), middle.DistanceMm, 1e-9L);
            EXPECT_NEAR(TopoSouthEdgeCorrection(W / 4), middle.DistanceMm / 2, 1e-9L);
            EXPECT_NEAR(TopoSouthEdgeCorrection(0), 0.0L, 1e-9L);
            EXPECT_EQ(TopoSouthEdgeCorrection(W), 0.0L);
            EXPECT_EQ(TopoSouthEdgeCorrection(-1), 0.0L);
            EXPECT_EQ(TopoSouthEdgeCorrection(W + 1), 0.0L);
            EXPECT_NEAR(topoState.SheetSideBottom, W, 1e-9L);
        }
    }
}

TEST_F(TopoSheetsTest, ParserKindsBuildTheFramesOfTheirListKinds)
{
    struct Case {
        int parserKind, listKind;
        const char* name;
    } const cases[] = {{10, 21, "M-33-71"}, {11, 29, "M-33-071"}, {12, 30, "M-33-071-B"}, {13, 31, "M-33-071-B-d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetQuadrilateral frames[2];
        for (int k = 0; k < 2; ++k) {
            SetDesignation(k == 0 ? c.parserKind : c.listKind, c.name);
            if (c.listKind == 21)
                TopoS42SheetCorners();
            else
                TopoWgsSheetCorners();
            frames[k] = sheetState.SheetQuad;
        }
        EXPECT_EQ(frames[0], frames[1]);
    }
    // M-33-71-A is the north-west quarter of M-33-71: 50°10′–50°20′ N, 17°–17°15′ E.
    SetDesignation(7, "M-33-71-A");
    TopoS42SheetCorners();
    const SheetQuadrilateral& geo = topoState.TopoGeoQuad;
    EXPECT_NEAR(geo.C1.Y, 50.0L + 10.0L / 60.0L, 1e-15L);
    EXPECT_NEAR(geo.C2.Y, 50.0L + 20.0L / 60.0L, 1e-15L);
    EXPECT_NEAR(geo.C1.X, 17.0L, 1e-15L);
    EXPECT_NEAR(geo.C4.X, 17.25L, 1e-15L);
}

TEST_F(TopoSheetsTest, ReducedKmFrameIsLeftInGaussKruger)
{
    SetDesignation(7, "M-33-71-A");
    TopoS42SheetCorners();
    const SheetQuadrilateral jtsk = sheetState.SheetQuad;
    const TopoState profile = topoState;
    topoState.ReducedKmInput = true;
    TopoS42SheetCorners();
    const SheetQuadrilateral& gk = sheetState.SheetQuad;
    // Zone 3 easting with the zone digit, northing about 5.57 million metres.
    EXPECT_GT(gk.C2.Y, 3000000.0L);
    EXPECT_LT(gk.C2.Y, 4000000.0L);
    EXPECT_GT(gk.C2.X, 5500000.0L);
    long double X, Y;
    S42GkToJtsk(X, Y, gk.C2.X, gk.C2.Y);
    EXPECT_NEAR(Y, jtsk.C2.Y, 1e-6L);
    EXPECT_NEAR(X, jtsk.C2.X, 1e-6L);
    // The profile stays against the S-JTSK chord.
    for (int i = 0; i <= topoState.ProfileSegments; ++i)
        EXPECT_EQ(topoState.TopoSouthEdgeProfile[i].DistanceM, profile.TopoSouthEdgeProfile[i].DistanceM);
}

// Over points spread across the republic: every TOPO sheet the finder names
// holds the point, its stored frame is the frame its name builds, and its
// readings, taken back from the curved south edge to the chord, lead back to
// the point through the sheet geometry.
TEST_F(TopoSheetsTest, NamedSheetsHoldThePointAndTheirReadingsLeadBack)
{
    std::vector<PlanePoint> points = {FromS42(50.0L, 15.0L), FromS42(49.5L, 14.25L), FromS42(50.9L, 14.5L)};
    std::mt19937 random(1042);
    std::uniform_real_distribution<long double> lat(48.6L, 51.0L), lon(12.2L, 18.8L);
    while (points.size() < 300)
        points.push_back(FromS42(lat(random), lon(random)));
    int checked = 0;
    for (const PlanePoint& p : points) {
        Reset();
        topoState = TopoState{};
        FindTopoSheets(p.X, p.Y);
        // The point's position in each datum, as the finders take it.
        sheetState.SheetKind = 7;
        FindTopoS42Sheets(p.X, p.Y);
        const long double s42Lat = topoState.PointLatitude, s42Lon = topoState.PointLongitude;
        sheetState.SheetKind = 29;
        FindTopoWgsSheets(p.X, p.Y);
        const long double wgsLat = topoState.PointLatitude, wgsLon = topoState.PointLongitude;
        for (int kind : {7, 8, 9, 17, 18, 19, 20, 21, 29, 30, 31}) {
            const reclist e = Entry(kind);
            const bool wgs = kind >= 29;
            ASSERT_LE(e.Count, 4);
            for (int i = 1; i <= e.Count; ++i) {
                SCOPED_TRACE(e.Names[i]);
                SetDesignation(kind, e.Names[i]);
                topoState.TopoWgsCornersWithoutGrid = wgs;
                if (wgs)
                    TopoWgsSheetCorners();
                else
                    TopoS42SheetCorners();
                topoState.TopoWgsCornersWithoutGrid = false;
                const SheetQuadrilateral& geo = topoState.TopoGeoQuad;
                const long double pLat = wgs ? wgsLat : s42Lat, pLon = wgs ? wgsLon : s42Lon;
                EXPECT_GT(pLat, geo.C1.Y - 2e-6L);
                EXPECT_LT(pLat, geo.C2.Y + 2e-6L);
                EXPECT_GT(pLon, geo.C1.X - 3e-6L);
                EXPECT_LT(pLon, geo.C4.X + 3e-6L);
                const SheetQuadrilateral& q = sheetState.SheetQuad;
                if (!wgs) {
                    EXPECT_EQ(q.C1, (PlanePoint{e.C1Y[i], e.C1X[i]}));
                    EXPECT_EQ(q.C3, (PlanePoint{e.C3Y[i], e.C3X[i]}));
                } else {
                    // Listed with the correction grid; the readings use the frame without it.
                    EXPECT_NEAR(q.C1.Y, e.C1Y[i], 2.0L);
                    EXPECT_NEAR(q.C3.X, e.C3X[i], 2.0L);
                }
                const long double correction = TopoSouthEdgeCorrection(e.Z1[i]);
                // The finder's readings are those of the frame its name builds, bit for bit.
                long double z = 0, j = 0;
                SheetZJOnePerpendicular(z, j, p.Y, p.X);
                EXPECT_EQ(z, e.Z1[i]);
                EXPECT_EQ(j + correction, e.J1[i]);
                SheetZJTwoPerpendiculars(z, j, p.Y, p.X);
                EXPECT_EQ(z, e.Z2[i]);
                EXPECT_EQ(j + correction, e.J2[i]);
                const ZJReadings all = SheetZJAllMethods(p.Y, p.X);
                EXPECT_EQ(all.ZK, e.ZK[i]);
                EXPECT_EQ(all.JK + correction, e.JK[i]);
                if (wgs) {
                    // Every listed corner is the corner's own whole conversion, also one
                    // an earlier sheet met as a point of its south edge.
                    const PlanePoint listedCorners[] = {{e.C1Y[i], e.C1X[i]}, {e.C2Y[i], e.C2X[i]},
                                                        {e.C3Y[i], e.C3X[i]}, {e.C4Y[i], e.C4X[i]}};
                    const PlanePoint geoCorners[] = {geo.C1, geo.C2, geo.C3, geo.C4};
                    for (int c = 0; c < 4; ++c) {
                        PlanePoint own;
                        UtmCornerToJtsk(own.Y, own.X, geoCorners[c].Y, geoCorners[c].X);
                        EXPECT_EQ(own, listedCorners[c]) << "corner " << c + 1;
                    }
                }
                long double Y = 0, X = 0;
                PointFromZJOnePerpendicular(Y, X, e.Z1[i], e.J1[i] - correction);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                PointFromZJSecondSides(Y, X, e.Z2[i], e.J2[i] - correction);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                PointFromZJRhomboid(Y, X, e.ZK[i], e.JK[i] - correction);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 2000);
}

} // namespace
} // namespace zx

namespace zx {
namespace {

struct TopoSnapshot {
    std::vector<reclist> Entries;  // the TOPO kinds in finder order
    JtskChainState Chain;
};

TopoSnapshot TakeTopoSnapshot()
{
    TopoSnapshot s;
    for (int kind : {7, 8, 9, 17, 18, 19, 20, 21, 29, 30, 31})
        s.Entries.push_back(conversion.SheetListWork[kind]);
    s.Chain = jtskChain;
    return s;
}

void ExpectSameBits(const TopoSnapshot& cold, const TopoSnapshot& warm)
{
    ASSERT_EQ(cold.Entries.size(), warm.Entries.size());
    for (std::size_t k = 0; k < cold.Entries.size(); ++k) {
        const reclist &a = cold.Entries[k], &b = warm.Entries[k];
        ASSERT_EQ(a.Count, b.Count) << k;
        for (int i = 1; i <= a.Count; ++i) {
            EXPECT_EQ(a.Names[i], b.Names[i]);
            for (auto field : {&reclist::Z1, &reclist::J1, &reclist::Z2, &reclist::J2, &reclist::ZK, &reclist::JK,
                               &reclist::C1Y, &reclist::C1X, &reclist::C2Y, &reclist::C2X, &reclist::C3Y,
                               &reclist::C3X, &reclist::C4Y, &reclist::C4X})
                EXPECT_EQ((a.*field)[i], (b.*field)[i]) << a.Names[i];
        }
    }
    EXPECT_EQ(cold.Chain.BesselHeightAddend, warm.Chain.BesselHeightAddend);
    EXPECT_EQ(cold.Chain.LastJtsk05X, warm.Chain.LastJtsk05X);
    EXPECT_EQ(cold.Chain.LastJtsk05Y, warm.Chain.LastJtsk05Y);
}

// Frames and point positions remembered from earlier points give the same
// sheets, readings and corners, bit for bit, as a search from nothing; points
// near sheet edges and corners meet the same frames from several sides.
TEST_F(TopoSheetsTest, RememberedFramesGiveTheResultsOfAFreshSearch)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> lat(48.7, 50.9), lon(12.2, 18.8), jitter(-0.002, 0.002);
    std::vector<std::pair<long double, long double>> points;
    for (int i = 0; i < 60; ++i)
        points.emplace_back(lat(random), lon(random));
    // Around sheet corners of several scales, each visited more than once.
    for (int i = 0; i < 60; ++i) {
        const long double cornerLat = 49.0L + (i % 6) / 3.0L, cornerLon = 13.0L + (i % 10) / 2.0L;
        points.emplace_back(cornerLat + jitter(random) * (i % 3), cornerLon + jitter(random) * (i % 2));
    }
    std::vector<TopoSnapshot> cold;
    for (const auto& [la, lo] : points) {
        sheetState.TopoFrames = TopoFrameCache{};
        FindMapSheetsAtS42(la, lo);
        cold.push_back(TakeTopoSnapshot());
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t j = pass == 0 ? i : points.size() - 1 - i;
            SCOPED_TRACE(j);
            FindMapSheetsAtS42(points[j].first, points[j].second);
            ExpectSameBits(cold[j], TakeTopoSnapshot());
        }
    }
    EXPECT_GT(sheetState.TopoFrames.S42Points.Size(), 0u);
    EXPECT_GT(sheetState.TopoFrames.WgsPoints.Size(), 0u);

    // The same points at other heights: the WGS84 corners are converted anew
    // at each height, from the position parts kept at the first one.
    for (std::size_t i = 0; i < points.size(); i += 3) {
        SCOPED_TRACE(i);
        const long double height = 120.5L + 97.25L * static_cast<long double>(i % 11);
        sheetState.TopoFrames = TopoFrameCache{};
        FindMapSheetsAtS42(points[i].first, points[i].second, height);
        const TopoSnapshot fresh = TakeTopoSnapshot();
        sheetState.TopoFrames = TopoFrameCache{};
        FindMapSheetsAtS42(points[i].first, points[i].second);
        const std::size_t kept = sheetState.TopoFrames.WgsBases.Size();
        FindMapSheetsAtS42(points[i].first, points[i].second, height);
        EXPECT_EQ(sheetState.TopoFrames.WgsBases.Size(), kept);
        ExpectSameBits(fresh, TakeTopoSnapshot());
    }

    // A changed input of a frame or of the point's position is never served
    // a remembered one: with it changed, a warm search equals a fresh one.
    struct Change {
        const char* name;
        void (*apply)();
    } const changes[] = {
        {"S42Method", [] { settings.S42Method = 0; }},
        {"TopoInterpolationSegments", [] { settings.TopoInterpolationSegments = 3; }},
        {"FerroLongitude", [] { settings.FerroLongitude = 17.67L; }},
        {"DefaultHeight", [] { settings.DefaultHeight = 1200.0L; }},
        {"GeoidInterpolation", [] { settings.GeoidInterpolation = 1; }},
        {"LocalParamMode", [] { settings.LocalParamMode = 2; }},
        {"TopoWgsEpoch", [] { settings.TopoWgsEpoch = 2020.5L; }},
        {"NormalHeightInput", [] { settings.NormalHeightInput = !settings.NormalHeightInput; }},
    };
    const long double la = 50.1628L, lo = 17.0098L;  // inside a sheet of every S-42 scale
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const Settings saved = settings;
        change.apply();
        sheetState.TopoFrames = TopoFrameCache{};
        FindMapSheetsAtS42(la, lo);
        const TopoSnapshot fresh = TakeTopoSnapshot();
        ASSERT_EQ(fresh.Entries.front().Count, 1);
        settings = saved;
        sheetState.TopoFrames = TopoFrameCache{};
        FindMapSheetsAtS42(la, lo);
        change.apply();
        FindMapSheetsAtS42(la, lo);
        ExpectSameBits(fresh, TakeTopoSnapshot());
        settings = saved;
    }

    // In a local mode the local parameter sets are inputs too.
    settings.LocalParamMode = 2;
    auto shiftSets = [] {
        for (int i = 1; i <= 8; ++i)
            localParams.LocalParamSets[i].tx = 30.0L;
    };
    shiftSets();
    sheetState.TopoFrames = TopoFrameCache{};
    FindMapSheetsAtS42(la, lo);
    const TopoSnapshot shifted = TakeTopoSnapshot();
    localParams = LocalParamTable{};
    sheetState.TopoFrames = TopoFrameCache{};
    FindMapSheetsAtS42(la, lo);
    shiftSets();
    FindMapSheetsAtS42(la, lo);
    localParams = LocalParamTable{};
    ExpectSameBits(shifted, TakeTopoSnapshot());
}

// The S-42 position the hub hands the search is the one the search computes
// itself: given it, every sheet, corner and reading and the chain state left
// behind are the same bits.  Points at the default height (the hub takes the
// ETRS89 position over) and at heights of their own, under the settings the
// chain reads; the methods 0 and 1 get no position and ignore one given.
TEST_F(TopoSheetsTest, HubPositionGivesTheSheetsOfTheSearchOwnConversion)
{
    std::optional<S42AtDefaultHeight> handed;
    conversionSeams.FindMapSheets = [&handed](long double, long double, const std::optional<S42AtDefaultHeight>& s42) {
        handed = s42;
    };
    conversion.CurrentInput.Kind = kKindJtsk;
    auto convert = [&handed](const PlanePoint& p, long double height) {
        handed.reset();
        SheetListArray sheets;
        ConvertFromJtsk(true, false, false, p.X, p.Y, height, height, sheets);
        return handed;
    };
    struct Setting {
        const char* name;
        void (*apply)();
        bool handsPosition;
    } const table[] = {
        {"method 5", [] {}, true},
        {"default height 1200", [] { settings.DefaultHeight = 1200.0L; }, true},
        {"local mode 2", [] { settings.LocalParamMode = 2; }, true},
        {"method 0", [] { settings.S42Method = 0; }, false},
        {"method 1", [] { settings.S42Method = 1; }, false},
    };
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> lat(48.7, 50.9), lon(12.2, 18.8);
    std::vector<PlanePoint> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(FromS42(lat(random), lon(random)));
    points.push_back(FromS42(50.0L, 15.0L));  // a corner of sheets of every scale
    points.push_back(FromS42(50.1628L, 17.0098L));

    for (const Setting& setting : table) {
        SCOPED_TRACE(setting.name);
        const Settings saved = settings;
        setting.apply();
        const std::optional<S42AtDefaultHeight> methodFive = [&] {
            const Settings now = settings;
            settings = saved;
            const auto position = convert(points.front(), saved.DefaultHeight);
            settings = now;
            return position;
        }();
        ASSERT_TRUE(methodFive.has_value());
        for (const PlanePoint& p : points) {
            for (const long double height : {settings.DefaultHeight, 231.25L, 1603.5L}) {
                SCOPED_TRACE(::testing::Message() << static_cast<double>(p.X) << " " << static_cast<double>(p.Y)
                                                  << " h " << static_cast<double>(height));
                sheetState.TopoFrames = TopoFrameCache{};
                const std::optional<S42AtDefaultHeight> position = convert(p, height);
                ASSERT_EQ(position.has_value(), setting.handsPosition);
                FindMapSheets(p.X, p.Y);
                const TopoSnapshot own = TakeTopoSnapshot();
                sheetState.TopoFrames = TopoFrameCache{};
                convert(p, height);
                FindMapSheets(p.X, p.Y, setting.handsPosition ? position : methodFive);
                ExpectSameBits(own, TakeTopoSnapshot());
            }
        }
        settings = saved;
    }
}

} // namespace
} // namespace zx

namespace zx {
namespace {

// The plain search the finders stand for: every sheet of the walk goes
// through the exact test, with no frame remembered.
void WalkEverySheet(int kind, bool wgs, long double X, long double Y)
{
    TopoState& t = topoState;
    sheetState.SheetKind = kind;
    sheetState.CurrentSheetEntry.Count = 0;
    auto test = [&] { wgs ? TestTopoWgsSheet(X, Y) : TestTopoS42Sheet(X, Y); };
    auto digits = [&](int levels) {
        for (t.TopoLargeScaleDigits[1] = 1; t.TopoLargeScaleDigits[1] <= 4; ++t.TopoLargeScaleDigits[1])
            for (t.TopoLargeScaleDigits[2] = 1; t.TopoLargeScaleDigits[2] <= (levels >= 2 ? 4 : 1);
                 ++t.TopoLargeScaleDigits[2])
                for (t.TopoLargeScaleDigits[3] = 1; t.TopoLargeScaleDigits[3] <= (levels >= 3 ? 4 : 1);
                     ++t.TopoLargeScaleDigits[3])
                    test();
    };
    auto sheet100 = [&] {
        const int quarters = wgs ? kind - 29 : kind <= 9 ? kind - 6 : 0;
        if (kind == 21 || kind == 29) {
            test();
        } else if (quarters > 0) {
            for (t.TopoQuarter50 = 1; t.TopoQuarter50 <= 4; ++t.TopoQuarter50)
                for (t.TopoQuarter25 = 1; t.TopoQuarter25 <= (quarters >= 2 ? 4 : 1); ++t.TopoQuarter25)
                    for (t.TopoQuarter10 = 1; t.TopoQuarter10 <= (quarters >= 3 ? 4 : 1); ++t.TopoQuarter10)
                        test();
        } else if (kind == 17) {
            for (t.Topo5000Number = 1; t.Topo5000Number <= 256; ++t.Topo5000Number)
                test();
        } else {
            const int found[4] = {t.Found5000[0], t.Found5000[1], t.Found5000[2], t.Found5000[3]};
            for (int i = 0; i < t.Found5000Count; ++i) {
                t.Topo5000Number = found[i];
                digits(kind - 17);
            }
        }
    };
    const bool allSheets = wgs ? kind != 31 : kind == 7;
    if (allSheets) {
        for (int zone = 33; zone <= 34; ++zone)
            for (int number = 1; number <= 144; ++number)
                if (IsAllowedTopoSheet(zone, number)) {
                    t.TopoZone = zone;
                    t.TopoSheetNumber = number;
                    sheet100();
                }
    } else {
        const TopoSheet100* found = wgs ? t.FoundWgs : t.FoundS42;
        const int count = wgs ? t.FoundWgsCount : t.FoundS42Count;
        for (int i = 0; i < count; ++i) {
            t.TopoZone = found[i].Zone;
            t.TopoSheetNumber = found[i].Number;
            sheet100();
        }
    }
    if (sheetState.CurrentSheetEntry.Count > 1)
        PutPrimarySheetFirst(sheetState.CurrentSheetEntry);
}

// The finders skip by cheap bounds the sheets far from the point and reuse
// frames; they name the same sheets in the same order with the same
// readings and corners, bit for bit, as testing every sheet.  Points on and
// beside sheet edges of every scale carry the risk.
TEST_F(TopoSheetsTest, SkippingFarSheetsFindsWhatTestingEverySheetFinds)
{
    std::mt19937 random(1212);
    std::uniform_real_distribution<double> lat(48.6, 51.1), lon(12.0, 18.9), unit(0.0, 1.0);
    std::vector<std::pair<long double, long double>> points;
    for (int i = 0; i < 80; ++i)
        points.emplace_back(lat(random), lon(random));
    // On a 1:500 sheet edge (1/768 degree of latitude, 1/384 of longitude),
    // and a hair inside or outside of it.
    const long double offsets[] = {0.0L, 1e-6L, -1e-6L, 3e-6L, -3e-6L};
    for (int i = 0; i < 80; ++i) {
        const long double edgeLat = 49.0L + std::floor(unit(random) * 1500.0L) / 768.0L;
        const long double edgeLon = 12.5L + std::floor(unit(random) * 2000.0L) / 384.0L;
        const long double off = offsets[i % 5];
        if (i % 3 == 0)
            points.emplace_back(edgeLat + off, lon(random));
        else if (i % 3 == 1)
            points.emplace_back(lat(random), edgeLon + off);
        else
            points.emplace_back(edgeLat + off, edgeLon - off);
    }
    for (std::size_t p = 0; p < points.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "point " << p << " " << static_cast<double>(points[p].first) << " "
                                        << static_cast<double>(points[p].second));
        FindMapSheetsAtS42(points[p].first, points[p].second);
        const TopoSnapshot fast = TakeTopoSnapshot();
        const PlanePoint jtsk = FromS42(points[p].first, points[p].second);
        const long double s42Lat = sheetState.TopoFrames.PointLatitude;
        const long double s42Lon = sheetState.TopoFrames.PointLongitude;
        const long double wgsLat = topoState.PointLatitude, wgsLon = topoState.PointLongitude;
        sheetState.TopoFrames = TopoFrameCache{};
        std::size_t slot = 0;
        for (int kind : {7, 8, 9, 17, 18, 19, 20, 21, 29, 30, 31}) {
            const bool wgs = kind >= 29;
            topoState.PointLatitude = wgs ? wgsLat : s42Lat;
            topoState.PointLongitude = wgs ? wgsLon : s42Lon;
            if (kind == 7)
                topoState.FoundS42Count = 0;
            if (kind == 17)
                topoState.Found5000Count = 0;
            if (kind == 30)
                topoState.FoundWgsCount = 0;
            const bool skipped = wgs ? kind > 29 && conversion.SheetListWork[29].Count == 0
                                     : kind != 7 && topoState.FoundS42Count == 0;
            if (skipped)
                sheetState.CurrentSheetEntry.Count = 0;
            else
                WalkEverySheet(kind, wgs, jtsk.X, jtsk.Y);
            TopoSnapshot plain;
            plain.Entries.push_back(sheetState.CurrentSheetEntry);
            plain.Chain = fast.Chain;
            TopoSnapshot fastKind;
            fastKind.Entries.push_back(fast.Entries[slot++]);
            fastKind.Chain = fast.Chain;
            SCOPED_TRACE(kind);
            ExpectSameBits(plain, fastKind);
        }
    }
}

} // namespace
} // namespace zx
