#include "core/ellipsoid.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/sheet_geometry.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zx {
namespace {

// A small made-up triangulation grid: square sheets of one Austrian mile,
// turned 3° against S-JTSK the way sheets west of the Křovák axis are (their
// south sides run to larger X eastward).  The tables of the program have no
// corners, so the finder is tried on these.
constexpr long double kMile = 7585.936L;
const long double kTurn = -3.0L * kDegToRad;
// Unit steps in S-JTSK (Y westward, X southward) of the sheet's east and south.
const PlanePoint kEast{-std::cos(kTurn), -std::sin(kTurn)};
const PlanePoint kSouth{-std::sin(kTurn), std::cos(kTurn)};
const PlanePoint kOrigin{700000.0L, 1050000.0L};  // north-west corner of VS-I-04

// The point at fractions (u eastward, v southward) of a mile-square sheet whose north-west corner is nw.
PlanePoint At(const PlanePoint& nw, long double u, long double v)
{
    return {nw.Y + kMile * (u * kEast.Y + v * kSouth.Y), nw.X + kMile * (u * kEast.X + v * kSouth.X)};
}

models::CadastralSheetRecord Sheet(const char* name, const PlanePoint& nw)
{
    const PlanePoint c[4] = {At(nw, 0, 1), nw, At(nw, 1, 0), At(nw, 1, 1)};  // SW, NW, NE, SE
    return {name, true, {c[0].Y, c[1].Y, c[2].Y, c[3].Y}, {c[0].X, c[1].X, c[2].X, c[3].X}};
}

// VS-I-05 lies south of VS-I-04 and overlaps it by 3 mm, as rounded table
// corners do; VS-I-06 has no corners; the Svatý Štěpán sheet lies over the
// eastern half of VS-I-04.
const PlanePoint kNwOf05 = At(kOrigin, 0, 1 - 0.003L / kMile);
const std::vector<models::CadastralSheetRecord> kGusterberg = {
    Sheet("VS-I-04", kOrigin), Sheet("VS-I-05", kNwOf05), {"VS-I-06", false, {}, {}}};
const std::vector<models::CadastralSheetRecord> kSvatyStepan = {Sheet("ZS-I-11", At(kOrigin, 0.5L, 0.1L))};
const CadastralTables kFixture{kGusterberg, kSvatyStepan};

const reclist& Entry(int kind) { return conversion.SheetListWork[kind]; }

class CadastralSheetsTest : public test::SheetStateTest {
protected:
    void SetUp() override
    {
        test::SheetStateTest::SetUp();
        cadastralState = CadastralState{};
    }
    void TearDown() override
    {
        cadastralState = CadastralState{};
        test::SheetStateTest::TearDown();
    }
};

TEST_F(CadastralSheetsTest, NamesThePartsOfTheSheetHoldingThePointWithTheirReadings)
{
    struct Case {
        long double u, v;  // fractions of VS-I-04 eastward and southward
        const char* name2880;
        const char* name1440;
        const char* name720;
    } const cases[] = {
        {0.10L, 0.07L, "[G] VS-I-04-01 (de)", "[G] VS-I-04-01 (de)-2/3", "[G] VS-I-04-01 (de)-3/6"},
        {0.60L, 0.52L, "[G] VS-I-04-11 (bg)", "[G] VS-I-04-11 (bg)-2/4", "[G] VS-I-04-11 (bg)-3/7"},
        {0.99L, 0.99L, "[G] VS-I-04-20 (ai)", "[G] VS-I-04-20 (ai)-1/4", "[G] VS-I-04-20 (ai)-1/8"},
        {0.45L, 0.72L, "[G] VS-I-04-14 (ch)", "[G] VS-I-04-14 (ch)-1/4", "[G] VS-I-04-14 (ch)-1/7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name2880);
        const PlanePoint p = At(kOrigin, c.u, c.v);
        FindCadastralSheets(p.X, p.Y, kFixture);
        struct Level {
            int kind;
            const char* name;
            int columns, layers;  // divisions of the triangulation sheet at this scale
            long double scale;
        } const levels[] = {{15, c.name2880, 4, 5, 2880}, {32, c.name1440, 8, 10, 1440}, {34, c.name720, 16, 20, 720}};
        for (const Level& level : levels) {
            const reclist& e = Entry(level.kind);
            ASSERT_EQ(e.Count, 1);
            EXPECT_EQ(e.Names[1], level.name);
            EXPECT_TRUE(e.SecondNames[1].empty());
            // The parts are rectangles: every method reads the distance from the
            // part's west side and from its south side.
            const long double column = std::floor(c.u * level.columns), layer = std::floor(c.v * level.layers);
            const long double Z = (c.u * level.columns - column) * kMile / level.columns / level.scale * 1000;
            const long double J = (layer + 1 - c.v * level.layers) * kMile / level.layers / level.scale * 1000;
            for (long double z : {e.Z1[1], e.Z2[1], e.ZK[1]})
                EXPECT_NEAR(z, Z, 1e-6L);
            for (long double j : {e.J1[1], e.J2[1], e.JK[1]})
                EXPECT_NEAR(j, J, 1e-6L);
            const PlanePoint nw = At(kOrigin, column / level.columns, layer / level.layers);
            EXPECT_NEAR(e.C2Y[1], nw.Y, 1e-6L);
            EXPECT_NEAR(e.C2X[1], nw.X, 1e-6L);
            const PlanePoint se = At(kOrigin, (column + 1) / level.columns, (layer + 1) / level.layers);
            EXPECT_NEAR(e.C4Y[1], se.Y, 1e-6L);
            EXPECT_NEAR(e.C4X[1], se.X, 1e-6L);
        }
    }
}

TEST_F(CadastralSheetsTest, OverlapOfNeighboursGoesToTheFirstSheetOfTheTable)
{
    struct Case {
        long double v;  // southward fraction of VS-I-04
        const char* name;
    } const cases[] = {
        {1.0L - 0.001L / kMile, "[G] VS-I-04-18 (ci)"},  // in the 3 mm overlap
        {1.0L + 0.004L / kMile, "[G] VS-I-04-18 (ci)"},  // within 5 mm south of its side
        {1.0L + 0.020L / kMile, "[G] VS-I-05-02 (ce)"},
    };
    for (const Case& c : cases) {
        const PlanePoint p = At(kOrigin, 0.3L, c.v);
        FindCadastralSheets(p.X, p.Y, kFixture);
        ASSERT_EQ(Entry(15).Count, 1);
        EXPECT_EQ(Entry(15).Names[1], c.name);
    }
}

TEST_F(CadastralSheetsTest, BothSystemsAreSearchedIndependently)
{
    const PlanePoint p = At(kOrigin, 0.8L, 0.36L);  // in VS-I-04 and in the Svatý Štěpán sheet
    FindCadastralSheets(p.X, p.Y, kFixture);
    for (int kind : {15, 32, 34, 16, 33, 35})
        EXPECT_EQ(Entry(kind).Count, 1) << kind;
    // u = 0.3, v = 0.26 of ZS-I-11.
    EXPECT_EQ(Entry(16).Names[1], "[Š] ZS-I-11-06 (cf)");
    EXPECT_EQ(Entry(35).Names[1], "[Š] ZS-I-11-06 (cf)-4/6");

    const PlanePoint west = At(kOrigin, 0.2L, 0.3L);  // in VS-I-04 only
    FindCadastralSheets(west.X, west.Y, kFixture);
    EXPECT_EQ(Entry(15).Count, 1);
    for (int kind : {16, 33, 35})
        EXPECT_EQ(Entry(kind).Count, 0) << kind;
}

TEST_F(CadastralSheetsTest, NoFinerPartsWithoutA2880Sheet)
{
    // A point outside every sheet, with a working quadrilateral left over from
    // another builder that does hold it and counts from the previous point.
    const PlanePoint p = At(kOrigin, -0.5L, 0.5L);
    SheetQuadrilateral& left = sheetState.SheetQuad;
    left.C1 = At(kOrigin, -1, 1);
    left.C2 = At(kOrigin, -1, 0);
    left.C3 = At(kOrigin, 0, 0);
    left.C4 = At(kOrigin, 0, 1);
    for (int kind : {15, 32, 34, 16, 33, 35}) {
        conversion.SheetListWork[kind].Count = 1;
        conversion.SheetListWork[kind].SecondNames[1] = "stale";
    }
    FindCadastralSheets(p.X, p.Y, kFixture);
    for (int kind : {15, 32, 34, 16, 33, 35}) {
        EXPECT_EQ(Entry(kind).Count, 0) << kind;
        EXPECT_TRUE(Entry(kind).SecondNames[1].empty()) << kind;
    }
}

TEST_F(CadastralSheetsTest, SheetsWithoutCornersAreNeverNamed)
{
    // VS-I-06 would lie south of VS-I-05; the built-in tables have no corners at all.
    const PlanePoint p = At(kOrigin, 0.5L, 2.5L);
    FindCadastralSheets(p.X, p.Y, kFixture);
    EXPECT_EQ(Entry(15).Count, 0);
    for (const PlanePoint& q : {p, At(kOrigin, 0.5L, 0.5L), PlanePoint{1050000.0L, 600000.0L}}) {
        FindCadastralSheets(q.X, q.Y);
        for (int kind : {15, 32, 34, 16, 33, 35})
            EXPECT_EQ(Entry(kind).Count, 0) << kind;
    }
}

TEST(NoSheetDesignation, OutsideTheMapsOnlyWhereEverySheetHasCorners)
{
    // The fixture's Gusterberg table lacks the corners of VS-I-06, its Svatý Štěpán table has all.
    struct Case {
        int kind;
        const char* fixture;
        const char* builtIn;
    };
    const Case cases[] = {
        {15, "bez souřadnic rohů", "bez souřadnic rohů"}, {32, "bez souřadnic rohů", "bez souřadnic rohů"},
        {34, "bez souřadnic rohů", "bez souřadnic rohů"}, {16, "mimo rozsah map", "bez souřadnic rohů"},
        {33, "mimo rozsah map", "bez souřadnic rohů"},    {35, "mimo rozsah map", "bez souřadnic rohů"},
        {1, "mimo rozsah map", "mimo rozsah map"},        {29, "mimo rozsah map", "mimo rozsah map"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoSheetDesignation(c.kind, kFixture), c.fixture) << c.kind;
        EXPECT_EQ(NoSheetDesignation(c.kind), c.builtIn) << c.kind;
        EXPECT_LE(std::string(c.builtIn).size(), 19u) << "fits the narrowest designation column of a batch line";
    }
}

TEST_F(CadastralSheetsTest, BuiltInTablesListEverySheetNameInOrder)
{
    const CadastralTables tables = BuiltInCadastralTables();
    struct Case {
        CadastralSheetTable table;
        std::size_t size;
        const char* first;
        const char* last;
    } const cases[] = {{tables.Gusterberg, 1017, "VS-I-04", "ZS-XX-13"},
                       {tables.SvatyStepan, 569, "VS-I-10", "ZS-XVI-25"}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.table.size(), c.size);
        EXPECT_STREQ(c.table.front().Name, c.first);
        EXPECT_STREQ(c.table.back().Name, c.last);
        for (std::size_t i = 1; i < c.table.size(); ++i)
            EXPECT_LT(std::string(c.table[i - 1].Name), std::string(c.table[i].Name)) << c.table[i].Name;
    }
    // Ranges with a gap in the middle: VS-XII 04-27 and 31-32.
    auto has = [](CadastralSheetTable table, const std::string& name) {
        for (const auto& record : table)
            if (name == record.Name)
                return true;
        return false;
    };
    EXPECT_TRUE(has(tables.Gusterberg, "VS-XII-27"));
    EXPECT_FALSE(has(tables.Gusterberg, "VS-XII-28"));
    EXPECT_TRUE(has(tables.Gusterberg, "VS-XII-31"));
    EXPECT_TRUE(has(tables.SvatyStepan, "ZS-XVI-25"));
    EXPECT_FALSE(has(tables.SvatyStepan, "ZS-XIII-23"));
}

TEST_F(CadastralSheetsTest, FrameOfATypedDesignation)
{
    struct Case {
        int kind;
        const char* designation;
        long double west, north, east, south;  // fractions of VS-I-04
    } const cases[] = {
        {15, "VS-I-04-20", 0.75L, 0.8L, 1.0L, 1.0L},
        {15, "VS-I-04-01", 0.0L, 0.0L, 0.25L, 0.2L},
        {32, "VS-I-04-20-1/4", 0.875L, 0.9L, 1.0L, 1.0L},
        {32, "VS-I-04-20-2/3", 0.75L, 0.8L, 0.875L, 0.9L},
        {34, "VS-I-04-01-4/5", 0.0L, 0.0L, 0.0625L, 0.05L},
        {34, "VS-I-04-01-1/8", 0.1875L, 0.15L, 0.25L, 0.2L},
        {34, "VS-I-04-06-2/6", 0.25L + 0.125L, 0.2L + 0.05L, 0.25L + 0.1875L, 0.2L + 0.1L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        sheetState.SheetKind = c.kind;
        cadastralState.CadastralSheetName = c.designation;
        std::string message = "old";
        ASSERT_TRUE(CadastralSheetFrameByName(message, kFixture));
        EXPECT_TRUE(message.empty());
        const SheetQuadrilateral& q = sheetState.SheetQuad;
        const PlanePoint expected[4] = {At(kOrigin, c.west, c.south), At(kOrigin, c.west, c.north),
                                        At(kOrigin, c.east, c.north), At(kOrigin, c.east, c.south)};
        const PlanePoint got[4] = {q.C1, q.C2, q.C3, q.C4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].Y, expected[i].Y, 1e-6L) << "C" << i + 1;
            EXPECT_NEAR(got[i].X, expected[i].X, 1e-6L) << "C" << i + 1;
        }
    }
}

