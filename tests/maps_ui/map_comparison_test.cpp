// The map comparison over the user map, with the user-point windows and the
// imagery dialogs installed as the program installs them: what the user can
// reach while it is open, and while "Auto" takes events between its steps.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/user_points_install.h"
#include "core/program_closing.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/ui/imagery_windows.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <tuple>

namespace zx::test {
namespace {

const QColor kComparisonBlue(0, 0, 255);
const QColor kFlagYellow(255, 255, 0);  // the registered points on map type 7

class MapComparisonTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ResetStates(wmsSettings, blendState, baseMapStore);
        windows = std::make_unique<UserPointWindows>();
        InstallUserPointWindows(*form, *form22, *form29, form34, *windows);
        imagery = std::make_unique<ImageryWindows>();
        const auto fetch = baseMapSource.Fetch;
        imagery->Install(*form22, *form29);
        // The fixture's base map, no web layers.
        baseMapSource.Fetch = fetch;
        baseMapSource.Layers = nullptr;

        // The user map opened from the main window, "III.VM" at zoom 15, one registered point.
        form->SpeedButton32Click();
        form29->show();
        form29->ComboBox1->setCurrentIndex(7);
        form29->ComboBox1Change();
        form29->ComboBox2->setCurrentIndex(15 - MinZoomByMapType[7]);
        form29->ComboBox2Change();
        ASSERT_EQ(mapState.UserMap.Zoom, 15);
        form29->NewPointUserMap(400, 300);
        windows->form30.Edit1->setText(QStringLiteral(u"Kříž"));
        windows->form30.Button1Click();
        windows->form30.Button2Click();
        ASSERT_EQ(userPointStore.UserPointCount, 1);

        blendState.ComparisonMapsLoaded = true;
        ASSERT_TRUE(form29->SpeedButton(29)->isEnabled());
        before = form29->Image1->Picture;
        ASSERT_EQ(before.pixelColor(400, 295), kFlagYellow) << "the point's flag";
    }
    void TearDown() override
    {
        platform.eventPump.onPass = {};
        imagery.reset();
        windows.reset();
        ResetStates(wmsSettings, blendState, baseMapStore);
        MapWindowTest::TearDown();
    }
    const QImage& Picture() const { return form29->Image1->Picture; }
    // Small pictures to compare keep the 26 blends of "Auto" quick; the
    // blend is then the size of these pictures.
    void OpenComparison(int width = 40, int height = 31)
    {
        baseMapStore.AdjustedUserMap = RasterImage(width, height, 255, 0, 0);
        baseMapStore.ComparisonMap = RasterImage(width, height, 0, 0, 255);
        baseMapStore.ComparisonOrthophoto = RasterImage(width, height, 0, 255, 0);
        QTest::mouseClick(form29->SpeedButton(29), Qt::LeftButton);
        ASSERT_TRUE(blendState.ComparisonOpen);
        ASSERT_TRUE(imagery->form59.isVisible());
    }

    TForm34 form34;
    std::unique_ptr<UserPointWindows> windows;
    std::unique_ptr<ImageryWindows> imagery;
    QImage before;
};

