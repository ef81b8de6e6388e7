#pragma once

// The four height-input flags of zx::settings set together for one of the
// five height types the user chooses (1 Bpv, 2 ellipsoidal on the ellipsoid
// of each system, 3 ellipsoidal WGS84 for all systems, 4 EVRS-NR, 5 EVRS 2007).
// The height-type switch of the windows and the batch readers go through it.

namespace zx {

// Types 1, 4 and 5 leave EllipsoidalPerSystem as it is (the options window
// keeps its check box), types 2 and 3 leave EvrsNrHeightInput.  Any other
// type changes nothing and gives false.
bool SetHeightInputFlags(int heightType);

} // namespace zx
