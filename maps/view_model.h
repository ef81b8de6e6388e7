#pragma once

// Which piece of the S-JTSK plane a map view shows: centre, zoom, picture
// size, edges, and the rules that choose a zoom for a set of points, a
// rectangle or a search result.  Y grows to the left of the picture, X down.
// Every conversion between pixels and metres goes through PixelToJtsk and
// JtskToPixel.

#include "core/conversion_state.h"
#include "maps/map_types.h"

#include <array>
#include <cstdint>
#include <span>

namespace zx {

struct ViewBounds {
    long double Y_left = 0.0L;
    long double X_bottom = 0.0L;
    long double Y_right = 0.0L;
    long double X_top = 0.0L;
    long double X_bottom20 = 0.0L;  // lower edge of the 20-pixel strip below the picture
    long double LatMin = 0.0L, LonMin = 0.0L, LatMax = 0.0L, LonMax = 0.0L;  // WGS84, degrees

    bool operator==(const ViewBounds&) const = default;
};

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;
inline constexpr int kPictureStrip = 20;  // below the shown picture, part of every request

struct ViewGeometry {
    int MapType = kInitialMapType;
    int Zoom = 13;
    int HomeZoom = 13;
    int PictureWidth = kPictureWidth;
    int PictureHeight = kPictureHeight;
    int CentrePixelX = kPictureWidth / 2;
    int CentrePixelY = kPictureHeight / 2;
    long double CentreX = 0.0L;
    long double CentreY = 0.0L;
    std::int32_t CentreYInt = 0;
    std::int32_t CentreXInt = 0;
    long double HomeCentreX = 0.0L;
    long double HomeCentreY = 0.0L;
    bool ShowNames = false;
    bool ShowScaleBar = false;
    bool BaseMapHidden = false;
    ViewBounds Bounds{};

    bool operator==(const ViewGeometry&) const = default;
};

struct SearchMark {
    bool IsPoint = false;
    bool IsFrame = false;
    bool Hidden = false;
    long double PointY = 0.0L;
    long double PointX = 0.0L;
    std::array<long double, 4> Frame{};  // X1, X2, Y1, Y2 of the gazetteer row

    bool operator==(const SearchMark&) const = default;
};

// The view for which the base map was last prepared.
struct LastViewEntry {
    int MapType = 0;
    int Zoom = 0;
    long double CentreX = 0.0L;
    long double CentreY = 0.0L;

    bool operator==(const LastViewEntry&) const = default;
};

// The view state that the 3D view reads and restores.
struct MapViewStateRecord {
    int Mode = 0;  // 1 the user map, else the mode of the transformation map
    int MapType = 0;
    int MapTypeListIndex = 0;
    int Zoom = 0;
    long double CentreX = 0.0L;
    long double CentreY = 0.0L;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The centre of the republic, where the user map opens.
inline constexpr long double CountryCentreY = 682470.0L;
inline constexpr long double CountryCentreX = 1089495.0L;

// Picture size and the centre pixel Round(size × 0.5).
void SetPictureSize(ViewGeometry& view, int width, int height);

JtskPoint PixelToJtsk(const ViewGeometry& view, long double px, long double py);
PixelPoint JtskToPixel(const ViewGeometry& view, long double x, long double y);
// Inside the shown picture, both edges included.
bool PixelInsidePicture(const ViewGeometry& view, PixelPoint p);

void RoundViewCentre(ViewGeometry& view);
// The edges in S-JTSK from centre, zoom and picture size.
void ComputeViewEdges(ViewGeometry& view);

// Largest zoom whose resolution is strictly coarser than the extent needs,
// clamped to the map type.
int ZoomForExtent(long double xMin, long double xMax, long double yMin, long double yMax, int width, int height,
                  int mapType);

// Fit to the points; a view of exactly one point gets zoom 13 when asked
// (the computed points).  Sets the home view and rounds the centre.
void FitViewToPoints(ViewGeometry& view, std::span<const JtskPoint> points, bool singlePointAtZoom13);
// The country centre at the type's minimum zoom; sets the home view.
void InitViewCountry(ViewGeometry& view);
// Pixel corners left < right, top < bottom; the home view stays.
void ZoomToRectangle(ViewGeometry& view, int left, int right, int top, int bottom);
// The zoom of a search result of the kind, centred on the found point.
int SearchResultZoom(int kind, int mapType);
void CentreOnSearchResult(ViewGeometry& view, SearchMark& mark, int kind, long double x, long double y);
void FitToSearchExtent(ViewGeometry& view, SearchMark& mark, long double x1, long double x2, long double y1,
                       long double y2);

void GoHome(ViewGeometry& view);
void ChangeMapType(ViewGeometry& view, int mapType);
// Which zoom buttons may act: a step in while the view is short of the map
// type's deepest zoom, a step out while it is beyond the widest.
struct ZoomSteps {
    bool In = false, Out = false;
};
ZoomSteps ZoomStepsOf(const ViewGeometry& view);
// The right click on zoom-in and on zoom-out.
int ZoomInJump(int mapType);
int ZoomOutJump(int mapType);

enum class PanDirection { North, South, East, West };
void PanView(ViewGeometry& view, PanDirection direction, long double km);

// The zoom set through the zoom list (its selection index from the type's
// minimum) and the centre, as the 3D view hands them back.
void SetViewState(ViewGeometry& view, int zoom, long double x, long double y);
MapViewStateRecord GetViewState(const ViewGeometry& view, int mode);

} // namespace zx
