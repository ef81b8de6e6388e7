#pragma once

// The folders of the user's machine that the start-up chooses: the working
// folder of the downloads and the home folder where the file dialogs of the
// user's files start.

#include <string>

namespace zx {

struct WorkFolders {
    // TempMap beside the program, or in the user's cache folder where the
    // program's folder cannot be written; empty until the start-up chose it
    // (then ProgramDir/TempMap).
    std::string TempMapDir;
    // The user's home folder; empty lets a dialog choose.
    std::string HomeDir;
    bool operator==(const WorkFolders&) const = default;
};

extern WorkFolders workFolders;

} // namespace zx
