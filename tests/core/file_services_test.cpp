/*
 * Exercises silent deletion of files and whole folders, including its refusal of paths over 255
 * characters, and opening the cadastral viewer through a fake platform that records each URL. The
 * viewer test swaps the global service catalogue for a local address and puts it back before any
 * assertion on the recorded URLs.
 */
#include "core/cadastral_viewer.h"
#include "core/delete_path.h"
#include "core/service_catalogue.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(DeletePathSilently, RemovesFilesAndWholeFolders)
{
    test::TempDir dir;
    const auto tempMap = dir.path() / "TempMap";
    std::filesystem::create_directories(tempMap / "inner");
    test::WriteFileBytes(tempMap / "mapa.png", "x");
    test::WriteFileBytes(tempMap / "inner" / "Tile.jpg", "y");
    test::WriteFileBytes(dir.file("keep.txt"), "z");

    EXPECT_TRUE(DeletePathSilently(tempMap.string()));
    EXPECT_FALSE(std::filesystem::exists(tempMap));
    EXPECT_TRUE(std::filesystem::exists(dir.file("keep.txt")));

    EXPECT_TRUE(DeletePathSilently(dir.file("keep.txt").string()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("keep.txt")));

    EXPECT_FALSE(DeletePathSilently(tempMap.string()));  // nothing there any more
    EXPECT_FALSE(DeletePathSilently(""));
}

TEST(DeletePathSilently, RefusesAPathOver255CharactersInsteadOfCuttingIt)
{
    test::TempDir dir;
    // The first 255 characters of the long path name this folder: cutting
    // the path would delete it.
    const std::string base = (dir.path() / "data").string();
    ASSERT_LT(base.size(), 255u);
    // victim is exactly 255 characters long, and longPath adds one more, so the first 255
    // characters of longPath are victim itself.
    const std::string victim = base + std::string(255 - base.size(), 'a');
    std::filesystem::create_directories(victim);
    test::WriteFileBytes(std::filesystem::path(victim) / "points.txt", "precious");
    const std::string longPath = victim + "b";
    std::filesystem::create_directories(longPath);

    EXPECT_FALSE(DeletePathSilently(longPath));
    EXPECT_TRUE(std::filesystem::exists(longPath));
    EXPECT_EQ(test::ReadFileBytes(std::filesystem::path(victim) / "points.txt"), "precious");

    // Exactly 255 characters, counted as characters, not bytes, are allowed.
    EXPECT_TRUE(DeletePathSilently(victim));
    // 255 characters in more bytes: folders of "č", two bytes each.
    std::string utf8Path = base;
    std::size_t characters = base.size();
    while (characters < 255) {
        // Every fiftieth character is a one-byte separator and the rest are two bytes each, so the
        // run is split into folders of at most 49 characters.
        utf8Path += characters % 50 == 0 ? "/" : "\xC4\x8D";  // č in UTF-8
        ++characters;
    }
    std::filesystem::create_directories(utf8Path);
    ASSERT_TRUE(std::filesystem::exists(utf8Path));
    // The byte length exceeds 255 while the character count is exactly 255, so this pins counting
    // by characters.
    ASSERT_GT(utf8Path.size(), 255u);
    EXPECT_TRUE(DeletePathSilently(utf8Path));
}

TEST(OpenCadastralViewer, OpensTheViewerAtTheNegatedPoint)
{
    test::FakePlatform platform;
    ServiceCatalogue saved = serviceCatalogue;
    serviceCatalogue.CadastralViewer = "http://127.0.0.1:9";
    EXPECT_TRUE(OpenCadastralViewer(744123, 1043210));
    platform.urlOpener.succeeds = false;
    EXPECT_FALSE(OpenCadastralViewer(1, 2));
    // The catalogue is restored before the ASSERT below, because a failing ASSERT would end the
    // test and leave the local address in place.
    serviceCatalogue = saved;

    ASSERT_EQ(platform.urlOpener.opened.size(), 2u);
    // Both coordinates appear negated: 744123 becomes x=-744123. The second call returned false,
    // yet its URL is still recorded.
    EXPECT_EQ(platform.urlOpener.opened[0], "http://127.0.0.1:9/MapaIdentifikace.aspx?l=KN&x=-744123&y=-1043210");
    EXPECT_EQ(platform.urlOpener.opened[1], "http://127.0.0.1:9/MapaIdentifikace.aspx?l=KN&x=-1&y=-2");
}

} // namespace
} // namespace zx
