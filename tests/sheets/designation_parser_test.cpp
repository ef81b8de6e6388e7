// The designation parser: series recognition, grammars, parsed parts and the
// side effects on the readings, plus the range check of the readings.

#include "core/conversion_state.h"
#include "core/settings.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_sheets.h"
#include "sheets/topo_sheets.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

struct ParseCase {
    const char* Designation;
    bool Wgs;
    bool Ok;
    int KindOrCode;    // parser kind when Ok, else ParseCode
    int InputSystem;   // conversion.InputSystemCode after the parse: set only by SMO designations
};

// One row per series form and per rule of the grammars.
const ParseCase kParseCases[] = {
    // Nothing to recognise.
    {"", false, false, 4, 0},
    {"XYZ 1-2", false, false, 4, 0},
    // ZM.
    {"12", false, true, 1, 0},
    {"12-1", false, true, 2, 0},
    {"12-14", false, true, 3, 0},
    {"12-142", false, true, 4, 0},
    {"12-14-05", false, true, 5, 0},
    {"12-14-25", false, true, 5, 0},
    {"5", false, false, 3, 0},          // one digit is no 1:200 000 number
    {"12-5", false, false, 3, 0},       // quadrant digit 5
    {"05-1", false, false, 3, 0},       // 05 is no 1:200 000 sheet
    {"12-14-26", false, false, 3, 0},   // part 26
    {"12-14-00", false, false, 3, 0},
    {"12-14-0512", false, false, 3, 0}, // nothing may follow the part
    {"12-14-5", false, false, 3, 0},    // the part has two digits
    {"12-14-", false, false, 3, 0},
    {"123", false, false, 3, 0},
    {"12-1423", false, false, 3, 0},
    {"12-1-2", false, false, 3, 0},
    // SMO town block, SMO-5 and KM sheets.
    {"BRNO", false, true, 6, 6},
    {"BRNO 4-7", false, true, 6, 11},
    {"BRNO 4-7/2", false, true, 6, 12},
    {"BRNO 4-7/23", false, true, 6, 13},
    {"BRNO 4-7/234", false, true, 6, 14},
    {"BRNO 4-7/2341", false, true, 6, 21},
    {"BRNO 4-7/2/3-5", false, true, 6, 22},
    {"brno 4-7", false, true, 6, 11},   // the town is compared in upper case
    {"brno", false, false, 5, 0},       // but a block needs the name as written in the table
    {"BRNO 1-X", false, false, 5, 0},
    {"BRNO 4-", false, false, 5, 0},    // no row
    {"BRNO 4-7/", false, false, 5, 0},
    {"BRNO 4-7/5", false, false, 5, 0}, // quadrants are 1..4
    {"BRNO 4-7/2x", false, false, 5, 0},
    {"BRNO 4-7/2/X-5", false, false, 5, 0},  // 1:200 column must be a digit
    {"BRNO 4-7/2/3-", false, false, 5, 0},
    {"BRNO 4-7/234123", false, false, 5, 0}, // no level below 1:250
    {"BRNO 12-7", false, false, 5, 0},
    {"BRNO 4-7xyz/2", false, false, 5, 0},
    {"BRUMOV - BYLNICE 3-4", false, true, 6, 11},  // the name's own "-" is no separator
    // TOPO S-42.
    {"M-33-71", false, true, 10, 0},
    {"M-33-71-A", false, true, 7, 0},
    {"M-33-71-A-c", false, true, 8, 0},
    {"M-33-71-A-c-2", false, true, 9, 0},
    {"m-33-71-A", false, true, 7, 0},
    {"M-33-100-D-d-4", false, true, 9, 0},
    {"M-33-71-(123)", false, true, 17, 0},
    {"M-33-71-(256)", false, true, 17, 0},
    {"M-33-71-(123)-4", false, true, 18, 0},
    {"M-33-71-(123)-41", false, true, 19, 0},
    {"M-33-71-(123)-412", false, true, 20, 0},
    {"M-34-97", false, true, 10, 0},
    {"M-34-71", false, false, 2, 0},    // 71 is no zone 34 sheet
    {"M-34-100", false, false, 2, 0},   // three-digit numbers are zone 33 only
    {"M-33-109", false, false, 2, 0},
    {"M-35-71", false, false, 2, 0},
    {"M-33-71-(257)", false, false, 2, 0},
    {"M-33-71-(0)", false, false, 2, 0},
    {"M-33-71-(12)x", false, false, 2, 0},  // not in the character set
    {"M-33-71-(12)1", false, false, 2, 0},  // the ")" must close a 1:5000 sheet
    {"M-33-71-(123)-5", false, false, 2, 0},
    {"M-33-71-(123)-4123", false, false, 2, 0},  // three levels at most
    {"M-33-71-E", false, false, 2, 0},
    {"M-33-71-A-e", false, false, 2, 0},
    {"M-33-71-A-c-5", false, false, 2, 0},
    {"M-33-71AB", false, false, 2, 0},      // nothing may trail a sheet number
    {"M-33-71-AB", false, false, 2, 0},
    {"M-33-7", false, false, 2, 0},
    {"M--", false, false, 2, 0},
    {"M-33-71-A-c-2-1", false, false, 2, 0},
    // TOPO WGS84.
    {"M-33-071", true, true, 11, 0},
    {"M-33-071-A", true, true, 12, 0},
    {"M-33-071-A-c", true, true, 13, 0},
    {"M-33-100-B", true, true, 12, 0},
    {"M-33-071-A-c-2", true, false, 2, 0},
    // Cadastral sheets.
    {"G-VS-XII-12-01", false, true, 15, 0},
    {"S-ZS-IV-11-17", false, true, 16, 0},
    {"G-VS-XII-12-01-1/3", false, true, 32, 0},
    {"S-ZS-IV-11-17-2/4", false, true, 33, 0},
    {"G-VS-XII-12-01-2/6", false, true, 34, 0},
    {"S-ZS-IV-11-17-4/8", false, true, 35, 0},
    {"S-ZS-IV-05-17", false, false, 9, 0},     // no such section in the Svatý Štěpán table
    {"G-VS-XII-12-21", false, false, 9, 0},    // parts are 01..20
    {"G-VS-XII-12-00", false, false, 9, 0},
    {"G-VS-XII-12-1", false, false, 9, 0},
    {"G-VS-XII-12-01-3/3", false, false, 9, 0},  // 1:1440 columns are 1..2
    {"G-VS-XII-12-01-5/6", false, false, 9, 0},  // 1:720 columns are 1..4
    {"G-VS-XII-12-01-1/9", false, false, 9, 0},
    {"G-VS-XII-12-01-1x3", false, false, 9, 0},
    {"G-1/3", false, false, 9, 0},               // shorter than a part
    {"G-", false, false, 9, 0},
    // Triangulation sheets.
    {"T-DCCC-MC", false, true, 23, 0},
    {"T-620-1100", false, true, 24, 0},
    {"T-621.25-1101.00", false, true, 25, 0},
    {"T-621.875-1100.500", false, true, 26, 0},
    {"T-621.5625-1100.2500", false, true, 27, 0},
    {"T-0512", false, true, 28, 0},
    {"T-620 - 1100", false, true, 24, 0},        // blanks do not count
    {"T-0126", false, false, 4, 0},              // part 26
    {"T-3801", false, false, 4, 0},              // no block 38
    {"T-625-1100", false, false, 4, 0},          // Y not on the 10 km grid
    {"T-620-1260", false, false, 4, 0},          // X beyond 1250 km
    {"T-620-900", false, false, 4, 0},
    {"T-DCCC-XC", false, false, 4, 0},
    {"T-DCCCC-MC", false, false, 4, 0},
    {"T-621.25-1101.0", false, false, 4, 0},
    {"T-62-1100", false, false, 4, 0},
    {"T-", false, false, 4, 0},
};

