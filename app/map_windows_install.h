#pragma once

// The map windows' place in the program: the main window's tools that open
// them, and their hand-over of a clicked point back to the main window.

namespace zx {

class TForm1;
class TForm22;
class TForm29;

void InstallMapWindows(TForm1& form1, TForm22& form22, TForm29& form29);

} // namespace zx
