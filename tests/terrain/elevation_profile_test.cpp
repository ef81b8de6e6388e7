/*
 * Tests height profiles along a straight line between two points and along a multi-vertex route,
 * plus the axis, zoom and caption helpers that go with them. Fixture tests reset environment,
 * services and settings through StateResetTest, then point the SRTM path at the plane test grid
 * and install the grid reader. Some tests replace services.SrtmHeight with a lambda, and others
 * use test::FakeTerrain, which answers a set height and records each query in calls. The
 * assertions pin sample counts, distances in kilometres, statistics text, refusal messages and
 * axis rounding.
 */
#include "terrain/elevation_profile.h"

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

// Points inside the terrain grid's box (central Bohemia).
constexpr long double kX = 1060000.0L, kY = 700000.0L;

// Derives from test::StateResetTest over the globals environment, services and settings; each test
// starts with a fresh profile and an empty message.
class ProfileTest : public test::StateResetTest<environment, services, settings> {
protected:
    void SetUp() override
    {
        // The base SetUp runs before the SRTM path is assigned, so the path is set on top of the
        // reset state.
        StateResetTest::SetUp();
        environment.SrtmFilePath = test::PlaneGridPath();
        InstallSrtmGridReader();
    }
    Profile profile;
    std::string message;
};

// Vertices are stored from index 1, and Leg[k − 1] is the straight-line length from vertex k − 1
// to k; for example, {kX, kY} then {kX + 1000, kY} gives Leg[1] = 1000 and Count = 2. A single
// vertex sets no leg at all.
RouteRecord Route(std::initializer_list<std::array<long double, 2>> vertices)
{
    RouteRecord route;
    int k = 0;
    for (const auto& v : vertices) {
        ++k;
        route.X[k] = v[0];
        route.Y[k] = v[1];
        if (k > 1)
            route.Leg[k - 1] = std::hypot(route.X[k] - route.X[k - 1], route.Y[k] - route.Y[k - 1]);
    }
    route.Count = k;
    return route;
}

TEST_F(ProfileTest, ShortLineGives601SamplesHalfAMetreApart)
{
    // Both 300 m here and 500 m in a later test give 601 samples, so this line has 600 intervals
    // of 0.5 m and Points[1] lies at 0.0005 km.
    ASSERT_TRUE(ComputePointProfile(profile, message, kX, kY, kX, kY + 300.0L));
    EXPECT_EQ(profile.SampleCount, 601);
    ASSERT_EQ(profile.Points.size(), 601u);
    EXPECT_NEAR(profile.Points[1].DistanceKm, 0.0005L, 1e-15L);
    EXPECT_NEAR(profile.LastDistanceKm, 0.3L, 1e-15L);
    // The 0.3 km line shows two decimals, while the 1.5 km line below shows up to three.
    EXPECT_EQ(profile.DistanceFormat, "#,##0.00");
    EXPECT_EQ(profile.Axes.XMin, 0.0L);
    EXPECT_NEAR(profile.Axes.XMax, 0.3L, 1e-15L);
    EXPECT_FALSE(profile.IsRoute);
    // The plane rises eastward (+Y runs west): the first sample is the highest.
    EXPECT_EQ(profile.Maximum, profile.Points.front().Height);
    EXPECT_EQ(profile.Minimum, profile.Points.back().Height);
    EXPECT_NEAR(profile.Average, (profile.Maximum + profile.Minimum) / 2, 0.01L);
    EXPECT_GT(profile.Minimum, 3000.0L);  // heights beyond any guessed top still count

    ASSERT_TRUE(ComputePointProfile(profile, message, kX, kY, kX + 1500.0L, kY));
    EXPECT_EQ(profile.DistanceFormat, "#,##0.###");
}

TEST_F(ProfileTest, StatisticsLineAndStartingAxes)
{
    // The fake grid answers 400.4 for the first half of the 1 km line and 460.5 for the second
    // half; the mean 430.45 prints as 430.
    services.SrtmHeight = [](bool, long double, long double b) { return b < kY + 500.0L ? 400.4L : 460.5L; };
    ASSERT_TRUE(ComputePointProfile(profile, message, kX, kY, kX, kY + 1000.0L));
    EXPECT_EQ(profile.Statistics,
              "Minimální výška : 400 m    Maximální výška : 460 m    Průměrná výška : 430 m");  // 460.5 to even
    // The default height axis is one metre beyond the extremes, rounded: Round(399.4) gives 399,
    // and Round(461.5) gives 462.
    EXPECT_EQ(profile.Defaults.YMin, 399.0L);
    EXPECT_EQ(profile.Defaults.YMax, 462.0L);  // Round(461.5)
    EXPECT_NEAR(profile.Defaults.XMax, 1.0L, 1e-15L);
}

