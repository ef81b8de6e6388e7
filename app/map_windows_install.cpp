/*
 * Connects the main window, the two map windows (form22 showing the transformation map, form29 the
 * user map), the local-parameter window and the dialogs. It does this by filling their Tools and
 * Links callback slots with lambdas. Every lambda holds references to the forms passed in, so
 * those forms must outlive the callbacks, and most lambdas also read or write shared globals such
 * as transPoints, mapState, computedPoints and orientationMap. InstallIdentMapLinks wraps the
 * EnableMapViewButton handler that InstallMapWindows set, so it must run after InstallMapWindows.
 * Each installer finishes by refreshing the tool buttons of the map windows it filled.
 */
#include "app/map_windows_install.h"

#include "app/form1.h"
#include "app/info_coord_window.h"
#include "app/logic/info_coord_state.h"
#include "app/logic/orientation_map.h"
#include "app/orientation_window.h"
#include "batch/batch_run.h"
#include "core/computed_points.h"
#include "core/settings.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/local_param_window.h"
#include "mapdata/ui/map_data_windows.h"
#include "maps/map_state.h"
#include "maps/map_types.h"
#include "maps/map_tools_state.h"
#include "online/ui/cadastral_info_window.h"
#include "online/ui/online_windows.h"
#include "maps/trans_points.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/horizon_window.h"
#include "widgets/window_offset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zx {

namespace {

void BringForward(QWidget& window)
{
    // showNormal restores a minimized window first, raise puts it on top, and activateWindow gives
    // it focus.
    window.showNormal();
    window.raise();
    window.activateWindow();
}

// The points of the last batch run as the map window's computed points.
void CopyBatchPoints()
{
    // Replaces the map's computed points with the results of the last batch run.
    SetBatchComputedPoints(transPoints, computedPoints.ComputedPointCount, computedPoints.MapPointData,
                           computedPoints.ShpPointLinks, batchRun.ShpLineInput, computedPointFlags.ComputedPointsFile);
    // The texts of their hints.
    transPoints.TransComputedInfo.clear();
    // The list is cleared first so repeated calls do not append. ComputedPointInfo is 1-based, so
    // the hint for point i lands at TransComputedInfo[i - 1].
    for (int i = 1; i <= transPoints.TransComputedCount; ++i)
        transPoints.TransComputedInfo.push_back(computedPoints.ComputedPointInfo[static_cast<std::size_t>(i)]);
    // "výběr relevantních identických bodů" hands the points to an open map
    // without its entry, and the map may have redrawn the set before since
    // the run ended.
    MarkComputedHullOutdated(mapState);
}

// Brings the transformation map forward while it is open; false when it is not.
auto SwitchToMapViewOf(TForm22& form22)
{
    // Captures form22 by reference. When mapState.MapViewOpen is false it shows nothing and
    // returns false.
    return [&form22] {
        if (!mapState.MapViewOpen)
            return false;
        form22.ShowAtCentredOffsets();
        return true;
    };
}

} // namespace

