#pragma once

// The old cadastral sheets 1:2880, 1:1440 and 1:720 of the Gusterberg and
// Svatý Štěpán systems.

namespace zx {

// Fills entries 15, 32, 34 (Gusterberg) and 16, 33, 35 (Svatý Štěpán) of
// conversion.SheetListWork for the S-JTSK point.
void FindCadastralSheets(long double X, long double Y);

} // namespace zx
