// The mouse, wheel and keys on the map pictures: dragging a view, the rubber
// bands, measuring an area, the selection of identical points, the reload
// keys and the home view, the overview pick, the hints and the read-out.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/info_coord_window.h"
#include "app/logic/info_coord_state.h"
#include "app/orientation_window.h"
#include "maps/map_selections.h"
#include "maps/map_tools_state.h"
#include "maps/ui/imagery_windows.h"
#include "platform/qt/wheel_hook.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace zx::test {
namespace {

constexpr int kComputed = kComputedViewSource;
constexpr int kIdent = kIdentViewSource;

class MouseToolsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ShowPragueInMap();  // ComputedView at zoom 13, 4 m a pixel
    }
    void Press(int source, Qt::MouseButton b, ShiftState s, int x, int y)
    {
        form22->PictureMouseDown(source, b, s, x, y);
    }
    void Move(int source, ShiftState s, int x, int y) { form22->PictureMouseMove(source, s, x, y); }
    void Release(int source, Qt::MouseButton b, ShiftState s, int x, int y)
    {
        form22->PictureMouseUp(source, b, s, x, y);
    }
    QImage& Picture2() { return form22->Image2->Picture; }
};

bool Hatched(QColor c)
{
    return c == QColor(255, 255, 0) || c == QColor(0, 0, 0);
}

TEST_F(MouseToolsTest, DragPanShowsHatchedStripsAndMovesTheCentreByTheOffsetOnRelease)
{
    const long double x0 = mapState.ComputedView.CentreX, y0 = mapState.ComputedView.CentreY;
    const int before = fetches;
    Press(kComputed, Qt::LeftButton, kLeftButton, 400, 300);
    EXPECT_TRUE(platform.cursorConfinement.confined);
    Move(kComputed, kLeftButton, 430, 280);
    EXPECT_TRUE(Hatched(Pixel2(10, 100)));    // the strip uncovered on the left
    EXPECT_TRUE(Hatched(Pixel2(300, 590)));   // and at the bottom
    EXPECT_FALSE(Hatched(Pixel2(400, 300)));  // the map itself, shifted
    EXPECT_EQ(fetches, before);               // the preview fetches and redraws nothing
    Release(kComputed, Qt::LeftButton, 0, 430, 280);
    EXPECT_FALSE(platform.cursorConfinement.confined);
    EXPECT_EQ(mapState.ComputedView.CentreY, y0 + 120.0L);  // dragged 30 pixels east: the map shows the west
    EXPECT_EQ(mapState.ComputedView.CentreX, x0 + 80.0L);
    EXPECT_EQ(fetches, before + 1);

    // Back to the press pixel before the release: nothing moves, nothing is fetched.
    Press(kComputed, Qt::LeftButton, kLeftButton, 100, 100);
    Move(kComputed, kLeftButton, 150, 120);
    Move(kComputed, kLeftButton, 100, 100);
    Release(kComputed, Qt::LeftButton, 0, 100, 100);
    EXPECT_EQ(mapState.ComputedView.CentreY, y0 + 120.0L);
    EXPECT_EQ(fetches, before + 1);
}

TEST_F(MouseToolsTest, ZoomRectangleBandErasesItselfAndZoomsOnRelease)
{
    const QImage clean = Picture2();
    Press(kComputed, Qt::LeftButton, kShiftKey | kLeftButton, 100, 100);
    Move(kComputed, kShiftKey | kLeftButton, 200, 150);
    EXPECT_NE(Picture2(), clean);
    Move(kComputed, kShiftKey | kLeftButton, 250, 220);
    // Drawing the last band once more leaves the picture as it was: the first one was erased.
    form22->Image2->DrawInverted(RectangleOutline({100, 100}, {250, 220}), Qt::black, 2);
    EXPECT_EQ(Picture2(), clean);
    form22->Image2->DrawInverted(RectangleOutline({100, 100}, {250, 220}), Qt::black, 2);
    Release(kComputed, Qt::LeftButton, kShiftKey, 250, 220);
    EXPECT_EQ(mapState.ComputedView.Zoom, 15);  // 150 × 120 pixels of 4 m fill the picture at 1 m
    EXPECT_FALSE(mapTools.TransMap.ZoomRectActive);
}