TEST_F(DesignationTest, RecognisesSeriesAndGrammar)
{
    for (const ParseCase& c : kParseCases) {
        designationState.WgsSheetInput = c.Wgs;
        conversion.InputSystemCode = 0;
        const bool ok = Parse(c.Designation, 10.0L, 10.0L);
        ASSERT_EQ(ok, c.Ok) << c.Designation << " code " << designationState.ParseCode;
        if (ok) {
            EXPECT_EQ(sheetState.SheetKind, c.KindOrCode) << c.Designation;
            EXPECT_EQ(conversion.InputSystemCode, c.InputSystem) << c.Designation;
        } else {
            EXPECT_EQ(designationState.ParseCode, c.KindOrCode) << c.Designation;
        }
    }
}

TEST_F(DesignationTest, ParsedPartsOfEachFamily)
{
    ASSERT_TRUE(Parse("24-23-17"));  // ZM 1:10 000 with quadrants 2, 3 and part 17
    EXPECT_EQ(sheetState.ZmSheetNumber, 24);
    EXPECT_EQ(sheetState.ZmQuadrantDigits[1], 2);
    EXPECT_EQ(sheetState.ZmQuadrantDigits[2], 3);
    EXPECT_EQ(sheetState.Zm10SheetNumber, 17);
    ASSERT_TRUE(Parse("12-143"));
    EXPECT_EQ(sheetState.ZmQuadrantDigits[3], 3);

    ASSERT_TRUE(Parse("M-34-86-C-b-3"));
    EXPECT_EQ(topoState.TopoZone, 34);
    EXPECT_EQ(topoState.TopoSheetNumber, 86);
    EXPECT_EQ(topoState.TopoQuarter50, 3);
    EXPECT_EQ(topoState.TopoQuarter25, 2);
    EXPECT_EQ(topoState.TopoQuarter10, 3);
    ASSERT_TRUE(Parse("M-33-125-(200)-342"));
    EXPECT_EQ(topoState.TopoSheetNumber, 125);
    EXPECT_EQ(topoState.Topo5000Number, 200);
    EXPECT_EQ(topoState.TopoLargeScaleDigits[1], 3);
    EXPECT_EQ(topoState.TopoLargeScaleDigits[2], 4);
    EXPECT_EQ(topoState.TopoLargeScaleDigits[3], 2);

    ASSERT_TRUE(Parse("G-VS-XII-12-01-2/6"));
    EXPECT_EQ(cadastralState.CadastralSheetName, "VS-XII-12-01-2/6");

    ASSERT_TRUE(Parse("ŽATEC 3-8"));
    EXPECT_EQ(designationState.SmoTownIndex, 201);
    EXPECT_EQ(sheetState.SmoColumn, 3);
    EXPECT_EQ(sheetState.SmoRow, 8);
}

