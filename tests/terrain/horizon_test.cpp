/*
 * Tests the horizon panorama, from heights read in rings around a station through to the drawing
 * helpers. Heights are read in rings around a station, every half degree of azimuth (720
 * azimuths), from the far distance inwards. Each height then becomes a ratio and a screen row, and
 * a stored table can be redrawn for a narrower range without reading again. The drawing helpers
 * cover the azimuth window, point lists, outlines, ring colours, the azimuth scale and the typed
 * centre azimuth. The fixture loads the bowl grid, converts the bowl's WGS84 station to S-JTSK
 * through ETRS89, and sets the eye 300 m above the ground.
 */
#include "core/ellipsoid.h"
#include "terrain/horizon.h"

#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/neighbour_services.h"
#include "core/settings.h"
#include "terrain/srtm_grid.h"
#include "tests/support/fake_services.h"
#include "tests/support/state_reset.h"
#include "tests/terrain/test_grids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

class HorizonTest : public test::StateResetTest<environment, services, settings> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.SrtmFilePath = test::BowlGridPath();
        InstallSrtmGridReader();
        // The S-JTSK station of the bowl's centre.
        const long double rad = kDegToRad;
        long double latE = 0, lonE = 0, hE = 0;
        Wgs84ToEtrs89EpochB(latE, lonE, hE, test::kBowlStationLat * rad, test::kBowlStationLon * rad, 450.0L);
        Etrs89ToJtsk(stationX, stationY, latE / rad, lonE / rad, 450.0L);
        view.EyeAltitude = 300.0L;
    }

    long double stationX = 0, stationY = 0;
    HorizonView view;  // the defaults: 20..60 km, field 90°, centre 0, horizon row 300
    HorizonTable table;
};

TEST_F(HorizonTest, BowlRingsRiseAsTheirAnglesComputedByHand)
{
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, {}));
    ComputeHorizonRows(table, view);
    // From 60 km down to 20 km in 0.5 km steps there are 80 steps, giving 81 rings; ring 1 is the
    // farthest.
    ASSERT_EQ(table.RingCount(), 81);  // 60 km down to 20 km
    EXPECT_EQ(table.FirstRing, 1);
    EXPECT_EQ(table.LastRing, 81);
    EXPECT_EQ(table.Ring(1)[0].Distance, 60.0L);
    EXPECT_EQ(table.Ring(81)[0].Distance, 20.0L);
    // Entry i lies at azimuth i × 0.5, so entry 719 is at 359.5°.
    EXPECT_EQ(table.Ring(1)[719].Azimuth, 359.5L);
    // Terrain 300 + d²/2 seen from 300 m: the ratio is d / 2000 on every azimuth.
    EXPECT_NEAR(table.MinRatio, 0.01L, 3e-5L);
    EXPECT_NEAR(table.MaxRatio, 0.03L, 3e-5L);
    // Rows: 300 − (d − 20) / 40 × 100 × 0.7 for the ratio, × 100 for the positive ratio.
    const struct {
        long double d;
        int ratioRow, positiveRow;
    } rings[] = {{60, 230, 200}, {44, 258, 240}, {40, 265, 250}, {20, 300, 300}};
    for (const auto& r : rings) {
        // Ring number for distance d: (60 − d) × 2 + 1, so 44 km gives ring 33.
        const int k = static_cast<int>((60 - r.d) * 2) + 1;
        for (int i : {0, 90, 181, 360, 545, 719}) {
            const HorizonEntry& e = table.Ring(k)[i];
            SCOPED_TRACE(testing::Message() << "d " << r.d << " azimuth " << e.Azimuth);
            EXPECT_NEAR(e.Height, 300.0L + r.d * r.d / 2, 1.0L);
            EXPECT_NEAR(e.Ratio, r.d / 2000.0L, 3e-5L);
            EXPECT_EQ(e.RatioRow, r.ratioRow);
            EXPECT_EQ(e.PositiveRow, r.positiveRow);
        }
    }
}

