// One key press, one click: a map window acts on it once, also when it opens
// a box while handling it and the user answers the box (and lets go of the
// key) before Qt has offered the event to the window's other widgets.
#include "tests/maps_ui/map_window_fixture.h"

#include "app/info_coord_window.h"
#include "app/orientation_window.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace zx::test {
namespace {

// Texts as UTF-8, which failure messages show as text.
std::string Utf8(QStringView text)
{
    return text.toString().toStdString();
}

// Answers every modal window while it lives, as a user at the keyboard does:
// a message box by Enter (its OK), a dialog by Esc.  Keeps the text of each
// box and the caption of each dialog, in the order they came up.
class ModalAnswers {
public:
    ModalAnswers()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen.push_back(Utf8(box ? box->text() : modal->windowTitle()));
            QTest::keyClick(modal, box ? Qt::Key_Return : Qt::Key_Escape);
        });
        timer_.start(0);
    }
    std::vector<std::string> seen;

private:
    QTimer timer_;
};

class EventsActOnceTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        platform::services.messageBox = &realBox;
    }
    void TearDown() override
    {
        platform::services.messageBox = &platform.messageBox;
        MapWindowTest::TearDown();
    }

    // The window opened, in front, with the focus on a control of its panel.
    TMapWindowBase& Open(bool userMap)
    {
        TMapWindowBase* window = form22.get();
        if (userMap) {
            form29->ShowUserPointsMap();
            window = form29.get();
        } else {
            ShowPragueInMap();
        }
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        window->CheckBox1->setFocus();
        return *window;
    }
    // A key pressed and let go where the keyboard sends it: the focused
    // control of the window, which is in front again once a box has gone.
    static void Press(TMapWindowBase& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_NE(focused, &window);
        ASSERT_EQ(focused->window(), &window);
        QTest::keyClick(focused, key, modifiers);
    }

    platform::QtMessageBox realBox;
};

MeasurementState& MeasureOf(bool userMap)
{
    return userMap ? mapTools.UserMeasure : mapTools.TransMeasure;
}

ViewGeometry& ViewOf(bool userMap)
{
    return userMap ? mapState.UserMap : mapState.ComputedView;
}

