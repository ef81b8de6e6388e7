// The shapefile and user-format readers inside whole batch runs.

#include "batch/dbf_view.h"
#include "batch/shp_export.h"
#include "batch/shp_reader.h"
#include "batch/user_format.h"
#include "batch/user_format_editor.h"
#include "batch/user_format_reader.h"
#include "core/c_format.h"
#include "core/conversion_entries.h"
#include "core/text_conversion.h"
#include "tests/batch/batch_fixture.h"
#include "tests/support/command_output.h"

namespace zx::test {
namespace {

// The fixture root is a path, so "/" joins file names under it.
const std::filesystem::path kData = ZX_TEST_DATA_DIR;

// Fixture for whole runs from shapefile, table and user-format inputs. It installs those readers,
// starts each test from an empty user format and table view, points ProgramDir at the temporary
// folder and turns logging on. That way, Log() finds the rejected records in err.log there.
class ShapeReaderRun : public BatchTest {
protected:
    void SetUp() override
    {
        BatchTest::SetUp();
        InstallShapeAndUserFormatReaders();
        userInputFormat = UserInputFormat{};
        inputDbfView = InputDbfView{};
        environment.ProgramDir = dir.path().string() + "/";
        batchRun.BatchLogOn = true;
        UseFormat(kFormatMapOnly);
    }
    void TearDown() override
    {
        // The dialog callback is cleared so that a lambda holding a test's locals by reference, as
        // in the column test, is never called after that test ends.
        SetShpAttributeDialog({});
        userInputFormat = UserInputFormat{};
        BatchTest::TearDown();
    }

    // A fixture copied into the run's folder with the files beside it.
    std::string Copy(const std::string& stem, std::initializer_list<const char*> extensions)
    {
        // Stems such as "foreign/wgs84" need their subfolder created before copying.
        std::filesystem::create_directories(dir.file(stem).parent_path());
        // copy_file refuses an existing target by default, so each stem can be copied only once
        // per test into a given folder.
        for (const char* extension : extensions)
            std::filesystem::copy_file(kData / (stem + extension), dir.file(stem + extension));
        // The .shp path is returned whether or not ".shp" was among the extensions.
        return dir.file(stem + ".shp").string();
    }

    void Run(const std::string& input)
    {
        batchRun.BatchInputFile = input;
        // An ASSERT in a helper returns only from the helper. The test goes on, so its later
        // checks still run after a failed batch.
        ASSERT_TRUE(RunBatch(ui));
    }

    std::string Log() { return ReadFileBytes(dir.file("err.log")); }
    // Computed points are numbered from 1, and k is that same one-based number.
    static std::string NameOf(int k) { return computedPoints.MapPointData[static_cast<std::size_t>(k)].Name; }
    static int LinkOf(int k) { return computedPoints.ShpPointLinks[static_cast<std::size_t>(k)]; }
};

TEST_F(ShapeReaderRun, PointsAreNumberedByValidPointsOnlyAndNullShapesPassedOver)
{
    Run(Copy("points", {".shp", ".shx"}));
    // Records: a point, a null shape, a point with positive coordinates, a point.
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "1");
    EXPECT_EQ(NameOf(2), "2");
    // The coordinates come through as stored: Y 742000.25 and X 1044000.5.
    EXPECT_NEAR(static_cast<double>(computedPoints.ComputedPointsXY[1].Y), 742000.25, 1e-9);
    EXPECT_NEAR(static_cast<double>(computedPoints.ComputedPointsXY[1].X), 1044000.5, 1e-9);
    EXPECT_EQ(batchRun.SavedPointCount, 2);
    EXPECT_EQ(batchRun.RejectedLineCount, 1);
    EXPECT_EQ(Log(), "3 742000 1044000\r\n");
    // With no table, the height is 450, the same value the range test below gives for heights out
    // of range.
    EXPECT_EQ(computedPoints.ShpExportRecords[1].Height, 450.0L);
    // A point file does not set line input.
    EXPECT_FALSE(batchRun.ShpLineInput);
}

TEST_F(ShapeReaderRun, TableColumnsGiveNamesDescriptionsAndHeights)
{
    std::vector<std::filesystem::path> asked;
    SetShpAttributeDialog([&](const std::filesystem::path& dbf) {
        asked.push_back(dbf);
        // The middle list picks the table columns for name, description and height, with 0 meaning
        // none, as the other cases here show. The last flag is the translation switch.
        return ShpAttributeChoice{true, {1, 3, 2}, true};
    });
    Run(Copy("points", {".shp", ".shx", ".dbf"}));
    // The dialog is asked once, with the table that lies beside the shapefile.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], dir.file("points.dbf"));
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "Kříž");
    EXPECT_EQ(NameOf(2), "Říp");  // record 4 keeps its own table record
    EXPECT_EQ(computedPoints.ComputedPointInfo[1].Description, "žluťoučký kůň");
    EXPECT_EQ(computedPoints.ShpExportRecords[1].Height, 312.5L);
    EXPECT_NEAR(static_cast<double>(computedPoints.ShpExportRecords[2].Height), 456.7, 1e-12);
}

