#pragma once

// Military topographic sheets (TOPO) on S-42 (kinds 7-9, 17-21) and on WGS84
// (kinds 29-31), bounded by meridians and parallels.

namespace zx {

// Fill sheetState.CurrentSheetEntry with the sheets of the working kind that
// contain the S-JTSK point.
void FindTopoS42Sheets(long double X, long double Y);
void FindTopoWgsSheets(long double X, long double Y);

} // namespace zx
