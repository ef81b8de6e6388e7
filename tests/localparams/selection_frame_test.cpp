// The circle put around the computed points before the identical points near them are loaded.

#include "localparams/selection_frame.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(ComputedPointsFrame, CentreAndRadiusFromTheBox)
{
    struct Case {
        std::vector<JtskPoint> points;
        long double centreX, centreY, distanceKm;
    };
    const Case cases[] = {
        // Larger extent in X: 10 km wide, half is 5 km, plus 1.
        {{{1000000.0L, 700000.0L}, {1010000.0L, 705000.0L}}, 1005000.0L, 702500.0L, 6.0L},
        // Larger extent in Y: 30 km, half 15, plus 1.
        {{{1000000.0L, 700000.0L}, {1001000.0L, 730000.0L}, {1000500.0L, 710000.0L}}, 1000500.0L, 715000.0L, 16.0L},
        // One point: its own place to the metre, the smallest radius.
        {{{1000000.4L, 700000.6L}}, 1000000.0L, 700001.0L, 4.0L},
        // Half a kilometre rounds to even: 12.5 → 12, plus 1.
        {{{1000000.0L, 700000.0L}, {1025000.0L, 700000.0L}}, 1012500.0L, 700000.0L, 13.0L},
        // 2.5 km → 2, plus 1 is 3: raised to the smallest radius.
        {{{1000000.0L, 700000.0L}, {1005000.0L, 700000.0L}}, 1002500.0L, 700000.0L, 4.0L},
    };
    for (const Case& c : cases) {
        SelectionFrameRecord frame;
        frame.Kind = kFrameQuadrilateral;
        ASSERT_TRUE(ComputeComputedPointsFrame(c.points, frame));
        EXPECT_TRUE(frame.Active);
        EXPECT_EQ(frame.Kind, kFrameCircle);
        EXPECT_EQ(frame.CentreX, c.centreX);
        EXPECT_EQ(frame.CentreY, c.centreY);
        EXPECT_EQ(frame.DistanceKm, c.distanceKm) << static_cast<double>(c.centreX);
    }
}

TEST(ComputedPointsFrame, NoPointsLeaveTheFrameAsItWas)
{
    SelectionFrameRecord frame;
    frame.Kind = kFrameQuadrilateral;
    frame.DistanceKm = 7.0L;
    EXPECT_FALSE(ComputeComputedPointsFrame({}, frame));
    EXPECT_FALSE(frame.Active);
    EXPECT_EQ(frame.Kind, kFrameQuadrilateral);
    EXPECT_EQ(frame.DistanceKm, 7.0L);
}

} // namespace
} // namespace zx