// Shapefiles as ogr2ogr writes them: .prj and .cpg beside the table.
TEST_F(ShapeReaderRun, ForeignSystemRefusedBeforeAnythingIsWritten)
{
    // A real output file is set so that the test can see it left as it was.
    UseFormat(2, {}, 3);
    batchRun.BatchOutputFile = Write("out.txt", "earlier result\r\n");
    platform.messageBox.answers = {0};  // "Přepsat"
    Run(Copy("foreign/wgs84", {".shp", ".shx", ".dbf", ".prj", ".cpg"}));
    EXPECT_EQ(platform.messageBox.shown.back().text,
              "Vstupní soubor SHP je podle souboru PRJ v zeměpisných souřadnicích \"GCS_WGS_1984\", ne v S-JTSK "
              "(Křovák); nebyl převeden žádný bod");
    // The refusal comes before the output is touched, even though the overwrite question was
    // answered.
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), "earlier result\r\n");
    EXPECT_EQ(batchRun.RejectedLineCount, 0);
    // err.log may exist, but it must be empty.
    EXPECT_FALSE(std::filesystem::exists(dir.file("err.log")) && !Log().empty());
}

TEST_F(ShapeReaderRun, TablesInUtf8AndWindows1250GiveTheSameNames)
{
    const std::vector<std::string> names = {"Sněžka 1", "Příbram & spol.", "Praha – centrum", "<Kóta> 452"};
    for (const char* stem : {"foreign/jtsk_utf8", "foreign/jtsk1250"}) {
        SCOPED_TRACE(stem);
        // Translation off: the .cpg decides whatever the switch says.
        SetShpAttributeDialog([](const std::filesystem::path&) { return ShpAttributeChoice{true, {1, 0, 2}, false}; });
        // Each pass starts with an empty foreign folder, so only one table set lies there.
        std::filesystem::remove_all(dir.file("foreign"));
        Run(Copy(stem, {".shp", ".shx", ".dbf", ".prj", ".cpg"}));
        ASSERT_EQ(computedPoints.ComputedPointCount, 4);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(NameOf(k), names[static_cast<std::size_t>(k - 1)]);
        // Heights from the table: 1603.2 m near the top of Sněžka and 502.4 m are taken.
        EXPECT_NEAR(static_cast<double>(computedPoints.ShpExportRecords[1].Height), 1603.2, 1e-9);
        EXPECT_NEAR(static_cast<double>(computedPoints.ShpExportRecords[2].Height), 502.4, 1e-9);
        // Both encodings give a completed run.
        EXPECT_EQ(platform.messageBox.shown.back().text, "Výpočet dokončen");
    }
}

