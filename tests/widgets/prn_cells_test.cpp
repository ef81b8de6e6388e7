/*
 * Exercises the cell container: adding, splitting and removing named cells, pattern selection,
 * per-cell and default attributes, position checks, routing of handler errors, and conversion
 * between measurement units. A split acts on the selection and replaces the split cell with cells
 * named from the given base plus R and C indices, and those cells become the new selection.
 * Several cases check that a refused operation leaves the cell list and stored values as they
 * were.
 */
#include "widgets/prn_cells.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Collects names in selection order, as GetSelectedCell returns them.
std::vector<std::string> SelectedNames(const TPrnCells& cells)
{
    std::vector<std::string> names;
    for (int i = 0; i < cells.SelectedCount(); ++i)
        names.push_back(cells.GetCellName(cells.GetSelectedCell(i)));
    return names;
}

// Collects names in the container's order, which the cases expect to follow order of creation.
std::vector<std::string> AllNames(const TPrnCells& cells)
{
    std::vector<std::string> names;
    for (int i = 0; i < cells.CellCount(); ++i)
        names.push_back(cells.GetCellName(cells.CellAt(i)));
    return names;
}

struct Box {
    float left, top, width, height;
};

// ASSERT_NE returns from this helper only, so a missing name is reported without dereferencing
// null while the calling test goes on.
void ExpectBox(const TPrnCells& cells, const std::string& name, Box box)
{
    const TCell* cell = cells.FindCell(name);
    ASSERT_NE(cell, nullptr) << name;
    // Widths and heights are differences of single-precision edges.
    EXPECT_NEAR(cell->Left(), box.left, 1e-5) << name;
    EXPECT_NEAR(cell->Top(), box.top, 1e-5) << name;
    EXPECT_NEAR(cell->Width(), box.width, 1e-5) << name;
    EXPECT_NEAR(cell->Height(), box.height, 1e-5) << name;
}

TEST(PrnCells, SplitRowsReplacesTheCell)
{
    TPrnCells cells;
    // The split works on Temp0, the cell just added, but names its parts from Block0. The rows 0.4
    // and 0.1 cover the 0.5 height, so the second row starts at 2 + 0.4 = 2.4.
    cells.AddCell("Temp0", 1, 2, 29, 0.5f);
    cells.SplitCellRows("Block0", {0.4f, 0.1f});
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"Block0R1", "Block0R2"}));
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"Block0R1", "Block0R2"}));
    ExpectBox(cells, "Block0R1", {1, 2, 29, 0.4f});
    const TCell* second = cells.FindCell("Block0R2");
    EXPECT_FLOAT_EQ(second->Top(), 2.4f);
    EXPECT_LE(second->Bottom(), 2.5f);  // cut to the parent should the sum pass it
    EXPECT_FLOAT_EQ(second->Width(), 29);
    EXPECT_EQ(cells.FindCell("Temp0"), nullptr);
}

TEST(PrnCells, SplitColumnsAndGrids)
{
    TPrnCells cells;
    // Columns 7, 3 and 17.7 laid from left 1 give edges 1, 8, 11 and 28.7, which is exactly the
    // 27.7 width.
    cells.AddCell("Temp", 1, 5, 27.7f, 1);
    cells.SplitCellColumns("BlockI1", {7, 3, 17.7f});
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"BlockI1C1", "BlockI1C2", "BlockI1C3"}));
    ExpectBox(cells, "BlockI1C2", {8, 5, 3, 1});
    ExpectBox(cells, "BlockI1C3", {11, 5, 17.7f, 1});

    const float h = 0.45f;
    // In {−2, h} the marker makes two rows of h, filling the 2h height, so R2C2 starts at 2 + 4.5
    // = 6.5 across and 10 + h down. After a grid split the selection runs row by row.
    cells.AddCell("Cells102", 2, 10, 13.7f, 2 * h);
    cells.SplitCell("Cells102", ColumnWidths{4.5f, 4.6f, 4.6f}, RowHeights{-2, h});
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"Cells102R1C1", "Cells102R1C2", "Cells102R1C3",
                                                              "Cells102R2C1", "Cells102R2C2", "Cells102R2C3"}));
    ExpectBox(cells, "Cells102R2C2", {6.5f, 10 + h, 4.6f, h});
    // The star stands for any run of characters, so R*C1 picks the first column of both rows and
    // R2* picks the whole second row.
    cells.SelectCells("Cells102R*C1");
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"Cells102R1C1", "Cells102R2C1"}));
    cells.SelectCells("Cells102R2*");
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"Cells102R2C1", "Cells102R2C2", "Cells102R2C3"}));
}

