#include "sheets/sheet_finder.h"
#include "sheets/smo_sheets.h"
#include "sheets/zm_sheets.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zx {
namespace {

const reclist& Entry(int kind) { return conversion.SheetListWork[kind]; }

std::vector<std::string> Names(const reclist& entry)
{
    std::vector<std::string> names;
    for (int i = 1; i <= entry.Count; ++i)
        names.push_back(entry.Names[i]);
    return names;
}

class SheetFinderTest : public test::SheetStateTest {};

TEST_F(SheetFinderTest, CatalogueExamplesEachAtAPointOfItsOwn)
{
    constexpr long double kAny = NAN;  // readings checked elsewhere
    struct Case {
        int kind;
        long double Y, X;
        const char* name;
        long double Z, J;  // mm, on an axis-parallel sheet by hand
    } const cases[] = {
        {1, 774198, 1043372, "12", kAny, kAny},
        {2, 795244, 1021279, "12-1", kAny, kAny},
        {3, 784740, 1032323, "12-14", kAny, kAny},
        {4, 778162, 1028438, "12-142", kAny, kAny},
        {5, 774220, 1026106, "12-14-05", kAny, kAny},
        {6, 586300, 1174700, "BRNO 4-7", 240, 260},
        {22, 586300, 1174700, "BRNO", 274, 106},
        {10, 585600, 1174500, "BRNO 4-7/2", 325, 250},
        {11, 585900, 1174800, "BRNO 4-7/23", 350, 200},
        {12, 585800, 1174900, "BRNO 4-7/234", 275, 200},
        {13, 585850, 1174800, "BRNO 4-7/2341", 350, 300},
        {14, 585450, 1174550, "BRNO 4-7/2/3-5", 250, 250},
        {23, 680000, 1080000, "DCC - MC", 200, 200},
        {24, 715000, 1085000, "720 - 1090", 250, 250},
        {25, 718000, 1086500, "718.75 - 1087.00", 375, 250},
        {26, 717800, 1086200, "718.125 - 1086.500", 325, 300},
        {27, 718300, 1086100, "718.4375 - 1086.2500", 275, 300},
        {28, 695000, 1005000, "1521", 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        FindMapSheets(c.X, c.Y);
        const reclist& e = Entry(c.kind);
        ASSERT_EQ(e.Count, 1);
        EXPECT_EQ(e.Names[1], c.name);
        EXPECT_EQ(e.SecondNames[1], "");
        if (!std::isnan(c.Z)) {
            for (long double Z : {e.Z1[1], e.Z2[1], e.ZK[1]})
                EXPECT_NEAR(Z, c.Z, 1e-9L);
            for (long double J : {e.J1[1], e.J2[1], e.JK[1]})
                EXPECT_NEAR(J, c.J, 1e-9L);
        }
    }
}

TEST_F(SheetFinderTest, ZabagedSegmentNames)
{
    FindMapSheets(1043520.0L, 743200.0L);
    const auto& names = sheetState.ZabagedSegmentNames;
    EXPECT_EQ(names[1], "10420742");
    EXPECT_EQ(names[2], "10400740");
    EXPECT_EQ(names[3], "07401040");
    EXPECT_EQ(names[4], "10000700");
}

TEST_F(SheetFinderTest, PointOutsideEverySeries)
{
    FindMapSheets(600000.0L, 200000.0L);
    for (int kind = 1; kind <= kSheetKindCount; ++kind)
        EXPECT_EQ(Entry(kind).Count, 0) << kind;
    for (const std::string& name : sheetState.ZabagedSegmentNames)
        EXPECT_EQ(name, "mimo území ČR");
    EXPECT_EQ(sheetState.SelectedSmoSheet, "");
}

TEST_F(SheetFinderTest, NoZmSheetMeansNoZabagedSegmentEvenInOtherSeries)
{
    // South-west of the state-map grid, where no 1:200 000 sheet 31 exists.
    FindMapSheets(1200000.0L, 930000.0L);
    EXPECT_EQ(Entry(5).Count, 0);
    EXPECT_EQ(Entry(23).Count, 1);
    for (const std::string& name : sheetState.ZabagedSegmentNames)
        EXPECT_EQ(name, "mimo území ČR");
}

TEST_F(SheetFinderTest, TriangulationBordersBelongNorthAndEast)
{
    // On the line between layers MC and ML: the northern sheet, on its south edge.
    FindMapSheets(1050000.0L, 680000.0L);
    EXPECT_EQ(Entry(23).Names[1], "DCC - ML");
    for (int kind = 23; kind <= 27; ++kind)
        EXPECT_EQ(Entry(kind).J2[1], 0.0L) << kind;
    EXPECT_EQ(Entry(24).Names[1], "680 - 1050");  // also on a column line: the eastern sheet

    // On the line between columns DCCL and DCC: the eastern sheet, on its west edge.
    FindMapSheets(1080000.0L, 700000.0L);
    EXPECT_EQ(Entry(23).Names[1], "DCC - MC");
    for (int kind = 23; kind <= 27; ++kind)
        EXPECT_EQ(Entry(kind).Z2[1], 0.0L) << kind;
}

TEST_F(SheetFinderTest, TriangulationEndsAtTheSouthLimit)
{
    FindMapSheets(1250000.0L, 600000.0L);
    for (int kind = 23; kind <= 28; ++kind)
        EXPECT_EQ(Entry(kind).Count, 1) << kind;
    EXPECT_EQ(Entry(23).Names[1], "DC - MCCL");

    FindMapSheets(1250000.001L, 600000.0L);
    for (int kind = 23; kind <= 28; ++kind)
        EXPECT_EQ(Entry(kind).Count, 0) << kind;
}

TEST_F(SheetFinderTest, SmoSheetCentreStartsTheNorthEastPart)
{
    FindMapSheets(1175000.0L, 586250.0L);
    const reclist& km = Entry(10);
    ASSERT_EQ(km.Count, 1);
    EXPECT_EQ(km.Names[1], "BRNO 4-7/2");
    EXPECT_EQ(km.Z2[1], 0.0L);
    EXPECT_EQ(km.J2[1], 0.0L);
}

TEST_F(SheetFinderTest, OnlyTheFirstSmoSheetIsDerived)
{
    FindMapSheets(1175000.0L, 587500.0L);  // on the line between BRNO 4-7 and BRNO 5-7
    EXPECT_EQ(Names(Entry(6)), (std::vector<std::string>{"BRNO 4-7", "BRNO 5-7"}));
    for (int kind : {10, 11, 12, 13, 14, 22})
        EXPECT_EQ(Entry(kind).Count, 1) << kind;
    EXPECT_EQ(Entry(10).Names[1], "BRNO 4-7/1");
}

TEST_F(SheetFinderTest, ACornerOfFourSmoSheetsIsInAllFour)
{
    // The south-west corner of BRNO 4-7: columns before rows, the sheet whose
    // corner it is first.
    FindMapSheets(1176000.0L, 587500.0L);
    EXPECT_EQ(Names(Entry(6)), (std::vector<std::string>{"BRNO 4-7", "BRNO 4-8", "BRNO 5-7", "BRNO 5-8"}));
    // A hair south and east of it: in BRNO 4-8 only.
    FindMapSheets(1176000.001L, 587499.999L);
    EXPECT_EQ(Names(Entry(6)), (std::vector<std::string>{"BRNO 4-8"}));
}

TEST_F(SheetFinderTest, PrimarySheetComesFirstAcrossTownBlocks)
{
    // On the line between BRNO (found first) and BUČOVICE east of it: the point
    // is on the west edge of the BUČOVICE sheet, which is therefore listed first.
    FindMapSheets(1165000.0L, 575000.0L);
    const reclist& smo = Entry(6);
    EXPECT_EQ(Names(smo), (std::vector<std::string>{"BUČOVICE 9-2", "BRNO 0-2"}));
    EXPECT_EQ(smo.Z2[1], 0.0L);
    EXPECT_EQ(smo.C1Y[1], 575000.0L);
    EXPECT_EQ(smo.Z2[2], 500.0L);
    EXPECT_EQ(smo.C1Y[2], 577500.0L);
    EXPECT_EQ(sheetState.SelectedSmoSheet, "1214");
    EXPECT_EQ(Entry(22).Names[1], "BUČOVICE");
}

TEST_F(SheetFinderTest, CommonCornersGiveFourSheets)
{
    FindMapSheets(1176000.0L, 587500.0L);
    EXPECT_EQ(Names(Entry(6)), (std::vector<std::string>{"BRNO 4-7", "BRNO 4-8", "BRNO 5-7", "BRNO 5-8"}));

    // A node of the 1:200 000 grid: the sheet whose south-west corner it is comes first.
    FindMapSheets(1087620.699L, 731662.295L);
    EXPECT_EQ(Names(Entry(1)), (std::vector<std::string>{"13", "12", "22", "23"}));
    for (int kind = 1; kind <= kSheetKindCount; ++kind)
        EXPECT_LE(Entry(kind).Count, kMaxSheetsPerKind) << kind;
}

TEST_F(SheetFinderTest, EdgeSheetIsListedWithTheFrameOfItsReplacement)
{
    FindMapSheets(1002642.0L, 905892.0L);  // inside 11-11-22
    const reclist& zm10 = Entry(5);
    ASSERT_EQ(zm10.Count, 1);
    EXPECT_EQ(zm10.Names[1], "11-11-23 + 11-11-22");
    EXPECT_EQ(zm10.SecondNames[1], "11-11-23");

    sheetState.SheetKind = 5;
    sheetState.ZmSheetNumber = 11;
    sheetState.ZmQuadrantDigits[1] = 1;
    sheetState.ZmQuadrantDigits[2] = 1;
    sheetState.Zm10SheetNumber = 23;
    ASSERT_TRUE(ZmSheetCorners());
    EXPECT_EQ(zm10.C1Y[1], sheetState.SheetQuad.C1.Y);
    EXPECT_EQ(zm10.C3X[1], sheetState.SheetQuad.C3.X);
    EXPECT_LT(zm10.Z2[1], 0.0L);  // the edge sheet lies west of its replacement
}

TEST_F(SheetFinderTest, TrainingAreaSheetsAreMarkedOnlyWhenAsked)
{
    FindMapSheets(1080583.0L, 796384.0L);
    EXPECT_EQ(Entry(5).Names[1], "22-12-02");
    settings.MarkZm10SheetsInVvp = true;
    FindMapSheets(1080583.0L, 796384.0L);
    EXPECT_EQ(Entry(5).Names[1], "22-12-02 (VVP)");
}

TEST_F(SheetFinderTest, SmoNamesComeInTheOutputNaming)
{
    struct Case {
        bool in, out;
        const char* name;
        const char* activeAfter;  // town 183 of the Czech order is VELKÝ POLOM
        int activeIndex;
    } const cases[] = {
        {false, true, "ČADCA 2-5", "VELKÝ POLOM", 183},
        {true, true, "ČADCA 2-5", "ČADCA", 20},
        {true, false, "VELKÝ POLOM 2-5", "ČADCA", 20},
        {false, false, "VELKÝ POLOM 2-5", "VELKÝ POLOM", 183},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        settings.FederalSmoNamesIn = c.in;
        settings.FederalSmoNamesOut = c.out;
        sheetState.LoadTownTable(c.in);  // the input naming is the active one
        FindMapSheets(1151000.0L, 431000.0L);
        EXPECT_EQ(Entry(6).Names[1], c.name);
        EXPECT_EQ(sheetState.SelectedSmoSheet, "1119");
        EXPECT_EQ(sheetState.SmoTownNames[c.activeIndex], c.activeAfter);
    }
}

TEST_F(SheetFinderTest, TopoSeriesAreSearchedFromThePoint)
{
    // The S-42 series need only the S-JTSK point; the WGS84 series read the
    // point's ETRS89 position from the conversion, which is not set here.
    FindMapSheets(1043520.0L, 743200.0L);
    for (int kind : {7, 8, 9, 17, 18, 19, 20, 21})
        EXPECT_EQ(Entry(kind).Count, 1) << kind;
    EXPECT_EQ(Entry(21).Names[1], "M-33-65");
    for (int kind : {29, 30, 31})
        EXPECT_EQ(Entry(kind).Count, 0) << kind;
}

TEST_F(SheetFinderTest, FramesOfADesignation)
{
    // SMO-5 BRNO 4-7 (town 11), with midpoints and centre for the readings.
    sheetState.SmoColumn = 4;
    sheetState.SmoRow = 7;
    SmoSheetCorners(11);
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    EXPECT_EQ(q.C1, (PlanePoint{587500, 1176000}));
    EXPECT_EQ(q.C3, (PlanePoint{585000, 1174000}));
    EXPECT_EQ(q.M1, (PlanePoint{587500, 1175000}));
    EXPECT_EQ(q.Centre, (PlanePoint{586250, 1175000}));

    // Numbers of no published 1:200 000 sheet build nothing, even where the
    // node grid would have the corners (36).
    sheetState.SheetKind = 1;
    for (int number : {5, 31, 36, 40, 10, 0}) {
        sheetState.ZmSheetNumber = number;
        sheetState.SheetQuad = SheetQuadrilateral{};
        EXPECT_FALSE(ZmSheetCorners()) << number;
        EXPECT_EQ(sheetState.SheetQuad, SheetQuadrilateral{}) << number;
    }
    sheetState.ZmSheetNumber = 35;
    EXPECT_TRUE(ZmSheetCorners());
    EXPECT_EQ(sheetState.SheetQuad.C4, (PlanePoint{456594.882L, 1269686.599L}));
}

} // namespace
} // namespace zx