TEST_F(MouseToolsTest, MeasuredAreaIsHatchedWithItsTexts)
{
    form22->SpeedButton(29)->click();
    EXPECT_EQ(form22->Label2->text(), u"zapnuto - plocha");
    EXPECT_FALSE(form22->SpeedButton(4)->isEnabled());
    Release(kComputed, Qt::LeftButton, 0, 300, 200);
    platform.timers.Advance(kMeasureClickTimerMs);
    Release(kComputed, Qt::LeftButton, 0, 500, 200);
    Release(kComputed, Qt::LeftButton, 0, 510, 210);  // within 500 ms: the double click's, not a vertex
    platform.timers.Advance(kMeasureClickTimerMs);
    Release(kComputed, Qt::LeftButton, 0, 500, 400);
    platform.timers.Advance(kMeasureClickTimerMs);
    Release(kComputed, Qt::LeftButton, kCtrlKey, 300, 400);
    // 200 × 200 pixels of 4 m: 0.64 km², 3.2 km round.
    EXPECT_EQ(form22->rsGraphicEdit1->Text(), u"0.640000");
    EXPECT_EQ(form22->Label3->text(), u"km");
    EXPECT_EQ(form22->rsGraphicEdit2->Text(), u"3200");
    EXPECT_TRUE(form22->rsGraphicEdit1->toolTip().startsWith(u"plocha:\n0.640000 km2\n64.0000 ha"));
    int red = 0;
    for (int x = 320; x < 480; ++x)
        red += Pixel2(x, 300) == QColor(255, 0, 0);
    EXPECT_GT(red, 10);  // the cross-hatch inside
    EXPECT_TRUE(form22->SpeedButton(29)->isEnabled());
    // A change of the view discards the result.
    form22->ZoomStepClick(-1);
    EXPECT_TRUE(form22->rsGraphicEdit1->Text().isEmpty());
    EXPECT_FALSE(mapTools.Views[kComputed].Drawn);
}

TEST_F(MouseToolsTest, TwoPointDistanceWithBearingBackFromTheSecondPoint)
{
    form22->SpeedButton(4)->click();
    EXPECT_EQ(form22->Label2->text(), u"zapnuto - 2 body");
    Press(kComputed, Qt::LeftButton, kLeftButton, 100, 300);  // a press does nothing while measuring
    Release(kComputed, Qt::LeftButton, 0, 100, 300);
    Release(kComputed, Qt::LeftButton, 0, 400, 300);  // 1200 m along the picture's rows
    EXPECT_EQ(form22->rsGraphicEdit1->Text(), u"1200");
    EXPECT_EQ(form22->Label3->text(), u"m");
    // Eastward on the picture: the bearing back from the second point, near west.
    EXPECT_TRUE(form22->rsGraphicEdit2->Text().startsWith(u"Z / 2")) << form22->rsGraphicEdit2->Text().toStdString();
}

