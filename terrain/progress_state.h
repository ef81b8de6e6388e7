#pragma once

// The cancel flag of the progress window: its "Storno" button sets it, the
// long computations (the horizon, the 3D terrain grid) test it after each
// unit of work.  One program-wide instance; a test resets it by assigning
// ProgressState{}.

namespace zx {

struct ProgressState {
    bool ProgressCancel = false;
};

extern ProgressState progress;

} // namespace zx
