#pragma once

// A radio button acts when a click (mouse, Space or arrow key) changes the
// choice to it, as on the desktop the program was made for.  Qt reports a
// click on the button already checked as well; a handler that sets the choice
// up (fills a part list, shows a stored text) would then undo what the user
// did since.  Setting the button checked from code does not act either.

#include <functional>

class QObject;
class QRadioButton;

namespace zx {

void OnRadioChosen(QRadioButton* button, QObject* context, std::function<void()> chosen);

} // namespace zx