TEST_F(MouseToolsTest, ReloadKeysFetchAnewAndF6Redraws)
{
    int before = fetches;
    QTest::keyClick(form22.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(fetches, before + 1);
    QTest::keyClick(form22.get(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(fetches, before + 2);
    QTest::keyClick(form22.get(), Qt::Key_F6);
    QTest::keyClick(form22.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fetches, before + 2);
}

// Ctrl + keypad +/− on the comparative map: the opacity in steps of 10 and
// the WMS dialog's track bar with it, so that its OK keeps the keyed value.
TEST_F(MouseToolsTest, OpacityKeysMoveTheComparativeTrackBar)
{
    ImageryWindows imagery;
    imagery.Install(*form22, *form29);
    // The web imagery stays out of the test: the counted base map again, no overlays.
    baseMapSource.Fetch = [this](int, const ViewGeometry&, QImage& picture) {
        ++fetches;
        picture.fill(QColor(250, 250, 240));
    };
    baseMapSource.Layers = {};
    ViewGeometry& view = mapState.ComputedView;
    view.MapType = 7;
    view.Zoom = 11;
    WmsSettings& w = wmsSettings;
    w.WmsComparativeOn = w.WmsDataShown = true;
    const auto key = [this](Qt::Key k) { QTest::keyClick(form22.get(), k, Qt::ControlModifier | Qt::KeypadModifier); };

    w.ComparativeVariant = 1;
    w.ThematicLayersOpacity = 100.0L;
    int before = fetches;
    key(Qt::Key_Plus);
    EXPECT_EQ(w.ThematicLayersOpacity, 90.0L);
    EXPECT_EQ(imagery.form36.TrackBar(2)->value(), 10);
    EXPECT_EQ(fetches, before + 1);

    w.ComparativeVariant = 2;
    w.CurrentOrthoOpacity = 95.0L;
    key(Qt::Key_Minus);
    EXPECT_EQ(w.CurrentOrthoOpacity, 100.0L);
    EXPECT_EQ(imagery.form36.TrackBar(3)->value(), 0);
    before = fetches;
    key(Qt::Key_Minus);  // at the end: nothing moves, nothing is drawn
    EXPECT_EQ(imagery.form36.TrackBar(3)->value(), 0);
    EXPECT_EQ(fetches, before);

    // The dialog's OK reads the track bars back into the same values.
    imagery.form36.Button1Click();
    EXPECT_EQ(w.ThematicLayersOpacity, 90.0L);
    EXPECT_EQ(w.CurrentOrthoOpacity, 100.0L);
}

TEST_F(MouseToolsTest, CtrlQSetsTheHomeView)
{
    form22->ZoomStepClick(1);
    const long double x = mapState.ComputedView.CentreX;
    QTest::keyClick(form22.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Nastaveno výchozí měřítko a výřez");
    form22->PanClick(PanDirection::North);
    form22->ZoomStepClick(1);
    form22->HomeClick();
    EXPECT_EQ(mapState.ComputedView.Zoom, 14);
    EXPECT_EQ(mapState.ComputedView.CentreX, x);
}

TEST_F(MouseToolsTest, HintOfAComputedPointAndTheReadoutInTheStatusBar)
{
    Move(kComputed, 0, 400, 302);
    const std::string& hint = form22->Image2->HintText();
    EXPECT_TRUE(hint.starts_with("vypočtený bod\rS-JTSK: Y=")) << hint;
    EXPECT_NE(hint.find("\rnadm. výška:  450.00\r"), std::string::npos) << "the height the point was computed with";
    EXPECT_EQ(form22->Image2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(form22->StatusPanel(0)->text().startsWith(u"        S-JTSK:  Y= "));
    EXPECT_TRUE(form22->StatusPanel(1)->text().startsWith(u"        WGS84: "));
    Move(kComputed, 0, 420, 302);
    EXPECT_TRUE(form22->Image2->HintText().empty());
    EXPECT_EQ(form22->Image2->cursor().shape(), Qt::ArrowCursor);
    Move(kComputed, kLeftButton, 400, 300);  // a button held: no hint
    EXPECT_TRUE(form22->Image2->HintText().empty());
}

// The hint of the computed point shows the point as it was computed: its own
// height and the WGS84 and ETRS-89 positions at that height, as the main
// window shows them.
TEST_F(MouseToolsTest, HintOfTheComputedPointShowsItsOwnHeightAndPosition)
{
    SetTextOf(form->FloatEdit13, "250");
    form->Button1Click();
    form->SpeedButton13Click();
    Move(kComputed, 0, 400, 302);
    const std::string& hint = form22->Image2->HintText();
    EXPECT_NE(hint.find("\rnadm. výška:  250.00\r"), std::string::npos) << hint;
    EXPECT_NE(hint.find("\rWGS84: " + TextOf(form->Edit21) + "  " + TextOf(form->Edit22) + "\r"), std::string::npos)
        << hint;
    EXPECT_NE(hint.find("\rETRS-89: " + conversion.DmsTexts[7] + "  " + conversion.DmsTexts[8]), std::string::npos)
        << hint;
    const QByteArray folder = qgetenv("ZX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        form22->show();
        QToolTip::showText(form22->Image2->mapToGlobal(QPoint(400, 302)), form22->Image2->toolTip(), form22->Image2);
        QApplication::processEvents();
        form22->screen()->grabWindow(0).save(QString::fromLocal8Bit(folder) + QStringLiteral("/computed_point_hint.png"));
    }
}

TEST_F(MouseToolsTest, ReadoutSystemsAreChosenByAClickOnTheStatusBar)
{
    TForm3 form3;
    TForm57 form57;
    InstallMapWindowDialogs(*form22, *form29, form3, form57);
    QTimer::singleShot(0, [&form57] {
        form57.ComboBox1->setCurrentIndex(2);  // "WGS84 - UTM"
        form57.ComboBox2->setCurrentIndex(3);  // "Krasovskij"
        form57.Button1Click();
    });
    form22->StatusBarClick(10);
    EXPECT_EQ(infoCoords.InfoPlaneSystem, 3);
    Move(kComputed, 0, 400, 300);
    EXPECT_TRUE(form22->StatusPanel(0)->text().startsWith(u"        UTM-WGS84:  Y= "));
    EXPECT_TRUE(form22->StatusPanel(0)->text().endsWith(u"33U"));
    EXPECT_TRUE(form22->StatusPanel(1)->text().startsWith(u"        Krasovskij: "));
}

TEST_F(MouseToolsTest, OverviewPickMovesTheCentreAndStornoKeepsIt)
{
    TForm3 form3;
    TForm57 form57;
    InstallMapWindowDialogs(*form22, *form29, form3, form57);
    ASSERT_TRUE(form22->SpeedButton(30)->isEnabled());
    const long double x0 = mapState.ComputedView.CentreX;
    QTimer::singleShot(0, [&form3] { form3.Button1Click(); });
    form22->SpeedButton(30)->click();
    EXPECT_EQ(mapState.ComputedView.CentreX, x0);
    EXPECT_EQ(form3.windowTitle(), u"Výběr nové polohy středu mapy");

    QTimer::singleShot(0, [&form3] {
        form3.ComboBox2->setCurrentIndex(2);
        form3.ComboBox2Change();
        form3.Image1MouseDown(300, 200);  // the middle of the republic
    });
    form22->SpeedButton(30)->click();
    EXPECT_NE(mapState.ComputedView.CentreX, x0);
    EXPECT_EQ(mapState.ComputedView.CentreX, orientationMap.OrientationPickX);
    EXPECT_EQ(mapState.ComputedView.Zoom, orientationMap.OrientationPickZoom);
}

class IdentSelectionTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        TransPoints& tp = transPoints;
        tp.TransIdentPoints = {{1043000.0L, 742000.0L, "střed", {}},
                               {1042000.0L, 741000.0L, "A", {}},
                               {1042100.0L, 741100.0L, "B", {}},
                               {1043500.0L, 742600.0L, "C", {}}};
        tp.TransIdentLastIndex = 3;
        tp.TransIdentSelection = {false, true, false, true};
        identList.IdentSelectionFromMap = true;
        identList.IdentListChanged = false;
        form22->Tools.ApplyIdentSelection = [] {};
        form22->ShowIdenticalPointsMap();
        ASSERT_TRUE(form22->SpeedButton(9)->isEnabled());
    }
    PixelPoint Screen(int k) const
    {
        const ScreenPoint s = transPoints.TransIdentPoints[static_cast<std::size_t>(k)].Screen;
        return {s.x, s.y};
    }
};

TEST_F(IdentSelectionTest, ClickRectangleAndCircleSetTheSelection)
{
    auto& selection = transPoints.TransIdentSelection;
    // A plain click on point B ticks it.
    const PixelPoint b = Screen(2);
    form22->PictureMouseDown(kIdent, Qt::LeftButton, kLeftButton, b.x + 2, b.y - 1);
    form22->PictureMouseUp(kIdent, Qt::LeftButton, 0, b.x + 2, b.y - 1);
    EXPECT_EQ(selection, (std::vector<bool>{false, true, true, true}));

    // A rectangle around A and B only, dragged up and left: C becomes unselected.
    const PixelPoint a = Screen(1);
    const PixelPoint from{std::max(a.x, b.x) + 5, std::max(a.y, b.y) + 5};
    const PixelPoint to{std::min(a.x, b.x) - 5, std::min(a.y, b.y) - 5};
    form22->PictureMouseDown(kIdent, Qt::LeftButton, kCtrlKey | kLeftButton, from.x, from.y);
    form22->PictureMouseMove(kIdent, kCtrlKey | kLeftButton, to.x, to.y);
    form22->PictureMouseUp(kIdent, Qt::LeftButton, kCtrlKey, to.x, to.y);
    EXPECT_EQ(selection, (std::vector<bool>{false, true, true, false}));

    // A circle around C alone.
    const PixelPoint c = Screen(3);
    form22->PictureMouseDown(kIdent, Qt::LeftButton, kAltKey | kLeftButton, c.x, c.y);
    form22->PictureMouseMove(kIdent, kAltKey | kLeftButton, c.x + 6, c.y);
    form22->PictureMouseUp(kIdent, Qt::LeftButton, kAltKey, c.x + 6, c.y);
    EXPECT_EQ(selection, (std::vector<bool>{false, false, false, true}));
}

TEST_F(MapWindowTest, WheelZoomsTheUserMapAndScrollsThePointListOnceCrossed)
{
    form29->ShowUserPointsMap();
    form29->show();
    form29->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form29.get()));
    ASSERT_TRUE(form29->WheelHook()->Installed());
    const int zoom = mapState.UserMap.Zoom;
    const auto wheel = [](QWidget* target, int delta) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(form29->Image1, 120);
    EXPECT_EQ(mapState.UserMap.Zoom, zoom + 1);
    wheel(form29->Image1, -120);
    EXPECT_EQ(mapState.UserMap.Zoom, zoom);
    QTest::mouseMove(form29->CheckListBox1->viewport(), QPoint(5, 5));
    EXPECT_FALSE(mapTools.MouseOverUserMap);
    wheel(form29->CheckListBox1->viewport(), 120);
    EXPECT_EQ(mapState.UserMap.Zoom, zoom);
    QTest::mouseMove(form29->Image1, QPoint(50, 50));
    wheel(form29->Image1, 120);
    EXPECT_EQ(mapState.UserMap.Zoom, zoom + 1);
    form29->close();
}

} // namespace
} // namespace zx::test