TEST_F(ShapeReaderRun, Utf8ShapefileToPointExportReadByOgrinfo)
{
    SetShpAttributeDialog([](const std::filesystem::path&) { return ShpAttributeChoice{true, {1, 0, 2}, true}; });
    Run(Copy("foreign/jtsk_utf8", {".shp", ".shx", ".dbf", ".prj", ".cpg"}));
    ASSERT_EQ(computedPoints.ComputedPointCount, 4);
    // Records 1 to 4 are written. The files get upper-case extensions, since ogrinfo is given
    // "out.SHP" here and later tests open "body.SHP" and "body.DBF".
    ASSERT_EQ(WritePointShapefile(dir.file("out"), computedPoints.ShpExportRecords, 4), ShapeWriteResult::Written);
    // ogrinfo answers in UTF-8; page 852 has no en dash, so the name keeps a hyphen.
    const std::string info = test::CommandOutput("ogrinfo -ro -al " + dir.file("out.SHP").string() + " 2>&1");
    for (const char* name : {"Sněžka 1", "Příbram & spol.", "Praha - centrum", "<Kóta> 452"})
        EXPECT_NE(info.find("NAZEV (String) = " + Cp1250ToUtf8(name) + "\n"), std::string::npos) << name << "\n" << info;
    // The written set carries a projection that names Krovak.
    EXPECT_NE(info.find("Krovak"), std::string::npos) << info;
    // The number fields read back with "." under the Czech locale, as written.
    const ShpExportRecord& first = computedPoints.ShpExportRecords[1];
    // FixedInC formats the expected value with three decimals and a ".", whatever the locale, to
    // match the fields ogrinfo prints.
    for (const std::string& field : {"X-JTSK (Real) = " + FixedInC(first.X, 0, 3) + "\n",
                                     "Y-JTSK (Real) = " + FixedInC(first.Y, 0, 3) + "\n",
                                     "NV (Real) = " + FixedInC(first.Height, 0, 3) + "\n"})
        EXPECT_NE(info.find(field), std::string::npos) << field << info;
}

TEST_F(ShapeReaderRun, RunThatConvertsNothingSaysSo)
{
    // Positive coordinates in the file (S-JTSK not negated): every point rejected.
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    // Records hold X, Y, height, name and description in that order. The negative values here give
    // the file the positive coordinates that the reader rejects.
    records[1] = {-1044000.0L, -742000.0L, 312.5L, "A", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 1), ShapeWriteResult::Written);
    Run(dir.file("body.SHP").string());
    EXPECT_EQ(platform.messageBox.shown.back().text,
              "Výpočet dokončen, nebyl převeden žádný bod (odmítnuté záznamy: 1)");
    // A run that converts nothing ends with an exclamation icon.
    EXPECT_EQ(platform.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
}

TEST_F(ShapeReaderRun, PolygonRingsCloseAndPolylinePartsStartAtThemselves)
{
    Run(Copy("polygons", {".shp", ".shx"}));
    // Polygon input sets line input.
    EXPECT_TRUE(batchRun.ShpLineInput);
    // Rings of 5 and 4 points without their closing points.
    ASSERT_EQ(computedPoints.ComputedPointCount, 7);
    // Each point links to the one before it in its ring, and the ring's first point links to its
    // last. Ring one is points 1 to 4, giving 4, 1, 2, 3; ring two is points 5 to 7, giving 7, 5,
    // 6.
    const int polygonLinks[] = {4, 1, 2, 3, 7, 5, 6};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(LinkOf(k), polygonLinks[k - 1]) << k;

    Run(Copy("lines", {".shp", ".shx"}));
    ASSERT_EQ(computedPoints.ComputedPointCount, 7);
    // Each part's first point links to itself and every other point to the one before it. The
    // parts start at points 1, 4 and 6, giving 1, 1, 2, then 4, 4, then 6, 6. Without a table, the
    // names are the point numbers.
    const int lineLinks[] = {1, 1, 2, 4, 4, 6, 6};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(LinkOf(k), lineLinks[k - 1]) << k;
    EXPECT_EQ(NameOf(7), "7");
}

