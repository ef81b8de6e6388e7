#pragma once

// The program's entry: module initialisation, every window created once with
// the main window first, then the message loop until the main window closes.

namespace zx {

int ProgramMain(int argc, char* argv[]);

} // namespace zx
