#pragma once

// The triangulation sheets of the two cadastral systems, compiled in from the
// text files beside this header (README.md gives the layout).  A sheet whose
// corners are not supplied keeps its name, so designations can still be
// recognised, but it has no frame.

#include <span>

namespace zx::models {

struct CadastralSheetRecord {
    const char* Name;  // e.g. VS-I-04
    bool HasCorners;
    // S-JTSK metres, in the order south-west, north-west, north-east, south-east.
    long double CornerY[4];
    long double CornerX[4];
};

std::span<const CadastralSheetRecord> GusterbergSheetRecords();   // 1017 sheets
std::span<const CadastralSheetRecord> SvatyStepanSheetRecords();  // 569 sheets

} // namespace zx::models
