#pragma once

// How the height that comes with a point is to be taken.  The main window
// takes it as its height settings say; a batch run as the file's format or
// the batch parameters say, without touching the main window's settings.

namespace zx {

struct HeightInput {
    bool Normal = true;   // a normal height in Bpv (or EVRS); false: an ellipsoidal height
    bool Evrs = false;    // the normal height is EVRS rather than Bpv
    bool EvrsNr = false;  // ... and EVRS-NR rather than EVRS 2007
    bool operator==(const HeightInput&) const = default;
};

// The height input of this moment: the settings' height flags, and while a
// batch run is under way its EVRS flags (zx::batchFlags) in place of the
// main window's.
HeightInput CurrentHeightInput();

} // namespace zx
