#pragma once

// Toolkit-free geometry of the collapsible and bitmap panels.

#include "widgets/graphic_controls_logic.h"

#include <vector>

namespace zx {

// Heights a collapsing panel passes through, in order, ending at
// headerHeight + 1: every pixel below 300 pixels of full height, only
// multiples of 4 from there up.  Expanding passes the same way back and ends
// at the full height.
std::vector<int> CollapseHeights(int fullHeight, int headerHeight);
std::vector<int> ExpandHeights(int fullHeight, int headerHeight);

enum TDisplay { diSimple, diAutosize, diTile, diScretch, diKeepAscpect, diCenter };

// Where a bitmap panel draws its picture (one rectangle; diTile repeats it
// from there in steps of the picture size).
IntRect BitmapPlacement(TDisplay display, int panelWidth, int panelHeight, int bitmapWidth, int bitmapHeight);

} // namespace zx
