/*
 * Tests the point protocol in two steps. LayoutPointProtocol fills a TPrnCells with named cells,
 * and the tests look up each cell's place, text and frames by name. PrintPointProtocol prints the
 * protocol on a PDF printer device after the FakePlatform's print dialog, with its input line
 * built from the globals the test sets. Page sizes read back from the PDF show what was printed.
 */
#include "app/point_protocol_print.h"

#include "app/logic/main_state.h"
#include "app/logic/protocol_input.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/print_test_pdf.h"
#include "widgets/prn_cells.h"
#include "widgets/print_printer.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// The printing test sets several of these globals, which must not reach later tests.
class PointProtocolPrint : public test::StateResetTest<settings, conversion, mainState, ProtocolInput, protocolTexts> {
protected:
    test::FakePlatform platform;
};

TEST_F(PointProtocolPrint, BlocksStartAtTheTopWithoutTitleAndInput)
{
    TPrnCells cells;
    // With no title and no input rows, every block starts at the top margin, 0.75.
    LayoutPointProtocol(cells, ProtocolPage{}, ProtocolTexts{}, "", false, "", false);
    for (const char* name : {"EpochyT", "RovinneT", "Oddelovac"}) {
        ASSERT_NE(cells.FindCell(name), nullptr) << name;
        EXPECT_FLOAT_EQ(cells.FindCell(name)->Top(), 0.75f) << name;
    }
    EXPECT_EQ(cells.FindCell("TitulR1"), nullptr);
    EXPECT_EQ(cells.FindCell("VstupC2"), nullptr);
}

TEST_F(PointProtocolPrint, PageGeometryWithTitleAndInput)
{
    ProtocolPage page;
    page.MapRows[13] = {"Topo 1:100000 [WGS84]", "mimo rozsah map", "", ""};
    page.KfmeText = "5952/b1D";
    ProtocolTexts lines{"Rovinné souřadnice S-JTSK/05: ", "nadmořská výška Bpv: 300 [m]"};
    TPrnCells cells;
    LayoutPointProtocol(cells, page, lines, "Bod 7", true, "PROTOKOL PŘEVODU", true);

    // This is where the blocks start below the title and input. The title is at 0.75 and the input
    // rows run from 1.25, the last one ending at 1.75 + 0.5, so 0.75 + 0.5 + 1.0 = 2.25.
    const float y2 = 0.75f + 0.5f + 1.0f;
    struct Place {
        const char* name;
        float left, top, width, height;
    };
    // Rows are counted in kProtocolRow. The map block's row 36 lies 39 rows below the start, and
    // the separator spans 40 rows. The four height columns are 3.425 wide each, so column 4 begins
    // at 15 + 3 × 3.425 = 25.275.
    const Place places[] = {
        {"TitulR1", 1.0f, 0.75f, 29.0f, 0.4f},
        {"VstupC1R1", 1.0f, 1.25f, 7.0f, 0.4f},
        {"VstupC3R2", 11.0f, 1.75f, 17.7f, 0.5f},
        {"EpochyT", 1.0f, y2, 13.7f, kProtocolRow},
        {"MapyT", 1.0f, y2 + 3 * kProtocolRow, 13.7f, kProtocolRow},
        {"MapyR36C4", 13.1f, y2 + 39 * kProtocolRow, 1.6f, kProtocolRow},
        {"RovinneR11C1", 15.0f, y2 + 11 * kProtocolRow, 2.9f, kProtocolRow},
        {"KodyR2C2", 17.9f, y2 + 13 * kProtocolRow, 10.8f, kProtocolRow},
        {"GeografT", 15.0f, y2 + 14 * kProtocolRow, 13.7f, kProtocolRow},
        {"VyskyR2C4", 15.0f + 3 * 3.425f, y2 + 22 * kProtocolRow, 3.425f, kProtocolRow},
        {"GeocentR5C1", 15.0f, y2 + 28 * kProtocolRow, 2.9f, kProtocolRow},
        {"KvadrantC2", 25.1f, y2 + 29 * kProtocolRow, 3.6f, kProtocolRow},
        {"Poznamka", 15.0f, y2 + 30 * kProtocolRow, 13.7f, 10 * kProtocolRow},
        {"Oddelovac", 14.7f, y2, 0.3f, 40 * kProtocolRow},
        {"Pata", 1.0f, y2 + 40 * kProtocolRow + 0.1f, 29.0f, 0.4f},
    };
    // ASSERT stops the loop at a missing name before the null cell is dereferenced.
    for (const Place& p : places) {
        const TCell* cell = cells.FindCell(p.name);
        ASSERT_NE(cell, nullptr) << p.name;
        EXPECT_NEAR(cell->Left(), p.left, 1e-4) << p.name;
        EXPECT_NEAR(cell->Top(), p.top, 1e-4) << p.name;
        EXPECT_NEAR(cell->Width(), p.width, 1e-4) << p.name;
        EXPECT_NEAR(cell->Height(), p.height, 1e-4) << p.name;
    }
    EXPECT_EQ(cells.FindCell("TitulR1")->Text, "PROTOKOL PŘEVODU");
    EXPECT_EQ(cells.FindCell("VstupC1R2")->Text, "Bod 7");
    EXPECT_EQ(cells.FindCell("VstupC3R1")->Text, "Rovinné souřadnice S-JTSK/05: ");
    // The MapRows entry at index 13 comes out in map row 15.
    EXPECT_EQ(cells.FindCell("MapyR15C2")->Text, "mimo rozsah map");
    EXPECT_EQ(cells.FindCell("MapyR1C3")->Text, "Z [mm]");
    EXPECT_EQ(cells.FindCell("KvadrantC2")->Text, "5952/b1D");

    // Thick outline, thin inner lines, a thick bottom under the last map row.
    const TCell& lastMap = *cells.FindCell("MapyR36C2");
    // Width 5 is the thick outline and 1 is the thin inner line.
    EXPECT_EQ(lastMap.Frames[CellSide::Bottom].Width, 5);
    EXPECT_EQ(lastMap.Frames[CellSide::Left].Width, 1);
    EXPECT_EQ(cells.FindCell("MapyR20C1")->Frames[CellSide::Left].Width, 5);
    EXPECT_EQ(cells.FindCell("MapyR20C4")->Frames[CellSide::Right].Width, 5);
    EXPECT_EQ(cells.FindCell("VstupC3R1")->Frames[CellSide::Left].Width, 1);
    EXPECT_EQ(cells.FindCell("VstupC3R1")->Frames[CellSide::Bottom].Style, PenStyle::psClear);
    EXPECT_EQ(cells.FindCell("TitulR1")->Frames[CellSide::Top].Style, PenStyle::psClear);
}

