/*
 * Holds the single MapState instance and the functions that read or update its views by source
 * number. ComputeViewExtent runs after a view changes: it fills the edges and geographic extent,
 * records the 3D request for that source and sets ViewChanged against the last recorded view.
 * Least3DZoom reuses the same extent computation on copies of a view.
 */
#include "maps/map_state.h"

#include "core/jtsk_to_wgs84.h"
#include "core/settings.h"
#include "maps/map_types.h"

#include <algorithm>
#include <stdexcept>

namespace zx {

OneBasedArray<std::string, kMapLayerCount> StartLayerNames()
{
    // Eighteen names in layer order 1..18; layers 12 and 13 have empty names.
    return {{"podkladová mapa", "historická mapa", "správní hranice", "vrstevnice", "výškové body", "popis sídel",
             "popis areálů", "stínování", "katastr nemovitostí", "klad mapových listů", "chráněná území", "", "",
             "GEONAMES", "geomorfologie", "orientační vrstvy", "komparativní vrstvy", "popisy"}};
}

MapState mapState;

// Any number other than the three sources throws std::out_of_range.
ViewGeometry& ViewOf(MapState& state, int source)
{
    switch (source) {
    case kUserMapSource: return state.UserMap;
    case kIdentViewSource: return state.IdentView;
    case kComputedViewSource: return state.ComputedView;
    default: throw std::out_of_range("map source");
    }
}

SearchMark& SearchMarkOf(MapState& state, int source)
{
    switch (source) {
    case kUserMapSource: return state.UserMapSearch;
    case kIdentViewSource: return state.IdentViewSearch;
    case kComputedViewSource: return state.ComputedViewSearch;
    default: throw std::out_of_range("map source");
    }
}

namespace {

// The view's edges and its geographic extent from its four corners.
void ComputeGeographicExtent(ViewGeometry& view)
{
    ComputeViewEdges(view);
    ViewBounds& b = view.Bounds;
    // The sentinels lie outside any real latitude or longitude, so the first corner sets all four
    // bounds. All four corners are converted because any of them may hold an extreme.
    b.LatMin = b.LonMin = 1000.0L;
    b.LatMax = b.LonMax = -1000.0L;
    const std::array<JtskPoint, 4> corners{{{b.X_bottom, b.Y_left}, {b.X_top, b.Y_left}, {b.X_top, b.Y_right},
                                            {b.X_bottom, b.Y_right}}};
    for (const JtskPoint& c : corners) {
        const JtskOnWgs84 p = JtskToWgs84(c.X, c.Y, settings.DefaultHeight);
        b.LatMin = std::min(b.LatMin, p.wgs84Latitude);
        b.LatMax = std::max(b.LatMax, p.wgs84Latitude);
        b.LonMin = std::min(b.LonMin, p.wgs84Longitude);
        b.LonMax = std::max(b.LonMax, p.wgs84Longitude);
    }
}

// The terrain grid's box, which the 3D view of a whole map view needs.
bool InsideTerrainBox(const ViewBounds& b)
{
    // In degrees: latitude 48.5 to 51.2 and longitude 12 to 19, with the whole extent inside.
    return b.LatMin >= 48.5L && b.LatMax <= 51.2L && b.LonMin >= 12.0L && b.LonMax <= 19.0L;
}

} // namespace

bool ComputeViewExtent(MapState& state, int source, bool srtmPresent)
{
    ViewGeometry& view = ViewOf(state, source);
    ComputeGeographicExtent(view);

    View3DStateRecord& r = state.View3DState;
    // The request goes into this source's slot only; slot 3, the main window's point, is left
    // alone.
    const auto s = static_cast<std::size_t>(source);
    r.Source = source;
    r.RequestX[s] = view.CentreX;
    r.RequestY[s] = view.CentreY;
    r.RequestZoom[s] = view.Zoom;
    r.PictureChanged[s] = true;

    LastViewEntry& last = state.LastViewRecord[s];
    // The comparison is with this source's last entry, and the entry is replaced only when
    // something differs, so a second call with the same view sets ViewChanged false.
    state.ViewChanged = last.Zoom != view.Zoom || last.MapType != view.MapType || last.CentreX != view.CentreX ||
                        last.CentreY != view.CentreY;
    if (state.ViewChanged)
        last = {view.MapType, view.Zoom, view.CentreX, view.CentreY};

    // The extent and the request stay stored even when this returns false.
    return InsideTerrainBox(view.Bounds) && srtmPresent;
}

int Least3DZoom(const ViewGeometry& view)
{
    // Each zoom is tried on a copy, so the view itself is unchanged. A zoom already above the map
    // type's largest skips the loop and gives 0, and an unknown map type throws from at.
    for (int zoom = view.Zoom; zoom <= MaxZoomByMapType.at(static_cast<std::size_t>(view.MapType)); ++zoom) {
        ViewGeometry closer = view;
        closer.Zoom = zoom;
        ComputeGeographicExtent(closer);
        if (InsideTerrainBox(closer.Bounds))
            return zoom;
    }
    return 0;
}

int LocalAreaOfButton(int button)
{
    // The buttons are offered largest first; the codes are those the 3D grid
    // reads: 1 for 80 × 60 m, 2 for 60 × 45 m, 3 for 30 × 22.5 m.
    static constexpr std::array<int, 3> codes{kLocalArea80x60, kLocalArea60x45, kLocalArea30x22};
    // A button outside 0..2 throws std::out_of_range.
    return codes.at(static_cast<std::size_t>(button));
}

} // namespace zx