TEST_F(HorizonTest, SilhouetteOfABowlRingIsOneFlatPolygon)
{
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, {}));
    ComputeHorizonRows(table, view);
    const AzimuthWindow window = HorizonAzimuthWindow(view.Centre, view.HalfField);
    const auto points = RingPointList(table.Ring(1), window);
    // A window of 315°..405° in half-degree steps holds 181 points, which spread over columns
    // 0..799.
    ASSERT_EQ(points.size(), 181u);  // 315° .. 45° every half degree
    EXPECT_EQ(points.front().X, 0);
    EXPECT_EQ(points.back().X, 799);
    const auto outlines = RingOutlines(points, view.HorizonRow);
    ASSERT_EQ(outlines.size(), 1u);
    const auto& shape = outlines[0];
    // A ring of equal rows makes one polygon: the top edge across all 800 columns, then the feet
    // at row 300 back to column 0.
    ASSERT_EQ(shape.size(), 800u + 2u);  // every column, then the two feet
    for (std::size_t i = 0; i < 800; ++i)
        EXPECT_EQ(shape[i][1], 230) << i;
    EXPECT_EQ(shape[800], (std::array<int, 2>{799, 300}));
    EXPECT_EQ(shape[801], (std::array<int, 2>{0, 300}));
}

TEST_F(HorizonTest, StornoAfterARingLeavesTheStoredTable)
{
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, {}));
    const HorizonEntry before = table.Ring(5)[100];
    HorizonView other = view;
    other.StartKm = 5;
    other.EndKm = 10;
    std::vector<int> percents;
    // The 5..10 km extent has 11 rings and 10 steps, so ring k reports k × 10 %. The callback
    // returns false at ring 3, which stops the read after three reports.
    const bool complete = ReadHorizonHeights(table, stationX + 5000, stationY, other, [&](int ring, int percent) {
        percents.push_back(percent);
        return ring < 3;
    });
    EXPECT_FALSE(complete);
    EXPECT_EQ(percents, (std::vector<int>{10, 20, 30}));
    // The stopped read changes nothing: the old 60 km table, its ring count and its heights all
    // stay.
    EXPECT_EQ(table.RingCount(), 81);
    EXPECT_EQ(table.EndKm, 60.0L);
    EXPECT_EQ(table.Ring(5)[100].Height, before.Height);
}

TEST_F(HorizonTest, ExtentOfNoKilometresIsOneRingAtFullProgress)
{
    test::FakeTerrain terrain;
    terrain.height = 420.0L;
    // Start equal to end gives a single ring, whose progress is reported as 100 %.
    view.StartKm = view.EndKm = 25;
    std::vector<int> percents;
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, [&](int, int percent) {
        percents.push_back(percent);
        return true;
    }));
    EXPECT_EQ(table.RingCount(), 1);
    EXPECT_EQ(percents, (std::vector<int>{100}));
    ComputeHorizonRows(table, view);
    // One ring of one ratio: no span between the bounds, every row on the horizon line.
    for (int i = 0; i < kHorizonAzimuths; i += 37) {
        EXPECT_EQ(table.Ring(1)[i].RatioRow, view.HorizonRow);
        EXPECT_EQ(table.Ring(1)[i].PositiveRow, view.HorizonRow);
    }
    EXPECT_EQ(ProgressPercent(1, 0), 100);
    // ProgressPercent(3, 8) rounds 37.5 to 38, and a count of 0 gives 100.
    EXPECT_EQ(ProgressPercent(3, 8), 38);
}

