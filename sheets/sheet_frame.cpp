/*
 * Builds the S-JTSK frame of a named sheet into sheetState.SheetQuad. BuildFrame picks a builder
 * by parser kind; BuildSmoSheetFrame and TriangulationSheetQuad derive axis-parallel rectangles
 * from a south-west corner. MapSheetFrameByName runs the designation parser on a sheet name and
 * copies the frame, scale and label into the set map. The parser leaves an input system code in
 * conversion.InputSystemCode, which MapSheetFrameByName reads and then restores.
 */
#include "sheets/sheet_frame.h"

#include "core/conversion_state.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_sheets.h"
#include "sheets/topo_sheets.h"
#include "sheets/zm_sheets.h"

namespace zx {
namespace {

// KM sheet sizes [m] by quadrant level below the SMO-5 sheet: 1:2000, 1:1000, 1:500, 1:250.
struct Size {
    long double Width, Height;  // along Y and X
};
// Each level halves both sides of the one above. At every level, a side in metres times 1000
// divided by the scale gives 625 × 500 mm on paper.
constexpr Size kKmLevelSizes[] = {{1250.0L, 1000.0L}, {625.0L, 500.0L}, {312.5L, 250.0L}, {156.25L, 125.0L}};
// At 1:50 000, the town block is 25000·1000/50000 = 500 mm by 400 mm on paper.
constexpr Size kTownBlockSize{25000.0L, 20000.0L};
// At 1:200, a sheet of 125 × 100 m is 625 mm by 500 mm on paper.
constexpr Size kKm200Size{125.0L, 100.0L};

// An axis-parallel frame from its south-west corner.
void StoreRectangle(long double west, long double south, Size size)
{
    SheetQuadrilateral& q = sheetState.SheetQuad;
    q.C1 = {west, south};
    // S-JTSK Y grows to the west and X grows to the south. The north edge therefore lies at south
    // − height and the east edge at west − width.
    q.C2 = {west, south - size.Height};
    q.C3 = {west - size.Width, south - size.Height};
    q.C4 = {west - size.Width, south};
    QuadMidpoints(q);
}

// The south-west corner of quadrant q (1 north-west, 2 north-east, 3 south-west,
// 4 south-east) of size `part` inside a sheet with that corner.
void MoveToQuadrant(long double& west, long double& south, char q, Size part)
{
    // Quadrant 1 moves one height north; quadrant 2 moves one height north and one width east;
    // quadrant 3 stays put; quadrant 4 moves one width east.
    const int digit = q - '0';
    south -= (1 - (digit - 1) / 2) * part.Height;
    west -= (1 - digit % 2) * part.Width;
}

int KmLevelsOfCode(int code)
{
    // Gives the number of quadrant digits at the end of the designation, one for each KM level
    // below the SMO-5 sheet.
    switch (code) {
    case 12: return 1;
    case 13: return 2;
    case 14: return 3;
    case 21: return 4;
    default: return 0;
    }
}

long double SmoScaleOfCode(int code)
{
    // Gives the set-map scale for the SMO family of input system codes: 6 is the town block and 11
    // is the SMO-5 sheet itself.
    switch (code) {
    case 6: return 50000.0L;
    case 11: return 5000.0L;
    case 12: return 2000.0L;
    case 13: return 1000.0L;
    case 14: return 500.0L;
    case 21: return 250.0L;
    default: return 200.0L;  // 22
    }
}

// rfind starting at position 0 can only match at the start of the text.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The sheet's corners into SheetQuad by parser kind; false when the program
// has no frame for it.
bool BuildFrame(int kind)
{
    // The ZM frame can fail. Every other branch before the cadastral one reports success.
    if (kind >= 1 && kind <= 5)
        return ZmSheetCorners();
    if (kind == 6) {
        BuildSmoSheetFrame();
        return true;
    }
    if ((kind >= 7 && kind <= 10) || (kind >= 17 && kind <= 20)) {
        TopoS42SheetCorners();
        return true;
    }
    if (kind >= 11 && kind <= 13) {
        // The flag is shared state. It is reset before every WGS84 build so that no earlier
        // setting carries over.
        topoState.TopoWgsCornersWithoutGrid = false;
        TopoWgsSheetCorners();
        return true;
    }
    if (kind >= 23 && kind <= 28) {
        TriangulationSheetQuad();
        return true;
    }
    std::string message;
    // The cadastral lookup's message is dropped. Callers learn only whether a frame exists.
    return CadastralSheetFrameByName(message, designationState.CadastralSheets);  // 15, 16, 32..35
}

} // namespace

void BuildSmoSheetFrame()
{
    const DesignationState& d = designationState;
    const int code = conversion.InputSystemCode;
    const int town = d.SmoTownIndex;
    if (code == 6) {
        // The town origin is given in km and is the block's north-east corner. For an origin of Y
        // 700 and X 1000, C1 is (725000, 1020000) and C3 is (700000, 1000000).
        const long double west = 1000.0L * sheetState.SmoTownOriginY[town] + kTownBlockSize.Width;
        const long double south = 1000.0L * sheetState.SmoTownOriginX[town] + kTownBlockSize.Height;
        StoreRectangle(west, south, kTownBlockSize);
        return;
    }
    // Fills SheetQuad with the SMO-5 sheet. For code 11 that sheet is the frame itself.
    SmoSheetCorners(town);
    if (code == 11)
        return;
    long double west = sheetState.SheetQuad.C1.Y, south = sheetState.SheetQuad.C1.X;
    const std::string& s = d.SheetDesignation;
    const std::size_t n = s.size();
    if (code == 22) {
        // q/c-r: the 1:2000 quadrant, then column and row counted from the east and north.
        MoveToQuadrant(west, south, s[n - 5], kKmLevelSizes[0]);
        // Column and row 9 keep the quadrant's south-west corner. Column 0 and row 0 move it 1125
        // m east and 900 m north, which gives the cell at the quadrant's north-east corner.
        south -= (9 - (s[n - 1] - '0')) * kKm200Size.Height;
        west -= (9 - (s[n - 3] - '0')) * kKm200Size.Width;
        StoreRectangle(west, south, kKm200Size);
        return;
    }
    const int levels = KmLevelsOfCode(code);
    // Digits are read left to right, coarsest first. A code 13 name ending "42" takes quadrant 4
    // of the SMO-5 sheet at 1:2000, then quadrant 2 of that quadrant at 1:1000.
    for (int i = 0; i < levels; ++i)
        MoveToQuadrant(west, south, s[n - static_cast<std::size_t>(levels - i)], kKmLevelSizes[i]);
    StoreRectangle(west, south, kKmLevelSizes[levels - 1]);
}

void TriangulationSheetQuad()
{
    const DesignationState& d = designationState;
    const int kind = sheetState.SheetKind;
    const long double s = SheetScaleDenominators[kind];
    // Kinds 25 to 27 are 625 mm wide and the rest 500 mm. Kind 24 (1:20 000) is therefore
    // 500·20000/1000 = 10000 m square.
    const long double widthMm = kind >= 25 && kind <= 27 ? 625.0L : 500.0L;
    StoreRectangle(d.TriangulationFrameY, d.TriangulationFrameX, {widthMm * s / 1000.0L, 500.0L * s / 1000.0L});
}

bool MapSheetFrameByName(const std::string& name, const std::string& suffix)
{
    DesignationState& d = designationState;
    const int savedCode = conversion.InputSystemCode;
    const bool cadastral = StartsWith(name, "G-") || StartsWith(name, "S-");
    std::string designation = name;
    if (cadastral) {
        // The part letters " (de)" of a 1:2880 name are no part of the designation.
        const std::size_t open = name.find('(');
        // The name needs a blank before "(" and at least four characters starting at "(". Five
        // characters are then removed from the blank onwards, so "ABC (de)" becomes "ABC".
        if (open == std::string::npos || open == 0 || name[open - 1] != ' ' || open + 4 > name.size())
            return false;
        designation.erase(open - 1, 5);
    }
    // The frame never depends on readings: leave none that the TOPO reading
    // tests of the parse could refuse.
    d.SheetDesignation = designation;
    d.ReadingZ = d.ReadingJ = 0.0L;
    d.WorkOrientation = 1;
    topoState.ReducedKmInput = false;
    // BuildFrame runs only after a successful parse, and it relies on the sheet kind that the
    // parse set.
    const bool built = ParseMapSheetName() && BuildFrame(sheetState.SheetKind);
    // Read before the restore, because kind 6 covers several SMO codes with different scales and
    // set-map kinds.
    const int smoCode = conversion.InputSystemCode;
    // Restored on both paths. designationState keeps the new name and the zeroed readings either
    // way.
    conversion.InputSystemCode = savedCode;
    if (!built)
        return false;

    const int kind = sheetState.SheetKind;
    FixMapRec& map = sheetState.SetMapFrame;
    const bool prefixed = cadastral || StartsWith(name, "T-");
    // Cadastral labels get a system tag, and the prefixes "G-", "S-" and "T-" are dropped. For
    // example, "T-ABC" with an empty suffix gives "ABC".
    map.Label = (StartsWith(name, "G-") ? "[G] " : StartsWith(name, "S-") ? "[Š] " : "") +
                (prefixed ? name.substr(2) : name) + suffix;
    // An SMO sheet is stored under its input system code (6, 11 to 14, 21 or 22) instead of kind
    // 6.
    map.Kind = kind == 6 ? smoCode : kind;
    map.Scale = kind == 6 ? SmoScaleOfCode(smoCode) : SheetScaleDenominators[kind];
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    // Only the four corners are copied into the set map's frame.
    map.Frame.C1 = q.C1;
    map.Frame.C2 = q.C2;
    map.Frame.C3 = q.C3;
    map.Frame.C4 = q.C4;
    return true;
}

} // namespace zx
