#pragma once

// The terrain windows, created once with the program, and the entries
// through which the other windows reach them.

#include "terrain/ui/elevation_window.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/profile_caption_window.h"
#include "terrain/ui/profile_window.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/view3d_window.h"

namespace zx {

struct TerrainWindows {
    TForm40 form40;
    TForm51 form51;
    TForm49 form49{form51};
    TForm61 form61;
    TForm60 form60{form61};
    TForm47 form47{form61};

    // terrainEntries := these windows, and the platform's colour and font dialogs.
    void Install();
};

} // namespace zx
