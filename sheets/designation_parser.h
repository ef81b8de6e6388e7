#pragma once

// Recognition of a typed map-sheet designation: which national series it
// belongs to, whether it keeps that series' grammar, and its parsed parts for
// the sheet builders and the point from map readings.  One parser serves the
// main window, the batch readers and the setting of a map for output, so it
// must refuse any text, however malformed, without reading past its end.
//
// The parser has a kind numbering of its own (sheetState.SheetKind after a
// parse): 1-5 ZM, 6 every SMO-derived sheet, 7-9 and 17-20 TOPO S-42 with 10
// its 1:100 000, 11-13 TOPO WGS84, 15/16 1:2880 and 32-35 its 1:1440 and 1:720
// parts, 23-28 triangulation sheets.  The ZM parts and the SMO column and row
// go to sheetState, the TOPO parts and the reduced-km switch are topoState's,
// the cadastral name goes to cadastralState, the rest is here.

#include "core/text_conversion.h"
#include "sheets/cadastral_sheets.h"

#include <string>

namespace zx {

// Failure codes of a parse (ParseCode), as the result messages number them.
inline constexpr int kParseCodeTopoReading = 1;     // a TOPO reading above 600 mm
inline constexpr int kParseCodeTopo = 2;            // TOPO designation
inline constexpr int kParseCodeZm = 3;              // ZM designation
inline constexpr int kParseCodeUnknown = 4;         // no series, or a triangulation sheet
inline constexpr int kParseCodeSmo = 5;             // SMO town known, rest wrong
inline constexpr int kParseCodeCadastral = 9;       // 1:2880 sheet, part or section
inline constexpr int kParseCodeReducedKm = 10;      // reduced km outside 0..100
inline constexpr int kParseCodeBadValues = 11;      // readings, orientation or method that do not exist
inline constexpr int kParseCodeOutsideLimits = 14;  // readings beyond the options' limits

struct DesignationState {
    // Set by the caller before a parse; the parser edits it in place (TOPO
    // WGS84 zero removal, SMO town-name normalising).
    std::string SheetDesignation;
    std::string TriangulationSheetText;  // without "T-" and blanks
    int ParseCode = 0;                   // meaningful after a failed parse

    // Frame readings [mm] (reduced-km mode: reduced Y and X in km), their
    // orientation (1 west/south, 2 west/north, 3 east/north, 4 east/south) and
    // method (1 one perpendicular, 2 two perpendiculars, 3 rhomboid).  The SMO
    // sub-parsers re-express the readings on the SMO-5 sheet from its west and
    // south edges and set the orientation to 1.
    long double ReadingZ = 0.0L;
    long double ReadingJ = 0.0L;
    int WorkOrientation = 1;
    int WorkMethod = 1;
    bool WgsSheetInput = false;  // the designation is a TOPO WGS84 sheet

    int SmoTownIndex = 0;  // in the active town table

    // The triangulation sheets of the two cadastral systems that designations
    // name (a test puts a small table of its own here).
    CadastralTables CadastralSheets = BuiltInCadastralTables();

    // South-west corner of a triangulation sheet [m].
    long double TriangulationFrameY = 0.0L;
    long double TriangulationFrameX = 0.0L;
    bool operator==(const DesignationState&) const = default;
};

extern DesignationState designationState;

// Parses designationState.SheetDesignation; true when it names a sheet of a
// series and keeps that series' grammar.  On failure ParseCode says why.
// SMO designations also set conversion.InputSystemCode (6, 11-14, 21, 22).
bool ParseMapSheetName();

// An abbreviated or bare SMO town name to its canonical form; a name without
// a known variant is left as typed.
void NormalizeSmoTownName(std::string& name);

// The readings within the limits of the options, bounds included.
bool CheckMapReadingLimits();

} // namespace zx