// Each case expects the same margin on both sides: 246 m for a 60 m range, 43 m for no range and 1
// m once the range reaches 600 m.
TEST(ProfileAxisTest, HeightAxisLeavesRoomByTheRange)
{
    const struct {
        long double minimum, maximum, axisMin, axisMax;
    } cases[] = {
        {400, 460, 154, 706},  // R = 60: J = 10.9, K = 44.55
        {500, 500, 457, 543},  // no range counts as 1 m
        {200, 800, 199, 801},  // 600 m and more: one metre each side
        {150, 1600, 149, 1601},
    };
    for (const auto& c : cases) {
        long double axisMin = 0, axisMax = 0;
        ProfileHeightAxis(c.minimum, c.maximum, axisMin, axisMax);
        EXPECT_EQ(axisMin, c.axisMin) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(axisMax, c.axisMax) << c.minimum << ".." << c.maximum;
    }
}

TEST_F(ProfileTest, RouteSpreadsTheIntervalsOverItsSegmentsByLength)
{
    test::FakeTerrain terrain;
    terrain.height = 500.0L;
    // The legs are 1000, 1000 and 2000 m, a total of 4 km; the 600 intervals split by length into
    // 150, 150 and 300. Each segment is sampled at both of its ends, giving 151 + 151 + 301 = 603
    // samples.
    const RouteRecord route = Route({{kX, kY}, {kX + 1000, kY}, {kX + 1000, kY + 1000}, {kX + 3000, kY + 1000}});
    ASSERT_TRUE(ComputeRouteProfile(profile, message, route));
    EXPECT_TRUE(profile.IsRoute);
    EXPECT_NEAR(profile.LengthKm, 4.0L, 1e-15L);
    // 0..150, 150..300 and 300..600: the shared indices are sampled twice.
    ASSERT_EQ(profile.SampleCount, 603);
    ASSERT_EQ(terrain.calls.size(), 603u);
    EXPECT_NEAR(profile.Points[150].DistanceKm, 1.0L, 1e-15L);
    EXPECT_NEAR(profile.Points[151].DistanceKm, 1.0L, 1e-15L);
    // Indices 0..150 cover the first segment, 151..301 the second and 302..602 the third, so call
    // 151 repeats the corner at kX + 1000.
    EXPECT_EQ(terrain.calls[150].a, kX + 1000);  // end of the first segment
    EXPECT_EQ(terrain.calls[151].a, kX + 1000);  // start of the second
    EXPECT_NEAR(terrain.calls[151].b, kY, 1e-9L);
    // Call 302 is the first sample of the third segment, at the corner kY + 1000.
    EXPECT_NEAR(terrain.calls[302].b, kY + 1000, 1e-9L);
    EXPECT_NEAR(terrain.calls[602].a, kX + 3000, 1e-9L);
    EXPECT_NEAR(profile.Points.back().DistanceKm, 4.0L, 1e-15L);
}

TEST_F(ProfileTest, SegmentOfNoLengthIsSkipped)
{
    test::FakeTerrain terrain;
    terrain.height = 500.0L;
    // A double click repeats a vertex: its segment has no length and no direction.
    const RouteRecord route = Route({{kX, kY}, {kX + 1000, kY}, {kX + 1000, kY}, {kX + 2000, kY}});
    ASSERT_TRUE(ComputeRouteProfile(profile, message, route));
    EXPECT_EQ(profile.SampleCount, 602);  // 0..300 and 300..600
    // Every queried easting is finite and lies on the route, so the zero-length leg adds no sample
    // of its own.
    for (const auto& call : terrain.calls) {
        EXPECT_TRUE(std::isfinite(call.a));
        EXPECT_GE(call.a, kX);
        EXPECT_LE(call.a, kX + 2000 + 1e-6L);
    }
}

TEST_F(ProfileTest, LastPlottedDistanceEndsTheDistanceAxis)
{
    // Heights of 0 beyond kX + 1500 count as no data, so the plotted profile and its distance axis
    // end at 1.5 km.
    services.SrtmHeight = [](bool, long double a, long double) { return a > kX + 1500.0L ? 0.0L : 350.0L; };
    ASSERT_TRUE(ComputeRouteProfile(profile, message, Route({{kX, kY}, {kX + 1000, kY}, {kX + 2000, kY}})));
    EXPECT_NEAR(profile.LastDistanceKm, 1.5L, 1e-12L);
    EXPECT_NEAR(profile.Axes.XMax, 1.5L, 1e-12L);
    EXPECT_EQ(profile.Points.size(), 452u);  // 0..300, 300..450 (the shared 300 twice)
}

