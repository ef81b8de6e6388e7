// One value, one text: the main window's result fields, the printed protocol,
// the single-result save and the batch files, the GPX, G7T and shapefile
// exports round a value alike, whatever format each writes it in.

#include "app/logic/main_state.h"
#include "app/logic/point_protocol.h"
#include "app/logic/result_texts.h"
#include "app/point_protocol_print.h"
#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/output_sink.h"
#include "batch/point_writers.h"
#include "batch/shp_export.h"
#include "batch/single_result.h"
#include "core/computed_points.h"
#include "core/conversion_state.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "tests/app/form1_fixture.h"
#include "tests/support/conversion_reset.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/page_control98.h"
#include "widgets/prn_cells.h"
#include "widgets/print_printer.h"
#include "widgets/um_edit.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zx::test {
namespace {

// A value just beside a tie of its last shown decimal, as the conversion
// keeps it in a long double: its nearest double lies on the other side of the
// tie, so a text made through that double would round the other way.
struct Tie {
    // Number of decimals the text keeps. For example, 742544.85 at one decimal must show 742544.9,
    // so the long double lies above the tie and its double lies below it.
    int decimals;
    // Given as text and parsed by strtold, so the value never passes through a double literal on
    // the way in.
    const char* value;  // read as a long double
    const char* shown;
};

// strtold keeps full long double precision; a malformed text would give 0, and the premise check
// below would then fail.
long double Read(const Tie& tie) { return std::strtold(tie.value, nullptr); }

// The premise of every case: through a double the text would differ.
void ExpectDoubleRoundsTheOtherWay(const Tie& tie)
{
    const long double value = Read(tie);
    // The value is rounded once as kept and once after narrowing to double. Equal texts would mean
    // the case tests nothing, as on a platform whose long double is no wider than double.
    ASSERT_NE(FormatFixed(value, 0, tie.decimals),
              FormatFixed(static_cast<long double>(static_cast<double>(value)), 0, tie.decimals))
        << tie.value;
}

// All shared states are reset before and after each test, so decimals and values set by one case
// never reach the next.
class ShownValueTexts : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll()
    {
        ResetConversionStates();
        ResetStates(mainState, conversionParams, batchRun);
    }

    static void UseFormat(int format)
    {
        // Format 2 writes separated items, as the A;...; lines below show, and format 6 writes GPX
        // with its lat attribute and elevation element.
        conversionParams.OutputFormat = format;
        // The expected lines are matched with semicolons between items, so the separator must be
        // this one.
        conversionParams.OutputSeparatorKind = 3;  // ";"
        ConfirmConversionParams(conversionParams);
    }

    // What the single-result save and the batch write for the shown point.
    std::string Written(int format)
    {
        UseFormat(format);
        MemorySink sink;
        // The point is always named A and takes its Y and X from the main window's current S-JTSK
        // values. A test therefore sets those, or the conversion results it wants written.
        WriteConvertedPoint(sink, sheets, "A", mainState.CurrentJtskY, mainState.CurrentJtskX);
        return sink.text;
    }

    // Starts empty; the heights test copies the main window's sheet list into it so that the
    // protocol and the items see the same readings.
    SheetListArray sheets{};
    FakePlatform platform;
};