TEST_F(ShapeReaderRun, EveryVertexOfALineRecordGetsTheRecordsName)
{
    SetShpAttributeDialog([](const std::filesystem::path&) { return ShpAttributeChoice{true, {1, 0, 0}, true}; });
    Run(Copy("lines", {".shp", ".shx", ".dbf"}));
    ASSERT_EQ(computedPoints.ComputedPointCount, 7);
    // The first record holds two parts, points 1 to 5, and all of them take its name; points 6 and
    // 7 belong to the second record.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(NameOf(k), "cesta") << k;
    EXPECT_EQ(NameOf(6), "potok");
    EXPECT_EQ(NameOf(7), "potok");
}

TEST_F(ShapeReaderRun, DamagedDbfInputIsRefusedWithNothingWritten)
{
    // The user format is marked set, because a run without one is refused before any reading, as
    // the CSV test shows.
    userInputFormat.UserFormatSet = true;
    batchRun.InputIsDbf = true;
    const std::string table = ReadFileBytes(kData / "points.dbf");
    Run(Write("cut.dbf", table.substr(0, table.size() - 50)));
    EXPECT_EQ(platform.messageBox.shown.back().text, "Vstupní soubor není čitelná tabulka dBase");
    EXPECT_EQ(batchRun.SavedPointCount, 0);
    // Refused input leaves no log text behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("err.log")) && !Log().empty());
}

TEST_F(ShapeReaderRun, ExportedPointsReadBackWithTheirAttributes)
{
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "Čertův kámen", "u cesty"};
    records[2] = {1050000.0L, 710000.0L, 1602.0L, "B", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 2), ShapeWriteResult::Written);
    // Column 1 gives the name, column 5 the description and column 4 the height of the table the
    // writer produced.
    SetShpAttributeDialog([](const std::filesystem::path&) { return ShpAttributeChoice{true, {1, 5, 4}, true}; });
    Run(dir.file("body.SHP").string());
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "Čertův kámen");
    EXPECT_EQ(computedPoints.ComputedPointInfo[1].Description, "u cesty");
    // Both coordinates and the height come back exactly as written.
    EXPECT_EQ(computedPoints.ComputedPointsXY[2].Y, 710000.0L);
    EXPECT_EQ(computedPoints.ComputedPointsXY[2].X, 1050000.0L);
    EXPECT_EQ(computedPoints.ShpExportRecords[2].Height, 1602.0L);
}

TEST_F(ShapeReaderRun, ExportThatCannotReplaceEveryFileLeavesTheOldSetWhole)
{
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "A", ""};
    // Index 0 is the .shp, 1 the .shx and 2 the table, as they are used below.
    const auto files = ShapeFileNames(dir.file("body"));
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 1), ShapeWriteResult::Written);
    const std::string oldShp = ReadFileBytes(files[0]), oldShx = ReadFileBytes(files[1]);

    // The table's name is taken by a folder: the second set cannot be whole.
    std::filesystem::remove(files[2]);
    // A folder with content cannot be replaced by a file, so the second set cannot be completed.
    std::filesystem::create_directories(files[2] / "obsah");
    records[2] = {1050000.0L, 710000.0L, 1602.0L, "B", ""};
    // A failed write keeps the previous .shp and .shx byte for byte.
    EXPECT_EQ(WritePointShapefile(dir.file("body"), records, 2), ShapeWriteResult::WriteFailed);
    EXPECT_EQ(ReadFileBytes(files[0]), oldShp);
    EXPECT_EQ(ReadFileBytes(files[1]), oldShx);
    EXPECT_TRUE(std::filesystem::is_directory(files[2] / "obsah"));
    // Counting the entries shows that no temporary files were left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 4);  // the four of the set, nothing left beside them
}

