#pragma once

// The printed protocol of the last computed point: the page laid out as named
// cells and printed, landscape, as one document titled "Protokol".

#include "app/logic/point_protocol.h"

#include <string>

namespace zx {

class TPrnCells;
class PrinterDevice;

// Row height of the page's tables, cm.
inline constexpr float kProtocolRow = 0.43f;

// Lays the page out in cm: title only with printTitle, the input block only
// with printInputValues.  Cells of the blocks: "Epochy", "Mapy", "Rovinne",
// "Geograf", "Vysky", "Geocent" (tables) with their title rows (+ "T"),
// "Kvadrant", "Poznamka", "Oddelovac", "Pata", "Titul", "Vstup".
void LayoutPointProtocol(TPrnCells& cells, const ProtocolPage& page, const ProtocolTexts& lines,
                         const std::string& pointName, bool printTitle, const std::string& title,
                         bool printInputValues);

// What the main window hands over: the shown result field texts, the SMO-5
// block chosen on its designation page (designationPages) and that of the
// point's first SMO-5 sheet (sheetState).
struct ProtocolSources {
    ProtocolFieldTexts fields;
    std::string selectedSmoNomenclature;
    std::string selectedSmoSheet;
};

// Composes the input lines and the page from the last computation, sets the
// printer to landscape and prints after the print dialog is confirmed.  True
// when printed; a cancelled dialog prints nothing, a printer failure is shown
// as an error message.
bool PrintPointProtocol(TPrnCells& cells, PrinterDevice& printer, const ProtocolSources& sources);

} // namespace zx
