#pragma once

// The dialogs of the user's layers, labels, name style and display centre and
// the picture print preview, created once with the program.

#include "mapdata/ui/data_layer_dialog.h"
#include "mapdata/ui/display_centre_dialog.h"
#include "mapdata/ui/label_entry_dialog.h"
#include "mapdata/ui/label_list_window.h"
#include "mapdata/ui/picture_preview_window.h"
#include "mapdata/ui/point_name_style_dialog.h"

namespace zx {

struct MapDataWindows {
    // The preview prints on printer (not owned); null: the system's printer.
    explicit MapDataWindows(PrinterDevice* printer = nullptr) : form41(printer) {}

    TForm28 form28;
    TForm39 form39;
    TForm48 form48;
    TForm38 form38;
    TForm41 form41;
    TForm43 form43;
    TForm46 form46;
    TForm56 form56;
};

} // namespace zx
