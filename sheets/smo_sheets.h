#pragma once

// SMO-5 sheets 1:5000: rectangles of 2.5 km × 2 km, 10 × 10 in each town block
// of the active town table.

namespace zx {

// Sets sheetState.SheetQuad, with midpoints and centre, to the sheet
// (SmoColumn, SmoRow) of block `town` (1..202) of the active table.
void SmoSheetCorners(int town);

// Fills sheetState.CurrentSheetEntry with the SMO-5 sheets that contain the
// S-JTSK point, edges included, in the order town, column, row.
void FindSmoSheet(long double X, long double Y);

// Makes the federal (true) or Czech (false) names and origins active.
void SelectSheetTownTable(bool federal);

} // namespace zx
