#pragma once

// The program's end as the handlers that wait see it.  The main window's
// close marks it; every wait that takes events (a web request, a progress
// window, a pause) ends when it sees the mark and starts nothing more, so
// that the message loop returns and the working folder is removed last.

namespace zx {

struct ProgramLife {
    bool ProgramClosing = false;
};

extern ProgramLife programLife;

} // namespace zx
