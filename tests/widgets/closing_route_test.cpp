/*
 * Tests RouteClosingThrough, which sends a dialog's Esc key and close box through one closing
 * button. RoutedDialog builds a dialog with an edit box and that button, and counts each run of
 * the closing path. A parameterised table sets the way out, whether Esc takes the path, and
 * whether the button is enabled, disabled or hidden, then checks the count and whether the window
 * stays shown. Two more tests check a direct button click, and, in a separate process, that the
 * application's quit event closes a window whose button is disabled.
 */
#include "widgets/closing_route.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

namespace zx {
namespace {

enum class Way { Esc, CloseBox };
enum class ButtonState { Enabled, Disabled, Hidden };

// A dialog whose closing button counts its presses and closes it; Esc is
// pressed in its edit box, where the focus is.
struct RoutedDialog {
    QDialog window;
    // The edit and button are created without parents and become children of window when the
    // layout adds them, so window deletes them.
    QLineEdit* edit = new QLineEdit;
    QPushButton* button = new QPushButton(QStringLiteral("Zavřít"));
    int presses = 0;

    RoutedDialog(EscapeKey escape, ButtonState state)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        // The closing lambda captures this, so the RoutedDialog has to stay at one address while
        // its window can close.
        RouteClosingThrough(
            window, *button,
            [this] {
                ++presses;
                window.close();
            },
            escape);
        // The button's state is set after the route is wired, and the table expects a disabled or
        // hidden button to keep the window open.
        button->setEnabled(state != ButtonState::Disabled);
        button->setHidden(state == ButtonState::Hidden);
        window.show();
    }

    void Leave(Way way)
    {
        if (way == Way::Esc)
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            window.close();
        QCoreApplication::processEvents();  // the button is pressed once the close event is over
    }
};

struct RouteCase {
    const char* name;
    Way way;
    EscapeKey escape;
    ButtonState state;
    int presses;  // the closing path taken this often
    // True when the window is expected to be visible after Leave.
    bool staysOpen;
};

// Lets gtest print a parameter as its case name.
std::ostream& operator<<(std::ostream& out, const RouteCase& c) { return out << c.name; }

class ClosingRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ClosingRoute, EveryWayOutTakesTheButtonOrNothing)
{
    const RouteCase& c = GetParam();
    RoutedDialog dialog(c.escape, c.state);
    dialog.Leave(c.way);
    EXPECT_EQ(dialog.presses, c.presses);
    EXPECT_EQ(dialog.window.isVisible(), c.staysOpen);
}

constexpr auto kPath = EscapeKey::TakesClosingPath;
constexpr auto kIgnored = EscapeKey::Ignored;

// Each instance is named after its case, so the names must be unique valid test names. With Esc
// ignored the close box still takes the path once, so that setting affects only the key.
INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingRoute,
    ::testing::Values(RouteCase{"EscPressesTheButton", Way::Esc, kPath, ButtonState::Enabled, 1, false},
                      RouteCase{"CloseBoxPressesTheButton", Way::CloseBox, kPath, ButtonState::Enabled, 1, false},
                      RouteCase{"EscWhileTheButtonIsOff", Way::Esc, kPath, ButtonState::Disabled, 0, true},
                      RouteCase{"CloseBoxWhileTheButtonIsOff", Way::CloseBox, kPath, ButtonState::Disabled, 0, true},
                      RouteCase{"CloseBoxWhileTheButtonIsHidden", Way::CloseBox, kPath, ButtonState::Hidden, 0, true},
                      RouteCase{"EscIgnored", Way::Esc, kIgnored, ButtonState::Enabled, 0, true},
                      RouteCase{"CloseBoxWithEscIgnored", Way::CloseBox, kIgnored, ButtonState::Enabled, 1, false}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(ClosingRouteButton, ClosesOnceThroughItsOwnPath)
{
    RoutedDialog dialog(kPath, ButtonState::Enabled);
    // A direct click runs the route's handler once and closes the window.
    dialog.button->click();
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_FALSE(dialog.window.isVisible());
}

// The program's end closes every window as it is, even one whose button
// is off: a fresh process, since the end leaves the application ending.
TEST(ClosingRouteDeathTest, TheProgramsEndClosesEveryWindow)
{
    // The threadsafe style re-runs the test binary for the death statement instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block exits with 0 only if the quit event has hidden the window. _Exit skips destructors
    // and exit handlers, so the ending application's teardown cannot change the code.
    EXPECT_EXIT(
        {
            RoutedDialog dialog(kPath, ButtonState::Disabled);
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            std::_Exit(dialog.window.isVisible() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zx