TEST_F(DesignationTest, TriangulationCorners)
{
    struct Corner {
        const char* Designation;
        long double Y, X;
    };
    const Corner corners[] = {
        {"T-DCCC-MC", 800000.0L, 1100000.0L},
        {"T-LM-LM", 950000.0L, 950000.0L},
        {"T-CDL-MCCL", 450000.0L, 1250000.0L},
        {"T-0101", 710000.0L, 910000.0L},  // part 1: north-east of block 01 (750/950 km)
        {"T-0105", 710000.0L, 950000.0L},  // part 5: south-east
        {"T-0125", 750000.0L, 950000.0L},  // part 25: south-west
        {"T-8021", 450000.0L, 1060000.0L}, // part 21: north-west of block 80 (450/1100 km)
        {"T-620-1100", 620000.0L, 1100000.0L},
        {"T-621.25-1101.00", 621250.0L, 1101000.0L},
        {"T-950.000-999.500", 950000.0L, 999500.0L},
        {"T-400.3125-900.2500", 400312.5L, 900250.0L},
    };
    for (const Corner& c : corners) {
        ASSERT_TRUE(Parse(c.Designation)) << c.Designation;
        EXPECT_EQ(designationState.TriangulationFrameY, c.Y) << c.Designation;
        EXPECT_EQ(designationState.TriangulationFrameX, c.X) << c.Designation;
    }
}

TEST_F(DesignationTest, TownBlockReadingsMoveToTheSmo5Sheet)
{
    struct Block {
        long double Z, J;
        int Orientation;
        int Column, Row;
        long double SheetZ, SheetJ;
    };
    const Block blocks[] = {
        {260.0L, 90.0L, 1, 4, 7, 100.0L, 100.0L},
        {240.0L, 310.0L, 3, 4, 7, 100.0L, 100.0L},  // the same point from the east and north edges
        {0.0L, 0.0L, 1, 9, 9, 0.0L, 0.0L},
        {-3.0L, -2.0L, 1, 9, 9, -30.0L, -20.0L},     // before the block: its outer sheet
        {500.0L, 400.0L, 1, 0, 0, 500.0L, 400.0L},   // the far corner stays on the last sheet
        {510.0L, 401.0L, 1, 0, 0, 600.0L, 410.0L},
    };
    for (const Block& b : blocks) {
        designationState.SheetDesignation = "BRNO";
        designationState.ReadingZ = b.Z;
        designationState.ReadingJ = b.J;
        designationState.WorkOrientation = b.Orientation;
        ASSERT_TRUE(ParseMapSheetName());
        EXPECT_EQ(sheetState.SmoColumn, b.Column) << b.Z;
        EXPECT_EQ(sheetState.SmoRow, b.Row) << b.J;
        EXPECT_NEAR(designationState.ReadingZ, b.SheetZ, 1e-12L);
        EXPECT_NEAR(designationState.ReadingJ, b.SheetJ, 1e-12L);
        EXPECT_EQ(designationState.WorkOrientation, 1);
    }
}

