// The build step that turns the cadastral sheet tables into compiled tables:
// a file that breaks the layout must stop the build, not shift a sheet.

#include "tests/support/cmake_script.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zx {
namespace {

namespace fs = std::filesystem;

// The repository root is three levels above the test data directory; the generator script is found
// from it.
const fs::path kRoot = fs::path(ZX_TEST_DATA_DIR).parent_path().parent_path().parent_path();

using test::GeneratorRun;

// content nullptr: no table file at all.
GeneratorRun Generate(const test::TempDir& dir, const std::string& expected, const char* content)
{
    // FUNCTION names the accessor the generated source defines. EXPECTED is the sheet count this
    // table must have. A null content writes no table file at all.
    return test::RunTableGenerator(dir, kRoot / "sheets/models/generate_sheet_table.cmake", content,
                                   {{"FUNCTION", "GusterbergSheetRecords"}, {"EXPECTED", expected}});
}

TEST(SheetTableGenerator, NamesAndCornersBecomeRecords)
{
    test::TempDir dir;
    // The count in the header matches EXPECTED. The blank line, tab, CRLF ending and padded name
    // are accepted. A bare name becomes a record without corners, and a name with eight numbers
    // becomes two groups of four.
    const GeneratorRun run = Generate(dir, "3",
                                      "# corners: test; [licence]\n# sheets: 3\nVS-I-04\n\n"
                                      "VS-I-05\t1 2.5 -3 4e2  5 6 7 8.25\r\n  ZS-II-10  \n");
    ASSERT_TRUE(run.ok) << run.log;
    // Each number keeps its own spelling and gets an L suffix, for example 4e2 becomes 4e2L.
    EXPECT_NE(run.source.find("    {\"VS-I-04\", false, {}, {}},\n"
                              "    {\"VS-I-05\", true, {1L, 2.5L, -3L, 4e2L}, {5L, 6L, 7L, 8.25L}},\n"
                              "    {\"ZS-II-10\", false, {}, {}},\n"),
              std::string::npos)
        << run.source;
    EXPECT_NE(run.source.find("GusterbergSheetRecords() { return kTable; }"), std::string::npos) << run.source;
    // The generated table must also compile; on failure the compiler's log in cc.txt is shown.
    EXPECT_TRUE(test::GeneratedTableCompiles(dir, kRoot)) << test::ReadFileBytes(dir.file("cc.txt"));
}

TEST(SheetTableGenerator, BrokenTablesStopTheBuild)
{
    test::TempDir dir;
    const struct {
        const char* content;
        const char* message;  // part of the generator's complaint
    } cases[] = {
        {nullptr, "is missing"},
        {"VS-I-04\nVS-I-05\n", "the header line '# sheets: N' is missing"},
        {"# sheets: 3\nVS-I-04\nVS-I-05\n", "declares 3 sheets, this table must have 2"},
        {"# sheets: 2\nVS-I-04\n", "1 sheets, expected 2"},
        {"# sheets: 2\nVS-I-04\nVS-I-05\nVS-I-06\n", "3 sheets, expected 2"},
        {"# sheets: 2\nVS-I-04\nVS-I-4\n", "line 3: 'VS-I-4' is not a sheet name"},
        {"# sheets: 2\nVS-I-04\nXS-I-05\n", "line 3: 'XS-I-05' is not a sheet name"},
        {"# sheets: 2\nVS-I-05\nVS-I-04\n", "line 3: 'VS-I-04' does not follow 'VS-I-05'"},
        {"# sheets: 2\nVS-I-04\nVS-I-04\n", "line 3: 'VS-I-04' does not follow 'VS-I-04'"},
        {"# sheets: 2\nVS-I-04 1 2 3 4\nVS-I-05\n", "line 2 holds 5 values"},
        {"# sheets: 2\nVS-I-04\n# a; b\nVS-I-05 1 2 3 4 5 6 7 x\n", "line 4: 'x' is not a number"},
        {"# sheets: 2\nVS-I-04\nVS-I-05 1 2 3 4 5 6 7 8;\n", "'8<semicolon>' is not a number"},
        {"# sheets: 2\nVS-I-04\nVS-I-05 1 2 3 [4 5 6 7 8\n", "'<bracket>4' is not a number"},
    };
    for (const auto& c : cases) {
        const char* shown = c.content != nullptr ? c.content : "(no file)";
        // Every case expects two sheets, so a header declaring three is itself an error.
        const GeneratorRun run = Generate(dir, "2", c.content);
        EXPECT_FALSE(run.ok) << shown;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << shown << "\n" << run.log;
        // A failed run writes no source, so a broken table cannot leave a partial table behind.
        EXPECT_TRUE(run.source.empty()) << shown;
    }
}

} // namespace
} // namespace zx
