// The main window with a terrain grid beside the program: "určit ze SRTM"
// takes the heights from it.

#include "tests/app/form1_fixture.h"

#include "terrain/srtm_grid.h"

#include <fstream>

namespace zx::test {
namespace {

class Form1TerrainTest : public Form1Test {
protected:
    void SetUp() override
    {
        // A level grid of 321 m everywhere, of the full size, before the window probes its folder.
        std::string sample("\x41\x01", 2);
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(kSrtmFileBytes));
        for (long long k = 0; k < kSrtmFileBytes / 2; ++k)
            bytes += sample;
        std::ofstream(dir.path() / kSrtmFileName, std::ios::binary) << bytes;
        Form1Test::SetUp();
    }
};

TEST_F(Form1TerrainTest, HeightFromTheGridReplacesTheTypedOne)
{
    ASSERT_TRUE(environment.SrtmPresent);
    settings.HeightFromSrtm = true;
    ComputePrague(*form);
    EXPECT_EQ(conversion.PointHeight, 321.0L);
    EXPECT_EQ(QString::fromStdString(Text(form->Edit17)).trimmed(), QStringLiteral("321.000"));
}

} // namespace
} // namespace zx::test
