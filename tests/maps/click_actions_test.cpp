// The press table of the map pictures: exact key sets, the gates and the
// differences of the three views.
#include "core/service_catalogue.h"
#include "maps/click_actions.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using enum ClickAction;
// Short aliases for the three views keep each table row on one line.
constexpr auto U = MapPictureView::UserMap;
constexpr auto I = MapPictureView::IdentView;
constexpr auto C = MapPictureView::ComputedView;

// Selection in IdentView needs both flags: identical points shown and the hand-over enabled. The
// gate cases clear each flag in turn.
ClickContext IdentShown()
{
    ClickContext c;
    c.identPointsShown = true;
    c.selectionHandOverEnabled = true;
    return c;
}

// what labels the row in a failure message; context defaults to an empty ClickContext where a row
// gives {}.
struct PressCase {
    const char* what;
    MapPictureView view;
    ShiftState shift;
    ClickContext context;
    ClickAction expected;
};

TEST(ClickActions, EveryCombinationOfTheTable)
{
    ClickContext hovered;
    hovered.pointHovered = true;
    ClickContext registered;
    registered.anyRegisteredPoint = true;
    // The same keys differ by view and context. Alt+left opens the lens only on the user map and
    // starts a circle selection elsewhere. Ctrl+left on the user map drags a hovered point and
    // otherwise adds a new one. Shift+Ctrl+left needs registered points and does nothing in
    // IdentView.
    const PressCase cases[] = {
        {"Shift+Ctrl+right", U, kShiftKey | kCtrlKey | kRightButton, {}, MapArchivePage},
        {"Shift+Ctrl+right", C, kShiftKey | kCtrlKey | kRightButton, {}, MapArchivePage},
        {"Shift+Ctrl+left with points", U, kShiftKey | kCtrlKey | kLeftButton, registered, PointSelectionRectStart},
        {"Shift+Ctrl+left without points", U, kShiftKey | kCtrlKey | kLeftButton, {}, None},
        {"Shift+Ctrl+left in IdentView", I, kShiftKey | kCtrlKey | kLeftButton, IdentShown(), None},
        {"Ctrl+Alt+right", I, kCtrlKey | kAltKey | kRightButton, {}, NatureInfo},
        {"Shift+left", U, kShiftKey | kLeftButton, {}, ZoomRectStart},
        {"Shift+right", C, kShiftKey | kRightButton, {}, HandOver},
        {"left", I, kLeftButton, {}, PanStart},
        {"Alt+left on the user map", U, kAltKey | kLeftButton, {}, LensCircleStart},
        {"Alt+left in ComputedView", C, kAltKey | kLeftButton, {}, CircleSelectionStart},
        {"Alt+left in IdentView", I, kAltKey | kLeftButton, IdentShown(), CircleSelectionStart},
        {"Ctrl+left in IdentView", I, kCtrlKey | kLeftButton, IdentShown(), RectSelectionStart},
        {"Ctrl+left in ComputedView", C, kCtrlKey | kLeftButton, {}, RectSelectionStart},
        {"Ctrl+left on a hovered point", U, kCtrlKey | kLeftButton, hovered, PointDragStart},
        {"Ctrl+left beside the points", U, kCtrlKey | kLeftButton, {}, NewUserPoint},
        {"right", U, kRightButton, {}, Recentre},
        {"Alt+right", I, kAltKey | kRightButton, {}, None},
        {"Alt+right on the user map", U, kAltKey | kRightButton, {}, None},
        {"Ctrl+Alt+left", C, kCtrlKey | kAltKey | kLeftButton, {}, CadastralViewer},
        {"Shift+Alt+left", U, kShiftKey | kAltKey | kLeftButton, {}, CadastralInfo},
        {"Shift+Alt+right", I, kShiftKey | kAltKey | kRightButton, {}, AdminUnitsOnly},
        {"Ctrl+right", C, kCtrlKey | kRightButton, {}, NewLabel},
        // Unlisted combinations.
        {"middle", U, kMiddleButton, {}, None},
        {"Shift+Ctrl+Alt+left", U, kShiftKey | kCtrlKey | kAltKey | kLeftButton, {}, None},
        {"second press of a double click", U, kLeftButton | kDoubleClick, {}, None},
        {"right with the left still held", I, kLeftButton | kRightButton, {}, None},
    };
    // Combinations absent from the table, including a double click's second press and two held
    // buttons, must give None.
    for (const PressCase& c : cases)
        EXPECT_EQ(ClickActionOf(c.view, c.shift, c.context), c.expected) << c.what;
}

