#pragma once

// Opening the 3D view for the picture of a map window (sources 0..2) or for
// the main window's point (source 3): the .3DV file or a new grid when the
// view's centre, zoom or request changed, and the reset of the view's
// parameters that a new grid brings.  The window renders and shows the view
// afterwards.

#include "terrain/terrain_grid_3d.h"

namespace zx {

struct View3DOpening {
    bool Ok = true;    // false only when a build or a file failed; a cancel is no failure
    bool Show = false; // the grid stands: render and show the window
    bool GridChanged = false;
    bool MapStylesAllowed = true;  // a map picture to drape: not for source 3 nor a local profile
};

View3DOpening Prepare3DView(int zoom, int source, int mapType, long double x, long double y, View3DRequest& request,
                            const Grid3DBuildHooks& hooks);

} // namespace zx
