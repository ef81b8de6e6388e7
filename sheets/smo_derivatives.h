#pragma once

// The series derived from the first SMO-5 sheet of the point: the SMO town
// block 1:50 000 (kind 22) and the large-scale cadastral map KM/ZMVM 1:2000 to
// 1:200 (kinds 10 to 14).

namespace zx {

// Fills entries 10 to 14 and 22 of conversion.SheetListWork from entry 6.
void DeriveSmoSubsheets();

} // namespace zx
