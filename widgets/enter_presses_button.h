#pragma once

// Enter (or the keypad's Enter) on a focused push or tool button presses it,
// as on the desktop the program was made for; Qt leaves Enter to the default
// button of a dialog and to nothing in a main window.  Installed once for the
// whole application; further calls do nothing.
namespace zx {

void InstallEnterPressesButtons();

} // namespace zx