TEST(PrnCells, SplitCutsAtTheParentEdges)
{
    TPrnCells cells;
    cells.AddCell("P", 0, 0, 10, 4);
    // Columns add up to 12 and rows to 6: each row ends with a cut cell, and
    // no row is made below the parent's bottom.
    cells.SplitCell("Q", ColumnWidths{4, 4, 4}, RowHeights{3, 3, 3});
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"QR1C1", "QR1C2", "QR1C3", "QR2C1", "QR2C2", "QR2C3"}));
    ExpectBox(cells, "QR1C3", {8, 0, 2, 3});
    ExpectBox(cells, "QR2C1", {0, 3, 4, 1});

    // A row that fills the width early ends there: no cell past the edge.
    cells.Clear();
    cells.AddCell("P", 0, 0, 10, 1);
    // The first two 6-wide columns already reach 12 > 10, so CC2 is cut to width 4 and CC3 is
    // never made.
    cells.SplitCellColumns("C", {6, 6, 6});
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"CC1", "CC2"}));
    ExpectBox(cells, "CC2", {6, 0, 4, 1});
}

TEST(PrnCells, SplitInFractionsOfTheCell)
{
    TPrnCells cells;
    // In percentage mode split sizes are fractions of the parent. Half of the 0.5 width is 0.25,
    // so CC2 starts at 0.1 + 0.25 = 0.35.
    cells.SetMeasurement(TMeasurement::mtPercentage, PrinterMetrics{});
    cells.AddCell("P", 0.1f, 0.2f, 0.5f, 0.4f);
    cells.SplitCellColumns("C", {0.5f, 0.5f});
    ExpectBox(cells, "CC1", {0.1f, 0.2f, 0.25f, 0.4f});
    ExpectBox(cells, "CC2", {0.35f, 0.2f, 0.25f, 0.4f});
}

TEST(PrnCells, FailedSplitKeepsTheParent)
{
    TPrnCells cells;
    cells.AddCell("Taken", 0, 5, 1, 1);
    cells.AddCell("P", 0, 0, 4, 2);
    EXPECT_THROW(cells.SplitCellRows("Taken", {1}), ECellError);  // a single row keeps the bare name
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"Taken", "P"}));

    // TR2 exists before the three-row split of P under base T, so the split clashes on its second
    // name. It throws, P stays, TR1 is removed again and the selection ends empty.
    cells.AddCell("TR2", 9, 9, 1, 1);
    cells.SelectCells("P");
    EXPECT_THROW(cells.SplitCellRows("T", {0.5f, 0.5f, 0.5f}), ECellError);
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"Taken", "P", "TR2"})) << "TR1 made before the clash is gone";
    EXPECT_EQ(cells.SelectedCount(), 0);

    cells.Deselect();
    EXPECT_THROW(cells.SplitCell("X", ColumnWidths{1}, RowHeights{1}), ECellError);  // nothing selected
    EXPECT_EQ(cells.CellCount(), 3);
}