TEST_F(HorizonTest, RatiosFollowTheEyeAltitudeAndTheLowerByValue)
{
    test::FakeTerrain terrain;
    terrain.height = 500.0L;
    view.StartKm = 10;
    view.EndKm = 12;
    view.EyeAltitude = 600.0L;
    // With terrain at 500 and A − L = 600 − 100 = 500, both ratios come out 0.
    view.LowerBy = 100.0L;  // terrain equal to A − L: both ratios 0
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, {}));
    EXPECT_EQ(table.Ring(1)[7].Ratio, 0.0L);
    EXPECT_EQ(table.Ring(1)[7].PositiveRatio, 0.0L);
    // 10..12 km gives 5 rings, each read at all 720 azimuths, so there are 3600 queries; the first
    // is not made with S-JTSK coordinates.
    EXPECT_EQ(terrain.calls.size(), 5u * kHorizonAzimuths);
    EXPECT_FALSE(terrain.calls[0].byJtsk);

    // Lower terrain: a negative ratio (below the horizon line), a positive ratio of 0.
    view.LowerBy = 0.0L;
    // Ring 1 is at 12 km; raising one of its heights above the 600 m eye gives the row bounds a
    // span.
    table.Ring(1)[7].Height = 700.0L;  // one point above the eye gives the bounds a span
    RecomputeHorizonRatios(table, view);
    const HorizonEntry& low = table.Ring(2)[7];
    // Ring 2 is at 11.5 km: (500 − 600) / 11500 m gives the negative ratio, while the positive
    // ratio is floored at 0.
    EXPECT_NEAR(low.Ratio, -100.0L / 11500.0L, 1e-15L);
    EXPECT_EQ(low.PositiveRatio, 0.0L);
    EXPECT_GT(low.RatioRow, view.HorizonRow);
    EXPECT_EQ(low.PositiveRow, view.HorizonRow);
    EXPECT_EQ(table.Ring(1)[7].PositiveRow, view.TopRow());
}

TEST_F(HorizonTest, RedrawFromTheTableOnlyWithinItsDistances)
{
    test::FakeTerrain terrain;
    terrain.height = 500.0L;
    view.StartKm = 10;
    // Rings run from 20 km (ring 1) to 10 km (ring 21) in half-kilometre steps.
    view.EndKm = 20;  // rings 1 (20 km) .. 21 (10 km)
    ASSERT_TRUE(ReadHorizonHeights(table, stationX, stationY, view, {}));
    const std::size_t reads = terrain.calls.size();

    const struct {
        long double startKm, endKm;
        bool fromTable;
        int firstRing, lastRing;
    } cases[] = {{12, 18, true, 5, 17}, {9.5L, 18, false, 5, 17}, {12, 20.5L, false, 5, 17},
                 {10, 20, true, 1, 21}, {15, 15, true, 11, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startKm << " .. " << c.endKm << " km");
        HorizonView redraw = view;
        redraw.StartKm = c.startKm;
        redraw.EndKm = c.endKm;
        EXPECT_EQ(RedrawHorizonFromTable(table, redraw), c.fromTable);
        // A view beyond the table leaves the rings of the last redraw.
        EXPECT_EQ(table.FirstRing, c.firstRing);
        EXPECT_EQ(table.LastRing, c.lastRing);
        EXPECT_EQ(table.RingCount(), 21);
    }
    // Every redraw uses the stored table; none of them queries terrain again.
    EXPECT_EQ(terrain.calls.size(), reads);  // no height read again

    HorizonTable empty;
    // A table that was never filled cannot be redrawn.
    EXPECT_FALSE(RedrawHorizonFromTable(empty, view));
}

TEST(HorizonDrawingTest, AzimuthWindowWrapsAroundNorth)
{
    const struct {
        long double centre;
        int half;
        long double left, right;
    } cases[] = {{0, 45, 315, 405}, {350, 45, 305, 395}, {180, 90, 90, 270}, {10, 30, 340, 400}, {330, 30, 300, 360}};
    for (const auto& c : cases) {
        const AzimuthWindow w = HorizonAzimuthWindow(c.centre, c.half);
        EXPECT_EQ(w.Left, c.left) << c.centre;
        EXPECT_EQ(w.Right, c.right) << c.centre;
    }
    // Entries below the left end are shifted by 360 and land right of the middle.
    HorizonRing ring{};
    for (int i = 0; i < kHorizonAzimuths; ++i) {
        ring[i].Azimuth = i * 0.5L;
        ring[i].Height = 100;
        ring[i].RatioRow = 250;
    }
    // Centre 350 with half field 45 gives 305..395, so azimuths 0..35 count as 360..395.
    const auto points = RingPointList(ring, HorizonAzimuthWindow(350, 45));
    ASSERT_EQ(points.size(), 181u);
    EXPECT_EQ(points[110].X, 488);  // azimuth 0 at 55° from the left end: Round(55 × 799 / 90)
}

