// The registered points and the data layers on the user map, with the
// user-point windows installed as the program installs them.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/user_points_install.h"
#include "core/angle_text.h"
#include "core/jtsk_to_wgs84.h"
#include "mapdata/point_positions.h"
#include "mapdata/ui/map_data_windows.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "platform/text_qt.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/progress_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>
#include <tuple>

namespace zx::test {
namespace {

const std::filesystem::path kTests = std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path();

class UserPointsOnMap : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        // At the ETRF's epoch WGS84 and ETRS89 coincide.
        settings.InputEpoch = settings.OutputEpoch = 1989.0L;
        windows = std::make_unique<UserPointWindows>();
        InstallUserPointWindows(*form, *form22, *form29, form34, *windows);
        form29->ShowUserPointsMap();
        form29->ShowPointUserMap(742000.0L, 1044000.0L);
    }
    void TearDown() override
    {
        windows.reset();
        MapWindowTest::TearDown();
    }
    QColor Pixel(int x, int y) const { return form29->Image1->Picture.pixelColor(x, y); }

    FakePlatform platform;
    TForm34 form34;
    std::unique_ptr<UserPointWindows> windows;
};

TEST_F(UserPointsOnMap, ARegisteredPointShowsInTheListAndOnTheMap)
{
    EXPECT_FALSE(form29->SpeedButton(4)->isEnabled());
    form29->NewPointUserMap(400, 300);
    TForm30& form30 = windows->form30;
    ASSERT_TRUE(form30.isVisible());
    EXPECT_EQ(form30.rsGraphicEdit1->Text(), QStringLiteral("742000.00"));
    // The table cannot be opened while the dialog is active.
    EXPECT_FALSE(form29->SpeedButton(11)->isEnabled());
    form30.Edit1->setText(QStringLiteral(u"Kříž"));
    form30.Button1Click();
    ASSERT_EQ(form29->CheckListBox1->count(), 1);
    EXPECT_EQ(form29->CheckListBox1->item(0)->text(), QStringLiteral(u"Kříž"));
    EXPECT_EQ(form29->rsGraphicEdit1->Text(), QStringLiteral("1"));
    EXPECT_EQ(form29->windowTitle(), QStringLiteral(u"Prostorová definice uživatelských bodů - nový soubor dat"));
    EXPECT_TRUE(form29->SpeedButton(4)->isEnabled());
    // The flag's pole rises over the point in the basic layer's navy.
    EXPECT_EQ(Pixel(400, 295), QColor(0, 0, 128));
    form30.Button2Click();
    EXPECT_TRUE(form29->SpeedButton(11)->isEnabled());

    // Unticking the only point disables saving; ticking enables it again.
    form29->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(userPointStore.UserPoints[1].Active);
    EXPECT_FALSE(form29->SpeedButton(4)->isEnabled());
    form29->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form29->SpeedButton(4)->isEnabled());

    // A double click opens the definition values, but not while the table is open.
    form29->CheckListBox1->setCurrentRow(0);
    form29->CheckListBox1DblClick();
    EXPECT_EQ(form30.windowTitle(), QStringLiteral(u"Editace definičních hodnot"));
    form30.close();
    userPointStore.PointTableOpen = true;
    form30.setWindowTitle(QString());
    form29->CheckListBox1DblClick();
    EXPECT_TRUE(form30.windowTitle().isEmpty());
}