void InstallMapWindows(TForm1& form1, TForm22& form22, TForm29& form29)
{
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        // Both map windows hand a picked x, y, h to the main window and can bring it back at its
        // stored offset.
        window->Tools.HandOverPoint = [&form1](long double x, long double y, long double h) {
            form1.TakeMapPoint(x, y, h);
        };
        window->Tools.ShowMainWindow = [&form1] {
            ShowWindowAtOffset(form1, {environment.MainFormOffsetX, environment.MainFormOffsetY});
        };
    }
    // Main-window button 27 follows the map view's availability. InstallIdentMapLinks later
    // extends this handler.
    form22.Tools.EnableMapViewButton = [&form1](bool enabled) { form1.SpeedButton(27)->setEnabled(enabled); };
    // The horizon from the centre of the view, when the terrain tools are there.
    if (terrainEntries.ComputeHorizon) {
        // When terrainEntries has no horizon routine, the windows' ComputeHorizon slots are left
        // untouched.
        form22.Tools.ComputeHorizon = terrainEntries.ComputeHorizon;
        form29.Tools.ComputeHorizon = terrainEntries.ComputeHorizon;
    }
    terrainEntries.RepaintMapWindow = [&form22, &form29](int source) {
        // Source 0 repaints the user map; any other value repaints the map view.
        if (source == 0)
            form29.repaint();
        else
            form22.repaint();
    };
    // Each map refreshes the other, so a change made in one shows in both.
    form22.Tools.RefreshOtherMap = [&form29] { form29.RefreshUserMap(); };
    form29.Tools.RefreshOtherMap = [&form22] { form22.RefreshTransMap(); };
    // The elevation-reading modes end when the elevation analysis window closes.
    terrainEntries.EndMapElevationModes = [&form22, &form29] {
        // Only a window whose elevation flag is set gets its mode click.
        if (mapState.ElevModeUserMap)
            form29.ElevationModeClick();
        if (mapState.ElevModeMapView)
            form22.ElevationModeClick();
    };
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29})
        window->RefreshToolButtons();

    Form1Tools& tools = form1.Tools;
    tools.ShowComputedPointsMap = [&form22](const PointFileViewInfo& point) {
        SetSingleComputedPoint(transPoints, point);
        // MapViewRefit is raised before the window is shown, both for a single point here and for
        // batch points below.
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowBatchPointsMap = [&form22] {
        CopyBatchPoints();
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowUserPointsMap = [&form29] {
        // ShowUserPointsMap runs only on the first opening. Later calls just set the flag again
        // and bring the window forward.
        if (!mapState.UserMapOpen)
            form29.ShowUserPointsMap();
        mapState.UserMapOpen = true;
        BringForward(form29);
    };
    // Returns true when the window is already hidden; otherwise returns whatever close() reports,
    // which is false if the close was refused.
    tools.CloseUserMap = [&form29] { return !form29.isVisible() || form29.close(); };
    tools.SwitchToMapView = SwitchToMapViewOf(form22);
    form1.RefreshToolButtons();
}

void InstallMapDataWindows(TForm1& form1, TForm22& form22, TForm29& form29, TForm60& form60, MapDataWindows& windows)
{
    MapDataWindows& w = windows;
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        MapWindowTools& t = window->Tools;
        t.ShowLabelList = [&w](int set) {
            w.form46.ShowUserLabelList(set);
            w.form46.ShowModally();
        };
        t.PrintPreviewPicture = [&w](const QImage& picture) { w.form41.ShowPicture(picture, QStringLiteral("Mapa")); };
        // The user map offers the main window's point as the centre; the map view does not.
        const bool takeOver = window == &form29;
        // takeOver is captured by value for each window, so it is true only in form29's slot.
        t.ShowDisplayCentreEntry = [&w, takeOver] { return w.form43.ShowDisplayCentreEntry(takeOver); };
    }
    form22.Tools.ShowUserTextDialog = [&w](int mode) { w.form28.ShowUserTextDialog(mode); };
    form29.Tools.ShowUserTextUDialog = [&w] { w.form39.ShowUserTextUDialog(); };
    form29.Tools.ShowDataLayers = [&w] { return w.form38.ShowDataLayers(); };
    form29.Tools.BasicLayerCleared = [&w] { w.form38.BasicLayerCleared(); };
    form29.Tools.ShowPointNameStyle = [&w] { return w.form56.ShowPointNameStyle(); };
    form1.Tools.OfferShownResult = [&w](bool shown) { w.form43.SetShownResult(shown); };
    // form60's previews carry the caller's title, while the map windows' previews use "Mapa".
    form60.InstallPrintPreview([&w](const QImage& picture, const QString& title) { w.form41.ShowPicture(picture, title); });
    form22.RefreshToolButtons();
    form29.RefreshToolButtons();
}