TEST_F(ProfileTest, RefusedProfiles)
{
    // The third vertex lies far outside the plane grid's box, although the first two lie inside
    // it.
    const RouteRecord outside = Route({{kX, kY}, {kX, kY + 1000}, {1400000.0L, 300000.0L}});
    const struct {
        const char* name;
        std::function<bool()> compute;
        const char* message;
    } cases[] = {
        {"equal points", [&] { return ComputePointProfile(profile, message, kX, kY, kX, kY); }, kProfileZeroLength},
        {"route of one vertex", [&] { return ComputeRouteProfile(profile, message, Route({{kX, kY}})); },
         kProfileZeroLength},
        {"route of repeated vertices",
         [&] { return ComputeRouteProfile(profile, message, Route({{kX, kY}, {kX, kY}, {kX, kY}})); },
         kProfileZeroLength},
        {"end outside the grid",
         [&] { return ComputePointProfile(profile, message, kX, kY, 1300000.0L, 400000.0L); }, kProfileOutsideGrid},
        {"vertex outside the grid", [&] { return ComputeRouteProfile(profile, message, outside); },
         kProfileOutsideGrid},
    };
    for (const auto& c : cases) {
        // The message is cleared first, so each case must set its own refusal text.
        message.clear();
        EXPECT_FALSE(c.compute()) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        // A refused profile is left with no points.
        EXPECT_TRUE(profile.Points.empty()) << c.name;
    }
}

TEST_F(ProfileTest, ProfileWithoutAnyHeightIsOutsideTheHeightData)
{
    // Before it refuses, the point profile still queries all 601 samples.
    test::FakeTerrain terrain;  // answers 0 everywhere: no data
    EXPECT_FALSE(ComputePointProfile(profile, message, kX, kY, kX + 500.0L, kY));
    EXPECT_EQ(message, kProfileOutsideGrid);
    EXPECT_EQ(terrain.calls.size(), 601u);
    EXPECT_FALSE(ComputeRouteProfile(profile, message, Route({{kX, kY}, {kX + 500, kY}, {kX + 500, kY + 500}})));
    EXPECT_EQ(message, kProfileOutsideGrid);
}

TEST(ProfileAxisTest, RedrawAcceptsOnlyIncreasingRanges)
{
    const struct {
        ProfileAxes typed;
        bool accepted;
    } cases[] = {
        {{0, 1.5L, 300.4L, 420.6L}, true}, {{0, 1.5L, 420, 300}, false}, {{0, 1.5L, 300.4L, 299.6L}, false},
        {{0, 1.5L, 300.5L, 301.5L}, true},  // 300 < 302 after rounding to even
        {{1.5L, 1.5L, 300, 400}, false},    {{2, 1, 300, 400}, false},
    };
    for (const auto& c : cases) {
        ProfileAxes axes = c.typed;
        EXPECT_EQ(CheckProfileAxes(axes), c.accepted) << c.typed.YMin << " " << c.typed.YMax;
        if (c.accepted) {
            // Accepted Y bounds are stored rounded with std::rint, which rounds ties to even:
            // 300.5 becomes 300 and 301.5 becomes 302.
            EXPECT_EQ(axes.YMin, std::rint(c.typed.YMin));
            EXPECT_EQ(axes.YMax, std::rint(c.typed.YMax));
        }
    }
}

TEST(ProfileAxisTest, ZoomNarrowsOrWidensAboutTheMiddle)
{
    // The middle stays at 200: 105 takes 20 m off the 200 m range, and 95 then adds 18 m to the
    // 180 m range.
    long double a = 100, b = 300;
    ZoomAxisRange(a, b, 105);
    EXPECT_EQ(a, 110);
    EXPECT_EQ(b, 290);
    ZoomAxisRange(a, b, 95);
    EXPECT_EQ(a, 101);
    EXPECT_EQ(b, 299);
}

TEST(ProfileCaptionTest, StandardCaptions)
{
    // The route caption uses none of the coordinates. The point caption lists Y before X, each
    // rounded to whole metres: 1043210.6 becomes 1043211 and 750000.5 becomes 750000.
    EXPECT_EQ(StandardProfileCaption(true, 1, 2, 3, 4), "Výškový profil pro definovanou trasu");
    EXPECT_EQ(StandardProfileCaption(false, 1043210.6L, 744120.4L, 1050000.0L, 750000.5L),
              "Výškový profil pro <Y1= 744120 / X1= 1043211> ---> <Y2= 750000 / X2= 1050000>");
}

} // namespace
} // namespace zx
