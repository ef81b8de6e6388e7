/*
 * Lays out the printed protocol of a point as named TPrnCells cells on a landscape page measured
 * in cm, then prints it. The helpers work on a selection: they select cells by a name pattern,
 * then set a frame or font on it. Block builds a title row over a split table. The left column
 * holds the epochs and maps. The right column holds the coordinate tables, codes, quadrant and
 * note, with a thick separator between the columns. All of it is stacked in rows of kProtocolRow
 * from y2, which moves down for the title and input block. PrintPointProtocol fills the global
 * protocol texts, lays the page out and prints after the printer check and the dialog.
 */
#include "app/point_protocol_print.h"

#include "app/logic/main_state.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "widgets/prn_cells.h"
#include "widgets/prn_cells_draw.h"
#include "widgets/print_printer.h"

#include <QPageLayout>
#include <QPrinter>

#include <vector>

namespace zx {

namespace {

// The left column, 1 + 13.7, ends at 14.7, where the 0.3 cm wide Oddelovac cell starts; it ends at
// 15, the right column's left edge.
constexpr float kLeftColumn = 1.0f;
constexpr float kRightColumn = 15.0f;
constexpr float kColumnWidth = 13.7f;
constexpr float kTop = 0.75f;
constexpr int kThick = 5;
constexpr int kThin = 1;

constexpr std::uint8_t kBold = FontStyles::Bold, kItalic = FontStyles::Italic, kUnderline = FontStyles::Underline;

// sides is a mask of edges; as Block uses it, 1 is the left edge, 4 the right, 8 the bottom and 15
// all four.
void Frame(TPrnCells& cells, const std::string& pattern, int sides, int width)
{
    cells.SelectCells(pattern);
    cells.SetFrame(sides, clBlack, PenStyle::psSolid, width);
}

void Font(TPrnCells& cells, const std::string& pattern, const char* name, float height, std::uint8_t style)
{
    cells.SelectCells(pattern);
    cells.SetFont(name, clBlack, height, FontStyles(style));
}

// A name with no cell, such as a misspelt name or a row a table never got, is skipped silently
// rather than failing.
void Text(TPrnCells& cells, const std::string& name, const std::string& text)
{
    if (TCell* cell = cells.FindCell(name))
        cell->Text = text;
}

// Cell("Mapy", 2, 3) gives "MapyR2C3", the row 2, column 3 cell of table Mapy.
std::string Cell(const std::string& table, int row, int column)
{
    return table + "R" + std::to_string(row) + "C" + std::to_string(column);
}

// A block: a title row over a table of a header row and body rows; thin
// inner lines, thick left and right edges, a thick bottom when asked.
void Block(TPrnCells& cells, const std::string& name, float left, float top, const std::string& title,
           const std::vector<float>& columns, const std::vector<std::string>& headers,
           const std::vector<std::vector<std::string>>& rows, bool thickBottom)
{
    cells.AddCell(name + "T", left, top, kColumnWidth, kProtocolRow);
    Frame(cells, name + "T", 15, kThick);
    Font(cells, name + "T", "Times New Roman", 0.3f, kBold | kUnderline);
    Text(cells, name + "T", title);

    // One header row plus the body: three map rows give rowCount 4 and a table 4 × 0.43 = 1.72 cm
    // high under the 0.43 cm title.
    const int rowCount = static_cast<int>(rows.size()) + 1;
    cells.AddCell(name, left, top + kProtocolRow, kColumnWidth, rowCount * kProtocolRow);
    cells.SplitCell(name, ColumnWidths(SizeList(columns.begin(), columns.end())),
                    RowHeights{-static_cast<float>(rowCount), kProtocolRow});
    const int columnCount = static_cast<int>(columns.size());
    // Thin lines go on every table cell first; the thick left, right and bottom edges are set
    // after them on the outer cells.
    Frame(cells, name + "R*", 15, kThin);
    Frame(cells, name + "R*C1", 1, kThick);
    Frame(cells, name + "R*C" + std::to_string(columnCount), 4, kThick);
    if (thickBottom)
        Frame(cells, name + "R" + std::to_string(rowCount) + "C*", 8, kThick);
    Font(cells, name + "R*", "Arial", 0.3f, 0);
    Font(cells, name + "R1C*", "Arial", 0.3f, kBold);
    for (int c = 1; c <= columnCount; ++c)
        Text(cells, Cell(name, 1, c), headers[static_cast<std::size_t>(c - 1)]);
    for (int r = 2; r <= rowCount; ++r)
        for (int c = 1; c <= columnCount; ++c) {
            const std::vector<std::string>& row = rows[static_cast<std::size_t>(r - 2)];
            if (static_cast<std::size_t>(c - 1) < row.size())
                Text(cells, Cell(name, r, c), row[static_cast<std::size_t>(c - 1)]);
        }
}

void ShowPrinterError(const std::string& text)
{
    platform::ShowOkMessage(platform::MessageIcon::Critical, "Tisk", text);
}

} // namespace

void LayoutPointProtocol(TPrnCells& cells, const ProtocolPage& page, const ProtocolTexts& lines,
                         const std::string& pointName, bool printTitle, const std::string& title, bool printInputValues)
{
    const float r = kProtocolRow;
    // With both the title and the input block, y1 = 0.75 + 0.5 = 1.25 and y2 = 2.25; without
    // either, both stay 0.75.
    const float y1 = printTitle ? kTop + 0.5f : kTop;
    const float y2 = printInputValues ? y1 + 1.0f : y1;

    // Clearing first lets the same TPrnCells be laid out again for each print without leftover
    // cells.
    cells.Clear();
    cells.SetFont("Arial", clBlack, 0.33f, FontStyles());

    if (printTitle) {
        cells.AddCell("Titul", kLeftColumn, kTop, 29.0f, 0.5f);
        cells.SplitCellRows("Titul", {0.4f, 0.1f});
        Font(cells, "TitulR1", "Times New Roman", 0.4f, kBold);
        Text(cells, "TitulR1", title);
    }

    if (printInputValues) {
        cells.AddCell("Vstup", kLeftColumn, y1, 27.7f, 1.0f);
        cells.SplitCellColumns("Vstup", {7.0f, 3.0f, 17.7f});
        cells.SelectCells("VstupC1");
        cells.SplitCellRows("VstupC1", {0.4f, 0.6f});
        cells.SelectCells("VstupC3");
        cells.SplitCellRows("VstupC3", {0.5f, 0.5f});
        // Thick outline of each column, a thin line between the second and the third.
        for (const char* column : {"VstupC1R*", "VstupC2", "VstupC3R*"})
            Frame(cells, column, 16, kThick);
        Frame(cells, "VstupC2", 4, kThin);
        Frame(cells, "VstupC3R*", 1, kThin);

        Font(cells, "VstupC1R1", "Times New Roman", 0.35f, kBold | kItalic);
        // Alignment applies to the current selection, which the Font call just before left on
        // VstupC1R1.
        cells.SetHorzAlignment(0);
        cells.SetVertAlignment(0);
        Text(cells, "VstupC1R1", " Název bodu:");
        Font(cells, "VstupC1R2", "Arial", 0.35f, kBold);
        Text(cells, "VstupC1R2", pointName);
        Font(cells, "VstupC2", "Arial", 0.35f, kBold | kItalic);
        Text(cells, "VstupC2", "Vstupní hodnoty");
        Font(cells, "VstupC3R*", "Times New Roman", 0.32f, kBold | kItalic);
        Text(cells, "VstupC3R1", lines.ProtocolInputLine);
        Text(cells, "VstupC3R2", lines.ProtocolHeightLine);
    }

    Block(cells, "Epochy", kLeftColumn, y2, "Epocha dat", {4.5f, 4.6f, 4.6f}, {"vstupní", "výstupní", "mapy TopoWGS"},
          {{page.Epochs[0], page.Epochs[1], page.Epochs[2]}}, false);

    std::vector<std::vector<std::string>> mapRows;
    for (const ProtocolMapRow& row : page.MapRows)
        mapRows.push_back({row.Label, row.Designation, row.Z, row.J});
    // Epochy takes three rows (title, header and one body row), so Mapy starts 3 rows below y2.
    Block(cells, "Mapy", kLeftColumn, y2 + 3 * r, page.MapBlockTitle, {3.7f, 6.8f, 1.6f, 1.6f},
          {"Typ mapy", "Označení mapy", "Z [mm]", "J [mm]"}, mapRows, true);

    std::vector<std::vector<std::string>> planeRows;
    for (const ProtocolRow4& row : page.PlaneRows)
        planeRows.push_back({row.Label, row.A, row.B, row.C});
    Block(cells, "Rovinne", kRightColumn, y2, "Rovinné souřadnice", {2.9f, 4.6f, 4.6f, 1.6f},
          {"Systém", "Y [m]", "X [m]", "pás/zóna"}, planeRows, false);
    // MGRS and GEOREF below the plane rows, in two columns.
    cells.AddCell("Kody", kRightColumn, y2 + 12 * r, kColumnWidth, 2 * r);
    cells.SplitCell("Kody", ColumnWidths{2.9f, 10.8f}, RowHeights{-2.0f, r});
    Frame(cells, "KodyR*", 15, kThin);
    Frame(cells, "KodyR*C1", 1, kThick);
    Frame(cells, "KodyR*C2", 4, kThick);
    Font(cells, "KodyR*", "Arial", 0.3f, 0);
    Text(cells, "KodyR1C1", "MGRS");
    Text(cells, "KodyR1C2", page.MgrsText);
    Text(cells, "KodyR2C1", "GEOREF");
    Text(cells, "KodyR2C2", page.GeorefText);

    std::vector<std::vector<std::string>> geoRows;
    for (const ProtocolRow4& row : page.GeographicRows)
        geoRows.push_back({row.Label, row.A, row.B, row.C});
    // The positions below follow the same count: Kody ends at row 16, leaving Geograf four body
    // rows before Vysky at row 20. Vysky's three rows put Geocent at row 23, which leaves it four
    // body rows before Kvadrant at row 29.
    Block(cells, "Geograf", kRightColumn, y2 + 14 * r, "Geografické souřadnice", {2.9f, 3.6f, 3.6f, 3.6f},
          {"Systém", "Zeměpisná šířka", "Zeměpisná délka", "elipsoidická výška [m]"}, geoRows, false);

    Block(cells, "Vysky", kRightColumn, y2 + 20 * r, "Výškové hodnoty", {3.425f, 3.425f, 3.425f, 3.425f},
          {"nadmořská výška [m]", "kvazigeoid CR2005 [m]", "kvazigeoid EGG97 [m]", "geoid EGM2008 [m]"},
          {{page.Heights[0], page.Heights[1], page.Heights[2], page.Heights[3]}}, false);

    std::vector<std::vector<std::string>> xyzRows;
    for (const ProtocolRow4& row : page.GeocentricRows)
        xyzRows.push_back({row.Label, row.A, row.B, row.C});
    Block(cells, "Geocent", kRightColumn, y2 + 23 * r, "Geocentrické pravoúhlé souřadnice", {2.9f, 3.6f, 3.6f, 3.6f},
          {"Elipsoid", "Xh [m]", "Yh [m]", "Zh [m]"}, xyzRows, true);

    cells.AddCell("Kvadrant", kRightColumn, y2 + 29 * r, kColumnWidth, r);
    cells.SplitCellColumns("Kvadrant", {10.1f, 3.6f});
    Frame(cells, "Kvadrant*", 16, kThick);
    Frame(cells, "KvadrantC1", 4, kThin);
    Frame(cells, "KvadrantC2", 1, kThin);
    Font(cells, "KvadrantC1", "Times New Roman", 0.3f, kBold | kUnderline);
    Text(cells, "KvadrantC1", page.KfmeTitle);
    Font(cells, "KvadrantC2", "Arial", 0.3f, 0);
    Text(cells, "KvadrantC2", page.KfmeText);

    // The ten-row note ends at row 40, the height of the separator cell and the offset of the
    // footer.
    cells.AddCell("Poznamka", kRightColumn, y2 + 30 * r, kColumnWidth, 10 * r);
    Frame(cells, "Poznamka", 15, kThick);
    Font(cells, "Poznamka", "Times New Roman", 0.3f, kBold | kItalic);
    cells.SetHorzAlignment(0);
    cells.SetVertAlignment(0);
    Text(cells, "Poznamka", " Poznámka:");

    cells.AddCell("Oddelovac", 14.7f, y2, 0.3f, 40 * r);
    Frame(cells, "Oddelovac", 15, kThick);

    cells.AddCell("Pata", kLeftColumn, y2 + 40 * r + 0.1f, 29.0f, 0.4f);
    Font(cells, "Pata", "Times New Roman", 0.25f, 0);
    cells.SetVertAlignment(0);
    Text(cells, "Pata", page.Footer);
    // Deselect leaves no selection behind for later calls on the same cells.
    cells.Deselect();
}

bool PrintPointProtocol(TPrnCells& cells, PrinterDevice& printer, const ProtocolSources& sources)
{
    // The input lines go into the global protocolTexts first, because the layout below reads them
    // from there.
    BuildProtocolInputText(protocolTexts, ProtocolInput, conversion.InputSystemCode, sources.selectedSmoNomenclature);
    const ProtocolPage page = ComposeProtocolPage(mainState.SheetList, sources.fields, sources.selectedSmoSheet);
    const Settings& s = settings;
    LayoutPointProtocol(cells, page, protocolTexts, mainState.ProtocolPointName, s.PrintProtocolHeader,
                        s.ProtocolTitle, s.PrintInputValues);
    try {
        if (!printer.Installed())
            throw EPrinterError("Není nainstalována žádná tiskárna.");
        // Landscape is set before the dialog, so the dialog starts from it.
        printer.Printer().setPageOrientation(QPageLayout::Landscape);
        if (!platform::ExecutePrintDialog(printer.Printer()))
            return false;
        PrintCells(cells, printer, "Protokol");
    } catch (const EPrinterError& error) {
        ShowPrinterError(error.what());
        return false;
    }
    return true;
}

} // namespace zx
