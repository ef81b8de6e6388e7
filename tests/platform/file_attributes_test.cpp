/*
 * Checks that IsReadOnly, SetReadOnly and ClearReadOnly agree with each other and with the file's
 * write permission bits, and that all three report false for a file that does not exist.
 */
#include "platform/file_attributes.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx::platform {
namespace {

TEST(FileAttributes, ReadOnlyFollowsThePermissionBitsEvenForRoot)
{
    test::TempDir dir;
    const auto file = dir.file("points.txt");
    test::WriteFileBytes(file, "1 2 3");
    EXPECT_FALSE(IsReadOnly(file));

    ASSERT_TRUE(SetReadOnly(file, true));
    EXPECT_TRUE(IsReadOnly(file));
    using std::filesystem::perms;
    // Masking the permissions with the owner, group and others write bits must leave none set, so
    // read-only is shown by the bits themselves.
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all & (perms::owner_write | perms::group_write |
                                                                          perms::others_write),
              perms::none);

    ASSERT_TRUE(ClearReadOnly(file));
    EXPECT_FALSE(IsReadOnly(file));

    const auto missing = dir.file("missing.txt");
    EXPECT_FALSE(IsReadOnly(missing));
    EXPECT_FALSE(SetReadOnly(missing, true));
    EXPECT_FALSE(ClearReadOnly(missing));
}

} // namespace
} // namespace zx::platform
