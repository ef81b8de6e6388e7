#pragma once

// The map windows' place in the program: the main window's tools that open
// them, and their hand-over of a clicked point back to the main window.

namespace zx {

class TForm1;
class TForm15;
class TForm22;
class TForm29;
class TForm60;
struct MapDataWindows;

void InstallMapWindows(TForm1& form1, TForm22& form22, TForm29& form29);
// The local-parameter window opens the identical points in the map window,
// which hands its selection back; the main window's and the map window's
// selection of the identical points around the computed points.
// The layer, label, name-style and display-centre dialogs and the picture
// print preview of the map windows and the horizon.
void InstallMapDataWindows(TForm1& form1, TForm22& form22, TForm29& form29, TForm60& form60, MapDataWindows& windows);
void InstallIdentMapLinks(TForm1& form1, TForm15& form15, TForm22& form22);

} // namespace zx
