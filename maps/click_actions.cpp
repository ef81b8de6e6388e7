/*
 * Maps a mouse press on one of the three map pictures to one ClickAction, using its exact modifier
 * and button set and a snapshot of the tool states. Also builds the map archive address for a
 * point.
 */
#include "maps/click_actions.h"

#include "core/service_catalogue.h"

#include <cmath>

namespace zx {

ClickAction ClickActionOf(MapPictureView view, ShiftState shift, const ClickContext& c)
{
    const bool user = view == MapPictureView::UserMap;
    // A running tile fetch or measurement swallows every press in every view.
    if (c.tileFetchBusy || c.measuringOn)
        return ClickAction::None;
    // The zoom rectangle blocks the other views at once, but on the user map only after the
    // archive, selection, nature and elevation checks.
    if (!user && c.zoomRectActive)
        return ClickAction::None;
    // In polygon mode, a pending close or a plain left press with the historical picture ready
    // goes to the polygon. Other non-left presses are dropped, and a plain left press falls
    // through.
    if (user && c.lensPolygonMode) {
        if (c.lensClosePending || (shift == kLeftButton && c.histPictureReady))
            return ClickAction::LensPolygonPress;
        if (shift != kLeftButton)
            return ClickAction::None;
    }
    // shift is compared as an exact set, so an extra modifier or button falls to None.
    switch (shift) {
    case kShiftKey | kCtrlKey | kRightButton:
        return ClickAction::MapArchivePage;
    case kShiftKey | kCtrlKey | kLeftButton:
        return user && c.anyRegisteredPoint ? ClickAction::PointSelectionRectStart
                                                   : ClickAction::None;
    case kCtrlKey | kAltKey | kRightButton:
        return ClickAction::NatureInfo;
    default:
        break;
    }
    if (shift == kLeftButton && c.elevationMode)
        return ClickAction::ElevationReading;
    if (user && c.zoomRectActive)
        return ClickAction::None;
    switch (shift) {
    case kShiftKey | kLeftButton:
        return ClickAction::ZoomRectStart;
    case kShiftKey | kRightButton:
        return ClickAction::HandOver;
    case kLeftButton:
        return ClickAction::PanStart;
    case kAltKey | kLeftButton:
        if (user)
            return ClickAction::LensCircleStart;
        // In IdentView, selection needs both the shown points and the hand-over switch;
        // ComputedView has no such test.
        if (view == MapPictureView::IdentView && !(c.identPointsShown && c.selectionHandOverEnabled))
            return ClickAction::None;
        return ClickAction::CircleSelectionStart;
    case kCtrlKey | kLeftButton:
        if (user) {
            if (c.pointTableOpen)
                return ClickAction::None;
            return c.pointHovered ? ClickAction::PointDragStart : ClickAction::NewUserPoint;
        }
        if (view == MapPictureView::IdentView && !(c.identPointsShown && c.selectionHandOverEnabled))
            return ClickAction::None;
        return ClickAction::RectSelectionStart;
    case kRightButton:
        return ClickAction::Recentre;
    case kCtrlKey | kAltKey | kLeftButton:
        return ClickAction::CadastralViewer;
    case kShiftKey | kAltKey | kLeftButton:
        return ClickAction::CadastralInfo;
    case kShiftKey | kAltKey | kRightButton:
        return ClickAction::AdminUnitsOnly;
    case kCtrlKey | kRightButton:
        return ClickAction::NewLabel;
    default:
        return ClickAction::None;
    }
}

std::string MapArchiveUrl(long double x, long double y)
{
    // Coordinates are negated and rounded to whole numbers, y before x: y = -743210.4 and x =
    // -1043210.6 give mapxy=743210+1043211.
    const auto whole = [](long double v) { return std::to_string(static_cast<long long>(std::nearbyint(-v))); };
    return serviceCatalogue.MapArchive + "/uazk/pohledy/am_query_05.html?mapxy=" + whole(y) + "+" + whole(x);
}

} // namespace zx
