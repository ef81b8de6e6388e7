/*
 * Converts WGS84 positions to S-JTSK within one view by interpolating inside a 17×17 lattice of
 * exactly converted nodes. The constructor samples the view to find its latitude and longitude
 * extent, widens it, and converts each node once. ToJtsk then only reads the nodes, falling back
 * to the exact conversion outside them.
 */
#include "mapdata/view_geo_grid.h"

#include "mapdata/point_positions.h"

#include <algorithm>

namespace zx {

ViewGeoGrid::ViewGeoGrid(const LayerView& view)
{
    long double latMin = 90.0L, latMax = -90.0L, lonMin = 180.0L, lonMax = -180.0L;
    // Nine samples are taken: the corners, the edge midpoints and the centre. Pixel x grows
    // rightwards while S-JTSK Y falls, and pixel y grows downwards while X grows.
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            const long double px = view.Width * i / 2.0L, py = view.Height * j / 2.0L;
            const PendingPoint p = PendingFromJtsk(view.CentreY - (px - view.HalfWidth) * view.Resolution,
                                                   view.CentreX + (py - view.HalfHeight) * view.Resolution);
            latMin = std::min(latMin, p.Latitude);
            latMax = std::max(latMax, p.Latitude);
            lonMin = std::min(lonMin, p.Longitude);
            lonMax = std::max(lonMax, p.Longitude);
        }
    }
    // For example, latitudes 49.0 to 50.0 give a margin of 0.1, lat0_ = 48.9 and dLat_ = 1.2 / 16
    // = 0.075.
    const long double latMargin = (latMax - latMin) * 0.1L, lonMargin = (lonMax - lonMin) * 0.1L;
    lat0_ = latMin - latMargin;
    lon0_ = lonMin - lonMargin;
    dLat_ = (latMax - latMin + 2 * latMargin) / kCells;
    dLon_ = (lonMax - lonMin + 2 * lonMargin) / kCells;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j)
            Wgs84ToJtskPosition(lat0_ + i * dLat_, lon0_ + j * dLon_, nodes_[i][j].x, nodes_[i][j].y);
}

void ViewGeoGrid::ToJtsk(long double latitude, long double longitude, long double& x, long double& y) const
{
    const long double u = (latitude - lat0_) / dLat_, v = (longitude - lon0_) / dLon_;
    // The negated test also sends NaN to the exact conversion. u < kCells keeps i+1 within the
    // node array.
    if (!(u >= 0.0L && u < kCells && v >= 0.0L && v < kCells)) {
        Wgs84ToJtskPosition(latitude, longitude, x, y);
        return;
    }
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    // a and b are the fractions of the position inside its cell, from 0 up to but not including 1.
    const long double a = u - i, b = v - j;
    const Node& n00 = nodes_[i][j];
    const Node& n01 = nodes_[i][j + 1];
    const Node& n10 = nodes_[i + 1][j];
    const Node& n11 = nodes_[i + 1][j + 1];
    x = (1 - a) * ((1 - b) * n00.x + b * n01.x) + a * ((1 - b) * n10.x + b * n11.x);
    y = (1 - a) * ((1 - b) * n00.y + b * n01.y) + a * ((1 - b) * n10.y + b * n11.y);
}

} // namespace zx