// While the comparison is open the map's controls do nothing; "Porovnání"
// pressed again does not take the blend as the picture to put back.
TEST_F(MapComparisonTest, TheMapsControlsDoNothingWhileTheComparisonIsOpen)
{
    // A distance measurement begun: its rubber band follows the pointer.
    QTest::mouseClick(form29->SpeedButton(15), Qt::LeftButton);
    QTest::mouseClick(form29->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_TRUE(mapTools.UserMeasure.RubberBandOn);
    before = Picture();
    OpenComparison(800, 620);
    TForm59& d = imagery->form59;
    d.TrackBar1->setValue(100);
    ASSERT_EQ(Picture().pixelColor(5, 5), kComparisonBlue);
    const QImage blend = Picture();
    QTest::mouseMove(form29->Image1, QPoint(300, 200));
    EXPECT_TRUE(Picture() == blend) << "no rubber band drawn over the blend";

    const std::tuple<const char*, QWidget*, QPoint> controls[] = {
        {"Porovnání map", form29->SpeedButton(29), QPoint(5, 5)},
        {"zvětšit mapu", form29->SpeedButton(1), QPoint(5, 5)},
        {"Uložit mapu", form29->SpeedButton(13), QPoint(5, 5)},
        {"Vynulovat body", form29->SpeedButton(10), QPoint(5, 5)},
        {"Zavřít", form29->Button1, QPoint(5, 5)},
        {"a click on the picture", form29->Image1, QPoint(200, 200)},
    };
    for (const auto& [name, control, at] : controls) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(control->isEnabled());
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(blendState.ComparisonOpen);
        EXPECT_EQ(mapState.UserMap.Zoom, 15);
        EXPECT_EQ(userPointStore.UserPointCount, 1);
        EXPECT_TRUE(form29->isVisible());
        EXPECT_FALSE(windows->form30.isVisible());
        EXPECT_TRUE(platform.fileDialog.shown.empty());
        EXPECT_TRUE(platform.messageBox.shown.empty());
        EXPECT_TRUE(Picture() == blend) << "the blend stays";
    }
    QTest::keyClick(form29->ComboBox2, Qt::Key_Up);
    EXPECT_EQ(mapState.UserMap.Zoom, 15);

    QTest::mouseClick(d.Button1, Qt::LeftButton);  // "Ukončit"
    EXPECT_FALSE(blendState.ComparisonOpen);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(Picture() == before) << "the picture as it was at the start";
    // The map's controls work again.
    QTest::mouseClick(form29->SpeedButton(1), Qt::LeftButton);
    EXPECT_EQ(mapState.UserMap.Zoom, 16);
}

// What the user reaches while "Auto" waits between its steps, pressed as
// the user presses it there: refused, or the comparison ended first.
TEST_F(MapComparisonTest, WhatAutoMeetsBetweenItsSteps)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        bool endsComparison;
    };
    const std::vector<Case> cases = {
        {"Auto again", [&] { QTest::mouseClick(imagery->form59.Button2, Qt::LeftButton); }, false},
        {"the map's Porovnání", [&] { QTest::mouseClick(form29->SpeedButton(29), Qt::LeftButton); }, false},
        {"the map's zoom", [&] { QTest::mouseClick(form29->SpeedButton(1), Qt::LeftButton); }, false},
        {"Ukončit", [&] { QTest::mouseClick(imagery->form59.Button1, Qt::LeftButton); }, true},
        // The close box: the map's own "Zavřít" is refused like its other controls.
        {"the map closed", [&] { form29->close(); }, true},
        // The search window or a point dialog redraws the map under the comparison.
        {"a redraw asked by another window", [&] { form29->RefreshUserMap(); }, true},
    };
    platform.messageBox.answers = {0};  // "Zavřít": the changed point may go
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!mapState.UserMapOpen) {
            form->SpeedButton32Click();
            form29->ComboBox2->setCurrentIndex(15 - MinZoomByMapType[7]);
            form29->ComboBox2Change();
            blendState.ComparisonMapsLoaded = true;
            before = Picture();
        }
        OpenComparison();
        TForm59& d = imagery->form59;
        const std::int64_t start = platform.clock.now;
        std::int64_t actedAt = 0;
        bool posted = false;
        // A few steps in, the user's action waits among the events the pause takes.
        platform.eventPump.onPass = [&] {
            if (!posted && platform.clock.now - start >= 600) {
                posted = true;
                QTimer::singleShot(0, form29.get(), [&] {
                    actedAt = platform.clock.now;
                    c.act();
                });
            }
            QCoreApplication::processEvents();
        };
        QTest::mouseClick(d.Button2, Qt::LeftButton);  // "Auto"
        platform.eventPump.onPass = {};
        ASSERT_NE(actedAt, 0);
        EXPECT_TRUE(d.Button2->isEnabled()) << "Auto can be pressed again afterwards";
        if (c.endsComparison) {
            EXPECT_FALSE(blendState.ComparisonOpen);
            EXPECT_FALSE(d.isVisible());
            EXPECT_LE(platform.clock.now - actedAt, 250) << "Auto stops at its next step";
            EXPECT_LT(d.TrackBar1->value(), 100);
        } else {
            EXPECT_TRUE(blendState.ComparisonOpen);
            EXPECT_EQ(d.TrackBar1->value(), 100);
            EXPECT_LT(platform.clock.now - start, 27 * 250) << "one run of Auto, not one inside another";
            EXPECT_EQ(mapState.UserMap.Zoom, 15);
            EXPECT_EQ(Picture().pixelColor(5, 5), kComparisonBlue);
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_FALSE(blendState.ComparisonOpen);
        }
        if (mapState.UserMapOpen) {
            EXPECT_TRUE(Picture() == before) << "the map as it was before the comparison";
        }
    }
}

