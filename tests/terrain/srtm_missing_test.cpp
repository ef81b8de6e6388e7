// The hint of the terrain tools names the program's folder as it is called,
// Czech letters and all (folder names are native UTF-8, hints Windows-1250).
#include "terrain/srtm_grid.h"
#include "terrain/srtm_missing.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zx {
namespace {

TEST(SrtmMissing, ReasonNamesACzechFolderAsItIsCalled)
{
    const std::string missing = SrtmGridMissingReason(reinterpret_cast<const char*>(u8"/opt/Zeměměřič/"));
    EXPECT_NE(missing.find("Uložte jej do složky programu /opt/Zeměměřič/.\n"), std::string::npos) << missing;

    test::TempDir dir;
    const std::filesystem::path folder = dir.path() / std::filesystem::path(u8"Měření");
    std::filesystem::create_directory(folder);
    test::WriteFileBytes(folder / kSrtmFileName, "krátký");
    const std::string wrongSize = SrtmGridMissingReason(folder.string() + "/");
    EXPECT_NE(wrongSize.find("/Měření/srtm_cz.bin\nnemá předepsanou velikost"), std::string::npos) << wrongSize;
}

} // namespace
} // namespace zx
