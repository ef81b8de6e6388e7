#pragma once

// The texts of the popup that names the map series of a clicked row of the
// main window's sheet lists.  Rows count from 1.  Texts are Windows-1250.

#include <string>

namespace zx {

// The main sheet list: the series by the first six characters of the row;
// the TOPO rows of the WGS84 datum (their head carries " [WGS84]") get
// " v systému WGS84" appended, wherever they stand in the list.  A row of no
// series gives an empty text.
std::string MainSheetListPopupText(const std::string& row);

// The SMO list: only the first row of each group of three names its series.
std::string SmoListPopupText(int position);

// The cadastral lists (Gusterberg or Svatý Štěpán): only rows 2, 5 and 8.
std::string CadastralListPopupText(bool svatyStepan, int position);

} // namespace zx
