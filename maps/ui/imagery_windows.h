#pragma once

// The dialogs of the background imagery, created once at start beside the
// map windows, and their installation as the map windows' tools.

#include "maps/ui/imagery_dialogs.h"
#include "maps/ui/wms_layer_dialog.h"

namespace zx {

class TForm22;
class TForm29;

struct ImageryWindows {
    TForm36 form36;
    TForm54 form54;
    TForm55 form55;
    TForm59 form59;

    // The web services behind the redraw, and the dialogs behind the buttons
    // of both map windows.
    void Install(TForm22& form22, TForm29& form29);
    // "Nastavení dat WMS" of the main window and of the map windows.
    void ShowWmsSettings() { form36.exec(); }
};

} // namespace zx