// A point registered on the map shows its ETRS-89 position in its hint at
// once, without an edit in the table first.
TEST_F(UserPointsOnMap, ARegisteredPointsHintShowsItsEtrsPosition)
{
    settings.InputEpoch = settings.OutputEpoch = 2020.0L;  // WGS84 and ETRS89 apart
    form29->NewPointUserMap(400, 300);
    windows->form30.Edit1->setText(QStringLiteral(u"Kříž"));
    windows->form30.Button1Click();
    windows->form30.Button2Click();
    const JtskOnWgs84 expected = JtskToWgs84(1044000.0L, 742000.0L, settings.DefaultHeight);
    form29->PictureMouseMove(kUserMapSource, 0, 400, 300);
    const std::string& hint = form29->Image1->HintText();
    EXPECT_NE(hint.find("\rETRS-89: " + DegToDmsString(expected.etrs89Latitude) + "  " +
                        DegToDmsString(expected.etrs89Longitude)),
              std::string::npos)
        << hint;
    EXPECT_NE(hint.find("\rWGS84: " + DegToDmsString(expected.wgs84Latitude)), std::string::npos) << hint;
}

// Loading a file asks before it replaces points changed since the last load or
// save; "Zavřít" and a new opening leave no count or file status of the
// points that are gone.
TEST_F(UserPointsOnMap, ALoadAsksForChangedPointsAndAReopenedMapCountsNone)
{
    const std::filesystem::path loc = kTests / "mapdata" / "data" / "points.loc";
    platform.fileDialog.answers = {loc};
    form29->SpeedButton(9)->click();
    ASSERT_EQ(userPointStore.UserPointCount, 4);
    EXPECT_EQ(form29->rsGraphicEdit1->Text(), QStringLiteral("4"));
    EXPECT_EQ(form29->windowTitle(), QStringLiteral(u"Prostorová definice uživatelských bodů - soubor points.loc"));

    form29->CheckListBox1->item(1)->setCheckState(Qt::Unchecked);  // a change of the points
    platform.messageBox.shown.clear();
    platform.messageBox.answers = {1};  // Storno
    platform.fileDialog.answers = {kTests / "mapdata" / "data" / "points.wpt"};
    form29->SpeedButton(9)->click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].buttons, (std::vector<std::string>{"Načíst", "Storno"}));
    EXPECT_EQ(userPointStore.UserPointCount, 4);
    EXPECT_FALSE(userPointStore.UserPoints[2].Active) << "the change kept";
    const QByteArray shots = qgetenv("ZX_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        form29->resize(1366, 728);
        form29->show();
        form29->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/user_map_loaded.png"));
    }

    platform.messageBox.answers = {0};  // "Zavřít", when the changed points are asked about
    form29->Button1->click();  // "Zavřít"
    form->Tools.ShowUserPointsMap();
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    EXPECT_EQ(form29->CheckListBox1->count(), 0);
    EXPECT_EQ(form29->rsGraphicEdit1->Text(), QStringLiteral("0"));
    const QLabel* loaded = form29->StatusPanel(TForm29::kLoadedFilePanel);
    EXPECT_TRUE(loaded->text().isEmpty()) << loaded->text().toStdString();
    EXPECT_EQ(form29->windowTitle(), QStringLiteral(u"Prostorová definice uživatelských bodů"));
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        form29->resize(1366, 728);
        form29->show();
        form29->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/user_map_reopened.png"));
    }
}

TEST_F(UserPointsOnMap, PointCoordinatesCloseWithTheMapView)
{
    ASSERT_TRUE(form22->Tools.ShowPointCoordinates);
    form22->Tools.ShowPointCoordinates(1044000.0L, 742000.0L);
    EXPECT_TRUE(windows->form23.isVisible());
    EXPECT_EQ(windows->form23.rsGraphicEdit2->Text(), QStringLiteral("1044000.00"));
    form22->close();
    EXPECT_FALSE(windows->form23.isVisible());
}

TEST_F(UserPointsOnMap, AClickOutsideTheRepublicRegistersNothing)
{
    form29->ShowPointUserMap(900000.0L, 1250000.0L);  // Austria
    form29->NewPointUserMap(400, 300);
    EXPECT_FALSE(windows->form30.isVisible());
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Bod mimo území ČR");
    EXPECT_EQ(platform.messageBox.shown.back().icon, platform::MessageIcon::Critical);
    EXPECT_EQ(platform.messageBox.shown.back().title, "Chyba");
}

