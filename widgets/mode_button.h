#pragma once

// A tool button that is down while the mode or the piece of work it starts is
// on.  Qt flips a checkable button before its click handler runs, so a click
// the handler refuses (another piece of work holds the program) would leave
// the button down with nothing running, and the next press would be taken for
// a stop.  Here a click, by mouse or keyboard, flips nothing: the code that
// starts and ends the work puts the button down and up.

#include <QToolButton>

namespace zx {

class TModeButton : public QToolButton {
public:
    explicit TModeButton(const QString& caption, QWidget* parent = nullptr) : QToolButton(parent)
    {
        setText(caption);
        setCheckable(true);
    }

protected:
    void nextCheckState() override {}
};

} // namespace zx
