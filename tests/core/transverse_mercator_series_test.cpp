/*
 * Checks that the transverse Mercator series record is filled for ellipsoid numbers 1 and 2 only,
 * other numbers returning false. It also checks that the shared constant record
 * TransverseMercatorSeriesOf gives for each number matches a freshly filled one field by field,
 * and that unknown numbers get a null pointer.
 */
#include "core/transverse_mercator_series.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

TEST(TransverseMercatorSeries, FollowsTheEllipsoidNumbering)
{
    // The two rejected calls reuse other; its contents are never checked.
    TransverseMercatorSeries wgs84, grs80, other;
    ASSERT_TRUE(SetTransverseMercatorSeries(wgs84, 1));
    ASSERT_TRUE(SetTransverseMercatorSeries(grs80, 2));
    EXPECT_FALSE(SetTransverseMercatorSeries(other, 3));
    EXPECT_FALSE(SetTransverseMercatorSeries(other, 0));
    // Rectifying radius = meridian quadrant 10001965.729 m / (π/2).
    EXPECT_NEAR(static_cast<double>(wgs84.A), 6367449.1458, 1e-4);
    EXPECT_NEAR(static_cast<double>(wgs84.f), 1.0 / 298.257223563, 1e-18);
    EXPECT_NEAR(static_cast<double>(grs80.f), 1.0 / 298.257222101, 1e-18);
    EXPECT_EQ(wgs84.k0, 0.9996L);
    EXPECT_NE(wgs84.alpha[1], grs80.alpha[1]);
    // The leading terms: n/2 − 2n²/3 … in both directions.
    EXPECT_NEAR(static_cast<double>(wgs84.alpha[1]), static_cast<double>(wgs84.n / 2), 2.0 * static_cast<double>(wgs84.n * wgs84.n));
    EXPECT_NEAR(static_cast<double>(wgs84.beta[1]), static_cast<double>(wgs84.n / 2), 2.0 * static_cast<double>(wgs84.n * wgs84.n));
}

TEST(TransverseMercatorSeries, SharedRecordsAreTheFilledSeriesOfTheirEllipsoid)
{
    for (int number : {1, 2}) {
        TransverseMercatorSeries filled;
        ASSERT_TRUE(SetTransverseMercatorSeries(filled, number));
        const TransverseMercatorSeries* shared = TransverseMercatorSeriesOf(number);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->a, filled.a) << number;
        EXPECT_EQ(shared->f, filled.f) << number;
        EXPECT_EQ(shared->A, filled.A) << number;
        EXPECT_EQ(shared->e2m, filled.e2m) << number;
        EXPECT_EQ(shared->alpha, filled.alpha) << number;
        EXPECT_EQ(shared->beta, filled.beta) << number;
    }
    // The two records differ in flattening, so each number has its own record.
    EXPECT_NE(TransverseMercatorSeriesOf(1)->f, TransverseMercatorSeriesOf(2)->f);
    // Unknown numbers give nullptr, which callers must check before dereferencing.
    for (int other : {0, 3, -1})
        EXPECT_EQ(TransverseMercatorSeriesOf(other), nullptr) << other;
}

} // namespace
} // namespace zx
