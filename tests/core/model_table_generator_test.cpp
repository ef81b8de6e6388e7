// The build step that turns model text files into compiled tables: a file
// with the wrong shape must stop the build, not become a wrong table.

#include "tests/support/cmake_script.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zx {
namespace {

namespace fs = std::filesystem;

// The repository root is taken as three levels above ZX_TEST_DATA_DIR. The generator script's path
// and the compile check both start from it.
const fs::path kRoot = fs::path(ZX_TEST_DATA_DIR).parent_path().parent_path().parent_path();

using test::GeneratorRun;

GeneratorRun Generate(const test::TempDir& dir, const std::string& kind, const std::string& expected,
                      const char* content)
{
    // Kind "grid" selects Cr2005Nodes, and every other kind selects EvrsRecords. FUNCTION, KIND
    // and EXPECTED go to the script as named values, next to the model text in content.
    const std::string function = kind == "grid" ? "Cr2005Nodes" : "EvrsRecords";
    return test::RunTableGenerator(dir, kRoot / "core/models/generate_model_table.cmake", content,
                                   {{"FUNCTION", function}, {"KIND", kind}, {"EXPECTED", expected}});
}

bool Compiles(const test::TempDir& dir) { return test::GeneratedTableCompiles(dir, kRoot); }

TEST(ModelTableGenerator, WellFormedFilesBecomeTables)
{
    test::TempDir dir;
    GeneratorRun grid =
        Generate(dir, "grid", "2x3", "# model: test; [licence]\n# rows: 2  columns: 3\n1.5 -2 3.25\n\n4 5.0 -0.125\n");
    ASSERT_TRUE(grid.ok) << grid.log;
    EXPECT_NE(grid.source.find("1.5L, -2L, 3.25L,\n    4L, 5.0L, -0.125L,\n"), std::string::npos) << grid.source;
    EXPECT_TRUE(Compiles(dir)) << test::ReadFileBytes(dir.file("cc.txt"));

    // A records file declares its count in the header. A line ending in \r\n is accepted, and each
    // record becomes a brace-enclosed triple.
    GeneratorRun records = Generate(dir, "records", "2", "# records: 2\n720000 940000 0.001\r\n730000 940000 -0.002\n");
    ASSERT_TRUE(records.ok) << records.log;
    EXPECT_NE(records.source.find("{720000L, 940000L, 0.001L},\n    {730000L, 940000L, -0.002L},"), std::string::npos)
        << records.source;
    EXPECT_TRUE(Compiles(dir)) << test::ReadFileBytes(dir.file("cc.txt"));

    // No file: an empty table, and still a valid source.
    GeneratorRun absent = Generate(dir, "records", "2543", nullptr);
    ASSERT_TRUE(absent.ok) << absent.log;
    EXPECT_NE(absent.source.find("EvrsRecords() { return {}; }"), std::string::npos) << absent.source;
    EXPECT_TRUE(Compiles(dir)) << test::ReadFileBytes(dir.file("cc.txt"));
}

TEST(ModelTableGenerator, MalformedFilesStopTheBuild)
{
    test::TempDir dir;
    // Each case names the kind, the shape the build expects, the file text, and a fragment that
    // the generator's log must contain.
    const struct {
        const char* kind;
        const char* expected;
        const char* content;
        const char* message; // part of the generator's complaint
    } cases[] = {
        {"grid", "2x3", "1 2 3\n4 5 6\n", "header line"},
        {"grid", "2x3", "# rows: 3  columns: 2\n1 2\n3 4\n5 6\n", "declares 3x2"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 5\n", "holds 2 values"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 5 6 7\n", "holds 4 values"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n", "1 data lines"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 5 6\n7 8 9\n", "3 data lines"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 nan 6\n", "'nan' is not a number"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 5,5 6\n", "'5,5' is not a number"},
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 5 6;\n", "'6<semicolon>' is not a number"},
        {"records", "2", "# records: 2\n1 2 3\n", "1 data lines"},
        {"records", "2", "# records: 3\n1 2 3\n4 5 6\n", "declares 3"},
        {"records", "2", "# records: 2\n1 2 3\n4 5\n", "holds 2 values"},
        {"records", "2", "1 2 3\n4 5 6\n", "header line"},
        // Characters special to the generator's own lists neither split nor
        // join lines, in data or in comments.
        {"grid", "2x3", "# rows: 2  columns: 3\n1 2 3\n4 [5 6]\n", "'<bracket>5' is not a number"},
        {"grid", "2x3", "# rows: 2  columns: 3\n# a; b\n1 2 3\n4 5 6\\\n", "'6<backslash>' is not a number"},
    };
    for (const auto& c : cases) {
        const GeneratorRun run = Generate(dir, c.kind, c.expected, c.content);
        // A rejected file must fail the run, explain why in the log and produce no source at all,
        // so a bad file cannot leave a partial table behind.
        EXPECT_FALSE(run.ok) << c.content;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << c.content << "\n" << run.log;
        EXPECT_TRUE(run.source.empty()) << c.content;
    }
}

} // namespace
} // namespace zx
