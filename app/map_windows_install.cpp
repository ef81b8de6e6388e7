#include "app/map_windows_install.h"

#include "app/form1.h"
#include "core/computed_points.h"
#include "maps/map_state.h"
#include "maps/trans_points.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"

#include <QToolButton>

#include <initializer_list>

namespace zx {

namespace {

void BringForward(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

void InstallMapWindows(TForm1& form1, TForm22& form22, TForm29& form29)
{
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        window->Tools.HandOverPoint = [&form1](long double x, long double y, long double h) {
            form1.TakeMapPoint(x, y, h);
        };
        window->Tools.ShowMainWindow = [&form1] { BringForward(form1); };
        window->RefreshToolButtons();
    }
    form22.Tools.EnableMapViewButton = [&form1](bool enabled) { form1.SpeedButton(27)->setEnabled(enabled); };

    Form1Tools& tools = form1.Tools;
    tools.ShowComputedPointsMap = [&form22](long double x, long double y) {
        SetSingleComputedPoint(transPoints, x, y);
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowBatchPointsMap = [&form22] {
        SetBatchComputedPoints(transPoints, computedPoints.ComputedPointCount, computedPoints.MapPointData,
                               computedPoints.ShpPointLinks, false, "");
        mapState.MapViewRefit = true;
        form22.ShowComputedPointsMap();
    };
    tools.ShowUserPointsMap = [&form29] {
        if (!mapState.UserMapOpen)
            form29.ShowUserPointsMap();
        mapState.UserMapOpen = true;
        BringForward(form29);
    };
    tools.SwitchToMapView = [&form22] {
        if (!mapState.MapViewOpen)
            return false;
        BringForward(form22);
        return true;
    };
    form1.RefreshToolButtons();
}

} // namespace zx
