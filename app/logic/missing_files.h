#pragma once

// Why a tool is off when an optional file beside the program is missing: the
// text its grey button's hint adds, naming the file, the folder it belongs in
// and where its layout is described.  Texts are Windows-1250.

#include <string>

namespace zx {

enum class ProgramFile { IdentBin, SrtmGrid };

// The reason a tool needing `file` is off, for the program in `programDir`
// (with its trailing separator): the file is not there, or (the terrain grid)
// it is there but not of the one size the reader takes.  Empty when the file
// is usable, as `present` says.
std::string MissingFileReason(ProgramFile file, bool present, const std::string& programDir);

} // namespace zx