// Ctrl+M flips the route mode once per press with its one box; the next
// press flips it back with the other box.
TEST_F(EventsActOnceTest, CtrlMFlipsTheRouteModeOncePerPress)
{
    for (const bool userMap : {true, false}) {
        SCOPED_TRACE(userMap ? "user map" : "transformation map");
        TMapWindowBase& window = Open(userMap);
        ModalAnswers answers;
        Press(window, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(MeasureOf(userMap).RouteMode);
        EXPECT_EQ(answers.seen, std::vector<std::string>{Utf8(u"Nastaven režim měření trasy")});
        Press(window, Qt::Key_M, Qt::ControlModifier);
        EXPECT_FALSE(MeasureOf(userMap).RouteMode);
        EXPECT_EQ(answers.seen, (std::vector<std::string>{Utf8(u"Nastaven režim měření trasy"),
                                                          Utf8(u"Nastaven režim měření mezi 2 body")}));
        window.close();
    }
}

// Every key that opens a box or switches something acts once per press.
TEST_F(EventsActOnceTest, KeysThatOpenABoxOrSwitchActOncePerPress)
{
    const struct {
        const char* name;
        bool userMap;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> before;
        std::vector<std::string> boxes;
        std::function<bool()> done;  // the one action's result, which a second one would undo or repeat
    } cases[] = {
        {"Ctrl+M", true, Qt::Key_M, Qt::ControlModifier, [] {}, {Utf8(u"Nastaven režim měření trasy")},
         [] { return mapTools.UserMeasure.RouteMode; }},
        {"Ctrl+M", false, Qt::Key_M, Qt::ControlModifier, [] {}, {Utf8(u"Nastaven režim měření trasy")},
         [] { return mapTools.TransMeasure.RouteMode; }},
        {"Ctrl+Q", true, Qt::Key_Q, Qt::ControlModifier, [] { mapState.UserMap.HomeZoom = 9; },
         {Utf8(u"Nastaveno výchozí měřítko a výřez")},
         [] { return mapState.UserMap.HomeZoom == mapState.UserMap.Zoom; }},
        {"Ctrl+Q", false, Qt::Key_Q, Qt::ControlModifier, [] { mapState.ComputedView.HomeZoom = 9; },
         {Utf8(u"Nastaveno výchozí měřítko a výřez")},
         [] { return mapState.ComputedView.HomeZoom == mapState.ComputedView.Zoom; }},
        {"Ctrl+U while measuring", true, Qt::Key_U, Qt::ControlModifier,
         [] {
             blendState.HistPictureReady = true;
             mapTools.UserMeasure.MeasuringOn = true;
         },
         {Utf8(u"Funkci nelze použít v režimu měření")}, [] { return !mapTools.Lens.LensPolygonMode; }},
        {"Ctrl+X", true, Qt::Key_X, Qt::ControlModifier, [] {}, {},
         [] { return SearchMarkOf(mapState, kUserMapSource).Hidden; }},
        {"Ctrl+X", false, Qt::Key_X, Qt::ControlModifier, [] {}, {},
         [] { return SearchMarkOf(mapState, kComputedViewSource).Hidden; }},
        {"Shift+W", true, Qt::Key_W, Qt::ShiftModifier, [] { wmsSettings.WmsDataShown = true; }, {},
         [] { return !wmsSettings.WmsDataShown; }},
        {"Shift+W", false, Qt::Key_W, Qt::ShiftModifier, [] { wmsSettings.WmsDataShown = true; }, {},
         [] { return !wmsSettings.WmsDataShown; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.userMap ? " on the user map" : " on the transformation map"));
        TMapWindowBase& window = Open(c.userMap);
        c.before();
        ModalAnswers answers;
        Press(window, c.key, c.modifiers);
        EXPECT_EQ(answers.seen, c.boxes);
        EXPECT_TRUE(c.done());
        window.close();
    }
}

// A notch of the wheel over a control of the window zooms the map one step,
// though Qt would offer the notch to each parent of the control in turn.
TEST_F(EventsActOnceTest, ANotchOfTheWheelZoomsOneStep)
{
    for (const bool userMap : {true, false}) {
        SCOPED_TRACE(userMap ? "user map" : "transformation map");
        TMapWindowBase& window = Open(userMap);
        const int zoom = ViewOf(userMap).Zoom;
        QWidget* under = window.CheckBox1;
        const QPoint at = under->rect().center();
        QWheelEvent notch(at, under->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&notch);  // as from the desktop: offered to the parents too
        QApplication::instance()->notify(under, &notch);
        EXPECT_EQ(ViewOf(userMap).Zoom, zoom + 1);
        window.close();
    }
}

// One click on a panel of the read-out opens the choice of its systems once;
// the other panels open nothing.
TEST_F(EventsActOnceTest, AClickOnTheReadoutOpensTheChoiceOnce)
{
    TForm3 form3;
    TForm57 form57;
    InstallMapWindowDialogs(*form22, *form29, form3, form57);
    const std::string choice = Utf8(form57.windowTitle());
    const struct {
        bool userMap;
        int panel;
        bool opens;
    } cases[] = {{true, 0, false}, {true, 1, true}, {true, 2, true}, {true, 3, false},
                 {false, 0, true}, {false, 1, true}, {false, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.userMap ? "user map" : "transformation map") + ", panel " +
                     std::to_string(c.panel));
        TMapWindowBase& window = Open(c.userMap);
        ModalAnswers answers;
        QTest::mouseClick(window.StatusPanel(c.panel), Qt::LeftButton);
        EXPECT_EQ(answers.seen, c.opens ? std::vector<std::string>{choice} : std::vector<std::string>{});
        window.close();
    }
}

} // namespace
} // namespace zx::test
