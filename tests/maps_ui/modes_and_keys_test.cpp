// The mode buttons of both map windows show whether their mode is on; the
// keys reach the window whatever control has the focus; the read-out follows
// a wheel zoom under a resting pointer.
#include "tests/maps_ui/map_window_fixture.h"

#include "platform/qt/wheel_hook.h"
#include "widgets/float_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <string>

namespace zx::test {
namespace {

struct ModeButtons {
    const char* window;
    int distance, area, elevation;
};

void PrintTo(const ModeButtons& b, std::ostream* os) { *os << b.window; }

class ModeButtonsTest : public MapWindowTest, public ::testing::WithParamInterface<ModeButtons> {
protected:
    TMapWindowBase& Window()
    {
        if (std::string(GetParam().window) == "TForm29") {
            form29->ShowUserPointsMap();
            return *form29;
        }
        ShowPragueInMap();
        return *form22;
    }
};

// Each mode button is down exactly while its mode is on, and the others are up.
TEST_P(ModeButtonsTest, ModeButtonIsDownWhileItsModeIsOn)
{
    environment.SrtmPresent = true;
    terrainEntries.ShowElevationAnalysis = [](long double, long double) {};
    TMapWindowBase& window = Window();
    const ModeButtons& b = GetParam();
    const auto down = [&] {
        return std::array{window.SpeedButton(b.distance)->isChecked(), window.SpeedButton(b.area)->isChecked(),
                          window.SpeedButton(b.elevation)->isChecked()};
    };
    using Down = std::array<bool, 3>;
    EXPECT_EQ(down(), (Down{false, false, false}));
    window.SpeedButton(b.distance)->click();
    EXPECT_EQ(down(), (Down{true, false, false}));
    window.SpeedButton(b.distance)->click();
    EXPECT_EQ(down(), (Down{false, false, false}));
    window.SpeedButton(b.area)->click();
    EXPECT_EQ(down(), (Down{false, true, false}));
    window.Refresh();  // a refresh ends the measurement, not the tool
    EXPECT_EQ(down(), (Down{false, true, false}));
    window.SpeedButton(b.area)->click();
    EXPECT_EQ(down(), (Down{false, false, false}));
    window.SpeedButton(b.elevation)->click();
    EXPECT_EQ(down(), (Down{false, false, true}));
    window.SpeedButton(b.elevation)->click();
    EXPECT_EQ(down(), (Down{false, false, false}));

    // Closed with the elevation mode on, the window opens again with it off.
    window.show();
    window.SpeedButton(b.elevation)->click();
    window.close();
    Window();
    EXPECT_EQ(down(), (Down{false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(MapWindows, ModeButtonsTest,
                         ::testing::Values(ModeButtons{"TForm29", 15, 27, 20}, ModeButtons{"TForm22", 4, 29, 20}),
                         [](const ::testing::TestParamInfo<ModeButtons>& info) { return std::string(info.param.window); });

class UserMapKeysTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        form29->ShowUserPointsMap();
        form29->show();
        form29->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form29.get()));
        mapState.UserMap.Zoom = 10;
        form29->RefreshUserMap();
    }
    void TearDown() override
    {
        form29->close();
        MapWindowTest::TearDown();
    }
};

// An arrow is the focused control's: the caret of "posun" moves, "Typ mapy"
// steps the map type, the point list its row.  Only then the user map gives
// its zoom list the focus, without stepping the zoom, and the next arrow
// steps the zoom there; the transformation map leaves the focus in place.
TEST_F(MapWindowTest, ArrowKeysActOnTheFocusedControlFirst)
{
    const auto open = [this](bool userMap) -> TMapWindowBase& {
        TMapWindowBase* window = form22.get();
        if (userMap) {
            form29->ShowUserPointsMap();
            form29->ShowPointUserMap(700000.0L, 1050000.0L);
            for (const char* name : {"první", "druhý", "třetí"})
                AddUserPoint(userPointStore, PointAt(1050000, 700000, name));
            form29->FillPointList();
            form29->CheckListBox1->setCurrentRow(0);
            mapState.UserMap.Zoom = 10;  // within every type's levels, one step either way
            form29->RefreshUserMap();
            window = form29.get();
        } else {
            ShowPragueInMap();
        }
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    };
    const auto edit = [](TMapWindowBase& w) -> QWidget* { return w.FloatEdit1; };
    const auto caret = [](TMapWindowBase& w) { return w.FloatEdit1->cursorPosition(); };
    const auto typeList = [](TMapWindowBase& w) -> QWidget* { return w.ComboBox1; };
    const auto type = [](TMapWindowBase& w) { return w.ActiveView().MapType; };
    const struct {
        const char* name;
        bool userMap;
        Qt::Key key;
        std::function<QWidget*(TMapWindowBase&)> control;
        std::function<int(TMapWindowBase&)> state;  // what the key changes in the control
        int step;
    } cases[] = {
        // The cases of a window together: it opens once for them.
        {"Left in posun", true, Qt::Key_Left, edit, caret, -1},
        {"Down on Typ mapy", true, Qt::Key_Down, typeList, type, 1},
        {"Down in the point list", true, Qt::Key_Down,
         [](TMapWindowBase& w) -> QWidget* { return static_cast<TForm29&>(w).CheckListBox1; },
         [](TMapWindowBase& w) { return static_cast<TForm29&>(w).CheckListBox1->currentRow(); }, 1},
        {"Left in posun", false, Qt::Key_Left, edit, caret, -1},
        {"Up on Typ mapy", false, Qt::Key_Up, typeList, type, -1},
    };
    TMapWindowBase* window = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.userMap ? " on the user map" : " on the transformation map"));
        if (!window || (window == form29.get()) != c.userMap) {
            if (window)
                window->close();
            window = &open(c.userMap);
        }
        window->FloatEdit1->setText(QStringLiteral("12.5"));
        window->FloatEdit1->setCursorPosition(4);
        QWidget* control = c.control(*window);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        ViewGeometry& view = window->ActiveView();
        const int zoom = view.Zoom;
        const int before = c.state(*window);
        QTest::keyClick(control, c.key);
        EXPECT_EQ(c.state(*window), before + c.step);
        EXPECT_EQ(view.Zoom, zoom);
        EXPECT_EQ(window->ComboBox2->currentText(), QString::number(zoom));
        EXPECT_EQ(window->FloatEdit1->text(), QStringLiteral("12.5"));
        if (c.userMap) {
            EXPECT_EQ(QApplication::focusWidget(), window->ComboBox2);
            // There every arrow steps the zoom, left and right as up and down.
            QTest::keyClick(window->ComboBox2, Qt::Key_Down);
            EXPECT_EQ(view.Zoom, zoom + 1);
            QTest::keyClick(window->ComboBox2, Qt::Key_Left);
            EXPECT_EQ(view.Zoom, zoom);
            EXPECT_EQ(QApplication::focusWidget(), window->ComboBox2);
            EXPECT_EQ(c.state(*window), before + c.step);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), control);
        }
    }
    window->close();
}

