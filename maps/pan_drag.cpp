/*
 * Works out the panning of a dragged view. It checks whether a shift keeps the view inside fixed
 * S-JTSK limits, finds which strips of the shifted picture are uncovered, and sets the new centre
 * when the drag is released.
 */
#include "maps/pan_drag.h"

#include "maps/map_types.h"

#include <cmath>

namespace zx {

// A shift moves the Y edges by dx·r and the X edges by −dy·r. At zoom 18 (0.125 m per pixel), dx =
// 40 moves Y_left by 5 m.
bool PanShiftAllowed(const ViewGeometry& view, int dx, int dy)
{
    const long double r = ZoomResolution(view.Zoom);
    const ViewBounds& b = view.Bounds;
    return !(b.Y_left + dx * r < kPanLimitYLeft || b.Y_right + dx * r > kPanLimitYRight ||
             b.X_bottom - dy * r < kPanLimitXBottom || b.X_top - dy * r > kPanLimitXTop);
}

// When both dx and dy are non-zero the two strips overlap at one corner.
std::vector<PixelRect> UncoveredStrips(int width, int height, int dx, int dy)
{
    std::vector<PixelRect> strips;
    if (dx > 0)
        strips.push_back({0, 0, dx, height});
    else if (dx < 0)
        strips.push_back({width + dx, 0, -dx, height});
    if (dy > 0)
        strips.push_back({0, 0, width, dy});
    else if (dy < 0)
        strips.push_back({0, height + dy, width, -dy});
    return strips;
}

// A zero drag leaves the view untouched. Dragging 10 px right at 32 m gives ox = −10 and raises
// CentreY by 320 m. The centre is rounded before the edges are derived from it.
bool ApplyPanRelease(ViewGeometry& view, PixelPoint press, PixelPoint last)
{
    const int ox = press.x - last.x;
    const int oy = press.y - last.y;
    if (ox == 0 && oy == 0)
        return false;
    const long double r = ZoomResolution(view.Zoom);
    view.CentreY -= ox * r;
    view.CentreX += oy * r;
    RoundViewCentre(view);
    ComputeViewEdges(view);
    return true;
}

} // namespace zx