TEST(ClickActions, GatesAndModesOverrideTheTable)
{
    ClickContext measuring;
    measuring.measuringOn = true;
    ClickContext busy;
    busy.tileFetchBusy = true;
    ClickContext elevation;
    elevation.elevationMode = true;
    ClickContext zoomRect;
    zoomRect.zoomRectActive = true;
    ClickContext lens;
    lens.lensPolygonMode = true;
    lens.histPictureReady = true;
    ClickContext lensWithoutPicture;
    lensWithoutPicture.lensPolygonMode = true;
    // The copy keeps lens mode and the ready picture, so that the pending close is the only
    // difference from lens.
    ClickContext closing = lens;
    closing.lensClosePending = true;
    ClickContext table;
    table.pointTableOpen = true;
    table.pointHovered = true;
    ClickContext identDisabled = IdentShown();
    identDisabled.selectionHandOverEnabled = false;
    // The gates are ranked by these rows. Measuring and a tile download swallow every press.
    // Elevation mode replaces only the plain-left pan. A zoom rectangle lets only the archive row
    // through on the user map, and nothing in IdentView. Lens mode takes over only once the
    // picture is ready.
    const PressCase cases[] = {
        {"measuring swallows even the archive page", U, kShiftKey | kCtrlKey | kRightButton, measuring, None},
        {"measuring swallows the hand-over", C, kShiftKey | kRightButton, measuring, None},
        {"a tile download swallows presses", I, kRightButton, busy, None},
        {"elevation mode reads instead of panning", I, kLeftButton, elevation, ElevationReading},
        {"elevation mode keeps the other rows", U, kRightButton, elevation, Recentre},
        {"a zoom rectangle on the user map", U, kRightButton, zoomRect, None},
        {"the archive row comes before the zoom-rectangle gate", U, kShiftKey | kCtrlKey | kRightButton, zoomRect,
         MapArchivePage},
        {"the other window ignores every press during a zoom rectangle", I, kShiftKey | kCtrlKey | kRightButton,
         zoomRect, None},
        {"lens mode: plain left adds a vertex", U, kLeftButton, lens, LensPolygonPress},
        {"lens mode: other presses are ignored", U, kRightButton, lens, None},
        {"lens mode: the double click's second press is ignored", U, kLeftButton | kDoubleClick, lens, None},
        {"lens mode without the picture pans", U, kLeftButton, lensWithoutPicture, PanStart},
        {"a pending closing takes any press", U, kLeftButton | kDoubleClick, closing, LensPolygonPress},
        {"the point table refuses a drag", U, kCtrlKey | kLeftButton, table, None},
        {"selection refused while the hand-over is disabled", I, kCtrlKey | kLeftButton, identDisabled, None},
        {"no selection without identical points", I, kAltKey | kLeftButton, {}, None},
    };
    for (const PressCase& c : cases)
        EXPECT_EQ(ClickActionOf(c.view, c.shift, c.context), c.expected) << c.what;
}

TEST(ClickActions, MapArchiveQueryRoundsMinusYAndMinusX)
{
    // The catalogue is reset to its defaults, so the URL's base comes from a default-built
    // ServiceCatalogue.
    serviceCatalogue = ServiceCatalogue{};
    // The second argument appears first: −700000.4 rounds to −700000, and −1050000.6 rounds to
    // −1050001.
    const std::string url = MapArchiveUrl(1050000.6L, 700000.4L);
    EXPECT_TRUE(url.ends_with("/uazk/pohledy/am_query_05.html?mapxy=-700000+-1050001")) << url;
    EXPECT_TRUE(url.starts_with("https://"));
}

} // namespace
} // namespace zx
