/*
 * Connects the 3D view, TForm47, to the rest of the program by filling hook functions on both map
 * windows, the main window and the view's own Links. The map windows' Show3DView hook passes
 * mapState's request flags into the view and writes back the ones it may change; the Links let the
 * view fetch a map picture, read a source's request from mapState, move or repaint the map window
 * behind a source, and switch buttons. Two hooks wrap whatever was installed when InstallView3D
 * runs, so hooks set later replace rather than join them. Labels and print preview are linked by a
 * separate call.
 */
#include "app/view3d_install.h"

#include "app/form1.h"
#include "core/settings.h"
#include "mapdata/label_sets.h"
#include "mapdata/ui/label_drawing.h"
#include "mapdata/ui/map_data_windows.h"
#include "maps/map_state.h"
#include "maps/map_types.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "platform/qt/image_qt.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/ui/view3d_window.h"
#include "widgets/busy_cursor.h"

#include <QToolButton>

namespace zx {

namespace {

// The map window's requests in, the flags the view clears back out.
bool ShowFromMapWindow(TForm47& form47, int zoom, int source, int mapType, long double x, long double y)
{
    MapState& s = mapState;
    View3DRequest request{s.View3DRefine, s.View3DLocalProfile, s.View3DLocalProfileArea, s.View3DOpenFile,
                          s.View3DFileName};
    const bool ok = form47.Show3DView(zoom, source, mapType, x, y, request);
    // LocalProfileArea and FileName go in but are not read back; only Refine, LocalProfile and
    // OpenFile return to mapState.
    s.View3DRefine = request.Refine;
    s.View3DLocalProfile = request.LocalProfile;
    s.View3DOpenFile = request.OpenFile;
    return ok;
}

int MapTypeOf(TForm22& form22, TForm29& form29, int source)
{
    // Any source other than the user map reads the transformation map window's type.
    return source == kUserMapSource ? form29.GetMapViewStateUserMap().MapType : form22.GetMapViewStateTransMap().MapType;
}

} // namespace

void InstallView3D(TForm1& form1, TForm22& form22, TForm29& form29, TForm47& form47)
{
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29})
        window->Tools.Show3DView = [&form47](int zoom, int source, int mapType, long double x, long double y) {
            return ShowFromMapWindow(form47, zoom, source, mapType, x, y);
        };
    // Does nothing while no 3D view is open.
    form22.Tools.Show3DWindow = [&form47] {
        if (view3DGrid.View3DOpen)
            form47.Show3DWindow();
    };

    View3DLinks& links = form47.Links;
    links.MapPicture = [&form22, &form29](int source, RasterImage& picture) {
        // Sources other than the user map and the ident view fall to form22's second picture.
        const TMapPicture* image =
            source == kUserMapSource ? form29.Image1 : (source == kIdentViewSource ? form22.Image1 : form22.Image2);
        // A missing or empty picture reports false and leaves the output untouched.
        if (!image || image->Picture.isNull())
            return false;
        picture = RasterFromQImage(image->Picture);
        return true;
    };
    links.SourceView = [](int source) {
        const View3DStateRecord& r = mapState.View3DState;
        // The source number indexes mapState's per-source arrays directly, so it must lie within
        // their bounds.
        const auto s = static_cast<std::size_t>(source);
        return View3DSourceView{r.RequestX[s], r.RequestY[s], r.RequestZoom[s], r.PictureChanged[s]};
    };
    links.ClearPictureChanged = [](int source) { mapState.View3DState.PictureChanged[static_cast<std::size_t>(source)] = false; };
    links.SupportsZoom = [&form22, &form29](int source, int zoom) {
        // Example: zoom 12 on a map type whose range is 7 to 18 passes; zoom 19 fails.
        const auto type = static_cast<std::size_t>(MapTypeOf(form22, form29, source));
        return zoom >= MinZoomByMapType[type] && zoom <= MaxZoomByMapType[type];
    };
    links.MoveMapView = [&form22, &form29](int source, int zoom, long double x, long double y) {
        // Held until the lambda returns, covering the map refresh.
        const BusyCursor busy;
        if (source == kUserMapSource) {
            form29.SetMapViewStateUserMap(zoom, x, y);
            form29.RefreshUserMap();
        } else {
            form22.SetMapViewStateTransMap(zoom, x, y);
            form22.RefreshTransMap();
        }
    };
    links.RepaintMap = [&form22, &form29](int source) {
        if (source == kUserMapSource)
            form29.repaint();
        else
            form22.repaint();
    };
    links.EnableMapSwitch = [&form22](bool enabled) {
        // Button 25 stays off while no Show3DWindow hook is installed, whatever the view asks.
        form22.SpeedButton(25)->setEnabled(enabled && bool(form22.Tools.Show3DWindow));
    };
    links.MapWindowOpen = [] { return mapState.MapViewOpen; };
    // Its closing leaves the 3D view's button back to it without a target.
    form22.Tools.EnableMapViewButton = [&form47, enable = form22.Tools.EnableMapViewButton](bool on) {
        // The previous hook, captured by value at install, is still called first if there was one.
        if (enable)
            enable(on);
        if (!on)
            form47.SpeedButton27->setEnabled(false);
    };
    links.ShowMapWindow = [&form22] {
        if (!mapState.MapViewOpen)
            return;
        form22.ShowAtCentredOffsets();
    };
    form47.UpdateLinkedButtons();

    // The main window's point, without a map picture.
    Form1Tools& tools = form1.Tools;
    tools.Show3DView = [&form47](long double x, long double y) {
        // Clears the refine and open-file flags first; the request stays default and map type is
        // -1, as there is no map picture.
        mapState.View3DRefine = false;
        mapState.View3DOpenFile = false;
        View3DRequest request;
        form47.Show3DView(settings.Zoom3DNonMap, kView3DMainWindowSource, -1, x, y, request);
    };
    // The single point shown in the map window is a way back to it from an open 3D view.
    if (auto showPoint = tools.ShowComputedPointsMap)
        tools.ShowComputedPointsMap = [showPoint, &form47](const PointFileViewInfo& point) {
            showPoint(point);
            if (view3DGrid.View3DOpen)
                form47.SpeedButton27->setEnabled(true);
        };
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29})
        window->RefreshToolButtons();
    form1.RefreshToolButtons();
}

void InstallView3DLabelsAndPrint(TForm47& form47, MapDataWindows& windows)
{
    MapDataWindows& w = windows;
    View3DLinks& links = form47.Links;
    links.DrawLabels = [](QImage& picture) {
        LabelSet& set = labelSets.View3DLabels();
        // Labels are drawn only while the 3D set has them switched on.
        if (set.LabelsOn)
            DrawUserLabels3D(picture, set);
    };
    links.AddLabel = [&w](int x, int y) {
        LabelSet& set = labelSets.View3DLabels();
        if (!BeginLabel(set, x, y))
            return false;  // 50 labels already
        w.form48.ShowUserText3DDialog();
        if (!set.LabelAccepted)
            return false;  // the dialog gave the slot back
        CompleteLabel(set, 0.0L, 0.0L);  // a 3D label has no map position
        return true;
    };
    links.EditLabels = [&w] {
        w.form46.ShowUserLabelList(3);
        w.form46.ShowModally();
        // Reports true unless the list dialog was cancelled.
        return !w.form46.LabelListCancelled;
    };
    links.PrintPreviewPicture = [&w](const QImage& picture) {
        w.form41.ShowPicture(picture, QStringLiteral("Vizualizace3D"));
    };
    form47.UpdateLinkedButtons();
}

} // namespace zx