// A set whose files are links to another file system is written beside the
// real files: every rename stays within one file system, the links stay.
TEST_F(ShapeReaderRun, ExportThroughLinksToAnotherFileSystemReplacesTheRealFiles)
{
    const std::filesystem::path other = OtherFileSystemFolder();
    if (other.empty())
        GTEST_SKIP() << "no second file system on this machine";
    // The real files lie in a temporary folder on the other file system.
    TempDir realDir(other);
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "A", ""};
    ASSERT_EQ(WritePointShapefile(realDir.file("body"), records, 1), ShapeWriteResult::Written);
    const auto real = ShapeFileNames(realDir.file("body"));
    const auto links = ShapeFileNames(dir.file("body"));
    // Each name in the run's folder becomes a link to the matching real file.
    for (std::size_t i = 0; i < links.size(); ++i)
        std::filesystem::create_symlink(real[i], links[i]);
    const std::string oldShp = ReadFileBytes(real[0]);

    records[2] = {1050000.0L, 710000.0L, 1602.0L, "B", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 2), ShapeWriteResult::Written);
    EXPECT_NE(ReadFileBytes(real[0]), oldShp);
    for (std::size_t i = 0; i < links.size(); ++i)
        EXPECT_TRUE(std::filesystem::is_symlink(links[i])) << links[i];
    // The real folder holds just the four files of the set, with nothing temporary left there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(realDir.path()), {}), 4);
}

// The republic's range: the Labe at Hřensko, 115 m, to the summit of Sněžka, 1603.3 m.
TEST_F(ShapeReaderRun, TableHeightsOutsideTheRepublicsRangeGetTheDefaultHeight)
{
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    const long double heights[] = {114.99L, 115.0L, 1603.3L, 1603.31L};
    // Each point lies 100 m further along X so that the points differ. The heights sit at both
    // limits and 0.01 m beyond them.
    for (int m = 1; m <= 4; ++m)
        records[m] = {1044000.0L + 100.0L * m, 742000.0L, heights[m - 1], std::to_string(m), ""};
    ASSERT_EQ(WritePointShapefile(dir.file("vysky"), records, 4), ShapeWriteResult::Written);
    SetShpAttributeDialog([](const std::filesystem::path&) { return ShpAttributeChoice{true, {0, 0, 4}, true}; });
    Run(dir.file("vysky.SHP").string());
    ASSERT_EQ(computedPoints.ComputedPointCount, 4);
    // 114.99 and 1603.31 fall outside the range and get the default 450. 115.0 and 1603.3 sit on
    // the limits and are kept, so both bounds count as inside.
    const long double expected[] = {450.0L, 115.0L, 1603.3L, 450.0L};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(static_cast<double>(computedPoints.ShpExportRecords[static_cast<std::size_t>(k)].Height),
                    static_cast<double>(expected[k - 1]), 1e-9)
            << k;
}

TEST_F(ShapeReaderRun, DamagedShapefileIsRefusedWithNothingWritten)
{
    UseFormat(kFormatJtskLine);
    batchRun.BatchOutputFile = Write("out.txt", "old result");
    const std::string bytes = ReadFileBytes(kData / "lines.shp");
    // The two damaged inputs are a file cut 10 bytes short and text that is no shapefile; either
    // refusal message is accepted.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 10), std::string("not a shapefile")}) {
        // Cleared so that the emptiness check sees only this run's boxes.
        platform.messageBox.shown.clear();
        platform.messageBox.answers = {0};  // "Přepsat"
        Run(Write("bad.shp", damaged));
        ASSERT_FALSE(platform.messageBox.shown.empty());
        const std::string message = platform.messageBox.shown.back().text;
        EXPECT_TRUE(message == "Vstupní soubor SHP je poškozen, nebyl převeden žádný bod" ||
                    message == "Vstupní soubor není ve formátu SHP")
            << message;
        // The old output survives the refusal.
        EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), "old result");
        EXPECT_EQ(batchRun.SavedPointCount, 0);
    }
}

