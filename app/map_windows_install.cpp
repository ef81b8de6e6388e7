#include "app/map_windows_install.h"

#include "app/form1.h"
#include "batch/batch_run.h"
#include "core/computed_points.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/local_param_window.h"
#include "maps/map_state.h"
#include "maps/trans_points.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "terrain/terrain_entries.h"

#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zx {

namespace {

void BringForward(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

// The points of the last batch run as the map window's computed points.
void CopyBatchPoints()
{
    SetBatchComputedPoints(transPoints, computedPoints.ComputedPointCount, computedPoints.MapPointData,
                           computedPoints.ShpPointLinks, batchRun.ShpLineInput, batchRun.ComputedPointsFile);
}

// Brings the transformation map forward while it is open; false when it is not.
auto SwitchToMapViewOf(TForm22& form22)
{
    return [&form22] {
        if (!mapState.MapViewOpen)
            return false;
        BringForward(form22);
        return true;
    };
}

} // namespace

void InstallMapWindows(TForm1& form1, TForm22& form22, TForm29& form29)
{
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        window->Tools.HandOverPoint = [&form1](long double x, long double y, long double h) {
            form1.TakeMapPoint(x, y, h);
        };
        window->Tools.ShowMainWindow = [&form1] { BringForward(form1); };
    }
    form22.Tools.EnableMapViewButton = [&form1](bool enabled) { form1.SpeedButton(27)->setEnabled(enabled); };
    // The horizon from the centre of the view, when the terrain tools are there.
    if (terrainEntries.ComputeHorizon) {
        form22.Tools.ComputeHorizon = terrainEntries.ComputeHorizon;
        form29.Tools.ComputeHorizon = terrainEntries.ComputeHorizon;
    }
    terrainEntries.RepaintMapWindow = [&form22, &form29](int source) {
        if (source == 0)
            form29.repaint();
        else
            form22.repaint();
    };
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29})
        window->RefreshToolButtons();

    Form1Tools& tools = form1.Tools;
    tools.ShowComputedPointsMap = [&form22](long double x, long double y) {
        SetSingleComputedPoint(transPoints, x, y);
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowBatchPointsMap = [&form22] {
        CopyBatchPoints();
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowUserPointsMap = [&form29] {
        if (!mapState.UserMapOpen)
            form29.ShowUserPointsMap();
        mapState.UserMapOpen = true;
        BringForward(form29);
    };
    tools.SwitchToMapView = SwitchToMapViewOf(form22);
    form1.RefreshToolButtons();
}

void InstallIdentMapLinks(TForm1& form1, TForm15& form15, TForm22& form22)
{
    // The identical points around the computed points, loaded into the local-parameter window.
    const auto selectRelevant = [&form1, &form15, &form22] {
        if (!ComputeComputedPointsFrame(ComputedPointCoordinates(transPoints), selectionFrames.IdentSelectionFrame))
            return;
        form15.LoadIdentPointsForUserFrame();
        identList.IdentSelectionFromMap = true;
        transPoints.IdentSelectionFromMap = true;
        form1.SpeedButton(26)->setEnabled(true);
        form22.SpeedButton(27)->setEnabled(true);
        BringForward(form15);
    };
    form22.Tools.SelectRelevantIdentPoints = selectRelevant;
    form1.Tools.SelectRelevantIdentPoints = [selectRelevant] {
        CopyBatchPoints();
        transPoints.RelevantIdentSelection = true;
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
    form22.Tools.ApplyIdentSelection = [&form15] {
        const TransPoints& tp = transPoints;
        std::vector<bool> selection;
        for (int k = 1; k <= tp.TransIdentLastIndex; ++k)
            selection.push_back(static_cast<std::size_t>(k) < tp.TransIdentSelection.size() &&
                                tp.TransIdentSelection[static_cast<std::size_t>(k)]);
        form15.ApplyIdentSelection(selection);
    };
    form22.Tools.ShowParamWindow = [&form15] { BringForward(form15); };
    form22.RefreshToolButtons();
    form1.RefreshToolButtons();
}

} // namespace zx
