#include "core/vincenty_distance.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Oracle: GeographicLib's exact inverse (Karney), e.g. for Bessel
//   printf "49.5 15.2 50.1 16.7\n" | GeodSolve -i -e 6377397.15508 1/299.15281535132334 -p 9
// Vincenty's series agrees with it far below a millimetre at these lengths.
TEST(VincentyDistanceTest, MatchesExactInverseOnEachEllipsoid)
{
    struct Case {
        int ellipsoid;
        long double lat1, lon1, lat2, lon2;
        long double expected;
    };
    const Case cases[] = {
        {1, 50.0L, 14.0L, 50.0L, 14.001L, 71.695753616L},      // GRS80, a short east step
        {1, 49.5L, 15.2L, 50.1L, 16.7L, 126942.035476979L},
        {2, 49.5L, 15.2L, 50.1L, 16.7L, 126942.035476244L},    // WGS84
        {2, 48.6L, 12.1L, 51.1L, 18.9L, 562249.364889205L},
        {3, 49.5L, 15.2L, 50.1L, 16.7L, 126926.862457006L},    // Bessel
        {3, 48.6L, 12.1L, 51.1L, 18.9L, 562182.003963120L},
        {4, 49.5L, 15.2L, 50.1L, 16.7L, 126944.163496585L},    // Krasovskij
        {4, 48.6L, 12.1L, 51.1L, 18.9L, 562258.782762967L},
        {4, 51.1L, 18.9L, 48.6L, 12.1L, 562258.782762967L},    // either direction
    };
    for (const Case& c : cases) {
        long double distance = -1.0L;
        EXPECT_TRUE(VincentyDistance(c.ellipsoid, distance, c.lat1, c.lon1, c.lat2, c.lon2));
        EXPECT_NEAR(static_cast<double>(distance), static_cast<double>(c.expected), 2e-4)
            << "ellipsoid " << c.ellipsoid << " from " << static_cast<double>(c.lat1) << " "
            << static_cast<double>(c.lon1);
    }
}

TEST(VincentyDistanceTest, CoincidentPointsGiveZero)
{
    long double distance = -1.0L;
    EXPECT_TRUE(VincentyDistance(3, distance, 49.75L, 15.5L, 49.75L, 15.5L));
    EXPECT_EQ(distance, 0.0L);
    // The same place named through a longitude a full turn apart.
    EXPECT_TRUE(VincentyDistance(2, distance, 49.75L, 15.5L, 49.75L, 375.5L));
    EXPECT_NEAR(static_cast<double>(distance), 0.0, 1e-6);
}

TEST(VincentyDistanceTest, NearlyAntipodalPointsAreReportedAsFailure)
{
    long double distance = 0.0L;
    EXPECT_FALSE(VincentyDistance(2, distance, 0.0L, 0.0L, 0.5L, 179.7L));
    EXPECT_EQ(distance, kVincentyFailureDistance);
}

TEST(VincentyDistanceTest, UnknownEllipsoidIsRefused)
{
    for (int number : {0, 5, -1}) {
        long double distance = 0.0L;
        EXPECT_FALSE(VincentyDistance(number, distance, 49.0L, 15.0L, 50.0L, 16.0L)) << number;
        EXPECT_EQ(distance, kVincentyFailureDistance);
    }
}

} // namespace
} // namespace zx
