#pragma once

// The texts of the printed protocol of one point: the two input lines made
// from the protocol input record and every cell text of the page, taken from
// the result variables of the last conversion.  The layout of the page is the
// window layer's (app/point_protocol_print.h).  Texts are Windows-1250.

#include "app/logic/protocol_input.h"
#include "core/one_based_array.h"
#include "core/reclist.h"

#include <array>
#include <string>

namespace zx {

// The two input lines, kept between composing them and printing (the point
// name is mainState.ProtocolPointName).
struct ProtocolTexts {
    std::string ProtocolInputLine;
    std::string ProtocolHeightLine;
    bool operator==(const ProtocolTexts&) const = default;
};

extern ProtocolTexts protocolTexts;

// Labels of input system codes 1..52.
extern const OneBasedArray<const char*, 52> ProtocolSystemNames;
// Labels of the 35 map-sheet rows, and the sheet-list kind shown in each.
extern const OneBasedArray<const char*, kSheetKindCount> ProtocolMapRowLabels;
extern const OneBasedArray<int, kSheetKindCount> ProtocolMapRowKinds;

// Fills the two input lines for input system code c; a code of no input kind
// leaves both as they were.  smoNomenclature is the SMO-5 block chosen on the
// designation page, shown after an SMO-5 designation.
void BuildProtocolInputText(ProtocolTexts& texts, const IProt& input, int c, const std::string& smoNomenclature);

// The result fields of the main window whose shown texts the protocol repeats.
struct ProtocolFieldTexts {
    // Ellipsoidal heights of the geographic rows S-JTSK, S-42, WGS84, ETRS-89.
    std::array<std::string, 4> EllipsoidalHeights;
    std::string BpvHeight, EvrsNrHeight;
    std::string Cr2005, Egg97, Egm2008;
};

struct ProtocolMapRow {
    std::string Label, Designation, Z, J;
};
struct ProtocolRow4 {
    std::string Label, A, B, C;
};

struct ProtocolPage {
    std::array<std::string, 3> Epochs;  // input, output, TOPO WGS
    std::string MapBlockTitle;
    std::array<ProtocolMapRow, kSheetKindCount> MapRows;
    std::array<ProtocolRow4, 10> PlaneRows;  // label, Y, X, zone
    std::string MgrsText, GeorefText;
    std::array<ProtocolRow4, 4> GeographicRows;  // label, latitude, longitude, height
    std::array<std::string, 4> Heights;           // normal, CR2005, EGG97, EGM2008
    std::array<ProtocolRow4, 4> GeocentricRows;   // label, X, Y, Z
    std::string KfmeTitle, KfmeText;
    std::string Footer;
};

// Reads zx::conversion, zx::settings, zx::flags and the current point of
// zx::mainState.  sheetList is the sheet
// list of the shown point; selectedSmoSheet the SMO-5 block of its first
// SMO-5 sheet.
ProtocolPage ComposeProtocolPage(const SheetListArray& sheetList, const ProtocolFieldTexts& fields,
                                 const std::string& selectedSmoSheet);

} // namespace zx
