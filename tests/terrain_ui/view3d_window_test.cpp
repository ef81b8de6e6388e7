#include "terrain/ui/view3d_window.h"

#include "core/settings.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/wheel_hook.h"
#include "terrain/pantograph.h"
#include "terrain/progress_state.h"
#include "terrain/relief_3d.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/wire_settings_dialog.h"
#include "terrain/raster_canvas.h"
#include "terrain/view3d_render.h"
#include "terrain/view3d_settings.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "tests/terrain/web_services_fixture.h"
#include "widgets/grad_btn.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

constexpr long double kX = 1'043'210.0L, kY = 744'120.0L;

// A cone on flat ground, standing as the last build at (kX, kY), zoom 13, so
// that opening the view there renders without building.
void StandCone()
{
    View3DGridState& g = view3DGrid;
    for (int x = 0; x < kGrid3DColumns; ++x)
        for (int y = 0; y < kGrid3DRows; ++y)
            g.Terrain3DGrid.At(x, y) = std::max(300.0, 500.0 - std::hypot(x - 400.0, y - 300.0));
    g.Terrain3DMinHeight = 300;
    g.Terrain3DMaxHeight = 500;
    g.Terrain3DMidHeight = 400;
    g.Terrain3DVerticalScale = 1;
    g.View3DLastBuild = {kX, kY, 13, false, false};
}

class View3DWindowTest : public test::StateResetTest<environment, view3DGrid, view3D, plotState> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.ProgramDir = folder.path().string();
        StandCone();
        window.Links.SourceView = [this](int) { return View3DSourceView{kX, kY, 13, false}; };
        window.Links.ClearPictureChanged = [this](int) { ++frames; };
    }

    bool OpenFromMainWindow()
    {
        View3DRequest request;
        return window.Show3DView(13, kView3DMainWindowSource, -1, kX, kY, request);
    }

    test::TempDir folder;
    test::FakePlatform platform;
    TForm61 progressWindow;
    TForm47 window{progressWindow};
    int frames = 0;
};

TEST_F(View3DWindowTest, MainWindowPointHasNoMapToDrape)
{
    ASSERT_TRUE(OpenFromMainWindow());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(view3DGrid.View3DOpen);
    EXPECT_TRUE(window.RadioButton4->isChecked());  // "Drátový model" instead of "Mapa"
    EXPECT_FALSE(window.RadioButton1->isEnabled());
    EXPECT_FALSE(window.RadioButton5->isEnabled());
    EXPECT_FALSE(window.SpeedButton27->isEnabled());
    EXPECT_TRUE(view3D.WireOnly);
    // The wire model is on the picture.
    int wire = 0;
    const QImage& picture = window.Picture();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            wire += picture.pixel(x, y) == QColor(0x80, 0x80, 0x80).rgb();
    EXPECT_GT(wire, 5000);
    // Without the label dialogs and the print preview their buttons stay off.
    EXPECT_FALSE(window.BitBtn1->isEnabled());
    EXPECT_FALSE(window.SpeedButton19->isEnabled());
}

TEST_F(View3DWindowTest, MapViewDrapesItsPicture)
{
    int switches = 0;
    window.Links.MapPicture = [](int source, RasterImage& picture) {
        EXPECT_EQ(source, 2);
        picture = RasterImage(800, 600, 200, 30, 40);
        return true;
    };
    window.Links.EnableMapSwitch = [&](bool enabled) { switches += enabled; };
    window.Links.ShowMapWindow = [] {};
    bool mapOpen = false;
    window.Links.MapWindowOpen = [&] { return mapOpen; };
    View3DRequest request;
    // Built again from the map's picture after the map closed: no way back to it.
    ASSERT_TRUE(window.Show3DView(13, 2, 5, kX, kY, request));
    EXPECT_FALSE(window.SpeedButton27->isEnabled());
    mapOpen = true;
    ASSERT_TRUE(window.Show3DView(13, 2, 5, kX, kY, request));
    EXPECT_TRUE(window.RadioButton1->isChecked());
    EXPECT_TRUE(window.SpeedButton27->isEnabled());
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(window.Picture().pixel(400, 300), QColor(200, 30, 40).rgb());
    window.close();
    EXPECT_FALSE(view3DGrid.View3DOpen);
}

