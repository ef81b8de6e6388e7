// The ZM walk skips sheets too far from the point to hold any of their parts
// and hands the test the corners it has derived on the way; it must find the
// same sheets in the same order, with the same corners and readings to the
// last bit, as testing every sheet from its designation, and name them as the
// designations read.

#include "core/same_bits.h"
#include "sheets/sheet_geometry.h"
#include "sheets/zm_sheets.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace zx {
namespace {

constexpr int kNumbers[] = {1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35};

// The entry of testing every sheet of the level, each with the corners
// derived from its designation.
reclist EverySheetHolding(int level, long double X, long double Y)
{
    SheetState& st = sheetState;
    st.SheetKind = level;
    st.CurrentSheetEntry.Count = 0;
    for (int number : kNumbers) {
        st.ZmSheetNumber = number;
        if (level == 1) {
            TestZmSheet(X, Y);
            continue;
        }
        for (int a = 1; a <= 4; ++a) {
            st.ZmQuadrantDigits[1] = a;
            if (level == 2) {
                TestZmSheet(X, Y);
                continue;
            }
            for (int b = 1; b <= 4; ++b) {
                st.ZmQuadrantDigits[2] = b;
                if (level == 3) {
                    TestZmSheet(X, Y);
                    continue;
                }
                for (int k = 1; k <= (level == 4 ? 4 : 25); ++k) {
                    st.ZmQuadrantDigits[3] = k;
                    st.Zm10SheetNumber = k;
                    TestZmSheet(X, Y);
                }
            }
        }
    }
    return st.CurrentSheetEntry;
}

class ZmWalk : public test::SheetStateTest {};

TEST_F(ZmWalk, FindsWhatTestingEverySheetFinds)
{
    // Random points, and corners and side midpoints of 1:10 000 sheets, where
    // two or four sheets meet.
    std::vector<PlanePoint> points;
    std::mt19937 random(7);
    std::uniform_real_distribution<long double> y(440000.0L, 900000.0L), x(940000.0L, 1225000.0L);
    for (int i = 0; i < 25; ++i)
        points.push_back({y(random), x(random)});
    sheetState.SheetKind = 5;
    for (auto [number, a, b, k] : {std::array{12, 1, 4, 5}, std::array{22, 4, 4, 25}, std::array{15, 2, 3, 13}}) {
        sheetState.ZmSheetNumber = number;
        sheetState.ZmQuadrantDigits[1] = a;
        sheetState.ZmQuadrantDigits[2] = b;
        sheetState.Zm10SheetNumber = k;
        ASSERT_TRUE(ZmSheetCorners());
        const SheetQuadrilateral q = sheetState.SheetQuad;
        for (const PlanePoint& p : {q.C1, q.C2, q.C3, q.C4, q.M1, q.M2, q.M3, q.M4})
            points.push_back(p);
    }

    for (const PlanePoint& p : points) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " Y " << static_cast<double>(p.Y) << " X "
                                              << static_cast<double>(p.X));
            const reclist expected = EverySheetHolding(level, p.X, p.Y);
            sheetState.SheetKind = level;
            FindZmSheets(p.X, p.Y);
            const reclist& e = sheetState.CurrentSheetEntry;
            ASSERT_EQ(e.Count, expected.Count);
            for (int i = 1; i <= e.Count; ++i) {
                EXPECT_EQ(e.Names[i], expected.Names[i]);
                EXPECT_EQ(e.SecondNames[i], expected.SecondNames[i]);
                for (auto field : {&reclist::C1Y, &reclist::C1X, &reclist::C2Y, &reclist::C2X, &reclist::C3Y,
                                   &reclist::C3X, &reclist::C4Y, &reclist::C4X, &reclist::Z1, &reclist::J1,
                                   &reclist::Z2, &reclist::J2, &reclist::ZK, &reclist::JK})
                    EXPECT_TRUE(SameBits((e.*field)[i], (expected.*field)[i])) << e.Names[i];
            }
        }
    }
}

TEST_F(ZmWalk, NamesEachLevelsSheet)
{
    // Inside a 1:10 000 sheet, one sheet per level: the number, the 1:100 000
    // and 1:50 000 quadrants, the 1:25 000 quadrant the part lies in (parts
    // 1..25 row by row from the north-west) and the two-digit part.
    struct Case {
        long double Y, X;
        const char* names[5];  // 1:200 000 ... 1:10 000
    } const cases[] = {
        {584234, 1137309, {"24", "24-2", "24-23", "24-233", "24-23-17"}},
        {458899, 1267571, {"35", "35-4", "35-44", "35-444", "35-44-25"}},
        {864662, 985942, {"01", "01-3", "01-34", "01-344", "01-34-20"}},
        {774221, 1026106, {"12", "12-1", "12-14", "12-142", "12-14-05"}},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(c.names[level - 1]);
            sheetState.SheetKind = level;
            FindZmSheets(c.X, c.Y);
            const reclist& e = sheetState.CurrentSheetEntry;
            ASSERT_EQ(e.Count, 1);
            EXPECT_EQ(e.Names[1], c.names[level - 1]);
        }
    }
}

} // namespace
} // namespace zx
