// Replacing a file through a part file beside it.
#include "core/whole_file.h"

#include "platform/file_attributes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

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

// Shorter new content over a longer old file shows that the old bytes are not left at the end. The
// message preset to "kept" shows that a successful save does not touch it. One entry left in the
// folder means no part file remains, and the CR LF read back shows the bytes are stored unchanged.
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
    // On failure, the message is set to exactly the text the caller passed in.
    EXPECT_FALSE(SaveWholeFile(target, "new", "Soubor nelze uložit", message));
    EXPECT_EQ(message, "Soubor nelze uložit");
    EXPECT_EQ(ReadFileBytes(target), "old");

    // A target in a folder that does not exist fails, and the save does not create that folder.
    EXPECT_FALSE(SaveWholeFile(dir.file("missing/sada.lpf"), "new", "Soubor nelze uložit", message));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// A read-only target is refused with kReadOnlyTargetMessage instead of the caller's text, and
// neither the file nor its folder changes.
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

// Mode 0600 survives the replacement. A save through a symbolic link keeps the link a link, writes
// the file it names, and leaves no part file beside that real file.
TEST(WholeFile, SaveKeepsPermissionsAndWritesThroughALink)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const auto target = dir.file("private.cfg");
    WriteFileBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    std::string message;
    ASSERT_TRUE(SaveWholeFile(target, "new", "nelze", message));
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directory(dir.file("real"));
    const auto real = dir.file("real/sada.lpf");
    WriteFileBytes(real, "old");
    const auto link = dir.file("sada.lpf");
    // The relative link target is resolved from the link's own folder, so it names
    // dir/real/sada.lpf.
    fs::create_symlink("real/sada.lpf", link);
    ASSERT_TRUE(SaveWholeFile(link, "through the link", "nelze", message));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(ReadFileBytes(real), "through the link");
    EXPECT_EQ(FilesIn(dir.file("real")), 1);  // no part file left beside the real one
}

// A replaced file keeps its owner and group where the user may give them:
// root any owner and group, another user the file's group when he is one of
// its members (his own ownership stays, the save does not fail).
TEST(WholeFile, SaveKeepsTheOwnerAndGroupWhereTheyMayBeSet)
{
    TempDir dir;
    const auto target = dir.file("sdilena.lpf");
    WriteFileBytes(target, "old");
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    // Root may give any ids, even ones no account has. Another user keeps his own uid and needs a
    // group he belongs to other than his effective one, so that a change of group can be seen.
    if (owner == 0) {
        owner = 4242;
        group = 4343;
    } else {
        // getgroups(0, nullptr) returns only the count. std::max turns an error result of -1 into
        // 0, and the second call fills the vector and trims it to the count it actually wrote.
        std::vector<gid_t> groups(std::size_t(std::max(0, ::getgroups(0, nullptr))));
        groups.resize(std::size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
        const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end())
            GTEST_SKIP() << "the user is a member of no second group to give the file";
        group = *other;
    }
    ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::string message;
    ASSERT_TRUE(SaveWholeFile(target, "new", "nelze", message));
    struct stat replaced {};
    ASSERT_EQ(::stat(target.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, owner);
    EXPECT_EQ(replaced.st_gid, group);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits.
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST(WholeFile, WriteFailingAfterOpeningLeavesTheOldFileAndNoPart)
{
    TempDir dir;
    const auto target = dir.file("p.par");
    WriteFileBytes(target, "old content");
    // The part file opens, but every write into it fails: the disk is full.
    std::filesystem::create_symlink("/dev/full", PartFileName(target.string()));
    std::string message;
    EXPECT_FALSE(SaveWholeFile(target, std::string(100000, 'x'), "Soubor nelze uložit", message));
    EXPECT_EQ(message, "Soubor nelze uložit");
    EXPECT_EQ(ReadFileBytes(target), "old content");
    // The old content and a single counted entry show that the failed write changed nothing beside
    // the target.
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

// PutPartsInPlace moves several part files onto their targets as one step. If any target cannot be
// replaced, the targets already handled keep their old content.
TEST(WholeFile, SetOfFilesIsAllNewOrAllOld)
{
    TempDir dir;
    const std::vector<std::filesystem::path> targets{dir.file("a.shp"), dir.file("a.shx"), dir.file("a.dbf")};
    for (const auto& target : targets)
        WriteFileBytes(target, "old " + target.extension().string());
    // The part files are made again before each call, because the failed call leaves none behind:
    // the count of 3 is the two old files plus the folder.
    const auto parts = [&] {
        std::vector<std::filesystem::path> made;
        for (const auto& target : targets) {
            made.push_back(PartFileName(target.string()));
            WriteFileBytes(made.back(), "new " + target.extension().string());
        }
        return made;
    };

    // The last file cannot be replaced: a folder stands in its way.
    std::filesystem::remove(targets[2]);
    std::filesystem::create_directories(targets[2] / "inside");
    // Replacing the third target fails because a file cannot be renamed onto a folder that still
    // holds an entry.
    EXPECT_FALSE(PutPartsInPlace(parts(), targets));
    EXPECT_EQ(ReadFileBytes(targets[0]), "old .shp");
    EXPECT_EQ(ReadFileBytes(targets[1]), "old .shx");
    EXPECT_EQ(FilesIn(dir.path()), 3);

    std::filesystem::remove_all(targets[2]);
    EXPECT_TRUE(PutPartsInPlace(parts(), targets));
    for (const auto& target : targets)
        EXPECT_EQ(ReadFileBytes(target), "new " + target.extension().string());
    EXPECT_EQ(FilesIn(dir.path()), 3);
}

// A bounded read takes at most one byte more than the bound, whatever the
// file's size, so that a too large file is told without reading it whole.
TEST(WholeFile, BoundedReadStopsOneByteAfterTheBound)
{
    TempDir dir;
    const auto file = dir.file("big.zml");
    WriteFileBytes(file, "0123456789");
    struct Case {
        std::uintmax_t fileSize;
        std::size_t bound;
        std::size_t read;
    };
    // Tracing one case: with 10 bytes and a bound of 4, the read takes 5 bytes, one past the
    // bound. A 200 MB file with bound 9208 takes 9209. An empty file gives 0 bytes.
    const Case cases[] = {{10, 10, 10}, {10, 100, 10}, {10, 4, 5}, {200'000'000, 9208, 9209}, {0, 5, 0}};
    for (const Case& c : cases) {
        // resize_file grows the file with zero bytes or cuts it short. The content is preset to
        // "stale" to show it is replaced, not appended to.
        std::filesystem::resize_file(file, c.fileSize);
        std::string content = "stale";
        ASSERT_TRUE(ReadFileUpTo(file, c.bound, content)) << c.fileSize;
        EXPECT_EQ(content.size(), c.read) << c.fileSize << " " << c.bound;
    }
    std::string content;
    // /dev/zero never ends, so only the bound stops the read: 70000 + 1 = 70001 bytes.
    ASSERT_TRUE(ReadFileUpTo("/dev/zero", 70000, content)) << "a device that tells no size";
    EXPECT_EQ(content.size(), 70001u);
    EXPECT_FALSE(ReadFileUpTo(dir.file("missing.zml"), 10, content));
}

// The extension is compared with case: ".LPF" is not ".lpf", so ".lpf" is still appended. A dot in
// a folder name does not count as the file's extension.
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