TEST_F(View3DWindowTest, StylesRecolourAndReadTheHeight)
{
    ASSERT_TRUE(OpenFromMainWindow());
    window.RadioButton2->click();  // "Reliéf 3D"
    EXPECT_TRUE(window.CheckBox3->isEnabled());
    const QRgb peak = window.Picture().pixel(400, 300);
    EXPECT_NE(peak, QColor(0, 255, 255).rgb());
    window.CheckBox3->click();  // the height scale
    const TColor scale = PixelColour(view3DPictures.ColourScale, 350, 3);
    EXPECT_EQ(window.Picture().pixel(56 + 350, 568), QColor(scale & 0xFF, (scale >> 8) & 0xFF, scale >> 16).rgb());
    window.RadioButton3->click();  // "Reliéf 2D": the grid itself, no rotation
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
    window.HeightReadOut(400, 300);
    EXPECT_EQ(window.StatusBar1->currentMessage(), u"            Nadmořská výška [m]: 500"_s);
    window.HeightReadOut(10, 10);
    EXPECT_EQ(window.StatusBar1->currentMessage(), u"            Nadmořská výška [m]: 300"_s);
}

// A click on the style already chosen draws nothing: no new projection, no
// new map picture, no "Překreslit".
TEST_F(View3DWindowTest, ClickOnTheChosenStyleDrawsNothing)
{
    int mapPictures = 0;
    bool pictureChanged = false;
    window.Links.MapPicture = [&](int, RasterImage& picture) {
        ++mapPictures;
        picture = RasterImage(800, 600, 200, 30, 40);
        return true;
    };
    window.Links.SourceView = [&](int) { return View3DSourceView{kX, kY, 13, pictureChanged}; };
    window.Links.EnableMapSwitch = [](bool) {};
    window.Links.ShowMapWindow = [] {};
    View3DRequest request;
    ASSERT_TRUE(window.Show3DView(13, 2, 5, kX, kY, request));
    struct Case {
        const char* name;
        QRadioButton* button;
    };
    const Case cases[] = {{"Mapa", window.RadioButton1},
                          {"Reliéf 3D", window.RadioButton2},
                          {"Drátový model", window.RadioButton4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.button->isChecked())
            c.button->click();
        ASSERT_TRUE(c.button->isChecked());
        view3D.View3DReprojectNeeded = true;  // the size was changed since
        pictureChanged = true;                // and the map window shows a new picture
        const int picturesBefore = mapPictures, framesBefore = frames;
        const QImage shown = window.Picture();

        c.button->click();
        EXPECT_TRUE(view3D.View3DReprojectNeeded);
        EXPECT_EQ(mapPictures, picturesBefore);
        EXPECT_EQ(frames, framesBefore);
        EXPECT_EQ(window.Picture(), shown);
        pictureChanged = false;
    }
}

TEST_F(View3DWindowTest, RotationTurnsOnceRoundWhateverItsStart)
{
    ASSERT_TRUE(OpenFromMainWindow());
    window.ComboBox2->setCurrentText(u"30"_s);
    frames = 0;
    int framesDown = 0;
    window.Links.ClearPictureChanged = [&](int) {
        ++frames;
        framesDown += window.SpeedButton1->isChecked();
    };
    window.SpeedButton1->click();  // from 45: 75, 105, … −15, 15, 45
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(framesDown, 12);  // the button is down while the view turns
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.SpinEdit1->value(), 45);
    EXPECT_TRUE(window.GroupBox1->isEnabled());
    EXPECT_FALSE(view3D.View3DRotating);

    window.SpinEdit1->setValue(-180);  // −180 never recurs: 180 comes instead
    window.ComboBox2->setCurrentText(u"90"_s);
    frames = 0;
    window.SpeedButton1Click();
    EXPECT_EQ(frames, 4);
}

