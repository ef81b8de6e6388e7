#pragma once

// What a surveyor sees of a window at its default size: every control inside
// its parent and its window, no control over another, none squeezed below
// the size it needs to show its text, every tab of every page control in
// reach of the mouse, the whole window on a small laptop screen, and its
// whole title in its title bar.

#include <QSize>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zx::test {

// The work area of a 1366 × 768 screen less its task bar.
inline constexpr QSize kWorkArea{1366, 728};
// A window's frame and title bar on the desktop around its client area.
inline constexpr QSize kWindowFrame{16, 39};

// The faults of the window as shown now, one text each; pages of page
// controls are visited in turn (each ends on the page it started on).
// `visit` runs once for every combination of pages looked at, after the
// check of it, with a short name of that state.
std::vector<std::string> WindowGeometryFaults(QWidget& window,
                                              const std::function<void(const std::string& state)>& visit = {});

} // namespace zx::test

namespace zx::test {

// The texts of the window a surveyor can read (title, captions, hints, list
// and table entries) that hold an English word of Qt's own defaults
// ("Folder", "Cancel", "Dec", …), each with where it stands.
std::vector<std::string> EnglishQtTexts(QWidget& window);

} // namespace zx::test

namespace zx::test {

// How the window's radio buttons keep their choice under real clicks: each
// button belongs to an exclusive button group; a click on a button checks it
// alone in its group and changes no other group, and a second click keeps it
// checked.  Every button that shows and is enabled (its pages brought
// forward) is clicked twice, then the group's earlier choice is clicked back.
// One text per fault.
std::vector<std::string> RadioGroupFaults(QWidget& window);

} // namespace zx::test

namespace zx::test {

// How the keyboard reaches the window's radio groups: a Tab into each group
// from the control before it, and a Shift+Tab from the control after it,
// stop once in the group, on its choice when that can take the focus, else on
// its first button that can; also after that button turned grey or hid and
// came back.  Every group is looked at with its page brought forward.
std::vector<std::string> RadioGroupTabFaults(QWidget& window);

} // namespace zx::test