TEST_F(UserPointsOnMap, DataLayersDrawUnderThePoints)
{
    TempDir dir;
    // A track of two points 400 m apart through the centre, with a waypoint file beside it.
    const auto track = dir.file("trasa.gpx");
    WriteFileBytes(track, "<?xml version=\"1.0\"?>\n<gpx>\n<trk><trkseg>\n"
                          "<trkpt lat=\"50.0807\" lon=\"14.4350\"></trkpt>\n"
                          "<trkpt lat=\"50.0843\" lon=\"14.4350\"></trkpt>\n</trkseg></trk>\n</gpx>\n");
    DataLayers& layers = dataLayers;
    layers.UserLayerCount = 1;
    layers.UserLayerFiles[1] = track.string();
    layers.UserLayerVisible[1] = true;
    layers.UserLayerColors[1] = 0x0000FF;  // red
    layers.UserLayerSymbols[1] = 2;
    layers.UserLayerSymbolSizes[1] = 4;
    form29->RefreshUserMap();
    EXPECT_TRUE(layers.UserLayerHasTrack[1]);
    EXPECT_NEAR(static_cast<double>(layers.UserLayerRouteLength[1]), 400.4, 1.0);
    int red = 0;
    const QImage& picture = form29->Image1->Picture;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            red += picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 20);  // two squares
    const int squaresOnly = red;

    layers.UserLayerDrawTrack[1] = true;
    form29->RefreshUserMap();
    red = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            red += picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, squaresOnly + 50);  // the line between them

    // A layer whose file is gone draws nothing and says so.
    layers.UserLayerFiles[1] = dir.file("pryč.gpx").string();
    form29->RefreshUserMap();
    EXPECT_TRUE(form29->StatusPanel(0)->text().contains(QStringLiteral(u"nelze načíst")));
}

} // namespace
} // namespace zx::test

