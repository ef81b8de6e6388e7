/*
 * Wires the user-point windows into the map window, the identification window and the main window
 * by filling their tool hooks with lambdas that call into the windows held in UserPointWindows.
 * The lambdas capture the struct and the forms by reference, so all of them must outlive the
 * hooks. The data layer drawing hook copies the user map's view geometry from the shared map state
 * into a LayerView on each paint.
 */
#include "app/user_points_install.h"

#include "app/form1.h"
#include "mapdata/data_layers.h"
#include "mapdata/ui/data_layer_drawing.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "mapdata/user_points.h"
#include "maps/map_state.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"

#include <QPainter>

namespace zx {

void InstallUserPointWindows(TForm1& form1, TForm22& form22, TForm29& form29, TForm34& form34, UserPointWindows& w)
{
    w.form30.Map = &form29;
    w.form31.Map = &form29;
    w.files.Map = &form29;
    w.files.PointDialog = &w.form30;
    w.files.PointTable = &w.form31;
    w.files.AskAttributes = [&form34](const std::filesystem::path& dbf) { return form34.AskAttributes(dbf); };

    MapWindowTools& tools = form29.Tools;
    tools.ShowSplash = [&w](const std::string& caption, unsigned rgb) { w.form25.ShowNote(caption, rgb); };
    tools.HideSplash = [&w] { w.form25.HideNote(); };
    tools.NewUserPoint = [&w] { w.form30.OpenNewPoint(); };
    tools.EditUserPoint = [&w](int record) { w.form30.OpenEditPoint(record); };
    tools.MoveUserPoint = [&w](int record) { w.form30.OpenMovePoint(record); };
    tools.ClosePointDialog = [&w] { w.form30.close(); };
    // The points table is closed through its Button4Click handler and only while visible; the
    // dialog is closed directly.
    tools.ClosePointWindows = [&w] {
        w.form30.close();
        if (w.form31.isVisible())
            w.form31.Button4Click();
    };
    // The grid is refilled before showing so the table reflects the current store, then raised and
    // activated.
    tools.ShowPointTable = [&w] {
        w.form31.FillPointGrid(1, true);
        w.form31.show();
        w.form31.raise();
        w.form31.FormActivate();
    };
    tools.PointStoreReplaced = [&w] { w.form31.StoreReplaced(); };
    tools.LoadBasicLayer = [&w] { w.files.LoadBasicLayer(); };
    tools.SaveBasicLayer = [&w] { w.files.SaveBasicLayer(); };
    tools.DrawDataLayers = [&form29](QPainter& painter) {
        const ViewGeometry& view = mapState.UserMap;
        LayerView layerView;
        layerView.CentreX = view.CentreX;
        layerView.CentreY = view.CentreY;
        layerView.Resolution = ZoomResolution(view.Zoom);
        layerView.HalfWidth = view.CentrePixelX;
        layerView.HalfHeight = view.CentrePixelY;
        layerView.Width = view.PictureWidth;
        layerView.Height = view.PictureHeight;
        layerView.MapType = view.MapType;
        // Only the first unreadable layer's name reaches LayerFailure; with none, the earlier
        // failure text stays as it was.
        const std::vector<std::string> unreadable = DrawDataLayers(painter, layerView, dataLayers);
        if (!unreadable.empty())
            form29.LayerFailure =
                QString::fromUtf16(u"          vrstvu %1 nelze načíst").arg(QString::fromStdString(unreadable.front()));
    };
    form29.RefreshToolButtons();
    form22.Tools.ShowPointCoordinates = [&w](long double x, long double y) { w.form23.ShowPoint(x, y); };
    form22.Tools.ClosePointCoordinates = [&w] { w.form23.close(); };

    // The main window's wait window reuses form25's note, the same one the map window's splash
    // uses.
    form1.Tools.ShowWaitWindow = [&w](const std::string& message, unsigned rgb) { w.form25.ShowNote(message, rgb); };
    form1.Tools.HideWaitWindow = [&w] { w.form25.HideNote(); };
}

} // namespace zx
