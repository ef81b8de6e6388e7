#include "mapdata/view_geo_grid.h"

#include "mapdata/point_positions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zx {
namespace {

// Over the whole view, from the widest zoom to the closest, the interpolated
// position stays within a quarter of a pixel of the exact conversion; beyond
// the grid the conversion is exact.
TEST(ViewGeoGrid, InterpolatedPositionsStayWithinAQuarterOfAPixel)
{
    for (const long double resolution : {2000.0L, 100.0L, 2.0L, 0.1L}) {
        LayerView view;
        view.CentreX = 1045000.0L;
        view.CentreY = 742000.0L;
        view.Resolution = resolution;
        const ViewGeoGrid grid(view);
        for (int px = 0; px <= view.Width; px += 80) {
            for (int py = 0; py <= view.Height; py += 60) {
                const long double y = view.CentreY - (px - view.HalfWidth) * resolution;
                const long double x = view.CentreX + (py - view.HalfHeight) * resolution;
                const PendingPoint p = PendingFromJtsk(y, x);
                long double exactX = 0.0L, exactY = 0.0L, gridX = 0.0L, gridY = 0.0L;
                Wgs84ToJtskPosition(p.Latitude, p.Longitude, exactX, exactY);
                grid.ToJtsk(p.Latitude, p.Longitude, gridX, gridY);
                EXPECT_LT(std::fabs(gridX - exactX) / resolution, 0.25L) << resolution << " " << px << " " << py;
                EXPECT_LT(std::fabs(gridY - exactY) / resolution, 0.25L) << resolution << " " << px << " " << py;
            }
        }
        const PendingPoint far = PendingFromJtsk(view.CentreY + 5000 * resolution, view.CentreX);
        long double exactX = 0.0L, exactY = 0.0L, gridX = 0.0L, gridY = 0.0L;
        Wgs84ToJtskPosition(far.Latitude, far.Longitude, exactX, exactY);
        grid.ToJtsk(far.Latitude, far.Longitude, gridX, gridY);
        EXPECT_EQ(gridX, exactX);
        EXPECT_EQ(gridY, exactY);
    }
}

} // namespace
} // namespace zx