namespace zx::test {
namespace {

// A waypoint of a layer lands on the pixel of its exact conversion, at the
// closest zoom and at the farthest.
TEST_F(UserPointsOnMap, LayerPointsOnTheirExactPixel)
{
    TempDir dir;
    const auto file = dir.file("body.gpx");
    WriteFileBytes(file, "<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"50.0831\" lon=\"14.4341\"/>\n"
                         "<wpt lat=\"50.0834\" lon=\"14.4347\"/>\n<wpt lat=\"49.2\" lon=\"16.6\"/>\n</gpx>\n");
    DataLayers& layers = dataLayers;
    layers.UserLayerCount = 1;
    layers.UserLayerFiles[1] = file.string();
    layers.UserLayerVisible[1] = true;
    layers.UserLayerColors[1] = 0x0000FF;
    layers.UserLayerSymbols[1] = 2;  // square
    layers.UserLayerSymbolSizes[1] = 3;
    for (const auto& [lat, lon, zoom] : {std::tuple{50.0831L, 14.4341L, 18}, std::tuple{49.2L, 16.6L, 5}}) {
        long double x = 0.0L, y = 0.0L;
        Wgs84ToJtskPosition(lat, lon, x, y);
        form29->ShowPointUserMap(y + 0.3L, x - 0.2L);
        mapState.UserMap.Zoom = zoom;
        form29->RefreshUserMap();
        const PixelPoint p = JtskToPixel(mapState.UserMap, x, y);
        SCOPED_TRACE(zoom);
        // The square's outline runs from x − 3 to x + 2 (its right and lower edges exclusive).
        EXPECT_NE(Pixel(p.x - 4, p.y), QColor(255, 0, 0));
        EXPECT_EQ(Pixel(p.x - 3, p.y), QColor(255, 0, 0));
        EXPECT_EQ(Pixel(p.x + 2, p.y + 1), QColor(255, 0, 0));
        EXPECT_NE(Pixel(p.x + 3, p.y + 1), QColor(255, 0, 0));
        EXPECT_EQ(Pixel(p.x, p.y - 3), QColor(255, 0, 0));
    }
}

// The user map with registered points over a GPX track layer, and the
// points table beside it.  With ZX_SCREENSHOT_DIR set the two windows are
// saved there as pictures.
TEST_F(UserPointsOnMap, MapWithPointsLayerAndTable)
{
    TempDir dir;
    const auto track = dir.file("vylet.gpx");
    WriteFileBytes(track, "<?xml version=\"1.0\"?>\n<gpx>\n<trk><trkseg>\n"
                          "<trkpt lat=\"50.0790\" lon=\"14.4330\"/>\n<trkpt lat=\"50.0815\" lon=\"14.4390\"/>\n"
                          "<trkpt lat=\"50.0850\" lon=\"14.4340\"/>\n<trkpt lat=\"50.0870\" lon=\"14.4420\"/>\n"
                          "</trkseg></trk>\n</gpx>\n");
    DataLayers& layers = dataLayers;
    layers.UserLayerCount = 1;
    layers.UserLayerFiles[1] = track.string();
    layers.UserLayerVisible[1] = true;
    layers.UserLayerColors[1] = 0x0000C0;
    layers.UserLayerSymbols[1] = 1;
    layers.UserLayerSymbolSizes[1] = 4;
    layers.UserLayerDrawTrack[1] = true;
    form29->CheckBox1->setChecked(true);
    form29->NamesClick();
    const struct {
        int x, y;
        const char16_t* name;
    } points[] = {{330, 250, u"Kostel sv. Jakuba"}, {460, 340, u"Studánka"}, {520, 200, u"Rozcestí u Kříže"}};
    for (const auto& p : points) {
        form29->NewPointUserMap(p.x, p.y);
        windows->form30.Edit1->setText(QString::fromUtf16(p.name));
        windows->form30.Button1Click();
    }
    windows->form30.Button2Click();
    form29->resize(1366, 728);
    form29->show();
    form29->RefreshUserMap();
    EXPECT_EQ(form29->CheckListBox1->count(), 3);
    EXPECT_TRUE(layers.UserLayerHasTrack[1]);
    form29->SpeedButton(11)->click();
    EXPECT_TRUE(windows->form31.isVisible());
    EXPECT_EQ(windows->form31.Rows().size(), 3u);
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        form29->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/user_map.png"));
        windows->form31.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/point_table.png"));
    }
}

} // namespace
} // namespace zx::test

