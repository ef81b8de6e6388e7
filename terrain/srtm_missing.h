#pragma once

// Why the tools of the terrain grid are off: the text their grey controls'
// hints add.  Texts are Windows-1250.

#include <string>

namespace zx {

// For the program in `programDir` (with its trailing separator): the grid
// file is not there, or it is there but not of the one size the reader
// takes; either way the text names the file, its folder and where its
// layout is described.
std::string SrtmGridMissingReason(const std::string& programDir);

// Where the layout of a file beside the program is described.
inline constexpr const char* kFileLayoutInReadme = "Jeho formát popisuje soubor README.md programu.";

} // namespace zx