// Plus and minus, of the keypad or not, have no row of their own: they give
// the zoom list the focus and change no view.
TEST_F(UserMapKeysTest, PlusAndMinusOnlyMoveTheFocusToTheZoomList)
{
    const int before = fetches, zoom = mapState.UserMap.Zoom;
    for (Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus}) {
            form29->CheckBox2->setFocus();
            QTest::keyClick(form29->CheckBox2, key, pad);
            EXPECT_EQ(QApplication::focusWidget(), form29->ComboBox2);
        }
    }
    EXPECT_EQ(mapState.UserMap.Zoom, zoom);
    EXPECT_EQ(fetches, before);
}

// Ctrl with keypad + changes the comparative layer's opacity from any control
// of the map window, here its pan distance.
TEST_F(MapWindowTest, OpacityKeyWorksWithTheFocusInAnEdit)
{
    ShowPragueInMap();
    ViewGeometry& view = mapState.ComputedView;
    view.MapType = 7;
    view.Zoom = 11;
    WmsSettings& w = wmsSettings;
    w.WmsComparativeOn = w.WmsDataShown = true;
    w.ComparativeVariant = 1;
    w.ThematicLayersOpacity = 100.0L;
    form22->FloatEdit1->setFocus();
    QTest::keyClick(form22->FloatEdit1, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.ThematicLayersOpacity, 90.0L);
}

// The wheel zooms under a resting pointer: the read-out shows the point now
// under it, as a movement to the same pixel would.
TEST_F(MapWindowTest, ReadoutFollowsTheWheelZoomUnderARestingPointer)
{
    const auto wheel = [](QWidget* target, QPoint at, int delta) {
        QWheelEvent event(at, target->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // Off the centre (which zooms in place), inside the republic.
    QPoint at(300, 250);
    {
        form29->ShowUserPointsMap();
        form29->show();
        form29->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form29.get()));
        QTest::mouseMove(form29->Image1, at);
        const QString before = form29->StatusPanel(1)->text();
        ASSERT_FALSE(before.isEmpty());
        wheel(form29->Image1, at, 120);
        const QString after = form29->StatusPanel(1)->text();
        EXPECT_NE(after, before);
        form29->PictureMouseMove(kUserMapSource, 0, at.x(), at.y());
        EXPECT_EQ(form29->StatusPanel(1)->text(), after);
        form29->close();
    }
    at = QPoint(100, 80);
    {
        ShowPragueInMap();
        form22->show();
        form22->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form22.get()));
        form22->PictureMouseMove(kComputedViewSource, 0, at.x(), at.y());
        const QString before = form22->StatusPanel(0)->text();
        wheel(form22->Image2, at, -120);
        const QString after = form22->StatusPanel(0)->text();
        EXPECT_NE(after, before);
        form22->PictureMouseMove(kComputedViewSource, 0, at.x(), at.y());
        EXPECT_EQ(form22->StatusPanel(0)->text(), after);
        form22->close();
    }
}

// The count of a loaded file beside the read-out squeezes no coordinate:
// both read-out panels show their whole text.
TEST_F(MapWindowTest, ReadoutPanelsKeepTheirWholeTextBesideALoadedFile)
{
    form29->ShowUserPointsMap();
    form29->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form29.get()));
    form29->SetUserMapCaption("Prostorová definice uživatelských bodů - soubor /home/geodet/zakázky/body.gpx");
    form29->SetLoadedFileStatus("      načteno 11 z 11");
    for (const QPoint at : {QPoint(300, 250), QPoint(420, 310)}) {
        form29->PictureMouseMove(kUserMapSource, 0, at.x(), at.y());
        QApplication::processEvents();
        for (int panel : {1, 2}) {
            const QLabel* label = form29->StatusPanel(panel);
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
    form29->close();
}

} // namespace
} // namespace zx::test