namespace zx::test {
namespace {

int CountNear(const QImage& picture, PixelPoint p, QColor colour)
{
    int n = 0;
    for (int y = p.y - 12; y <= p.y + 12; ++y)
        for (int x = p.x - 12; x <= p.x + 12; ++x)
            n += picture.valid(x, y) && picture.pixelColor(x, y) == colour;
    return n;
}

// A left press on a point: moved before the release it pans; released on the
// pressed pixel, also after wandering, it opens the point's definition values.
// A new point keeps its place in the window's current point, with the
// WGS84 angles and texts that the point dialog shows.
TEST_F(UserPointsOnMap, ANewPointIsTheCurrentPointWithItsAngles)
{
    mapState.CurrentPointUserMap = PC{};
    form29->NewPointUserMap(430, 270);
    const PendingPoint& pending = userPointStore.PendingUserPoint;
    const PC& current = mapState.CurrentPointUserMap;
    EXPECT_EQ(current.X, pending.X);
    EXPECT_EQ(current.Y, pending.Y);
    EXPECT_EQ(current.Lat, pending.Latitude);
    EXPECT_EQ(current.Lon, pending.Longitude);
    EXPECT_NEAR(static_cast<double>(current.Lat), 50.08, 0.05);
    EXPECT_NEAR(static_cast<double>(current.Lon), 14.42, 0.05);
    EXPECT_EQ(Cp1250ToQString(current.LatText), windows->form30.rsGraphicEdit3->Text());
    EXPECT_EQ(Cp1250ToQString(current.LonText), windows->form30.rsGraphicEdit4->Text());
    EXPECT_NE(current.LatText.find("50"), std::string::npos);
}

// Shift, Ctrl or Alt with the left button on a row of the point list: the
// row's point centred at its fixed zoom, highlighted, or both at the zoom
// shown; other presses select the row and do nothing more.
TEST_F(UserPointsOnMap, PressesOnThePointListCentreAndHighlightThePoint)
{
    TForm30& form30 = windows->form30;
    const PixelPoint pixels[] = {{300, 250}, {450, 330}, {520, 200}};
    for (const PixelPoint p : pixels) {
        form29->NewPointUserMap(p.x, p.y);
        form30.Edit1->setText(QStringLiteral("bod %1").arg(p.x));
        form30.Button1Click();
    }
    form30.Button2Click();
    form29->resize(1366, 728);
    form29->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form29.get()));
    ASSERT_EQ(form29->CheckListBox1->count(), 3);
    const ViewGeometry start = mapState.UserMap;
    QListWidget* list = form29->CheckListBox1;
    // A left click with exactly these keys held (QTest would add the buttons
    // that earlier tests left pressed).
    const auto click = [list](int row, Qt::KeyboardModifiers keys) {
        const QPointF at = list->visualItemRect(list->item(row)).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, keys);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, keys);
        QApplication::sendEvent(list->viewport(), &release);
    };
    const struct {
        const char* name;
        Qt::KeyboardModifiers keys;
        int row;
        bool selects, centres, highlights;
        int zoomBefore, zoomAfter;
        int editMode;
    } cases[] = {
        {"Ctrl", Qt::ControlModifier, 1, true, false, true, 15, 15, 0},
        {"Alt", Qt::AltModifier, 2, true, true, true, 12, 12, 0},
        {"Shift", Qt::ShiftModifier, 0, true, true, false, 12, 15, 1},
        {"plain", Qt::NoModifier, 2, false, false, false, 12, 12, 0},
        {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, 2, false, false, false, 12, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewGeometry& view = mapState.UserMap;
        view = start;
        if (c.zoomBefore != view.Zoom)
            form29->ZoomStepClick(c.zoomBefore - view.Zoom);
        form29->RefreshUserMap();
        ASSERT_EQ(view.Zoom, c.zoomBefore);
        const long double centreX = view.CentreX, centreY = view.CentreY;
        userPointStore.SelectedPointUserMap = 0;
        userPointStore.HighlightSelectedPoint = false;
        userPointStore.UserPointEditMode = 0;
        click(c.row, c.keys);
        const int record = userPointStore.UserPointOrder[static_cast<std::size_t>(c.row)];
        const JTSKUser& u = userPointStore.UserPoints[static_cast<std::size_t>(record)];
        EXPECT_EQ(list->currentRow(), c.row);
        EXPECT_EQ(userPointStore.SelectedPointUserMap, c.selects ? record : 0);
        EXPECT_EQ(userPointStore.HighlightSelectedPoint, c.highlights);
        EXPECT_EQ(view.Zoom, c.zoomAfter);
        EXPECT_EQ(userPointStore.UserPointEditMode, c.editMode);
        if (c.centres) {
            EXPECT_EQ(view.CentreX, std::nearbyint(u.X));
            EXPECT_EQ(view.CentreY, std::nearbyint(u.Y));
        } else {
            EXPECT_EQ(view.CentreX, centreX);
            EXPECT_EQ(view.CentreY, centreY);
        }
        // The highlighted flag is red over the point, a plain one navy.
        const PixelPoint at = JtskToPixel(view, u.X, u.Y);
        if (c.selects) {
            EXPECT_EQ(Pixel(at.x, at.y - 5), c.highlights ? QColor(255, 0, 0) : QColor(0, 0, 128));
        }
    }

    // Ctrl+Z flips the highlight of the point the list selected.
    click(1, Qt::ControlModifier);
    ASSERT_TRUE(userPointStore.HighlightSelectedPoint);
    QTest::keyClick(form29.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(userPointStore.HighlightSelectedPoint);
    const JTSKUser& second = userPointStore.UserPoints[2];
    const PixelPoint at = JtskToPixel(mapState.UserMap, second.X, second.Y);
    EXPECT_EQ(Pixel(at.x, at.y - 5), QColor(0, 0, 128));
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QTest::keyClick(form29.get(), Qt::Key_Z, Qt::ControlModifier);
        form29->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/user_map_list_press.png"));
    }
}

