#pragma once

// The state base map ZM 1:200 000 to 1:10 000.  The 1:200 000 sheets are
// bounded by a fixed grid of S-JTSK nodes; each finer level is a quadrant of
// its parent, and a 1:10 000 sheet is one of the 5 × 5 parts of a 1:50 000
// sheet.  The level is the working kind (sheetState.SheetKind, 1..5) and the
// sheet the ZM designation state of sheetState.

#include <string>

namespace zx {

// Sets sheetState.SheetQuad (with midpoints) to the sheet of the designation
// state; false, with the quadrilateral untouched, for a 1:200 000 number that
// does not exist.
bool ZmSheetCorners();

// Fills sheetState.CurrentSheetEntry with the sheets of the working level that
// contain the S-JTSK point.
void FindZmSheets(long double X, long double Y);

// Appends the sheet of the designation state to CurrentSheetEntry when it
// contains the point (within 0.01 m of its sides).
void TestZmSheet(long double X, long double Y);

// An edge sheet of ZM 1:10 000 that is not published on its own: the code of
// the sheet that replaces it.  The replacement is cleared first.
bool FixZm10SheetCode(const std::string& code, std::string& replacement);

// A ZM 1:10 000 sheet inside a military training area.
bool IsZm10SheetInVvp(const std::string& code);

} // namespace zx
