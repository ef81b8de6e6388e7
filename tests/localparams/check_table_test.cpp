// The check table: the rows shown, their texts, the marks and colours, and
// the summaries over the used or all listed points.

#include "localparams/check_table.h"

#include "core/c_format.h"
#include "tests/localparams/ident_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace zx::test {
namespace {

// Formats with the same "%5.3Lf" pattern as the summary cells, so the summary checks compare exact
// text rather than a parsed number.
std::string Format5(long double value)
{
    return FormatInC("%5.3Lf", value);
}

// Nine fixture points over a 6 km patch, plus a centre point with height 450. c receives the local
// parameters that every test passes to FillLocalTable and to the style checks.
class CheckTableTest : public ::testing::Test {
protected:
    std::vector<IdentPoint> list = IdentFixture(9, 6);
    IdentPoint centre = CentreAt(kFixtureCentreX, kFixtureCentreY, 450);
    LocalParamComputation c;

    // Point 4 is unticked and moved north by the 30 cm the comment names. It then takes no part in
    // the computation but still has errors in the all-points statistics. Its values are derived
    // again because the shift changes B after IdentFixture derived them.
    void SetUp() override
    {
        list[4].Tick = false;
        list[4].B += 0.3L / 111200.0L;  // 30 cm off: well over the limit
        DeriveIdentPointValues(list[4], kFixtureCentreX, kFixtureCentreY);
        // An ASSERT in SetUp stops every test at once if the computation fails, since each
        // expectation reads c.
        ASSERT_EQ(ComputeLocalParameters(list, centre, 4, c), LocalParamOutcome::Computed);
    }
};

TEST_F(CheckTableTest, UsedRowsOnlyUnlessAskedAndTheCentreFirst)
{
    CheckTableOptions options;
    auto grids = FillLocalTable(list, centre, c, options);
    const CheckTableGrid& first = grids[0];
    // One row for the centre plus the eight ticked points.
    ASSERT_EQ(first.Rows.size(), 1u + 8u);
    EXPECT_EQ(first.Rows[0].Cells[0], "0");
    EXPECT_EQ(first.Rows[4].Cells[0], "4");
    // Points are numbered from 1 and the centre shows "0". The unticked list[4] is therefore point
    // 5, and the row after point 4 is point 6.
    EXPECT_EQ(first.Rows[5].Cells[0], "6");  // point 5 is not used
    // Style rows count one past Rows: row r + 1 is Rows[r]. Style row 1 is therefore the centre
    // row.
    EXPECT_EQ(CheckTableCellStyle(0, first, 1, 3, options).Background, RGBColor(255, 255, 0));
    // With default options the summary is taken from StatsUsed.
    EXPECT_EQ(first.Summary[0], Format5(c.StatsUsed[0].Max));

    // IncludeUnused adds a row for the unticked point and switches the summary to StatsAll.
    options.IncludeUnused = true;
    grids = FillLocalTable(list, centre, c, options);
    ASSERT_EQ(grids[0].Rows.size(), 1u + 9u);
    EXPECT_EQ(grids[0].Rows[5].Cells[0], "5");
    // Style row 6 is Rows[5], the unticked point 5. Its background differs from the centre's.
    EXPECT_EQ(CheckTableCellStyle(0, grids[0], 6, 3, options).Background, RGBColor(210, 211, 215));
    EXPECT_EQ(grids[0].Summary[0], Format5(c.StatsAll[0].Max));
    // The unused point's 30 cm reach the all-points maximum, not the used one.
    EXPECT_GT(c.StatsAll[0].Max, 25.0L);
    EXPECT_LT(c.StatsUsed[0].Max, 5.0L);
}

TEST_F(CheckTableTest, TitlesAndCellsOfPlaneAndEtrsPages)
{
    const auto grids = FillLocalTable(list, centre, c, {});
    // grids[i] is page i + 1. Page 1 has eleven columns.
    EXPECT_EQ(grids[0].Titles.size(), 11u);
    EXPECT_EQ(grids[0].Titles[7], "Y-JTSK");
    EXPECT_EQ(grids[2].Titles.back(), "ERRxy-glb");
    EXPECT_EQ(grids[3].Titles.back(), "ERRxy-glb");
    EXPECT_EQ(grids[4].Titles[4], "Y-JTSK/05 [ID]");
    EXPECT_EQ(grids[5].Titles[1], "Y-JTSK/05 [ID]");
    // Page 2 carries the ETRS titles.
    EXPECT_EQ(grids[1].Titles[7], "ETRS-šířka");
    // Rows[1] shows list[0], the first point after the centre row.
    const CheckTableRow& row = grids[0].Rows[1];
    ASSERT_EQ(row.Cells.size(), 11u);
    // Given Y, then the computed Y a few millimetres away.
    EXPECT_NEAR(std::strtold(row.Cells[4].c_str(), nullptr), list[0].Y, 0.0005L);
    EXPECT_NEAR(std::strtold(row.Cells[7].c_str(), nullptr), list[0].Y, 0.05L);
    // With Dms off, column 1 holds decimal degrees in a fixed 12-character field. With Dms on, the
    // same cell contains a degree sign.
    EXPECT_EQ(row.Cells[1].size(), 12u);  // "%12.9f" degrees
    CheckTableOptions dms;
    dms.Dms = true;
    EXPECT_NE(FillLocalTable(list, centre, c, dms)[0].Rows[1].Cells[1].find("°"), std::string::npos);
}

TEST_F(CheckTableTest, ErrorAtTheLimitIsMarked)
{
    CheckTableOptions options;
    options.IncludeUnused = true;
    // The limit equals point 5's own error. The OverLimit check below therefore proves that a
    // value equal to the limit is marked.
    options.Limit = c.Chains[5][0].ErrXy;  // point 5, page 1: exactly at the limit
    auto grids = FillLocalTable(list, centre, c, options);
    const CheckTableGrid& grid = grids[0];
    EXPECT_TRUE(grid.Rows[5].OverLimit);
    // Style row 6 is Rows[5]. With Indicate on, its error cell takes the marking colour.
    EXPECT_EQ(CheckTableCellStyle(0, grid, 6, kErrColumn, options).Background, RGBColor(246, 128, 78));
    // With Indicate off, the same cell falls back to the background that unused rows have.
    options.Indicate = false;
    EXPECT_EQ(CheckTableCellStyle(0, grid, 6, kErrColumn, options).Background, RGBColor(210, 211, 215));
    // Pages 3 and 4: a local error not above the standard one is green.
    const CheckTableGrid& page3 = grids[2];
    // Each row is checked in both directions: a green cell without NotWorseThanGlobal fails, and
    // so does a flagged cell that is not green.
    for (std::size_t r = 0; r < page3.Rows.size(); ++r) {
        const bool green = CheckTableCellStyle(2, page3, static_cast<int>(r) + 1, kErrGlobalColumn, options).Background ==
                           RGBColor(212, 246, 141);
        EXPECT_EQ(green, page3.Rows[r].NotWorseThanGlobal);
    }
}

TEST_F(CheckTableTest, ColumnColoursAndHull)
{
    CheckTableOptions options;
    // ColourColumns sets a text colour per column. Style row 2 (Rows[1], the first point) is
    // checked across the columns.
    options.ColourColumns = true;
    CheckTableGrid grid = FillLocalTable(list, centre, c, options)[0];
    EXPECT_TRUE(CheckTableCellStyle(0, grid, 2, 0, options).Bold);
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 0, options).Text, clBlack);
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 2, options).Text, clGreen);
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 5, options).Text, clNavy);
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 9, options).Text, clRed);
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 10, options).Text, clBlack);
    // The grid is a copy, so InsideHull can be cleared here without touching c or list.
    grid.Rows[1].InsideHull = false;
    EXPECT_EQ(CheckTableCellStyle(0, grid, 2, 0, options).Background, RGBColor(232, 166, 231));
    // The centre's background stays as in the first test even with its flag cleared.
    grid.Rows[0].InsideHull = false;  // the centre row is never violet
    EXPECT_EQ(CheckTableCellStyle(0, grid, 1, 0, options).Background, RGBColor(255, 255, 0));
}

} // namespace
} // namespace zx::test
