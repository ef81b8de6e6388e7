// Spatial analysis of the computed points.

#include "core/angle_text.h"
#include "core/etrs_jtsk.h"
#include "core/settings.h"
#include "localparams/spatial_analysis.h"

#include <gtest/gtest.h>

#include <memory>

namespace zx {
namespace {

// Points are stored from index 1. Count is raised before each store, so n points fill Points[1] to
// Points[n].
std::unique_ptr<PointFileAnalysis> Stats(std::initializer_list<AnalysedPoint> points)
{
    auto stats = std::make_unique<PointFileAnalysis>();
    for (const AnalysedPoint& p : points)
        stats->Points[++stats->Count] = p;
    return stats;
}

class SpatialAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = Settings{};
        // Each test starts from default settings with the output epoch fixed at 2025.
        settings.OutputEpoch = 2025.0L;
    }
    void TearDown() override { settings = Settings{}; }
};

TEST_F(SpatialAnalysisTest, SquareFromAFile)
{
    // A 2 km square with a point inside.
    auto stats = Stats({{1040000, 700000, 300}, {1042000, 700000, 450}, {1042000, 702000, 600},
                        {1040000, 702000, 450}, {1041000, 701500, 450}});
    bool outdated = true;
    // The third argument says the points come from a file. The flag is cleared once the analysis
    // has run.
    AnalyseComputedPoints(*stats, outdated, true);
    EXPECT_FALSE(outdated);
    const SpatialAnalysisTexts t = SpatialAnalysisTextsOf(*stats);
    EXPECT_EQ(t.Count, "5");
    EXPECT_EQ(t.Area, "    4.0000");
    EXPECT_EQ(t.Perimeter, "    8.0000");
    EXPECT_EQ(t.CentroidX, "1041000.00");
    // The centroid is the square's, 701000 in Y. The mean of the five points would give 701100
    // because of the inner point.
    EXPECT_EQ(t.CentroidY, "701000.00");
    EXPECT_EQ(t.Lowest, " 300.00");
    EXPECT_EQ(t.Highest, " 600.00");
    // The heights 300, 450, 600, 450 and 450 average to 450.
    EXPECT_EQ(t.Average, " 450.00");
    EXPECT_EQ(t.Latitude, DegToDmsString(stats->CentroidLatitude));
    long double lat = 0, lon = 0, h = 0;
    // Converted with the average height of 450, the centroid must match the stored geographic
    // centroid to 1e-5 degree.
    JtskToEtrs89Geo(lat, lon, h, 1041000, 701000, 450);
    EXPECT_NEAR(static_cast<double>(stats->CentroidLatitude), static_cast<double>(lat), 1e-5);
    EXPECT_NEAR(static_cast<double>(stats->CentroidLongitude), static_cast<double>(lon), 1e-5);
}

TEST_F(SpatialAnalysisTest, ComputedOnceUntilTheNextBatch)
{
    auto stats = Stats({{1040000, 700000, 300}, {1042000, 700000, 450}, {1042000, 702000, 600}});
    bool outdated = true;
    AnalyseComputedPoints(*stats, outdated, true);
    const long double area = stats->Area;
    stats->Points[3] = {1044000, 704000, 900};  // a new batch, not yet announced
    // The flag is still false from the first call, so nothing is recomputed and the new point is
    // not seen.
    AnalyseComputedPoints(*stats, outdated, true);
    EXPECT_EQ(stats->Area, area);
    EXPECT_EQ(stats->HighestHeight, 600);
    // Setting the flag again makes the next call take in the changed point.
    outdated = true;
    AnalyseComputedPoints(*stats, outdated, true);
    EXPECT_GT(stats->Area, area);
    EXPECT_EQ(stats->HighestHeight, 900);
}

TEST_F(SpatialAnalysisTest, WithoutAnAreaTheCentroidIsTheMeanOfThePoints)
{
    struct Case {
        const char* what;
        bool fromFile;
    };
    // Neither case gets an area. In one the points are not from a file; in the other they lie on
    // one line.
    for (const Case& c : {Case{"points not from a file", false}, Case{"points on one line", true}}) {
        // The four points lie on the line X - 1040000 = Y - 700000, with the first point repeated,
        // so they enclose no area.
        auto stats = Stats({{1040000, 700000, 300}, {1041000, 701000, 300}, {1045000, 705000, 300},
                            {1040000, 700000, 300}});
        bool outdated = true;
        AnalyseComputedPoints(*stats, outdated, c.fromFile);
        const SpatialAnalysisTexts t = SpatialAnalysisTextsOf(*stats);
        EXPECT_EQ(t.Area, "?") << c.what;
        EXPECT_EQ(t.Perimeter, "?") << c.what;
        // The centroid is the plain mean: X = (1040000 + 1041000 + 1045000 + 1040000) / 4 =
        // 1041500, and Y = 701500 the same way.
        EXPECT_EQ(t.CentroidX, "1041500.00") << c.what;
        EXPECT_EQ(t.CentroidY, "701500.00") << c.what;
    }
}

TEST_F(SpatialAnalysisTest, NoPointsShowQuestionMarks)
{
    auto stats = Stats({});
    bool outdated = true;
    AnalyseComputedPoints(*stats, outdated, true);
    const SpatialAnalysisTexts t = SpatialAnalysisTextsOf(*stats);
    // With no points the count reads 0 and every other text is a question mark.
    EXPECT_EQ(t.Count, "0");
    for (const std::string* text : {&t.Area, &t.CentroidX, &t.CentroidY, &t.Latitude, &t.Longitude, &t.Lowest,
                                    &t.Highest, &t.Average})
        EXPECT_EQ(*text, "?");
}

} // namespace
} // namespace zx
