/*
 * Checks SrtmGridHeight against a test grid file holding a plane. Nodes lie 1/1200° apart, rows
 * counting south from kSrtmNorth and columns east from kSrtmWest, 3241 × 8401 of them from 51.2° N
 * 12.0° E to 48.5° N 19.0° E. Height is 100 at the first node, rising 1 per row and 3 per column,
 * with one tall sample. Heights between nodes come from bilinear interpolation in the cell. Points
 * outside the box, non-numbers and unreadable files give 0. Other tests cover S-JTSK input, the
 * installed reader, file completeness and the modes of AccessSrtmGrid.
 */
#include "core/ellipsoid.h"
#include "terrain/srtm_grid.h"

#include "core/etrs_jtsk.h"
#include "core/neighbour_services.h"
#include "core/settings.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "tests/terrain/test_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx {
namespace {

using test::PlaneSample;

class SrtmGridTest : public test::StateResetTest<environment, services, settings> {
protected:
    // Every test starts on the plane grid; one that needs another file overwrites SrtmFilePath
    // itself.
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.SrtmFilePath = test::PlaneGridPath();
    }
};

// Node row 1 lies on kSrtmNorth and each further row 1/1200° south, so row 3241 is 3240 / 1200 =
// 2.7° below it; columns count east the same way.
long double NodeLatitude(int row) { return kSrtmNorth - (row - 1) / 1200.0L; }
long double NodeLongitude(int column) { return kSrtmWest + (column - 1) / 1200.0L; }

TEST_F(SrtmGridTest, NodesGiveTheirSamplesUpToTheEdgesOfTheBox)
{
    const struct {
        int row, column;
    } nodes[] = {{1, 1}, {1, 8401}, {3241, 1}, {3241, 8401}, {1001, 4001}, {2, 3}, {3240, 8400}};
    for (const auto& node : nodes) {
        SCOPED_TRACE(testing::Message() << node.row << ", " << node.column);
        // The degrees of a node carry the rounding of 1/1200, hence a hair of offset.
        EXPECT_NEAR(SrtmGridHeight(false, NodeLatitude(node.row), NodeLongitude(node.column)),
                    PlaneSample(node.row, node.column), 1e-9L);
    }
    // The corners as typed, not as computed from node numbers.
    EXPECT_EQ(SrtmGridHeight(false, 51.2L, 12.0L), 100.0L);
    EXPECT_EQ(SrtmGridHeight(false, 48.5L, 19.0L), PlaneSample(3241, 8401));
}

TEST_F(SrtmGridTest, PlaneIsInterpolatedExactlyBetweenNodes)
{
    const struct {
        long double lat, lon;
    } points[] = {{50.123456L, 14.654321L}, {48.50001L, 18.99999L}, {51.19999L, 12.00001L}, {49.0L, 17.25L},
                  {48.5L, 15.1L}, {50.7L, 19.0L}};
    for (const auto& p : points) {
        // Worked case 49.0 N 17.25 E: 100 + 2.2 × 1200 + 3 × 5.25 × 1200 = 100 + 2640 + 18900 =
        // 21640.
        const long double expected = 100.0L + (kSrtmNorth - p.lat) * 1200.0L + 3.0L * (p.lon - kSrtmWest) * 1200.0L;
        EXPECT_NEAR(SrtmGridHeight(false, p.lat, p.lon), expected, 1e-9L) << p.lat << " " << p.lon;
    }
}

TEST_F(SrtmGridTest, MidwayBetweenFourSamplesIsTheirMeanAndSamplesAreUnsigned)
{
    // Half a step south and east of the tall node is the middle of its cell, where each of the
    // four samples weighs 1/4.
    const long double lat = NodeLatitude(test::kTallRow) - 0.5L / 1200.0L;
    const long double lon = NodeLongitude(test::kTallColumn) + 0.5L / 1200.0L;
    const long double mean = (40000.0L + PlaneSample(test::kTallRow, test::kTallColumn + 1) +
                              PlaneSample(test::kTallRow + 1, test::kTallColumn) +
                              PlaneSample(test::kTallRow + 1, test::kTallColumn + 1)) /
                             4.0L;
    EXPECT_NEAR(SrtmGridHeight(false, lat, lon), mean, 1e-9L);
    // 40000 is beyond the 32767 a signed 16-bit sample could hold, so reading it back whole shows
    // samples are taken as unsigned.
    EXPECT_NEAR(SrtmGridHeight(false, NodeLatitude(test::kTallRow), NodeLongitude(test::kTallColumn)), 40000.0L,
                1e-9L);
}

TEST_F(SrtmGridTest, OutsideTheBoxOrNotANumberGivesNoHeight)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        long double lat, lon;
    } points[] = {{48.4999L, 15.0L}, {51.2001L, 15.0L}, {50.0L, 11.9999L}, {50.0L, 19.0001L}, {nan, 15.0L},
                  {50.0L, nan}};
    for (const auto& p : points)
        EXPECT_EQ(SrtmGridHeight(false, p.lat, p.lon), 0.0L) << p.lat << " " << p.lon;
}

