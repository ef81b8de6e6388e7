#pragma once

// What a mouse press on a map picture does.  Each action belongs to one
// exact set of held keys and the pressed button; only measuring, the
// elevation-reading mode and the lens-polygon input override the table.

#include <cstdint>
#include <string>

namespace zx {

// The held keys and buttons of a press, compared as a whole set.
enum ShiftKey : std::uint8_t {
    kShiftKey = 1,
    kAltKey = 2,
    kCtrlKey = 4,
    kLeftButton = 8,
    kRightButton = 16,
    kMiddleButton = 32,
    kDoubleClick = 64,  // the second press of a double click
};
using ShiftState = std::uint8_t;

enum class MapPictureView { UserMap, IdentView, ComputedView };

enum class ClickAction {
    None,
    LensPolygonPress,   // the press goes to the lens-polygon input
    MapArchivePage,
    PointSelectionRectStart,  // user map, "Výběr bodů"
    NatureInfo,
    ElevationReading,
    ZoomRectStart,
    HandOver,
    PanStart,
    LensCircleStart,
    CircleSelectionStart,
    PointDragStart,
    RectSelectionStart,
    Recentre,
    NewUserPoint,
    CadastralViewer,
    CadastralInfo,
    AdminUnitsOnly,
    NewLabel,
};

struct ClickContext {
    bool tileFetchBusy = false;
    bool measuringOn = false;
    bool elevationMode = false;
    bool zoomRectActive = false;
    // User map.
    bool lensPolygonMode = false;
    bool lensClosePending = false;
    bool histPictureReady = false;
    bool anyRegisteredPoint = false;
    bool pointHovered = false;
    bool pointTableOpen = false;
    // IdentView: identical points shown and "přenést výběr pro výpočet parametrů" enabled.
    bool identPointsShown = false;
    bool selectionHandOverEnabled = false;
};

ClickAction ClickActionOf(MapPictureView view, ShiftState shift, const ClickContext& context);

// The national map archive's query page at an S-JTSK point: the integers
// nearest to −Y and −X after "mapxy=".
std::string MapArchiveUrl(long double x, long double y);

} // namespace zx
