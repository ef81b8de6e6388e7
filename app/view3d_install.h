#pragma once

// The 3D terrain view's place in the program: the main window's and the map
// windows' 3D buttons, the map pictures it drapes and the map views it
// follows and moves.

namespace zx {

class TForm1;
class TForm22;
class TForm29;
class TForm47;
struct MapDataWindows;

void InstallView3D(TForm1& form1, TForm22& form22, TForm29& form29, TForm47& form47);
// The view's labels through the label dialogs and its "Tisk" through the
// picture print preview.
void InstallView3DLabelsAndPrint(TForm47& form47, MapDataWindows& windows);

} // namespace zx