TEST_F(View3DWindowTest, SectionKeysRedrawOnlyWhenTheFacesShow)
{
    ASSERT_TRUE(OpenFromMainWindow());
    window.RadioButton2->click();
    frames = 0;
    QKeyEvent shiftR(QEvent::KeyPress, Qt::Key_R, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &shiftR);  // switches the section off: no redraw
    EXPECT_FALSE(window.CheckBox1->isChecked());
    EXPECT_EQ(frames, 0);
    QApplication::sendEvent(&window, &shiftR);  // on again at 45°: both faces, redraw
    EXPECT_TRUE(window.CheckBox1->isChecked());
    EXPECT_EQ(frames, 1);
    QKeyEvent shiftH(QEvent::KeyPress, Qt::Key_H, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &shiftH);  // the mesh under both faces would not show
    EXPECT_TRUE(window.CheckBox5->isChecked());
    EXPECT_EQ(frames, 1);
}

// The view opened over a map window with every link there, active, so that
// the keys take the way a keyboard's do: to the focused control first.
class View3DKeyboardTest : public View3DWindowTest {
protected:
    void SetUp() override
    {
        View3DWindowTest::SetUp();
        window.Links.MapPicture = [](int, RasterImage& picture) {
            picture = RasterImage(800, 600, 200, 30, 40);
            return true;
        };
        window.Links.ShowMapWindow = [this] { ++mapShown; };
        window.Links.MapWindowOpen = [] { return true; };
        window.Links.EditLabels = [] { return false; };
        window.Links.PrintPreviewPicture = [](const QImage&) {};
        window.UpdateLinkedButtons();
        View3DRequest request;
        ASSERT_TRUE(window.Show3DView(13, 2, 5, kX, kY, request));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // As a keyboard sends it: the Shift key's own press, which already
    // holds Shift, then the key with Shift.
    void PressWithShift(Qt::Key key, Qt::KeyboardModifiers others = {})
    {
        QWindow* handle = window.windowHandle();
        QTest::keyPress(handle, Qt::Key_Shift, Qt::ShiftModifier | others);
        QTest::keyClick(handle, key, Qt::ShiftModifier | others);
        QTest::keyRelease(handle, Qt::Key_Shift, others);
    }

    // Every control of the panel in screen order, with the names it shows.
    std::vector<std::pair<QString, QWidget*>> Controls() const
    {
        const TForm47& w = window;
        return {
            {u"Reliéf 3D"_s, w.RadioButton2},
            {u"barva drátového modelu"_s, w.GradBtn2},
            {u"vykreslit neviditelné hrany DM"_s, w.CheckBox4},
            {u"výšky reliéfu relativní"_s, w.CheckBox2},
            {u"zobrazit výškovou škálu"_s, w.CheckBox3},
            {u"škála"_s, w.ComboBox1},
            {u"Velikost %"_s, w.SpinEdit3},
            {u"Z - koeficient %"_s, w.SpinEdit4},
            {u"Z - faktor"_s, w.ComboBox3},
            {u"Natočení"_s, w.SpinEdit1},
            {u"Náklon"_s, w.SpinEdit2},
            {u"X posun"_s, w.SpinEdit5},
            {u"Y posun"_s, w.SpinEdit6},
            {u"Barva pozadí"_s, w.GradBtn1},
            {u"Přizpůsobit"_s, w.SpeedButton2},
            {u"vykreslit řez"_s, w.CheckBox1},
            {u"kreslit drátový model na řezu"_s, w.CheckBox5},
            {u"Rotace"_s, w.SpeedButton1},
            {u"krok [°]"_s, w.ComboBox2},
            {u"Uložit"_s, w.SpeedButton14},
            {u"Popisy"_s, w.SpeedButton19},
            {u"Mapa"_s, w.SpeedButton27},
            {u"Tisk"_s, w.BitBtn1},
            {u"Překreslit"_s, w.Button3},
            {u"Zavřít"_s, w.Button2},
        };
    }

    QString FocusedName() const
    {
        const QWidget* focused = QApplication::focusWidget();
        if (focused == &window)
            return u"(okno)"_s;
        for (const auto& [name, control] : Controls())
            if (control == focused)
                return name;
        return focused ? QString::fromLatin1(focused->metaObject()->className()) : u"(nic)"_s;
    }

    int mapShown = 0;
};

// Shift+Tab walks the round backwards from every control, the ones after the
// style group included, and comes round to the last again.
TEST_F(View3DKeyboardTest, ShiftTabWalksBackThroughEveryControl)
{
    window.RadioButton2->click();  // "Reliéf 3D": every control is on
    const auto controls = Controls();
    for (const auto& [name, control] : controls)
        ASSERT_TRUE(control->isEnabled()) << name.toStdString();
    window.Button2->setFocus(Qt::TabFocusReason);
    QStringList expected, walked;
    for (auto it = controls.rbegin() + 1; it != controls.rend(); ++it)
        expected << it->first;
    expected << controls.back().first;
    for (qsizetype k = 0; k < expected.size(); ++k) {
        PressWithShift(Qt::Key_Backtab);
        walked << FocusedName();
    }
    EXPECT_EQ(walked.join(u" < "_s).toStdString(), expected.join(u" < "_s).toStdString());
}

// Shift with an arrow is the focused box's, as Shift+Tab is.
TEST_F(View3DKeyboardTest, ShiftWithAnArrowStepsTheFocusedSpinBox)
{
    const struct {
        const char* name;
        QSpinBox* spin;
        Qt::Key key;
        int step;
    } cases[] = {
        {"Natočení", window.SpinEdit1, Qt::Key_Up, 1},
        {"Velikost %", window.SpinEdit3, Qt::Key_Down, -1},
        {"Náklon", window.SpinEdit2, Qt::Key_Down, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spin->setFocus(Qt::TabFocusReason);
        const int before = c.spin->value();
        PressWithShift(c.key);
        EXPECT_EQ(c.spin->value(), before + c.step * c.spin->singleStep());
        EXPECT_EQ(QApplication::focusWidget(), c.spin);
    }
}

// Shift+H, Shift+R and Shift+M act wherever the focus is, a spin box or a
// list included, each taking the focus to the window; with Ctrl held too they
// are the control's.
TEST_F(View3DKeyboardTest, SectionAndMapKeysActFromEveryControl)
{
    window.RadioButton3->click();  // "Reliéf 2D": the section keys draw nothing
    for (const auto& [name, control] : Controls()) {
        if (!control->isEnabled())
            continue;
        SCOPED_TRACE(name.toStdString());
        const bool mesh = window.CheckBox5->isChecked(), section = window.CheckBox1->isChecked();
        const int shown = mapShown;
        control->setFocus(Qt::TabFocusReason);
        PressWithShift(Qt::Key_H);
        EXPECT_NE(window.CheckBox5->isChecked(), mesh);
        EXPECT_EQ(FocusedName(), u"(okno)"_s);
        control->setFocus(Qt::TabFocusReason);
        PressWithShift(Qt::Key_R);
        EXPECT_NE(window.CheckBox1->isChecked(), section);
        control->setFocus(Qt::TabFocusReason);
        PressWithShift(Qt::Key_M);
        EXPECT_EQ(mapShown, shown + 1);
        control->setFocus(Qt::TabFocusReason);
        PressWithShift(Qt::Key_H, Qt::ControlModifier);
        EXPECT_NE(window.CheckBox5->isChecked(), mesh);
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
}

TEST_F(View3DWindowTest, OnlyCtrlWithTheRightButtonAddsALabel)
{
    std::vector<std::pair<int, int>> added;
    window.Links.AddLabel = [&](int x, int y) {
        added.push_back({x, y});
        return false;
    };
    ASSERT_TRUE(OpenFromMainWindow());
    window.PictureMouseDown(Qt::ControlModifier, Qt::LeftButton, 10, 20);
    window.PictureMouseDown(Qt::ControlModifier | Qt::ShiftModifier, Qt::RightButton, 10, 20);
    window.PictureMouseDown(Qt::ControlModifier, Qt::RightButton, 30, 40);
    EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{30, 40}}));
}

