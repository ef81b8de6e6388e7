// Replacing a file through a part file beside it.
#include "core/whole_file.h"

#include "platform/file_attributes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

int FilesIn(const std::filesystem::path& folder)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.is_regular_file() || entry.is_directory();
    return files;
}

TEST(WholeFile, ReplacesTheTargetAndLeavesNothingBeside)
{
    TempDir dir;
    const auto target = dir.file("body.idb");
    WriteFileBytes(target, "old content that is longer");
    std::string message = "kept";
    ASSERT_TRUE(SaveWholeFile(target, "new\r\n", "nelze", message));
    EXPECT_EQ(message, "kept");
    EXPECT_EQ(ReadFileBytes(target), "new\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 1);
    std::string read;
    ASSERT_TRUE(ReadWholeFile(target, read));
    EXPECT_EQ(read, "new\r\n");
}

TEST(WholeFile, FailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const auto target = dir.file("sada.lpf");
    WriteFileBytes(target, "old");
    // A folder in the part file's place makes the write fail.
    std::filesystem::create_directory(PartFileName(target.string()));
    std::string message;
    EXPECT_FALSE(SaveWholeFile(target, "new", "Soubor nelze uložit", message));
    EXPECT_EQ(message, "Soubor nelze uložit");
    EXPECT_EQ(ReadFileBytes(target), "old");

    EXPECT_FALSE(SaveWholeFile(dir.file("missing/sada.lpf"), "new", "Soubor nelze uložit", message));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(WholeFile, ReadOnlyTargetIsRefusedUntouched)
{
    TempDir dir;
    const auto target = dir.file("volby.cfg");
    WriteFileBytes(target, "old");
    ASSERT_TRUE(platform::SetReadOnly(target, true));
    std::string message;
    EXPECT_FALSE(SaveWholeFile(target, "new", "nelze", message));
    EXPECT_EQ(message, kReadOnlyTargetMessage);
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1);
    platform::ClearReadOnly(target);
}

TEST(WholeFile, ExtensionIsAppendedUnlessExactlyTheSame)
{
    EXPECT_EQ(WithExactExtension("/a/sada", ".lpf"), "/a/sada.lpf");
    EXPECT_EQ(WithExactExtension("/a/sada.lpf", ".lpf"), "/a/sada.lpf");
    EXPECT_EQ(WithExactExtension("/a/sada.LPF", ".lpf"), "/a/sada.LPF.lpf");
    EXPECT_EQ(WithExactExtension("/a.b/sada", ".idb"), "/a.b/sada.idb");
    std::string read = "untouched";
    EXPECT_FALSE(ReadWholeFile("/nonexistent/zx/file", read));
}

} // namespace
} // namespace zx