// "Vynulovat body" while the points table is open: the table shows no point
// and its buttons store nothing into the records it showed.
TEST_F(UserPointsOnMap, ClearingThePointsEmptiesAnOpenTable)
{
    TForm30& form30 = windows->form30;
    for (const auto& [x, y, name] : {std::tuple{380, 280, u"Alfa"}, std::tuple{420, 320, u"Beta"}}) {
        form29->NewPointUserMap(x, y);
        form30.Edit1->setText(QString::fromUtf16(name));
        form30.Button1Click();
    }
    form30.Button2Click();
    form29->SpeedButton(11)->click();
    TForm31& table = windows->form31;
    ASSERT_TRUE(table.isVisible());
    table.GridClick(2);
    ASSERT_EQ(table.Edit1->text(), QStringLiteral(u"Beta"));

    form29->SpeedButton(10)->click();  // "Vynulovat body"
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    EXPECT_EQ(table.EmiStringGrid1->RowCount(), 1);
    EXPECT_TRUE(table.Edit1->text().isEmpty());
    EXPECT_EQ(table.CurrentTableRecord, 0);
    EXPECT_FALSE(table.Button1->isEnabled());
    EXPECT_FALSE(table.Button3->isEnabled());
    table.Button1Click();
    platform.messageBox.answers = {0};
    table.Button3Click();
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    EXPECT_EQ(form29->CheckListBox1->count(), 0);
    // A point typed in afterwards is the table's first.
    table.FloatEdit2->setText(QStringLiteral("50.1"));
    table.FloatEdit5->setText(QStringLiteral("14.5"));
    table.Button2Click();
    ASSERT_EQ(userPointStore.UserPointCount, 1);
    EXPECT_EQ(userPointStore.UserPoints[1].Latitude, 50.1L);
    EXPECT_EQ(table.EmiStringGrid1->RowCount(), 2);
    EXPECT_EQ(table.CurrentTableRecord, 1);
}

