// Where the working folder of the downloads goes: beside the program, or in
// the user's cache folder where the program's folder takes no files.

#include "core/settings.h"
#include "core/temp_map.h"
#include "core/work_folders.h"

#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zx {
namespace {

class TempMapTest : public test::StateResetTest<environment, workFolders> {
protected:
    std::string Program() const { return dir.file("program").string() + "/"; }
    std::string Cache() const { return dir.file("cache").string() + "/zemetrax"; }
    test::TempDir dir;
};

TEST_F(TempMapTest, BesideAWritableProgram)
{
    std::filesystem::create_directories(dir.file("program"));
    const std::string chosen = CreateTempMapFolder(Program(), Cache());
    EXPECT_EQ(std::filesystem::path(chosen), dir.file("program") / "TempMap");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_FALSE(std::filesystem::exists(dir.file("cache")));
    EXPECT_TRUE(std::filesystem::is_empty(chosen)) << "the write test leaves nothing behind";
}

// The program's folder takes no folder TempMap (here a file of that name
// stands in the way, as a folder without write rights would): the cache
// folder takes it, created with its parents, and every download goes there.
TEST_F(TempMapTest, InTheCacheWhereTheProgramsFolderTakesNoFiles)
{
    std::filesystem::create_directories(dir.file("program"));
    test::WriteFileBytes(dir.file("program") / "TempMap", "x");
    environment.ProgramDir = Program();
    workFolders.TempMapDir = CreateTempMapFolder(Program(), Cache());
    EXPECT_EQ(std::filesystem::path(workFolders.TempMapDir), std::filesystem::path(Cache()) / "TempMap");
    EXPECT_TRUE(std::filesystem::is_directory(workFolders.TempMapDir));
    EXPECT_EQ(TempMapFile("mapa.png"), std::filesystem::path(Cache()) / "TempMap" / "mapa.png");
    std::filesystem::remove_all(workFolders.TempMapDir);
    EXPECT_TRUE(EnsureTempMap()) << "a download creates it again";

    // Without a cache folder there is none to choose.
    EXPECT_EQ(CreateTempMapFolder(Program(), ""), "");
}

} // namespace
} // namespace zx