TEST_F(ShapeReaderRun, CommaSeparatedCsvIsRefusedWithItsReason)
{
    UseFormat(2, {}, 3);
    batchRun.BatchOutputFile = dir.file("out.txt").string();
    const std::string message = "Položky souboru CSV musí být odděleny středníkem";
    // The format is confirmed before each run, because a run uses up the user format, as the
    // quotes test shows.
    ConfirmJtskCsvFormat(kCodeHeight, 1, false);
    Run(Write("comma.csv", "name,Y,X,H\r\nA,742000.5,1044000.25,300\r\nB,742000,1044000,310\r\n"));
    EXPECT_EQ(platform.messageBox.shown.back().text, message);
    EXPECT_EQ(batchRun.RejectedLineCount, 0);
    // A refused CSV creates no output file and rejects no line.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
    // A semicolon file with commas inside its names is read as always.
    ConfirmJtskCsvFormat(kCodeHeight, 1, false);
    Run(Write("names.csv", "name;Y;X;H\r\nBrno, náměstí;742000.5;1044000.25;300\r\n"));
    EXPECT_EQ(NameOf(1), "Brno, náměstí");

    // The format editor says the same at "Nastavit konfiguraci".
    UserFormatEditor editor;
    // The editor reads a sample line of the comma file, using header index 1, and refuses it at
    // confirmation with the same text.
    editor.Show({dir.file("comma.csv"), false, true});
    editor.choices.HeaderIndex = 1;
    editor.ReadSampleLine();
    EXPECT_EQ(editor.Confirm().Message(), message);
}

TEST_F(ShapeReaderRun, CsvInUserFormatWithQuotesAndARejectedLine)
{
    ConfirmJtskCsvFormat(kCodeDescription, 1, true);
    batchRun.InputIsCsv = true;
    // The quoted name holds a semicolon, which comes out as a comma, and the quotes are dropped
    // from the description. "B;742000" lacks fields and is rejected, the empty line is passed over
    // without being counted, and the last line, ending in LF only, is read.
    Run(Write("in.csv", "nazev;Y;X;popis\r\n\"Bod; A\";742000.5;1044000.25;\"u lesa\"\r\nB;742000\r\n\r\nC;750000;1030000;-\n"));
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "Bod, A");
    EXPECT_EQ(computedPoints.ComputedPointInfo[1].Description, "u lesa");
    EXPECT_EQ(computedPoints.ComputedPointsXY[1].Y, 742000.5L);
    EXPECT_EQ(computedPoints.ComputedPointsXY[1].X, 1044000.25L);
    EXPECT_EQ(NameOf(2), "C");
    EXPECT_EQ(batchRun.RejectedLineCount, 1);
    // A rejected line is logged as it stood, ending in CRLF.
    EXPECT_EQ(Log(), "B;742000\r\n");
    // Every run uses up the format.
    EXPECT_FALSE(userInputFormat.UserFormatSet);
    // With the format used up, the next run is refused with a message.
    EXPECT_FALSE(RunBatch(ui));
    EXPECT_EQ(platform.messageBox.shown.back().text, "Není nastaven uživatelský vstupní formát");
}