TEST_F(View3DWindowTest, ActivationTakesTheWheelFromTheMapWindows)
{
    QWidget mapWindow;  // stands for the map window that opened the view
    platform::WheelHook mapHook(mapWindow, [](QObject*, QWheelEvent&) { return true; });
    mapHook.Install();
    ASSERT_TRUE(OpenFromMainWindow());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(platform::WheelHook::Current(), nullptr);
}

// The printed copy's footer leaves the height scale's numbers readable.
TEST_F(View3DWindowTest, PrintFooterKeepsClearOfTheScaleNumbers)
{
    ASSERT_TRUE(OpenFromMainWindow());
    window.RadioButton2->click();  // "Reliéf 3D"
    window.CheckBox2->click();     // relative heights: the numbers 300 … 500
    window.CheckBox3->click();     // the height scale
    QImage printed;
    window.Links.PrintPreviewPicture = [&](const QImage& picture) { printed = picture; };
    window.BitBtn1Click();
    ASSERT_FALSE(printed.isNull());
    const QImage shown = window.Picture();
    const QImage unlabelled = QImageFromRaster(view3DPictures.Image1).convertToFormat(QImage::Format_RGB32);
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shown.width() && y < shown.height() && shown.pixel(x, y) != unlabelled.pixel(x, y);
    };
    int footer = 0, touching = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            if (printed.pixel(x, y) == shown.pixel(x, y))
                continue;
            ++footer;
            // Two clear rows or columns at least between footer and numbers.
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    touching += ink(x + dx, y + dy);
        }
    EXPECT_GT(footer, 50);
    EXPECT_EQ(touching, 0);
}