TEST(PrnCells, SelectionPatterns)
{
    TPrnCells cells;
    // Creation order is B, A, AB, C. The expected lists show that semicolon-separated patterns
    // select in pattern order, that cells within one pattern come in creation order, and that a
    // cell matched twice appears once. "**" and the lower-case "a" match nothing.
    for (const char* name : {"B", "A", "AB", "C"})
        cells.CreateCell(name, 0, 0, 1, 1);
    struct Case {
        const char* patterns;
        std::vector<std::string> selected;
    } const cases[] = {
        {"A;B", {"A", "B"}},
        {"B;A", {"B", "A"}},
        {"A*;B", {"A", "AB", "B"}},
        {"*B;A*", {"B", "AB", "A"}},  // a cell already selected keeps its place
        {"*", {"B", "A", "AB", "C"}},
        {"**", {}},
        {"a", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // SelectCells returns the first selected cell, which must equal GetSelectedCell(0) also
        // when nothing matched.
        const TCell* first = cells.SelectCells(c.patterns);
        EXPECT_EQ(SelectedNames(cells), c.selected) << c.patterns;
        EXPECT_EQ(first, cells.GetSelectedCell(0)) << c.patterns;
    }
    // An index outside 0 to SelectedCount − 1 gives null rather than throwing.
    EXPECT_EQ(cells.GetSelectedCell(-1), nullptr);
    cells.SelectCells("*");
    EXPECT_EQ(cells.GetSelectedCell(4), nullptr);
    // Deselect with a cell drops just that cell, and SelectCell with true replaces the whole
    // selection by C.
    cells.Deselect(cells.FindCell("A"));
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"B", "AB", "C"}));
    cells.SelectCell(cells.FindCell("C"), true);
    EXPECT_EQ(SelectedNames(cells), (std::vector<std::string>{"C"}));
}

TEST(PrnCells, NamesAndOwnershipErrors)
{
    TPrnCells cells;
    cells.AddCell("Block0", 0, 0, 1, 1);
    // Name uniqueness ignores case, so BLOCK0 clashes with Block0 even though selection patterns
    // are case-sensitive. The message quotes the rejected spelling.
    try {
        cells.CreateCell("BLOCK0", 0, 0, 1, 1);
        FAIL() << "a name differing only in case was taken";
    } catch (const ECellError& error) {
        EXPECT_STREQ(error.what(), "Cell \"BLOCK0\" already exists");
    }
    TPrnCells other;
    TCell* foreign = other.AddCell("X", 0, 0, 1, 1);
    // A cell owned by another container is refused by name lookup and by deletion. The refused
    // deletion leaves the other container's cell in place.
    EXPECT_THROW(cells.GetCellName(foreign), ECellError);
    EXPECT_THROW(cells.DeleteCell(foreign), ECellError);
    EXPECT_EQ(other.CellCount(), 1);
}

