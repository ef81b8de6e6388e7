/*
 * Finds a point's cadastral sheets in the Gusterberg and Svatý Štěpán systems, and rebuilds a
 * sheet's frame from its designation. A 1:2880 sheet is one of the 4 × 5 parts of a table record's
 * quadrilateral. Its 2 × 2 and 4 × 4 subdivisions give the 1:1440 and 1:720 sheets. Each sheet is
 * written to slot 1 of its kind's entry in conversion.SheetListWork. sheetState.SheetQuad carries
 * each matched quadrilateral from the search to StoreSheetCornersInList. It also receives the
 * frame from CadastralSheetFrameByName.
 */
#include "sheets/cadastral_sheets.h"

#include "core/conversion_state.h"
#include "core/reclist.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"

#include <cstdio>

namespace zx {
namespace {

// Neighbouring triangulation sheets overlap by rounding of their tabled
// corners; a point this close to a side counts as inside.
constexpr long double kInsideTolerance = 0.005L;

// Gives 20 parts, the length of Cadastral2880PartLetters and the range 01 to 20 of a designation's
// two digits.
constexpr int kColumns2880 = 4;
constexpr int kLayers2880 = 5;

// Holds one system's table, the prefix and name used in its texts, and the list kinds its three
// scales are stored under.
struct CadastralSystem {
    CadastralSheetTable Table;
    const char* Prefix;
    const char* Name;
    int Kind2880, Kind1440, Kind720;
};

// These kinds and prefixes are repeated as literals in NoSheetText, FindGusterbergSheet and
// FindSvatyStepanSheet, and must stay equal to them.
CadastralSystem Gusterberg(const CadastralTables& tables) { return {tables.Gusterberg, "[G] ", "Gusterberg", 15, 32, 34}; }
CadastralSystem SvatyStepan(const CadastralTables& tables)
{
    return {tables.SvatyStepan, "[Š] ", "Svatý Štěpán", 16, 33, 35};
}

// Record corners 0 to 3 become C1 to C4, each built as (Y, X).
SheetQuadrilateral SheetOfRecord(const models::CadastralSheetRecord& record)
{
    SheetQuadrilateral quad;
    quad.C1 = {record.CornerY[0], record.CornerX[0]};
    quad.C2 = {record.CornerY[1], record.CornerX[1]};
    quad.C3 = {record.CornerY[2], record.CornerX[2]};
    quad.C4 = {record.CornerY[3], record.CornerX[3]};
    return quad;
}

PlanePoint Between(const PlanePoint& a, const PlanePoint& b, long double t)
{
    return {a.Y + t * (b.Y - a.Y), a.X + t * (b.X - a.X)};
}

// Part k of a division into `columns` × `layers`, numbered row by row from the
// north-west corner; the interpolation of SubdivideQuad with unequal counts.
SheetQuadrilateral GridPart(const SheetQuadrilateral& sheet, int columns, int layers, int k)
{
    // r/layers moves from the C2–C3 side toward C1–C4, and c/columns moves from the C2–C1 side
    // toward C3–C4. With 4 columns, k = 6 gives row 1, column 1, so the part spans 1/5 to 2/5 one
    // way and 1/4 to 2/4 the other.
    const int row = (k - 1) / columns, column = (k - 1) % columns;
    auto at = [&](int r, int c) {
        const PlanePoint west = Between(sheet.C2, sheet.C1, static_cast<long double>(r) / layers);
        const PlanePoint east = Between(sheet.C3, sheet.C4, static_cast<long double>(r) / layers);
        return Between(west, east, static_cast<long double>(c) / columns);
    };
    // Part corners keep the sheet's corner order, with C2 at at(0, 0) of the part.
    SheetQuadrilateral part;
    part.C2 = at(row, column);
    part.C3 = at(row, column + 1);
    part.C1 = at(row + 1, column);
    part.C4 = at(row + 1, column + 1);
    return part;
}

std::string TwoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const CadastralSystem* SystemOfKind(int kind, const CadastralSystem& g, const CadastralSystem& s)
{
    if (kind == g.Kind2880 || kind == g.Kind1440 || kind == g.Kind720)
        return &g;
    if (kind == s.Kind2880 || kind == s.Kind1440 || kind == s.Kind720)
        return &s;
    return nullptr;
}

// Whether any sheet of the table has its corners: no point lies in a table without.
bool AnyCorners(CadastralSheetTable table)
{
    for (const models::CadastralSheetRecord& record : table)
        if (record.HasCorners)
            return true;
    return false;
}

// anyCorners comes from the caller: the table never changes, so it is worked
// out once rather than at every point.
void FindInSystem(const CadastralSystem& system, bool anyCorners, long double X, long double Y)
{
    SheetState& st = sheetState;
    SheetListArray& list = conversion.SheetListWork;
    // SheetKind is set to the kind being searched before each search and store; in the loop below
    // it is set to each finer kind.
    st.SheetKind = system.Kind2880;
    // All three kinds are emptied first, so a point outside every sheet leaves Count at 0 rather
    // than the previous point's sheets.
    for (int kind : {system.Kind2880, system.Kind1440, system.Kind720}) {
        list[kind].Count = 0;
        list[kind].SecondNames[1].clear();
    }
    std::string name;
    // Without a 1:2880 sheet there is no frame to divide: the finer parts stay empty.
    if (!anyCorners || !FindCadastral2880Sheet(name, system.Table, system.Prefix, X, Y))
        return;
    list[system.Kind2880].Names[1] = name;
    list[system.Kind2880].Count = 1;
    StoreSheetCornersInList(system.Kind2880, X, Y);

    // Both finer series divide the 1:2880 sheet itself.
    const SheetQuadrilateral sheet = st.SheetQuad;
    struct Finer {
        int Kind, N;
        const char* const* Names;
    };
    // The part number k picks name k − 1 from the given table.
    for (const Finer& finer : {Finer{system.Kind1440, 2, Cadastral1440PartNames},
                               Finer{system.Kind720, 4, Cadastral720PartNames}}) {
        st.SheetKind = finer.Kind;
        int part = 0;
        // A point in no part leaves this kind empty, and the other finer kind is still tried.
        if (!FindCadastralSubsheet(finer.N, part, sheet, X, Y))
            continue;
        StoreSheetCornersInList(finer.Kind, X, Y);
        list[finer.Kind].Names[1] = name + "-" + finer.Names[part - 1];
        list[finer.Kind].Count = 1;
    }
}

} // namespace

const char* const Cadastral2880PartLetters[20] = {"de", "ce", "be", "ae", "df", "cf", "bf", "af", "dg", "cg",
                                                  "bg", "ag", "dh", "ch", "bh", "ah", "di", "ci", "bi", "ai"};
// These names read "column/layer"; CadastralSheetFrameByName turns them back into part numbers.
const char* const Cadastral1440PartNames[4] = {"2/3", "1/3", "2/4", "1/4"};
const char* const Cadastral720PartNames[16] = {"4/5", "3/5", "2/5", "1/5", "4/6", "3/6", "2/6", "1/6",
                                               "4/7", "3/7", "2/7", "1/7", "4/8", "3/8", "2/8", "1/8"};

CadastralState cadastralState;

CadastralTables BuiltInCadastralTables()
{
    return {models::GusterbergSheetRecords(), models::SvatyStepanSheetRecords()};
}

// Parts are tried from 1 to 20 and the first containing the point wins, so with the tolerance a
// point on a shared edge goes to the lower number. The chosen part is left in
// sheetState.SheetQuad.
bool Cadastral2880Parts(int& part, const SheetQuadrilateral& sheet, long double X, long double Y)
{
    for (int k = 1; k <= kColumns2880 * kLayers2880; ++k) {
        const SheetQuadrilateral candidate = GridPart(sheet, kColumns2880, kLayers2880, k);
        if (QuadContains(candidate, Y, X, kInsideTolerance)) {
            part = k;
            sheetState.SheetQuad = candidate;
            return true;
        }
    }
    return false;
}

// Does the same search over the n × n parts that SubdivideQuad cuts from a copy of the sheet.
bool FindCadastralSubsheet(int n, int& part, const SheetQuadrilateral& sheet, long double X, long double Y)
{
    for (int k = 1; k <= n * n; ++k) {
        SheetQuadrilateral candidate = sheet;
        SubdivideQuad(candidate, n, k);
        if (QuadContains(candidate, Y, X, kInsideTolerance)) {
            part = k;
            sheetState.SheetQuad = candidate;
            return true;
        }
    }
    return false;
}

bool FindCadastral2880Sheet(std::string& name, CadastralSheetTable table, const std::string& prefix,
                            long double X, long double Y)
{
    for (const models::CadastralSheetRecord& record : table) {
        if (!record.HasCorners)
            continue;
        const SheetQuadrilateral sheet = SheetOfRecord(record);
        int part = 0;
        if (!QuadContains(sheet, Y, X, kInsideTolerance) || !Cadastral2880Parts(part, sheet, X, Y))
            continue;
        // The first record containing the point wins. Part 6, for example, gives "-06 (", then
        // Cadastral2880PartLetters[5], then ")".
        name = prefix + record.Name + "-" + TwoDigits(part) + " (" + Cadastral2880PartLetters[part - 1] + ")";
        return true;
    }
    return false;
}

bool FindGusterbergSheet(std::string& name, long double X, long double Y)
{
    return FindCadastral2880Sheet(name, models::GusterbergSheetRecords(), "[G] ", X, Y);
}

bool FindSvatyStepanSheet(std::string& name, long double X, long double Y)
{
    return FindCadastral2880Sheet(name, models::SvatyStepanSheetRecords(), "[Š] ", X, Y);
}

// Requires sheetState.SheetQuad to hold the quadrilateral just found. Its corners go to slot 1 of
// kind k's entry, and then StoreSheetReadings receives the point as (Y, X).
void StoreSheetCornersInList(int k, long double X, long double Y)
{
    reclist& entry = conversion.SheetListWork[k];
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    entry.C1Y[1] = q.C1.Y; entry.C1X[1] = q.C1.X;
    entry.C2Y[1] = q.C2.Y; entry.C2X[1] = q.C2.X;
    entry.C3Y[1] = q.C3.Y; entry.C3X[1] = q.C3.X;
    entry.C4Y[1] = q.C4.Y; entry.C4X[1] = q.C4.X;
    StoreSheetReadings(entry, 1, Y, X);
}

void FindCadastralSheets(long double X, long double Y)
{
    // The built-in tables never change, and a batch asks for every point: a
    // table none of whose sheets has corners is not read point by point.
    static const CadastralTables tables = BuiltInCadastralTables();
    static const bool gusterbergCorners = AnyCorners(tables.Gusterberg);
    static const bool svatyStepanCorners = AnyCorners(tables.SvatyStepan);
    FindInSystem(Gusterberg(tables), gusterbergCorners, X, Y);
    FindInSystem(SvatyStepan(tables), svatyStepanCorners, X, Y);
}

namespace {

// Unlike AnyCorners, this is true when even one record lacks corners, so a table partly without
// corners gives the corner text for every unfound point of its system.
bool LacksCorners(CadastralSheetTable table)
{
    for (const models::CadastralSheetRecord& record : table)
        if (!record.HasCorners)
            return true;
    return false;
}

std::string NoSheetText(int k, bool gusterbergLacksCorners, bool svatyStepanLacksCorners)
{
    // A kind outside both systems gets the out-of-range text.
    const bool gusterberg = k == 15 || k == 32 || k == 34;
    const bool svatyStepan = k == 16 || k == 33 || k == 35;
    if ((gusterberg && gusterbergLacksCorners) || (svatyStepan && svatyStepanLacksCorners))
        return "bez souřadnic rohů";
    return "mimo rozsah map";
}

} // namespace

std::string NoSheetDesignation(int k, const CadastralTables& tables)
{
    return NoSheetText(k, LacksCorners(tables.Gusterberg), LacksCorners(tables.SvatyStepan));
}

std::string NoSheetDesignation(int k)
{
    // The built-in tables never change, and a batch asks for every point.
    static const bool gusterbergLacksCorners = LacksCorners(BuiltInCadastralTables().Gusterberg);
    static const bool svatyStepanLacksCorners = LacksCorners(BuiltInCadastralTables().SvatyStepan);
    return NoSheetText(k, gusterbergLacksCorners, svatyStepanLacksCorners);
}

void FindCadastralSheets(long double X, long double Y, const CadastralTables& tables)
{
    FindInSystem(Gusterberg(tables), AnyCorners(tables.Gusterberg), X, Y);
    FindInSystem(SvatyStepan(tables), AnyCorners(tables.SvatyStepan), X, Y);
}

bool CadastralSheetFrameByName(std::string& message) { return CadastralSheetFrameByName(message, BuiltInCadastralTables()); }

bool CadastralSheetFrameByName(std::string& message, const CadastralTables& tables)
{
    message.clear();
    const std::string& designation = cadastralState.CadastralSheetName;
    const CadastralSystem g = Gusterberg(tables), s = SvatyStepan(tables);
    // The caller sets sheetState.SheetKind beforehand; it chooses both the system and the scale
    // the designation is read for.
    const CadastralSystem* system = SystemOfKind(sheetState.SheetKind, g, s);
    const std::string malformed = "Chybné označení katastrálního listu: " + designation;
    if (!system) {
        message = malformed;
        return false;
    }
    const int kind = sheetState.SheetKind;
    const bool part2880Only = kind == system->Kind2880;
    // "<sheet>-NN" or "<sheet>-NN-a/b": the part fields stand at fixed places from the end.
    const std::size_t tail = part2880Only ? 3 : 7;
    const std::size_t size = designation.size();
    // size <= tail also rejects a designation with no sheet name before the part fields.
    if (size <= tail || designation[size - tail] != '-') {
        message = malformed;
        return false;
    }
    // For example, "ABC-06-2/3" read for a 1:1440 kind has size 10 and tail 7: the dash is at
    // index 3, the part is 06, the column 2 is at index 7 and the layer 3 is at index 9.
    const char n1 = designation[size - tail + 1], n2 = designation[size - tail + 2];
    if (!IsDigit(n1) || !IsDigit(n2)) {
        message = malformed;
        return false;
    }
    const int part2880 = 10 * (n1 - '0') + (n2 - '0');
    if (part2880 < 1 || part2880 > kColumns2880 * kLayers2880) {
        message = malformed;
        return false;
    }
    int subpart = 0, n = 0;
    if (!part2880Only) {
        const char a = designation[size - 3], b = designation[size - 1];
        if (designation[size - 4] != '-' || designation[size - 2] != '/' || !IsDigit(a) || !IsDigit(b)) {
            message = malformed;
            return false;
        }
        const int column = a - '0', layer = b - '0';
        if (kind == system->Kind1440) {
            n = 2;
            // Inverts Cadastral1440PartNames: column 2 and layer 3 give 2·3 − 2 − 3 = 1, the part
            // named "2/3". Digits out of range leave subpart at 0.
            if (column >= 1 && column <= 2 && layer >= 3 && layer <= 4)
                subpart = 2 * layer - column - 3;
        } else {
            n = 4;
            // Likewise for the 1:720 names: column 4 and layer 5 give 1 ("4/5"), and column 1 and
            // layer 8 give 12 + 4 = 16 ("1/8").
            if (column >= 1 && column <= 4 && layer >= 5 && layer <= 8)
                subpart = 4 * (layer - 5) + (5 - column);
        }
        if (subpart == 0) {
            message = malformed;
            return false;
        }
    }

    // Everything before the part fields, compared with record.Name exactly.
    const std::string sheetName = designation.substr(0, size - tail);
    const models::CadastralSheetRecord* found = nullptr;
    for (const models::CadastralSheetRecord& record : system->Table)
        if (sheetName == record.Name)
            found = &record;  // the last equal name counts
    if (!found) {
        message = "Triangulační list " + sheetName + " v systému " + system->Name + " neexistuje.";
        return false;
    }
    if (!found->HasCorners) {
        message = "Souřadnice rohů triangulačního listu " + sheetName + " systému " + system->Name +
                  " nejsou v programu k dispozici.";
        return false;
    }
    // Uses the same GridPart and SubdivideQuad steps as the point search, so the frame equals the
    // quadrilateral found for a point in that sheet.
    SheetQuadrilateral frame = GridPart(SheetOfRecord(*found), kColumns2880, kLayers2880, part2880);
    if (!part2880Only)
        SubdivideQuad(frame, n, subpart);
    sheetState.SheetQuad = frame;
    return true;
}

} // namespace zx