TEST_F(CadastralSheetsTest, FoundNamesLeadBackToTheFramesTheFinderStored)
{
    // The designation as the parser leaves it: without "[G] " and the letters.
    auto typed = [](const std::string& name) {
        std::string t = name.substr(4);
        const std::size_t open = t.find(" ("), close = t.find(')');
        return t.substr(0, open) + t.substr(close + 1);
    };
    for (long double u : {0.07L, 0.41L, 0.93L}) {
        for (long double v : {0.13L, 0.55L, 0.98L}) {
            const PlanePoint p = At(kOrigin, u, v);
            FindCadastralSheets(p.X, p.Y, kFixture);
            for (int kind : {15, 32, 34}) {
                const reclist& e = Entry(kind);
                ASSERT_EQ(e.Count, 1);
                sheetState.SheetKind = kind;
                cadastralState.CadastralSheetName = typed(e.Names[1]);
                std::string message;
                ASSERT_TRUE(CadastralSheetFrameByName(message, kFixture)) << cadastralState.CadastralSheetName;
                const SheetQuadrilateral& q = sheetState.SheetQuad;
                EXPECT_EQ(q.C1, (PlanePoint{e.C1Y[1], e.C1X[1]})) << e.Names[1];
                EXPECT_EQ(q.C3, (PlanePoint{e.C3Y[1], e.C3X[1]})) << e.Names[1];
                // The readings turned back on that frame give the point.
                long double Y = 0, X = 0;
                PointFromZJSecondSides(Y, X, e.Z2[1], e.J2[1]);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
            }
        }
    }
}

