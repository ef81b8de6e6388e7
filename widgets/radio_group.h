#pragma once

// Radio buttons that choose among each other and nothing else.  Qt's own
// exclusivity looks through every radio button under the buttons' parent
// widget, so two rows that share a panel let go of each other's choice and
// take each other's Tab stop.  A group of its own keeps one button checked (a
// click on it keeps it), gives the group one Tab stop, on the checked button
// or, while that one is grey or hidden or none is checked, on the first that
// can take the focus, also as buttons turn grey, usable, hidden or shown, and
// lets the arrow keys move the choice within the group.

#include <QList>

class QButtonGroup;
class QObject;
class QRadioButton;

namespace zx {

// The buttons as one exclusive group owned by `owner`.
QButtonGroup* RadioGroup(QObject* owner, const QList<QRadioButton*>& buttons);

} // namespace zx