// A run of "Auto" belongs to the comparison it was pressed in.  However that
// comparison ends during a pause, the run ends with it there and then; one
// opened again while the old run's pause would still go on starts at 0 with
// "Auto" free, and the old run touches nothing of it.
TEST_F(MapComparisonTest, AnAutoRunEndsWithItsComparison)
{
    ShowPragueInMap();  // the transformation map beside the user map
    ASSERT_TRUE(form22->isVisible());
    TForm59& d = imagery->form59;
    const auto shiftW = [&] {
        // Shows or hides the web data in both maps: the user map draws anew under the comparison.
        QTest::keyClick(form22->CheckBox1, Qt::Key_W, Qt::ShiftModifier);
    };
    struct Case {
        const char* name;
        std::function<void()> end;
        bool autoAtOnce;  // the new comparison's "Auto" pressed while the old run still pauses
    };
    const Case cases[] = {
        {"Ukončit", [&] { QTest::mouseClick(d.Button1, Qt::LeftButton); }, false},
        {"Esc in the comparison", [&] { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"the comparison's close box", [&] { d.close(); }, false},
        {"Shift+W in the transformation map", shiftW, false},
        {"Shift+W in the transformation map, then Auto at once", shiftW, true},
        {"the map's close box", [&] { form29->close(); }, false},
        {"the program closed", [&] { form->close(); }, false},  // the last: the program ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messageBox.answers = {0};  // "Zavřít", should the changed point be asked about
        OpenComparison();
        const std::int64_t start = platform.clock.now;
        std::int64_t doneAt = 0;  // when the user's actions during the pause were over
        QImage mapAtNewStart, newStart;
        bool posted = false;
        platform.eventPump.onPass = [&] {
            if (!posted && platform.clock.now - start >= 600) {
                posted = true;
                QTimer::singleShot(0, form29.get(), [&] {
                    c.end();
                    EXPECT_FALSE(blendState.ComparisonOpen);
                    EXPECT_TRUE(d.Button2->isEnabled()) << "Auto free once its comparison is over";
                    if (programLife.ProgramClosing) {
                        doneAt = platform.clock.now;
                        return;
                    }
                    if (!mapState.UserMapOpen) {  // "Uživ. body" opens the map again
                        form->SpeedButton32Click();
                        form29->ComboBox2->setCurrentIndex(15 - MinZoomByMapType[7]);
                        form29->ComboBox2Change();
                        blendState.ComparisonMapsLoaded = true;
                    }
                    mapAtNewStart = Picture();
                    OpenComparison();
                    EXPECT_EQ(d.TrackBar1->value(), 0);
                    EXPECT_TRUE(d.Button2->isEnabled()) << "the new comparison's Auto";
                    if (c.autoAtOnce) {
                        QTest::mouseClick(d.Button2, Qt::LeftButton);
                        EXPECT_EQ(d.TrackBar1->value(), 100) << "the new comparison's own run";
                        EXPECT_EQ(Picture().pixelColor(5, 5), kComparisonBlue);
                        QTest::keyClick(d.TrackBar1, Qt::Key_Home);
                        EXPECT_EQ(d.TrackBar1->value(), 0);
                    }
                    newStart = Picture();
                    doneAt = platform.clock.now;
                });
            }
            QCoreApplication::processEvents();
        };
        QTest::mouseClick(d.Button2, Qt::LeftButton);  // "Auto"
        ASSERT_NE(doneAt, 0);
        EXPECT_LT(platform.clock.now - doneAt, 10) << "the old run ended within the pause it was in";
        EXPECT_TRUE(d.Button2->isEnabled());
        if (programLife.ProgramClosing) {
            EXPECT_FALSE(blendState.ComparisonOpen);
            EXPECT_FALSE(d.isVisible());
            EXPECT_FALSE(form29->isVisible());
            continue;
        }
        ASSERT_TRUE(blendState.ComparisonOpen);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.TrackBar1->value(), 0) << "the old run moved nothing of the new comparison";
        EXPECT_TRUE(Picture() == newStart);

        // The new comparison's "Auto" runs its whole way.
        const std::int64_t ownStart = platform.clock.now;
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_GE(platform.clock.now - ownStart, 26 * 250);
        EXPECT_EQ(d.TrackBar1->value(), 100);
        EXPECT_EQ(Picture().pixelColor(5, 5), kComparisonBlue);
        EXPECT_TRUE(d.Button2->isEnabled());
        platform.eventPump.onPass = {};
        QTest::mouseClick(d.Button1, Qt::LeftButton);  // "Ukončit"
        EXPECT_FALSE(blendState.ComparisonOpen);
        EXPECT_TRUE(Picture() == mapAtNewStart) << "the map as the new comparison found it";
    }
}