TEST_F(ShownValueTexts, PlaneCoordinatesAgreeInWindowProtocolAndFiles)
{
    // Ties in both directions: 742544.85 at one decimal shows 742544.9 (rounded up), while
    // 1043210.15 shows 1043210.1 (rounded down). The decimals run from 0 to 5.
    const Tie ties[] = {
        {0, "742544.50000000000004", "742545"},
        {1, "742544.85", "742544.9"},
        {1, "1043210.15", "1043210.1"},
        {2, "742544.005", "742544.00"},
        {3, "742544.0085", "742544.009"},
        {4, "1043210.00005", "1043210.0000"},
        {5, "742544.000005", "742544.00000"},
    };
    // Every plane system and zone of the results, with the output items that write them.
    long double* const planeValues[] = {
        &mainState.CurrentJtskY,       &mainState.CurrentJtskX,       &conversion.Jtsk05Y,
        &conversion.Jtsk05X,           &conversion.S42Y,              &conversion.S42X,
        &conversion.S42Zone3Y,         &conversion.S42Zone3X,         &conversion.UtmEast,
        &conversion.UtmNorth,          &conversion.UtmZone33East,     &conversion.UtmZone33North,
        &conversion.EtrsLaeaNorth,     &conversion.EtrsLaeaEast,      &conversion.EtrsLccNorth,
        &conversion.EtrsLccEast,       &conversion.EtrsTmEast,        &conversion.EtrsTmNorth,
        &conversion.EtrsTmZone33East,  &conversion.EtrsTmZone33North,
    };
    // Output item numbers that write plane coordinates; ItemValues gives each item's two texts.
    const int planeItems[] = {29, 31, 32, 33, 34, 46, 47, 48, 49};
    for (const Tie& tie : ties) {
        SCOPED_TRACE(testing::Message() << tie.value << " with " << tie.decimals << " decimals");
        ExpectDoubleRoundsTheOtherWay(tie);
        // Every plane value gets the same tie, so any field, row or item that rounds through a
        // double shows the other text.
        settings.PlaneDecimals = tie.decimals;
        for (long double* v : planeValues)
            *v = Read(tie);

        std::vector<std::string> window;
        // The system and zone options are turned off and then on, and the same twelve fields are
        // collected under both settings.
        for (const bool otherZones : {false, true}) {
            ResultOptions options;
            options.Jtsk05 = options.S42Zone3 = options.UtmZone33 = options.EtrsZone33 = otherZones;
            const PlaneResultTexts t = FormatPlaneResults(options);
            window.insert(window.end(), {t.Edit4, t.Edit5, t.Edit10, t.Edit11, t.Edit35, t.Edit36, t.Edit38,
                                         t.Edit39, t.Edit41, t.Edit42, t.Edit43, t.Edit44});
        }
        // The first window text is kept untrimmed because the protocol rows must equal the field
        // character for character, padding included.
        const std::string field = window.front();
        for (const std::string& text : window)
            EXPECT_EQ(TrimBlanks(text), tie.shown);

        // The protocol is composed with no extra fields and an empty text; both columns of every
        // plane row must equal the window field.
        const ProtocolPage page = ComposeProtocolPage(sheets, {}, "");
        for (const ProtocolRow4& row : page.PlaneRows) {
            EXPECT_EQ(row.A, field) << row.Label;
            EXPECT_EQ(row.B, field) << row.Label;
        }

        for (int item : planeItems) {
            const ItemValueList values = ItemValues(item, sheets, mainState.CurrentJtskY, mainState.CurrentJtskX,
                                                    ValueMode::Trimmed);
            // Both values of each item are the same tie, so both must give the shown text.
            EXPECT_EQ(values[0], tie.shown) << "item " << item;
            EXPECT_EQ(values[1], tie.shown) << "item " << item;
            // The fixed-length line keeps its own 3 decimals, rounded the same way.
            if (tie.decimals == 3) {
                EXPECT_EQ(ItemValues(item, sheets, mainState.CurrentJtskY, mainState.CurrentJtskX,
                                     ValueMode::Fixed)[0],
                          tie.shown)
                    << "item " << item;
            }
        }
        // Format 2 writes the name first and then the two coordinates, so the line must begin
        // A;shown;shown;.
        const std::string line = Written(2);
        EXPECT_TRUE(line.starts_with(std::string("A;") + tie.shown + ";" + tie.shown + ";")) << line;
    }
}

TEST_F(ShownValueTexts, DecimalDegreesAgreeInWindowAndFiles)
{
    // The last row covers the 9 decimals that GPX writes: 49.0000000005 lies below its tie and
    // shows 49.000000000, where the double would give 49.000000001.
    const Tie ties[] = {
        {2, "49.015", "49.01"},
        {3, "49.0035", "49.003"},
        {4, "14.00025", "14.0003"},
        {5, "49.000015", "49.00002"},
        {6, "49.0000005", "49.000001"},
        {7, "49.00000005", "49.0000001"},
        {8, "49.000000005", "49.00000001"},
        {9, "49.0000000005", "49.000000000"},
    };
    for (const Tie& tie : ties) {
        SCOPED_TRACE(testing::Message() << tie.value << " with " << tie.decimals << " decimals");
        ExpectDoubleRoundsTheOtherWay(tie);
        settings.GeoDecimals = tie.decimals;
        // Only the WGS84 latitude is set; the test expects it in Edit21 of geographic output 1 and
        // as item 37.
        conversion.Wgs84Latitude = Read(tie);
        EXPECT_EQ(TrimBlanks(FormatGeographic(1).Edit21), tie.shown);

        // Degrees as decimals rather than degrees, minutes and seconds, so item 37 can be compared
        // with the window's text.
        conversionParams.OutputAnglesDms = false;
        EXPECT_EQ(ItemValues(37, sheets, 0.0L, 0.0L, ValueMode::Trimmed)[0], tie.shown);
        // GPX always writes 9 decimals.
        if (tie.decimals == 9) {
            // The lat attribute is checked only in the 9-decimal case, since that is the only
            // precision it is written with.
            EXPECT_NE(Written(6).find(std::string("lat=\"") + tie.shown + "\""), std::string::npos);
        }
    }
}