void InstallIdentMapLinks(TForm1& form1, TForm15& form15, TForm22& form22)
{
    // The identical points around the computed points, loaded into the local-parameter window.
    const auto selectRelevant = [&form1, &form15, &form22] {
        // Does nothing when no frame can be computed around the computed points. Otherwise it
        // loads the identical points inside that frame and enables button 26 on the main window
        // and button 27 on the map.
        if (!ComputeComputedPointsFrame(ComputedPointCoordinates(transPoints), selectionFrames.IdentSelectionFrame))
            return;
        form15.LoadIdentPointsForUserFrame();
        identList.IdentSelectionFromMap = true;
        form1.SpeedButton(26)->setEnabled(true);
        form22.SpeedButton(27)->setEnabled(true);
        BringForward(form15);
    };
    form22.Tools.SelectRelevantIdentPoints = selectRelevant;
    // From the main window, the batch points are first copied to the map and the map is told they
    // changed, before the shared selection runs.
    form1.Tools.SelectRelevantIdentPoints = [selectRelevant, &form22] {
        CopyBatchPoints();
        form22.ComputedPointsReplaced();
        computedPointFlags.RelevantIdentSelection = true;
        selectRelevant();
    };
    LocalParamWindowLinks& links = form15.Links;
    links.ShowIdenticalPointsMap = [&form22] {
        SetIdentViewPoints(transPoints, identList, computedPoints.ComputedPointCount, computedPoints.ComputedPointsXY);
        mapState.MapViewRefit = true;
        form22.ShowIdenticalPointsMap();
    };
    links.SwitchToMapView = SwitchToMapViewOf(form22);
    links.EnableMapHandOver = [&form22](bool on) { form22.SpeedButton(9)->setEnabled(on); };
    links.EnableMapSwitch = [&form22](bool on) { form22.SpeedButton(27)->setEnabled(on); };
    // The local-parameter window's way back to the map follows the map alone.
    form22.Tools.EnableMapViewButton = [&form15, enable = form22.Tools.EnableMapViewButton](bool on) {
        if (enable)
            enable(on);
        form15.SpeedButton27->setEnabled(on);
    };
    form22.Tools.ApplyIdentSelection = [&form15] {
        const TransPoints& tp = transPoints;
        std::vector<bool> selection;
        // Turns the 1-based TransIdentSelection into a 0-based list, with point k at entry k - 1.
        // An index past the stored vector counts as unselected: with TransIdentLastIndex 3 and a
        // vector of size 3, point 3 comes out false.
        for (int k = 1; k <= tp.TransIdentLastIndex; ++k)
            selection.push_back(static_cast<std::size_t>(k) < tp.TransIdentSelection.size() &&
                                tp.TransIdentSelection[static_cast<std::size_t>(k)]);
        form15.ApplyIdentSelection(selection);
    };
    form22.Tools.ShowParamWindow = [&form15] {
        ShowWindowAtOffset(form15, {form15.ParamFormOffsetX, form15.ParamFormOffsetY});
    };
    // Like selectRelevant, but it computes no frame and does not set IdentSelectionFromMap.
    form22.Tools.LoadIdentPointsForUserFrame = [&form1, &form15, &form22] {
        form15.LoadIdentPointsForUserFrame();
        form1.SpeedButton(26)->setEnabled(true);
        form22.SpeedButton(27)->setEnabled(true);
        BringForward(form15);
    };
    form22.RefreshToolButtons();
    form1.RefreshToolButtons();
}

void InstallMapWindowDialogs(TForm22& form22, TForm29& form29, TForm3& form3, TForm57& form57)
{
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        window->Tools.PickOnOverviewMap = [&form3, window](int mapType, int zoom, long double& x, long double& y,
                                                           int& pickedZoom) {
            std::vector<std::string> zooms;
            const auto t = static_cast<std::size_t>(mapType);
            // The zoom choices run from the map type's minimum to its maximum. .at throws for an
            // unknown map type.
            for (int z = MinZoomByMapType.at(t); z <= MaxZoomByMapType.at(t); ++z)
                zooms.push_back(std::to_string(z));
            form3.PreparePickMode("Výběr nové polohy středu mapy", "BOD LEŽÍ MIMO ÚZEMÍ ČR", "Storno", zooms);
            // The combo index counts from the minimum zoom: with a minimum of 7 and zoom 10, the
            // index is 3.
            form3.ComboBox2->setCurrentIndex(zoom - MinZoomByMapType.at(t));
            // Closed without a pick (Storno or the window's close box) is a cancel.
            orientationMap.OrientationPickCancelled = true;
            // exec blocks until form3 closes. The calling window is then repainted, and the picked
            // values are read only when the cancel flag was cleared.
            form3.exec();
            window->repaint();
            if (orientationMap.OrientationPickCancelled)
                return false;
            x = orientationMap.OrientationPickX;
            y = orientationMap.OrientationPickY;
            pickedZoom = orientationMap.OrientationPickZoom;
            return true;
        };
        window->Tools.SelectInfoCoordSystem = [&form57](int& plane, int& datum) {
            SelectInfoCoordSystem(form57, plane, datum);
            // The results are taken from infoCoords after the dialog, whatever
            // SelectInfoCoordSystem wrote, and the slot always reports true.
            plane = infoCoords.InfoPlaneSystem;
            datum = infoCoords.InfoGeoDatum;
            return true;
        };
        window->Tools.OpenNatureInfo = [](long double x, long double y) { OpenNatureInfo(1, x, y, 0.0L); };
        window->Tools.OpenCadastralInfo = [](int caller, bool adminOnly, long double x, long double y) {
            // "doplnit údaje" belongs to the view that asked last.
            if (Form37 && mapTools.CadastralCaller != caller) {
                Form37->CheckBox1->setVisible(false);
                Form37->CheckBox1->setChecked(false);
            }
            mapTools.CadastralCaller = caller;
            return OpenCadastralInfo(adminOnly, x, y);
        };
        window->RefreshToolButtons();
    }
}

} // namespace zx