TEST_F(PointProtocolPrint, PrintsOneLandscapePageAfterTheDialog)
{
    test::TempDir dir;
    const QString file = QString::fromStdString(dir.file("protocol.pdf").string());
    // The input line checked below is built from these: the two coordinate texts appear as Y and X
    // after the S-JTSK/05 label.
    conversion.InputSystemCode = 29;
    ProtocolInput.CoordText1 = "743000";
    ProtocolInput.CoordText2 = "1043000";
    ProtocolInput.Jtsk05 = true;
    mainState.ProtocolPointName = "Bod 1";
    {
        PdfPrinterDevice printer(file, 300);
        TPrnCells cells;
        EXPECT_TRUE(PrintPointProtocol(cells, printer, ProtocolSources{}));
        EXPECT_EQ(cells.FindCell("VstupC3R1")->Text, "Rovinné souřadnice S-JTSK/05:   Y=743000 [m]  X=1043000 [m]");
    }
    EXPECT_EQ(platform.printDialog.shown, 1);
    const std::vector<QSizeF> pages = test::PdfPageSizes(file);
    ASSERT_EQ(pages.size(), 1u);
    // Wider than tall: a landscape page.
    EXPECT_GT(pages[0].width(), pages[0].height());
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

TEST_F(PointProtocolPrint, CancelledDialogPrintsNothing)
{
    test::TempDir dir;
    const QString file = QString::fromStdString(dir.file("protocol.pdf").string());
    // The print dialog is refused, so PrintPointProtocol returns false and the PDF holds no page.
    platform.printDialog.confirms = false;
    {
        PdfPrinterDevice printer(file, 300);
        TPrnCells cells;
        EXPECT_FALSE(PrintPointProtocol(cells, printer, ProtocolSources{}));
    }
    EXPECT_TRUE(test::PdfPageSizes(file).empty());
}

} // namespace
} // namespace zx
