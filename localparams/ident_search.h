#pragma once

// "Najít ID" of the identical-point editor: rows whose identifier contains
// the searched text, upper-cased both (Windows-1250 letters too).

#include "core/ident_bin.h"

#include <string>
#include <vector>

namespace zx {

struct IdentSearchState {
    std::string Text;   // as searched: a text beginning "000" loses its first character
    int LastHit = 0;    // row of the last hit, 0 none
    int NextStart = 1;  // row where a further search starts
};

// A first search for `text` from row 1; 0 when no row matches.
int FindFirstIdentRow(const std::vector<IdentBinRecord>& rows, const std::string& text, IdentSearchState& state);

// "hledat další" (F3): the same text from the row after the last hit; without
// a hit to the last row it wraps to row 1 and scans once more.  0 when no row matches.
int FindNextIdentRow(const std::vector<IdentBinRecord>& rows, IdentSearchState& state);

} // namespace zx
