// The set map's frame from a designation: labels, kinds, scales, frames of
// every family, and a failure that keeps the previous map.

#include "core/conversion_state.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zx::test {
namespace {

constexpr long double kMile = 7585.0L;

// An axis-parallel triangulation sheet with south-west corner (west, south).
models::CadastralSheetRecord Square(const char* name, long double west, long double south)
{
    return {name, true, {west, west, west - kMile, west - kMile}, {south, south - kMile, south - kMile, south}};
}

const std::vector<models::CadastralSheetRecord> kGusterberg = {Square("VS-XII-12", 700000.0L, 1050000.0L)};
const std::vector<models::CadastralSheetRecord> kSvatyStepan = {Square("ZS-IV-11", 560000.0L, 1150000.0L),
                                                                {"ZS-IV-12", false, {}, {}}};

void ExpectFrame(PlanePoint c1, PlanePoint c3, const std::string& what)
{
    const SheetQuadrilateral& f = sheetState.SetMapFrame.Frame;
    EXPECT_NEAR(f.C1.Y, c1.Y, 1e-6L) << what;
    EXPECT_NEAR(f.C1.X, c1.X, 1e-6L) << what;
    EXPECT_NEAR(f.C3.Y, c3.Y, 1e-6L) << what;
    EXPECT_NEAR(f.C3.X, c3.X, 1e-6L) << what;
    EXPECT_NEAR(f.C2.Y, c1.Y, 1e-6L) << what;
    EXPECT_NEAR(f.C2.X, c3.X, 1e-6L) << what;
    EXPECT_NEAR(f.C4.Y, c3.Y, 1e-6L) << what;
    EXPECT_NEAR(f.C4.X, c1.X, 1e-6L) << what;
}

bool SameMap(const FixMapRec& a, const FixMapRec& b)
{
    return a.Label == b.Label && a.Kind == b.Kind && a.Scale == b.Scale && a.Frame == b.Frame;
}

class SheetFrameTest : public DesignationTest {
protected:
    void SetUp() override
    {
        DesignationTest::SetUp();
        conversion.InputSystemCode = 42;
    }
};

TEST_F(SheetFrameTest, LabelsKindsAndScales)
{
    struct Case {
        const char* Name;
        const char* Suffix;
        const char* Label;
        int Kind;
        long double Scale;
    };
    const Case cases[] = {
        {"M-33-71-A", " (S-42)", "M-33-71-A (S-42)", 7, 50000.0L},
        {"M-33-71", "", "M-33-71", 10, 100000.0L},
        {"M-33-71-(123)-41", "", "M-33-71-(123)-41", 19, 1000.0L},
        {"BRNO 4-7/14", "", "BRNO 4-7/14", 13, 1000.0L},
        {"BRNO", "", "BRNO", 6, 50000.0L},
        {"BRNO 4-7", "", "BRNO 4-7", 11, 5000.0L},
        {"BRNO 4-7/2341", "", "BRNO 4-7/2341", 21, 250.0L},
        {"BRNO 4-7/2/3-5", "", "BRNO 4-7/2/3-5", 22, 200.0L},
        {"T-620-1100", " [TL]", "620-1100 [TL]", 24, 20000.0L},
        {"12-14-05", "", "12-14-05", 5, 10000.0L},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(MapSheetFrameByName(c.Name, c.Suffix)) << c.Name;
        const FixMapRec& map = sheetState.SetMapFrame;
        EXPECT_EQ(map.Label, c.Label);
        EXPECT_EQ(map.Kind, c.Kind) << c.Name;
        EXPECT_EQ(map.Scale, c.Scale) << c.Name;
        EXPECT_EQ(conversion.InputSystemCode, 42) << c.Name;
    }
}

TEST_F(SheetFrameTest, SmoAndTriangulationFrames)
{
    // BRNO 4-7: south-west corner Y 587.5 km, X 1176 km.
    ASSERT_TRUE(MapSheetFrameByName("BRNO 4-7/14", ""));
    // The south-east 1:1000 quarter of the north-west 1:2000 quarter.
    ExpectFrame({586875.0L, 1175000.0L}, {586250.0L, 1174500.0L}, "BRNO 4-7/14");
    ASSERT_TRUE(MapSheetFrameByName("BRNO", ""));
    ExpectFrame({600000.0L, 1180000.0L}, {575000.0L, 1160000.0L}, "BRNO");
    ASSERT_TRUE(MapSheetFrameByName("BRNO 4-7/2/3-5", ""));
    // In the north-east quarter: column 3 from the east and row 5 from the north.
    ExpectFrame({585500.0L, 1174600.0L}, {585375.0L, 1174500.0L}, "BRNO 4-7/2/3-5");
    ASSERT_TRUE(MapSheetFrameByName("T-620-1100", ""));
    ExpectFrame({620000.0L, 1100000.0L}, {610000.0L, 1090000.0L}, "T-620-1100");
    ASSERT_TRUE(MapSheetFrameByName("T-621.875-1100.500", ""));
    ExpectFrame({621875.0L, 1100500.0L}, {621250.0L, 1100000.0L}, "T-621.875-1100.500");
}

TEST_F(SheetFrameTest, CadastralSheetWithItsPartLetters)
{
    designationState.CadastralSheets = {kGusterberg, kSvatyStepan};
    ASSERT_TRUE(MapSheetFrameByName("G-VS-XII-12-01 (de)", " *"));
    EXPECT_EQ(sheetState.SetMapFrame.Label, "[G] VS-XII-12-01 (de) *");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 15);
    EXPECT_EQ(sheetState.SetMapFrame.Scale, 2880.0L);
    // Part 01 is the north-west one of 4 × 5.
    ExpectFrame({700000.0L, 1050000.0L - 0.8L * kMile}, {700000.0L - 0.25L * kMile, 1050000.0L - kMile}, "part 01");