TEST(PrnCells, PositionChecks)
{
    TPrnCells cells;
    TCell* cell = cells.AddCell("Box", 1, 1, 2, 2);
    struct Case {
        // A member pointer lets one loop drive all six setters. Left and top may not pass the
        // right and bottom edges (3.5 > 3), right and bottom may not fall before left and top (0.5
        // < 1), and sizes may not be negative.
        void (TCell::*setter)(float);
        float value;
        const char* message;
    } const cases[] = {
        {&TCell::SetLeft, 3.5f, "Invalid property error - Box.Left"},
        {&TCell::SetTop, 3.5f, "Invalid property error - Box.Top"},
        {&TCell::SetRight, 0.5f, "Invalid property error - Box.Right"},
        {&TCell::SetBottom, 0.5f, "Invalid property error - Box.Bottom"},
        {&TCell::SetWidth, -1, "Invalid property error - Box.Width"},
        {&TCell::SetHeight, -0.1f, "Invalid property error - Box.Height"},
    };
    for (const Case& c : cases) {
        try {
            (cell->*c.setter)(c.value);
            ADD_FAILURE() << c.message << " was taken";
        } catch (const ECellError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        ExpectBox(cells, "Box", {1, 1, 2, 2});  // a refused value is not stored
    }
    cell->SetLeft(3);  // touching the right edge is allowed
    EXPECT_FLOAT_EQ(cell->Width(), 0);

    // A refused size at creation leaves the cell with its left and top.
    EXPECT_THROW(cells.CreateCell("Bad", 4, 5, -1, 1), ECellError);
    // CreateCell throws on the negative width, yet the cell is still registered and can be found.
    ASSERT_NE(cells.FindCell("Bad"), nullptr);
    EXPECT_FLOAT_EQ(cells.FindCell("Bad")->Left(), 4);

    TPrnCells pixels;
    // In pixel mode coordinates are truncated to whole pixels, so 10.7 and 20.9 store as 10 and
    // 20.
    pixels.SetMeasurement(TMeasurement::mtPixels, PrinterMetrics{});
    TCell* p = pixels.AddCell("P", 10.7f, 20.9f, 5.9f, 5);
    EXPECT_FLOAT_EQ(p->Left(), 10);
    EXPECT_FLOAT_EQ(p->Top(), 20);
    EXPECT_FLOAT_EQ(p->Right(), 15);  // 10 + 5.9 truncated
}

TEST(PrnCells, AttributesGoToSelectionOrDefaults)
{
    TPrnCells cells;
    // With nothing selected these calls set the defaults that AddCell copies into A, and frame
    // mask 16 reaches all four sides of the default frame.
    cells.SetFont("Times New Roman With A Very Long Family Name", clRed, -0.3f, FontStyles(FontStyles::Bold));
    cells.SetHorzAlignment(0);
    cells.SetVertAlignment(2);
    cells.SetFrame(16, clBlue, PenStyle::psSolid, 3);
    TCell* a = cells.AddCell("A", 0, 0, 1, 1);
    EXPECT_EQ(a->Font.Name, "Times New Roman With A Very Lon");  // 31 characters
    EXPECT_EQ(a->Font.Color, clRed);
    EXPECT_FLOAT_EQ(a->Font.Height, -0.3f);
    EXPECT_TRUE(a->Font.Style.Has(FontStyles::Bold));
    EXPECT_EQ(a->HorzAlignment, 0);
    EXPECT_EQ(a->VertAlignment, 2);
    for (const CellFrame& frame : a->Frames)
        EXPECT_EQ(frame, (CellFrame{clBlue, 3, PenStyle::psSolid}));

    cells.CreateCell("B", 1, 0, 1, 1);
    cells.CreateCell("C", 2, 0, 1, 1);
    cells.SelectCells("A;B;C");
    // Texts go to the selected cells in selection order, and two texts for three cells leave C
    // empty.
    cells.SetCellTexts({"x", "y"});
    EXPECT_EQ(cells.FindCell("B")->Text, "y");
    EXPECT_EQ(cells.FindCell("C")->Text, "");
    // With cells selected, the alignment goes to those cells and the default stays 0.
    cells.SetHorzAlignment(1);
    EXPECT_EQ(cells.FindCell("C")->HorzAlignment, 1);
    EXPECT_EQ(cells.DefaultHorzAlignment(), 0) << "defaults stay while cells are selected";

    // Clear empties cells and selection and restores the defaults: centred alignment (codes 2 and
    // 1), the default Arial font, and clear black frames of width 1.
    cells.Clear();
    EXPECT_EQ(cells.CellCount(), 0);
    EXPECT_EQ(cells.SelectedCount(), 0);
    EXPECT_EQ(cells.DefaultHorzAlignment(), 2);
    EXPECT_EQ(cells.DefaultVertAlignment(), 1);
    EXPECT_EQ(cells.DefaultFont(), CellFont{});
    EXPECT_EQ(cells.DefaultFont().Name, "Arial");
    EXPECT_EQ(cells.DefaultFrames()[CellSide::Top], (CellFrame{clBlack, 1, PenStyle::psClear}));
}

TEST(PrnCells, FrameSidesAndOutline)
{
    TPrnCells cells;
    cells.AddCell("G", 0, 0, 3, 2);
    cells.SplitCell("G", ColumnWidths{1, 1, 1}, RowHeights{1, 1});
    // Mask 16 on the six selected cells frames the outline of the selection, with thick outer
    // sides and clear inner sides. Mask 1 | 8 then sets only the left and bottom of GR1C2 and
    // keeps its thick top.
    cells.SetFrame(16, clBlack, PenStyle::psSolid, 5);
    const CellFrame thick{clBlack, 5, PenStyle::psSolid};
    const CellFrame none{clBlack, 1, PenStyle::psClear};
    struct Case {
        const char* name;
        CellFrames frames;  // left, top, right, bottom
    } const outline[] = {
        {"GR1C1", {thick, thick, none, none}}, {"GR1C2", {none, thick, none, none}}, {"GR1C3", {none, thick, thick, none}},
        {"GR2C1", {thick, none, none, thick}}, {"GR2C2", {none, none, none, thick}}, {"GR2C3", {none, none, thick, thick}},
    };
    for (const Case& c : outline)
        EXPECT_EQ(cells.FindCell(c.name)->Frames, c.frames) << c.name;

    cells.SelectCells("GR1C2");
    cells.SetFrame(1 | 8, clRed, PenStyle::psDot, 1);
    const CellFrame dotted{clRed, 1, PenStyle::psDot};
    EXPECT_EQ(cells.FindCell("GR1C2")->Frames, (CellFrames{dotted, thick, none, dotted}));
}

TEST(PrnCells, AddCellEventErrorsDoNotStopTheLayout)
{
    TPrnCells cells;
    std::vector<std::string> seen, reported;
    // OnAddCell throws on every call, and each error goes to HandleException while the layout goes
    // on. So P and both columns are seen, three errors are reported, and P is still replaced by
    // its columns.
    cells.OnAddCell = [&](TCell& cell) {
        seen.push_back(cells.GetCellName(&cell));
        throw std::runtime_error("handler failed");
    };
    cells.HandleException = [&](const std::exception& e) { reported.push_back(e.what()); };
    cells.AddCell("P", 0, 0, 2, 1);
    cells.SplitCellColumns("C", {1, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"P", "CC1", "CC2"}));
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(AllNames(cells), (std::vector<std::string>{"CC1", "CC2"}));
}