TEST_F(ShownValueTexts, HeightsReadingsAndEpochsAgreeInWindowProtocolAndFiles)
{
    // Each quantity gets a tie at the decimals its own fields use: three for heights and the
    // geoid, two for map readings and the epoch.
    const Tie height{3, "312.0005", "312.001"};
    const Tie geoid{3, "45.0035", "45.003"};
    const Tie readingZ{2, "491.005", "491.01"};
    const Tie readingJ{2, "174.005", "174.01"};
    const Tie epoch{2, "2026.065", "2026.06"};
    for (const Tie& tie : {height, geoid, readingZ, readingJ, epoch})
        ExpectDoubleRoundsTheOtherWay(tie);
    conversion.PointHeight = Read(height);
    conversion.GeoidEgm2008 = Read(geoid);
    settings.InputEpoch = Read(epoch);
    settings.InputEpochText = "25.1.2026";
    reclist& zm10 = mainState.SheetList[5];  // read by the window's sheet list
    // The single entry sits at index 1, so the name and reading arrays are read from 1 up to
    // Count.
    zm10.Count = 1;
    zm10.Names[1] = "12-24-05";
    zm10.Z2[1] = Read(readingZ);
    zm10.J2[1] = Read(readingJ);
    sheets = mainState.SheetList;

    const HeightTexts heights = FormatHeights();
    EXPECT_EQ(TrimBlanks(heights.Edit17), height.shown);
    EXPECT_EQ(TrimBlanks(heights.Edit53), geoid.shown);
    EXPECT_EQ(TrimBlanks(FormatEpochs().Edit34), epoch.shown);
    const std::vector<std::string> rows = SheetListRows();
    ASSERT_EQ(rows.size(), 1u);
    // substr(27) skips the name part of the row. The two readings follow it, each led by two
    // blanks.
    EXPECT_EQ(rows[0].substr(27), std::string("  ") + readingZ.shown + "  " + readingJ.shown);

    const ProtocolPage page = ComposeProtocolPage(sheets, {}, "");
    // The same map series appears as protocol row 4 here and as item 5 below.
    EXPECT_EQ(page.MapRows[4].Z, std::string("  ") + readingZ.shown);
    EXPECT_EQ(page.MapRows[4].J, std::string("  ") + readingJ.shown);
    // The epoch is printed with its date text in parentheses.
    EXPECT_EQ(page.Epochs[0], std::string(epoch.shown) + " (25.1.2026)");

    EXPECT_EQ(ItemValues(30, sheets, 0.0L, 0.0L, ValueMode::Trimmed)[0], height.shown);
    EXPECT_EQ(ItemValues(51, sheets, 0.0L, 0.0L, ValueMode::Trimmed)[0], geoid.shown);
    // Only nine characters are compared: the seven-character 2026.06 and the " (" that follows it.
    EXPECT_EQ(ItemValues(52, sheets, 0.0L, 0.0L, ValueMode::Trimmed)[0].substr(0, 9), std::string(epoch.shown) + " (");
    const ItemValueList sheet = ItemValues(5, sheets, 0.0L, 0.0L, ValueMode::Trimmed);
    EXPECT_EQ(sheet[1], readingZ.shown);
    EXPECT_EQ(sheet[2], readingJ.shown);
    // The height is the last item of the format 2 line, followed by CR LF.
    EXPECT_NE(Written(2).find(std::string(";") + height.shown + "\r\n"), std::string::npos);
    EXPECT_NE(Written(7).find(std::string("cC    ") + height.shown + "|"), std::string::npos);
}

