#pragma once

// A window whose closing button carries steps (a timer stopped, a mode of
// another window ended, a flag cleared) must not be left past them.  The
// route makes every other way out of a shown window press that button:
// Esc at once, the caption's close box, Alt+F4 and a window manager's close
// as soon as their close event is over.  While
// the button is disabled or hidden those ways do nothing and the window
// stays.  When the program ends, every window closes as it is: no route
// holds the program open.

#include <functional>

class QAbstractButton;
class QWidget;

namespace zx {

enum class EscapeKey {
    TakesClosingPath,  // Esc presses the button, as it would close a dialog
    Ignored,           // Esc does nothing: the window is left only through its button
};

// Connects the button to the closing path and installs the route for the
// window's lifetime.  The path may close the window (close(), hide(),
// done()); a close from within it passes.  Code that wants the window
// left its way clicks the button rather than calling the path itself.
void RouteClosingThrough(QWidget& window, QAbstractButton& button, std::function<void()> closingPath,
                         EscapeKey escape = EscapeKey::TakesClosingPath);

} // namespace zx
