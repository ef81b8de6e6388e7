// The user map: opened afresh at the country centre, its registered points
// in the basic style with the selected one on top.
#include "tests/maps_ui/map_window_fixture.h"

#include "platform/text_qt.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

namespace zx::test {
namespace {

TEST_F(MapWindowTest, UserMapOpensAtTheCountryCentre)
{
    environment.OnlineAvailable = true;
    form->SpeedButton32Click();
    EXPECT_TRUE(mapState.UserMapOpen);
    EXPECT_EQ(form29->windowTitle(), Q(u"Prostorová definice uživatelských bodů"));
    const ViewGeometry& view = mapState.UserMap;
    EXPECT_EQ(view.CentreY, 682470.0L);
    EXPECT_EQ(view.CentreX, 1089495.0L);
    EXPECT_EQ(view.Zoom, 5);
    EXPECT_EQ(form29->ComboBox2->currentText(), QStringLiteral("5"));

    // While open, the button keeps the points and the view.
    AddUserPoint(userPointStore, PointAt(1089495, 682470, "A"));
    form29->ZoomStepClick(3);
    form->SpeedButton32Click();
    EXPECT_EQ(userPointStore.UserPointCount, 1);
    EXPECT_EQ(view.Zoom, 8);

    // Closed and opened again: no points, the country centre at the minimum zoom.
    form29->close();
    EXPECT_FALSE(mapState.UserMapOpen);
    form->SpeedButton32Click();
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    EXPECT_EQ(view.Zoom, 5);
    EXPECT_EQ(view.CentreX, 1089495.0L);
}

TEST_F(MapWindowTest, RegisteredPointsAndTheSelectedOneOnTop)
{
    form29->ShowUserPointsMap();
    form29->ShowPointUserMap(700000.0L, 1050000.0L);
    EXPECT_EQ(mapState.UserMap.Zoom, 15);
    AddUserPoint(userPointStore, PointAt(1050000, 700000, "první"));
    AddUserPoint(userPointStore, PointAt(1050000, 700000, "druhý"));
    AddUserPoint(userPointStore, PointAt(1050100, 700100, "třetí"));
    form29->FillPointList();
    EXPECT_EQ(form29->CheckListBox1->count(), 3);
    form29->RefreshUserMap();
    QImage& picture = form29->Image1->Picture;
    // Flag (code 12) in navy: the pole rises above the point.
    EXPECT_EQ(picture.pixelColor(400, 295), QColor(0, 0, 128));
    const PixelPoint third = JtskToPixel(mapState.UserMap, 1050100, 700100);
    EXPECT_EQ(picture.pixelColor(third.x, third.y - 5), QColor(0, 0, 128));
    EXPECT_EQ(userPointStore.UserPoints[3].ScreenX, third.x);

    // The first of the two coincident points selected: red, over the second.
    userPointStore.SelectedPointUserMap = 1;
    userPointStore.HighlightSelectedPoint = true;
    form29->RefreshForeground();
    EXPECT_EQ(picture.pixelColor(400, 295), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(third.x, third.y - 5), QColor(0, 0, 128));

    // Refit to the points: 100 m across needs 1/6 m per pixel, zoom 17.
    userPointStore.FitViewAfterChange = true;
    form29->RefitUserMap();
    EXPECT_EQ(mapState.UserMap.CentreX, 1050050.0L);
    EXPECT_EQ(mapState.UserMap.Zoom, 17);
}

TEST_F(MapWindowTest, ViewStateForThe3DView)
{
    form29->ShowUserPointsMap();
    form29->SetMapViewStateUserMap(12, 1050000.0L, 700000.0L);
    const MapViewStateRecord r = form29->GetMapViewStateUserMap();
    EXPECT_EQ(r.Mode, 1);
    EXPECT_EQ(r.MapType, 8);
    EXPECT_EQ(r.MapTypeListIndex, 8);
    EXPECT_EQ(r.Zoom, 12);
    EXPECT_EQ(r.CentreX, 1050000.0L);
    EXPECT_EQ(form29->ComboBox2->currentText(), QStringLiteral("12"));
}

} // namespace
} // namespace zx::test

namespace zx::test {
namespace {

std::string HintOf(const TMapWindowBase& window, int button)
{
    return QStringToCp1250(window.SpeedButton(button)->toolTip());
}

// 3D, Horizont and Profil of both map windows say why they are off: the
// terrain grid file that is missing, or for 3D a view too large and the zoom
// that enables it.
TEST_F(MapWindowTest, TerrainToolsOffSayWhy)
{
    form->SpeedButton32Click();  // the user map at the country centre, zoom 5
    ShowPragueInMap();
    for (const TMapWindowBase* window : {static_cast<TMapWindowBase*>(form29.get()), static_cast<TMapWindowBase*>(form22.get())}) {
        for (const int button : {23, 24, 32}) {
            const std::string hint = HintOf(*window, button);
            EXPECT_FALSE(window->SpeedButton(button)->isEnabled()) << button;
            EXPECT_NE(hint.find("\nNedostupné: chybí soubor výšek terénu srtm_cz.bin.\nUložte jej do složky programu "),
                      std::string::npos)
                << button << ": " << hint;
            EXPECT_EQ(hint.find("What the program"), std::string::npos) << hint;
        }
    }

    environment.SrtmPresent = true;
    form29->RefreshUserMap();
    const int zoom = Least3DZoom(mapState.UserMap);
    ASSERT_GT(zoom, 5) << "the whole republic's view reaches beyond the grid";
    EXPECT_FALSE(form29->SpeedButton(23)->isEnabled());
    EXPECT_NE(HintOf(*form29, 23).find("\nNedostupné: výřez mapy přesahuje území výškových dat.\nPřibližte mapu na zoom " +
                                       std::to_string(zoom) + " nebo větší."),
              std::string::npos)
        << HintOf(*form29, 23);
    EXPECT_EQ(HintOf(*form29, 32), "Horizont");
    form29->ZoomStepClick(zoom - 6);
    EXPECT_NE(HintOf(*form29, 23).find("Nedostupné"), std::string::npos) << "one zoom short";
    form29->ZoomStepClick(1);
    EXPECT_EQ(mapState.UserMap.Zoom, zoom);
    EXPECT_EQ(HintOf(*form29, 23), "3D vizualizace\r\n(+ Shift - lokální maloplošný profil)");
    form22->RefreshTransMap();
    EXPECT_EQ(HintOf(*form22, 23).find("Nedostupné"), std::string::npos) << "the computed point's view at zoom 13";

    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        form22->hide();
        form29->resize(1366, 728);
        form29->show();
        const auto shot = [&](const char* name) {
            QToolButton* button = form29->SpeedButton(23);
            QToolTip::showText(button->mapToGlobal(QPoint(10, 10)), button->toolTip(), button);
            QApplication::processEvents();
            form29->screen()->grabWindow(0).save(QString::fromLocal8Bit(folder) + QString::fromLatin1(name));
        };
        form29->ZoomStepClick(5 - zoom);
        shot("/user_map_3d_zoom_hint.png");
        environment.SrtmPresent = false;
        form29->RefreshUserMap();
        shot("/user_map_3d_grid_hint.png");
    }
}

} // namespace
} // namespace zx::test