TEST(HorizonDrawingTest, RunsOfOneAndTwoPointsAreALineAndAQuadrilateral)
{
    // Each point holds a column, a row and a third value; a third value of 0 ends a run. This
    // gives a run of one point at column 10 and a run of two points at columns 18 and 22.
    const std::vector<PanoramaPoint> points{{10, 250, 300}, {14, 240, 0},   {18, 230, 310},
                                            {22, 220, 320}, {26, 210, 0},   {30, 200, 0}};
    const auto outlines = RingOutlines(points, 300);
    ASSERT_EQ(outlines.size(), 2u);
    // A single point draws a vertical line from its row down to the horizon row.
    EXPECT_EQ(outlines[0], (std::vector<std::array<int, 2>>{{10, 250}, {10, 300}}));
    EXPECT_EQ(outlines[1], (std::vector<std::array<int, 2>>{{18, 230}, {22, 220}, {22, 300}, {18, 300}}));
    EXPECT_TRUE(RingOutlines({{1, 2, 0}, {3, 4, 0}}, 300).empty());  // a ring outside the grid draws nothing
}

TEST(HorizonDrawingTest, RingColoursByScheme)
{
    const RingRgb user{183, 78, 0};
    // These inputs give grey 190; larger first values are capped at 220, and green is capped at
    // 255.
    EXPECT_EQ(HorizonRingColour(kGreyShades, 60, 20, user), (RingRgb{190, 190, 190}));
    EXPECT_EQ(HorizonRingColour(kGreyShades, 100, 20, user), (RingRgb{220, 220, 220}));  // capped
    EXPECT_EQ(HorizonRingColour(kGreenShades, 100, 5, user), (RingRgb{8, 255, 18}));     // capped
    EXPECT_EQ(HorizonRingColour(kGreenShades, 20, 20, user), (RingRgb{8, 70, 18}));
    EXPECT_EQ(HorizonRingColour(kPlainGrey, 60, 20, user), (RingRgb{128, 128, 128}));
    EXPECT_EQ(HorizonRingColour(kUserColour, 60, 20, user), user);
}

TEST(HorizonDrawingTest, AzimuthScaleWrapsItsNumbers)
{
    const auto ticks = AzimuthScale(350, 45);
    // Ticks run from column 20 to 780, 21 in all and 38 columns apart, with the centre tick at
    // index 10.
    ASSERT_EQ(ticks.size(), 21u);
    EXPECT_EQ(ticks.front().X, 20);
    EXPECT_EQ(ticks.front().Azimuth, 307);  // Round(90 / 800 × 20 + 305) = Round(307.25)
    EXPECT_EQ(ticks.back().X, 780);
    // 392.75 rounds to 393, and 360 is subtracted to give 33.
    EXPECT_EQ(ticks.back().Azimuth, 33);    // Round(392.75) − 360
    EXPECT_EQ(ticks[10].Azimuth, 350);
    EXPECT_EQ(ticks[10].Compass, "S");
    EXPECT_EQ(ticks.front().Compass, "SZ");
    EXPECT_EQ(ticks.back().Compass, "SSV");
    EXPECT_TRUE(ticks[1].Compass.empty());
    // With centre 0 the first tick is at −42.75, which rounds to −43 and then wraps to 317.
    EXPECT_EQ(AzimuthScale(0, 45).front().Azimuth, 317);  // Round(−42.75) + 360
}

TEST(HorizonDrawingTest, CentreAzimuthKeepsDigitsUpTo359)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"12a", "12"}, {"400", "359"}, {" 1 5", "15"}, {"359", "359"}, {"", ""}, {"99999999999", "359"},
                 {"-20", "20"}};
    for (const auto& c : cases)
        EXPECT_EQ(CleanAzimuthText(c.typed), c.kept) << c.typed;
}

} // namespace
} // namespace zx
