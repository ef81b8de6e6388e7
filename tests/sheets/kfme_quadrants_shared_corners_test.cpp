// The quadrant's cells share corners, and the cells of nearby points share
// them too: the computation converts a corner once and remembers it.  Here
// every corner is converted on its own, the plain way, and the two must agree
// to the last bit, also when a height, an epoch or a setting of the chains
// changes between points.

#include "sheets/kfme_quadrants.h"

#include "core/angle_text.h"
#include "core/epoch_date.h"
#include "core/rounding.h"
#include "core/same_bits.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zx {
namespace {

struct PlainCell {
    long double West, North, Width, Height;
};

int Int(long double value) { return static_cast<int>(TruncTowardZero(value)); }
int Half(long double value) { return std::min(2, Int(value) + 1); }

// The five cells of the point (west, north, width, height in degrees), in the
// order of the result slots.
void PlainCells(PlainCell (&cells)[6], long double lat, long double lon)
{
    const long double west = 5.8333333333333333335L, north = 55.9L;
    const int c = Int((lon - west) * 6.0L) + 1, r = Int((north - lat) * 10.0L) + 1;
    const long double lonW = west + (c - 1) / 6.0L, latN = north - 0.1L * (r - 1);
    const int q1 = Half((lon - lonW) * 12.0L), p1 = Half((latN - lat) * 20.0L);
    const long double lon1 = lonW + (q1 - 1) / 12.0L, lat1 = latN - 0.05L * (p1 - 1);
    const int q2 = Half((lon - lon1) * 24.0L), p2 = Half((lat1 - lat) * 40.0L);
    const long double lon2 = lon1 + (q2 - 1) / 24.0L, lat2 = lat1 - 0.025L * (p2 - 1);
    const int q3 = Half((lon - lon2) * 48.0L), p3 = Half((lat2 - lat) * 80.0L);
    const long double lon3 = lon2 + (q3 - 1) / 48.0L, lat3 = lat2 - 0.0125L * (p3 - 1);
    int k = 0, m = 0;
    KfmeQuadrantCell(k, m, lon - lon1, lat1 - lat);
    cells[kKfmeCellBaseField] = {lonW, latN, 1.0L / 6.0L, 0.1L};
    cells[kKfmeCellQuadrant] = {lon1, lat1, 1.0L / 12.0L, 0.05L};
    cells[kKfmeCell25Part] = {lon1 + k / 60.0L, lat1 - 0.01L * m, 1.0L / 60.0L, 0.01L};
    cells[kKfmeCellSecondDivision] = {lon2, lat2, 1.0L / 24.0L, 0.025L};
    cells[kKfmeCellThirdDivision] = {lon3, lat3, 1.0L / 48.0L, 0.0125L};
}

class KfmeSharedCornersTest : public test::SheetStateTest {};

TEST_F(KfmeSharedCornersTest, SharedCornersGiveTheSameBitsAsOneByOne)
{
    InitEpochDates(1, 7, 2020);
    // Datum and, for Krasovsky, the S-42 method, each for a stretch of 50 points.
    const int variants[][2] = {{1, 5}, {2, 0}, {2, 1}, {2, 5}, {3, 5}, {4, 5}};
    // A walk over the republic that also lands on grid lines: every eighth
    // point sits on a north-west corner of a third division, where most
    // corners are shared.
    // The walk goes twice over the same points.  Nearby points of a stretch
    // share corners; the second time round every fifth point comes with a
    // changed height, epoch or setting, and must not be served a corner
    // remembered from its neighbours under the old one.
    long double lat = 48.55L, lon = 12.05L;
    int shared = 0;
    for (int n = 0; n < 600; ++n) {
        if (n == 300) {
            lat = 48.55L;
            lon = 12.05L;
        }
        const auto& variant = variants[n % 300 / 50];
        settings.KfmeDatum = variant[0];
        settings.S42Method = variant[1];
        lat = lat > 51.05L ? 48.55L : lat + 0.0173L;
        lon = lon > 18.85L ? 12.05L : lon + 0.0419L;
        // One input at a time, so that no other change clears what is remembered.
        const int change = n >= 300 && n % 5 == 0 ? n / 5 % 4 : -1;
        conversion.Wgs84EllipsoidalHeight = change == 0 ? 612.5L : 250.0L;
        conversion.Etrs89EllipsoidalHeight = change == 0 ? 598.25L : 240.0L;
        settings.OutputEpoch = change == 1 ? 2024.5L : 2020.5L;
        settings.FerroLongitude = change == 2 ? 17.67L : Settings{}.FerroLongitude;
        settings.DefaultHeight = change == 3 ? 800.0L : Settings{}.DefaultHeight;
        long double basePointLat = lat, basePointLon = lon;
        if (n % 8 == 0) {
            basePointLon = 5.8333333333333333335L + Int((lon - 5.8333333333333333335L) * 48.0L) / 48.0L;
            basePointLat = 55.9L - Int((55.9L - lat) * 80.0L) * 0.0125L;
        }
        // A neighbour some 20 m off follows each point, mostly in the same
        // cells, whose texts and repeats are then taken from the point before.
        for (int neighbour = 0; neighbour <= 1; ++neighbour) {
            const long double pointLat = basePointLat - 0.0002L * neighbour;
            const long double pointLon = basePointLon + 0.0003L * neighbour;
            conversion.BesselLatitude = conversion.KrasovskyLatitude = conversion.Wgs84Latitude =
                conversion.Etrs89Latitude = pointLat;
            conversion.BesselLongitude = conversion.KrasovskyLongitude = conversion.Wgs84Longitude =
                conversion.Etrs89Longitude = pointLon;
            ComputeKfmeQuadrants();
            ASSERT_FALSE(conversion.KfmeText.empty());

            PlainCell cells[6];
            PlainCells(cells, pointLat, pointLon);
            for (int cell = 1; cell <= 5; ++cell) {
                const PlainCell& c = cells[cell];
                const long double lons[5] = {c.West, c.West + c.Width, c.West, c.West + c.Width,
                                             c.West + c.Width / 2.0L};
                const long double lats[5] = {c.North, c.North, c.North - c.Height, c.North - c.Height,
                                             c.North - c.Height / 2.0L};
                for (int i = 1; i <= 5; ++i) {
                    SCOPED_TRACE(testing::Message() << "point " << n << " cell " << cell << " corner " << i);
                    long double X = 0, Y = 0;
                    int code = -1;
                    KfmeCornerToJtsk(settings.KfmeDatum, X, Y, code, lats[i - 1], lons[i - 1]);
                    const JtskPoint& got = conversion.KfmeCellCorners[cell][i];
                    EXPECT_TRUE(SameBits(got.X, X)) << static_cast<double>(got.X) << " " << static_cast<double>(X);
                    EXPECT_TRUE(SameBits(got.Y, Y)) << static_cast<double>(got.Y) << " " << static_cast<double>(Y);
                    EXPECT_EQ(conversion.KfmeCellCornerTexts[cell][2 * i - 1], FormatDms(lats[i - 1]));
                    EXPECT_EQ(conversion.KfmeCellCornerTexts[cell][2 * i], FormatDms(lons[i - 1]));
                    for (int earlier = 1; earlier < cell; ++earlier)
                        shared += lats[i - 1] == cells[earlier].North && lons[i - 1] == cells[earlier].West;
                }
            }
        }
    }
    // The sample must reach the shared path, or the comparison proves little.
    EXPECT_GT(shared, 200);
}

} // namespace
} // namespace zx
