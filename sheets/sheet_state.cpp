#include "sheets/sheet_state.h"

namespace zx {

// The Czech names are active at start.
SheetState::SheetState() { LoadTownTable(false); }

void SheetState::LoadTownTable(bool federal)
{
    const SmoTownRow* table = federal ? kSmoTownsFederal : kSmoTownsCzech;
    for (int i = 1; i <= kSmoTownCount; ++i) {
        SmoTownNames[i] = table[i - 1].Name;
        SmoTownOriginX[i] = table[i - 1].OriginX;
        SmoTownOriginY[i] = table[i - 1].OriginY;
    }
}

SheetState sheetState;

} // namespace zx
