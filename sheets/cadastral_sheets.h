#pragma once

// The old cadastral sheets 1:2880, 1:1440 and 1:720 of the Gusterberg
// (Bohemia) and Svatý Štěpán (Moravia and Silesia) systems.  Each system
// divides its land into square triangulation sheets of one Austrian mile,
// rotated in S-JTSK, whose corners come from a table; a triangulation sheet
// holds 4 × 5 sheets 1:2880, each of those 2 × 2 sheets 1:1440 and 4 × 4
// sheets 1:720.  Points are S-JTSK metres.

#include "sheets/models/cadastral_sheet_tables.h"
#include "sheets/sheet_quad.h"

#include <span>
#include <string>

namespace zx {

using CadastralSheetTable = std::span<const models::CadastralSheetRecord>;

struct CadastralTables {
    CadastralSheetTable Gusterberg;
    CadastralSheetTable SvatyStepan;
    // Two tables are the same when they view the same records.
    bool operator==(const CadastralTables& other) const
    {
        const auto same = [](CadastralSheetTable a, CadastralSheetTable b) {
            return a.data() == b.data() && a.size() == b.size();
        };
        return same(Gusterberg, other.Gusterberg) && same(SvatyStepan, other.SvatyStepan);
    }
};

// The tables compiled into the program (sheets/models/).
CadastralTables BuiltInCadastralTables();

// Parts 1..20 of a triangulation sheet, row by row from the north-west: the
// number, and the letters of column ("d" westernmost) and layer ("e" northernmost).
extern const char* const Cadastral2880PartLetters[20];
// Parts of a 1:2880 sheet, row by row from the north-west: column counted from
// the east, "/", layer counted from the north.
extern const char* const Cadastral1440PartNames[4];
extern const char* const Cadastral720PartNames[16];

// Set by the designation parser: the typed designation without its "G-" or
// "S-" prefix, e.g. VS-I-04-20 (1:2880) or VS-I-04-20-1/4 (1:1440, 1:720).
struct CadastralState {
    std::string CadastralSheetName;
    bool operator==(const CadastralState&) const = default;
};
extern CadastralState cadastralState;

// Fills entries 15, 32, 34 (Gusterberg) and 16, 33, 35 (Svatý Štěpán) of
// conversion.SheetListWork for the S-JTSK point, at most one sheet each; the
// 1:1440 and 1:720 entries stay empty when no 1:2880 sheet holds the point.
void FindCadastralSheets(long double X, long double Y);
void FindCadastralSheets(long double X, long double Y, const CadastralTables& tables);

// The first 1:2880 sheet of the table that holds the point, named with the
// system's prefix ("[G] " or "[Š] "), e.g. [G] VS-I-04-01 (de); the sheet is
// left in sheetState.SheetQuad.  Sheets without corners are passed over.
bool FindCadastral2880Sheet(std::string& name, CadastralSheetTable table, const std::string& prefix,
                            long double X, long double Y);
bool FindGusterbergSheet(std::string& name, long double X, long double Y);
bool FindSvatyStepanSheet(std::string& name, long double X, long double Y);

// The part 1..20 of the triangulation sheet that holds the point, left in
// sheetState.SheetQuad; false when no part does.
bool Cadastral2880Parts(int& part, const SheetQuadrilateral& sheet, long double X, long double Y);

// The part 1..n² of the n × n division of a 1:2880 sheet that holds the point,
// left in sheetState.SheetQuad; false when no part does.
bool FindCadastralSubsheet(int n, int& part, const SheetQuadrilateral& sheet, long double X, long double Y);

// Copies sheetState.SheetQuad into slot 1 of entry k of conversion.SheetListWork
// with the point's readings by the three methods at the working kind's scale.
void StoreSheetCornersInList(int k, long double X, long double Y);

// What stands for the designation of series k (of the 35) when the point has
// no sheet in it: "mimo rozsah map", but "bez souřadnic rohů" for a cadastral
// series whose table lacks the corners of some sheet, as the point may lie on
// one of those (the main window refuses such a typed sheet for the same
// reason).  Short enough for the narrowest designation column of a batch line.
std::string NoSheetDesignation(int k);
std::string NoSheetDesignation(int k, const CadastralTables& tables);

// Sets sheetState.SheetQuad to the sheet of cadastralState.CadastralSheetName
// at the working kind (15, 16, 32 to 35).  False with a Czech message, and
// SheetQuad untouched, when the designation is malformed, names no sheet of
// the system or a sheet whose corners the program does not have.
bool CadastralSheetFrameByName(std::string& message);
bool CadastralSheetFrameByName(std::string& message, const CadastralTables& tables);

} // namespace zx