// Files whose format has decimals of its own still round the long double.
TEST_F(ShownValueTexts, GpxElevationAndShapefileTableRoundTheKeptValue)
{
    // The GPX elevation keeps seven decimals: 312.00000005 must show 312.0000001.
    const Tie elevation{7, "312.00000005", "312.0000001"};
    ExpectDoubleRoundsTheOtherWay(elevation);
    conversion.PointHeight = Read(elevation);
    EXPECT_NE(Written(6).find(std::string("<ele>") + elevation.shown + "</ele>"), std::string::npos);

    const Tie y{3, "742544.0085", "742544.009"};
    const Tie x{3, "1043210.0085", "1043210.009"};
    const Tie height{3, "312.0005", "312.001"};
    // The record array is large, so it is built on the heap; record 1 is the first, and the writer
    // is told there is 1.
    const auto records = std::make_unique<OneBasedArray<ShpExportRecord, kComputedPointCapacity>>();
    (*records)[1].Name = "A";
    (*records)[1].Y = Read(y);
    (*records)[1].X = Read(x);
    (*records)[1].Height = Read(height);
    TempDir dir;
    ASSERT_EQ(WritePointShapefile(dir.file("body.shp"), *records, 1), ShapeWriteResult::Written);
    // ShapeFileNames gives the shapefile's part files; the one at index 2 is the dBASE table
    // opened here.
    DBFHandle dbf = DBFOpen(ShapeFileNames(dir.file("body.shp"))[2].string().c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    // Field 1 holds X and field 2 holds Y, the reverse of the order in which the record sets them.
    EXPECT_EQ(TrimBlanks(DBFReadStringAttribute(dbf, 0, 1)), x.shown);
    EXPECT_EQ(TrimBlanks(DBFReadStringAttribute(dbf, 0, 2)), y.shown);
    EXPECT_EQ(TrimBlanks(DBFReadStringAttribute(dbf, 0, 3)), height.shown);
    DBFClose(dbf);
}

// Form1Test builds the main window. The batch states it touches are reset before that setup runs
// and again after its teardown.
class TesterCase : public Form1Test {
protected:
    void SetUp() override
    {
        ResetStates(conversionParams, batchRun, singleResult);
        Form1Test::SetUp();
    }
    void TearDown() override
    {
        Form1Test::TearDown();
        ResetStates(conversionParams, batchRun, singleResult);
    }
};

// PRAHA 7-1 of SMO 1:5000 read at Z 491.03, J 174.36 lies at Y 742544.85:
// with one plane decimal the window, the printed protocol and the saved
// result all give 742544.9.
TEST_F(TesterCase, OneYInWindowProtocolAndSavedResult)
{
    TForm1& f = *form;
    // With one plane decimal, Y 742544.85 is a tie case.
    settings.PlaneDecimals = 1;
    settings.UniformPointName = "bod";
    f.RadioButton1->click();
    f.PageControl981->SetActivePage(f.TabSheet983);
    Type(f.Edit1, "PRAHA 7-1");
    Type(f.umValidEdit1, "491.03");
    Type(f.umValidEdit2, "174.36");
    f.Button4Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    // The six-decimal text shows that the computed Y sits at .85 as far as six decimals see, so
    // the rounding at one decimal is decided by the tie.
    ASSERT_EQ(FormatFixed(mainState.CurrentJtskY, 0, 6), "742544.850000");
    EXPECT_EQ(TrimBlanks(Text(f.Edit4)), "742544.9");

    {
        // Printing into a PDF file at 300 dots per inch fills the protocol cells. The block ends
        // the printer's life before the save step.
        PdfPrinterDevice printer(QString::fromStdString(dir.file("protocol.pdf").string()), 300);
        TPrnCells cells;
        ProtocolSources sources;
        sources.fields = f.ProtocolFields();
        ASSERT_TRUE(PrintPointProtocol(cells, printer, sources));
        EXPECT_EQ(cells.FindCell("RovinneR2C2")->Text, Text(f.Edit4));
        EXPECT_EQ(cells.FindCell("GeografR2C2")->Text, Text(f.Edit15));
    }

    conversionParams.OutputFormat = 2;
    conversionParams.OutputSeparatorKind = 3;
    ConfirmConversionParams(conversionParams);
    // The dialog answers with a name that has no extension; the saved file gets .txt, as the read
    // below expects.
    platform.fileDialog.answers = {dir.path() / "single"};
    f.SpeedButton7Click();
    const std::string saved = ReadFileBytes(dir.path() / "single.txt");
    // The point's line follows an earlier line, hence the leading CR LF, and it uses the uniform
    // name bod set above.
    EXPECT_NE(saved.find("\r\nbod;742544.9;"), std::string::npos) << saved;
}

} // namespace
} // namespace zx::test