TEST_F(UserPointsOnMap, APressOnAPointPansWhenMovedAndOpensThePointWhenReleasedInPlace)
{
    constexpr int kUser = kUserMapSource;
    TForm30& form30 = windows->form30;
    form29->NewPointUserMap(400, 300);
    form30.Edit1->setText(QStringLiteral(u"Kříž"));
    form30.Button1Click();
    form30.Button2Click();
    ASSERT_FALSE(form30.isVisible());

    const long double y0 = mapState.UserMap.CentreY;
    form29->PictureMouseMove(kUser, 0, 400, 300);
    ASSERT_EQ(mapTools.UserMap.HoverPoint, 1);
    form29->PictureMouseDown(kUser, Qt::LeftButton, kLeftButton, 400, 300);
    form29->PictureMouseMove(kUser, kLeftButton, 430, 310);
    form29->PictureMouseUp(kUser, Qt::LeftButton, 0, 430, 310);
    EXPECT_FALSE(form30.isVisible());
    EXPECT_GT(mapState.UserMap.CentreY, y0);  // dragged east: the map shows the west

    // The point went with the map to (430, 310).
    struct Gesture {
        const char* name;
        std::vector<PixelPoint> moves;  // with the button held
        bool opens;
    };
    for (const Gesture& g : {Gesture{"in place", {}, true}, Gesture{"away and back", {{470, 330}, {430, 310}}, true},
                             Gesture{"away", {{431, 310}}, false}}) {
        SCOPED_TRACE(g.name);
        form30.hide();
        form30.setWindowTitle(QString());
        form29->CheckListBox1->setCurrentRow(-1);
        const long double y = mapState.UserMap.CentreY;
        form29->PictureMouseMove(kUser, 0, 430, 310);
        ASSERT_EQ(mapTools.UserMap.HoverPoint, 1);
        form29->PictureMouseDown(kUser, Qt::LeftButton, kLeftButton, 430, 310);
        PixelPoint last{430, 310};
        for (const PixelPoint m : g.moves) {
            form29->PictureMouseMove(kUser, kLeftButton, m.x, m.y);
            last = m;
        }
        form29->PictureMouseUp(kUser, Qt::LeftButton, 0, last.x, last.y);
        EXPECT_EQ(form30.isVisible(), g.opens);
        if (g.opens) {
            EXPECT_EQ(form30.windowTitle(), QStringLiteral(u"Editace definičních hodnot"));
            EXPECT_EQ(userPointStore.UserPointEditMode, 1);
            EXPECT_EQ(form29->CheckListBox1->currentRow(), 0);
            EXPECT_EQ(mapState.UserMap.CentreY, y);  // no pan
        } else {
            // Undo the one-pixel pan so that the point stays where the next gesture expects it.
            form29->PictureMouseMove(kUser, 0, 431, 310);
            form29->PictureMouseDown(kUser, Qt::LeftButton, kLeftButton, 431, 310);
            form29->PictureMouseMove(kUser, kLeftButton, 430, 310);
            form29->PictureMouseUp(kUser, Qt::LeftButton, 0, 430, 310);
        }
    }

    // While the points table is open the map click opens nothing.
    form30.hide();
    userPointStore.PointTableOpen = true;
    form29->PictureMouseMove(kUser, 0, 430, 310);
    form29->PictureMouseDown(kUser, Qt::LeftButton, kLeftButton, 430, 310);
    form29->PictureMouseUp(kUser, Qt::LeftButton, 0, 430, 310);
    EXPECT_FALSE(form30.isVisible());
}

// While the point dialog asks to confirm a move, a wheel zoom draws the
// marker again at the pending position; otherwise it draws none.
TEST_F(UserPointsOnMap, WheelZoomRedrawsThePendingMarkerOfAMove)
{
    const QColor navy = ToQColor(dataLayers.UserPointColorByMapType.at(static_cast<std::size_t>(mapState.UserMap.MapType)));
    const JtskPoint p = PixelToJtsk(mapState.UserMap, 560, 180);
    userPointStore.PendingUserPoint = PendingFromJtsk(p.Y, p.X);
    userPointStore.UserPointEditMode = 2;
    const int zoom = mapState.UserMap.Zoom;
    form29->ZoomByWheelUserMap(-120);
    ASSERT_EQ(mapState.UserMap.Zoom, zoom - 1);
    const PixelPoint marker = JtskToPixel(mapState.UserMap, p.X, p.Y);
    EXPECT_NE(marker.x, 560);
    EXPECT_GT(CountNear(form29->Image1->Picture, marker, navy), 5);

    userPointStore.UserPointEditMode = 1;
    form29->ZoomByWheelUserMap(120);
    ASSERT_EQ(mapState.UserMap.Zoom, zoom);
    EXPECT_EQ(CountNear(form29->Image1->Picture, {560, 180}, navy), 0);
}

// The layer dialog and the label dialogs installed as the program installs them.
class LayersOnUserMap : public UserPointsOnMap {
protected:
    void SetUp() override
    {
        UserPointsOnMap::SetUp();
        mapDataWindows = std::make_unique<MapDataWindows>();
        form61 = std::make_unique<TForm61>();
        form60 = std::make_unique<TForm60>(*form61);
        InstallMapDataWindows(*form, *form22, *form29, *form60, *mapDataWindows);
    }
    void TearDown() override
    {
        form60.reset();
        form61.reset();
        mapDataWindows.reset();
        UserPointsOnMap::TearDown();
    }
    int Red() const
    {
        int n = 0;
        const QImage& picture = form29->Image1->Picture;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    }