TEST_F(DesignationTest, SubsheetReadingsMoveToTheSmo5Sheet)
{
    struct Subsheet {
        const char* Designation;
        long double Z, J;
        int Orientation;
        long double SheetZ, SheetJ;
    };
    const Subsheet cases[] = {
        // 1:2000 quarters: the 625 × 500 mm frame is half the SMO-5 sheet's 500 × 400 mm.
        {"BRNO 4-7/1", 0.0L, 0.0L, 1, 0.0L, 200.0L},
        {"BRNO 4-7/2", 625.0L, 500.0L, 1, 500.0L, 400.0L},
        {"BRNO 4-7/3", 100.0L, 50.0L, 1, 40.0L, 20.0L},
        {"BRNO 4-7/4", 100.0L, 50.0L, 1, 290.0L, 20.0L},
        {"BRNO 4-7/4", 525.0L, 450.0L, 3, 290.0L, 20.0L},  // from the east and north edges
        {"BRNO 4-7/4", 525.0L, 50.0L, 4, 290.0L, 20.0L},
        {"BRNO 4-7/4", 100.0L, 450.0L, 2, 290.0L, 20.0L},
        // 1:1000: the north-east quarter of the south-west 1:2000 quarter.
        {"BRNO 4-7/32", 0.0L, 0.0L, 1, 125.0L, 100.0L},
        // 1:250: south-east of north-west of north-east of the south-west quarter; its south-east corner.
        {"BRNO 4-7/3214", 625.0L, 0.0L, 1, 187.5L, 150.0L},
        // 1:200: column 3 from the east and row 5 from the north of the north-west 1:2000 quarter.
        {"BRNO 4-7/1/3-5", 0.0L, 0.0L, 1, 0.4L * 6 * 62.5L, 200.0L + 0.4L * 4 * 50.0L},
        {"BRNO 4-7/1/3-5", 625.0L, 500.0L, 1, 0.4L * 7 * 62.5L, 200.0L + 0.4L * 5 * 50.0L},
    };
    for (const Subsheet& c : cases) {
        designationState.SheetDesignation = c.Designation;
        designationState.ReadingZ = c.Z;
        designationState.ReadingJ = c.J;
        designationState.WorkOrientation = c.Orientation;
        ASSERT_TRUE(ParseMapSheetName()) << c.Designation;
        EXPECT_NEAR(designationState.ReadingZ, c.SheetZ, 1e-12L) << c.Designation << " " << c.Orientation;
        EXPECT_NEAR(designationState.ReadingJ, c.SheetJ, 1e-12L) << c.Designation << " " << c.Orientation;
        EXPECT_EQ(designationState.WorkOrientation, 1);
    }
}

TEST_F(DesignationTest, FrydlantNadOstraviciIsNotFrydlant)
{
    ASSERT_TRUE(Parse("FRÝDLANT NAD OSTRAVICÍ 2-3"));
    EXPECT_EQ(sheetState.SmoTownNames[designationState.SmoTownIndex], "FRÝDLANT NAD OSTRAVICÍ");
    ASSERT_TRUE(Parse("FRÝDLANT 2-3"));
    EXPECT_EQ(sheetState.SmoTownNames[designationState.SmoTownIndex], "FRÝDLANT");
}

TEST_F(DesignationTest, TopoReadingLimits)
{
    EXPECT_TRUE(Parse("M-33-71-A", 600.0L, 600.0L));
    EXPECT_FALSE(Parse("M-33-71-A", 600.01L, 10.0L));
    EXPECT_EQ(designationState.ParseCode, 1);
    EXPECT_FALSE(Parse("M-33-71-A", 10.0L, 600.01L));
    EXPECT_EQ(designationState.ParseCode, 1);

    topoState.ReducedKmInput = true;
    EXPECT_TRUE(Parse("M-33-71-A", 0.0L, 99.999L));
    for (auto [z, j] : {std::pair{100.0L, 5.0L}, std::pair{5.0L, -0.001L}}) {
        EXPECT_FALSE(Parse("M-33-71-A", z, j));
        EXPECT_EQ(designationState.ParseCode, 10);
    }
}

