#include "core/evrf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zx {
namespace {

using models::EvrsRecord;

long double DifferenceAt(long double X, long double Y, const std::vector<EvrsRecord>& table)
{
    long double D = -1;
    EvrsDifferenceAt(D, X, Y, table);
    return D;
}

// Records are (Y, X, D).
const std::vector<EvrsRecord> kTable = {
    {700000, 1000000, 0.010L}, // 1 km west of the point used below (Y grows westward)
    {699000, 1002000, -0.020L},
    {760000, 1000000, 0.030L}, // 61 km away
};

TEST(EvrsDifference, InverseDistanceWeightsOfThePointsWithinReach)
{
    // At (X 1000000, Y 699000): the first point 1 km away (weight 1/1e6), the
    // second 2 km (1/4e6); the third is out of reach.
    const long double w1 = 1 / 1e6L, w2 = 1 / 4e6L;
    EXPECT_NEAR(DifferenceAt(1000000, 699000, kTable), (w1 * 0.010L + w2 * -0.020L) / (w1 + w2), 1e-18L);
    // Only the third within reach.
    EXPECT_NEAR(DifferenceAt(1000000, 770000, kTable), 0.030L, 1e-18L);
}

TEST(EvrsDifference, PointOnATablePointTakesItsDifference)
{
    // Whatever the points before it in the list contributed.
    EXPECT_EQ(DifferenceAt(1002000, 699000, kTable), -0.020L);
    EXPECT_EQ(DifferenceAt(1000000, 700000, kTable), 0.010L);
}

TEST(EvrsDifference, ReachIsTwentyKilometresInclusive)
{
    // 12 km and 16 km off: exactly 20 km.
    const std::vector<EvrsRecord> one = {{700000, 1000000, 0.025L}};
    EXPECT_EQ(DifferenceAt(1000000 + 12000, 700000 + 16000, one), 0.025L);
    EXPECT_EQ(DifferenceAt(1000000 - 20000, 700000, one), 0.025L);
    EXPECT_EQ(DifferenceAt(1000000 - 20000.001L, 700000, one), 0);
    EXPECT_EQ(DifferenceAt(1000000, 700000 + 30000, one), 0);
    EXPECT_EQ(CollectEvrsPoints(1000000 + 12000, 700000 + 16000, one).count, 1);
}

TEST(EvrsDifference, NoPointsOrUnusableCoordinatesGiveZero)
{
    const std::vector<EvrsRecord> none;
    EXPECT_EQ(DifferenceAt(1000000, 700000, none), 0);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(DifferenceAt(nan, 700000, kTable), 0);
    EXPECT_EQ(DifferenceAt(1000000, inf, kTable), 0);
}

TEST(EvrsDifference, ListHoldsTheFirstHundredInTableOrder)
{
    // 150 points within reach, each farther than the last but the final 50
    // carry a different difference: were any of them taken, the mean would
    // move off 0.004.
    std::vector<EvrsRecord> table;
    for (int k = 0; k < 150; ++k)
        table.push_back({700000 + 100.0L * (k + 1), 1000000, k < kEvrsMaxPoints ? 0.004L : -0.030L});
    // The nearest point of all comes last.
    table.push_back({700000 + 10, 1000000, -0.030L});
    const EvrsWorkList list = CollectEvrsPoints(1000000, 700000, table);
    ASSERT_EQ(list.count, kEvrsMaxPoints);
    EXPECT_EQ(list.points[0].Y, 700100);
    EXPECT_EQ(list.points[kEvrsMaxPoints - 1].Y, 700000 + 100.0L * kEvrsMaxPoints);
    EXPECT_EQ(list.points[0].X, 1000000);
    EXPECT_NEAR(DifferenceAt(1000000, 700000, table), 0.004L, 1e-18L);
}

TEST(EvrsDifference, BuiltInTable)
{
    const auto table = models::EvrsRecords();
    if (table.empty()) {
        // Built without the table: 0 everywhere, as for a point out of reach.
        long double D = -1;
        EvrsDifferenceAt(D, 1045000, 740000);
        EXPECT_EQ(D, 0);
        EXPECT_EQ(CollectEvrsPoints(1045000, 740000).count, 0);
        return;
    }
    ASSERT_EQ(table.size(), 2543u);
    const EvrsRecord first[] = {{720000, 940000, 0.001L}, {730000, 940000, 0.002L}, {670000, 950000, -0.002L}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(table[k].Y, first[k].Y) << k;
        EXPECT_EQ(table[k].X, first[k].X) << k;
        EXPECT_EQ(table[k].D, first[k].D) << k;
    }
    long double D = -1;
    EvrsDifferenceAt(D, 940000, 720000);
    EXPECT_EQ(D, 0.001L);
    for (const EvrsRecord& r : table) {
        EXPECT_LE(CollectEvrsPoints(r.X, r.Y).count, 60) << "the table is denser than it should be";
        EXPECT_GE(r.D, -0.036L);
        EXPECT_LE(r.D, 0.031L);
    }
}

} // namespace
} // namespace zx