TEST_F(ShapeReaderRun, DbfInputReadsTheAssignedColumnsAndLogsRejectsAsDbf)
{
    UserInputFormat& f = userInputFormat;
    f.UserFormatKind = kFormatJtsk;
    f.UserFormatItemCount = 3;
    f.UserFormatItemCodes[1] = kCodeName;
    f.UserFormatItemCodes[2] = kCodePlaneFirst;
    f.UserFormatItemCodes[3] = kCodePlaneSecond;
    f.UserFormatDbfColumns = {{1, 3, 2}};  // NAZEV, Y-JTSK, X-JTSK of the point shapefile's table
    UserFormatChoices choices;
    choices.GroupIndex = kGroupPlane;
    choices.SubgroupIndex = kSubgroupJtsk;
    ItemPreviews previews;
    previews[2] = "742000.000";
    previews[3] = "1044000.000";
    // Code 0 means the format was accepted. The previews give sample values for the two coordinate
    // items.
    ASSERT_EQ(ConfirmUserFormat(f, choices, previews, true).code, 0);
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "Čáp", ""};
    // The second point is rejected, as the point count and the log below show.
    records[2] = {5000.0L, 7000.0L, 0.0L, "mimo", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 2), ShapeWriteResult::Written);
    batchRun.InputIsDbf = true;
    // The written table needs translation; the detection finds this, and its result goes into the
    // view.
    inputDbfView.Translate = DetectDbfTranslation(dir.file("body.DBF"));
    EXPECT_TRUE(inputDbfView.Translate);
    Run(dir.file("body.DBF").string());
    ASSERT_EQ(computedPoints.ComputedPointCount, 1);
    EXPECT_EQ(NameOf(1), "Čáp");
    EXPECT_EQ(computedPoints.ComputedPointsXY[1].Y, 742000.0L);
    // A rejected table record is logged as "DBF" rather than as its text.
    EXPECT_EQ(Log(), "DBF\r\n");
}

TEST_F(ShapeReaderRun, GeographicFormatPassesLatitudeFirstAndRejectsRefusedPoints)
{
    UserInputFormat& f = userInputFormat;
    f.UserFormatKind = kFormatGeographic;
    f.UserFormatItemCount = 3;
    f.UserFormatItemCodes[1] = kCodeName;
    f.UserFormatItemCodes[2] = kCodeLatitude;
    f.UserFormatItemCodes[3] = kCodeLongitude;
    UserFormatChoices choices;
    choices.GroupIndex = 3;
    // Group 3 with angle form 2 and semicolon separators; the previews are decimal degrees.
    choices.AngleIndex = 2;
    choices.SeparatorIndex = kSeparatorSemicolon;
    ItemPreviews previews;
    previews[2] = "50.1";
    previews[3] = "14.4";
    ASSERT_EQ(ConfirmUserFormat(f, choices, previews, false).code, 0);
    batchRun.InputIsTxt = true;
    // B at latitude 47.9 is rejected and logged. A is compared with a direct conversion from the
    // same latitude and longitude at the default height of 450.
    Run(Write("in.txt", "A;50.1;14.4\r\nB;47.9;14.4\r\n"));
    ASSERT_EQ(computedPoints.ComputedPointCount, 1);
    const ComputedPointXY read = computedPoints.ComputedPointsXY[1];
    long double X = 0, Y = 0, h = 0;
    int code = 0;
    SheetListArray sheets;
    // ConvertFromGeographic takes latitude before longitude, the same order as the format.
    ASSERT_TRUE(ConvertFromGeographic(1, true, sheets, 50.1L, 14.4L, 450.0L, X, Y, h, code));
    EXPECT_NEAR(static_cast<double>(read.X), static_cast<double>(X), 1e-6);
    EXPECT_NEAR(static_cast<double>(read.Y), static_cast<double>(Y), 1e-6);
    EXPECT_EQ(Log(), "B;47.9;14.4\r\n");
    // The point's WGS84 texts are the ones read, not the ones computed back.
    userInputFormat.UserFormatSet = true;
    Run(Write("one.txt", "A;50.1;14.4\r\n"));
    // The texts show the values as read: 0.1° is 6', so 50.1 becomes 50° 06' 00.000", and 0.4° is
    // 24' for 14.4.
    EXPECT_EQ(conversion.DmsTexts[3], "  50° 06' 00.000\"");
    EXPECT_EQ(conversion.DmsTexts[4], "  14° 24' 00.000\"");
}

} // namespace
} // namespace zx::test