TEST_F(DesignationTest, WgsZeroIsRemovedInPlace)
{
    designationState.WgsSheetInput = true;
    ASSERT_TRUE(Parse("M-33-071-A-c"));
    EXPECT_EQ(sheetState.SheetKind, 13);
    EXPECT_EQ(designationState.SheetDesignation, "M-33-71-A-c");
    EXPECT_EQ(topoState.TopoSheetNumber, 71);
}

TEST_F(DesignationTest, BatchNormalisesNonstandardTownNames)
{
    flags.BatchRunning = true;
    settings.DetectNonstandardSmoNames = true;
    ASSERT_TRUE(Parse("KARL. VARY 3-4"));
    EXPECT_EQ(designationState.SheetDesignation, "KARLOVY VARY 3-4");
    ASSERT_TRUE(Parse("Hranice 1-2"));
    EXPECT_EQ(designationState.SheetDesignation, "HRANICE V ČECHÁCH 1-2");
    ASSERT_TRUE(Parse("BRANDÝS N.L. 5-5/3"));
    EXPECT_EQ(designationState.SheetDesignation, "BRANDÝS NAD LABEM 5-5/3");

    // Outside batch runs the name stays as typed and is not known.
    flags.BatchRunning = false;
    EXPECT_FALSE(Parse("KARL. VARY 3-4"));
    EXPECT_EQ(designationState.ParseCode, 4);
}

TEST_F(DesignationTest, NormalizeSmoTownName)
{
    const std::pair<const char*, const char*> names[] = {
        {"hranice", "HRANICE V ČECHÁCH"},
        {"HRANICE NA MOR.", "HRANICE NA MORAVĚ"},
        {"FRÝDLANT N/O.", "FRÝDLANT NAD OSTRAVICÍ"},
        {"FRÝDLANT", "FRÝDLANT"},               // a town of its own
        {"n.město na m.", "NOVÉ MĚSTO NA MORAVĚ"},
        {"MOR. SV.JÁN", "MORAVSKÝ SVÄTÝ JÁN"},
        {"UH. BROD", "UHERSKÝ BROD"},          // not HAVLÍČKŮV BROD
        {"Č. BUDĚJOVICE", "ČESKÉ BUDĚJOVICE"},
        {"MOR. BUDĚJOVICE", "MORAVSKÉ BUDĚJOVICE"},
        {"Brno", "Brno"},                      // no variant: left as typed
    };
    for (auto [typed, canonical] : names) {
        std::string name = typed;
        NormalizeSmoTownName(name);
        EXPECT_EQ(name, canonical) << typed;
    }
}

TEST_F(DesignationTest, BatchTriesTheOtherTownTable)
{
    // IĹAVA is the federal name of the block BRUMOV - BYLNICE.
    EXPECT_FALSE(Parse("IĹAVA 3-4"));
    EXPECT_EQ(designationState.ParseCode, 4);

    flags.BatchRunning = true;
    ASSERT_TRUE(Parse("IĹAVA 3-4"));
    EXPECT_EQ(sheetState.SmoTownNames[designationState.SmoTownIndex], "IĹAVA");  // left active

    // A name of no table leaves the table of the setting active.
    SelectSheetTownTable(false);
    EXPECT_FALSE(Parse("NOWHERE 3-4"));
    EXPECT_EQ(sheetState.SmoTownNames[56], SheetState{}.SmoTownNames[56]);
}

TEST_F(DesignationTest, UpperCaseCp1250)
{
    EXPECT_EQ(UpperCaseCp1250("žluťoučký kůň úpěl ďábelské ódy, brno"), "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY, BRNO");
    EXPECT_EQ(UpperCaseCp1250("ľšäôŕ÷ß"), "ĽŠÄÔŔ÷ß");
}

TEST_F(DesignationTest, CheckMapReadingLimits)
{
    struct Limit {
        long double Z, J;
        bool Within;
    };
    const Limit limits[] = {
        {-500.0L, -500.0L, true}, {1000.0L, 800.0L, true}, {0.0L, 0.0L, true},
        {-500.01L, 0.0L, false},  {1000.01L, 0.0L, false}, {0.0L, -500.01L, false}, {0.0L, 800.01L, false},
    };
    for (const Limit& l : limits) {
        designationState.ReadingZ = l.Z;
        designationState.ReadingJ = l.J;
        EXPECT_EQ(CheckMapReadingLimits(), l.Within) << l.Z << " " << l.J;
    }
    settings.MapLimitMaxZ = 100.0L;
    designationState.ReadingZ = 100.5L;
    designationState.ReadingJ = 0.0L;
    EXPECT_FALSE(CheckMapReadingLimits());
}

} // namespace
} // namespace zx::test
