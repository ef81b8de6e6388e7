#pragma once

// The user's points in the program: the point definition dialog, the points
// table, the point file loading and saving, the data layers drawn on the
// user map, and the small coordinate and note windows.

#include "mapdata/ui/basic_layer_files.h"
#include "mapdata/ui/point_dialog.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/point_windows.h"

namespace zx {

class TForm1;
class TForm22;
class TForm29;
class TForm34;

struct UserPointWindows {
    TForm23 form23;
    TForm25 form25;
    TForm30 form30;
    TForm31 form31;
    BasicLayerFiles files;
};

void InstallUserPointWindows(TForm1& form1, TForm22& form22, TForm29& form29, TForm34& form34,
                             UserPointWindows& windows);

} // namespace zx
