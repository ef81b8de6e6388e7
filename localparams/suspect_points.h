#pragma once

// The search for database points whose position error Mxy or height
// deviation dNV exceeds a limit.

#include "core/ident_bin.h"

#include <string>
#include <vector>

namespace zx {

enum class SuspectMode { Mxy = 1, Height = 2, Both = 3 };

struct SuspectSearchEdits {
    std::string MxyLimitCm, HeightLimitCm;
};

struct SuspectLine {
    std::string Text;
    int Record = 0;  // 1-based record number in the database
};

struct SuspectList {
    std::string Title;
    std::vector<SuspectLine> Lines;
};

// Titles of the list: the longer ones after a search, the shorter on activation.
std::string SuspectTitle(SuspectMode mode, bool afterSearch);

// Empty limit edits get 10 (Mxy) and 20 (height), written back into `edits`;
// false with a Czech message when a limit does not read as a number.
bool ReadSuspectLimits(SuspectSearchEdits& edits, long double& mxyLimitCm, long double& heightLimitCm,
                       std::string& message);

// The listed points in file order: mode Mxy abs(Mxy) > the Mxy limit, mode
// Height abs(dNV·100) > the height limit, mode Both either.  Cancelled points
// only with showCancelled, marked " [Z]" (four blanks for a usable one).
// Each line: identifier, marker and the two values "%12.3f" (dNV in cm) in the
// order of the title.  Each line keeps its record, so that choosing it selects
// exactly that point whatever its identifier holds.
SuspectList FindSuspectPoints(const std::vector<IdentBinRecord>& records, SuspectMode mode, long double mxyLimitCm,
                              long double heightLimitCm, bool showCancelled);

} // namespace zx