TEST(SrtmCellTest, BilinearSurfaceIsReproducedExactly)
{
    // f(u, v) = 200 + 30 u + 50 v + 20 u v on one cell; u southward, v eastward.
    const auto f = [](long double u, long double v) { return 200.0L + 30.0L * u + 50.0L * v + 20.0L * u * v; };
    // At the corners f(0, 0) = 200, f(0, 1) = 250, f(1, 1) = 300 and f(1, 0) = 230, so the samples
    // are the surface's own corner values.
    const std::array<std::uint16_t, 4> samples{200, 250, 300, 230};  // NW, NE, SE, SW
    const long double step = kSrtmStep;
    for (const long double u : {0.0L, 0.25L, 0.5L, 0.9L, 1.0L})
        for (const long double v : {0.0L, 0.1L, 0.5L, 0.75L, 1.0L}) {
            long double value = -1.0L;
            // The eastward offset comes before the southward one, both in degrees up to step;
            // value starts at −1, so a call that left it alone would fail.
            InterpolateSrtmCell(samples, value, v * step, u * step, step);
            EXPECT_NEAR(value, f(u, v), 1e-12L) << u << " " << v;
        }
}

TEST_F(SrtmGridTest, JtskPointIsConvertedAtTheDefaultHeight)
{
    const long double x = 1045000.0L, y = 745000.0L;
    long double lat = 0.0L, lon = 0.0L, h = 0.0L;
    JtskToWgs84Geo(lat, lon, h, x, y, 450.0L);
    const long double deg = kRadToDeg;
    // Reference height: the point converted at 450 m, then looked up by degrees; the true-flag
    // call must agree with it.
    const long double byDegrees = SrtmGridHeight(false, lat * deg, lon * deg);
    EXPECT_NEAR(SrtmGridHeight(true, x, y), byDegrees, 1e-6L);
    EXPECT_GT(byDegrees, 100.0L);
    // A point 1 km north (X decreases) lies about 10 grid rows further north:
    // lower on this plane, so the conversion is really used.
    EXPECT_LT(SrtmGridHeight(true, x - 1000.0L, y), byDegrees - 5.0L);
}

TEST_F(SrtmGridTest, InstalledReaderAnswersTheProgramsHeightQueries)
{
    long double h = -1.0L;
    GetSrtmHeight(false, h, 51.2L, 12.0L);
    EXPECT_EQ(h, 0.0L);  // nothing installed yet
    // Once installed, GetSrtmHeight reaches the grid reader and gives the corner height 100.
    InstallSrtmGridReader();
    GetSrtmHeight(false, h, 51.2L, 12.0L);
    EXPECT_EQ(h, 100.0L);
}

TEST_F(SrtmGridTest, MissingOrShortFileGivesNoHeightAndIsNoGrid)
{
    test::TempDir folder;
    const std::string shortFile = folder.file("srtm_cz.bin").string();
    // 10000 bytes is far short of a full grid; reads past its end give 0.
    test::WriteFileBytes(shortFile, std::string(10000, '\x01'));
    const struct {
        std::string path;
        long double lat, lon;
    } cases[] = {{"", 50.0L, 15.0L}, {folder.file("none.bin").string(), 50.0L, 15.0L},
                 {shortFile, 51.2L, 12.0L},  // row 2 lies beyond the end
                 {shortFile, 50.0L, 15.0L}};
    for (const auto& c : cases) {
        environment.SrtmFilePath = c.path;
        EXPECT_EQ(SrtmGridHeight(false, c.lat, c.lon), 0.0L) << c.path;
    }
    EXPECT_FALSE(IsCompleteSrtmGrid(shortFile));
    EXPECT_FALSE(IsCompleteSrtmGrid(folder.file("none.bin").string()));
    // A folder, a missing file and a short file are all refused; the full plane grid counts as
    // complete.
    EXPECT_FALSE(IsCompleteSrtmGrid(folder.path().string()));
    EXPECT_TRUE(IsCompleteSrtmGrid(test::PlaneGridPath()));
}

TEST_F(SrtmGridTest, OneOpenServesManyReads)
{
    SrtmGridFile file;
    long double h = -1.0L;
    // Mode 0 opens and reports success, mode 2 reads at a point through the open file, and mode 1
    // closes it.
    ASSERT_TRUE(AccessSrtmGrid(h, file, 0, 1.0L, 1.0L));
    EXPECT_EQ(h, -1.0L);  // opening leaves the height alone
    for (int row : {1, 500, 3241}) {
        AccessSrtmGrid(h, file, 2, NodeLatitude(row), NodeLongitude(7));
        EXPECT_NEAR(h, PlaneSample(row, 7), 1e-9L);
    }
    AccessSrtmGrid(h, file, 1, 1.0L, 1.0L);
    AccessSrtmGrid(h, file, 2, 50.0L, 15.0L);
    EXPECT_EQ(h, 0.0L);  // closed: nothing to read
}

} // namespace
} // namespace zx
