// A batch run takes the heights of its file as the file's format or the
// batch parameters say, and whether the points look for their sheets as its
// output says, and hands both to the conversion: it never writes the main
// window's settings or its own parameters to steer a callee, not even for
// the time of a point, and a refused run leaves them as it found them.

#include "batch/shp_reader.h"
#include "batch/user_format.h"
#include "batch/user_format_reader.h"
#include "sheets/sheet_finder.h"
#include "tests/batch/batch_fixture.h"

#include <filesystem>
#include <vector>

namespace zx::test {
namespace {

const std::filesystem::path kData = ZX_TEST_DATA_DIR;

struct SettingsSnapshot {
    Settings main = settings;
    ConversionParams params = conversionParams;
    BatchFlags batch = batchFlags;
};

class SettingsUntouched : public BatchTest {
protected:
    void SetUp() override
    {
        BatchTest::SetUp();
        InstallShapeAndUserFormatReaders();
        userInputFormat = UserInputFormat{};
        // Main window and batch parameters disagree with the files' heights.
        settings.NormalHeightInput = false;
        settings.EvrsHeightInput = false;
        conversionParams.FileInputHeightIsBpv = true;
        UseFormat(2, {29, 30, 31, 37});
        batchRun.BatchOutputFile = dir.file("out.txt").string();
        // Every point's conversion and sheet search see the settings as the run found them.
        conversionSeams.ComputeKfmeQuadrants = [this] {
            ++pointsSeen;
            ExpectAsFound();
            ComputeKfmeQuadrants();
        };
        conversionSeams.FindMapSheets = [this](long double X, long double Y,
                                               const std::optional<S42AtDefaultHeight>& s42) {
            ++sheetSearches;
            ExpectAsFound();
            FindMapSheets(X, Y, s42);
        };
    }
    void TearDown() override
    {
        userInputFormat = UserInputFormat{};
        BatchTest::TearDown();
    }

    void RunAndCompare(const std::string& input)
    {
        before = SettingsSnapshot{};
        std::filesystem::remove(dir.file("out.txt"));
        batchRun.BatchInputFile = input;
        RunBatch(ui);
        EXPECT_TRUE(settings == before.main);
        EXPECT_TRUE(conversionParams == before.params);
        EXPECT_TRUE(batchFlags == before.batch);
    }

    void ExpectAsFound() const
    {
        EXPECT_TRUE(settings == before.main);
        EXPECT_TRUE(conversionParams == before.params);
        EXPECT_TRUE(batchFlags == before.batch);
    }

    SettingsSnapshot before;
    int pointsSeen = 0;
    int sheetSearches = 0;
};

// name;Y;X;H with the given height kind (1 normal, 2 ellipsoidal) and EVRS choice.
void SetJtskHeightFormat(int heightKind, bool evrs)
{
    ConfirmJtskCsvFormat(kCodeHeight, 0, false);
    userInputFormat.UserFormatHeightKind = static_cast<std::uint8_t>(heightKind);
    userInputFormat.UserFormatHeightsEvrs = evrs;
}

TEST_F(SettingsUntouched, OwnFileWithNormalHeights)
{
    RunAndCompare(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;300\nB;49.2;16.6;250\n"));
    EXPECT_EQ(pointsSeen, 2);
    EXPECT_EQ(batchRun.SavedPointCount, 2);
    // The height went in as a normal height, as the parameters say: it comes out unchanged.
    EXPECT_NE(ReadFileBytes(dir.file("out.txt")).find("\t300.000\r\n"), std::string::npos);
}

TEST_F(SettingsUntouched, UserFormatWithEllipsoidalAndEvrsHeights)
{
    for (const auto& [kind, evrs] : {std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(testing::Message() << kind << evrs);
        SetJtskHeightFormat(kind, evrs);
        batchRun.InputIsCsv = true;
        pointsSeen = 0;
        RunAndCompare(Write("in.csv", "A;742000;1044000;350\nB;750000;1030000;420\n"));
        EXPECT_EQ(pointsSeen, 2);
        EXPECT_EQ(batchRun.SavedPointCount, 2);
    }
}

TEST_F(SettingsUntouched, ShapefileAndRefusedRuns)
{
    for (const char* extension : {".shp", ".shx"})
        std::filesystem::copy_file(kData / (std::string("points") + extension), dir.file(std::string("points") + extension));
    conversionParams.FileInputHeightIsBpv = false;
    RunAndCompare(dir.file("points.shp").string());
    EXPECT_EQ(pointsSeen, 2);

    // Refused after the start of the run: a shapefile cut short, a table that is no table.
    const std::string bytes = ReadFileBytes(kData / "lines.shp");
    RunAndCompare(Write("cut.shp", bytes.substr(0, bytes.size() - 10)));
    SetJtskHeightFormat(2, true);
    batchRun.InputIsDbf = true;
    RunAndCompare(Write("t.dbf", "no table"));
}

TEST_F(SettingsUntouched, SheetsAreLookedForOnlyForAnOutputThatCarriesThem)
{
    const std::string input = Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;300\nB;49.2;16.6;250\n");
    struct Case {
        int format;
        std::vector<int> items;
        int searches;
    } const cases[] = {
        {kFormatSeparated, {1, 37}, 2},
        {kFormatSeparated, {37}, 0},   // no map series among the items
        {kFormatJtskLine, {1, 37}, 0}, // a format without sheets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.items.size());
        UseFormat(c.format, c.items);
        pointsSeen = sheetSearches = 0;
        RunAndCompare(input);
        EXPECT_EQ(pointsSeen, 2);
        EXPECT_EQ(sheetSearches, c.searches);
        EXPECT_EQ(batchRun.SavedPointCount, 2);
    }
}

} // namespace
} // namespace zx::test
