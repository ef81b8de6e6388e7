/*
 * Tests the conversion parameters on the BatchTest fixture's reset state. It checks how
 * ConfirmConversionParams derives the caption, separator and flags from the chosen format and
 * separator, and how parameter check boxes map to output items. It also covers moving output
 * items, output and .par extensions, and the 332-byte .par record written by SaveParFile and read
 * by LoadParFile. Decoding must accept a record whole, or reject it with a message and leave the
 * target parameters as they were.
 */
#include "batch/conversion_params.h"
#include "batch/par_file.h"
#include "core/batch_flags.h"
#include "tests/batch/batch_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zx::test {
namespace {

using ParamsTest = BatchTest;

TEST_F(ParamsTest, ConfirmationSetsCaptionAndSeparatorPerFormat)
{
    struct Case {
        int format, kind, blanks;
        const char* caption;
        std::string separator;
    };
    // Kind 1 gives a tab, kind 2 gives OutputBlankCount spaces (4 here) and kind 3 a semicolon.
    // CSV (format 4) gets a semicolon under kind 1 and map-only output (format 5) has none.
    const Case cases[] = {
        {1, 1, 3, "řádkový s oddělovači [TAB]", "\t"},
        {1, 2, 4, "řádkový s oddělovači [4x mezera]", "    "},
        {2, 3, 3, "pouze S-JTSK s oddělovači [;]", ";"},
        {4, 1, 3, "textový CSV [;]", ";"},
        {5, 1, 3, "pouze mapový výstup", ""},
        {8, 1, 3, "Microsoft Excel", "\xFF"},
    };
    for (const Case& c : cases) {
        conversionParams = ConversionParams{};
        conversionParams.OutputFormat = c.format;
        conversionParams.OutputSeparatorKind = c.kind;
        conversionParams.OutputBlankCount = c.blanks;
        ConfirmConversionParams(conversionParams);
        EXPECT_EQ(conversionParams.OutputFormatCaption, c.caption) << c.format;
        EXPECT_EQ(conversionParams.OutputSeparator, c.separator) << c.format;
        EXPECT_EQ(conversionParams.OutputIsCsv, c.format == 4);
        EXPECT_EQ(conversionParams.OutputIsExcel, c.format == 8);
    }
}

TEST_F(ParamsTest, ProtocolAndFixedFormatsKeepThePreviousSeparator)
{
    conversionParams.OutputFormat = 4;
    ConfirmConversionParams(conversionParams);
    // After format 4 set ";", format 3 leaves OutputSeparator unchanged.
    conversionParams.OutputFormat = 3;
    ConfirmConversionParams(conversionParams);
    EXPECT_EQ(conversionParams.OutputSeparator, ";");
}

TEST_F(ParamsTest, SharedCheckBoxesSwitchBothVariantsAndDerivedFlagsFollow)
{
    UseFormat(1, {15, 61});
    const auto& on = conversionParams.OutputValueSwitches;
    EXPECT_TRUE(on[15]);
    EXPECT_TRUE(on[16]);  // Gusterberg and Svatý Štěpán share one box
    EXPECT_TRUE(on[61]);
    EXPECT_FALSE(on[62]);
    EXPECT_TRUE(conversionParams.MapSeriesOutputSelected);
    EXPECT_TRUE(batchFlags.BatchEvrsOutput);
    // Confirming again without items 15 and 61 clears both derived flags, so they are recomputed
    // on every confirmation, not only set.
    UseFormat(1, {29});
    EXPECT_FALSE(conversionParams.MapSeriesOutputSelected);
    EXPECT_FALSE(batchFlags.BatchEvrsOutput);
}

TEST_F(ParamsTest, EveryCheckBoxSwitchesAtLeastOneItem)
{
    // Boxes run from 1 to kParameterCheckBoxCount inclusive, and items from 1 to kOutputItemCount.
    for (int box = 1; box <= kParameterCheckBoxCount; ++box) {
        bool used = false;
        for (int item = 1; item <= kOutputItemCount; ++item)
            used = used || CheckBoxOfItem(item) == box;
        EXPECT_TRUE(used) << box;
    }
}

TEST_F(ParamsTest, NoValueChosenOnlyMattersForFormatsThatWriteValues)
{
    for (int format = 0; format <= 8; ++format) {
        UseFormat(format);
        // Only formats 0, 1, 3, 4 and 8 refuse a run with no value chosen.
        const bool needs = format == 0 || format == 1 || format == 3 || format == 4 || format == 8;
        EXPECT_EQ(NeedsOutputValue(conversionParams), needs) << format;
    }
}

TEST_F(ParamsTest, OrderMovesAndSelectedFirst)
{
    auto order = ConversionParams::DefaultOutputItemOrder();
    // Worked example: the default order begins 52, 35, 29, 30. Moving position 3 to 1 gives 29,
    // 52, 35, 30, and moving 1 back to 3 restores the default.
    MoveOutputItem(order, 3, 1);
    EXPECT_EQ(order[1], 29);
    EXPECT_EQ(order[2], 52);
    EXPECT_EQ(order[3], 35);
    EXPECT_EQ(order[4], 30);
    MoveOutputItem(order, 1, 3);
    EXPECT_EQ(order, ConversionParams::DefaultOutputItemOrder());

    UseFormat(1, {45, 1});
    // The selected items 1 and 45 lead in that order. Then 52 keeps its default first place among
    // the rest.
    MoveSelectedOutputItemsFirst(conversionParams);
    EXPECT_EQ(conversionParams.OutputItemOrder[1], 1);
    EXPECT_EQ(conversionParams.OutputItemOrder[2], 45);
    EXPECT_EQ(conversionParams.OutputItemOrder[3], 52);
}

TEST_F(ParamsTest, OutputNamesGetOrKeepTheirExtension)
{
    struct Case {
        const char* name;
        int format;
        const char* with;
        const char* replaced;
    };
    const Case cases[] = {
        {"/d/data.txt", 6, "/d/data.txt", "/d/data.gpx"},
        {"/d/data", 6, "/d/data.gpx", "/d/data.gpx"},
        {"/d/body.results", 8, "/d/body.results.xlsx", "/d/body.xlsx"},
        {"/d/a.XLS", 4, "/d/a.csv", "/d/a.csv"},
        {"/d/single.txt", 8, "/d/single.xlsx", "/d/single.xlsx"},
        {"/d/old.xls", 8, "/d/old.xlsx", "/d/old.xlsx"},
        {"/d/sheet.xlsx", 8, "/d/sheet.xlsx", "/d/sheet.xlsx"},
        {"/d/list.csv", 1, "/d/list.csv", "/d/list.txt"},
        {"/d/a.b.g7t", 0, "/d/a.b.g7t", "/d/a.b.txt"},
    };
    for (const Case& c : cases) {
        // Examples: WithOutputExtension keeps data.txt for format 6 but adds .gpx to a bare name.
        // For format 8 it changes .txt and .xls to .xlsx yet appends .xlsx after .results.
        // ReplaceOutputExtension swaps only the last extension, so a.b.g7t becomes a.b.txt.
        EXPECT_EQ(WithOutputExtension(c.name, c.format), c.with);
        EXPECT_EQ(ReplaceOutputExtension(c.name, c.format), c.replaced);
    }
}

TEST_F(ParamsTest, ParFileRoundTripsExactly)
{
    ConversionParams& p = conversionParams;
    p.FileInputGeoSystem = 3;
    p.FileInputHeightIsBpv = false;
    p.EllipsoidalHeightsBox = true;
    p.DmsChosen = false;
    p.OutputFormat = 3;
    p.OutputSeparatorKind = 2;
    p.OutputBlankCount = 7;
    p.PointNameMaxLength = 80;
    p.ValueCheckBoxes[1] = p.ValueCheckBoxes[59] = p.ValueCheckBoxes[30] = true;
    // Item 62 is moved to the first place, so the round trip must also carry a changed order.
    MoveOutputItem(p.OutputItemOrder, 62, 1);
    const std::string file = dir.file("p.par").string();
    std::string saveMessage;
    ASSERT_TRUE(SaveParFile(file, p, true, "nelze", saveMessage));
    // The .par record has a fixed size of 332 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 332u);

    ConversionParams loaded;
    bool srtm = false;
    std::string message;
    ASSERT_TRUE(LoadParFile(file, loaded, srtm, message)) << message;
    EXPECT_TRUE(srtm);
    // Comparing encoded records checks every stored field at once. The SRTM flag saved as true
    // must load as true.
    EXPECT_EQ(EncodeParRecord(loaded, srtm), EncodeParRecord(p, true));
    EXPECT_EQ(loaded.OutputItemOrder, p.OutputItemOrder);
    EXPECT_EQ(loaded.PointNameMaxLength, 80);
    EXPECT_EQ(loaded.FileInputGeoSystem, 3);
}

TEST_F(ParamsTest, ParFileRefusesWrongSizeRangeOrOrderAndChangesNothing)
{
    const ParRecord good = EncodeParRecord(ConversionParams{}, false);
    struct Case {
        const char* what;
        std::size_t size;
        std::size_t at;
        std::uint8_t value;
    };
    // Each case breaks one rule. The offsets show where fields sit: byte 1 a boolean, 8 the
    // format, 12 the separator kind, 16 the blank count, 20 a name index, 40 a check box, and 84
    // and 88 output-order entries.
    const Case cases[] = {
        {"short", 331, 0, 1},         {"long", 333, 0, 1},         {"boolean 2", 332, 1, 2},
        {"format 9", 332, 8, 9},      {"kind 0", 332, 12, 0},      {"blanks 11", 332, 16, 11},
        {"name index 9", 332, 20, 9}, {"check box 2", 332, 40, 2}, {"repeated item", 332, 88, 52},
        {"item 63", 332, 84, 63},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(good.begin(), good.end());
        // resize cuts a long record or pads a short one with zeros before the one byte is changed.
        bytes.resize(c.size, 0);
        bytes[c.at] = c.value;
        ConversionParams p;
        // A format of 1 marks the target, so any partial write by a rejected decode would show.
        p.OutputFormat = 1;
        bool srtm = false;
        std::string message;
        EXPECT_FALSE(DecodeParRecord(bytes.data(), bytes.size(), p, srtm, message)) << c.what;
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(p.OutputFormat, 1) << c.what;
    }
}

TEST_F(ParamsTest, ParExtensionIsAppendedUnlessExact)
{
    // Only an exact lower-case .par is kept. a.PAR gets .par appended.
    EXPECT_EQ(WithParExtension("a.par"), "a.par");
    EXPECT_EQ(WithParExtension("a.PAR"), "a.PAR.par");
    EXPECT_EQ(WithParExtension("a"), "a.par");
}

} // namespace
} // namespace zx::test
