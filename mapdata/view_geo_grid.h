#pragma once

// The user map's view as the data layers need it, and the WGS84 positions of
// a layer carried onto it fast.

namespace zx {

struct LayerView {
    long double CentreX = 0.0L, CentreY = 0.0L;  // S-JTSK, m
    long double Resolution = 1.0L;               // m per pixel
    int HalfWidth = 400, HalfHeight = 300;
    int Width = 800, Height = 600;
    int MapType = 0;
};

// WGS84 positions to S-JTSK over one view: the exact conversion on a grid of
// nodes spanning the view (with a margin), bilinear between them.  The
// conversion is smooth at the scale of a cell, so the interpolated position
// differs from the exact one by far less than a pixel at every zoom;
// positions beyond the grid are converted exactly.
class ViewGeoGrid {
public:
    explicit ViewGeoGrid(const LayerView& view);

    // S-JTSK X and Y of a WGS84 position (degrees).
    void ToJtsk(long double latitude, long double longitude, long double& x, long double& y) const;

private:
    static constexpr int kCells = 16;
    struct Node {
        long double x = 0.0L, y = 0.0L;
    };
    long double lat0_ = 0.0L, lon0_ = 0.0L, dLat_ = 1.0L, dLon_ = 1.0L;
    Node nodes_[kCells + 1][kCells + 1];
};

} // namespace zx
