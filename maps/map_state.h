#pragma once

// The program-wide state of the two map windows: the three views, what the
// base-map fetch and the redraw decide on, and the requests the 3D view
// reads.  One instance, mapState; tests reset it by assigning MapState{}.

#include "core/one_based_array.h"
#include "maps/view_model.h"

#include <array>
#include <string>

namespace zx {

// The three views by their source number.
enum MapSource { kUserMapSource = 0, kIdentViewSource = 1, kComputedViewSource = 2 };

// What the 3D view takes from each view at every extent computation, and
// (source 3) from the main window's point after each result and options "OK".
struct View3DStateRecord {
    int Source = 0;
    std::array<long double, 4> RequestX{};
    std::array<long double, 4> RequestY{};
    std::array<int, 4> RequestZoom{0, 0, 0, 12};
    std::array<int, 4> MapType{kInitialMapType, kInitialMapType, kInitialMapType, -1};
    std::array<bool, 4> PictureChanged{};

    bool operator==(const View3DStateRecord&) const = default;
};

// Area of the local 3D profile, by the code the 3D grid reads.
enum View3DLocalArea { kLocalArea80x60 = 1, kLocalArea60x45 = 2, kLocalArea30x22 = 3 };

// The latest pointer point of a map window.
struct PC {
    long double X = 0.0L;  // S-JTSK
    long double Y = 0.0L;
    long double Lat = 0.0L;  // WGS84, degrees
    long double Lon = 0.0L;
    std::string LatText;
    std::string LonText;

    bool operator==(const PC&) const = default;
};

inline constexpr int kMapLayerCount = 18;
inline constexpr int ElevMarkerRadius = 4;

// The names of the layers 1..18 for the hint of the failure icon.
OneBasedArray<std::string, kMapLayerCount> StartLayerNames();

struct MapState {
    ViewGeometry UserMap{};
    ViewGeometry IdentView{};
    ViewGeometry ComputedView{};
    SearchMark UserMapSearch{};
    SearchMark IdentViewSearch{};
    SearchMark ComputedViewSearch{};

    std::array<LastViewEntry, 3> LastViewRecord{};
    bool ViewChanged = true;

    // Transformation map: the active view (1 IdentView, 2 ComputedView) and
    // which views were set up since it was last closed.
    int MapViewMode = 1;
    bool MapViewOpen = false;
    bool IdentViewOpen = false;
    bool ComputedViewOpen = false;
    bool IdentViewShown = false;
    bool ComputedViewShown = false;
    bool MapViewRefit = false;
    bool ModeSwitchByCode = false;
    bool ViewSwitchRebuild = false;
    int MapViewOffsetX = 0;
    int MapViewOffsetY = 0;
    bool UserMapOpen = false;

    // Redraw flags: the next redraw rebuilds the background; the next
    // rebuild takes the base map from its saved file.
    bool RebuildBackground = true;
    bool ReloadSavedBaseMap = false;
    bool BaseMapOn = true;
    // Per layer 1..18 the success of its last download, with its name.
    OneBasedArray<bool, kMapLayerCount> LayerLoadOk{};
    OneBasedArray<std::string, kMapLayerCount> LayerNames = StartLayerNames();
    bool AnyLayerFailed = false;

    // Computed points drawn at all (the style dialog's "nevykreslovat").
    bool ComputedPointsVisible = true;
    bool ShowHullArea = false;
    bool ShowSelectionFrame = false;
    bool ComputedHullOutdated = true;
    bool ComputedFrameOutdated = true;

    PC CurrentPointUserMap{};
    PC CurrentPointTransMap{};

    // The user map draws the lines of a line or polygon shapefile in its basic layer.
    bool ShowShapeLines = true;

    // The elevation-reading marker per view, by source number (0 user map,
    // 1 IdentView, 2 ComputedView).
    std::array<PixelPoint, 3> ElevMarkerPos{};
    std::array<bool, 3> ElevMarkerShown{};
    bool ElevModeUserMap = false;
    bool ElevModeMapView = false;

    // Requests of the 3D view.
    View3DStateRecord View3DState{};
    bool View3DRefine = false;
    bool View3DOpenFile = false;
    bool View3DLocalProfile = false;
    int View3DLocalProfileArea = kLocalArea80x60;
    std::string View3DFileName;

    // The search window's target view: 0 user map, 1 IdentView, 2 ComputedView.
    int SearchTargetWindow = 0;
    bool SearchWindowOpen = false;

    bool FirstMapUse = true;
    bool FirstTransMapUse = true;

    bool operator==(const MapState&) const = default;
};

extern MapState mapState;

// A new set of computed points: the next redraw computes their hull figures
// and the hull polygon anew instead of drawing those of the set before.
inline void MarkComputedHullOutdated(MapState& state)
{
    state.ComputedHullOutdated = state.ComputedFrameOutdated = true;
}

// The view of a source number.
ViewGeometry& ViewOf(MapState& state, int source);
SearchMark& SearchMarkOf(MapState& state, int source);
// The active view of the transformation map.
inline int ActiveTransSource(const MapState& state) { return state.MapViewMode == 2 ? kComputedViewSource : kIdentViewSource; }

// Edges, geographic extent, the 3D request and ViewChanged of a view; true
// when the extent lies where the terrain grid covers it (the 3D button).
bool ComputeViewExtent(MapState& state, int source, bool srtmPresent);

// The least zoom, from the view's own up to the map type's largest, at which
// the view about the same centre lies where the terrain grid covers it; 0
// when none does (the centre lies outside).  The hint of a 3D button that a
// too large view keeps off names it.
int Least3DZoom(const ViewGeometry& view);

// The 3D button's choice of local profile area for the button pressed:
// 0 "80 x 60 m", 1 "60 x 45 m", 2 "30 x 22.5 m" in the order they are offered.
int LocalAreaOfButton(int button);

} // namespace zx
