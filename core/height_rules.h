#pragma once

// The height rules the conversion hub applies at fixed steps.  They read and
// write the heights and positions of zx::conversion (positions in degrees)
// and take the height input of the point as a parameter (the settings' by
// default).
// Where the quasigeoid has no value (999999) a fixed 45 m stands in for it.

#include "core/height_input.h"

namespace zx {

// Rule W: the working height for the datum steps: the normal height, or the
// ellipsoidal height less the rough geoid; outside 100..2000 m DefaultHeight.
long double WorkingHeightRuleW(const HeightInput& heights = CurrentHeightInput());

// Rule E: an EVRS input height becomes the Bpv PointHeight (at the ETRS89 position).
void ApplyEvrsInputRuleE(const HeightInput& heights = CurrentHeightInput());

// Rule S: an ellipsoidal height typed with a map-sheet position on the
// ellipsoid CurrentInput.Value1 names (1 Bessel, 2 Krasovskij, 3 WGS84, 4 GRS80).
void ApplyMapSheetHeightRuleS(const HeightInput& heights = CurrentHeightInput());

// Rule P: PointHeight and the four ellipsoidal heights from whichever was
// given, through QuasigeoidCr2005.
void ApplyPointHeightsRuleP(const HeightInput& heights = CurrentHeightInput());

} // namespace zx
