#include "core/epoch_transform_basis.h"

#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/same_bits.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// One basis serves a corner at every height: over sheet corners of the
// series (whole lattice quotients of a degree), odd positions and heights
// from below the ellipsoid to mountain tops, at several epochs, the basis
// gives the bits of the whole chain.
TEST(EpochTransformBasis, AKeptBasisGivesTheBitsOfTheWholeChain)
{
    const long double latitudes[] = {48.0L, 48.5L + 1.0L / 1536.0L, 49.75L, 50.0L - 4.0L / 1536.0L, 51.25L,
                                     49.123456789L, -33.9L, 0.0L};
    const long double longitudes[] = {12.0L, 13.5L + 6.0L / 1536.0L, 15.0L, 17.25L, 18.0L + 30.0L / 1536.0L,
                                      16.987654321L, -0.0L, 151.2L};
    const long double heights[] = {-35.5L, 0.0L, 45.0L, 250.123L, 503.0L, 1602.75L};
    const long double epochs[] = {1989.0L, 2020.5L, 2031.0L};
    int compared = 0;
    for (long double lat : latitudes)
        for (long double lon : longitudes) {
            const long double phi = lat * kDegToRad, lambda = lon * kDegToRad;
            const GeoToXyzBasis basis = GeoToXyzBasisOf(kWgs84, phi, lambda);
            for (long double h : heights)
                for (long double epoch : epochs) {
                    long double latRef, lonRef, hRef, latB, lonB, hB;
                    Wgs84ToEtrs89AtEpoch(latRef, lonRef, hRef, phi, lambda, h, epoch);
                    Wgs84ToEtrs89AtEpoch(latB, lonB, hB, basis, h, epoch);
                    ASSERT_TRUE(SameBits(latB, latRef) && SameBits(lonB, lonRef) && SameBits(hB, hRef))
                        << lat << " " << lon << " " << h << " " << epoch;
                    ++compared;
                }
        }
    EXPECT_EQ(compared, 8 * 8 * 6 * 3);
}

} // namespace
} // namespace zx