// "Auto" run from the keyboard keeps the focus once it is free again: the
// next Space runs it again and does not end the comparison.
TEST_F(MapComparisonTest, AutoFromTheKeyboardKeepsTheFocusForTheNextRun)
{
    TForm59& d = imagery->form59;
    OpenComparison();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Button2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d.Button2);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(blendState.ComparisonOpen);
        EXPECT_EQ(d.TrackBar1->value(), 100);
        EXPECT_TRUE(d.Button2->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d.Button2) << "the focus left on \"Ukončit\"";
        QTest::keyClick(d.TrackBar1, Qt::Key_Home);
    }
}

// The comparison goes with the map it compares: the map opened again shows
// no comparison, and nothing of it reaches the new map.
TEST_F(MapComparisonTest, TheMapClosedDuringAutoOpensAgainWithoutTheComparison)
{
    OpenComparison();
    TForm59& d = imagery->form59;
    platform.messageBox.answers = {0};  // "Zavřít"
    std::int64_t closedAt = 0;
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    QTimer::singleShot(0, form29.get(), [&] {
        closedAt = platform.clock.now;
        form29->close();
    });
    QTest::mouseClick(d.Button2, Qt::LeftButton);  // "Auto"
    ASSERT_NE(closedAt, 0);
    EXPECT_FALSE(mapState.UserMapOpen);
    EXPECT_FALSE(blendState.ComparisonOpen);
    EXPECT_FALSE(d.isVisible());
    EXPECT_LE(platform.clock.now - closedAt, 250) << "Auto ended with the map";

    form->SpeedButton32Click();  // "Uživ. body"
    ASSERT_TRUE(form29->isVisible());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(userPointStore.UserPointCount, 0);
    const QImage reopened = Picture();
    EXPECT_NE(reopened.pixelColor(400, 295), kFlagYellow);
    d.Button1Click();  // "Ukončit"
    d.Button2Click();  // "Auto"
    EXPECT_TRUE(Picture() == reopened) << "nothing of the closed map painted into the new one";
    EXPECT_FALSE(blendState.ComparisonOpen);
}

} // namespace
} // namespace zx::test