    std::unique_ptr<MapDataWindows> mapDataWindows;
    std::unique_ptr<TForm61> form61;
    std::unique_ptr<TForm60> form60;
};

TEST_F(LayersOnUserMap, ALayerAddedInTheLayerDialogShowsOnTheMapAndStornoTakesItAway)
{
    TempDir dir;
    // A surveyor's file name, native UTF-8 like every file name.
    const auto file = dir.path() / std::filesystem::path(u8"kešky.gpx");
    WriteFileBytes(file, "<?xml version=\"1.0\"?>\n<gpx>\n<wpt lat=\"50.0820\" lon=\"14.4345\"/>\n"
                         "<wpt lat=\"50.0824\" lon=\"14.4356\"/>\n</gpx>\n");
    ASSERT_EQ(Red(), 0);
    TForm38& dialog = mapDataWindows->form38;
    const auto addRedLayer = [&](bool ok) {
        dialog.ShowModally = [&, ok] {
            dialog.FormActivate();  // as its showing does
            platform.fileDialog.answers.push_back(file);
            dialog.Button1Click();
            platform.colourDialog.answers.push_back(0x0000FF);
            dialog.GradBtn1Click();
            (ok ? dialog.Button2 : dialog.Button4)->click();
        };
        form29->SpeedButton(26)->click();
    };
    addRedLayer(false);
    EXPECT_EQ(dataLayers.UserLayerCount, 0);
    EXPECT_EQ(Red(), 0);

    addRedLayer(true);
    ASSERT_EQ(dataLayers.UserLayerCount, 1);
    long double x = 0.0L, y = 0.0L;
    Wgs84ToJtskPosition(50.0820L, 14.4345L, x, y);
    const PixelPoint p = JtskToPixel(mapState.UserMap, x, y);
    ASSERT_TRUE(PixelInsidePicture(mapState.UserMap, p));
    EXPECT_GT(CountNear(form29->Image1->Picture, p, QColor(255, 0, 0)), 4);
    EXPECT_GT(Red(), CountNear(form29->Image1->Picture, p, QColor(255, 0, 0)));  // and the second point
}

} // namespace
} // namespace zx::test

namespace zx::test {
namespace {

// Ctrl+L on the map, then the layer dialog: its legend box is ticked as the
// key left the legend, and its OK keeps the legend on the map.  With
// ZX_SCREENSHOT_DIR set the map and the dialog are saved there as pictures.
TEST_F(LayersOnUserMap, TheLegendOfCtrlLSurvivesTheLayerDialogsOk)
{
    form29->NewPointUserMap(400, 300);
    windows->form30.Button1Click();
    windows->form30.Button2Click();
    ASSERT_TRUE(dataLayers.BasicLayerHasPoints);
    form29->resize(1366, 728);
    form29->show();
    TForm38& dialog = mapDataWindows->form38;
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        QTest::keyClick(form29.get(), Qt::Key_L, Qt::ControlModifier);
        ASSERT_EQ(dataLayers.LayerLegendShown, shown);
        bool ticked = !shown;
        dialog.ShowModally = [&] {
            dialog.show();
            ticked = dialog.CheckBox3->isChecked();
            if (!folder.isEmpty() && shown)
                dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/layer_dialog_after_ctrl_l.png"));
            dialog.Button2->click();
        };
        form29->SpeedButton(26)->click();
        EXPECT_EQ(ticked, shown);
        EXPECT_EQ(dataLayers.LayerLegendShown, shown);
        // The legend's white box at the top left corner of the picture.
        EXPECT_EQ(Pixel(30, 40) == QColor(255, 255, 255), shown);
        if (!folder.isEmpty() && shown)
            form29->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/user_map_legend_after_ok.png"));
    }
}

} // namespace
} // namespace zx::test
