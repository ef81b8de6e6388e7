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

// The WGS84 ellipsoidal height a whole ETRS89 -> WGS84 chain (output epoch)
// gave for an ETRS89 position (degrees) and height.
struct Wgs84HeightOfEtrs89 {
    long double latitude = 0.0L, longitude = 0.0L, etrs89Height = 0.0L;
    long double wgs84Height = 0.0L;
};

// Rule P: PointHeight and the four ellipsoidal heights from whichever was
// given, through QuasigeoidCr2005.  Where the ETRS89 position and height are
// those of `known`, to the bit, its WGS84 height is taken rather than computed
// again: the hub has run that chain for the WGS84 position already, and the
// height-only chain gives the same height.
void ApplyPointHeightsRuleP(const HeightInput& heights = CurrentHeightInput(),
                            const Wgs84HeightOfEtrs89* known = nullptr);

} // namespace zx