TEST_F(CadastralSheetsTest, TypedDesignationsWithoutAFrameAreRefused)
{
    struct Case {
        int kind;
        const char* designation;
        const char* message;  // a part of the message
    } const cases[] = {
        {15, "VS-I-06-01", "Souřadnice rohů triangulačního listu VS-I-06 systému Gusterberg nejsou v programu k dispozici."},
        {15, "VS-I-99-01", "Triangulační list VS-I-99 v systému Gusterberg neexistuje."},
        {16, "VS-I-04-01", "Triangulační list VS-I-04 v systému Svatý Štěpán neexistuje."},
        {15, "VS-I-04-21", "Chybné označení katastrálního listu: VS-I-04-21"},
        {15, "VS-I-04-00", "Chybné označení"},
        {15, "VS-I-04-2x", "Chybné označení"},
        {15, "VS-I-0401", "Chybné označení"},
        {15, "-01", "Chybné označení"},
        {15, "", "Chybné označení"},
        {32, "VS-I-04-20-3/4", "Chybné označení"},
        {32, "VS-I-04-20-1/5", "Chybné označení"},
        {34, "VS-I-04-20-4/9", "Chybné označení"},
        {34, "VS-I-04-20-0/5", "Chybné označení"},
        {34, "VS-I-04-20x4/5", "Chybné označení"},
        {34, "1/5", "Chybné označení"},
        {7, "VS-I-04-20", "Chybné označení"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        SheetQuadrilateral before;
        before.C1 = {1, 2};
        before.C3 = {5, 6};
        sheetState.SheetQuad = before;
        sheetState.SheetKind = c.kind;
        cadastralState.CadastralSheetName = c.designation;
        std::string message;
        EXPECT_FALSE(CadastralSheetFrameByName(message, kFixture));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(sheetState.SheetQuad, before);
    }
    // The program's own tables name every sheet but hold no corners yet.
    sheetState.SheetKind = 33;
    cadastralState.CadastralSheetName = "ZS-XVI-25-20-1/4";
    std::string message;
    EXPECT_FALSE(CadastralSheetFrameByName(message));
    EXPECT_EQ(message, "Souřadnice rohů triangulačního listu ZS-XVI-25 systému Svatý Štěpán nejsou v programu k dispozici.");
}

} // namespace
} // namespace zx