TEST(PrnCells, MeasurementConvertsCellsAndPrintPlan)
{
    // The metrics act as 600 dpi across and 300 down on a 4961 × 3508 page. Percentages divide by
    // the extent less one, so 1 inch is 600 / 4960 across and 300 / 3507 down.
    const PrinterMetrics printer{600, 300, 4961, 3508};
    TPrnCells cells;
    cells.SetFont("Arial", clBlack, -0.254f, FontStyles());  // default of new cells: not converted later
    TCell* cell = cells.AddCell("A", 2.54f, 2.54f, 5.08f, 1.27f);
    // Switching to inches converts the existing cell and its font: 2.54 cm becomes 1 inch, 1.27 cm
    // becomes 0.5 inch, and −0.254 cm becomes −0.1 inch.
    cells.SetMeasurement(TMeasurement::mtInches, printer);
    EXPECT_FLOAT_EQ(cell->Left(), 1);
    EXPECT_FLOAT_EQ(cell->Right(), 3);
    EXPECT_FLOAT_EQ(cell->Bottom(), 1.5f);
    EXPECT_FLOAT_EQ(cell->Font.Height, -0.1f);

    // The cell is 0.5 inch, or 150 pixels down at 300 dpi, and the font is 0.1 inch, or 30 pixels,
    // so 30 / 150 gives 0.2.
    cells.SetMeasurement(TMeasurement::mtPercentage, printer);
    EXPECT_FLOAT_EQ(cell->Left(), 600.0f / 4960);
    EXPECT_FLOAT_EQ(cell->Top(), 300.0f / 3507);
    // The font height becomes a fraction of the cell's height.
    EXPECT_NEAR(cell->Font.Height, -0.2f, 1e-6);

    // The plan maps cells to printer pixels: right 3 in × 600 = 1800, bottom 1.5 in × 300 = 450,
    // and a font of −30 pixels.
    const std::vector<PrintedCell> plan = cells.PrintPlan(printer);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].Rect, (PixelRect{600, 300, 1800, 450}));
    EXPECT_EQ(plan[0].FontHeightPixels, -30);

    // Returning to centimetres restores the original values, and the pixel plan is unchanged.
    cells.SetMeasurement(TMeasurement::mtCentimeters, printer);
    EXPECT_FLOAT_EQ(cell->Left(), 2.54f);
    EXPECT_NEAR(cell->Font.Height, -0.254f, 1e-6);
    EXPECT_FLOAT_EQ(cells.DefaultFont().Height, -0.254f);
    EXPECT_EQ(cells.PrintPlan(printer)[0].Rect, (PixelRect{600, 300, 1800, 450}));
}

} // namespace
} // namespace zx