    ASSERT_TRUE(MapSheetFrameByName("S-ZS-IV-11-20 (ai)-1/4", ""));
    EXPECT_EQ(sheetState.SetMapFrame.Label, "[Š] ZS-IV-11-20 (ai)-1/4");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 33);
    // The south-east 1:1440 quarter of the south-east part 20.
    ExpectFrame({560000.0L - 0.875L * kMile, 1150000.0L}, {560000.0L - kMile, 1150000.0L - 0.1L * kMile}, "1/4");
}

TEST_F(SheetFrameTest, FailureKeepsThePreviousMap)
{
    designationState.CadastralSheets = {kGusterberg, kSvatyStepan};
    ASSERT_TRUE(MapSheetFrameByName("BRNO 4-7", " (SMO)"));
    const FixMapRec before = sheetState.SetMapFrame;
    const char* refused[] = {
        "",
        "XYZ 1-2",
        "BRNO 4-",
        "12-14-0512",
        "G-VS-XII-12-01",           // a 1:2880 name from the cadastral page has its part letters
        "G-VS-XII-12-01(de)",
        "G-(",
        "G-VS-XII-12-21 (de)",      // no part 21: the frame would lie outside the sheet
        "G-VS-XII-12-01 (de)-3/4",
        "S-ZS-IV-12-01 (de)",       // a section whose corners the program lacks
        "M-33-71-(12)x",
    };
    for (const char* name : refused) {
        EXPECT_FALSE(MapSheetFrameByName(name, "")) << name;
        EXPECT_TRUE(SameMap(sheetState.SetMapFrame, before)) << name;
        EXPECT_EQ(conversion.InputSystemCode, 42) << name;
    }
    // The program's own tables hold no corners of the 1:2880 sheets.
    designationState.CadastralSheets = BuiltInCadastralTables();
    EXPECT_FALSE(MapSheetFrameByName("G-VS-XII-12-01 (de)", ""));
    EXPECT_TRUE(SameMap(sheetState.SetMapFrame, before));
}

TEST_F(SheetFrameTest, ReadingsLeftByTheLastConversionDoNotRefuseATopoSheet)
{
    designationState.ReadingZ = 700.0L;  // above 600 mm
    topoState.ReducedKmInput = true;
    ASSERT_TRUE(MapSheetFrameByName("M-33-71-A", ""));
    EXPECT_FALSE(topoState.ReducedKmInput);
}

// The frame of each sheet the finder names for a point is the frame the finder
// stored with it.
TEST_F(SheetFrameTest, FramesOfFoundSheetsAgreeWithTheSheetList)
{
    const PlanePoint points[] = {{587012.3L, 1174777.7L}, {742345.6L, 1043210.9L}, {489876.5L, 1121234.5L}};
    for (const PlanePoint& p : points) {
        FindMapSheets(p.X, p.Y);
        const SheetListArray list = conversion.SheetListWork;
        int compared = 0;
        for (int kind = 1; kind <= 28; ++kind) {
            if (kind == 15 || kind == 16 || list[kind].Count == 0 || !list[kind].SecondNames[1].empty())
                continue;
            std::string name = list[kind].Names[1];
            if (kind >= 23 && kind <= 27) {
                // TL names are written "Y - X"; the designation joins them with "-" behind "T-".
                name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                name = "T-" + name;
            } else if (kind == 28) {
                name = "T-" + name;
            }
            ASSERT_TRUE(MapSheetFrameByName(name, "")) << kind << " " << name;
            const SheetQuadrilateral& f = sheetState.SetMapFrame.Frame;
            const reclist& e = list[kind];
            const std::string what = std::to_string(kind) + " " + name;
            EXPECT_NEAR(f.C1.Y, e.C1Y[1], 1e-6L) << what;
            EXPECT_NEAR(f.C1.X, e.C1X[1], 1e-6L) << what;
            EXPECT_NEAR(f.C2.Y, e.C2Y[1], 1e-6L) << what;
            EXPECT_NEAR(f.C2.X, e.C2X[1], 1e-6L) << what;
            EXPECT_NEAR(f.C3.Y, e.C3Y[1], 1e-6L) << what;
            EXPECT_NEAR(f.C3.X, e.C3X[1], 1e-6L) << what;
            EXPECT_NEAR(f.C4.Y, e.C4Y[1], 1e-6L) << what;
            EXPECT_NEAR(f.C4.X, e.C4X[1], 1e-6L) << what;
            ++compared;
        }
        EXPECT_GE(compared, 24) << p.Y << " " << p.X;  // ZM, SMO and KM, TOPO, TL
    }
}

} // namespace
} // namespace zx::test
