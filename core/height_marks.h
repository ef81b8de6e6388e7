#pragma once

// Which heights of a converted point are approximate, marked "~" wherever
// they are shown or written: the main window, the printed protocol, every
// batch output and the single result.
//
// The heights go from the typed height to the other kind through CR2005.
// Where CR2005 does not cover the point a fixed difference stands in for it,
// so the heights derived from the typed one are approximate: the ellipsoidal
// heights (and the geocentric coordinates made with them) after a normal
// height was typed, the normal heights after an ellipsoidal one.  EGG97 and
// EGM2008 are only shown; a point outside them, or a build without them,
// takes nothing from the heights.

#include "core/height_input.h"

namespace zx {

struct HeightMarks {
    bool Ellipsoidal = false;  // ellipsoidal heights and geocentric coordinates
    bool Normal = false;       // the Bpv and EVRS-NR heights
};

HeightMarks HeightMarksOf(const HeightInput& input, long double quasigeoidCr2005);

// The marks of the point converted last (its height input and CR2005 value).
HeightMarks LastPointHeightMarks();

} // namespace zx
