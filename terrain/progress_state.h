#pragma once

// The cancel flag of the progress window: its "Storno" button sets it, the
// long computations (the horizon, the 3D terrain grid) test it after each
// unit of work.  One program-wide instance; a test resets it by assigning
// ProgressState{}.

namespace zx {

struct ProgressState {
    bool ProgressCancel = false;
    // A piece of work that takes events while it waits is running: the
    // contour analysis, a 3D build, the horizon.  They share the progress
    // window, its cancel flag, the stop flag and the one abortable GET, so a
    // second one started from those events would run inside the first and
    // spoil it; its start is refused while this is set.
    bool WorkRunning = false;
    bool operator==(const ProgressState&) const = default;
};

extern ProgressState progress;

// Holds WorkRunning for the scope of one piece of work.  Taken() is false
// when another one already runs: the caller then starts nothing, quietly,
// since the user sees the running work (its progress or its window) and
// can stop it.
class WaitingWork {
public:
    WaitingWork() : taken_(!progress.WorkRunning) { progress.WorkRunning = true; }
    ~WaitingWork()
    {
        if (taken_)
            progress.WorkRunning = false;
    }
    WaitingWork(const WaitingWork&) = delete;
    WaitingWork& operator=(const WaitingWork&) = delete;

    bool Taken() const { return taken_; }

private:
    bool taken_;
};

} // namespace zx
