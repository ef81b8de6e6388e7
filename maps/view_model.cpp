/*
 * Keeps a map view's centre, zoom, picture size and S-JTSK edges in step, and moves them for
 * fitting, zooming to a rectangle, search results, panning and the state the 3D view hands back.
 * Pixels map to metres through ZoomResolution(Zoom) metres per pixel around the centre pixel, with
 * X rising down the picture and Y rising to the left. The fitting functions pick a zoom with
 * ZoomForExtent, centre on the middle of the extent together with its rounded integer copy, and
 * then recompute the edges from the new zoom and centre. FitViewToPoints and InitViewCountry also
 * store the result as the home view that GoHome returns to.
 */
#include "maps/view_model.h"

#include "core/rounding.h"

#include <algorithm>

namespace zx {

void SetPictureSize(ViewGeometry& view, int width, int height)
{
    view.PictureWidth = width;
    view.PictureHeight = height;
    // For an 800 × 600 picture the centre pixel is (400, 300). Every later pixel-to-metre
    // conversion measures from this pixel.
    view.CentrePixelX = static_cast<int>(RoundToInt(width * 0.5L));
    view.CentrePixelY = static_cast<int>(RoundToInt(height * 0.5L));
}

// Pixel y moves along X and pixel x moves against Y. With r = 2, centre pixel (400, 300) and
// centre (X 1000, Y 2000), pixel (410, 300) gives X 1000 and Y 2000 − 20 = 1980.
JtskPoint PixelToJtsk(const ViewGeometry& view, long double px, long double py)
{
    const long double r = ZoomResolution(view.Zoom);
    return {view.CentreX + r * (py - view.CentrePixelY), view.CentreY - r * (px - view.CentrePixelX)};
}

// This is the exact inverse of PixelToJtsk. Dividing by r turns metres back into pixels before the
// result is clamped and rounded.
PixelPoint JtskToPixel(const ViewGeometry& view, long double x, long double y)
{
    const long double r = ZoomResolution(view.Zoom);
    // Far-off points are kept far off: a point beyond any picture stays there
    // instead of overflowing the integer.
    const auto clampPixel = [](long double v) {
        return static_cast<int>(RoundToInt(std::clamp(v, -1.0e8L, 1.0e8L)));
    };
    return {clampPixel(view.CentrePixelX + (view.CentreY - y) / r), clampPixel(view.CentrePixelY + (x - view.CentreX) / r)};
}

bool PixelInsidePicture(const ViewGeometry& view, PixelPoint p)
{
    // Using <= on the width and height also accepts a point one pixel past the last index.
    return p.x >= 0 && p.x <= view.PictureWidth && p.y >= 0 && p.y <= view.PictureHeight;
}

void RoundViewCentre(ViewGeometry& view)
{
    view.CentreYInt = static_cast<std::int32_t>(RoundToInt(view.CentreY));
    view.CentreXInt = static_cast<std::int32_t>(RoundToInt(view.CentreX));
}

void ComputeViewEdges(ViewGeometry& view)
{
    const long double r = ZoomResolution(view.Zoom);
    ViewBounds& b = view.Bounds;
    // Y grows to the left, so the left edge has the largest Y and the right edge the smallest. X
    // grows downward, so the top edge has the smallest X. The WGS84 bounds are not touched here.
    b.Y_left = view.CentreY + r * view.CentrePixelX;
    b.X_bottom = view.CentreX + r * (view.PictureHeight - view.CentrePixelY);
    b.Y_right = view.CentreY - r * (view.PictureWidth - view.CentrePixelX);
    b.X_top = view.CentreX - r * view.CentrePixelY;
    // This edge lies kPictureStrip (20) pixels further down than X_bottom, which covers the strip
    // below the picture.
    b.X_bottom20 = view.CentreX + r * (view.PictureHeight + kPictureStrip - view.CentrePixelY);
}

int ZoomForExtent(long double xMin, long double xMax, long double yMin, long double yMax, int width, int height,
                  int mapType)
{
    // The extent is measured in metres per pixel along both axes, and the tighter axis wins. With
    // an X span of 6000 m over a height of 600 (10 m/px) and a Y span of 4000 m over a width of
    // 800 (5 m/px), needed is 10.
    const long double needed = std::max((xMax - xMin) / height, (yMax - yMin) / width);
    int zoom = kLowestZoom;
    // The search runs from the highest zoom downward and stops at the first resolution above
    // needed. If none qualifies, the zoom stays at kLowestZoom.
    for (int z = kHighestZoom; z >= kLowestZoom; --z) {
        if (ZoomResolution(z) > needed) {
            zoom = z;
            break;
        }
    }
    return ClampZoomToMapType(zoom, mapType);
}

namespace {

void CentreOnExtent(ViewGeometry& view, long double xMin, long double xMax, long double yMin, long double yMax)
{
    view.CentreX = (xMin + xMax) * 0.5L;
    view.CentreY = (yMin + yMax) * 0.5L;
    RoundViewCentre(view);
}

void SetHome(ViewGeometry& view)
{
    view.HomeZoom = view.Zoom;
    view.HomeCentreX = view.CentreX;
    view.HomeCentreY = view.CentreY;
}

} // namespace

void FitViewToPoints(ViewGeometry& view, std::span<const JtskPoint> points, bool singlePointAtZoom13)
{
    // The maxima start at 0 and the minima at 9999999, so the first point replaces all four.
    long double xMax = 0.0L, yMax = 0.0L, xMin = 9999999.0L, yMin = 9999999.0L;
    for (const JtskPoint& p : points) {
        xMax = std::max(xMax, p.X);
        yMax = std::max(yMax, p.Y);
        xMin = std::min(xMin, p.X);
        yMin = std::min(yMin, p.Y);
    }
    // An empty span skips the fitting and falls back to the country view.
    if (points.empty()) {
        InitViewCountry(view);
        return;
    }
    view.Zoom = ZoomForExtent(xMin, xMax, yMin, yMax, view.PictureWidth, view.PictureHeight, view.MapType);
    // The override to 13 comes after the fitted zoom and before the centring, so the home view and
    // the edges both use 13.
    if (singlePointAtZoom13 && points.size() == 1)
        view.Zoom = 13;
    CentreOnExtent(view, xMin, xMax, yMin, yMax);
    SetHome(view);
    ComputeViewEdges(view);
}

void InitViewCountry(ViewGeometry& view)
{
    view.Zoom = MinZoomByMapType.at(static_cast<std::size_t>(view.MapType));
    // Passing the same value as both minimum and maximum centres the view exactly on the country
    // centre.
    CentreOnExtent(view, CountryCentreX, CountryCentreX, CountryCentreY, CountryCentreY);
    SetHome(view);
    ComputeViewEdges(view);
}

void ZoomToRectangle(ViewGeometry& view, int left, int right, int top, int bottom)
{
    // The corners are converted at the current zoom before the zoom is replaced. Pixel right gives
    // the smallest Y, because Y falls to the right, and pixel top gives the smallest X.
    const long double r = ZoomResolution(view.Zoom);
    const long double yMin = view.CentreY - r * (right - view.CentrePixelX);
    const long double yMax = view.CentreY - r * (left - view.CentrePixelX);
    const long double xMin = view.CentreX + r * (top - view.CentrePixelY);
    const long double xMax = view.CentreX + r * (bottom - view.CentrePixelY);
    view.Zoom = ZoomForExtent(xMin, xMax, yMin, yMax, view.PictureWidth, view.PictureHeight, view.MapType);
    CentreOnExtent(view, xMin, xMax, yMin, yMax);
    ComputeViewEdges(view);
}

int SearchResultZoom(int kind, int mapType)
{
    // Kind 4 gets 16, kind 5 gets 15, kind 6 gets 12 and every other kind gets 13. For example,
    // kind 4 on map type 11 is clamped to the type's range and then capped at 14.
    int zoom = 13;
    switch (kind) {
    case 4: zoom = 16; break;
    case 5: zoom = 15; break;
    case 6: zoom = 12; break;
    default: break;
    }
    zoom = ClampZoomToMapType(zoom, mapType);
    if (mapType == 11 && zoom > 14)
        zoom = 14;
    return zoom;
}

void CentreOnSearchResult(ViewGeometry& view, SearchMark& mark, int kind, long double x, long double y)
{
    mark.Hidden = false;
    view.CentreY = y;
    view.CentreX = x;
    RoundViewCentre(view);
    view.Zoom = SearchResultZoom(kind, view.MapType);
    mark.IsPoint = true;
    mark.IsFrame = false;
    mark.PointY = y;
    mark.PointX = x;
}

void FitToSearchExtent(ViewGeometry& view, SearchMark& mark, long double x1, long double x2, long double y1,
                       long double y2)
{
    mark.Hidden = false;
    view.Zoom = ZoomForExtent(x1, x2, y1, y2, view.PictureWidth, view.PictureHeight, view.MapType);
    CentreOnExtent(view, x1, x2, y1, y2);
    ComputeViewEdges(view);
    mark.IsFrame = true;
    mark.IsPoint = false;
    mark.Frame = {x1, x2, y1, y2};
}

void GoHome(ViewGeometry& view)
{
    // The home zoom may have been stored under another map type, so it is clamped to the current
    // one.
    view.Zoom = ClampZoomToMapType(view.HomeZoom, view.MapType);
    view.CentreX = view.HomeCentreX;
    view.CentreY = view.HomeCentreY;
}

void ChangeMapType(ViewGeometry& view, int mapType)
{
    view.MapType = mapType;
    view.Zoom = ClampZoomToMapType(view.Zoom, mapType);
}

ZoomSteps ZoomStepsOf(const ViewGeometry& view)
{
    const auto t = static_cast<std::size_t>(view.MapType);
    // In is true only below the type's maximum zoom and Out only above its minimum. At either
    // limit the matching button stays off.
    return {view.Zoom < MaxZoomByMapType.at(t), view.Zoom > MinZoomByMapType.at(t)};
}

int ZoomInJump(int mapType)
{
    return MaxZoomByMapType.at(static_cast<std::size_t>(mapType));
}

int ZoomOutJump(int mapType)
{
    // Zoom 6 was meant as "far out"; on a type that starts higher it would
    // leave the ladder of that type, so it stops at the type's minimum.
    return ClampZoomToMapType(6, mapType);
}

void PanView(ViewGeometry& view, PanDirection direction, long double km)
{
    // The distance is converted from kilometres to metres. North lowers X and east lowers Y, so
    // North by 2 km subtracts 2000 from CentreX.
    const long double d = 1000.0L * km;
    switch (direction) {
    case PanDirection::North: view.CentreX -= d; break;
    case PanDirection::South: view.CentreX += d; break;
    case PanDirection::East: view.CentreY -= d; break;
    case PanDirection::West: view.CentreY += d; break;
    }
}

void SetViewState(ViewGeometry& view, int zoom, long double x, long double y)
{
    const int min = MinZoomByMapType.at(static_cast<std::size_t>(view.MapType));
    const int max = MaxZoomByMapType[static_cast<std::size_t>(view.MapType)];
    // The zoom goes through the zoom list: a level the list lacks selects nothing.
    if (zoom >= min && zoom <= max)
        view.Zoom = zoom;
    // The centre is set even when the zoom was refused.
    view.CentreX = x;
    view.CentreY = y;
}

MapViewStateRecord GetViewState(const ViewGeometry& view, int mode)
{
    // The map type fills both the MapType and the MapTypeListIndex fields.
    return {mode, view.MapType, view.MapType, view.Zoom, view.CentreX, view.CentreY};
}

} // namespace zx
