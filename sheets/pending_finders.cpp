// Stand-ins for the finders whose frames need the S-42 and ETRS89 chains and
// the cadastral sheet tables, which the sheet code does not have yet: they
// report no sheet, so the sheet list stays consistent meanwhile.

#include "core/conversion_state.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"

namespace zx {

void FindTopoS42Sheets(long double, long double) { sheetState.CurrentSheetEntry.Count = 0; }

void FindTopoWgsSheets(long double, long double) { sheetState.CurrentSheetEntry.Count = 0; }

void FindCadastralSheets(long double, long double)
{
    for (int kind : {15, 32, 34, 16, 33, 35}) {
        conversion.SheetListWork[kind].Count = 0;
        conversion.SheetListWork[kind].SecondNames[1].clear();
    }
}

} // namespace zx