// The Z factor, like size and shifts, belongs to the grid: opening the same
// grid again keeps it (a new grid starts from "0" again, as they do).
TEST_F(View3DWindowTest, ZFactorIsKeptWhenTheSameGridOpensAgain)
{
    ASSERT_TRUE(OpenFromMainWindow());
    window.ComboBox3->setCurrentText(u"1.5"_s);
    window.SpinEdit3->setValue(150);
    window.close();
    ASSERT_TRUE(OpenFromMainWindow());
    EXPECT_EQ(window.ComboBox3->currentText(), u"1.5"_s);
    EXPECT_EQ(window.SpinEdit3->value(), 150);
    EXPECT_EQ(view3D.ZFactor, 1.5);
}

TEST_F(View3DWindowTest, PictureIsSavedWithTheFilterExtension)
{
    ASSERT_TRUE(OpenFromMainWindow());
    platform.fileDialog.answers = {folder.file("pohled")};
    platform.fileDialog.filterAnswers = {3};
    window.SpeedButton14Click();
    EXPECT_TRUE(std::filesystem::exists(folder.file("pohled.png")));
    ASSERT_EQ(platform.fileDialog.shown.size(), 1u);
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Výstupní JPG/BMP/PNG soubor");
}

TEST_F(View3DWindowTest, WireModelSettingsTakeEffectOnlyOnOk)
{
    ASSERT_TRUE(OpenFromMainWindow());
    // "Storno", Esc and the close box all undo the choices, so that an OK
    // without changes afterwards keeps the size the mesh was drawn with.
    const std::pair<const char*, std::function<void(TForm2&)>> cancels[] = {
        {"Storno", [](TForm2& f) { f.Button2Click(); }},
        {"Esc", [](TForm2& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"close box", [](TForm2& f) { f.close(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        platform.colourDialog.answers = {0x0000FF};
        QTimer::singleShot(0, [this, &cancel] {
            window.Form2->GradBtn2Click();
            window.Form2->ComboBox2->setCurrentText(u"20"_s);
            cancel(*window.Form2);
        });
        window.GradBtn2Click();
        EXPECT_FALSE(window.Form2->isVisible());
        EXPECT_EQ(view3D.WireGridColour, clGray);
        EXPECT_EQ(view3D.WireGridSize, 10);
        EXPECT_EQ(window.Form2->ComboBox2->currentText(), u"10"_s);
        QTimer::singleShot(0, [this] { window.Form2->Button1Click(); });
        window.GradBtn2Click();
        EXPECT_EQ(view3D.WireGridSize, 10);
        EXPECT_EQ(window.GradBtn2->Caption(), u"10"_s);
    }

    platform.colourDialog.answers = {0x0000FF};
    QTimer::singleShot(0, [this] {
        window.Form2->GradBtn2Click();
        window.Form2->ComboBox2->setCurrentText(u"20"_s);
        window.Form2->CheckBox1->click();
        window.Form2->Button1Click();  // "OK"
    });
    window.GradBtn2Click();
    EXPECT_EQ(view3D.WireGridColour, 0x0000FFu);
    EXPECT_EQ(view3D.WireGridSize, 20);
    EXPECT_TRUE(view3D.WireFillOn);
    EXPECT_EQ(window.GradBtn2->Caption(), u"20"_s);
    EXPECT_FALSE(view3D.View3DReprojectNeeded);  // the wire style drew anew with the new size
}

// A refined view waits on a service that does not answer.  "Storno" of the
// progress window, pressed during that wait, ends the build at once as a
// cancel: the map window's caller sees no failure, so it neither warns of an
// unavailable service nor falls back to the local grid.
class View3DRefinedBuildTest : public test::TerrainWebTest<view3DGrid, view3D, plotState, progress> {
protected:
    void SetUp() override
    {
        TerrainWebTest::SetUp();
        StandCone();
        // The waits of the build let the real events through, the click among them.
        platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    }

    // A refined build whose height service never answers: once its wait has
    // begun, duringTheWait runs, then "Storno" stops the build.  Returns
    // whether the wait began; built is what the build returned.
    bool StopRefinedBuild(const std::function<void()>& duringTheWait, bool& built)
    {
        test::StandInAnswer silent;
        silent.delivery = test::StandInAnswer::Delivery::Stall;
        server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", silent);
        QTimer clicker;
        clicker.setInterval(0);
        bool began = false;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (server.requests().empty() || !progressWindow.isVisible())
                return;  // the wait has not begun
            clicker.stop();
            began = true;
            if (duringTheWait)
                duringTheWait();
            QTest::mouseClick(progressWindow.SpeedButton2, Qt::LeftButton);
        });
        clicker.start();
        View3DRequest request;
        request.Refine = true;
        built = window.Show3DView(16, 1, 2, kX + 500, kY, request);
        return began;
    }

    test::FakePlatform platform;
    TForm61 progressWindow;
    TForm47 window{progressWindow};
};

TEST_F(View3DRefinedBuildTest, StornoDuringTheWaitForAHeightIsACancel)
{
    // Should the stop not be heard, each of the ten attempts ends after this.
    webAccess.Limits.WaitTimeoutMs = 2000;
    test::StandInAnswer silent;
    silent.delivery = test::StandInAnswer::Delivery::Stall;
    server.Serve("/arcgis/rest/services/dmr4g/ImageServer/identify", silent);
    QTimer clicker;
    clicker.setInterval(0);
    bool clicked = false;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (server.requests().empty() || !progressWindow.isVisible())
            return;  // the wait has not begun
        clicker.stop();
        clicked = true;
        QTest::mouseClick(progressWindow.SpeedButton2, Qt::LeftButton);
    });
    clicker.start();

    View3DRequest request;
    request.Refine = true;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = window.Show3DView(16, 1, 2, kX + 500, kY, request);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(ok) << "a cancel taken for an unavailable service";
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
    EXPECT_EQ(server.requests().size(), 1u) << "no further attempt after the stop";
    EXPECT_FALSE(request.Refine);
    EXPECT_FALSE(progress.ProgressCancel);
    EXPECT_FALSE(progressWindow.isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(platform.messageBox.shown.empty());
    // The last build stands.
    EXPECT_EQ(view3DGrid.Terrain3DGrid.At(400, 300), 500.0);
    EXPECT_EQ(view3DGrid.View3DCentreX, kX);
    EXPECT_EQ(view3DGrid.View3DZoom, 13);
}

// "Rotace" pressed while a refined build waits for a height: each of its
// turns is a "Překreslit", which waits for the build, so the rotation is
// refused whole.  Its button stays up, size and shifts stay as the picture
// shows them; after the build the next press turns the view, the button down
// while it turns.
TEST_F(View3DRefinedBuildTest, RotationPressedDuringTheBuildIsRefusedAndTheNextPressTurns)
{
    View3DRequest shown;
    ASSERT_TRUE(window.Show3DView(13, kView3DMainWindowSource, -1, kX, kY, shown));
    ASSERT_TRUE(window.isVisible());
    window.ComboBox2->setCurrentText(u"180"_s);  // two frames: each costs time
    window.SpinEdit3->setValue(150);
    window.SpinEdit5->setValue(20);
    int frames = 0, framesDown = 0;
    window.Links.ClearPictureChanged = [&](int) {
        ++frames;
        framesDown += window.SpeedButton1->isChecked();
    };

    bool downAfterThePress = true, built = false;
    ASSERT_TRUE(StopRefinedBuild(
        [&] {
            QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
            downAfterThePress = window.SpeedButton1->isChecked();
        },
        built));
    EXPECT_TRUE(built);
    EXPECT_FALSE(downAfterThePress);
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.SpinEdit3->value(), 150) << "the size went back for a rotation that drew nothing";
    EXPECT_EQ(window.SpinEdit5->value(), 20);
    EXPECT_EQ(window.SpinEdit1->value(), 45);
    EXPECT_FALSE(view3D.View3DRotating);

    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);  // from 45: −135, 45
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(framesDown, 2);
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.SpinEdit3->value(), 100);
    EXPECT_EQ(window.SpinEdit5->value(), 0);
    EXPECT_EQ(window.SpinEdit1->value(), 45);
}

// "Přizpůsobit" pressed while a refined build waits for a height: its
// redraw would wait for the build, so the fit is refused and size and shifts
// stay as the picture shows them.
TEST_F(View3DRefinedBuildTest, FitPressedDuringTheBuildIsRefused)
{
    View3DRequest shown;
    ASSERT_TRUE(window.Show3DView(13, kView3DMainWindowSource, -1, kX, kY, shown));
    window.SpinEdit3->setValue(150);
    window.SpinEdit5->setValue(20);
    window.SpinEdit6->setValue(-30);

    bool built = false;
    ASSERT_TRUE(StopRefinedBuild([&] { QTest::mouseClick(window.SpeedButton2, Qt::LeftButton); }, built));
    EXPECT_TRUE(built);
    EXPECT_EQ(window.SpinEdit3->value(), 150) << "the size went back for a fit that drew nothing";
    EXPECT_EQ(window.SpinEdit5->value(), 20);
    EXPECT_EQ(window.SpinEdit6->value(), -30);
}

} // namespace
} // namespace zx
