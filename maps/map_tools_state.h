#pragma once

// The state of the mouse and keyboard tools of the two map windows: what a
// press started and the release or the movement continues, the hover and
// read-out of the pointer, the measurements and the lens-polygon input.  One
// instance, mapTools; tests reset it by assigning MapTools{}.

#include "core/measured_route.h"
#include "maps/cursor_readout.h"
#include "maps/lens_polygon.h"
#include "maps/measurement.h"
#include "maps/point_hints.h"
#include "maps/view_model.h"

#include <array>
#include <string>

namespace zx {

// A press's drags on one window's pictures (the transformation map's two
// views share one).
struct PointerTools {
    PixelPoint PressPixel{};      // start of a zoom rectangle or a pan, centre of a lens circle
    PixelPoint DragPixel{};       // moving corner of a rectangle, point on a circle
    PixelPoint PanLastPixel{};    // where the pan preview last drew
    PixelPoint ClickPressPixel{};
    PixelPoint CursorPixel{};
    PixelPoint SelectStart{};     // "Výběr bodů" of the user map
    PixelPoint SelectCorner{};
    PixelPoint CircleCentre{};    // selection circle of the transformation map
    PixelPoint CircleEdge{};
    int CircleRadius = 0;
    // The rubber circle of an Alt + left drag while it follows the pointer.
    // Not the lens itself: the release hands it to blendState.LensRadius,
    // which the blend then rescales with every zoom change.
    int LensDragRadius = 0;
    bool ZoomRectActive = false;
    bool SelectRectActive = false;
    bool PanActive = false;
    bool PanPreviewBusy = false;
    bool PointDragActive = false;
    bool DragMarkerShown = false;
    bool ClickCandidateIdentView = false;
    bool LensCircleActive = false;  // Alt + left on the user map drags a lens circle
    // Movement counter and drawn flag of the rectangle and circle shapes.
    int MoveCounter = 0;
    bool ShapeDrawn = false;
    int HoverPoint = 0;  // 1-based, 0 none
    ReadoutChoice Readout{};
    bool operator==(const PointerTools&) const = default;
};

// A selection shape of a view of the transformation map.
struct AreaSelection {
    int Kind = 0;  // 1 rectangle, 2 circle
    bool Started = false;
    bool RectangleDrag = false;
    bool CircleDrag = false;
    bool operator==(const AreaSelection&) const = default;
};

struct MapTools {
    PointerTools UserMap{};
    PointerTools TransMap{};
    bool MouseOverUserMap = false;  // the wheel zooms the user map
    // The view that last asked for the cadastral information: 1 IdentView, 2 ComputedView, 3 user map.
    int CadastralCaller = 0;
    std::array<AreaSelection, 3> Areas{};  // by source: 1 IdentView, 2 ComputedView

    MeasurementState UserMeasure{};
    MeasurementState TransMeasure{};
    std::array<ViewMeasurement, 3> Views{};  // by source
    MeasuredRoute Route{};
    std::string MeasureTextUserMap;  // the user map's full result, its status-bar hint

    LensPolygonInput Lens{};
    bool operator==(const MapTools&) const = default;
};

extern MapTools mapTools;

} // namespace zx
