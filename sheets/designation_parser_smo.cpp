// SMO designations: the town block 1:50 000 (BRNO), the SMO-5 sheet (BRNO 4-7)
// and the KM/ZMVM sheets inside it (BRNO 4-7/2 ... BRNO 4-7/2341, BRNO
// 4-7/2/3-5).  Every form is read back to the SMO-5 sheet: the readings are
// re-expressed on it from its west and south edges.

#include "core/conversion_state.h"
#include "core/settings.h"
#include "sheets/designation_parser.h"
#include "sheets/designation_parser_parts.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_sheets.h"
#include "sheets/smo_towns.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsQuadrant(char c) { return c >= '1' && c <= '4'; }
bool IsWest(char q) { return q == '1' || q == '3'; }
bool IsSouth(char q) { return q == '3' || q == '4'; }

// Input system codes of the SMO forms.
constexpr int kCodeTownBlock = 6;
constexpr int kCodeSmo5 = 11;
constexpr int kCodeKm200 = 22;
constexpr int kCodesByLevels[] = {12, 13, 14, 21};  // 1:2000, 1:1000, 1:500, 1:250

// One axis of a town block reading: the 10 strips of `strip` mm across the
// block of 10 strips, numbered 9..0 from the reading edge; a reading beyond
// the block stays on the outer sheet, scaled up.
void BlockStrip(long double& reading, int& index, long double strip)
{
    const long double block = 10.0L * strip;
    if (reading < 0.0L) {
        index = 9;
        reading *= 10.0L;
        return;
    }
    const long double k = std::trunc(reading / strip);
    if (k > 9.0L) {
        index = 0;
        reading = (reading - block) * 10.0L + block;
        return;
    }
    index = 9 - static_cast<int>(k);
    reading = (reading - strip * k) * 10.0L;
}

// Town block readings (500 × 400 mm) to the SMO-5 sheet that holds them.
void SmoReadingsToPoint()
{
    DesignationState& d = designationState;
    const int o = d.WorkOrientation;
    long double z = (o == 3 || o == 4) ? 500.0L - d.ReadingZ : d.ReadingZ;
    long double j = (o == 2 || o == 3) ? 400.0L - d.ReadingJ : d.ReadingJ;
    d.WorkOrientation = 1;
    BlockStrip(z, sheetState.SmoColumn, 50.0L);
    BlockStrip(j, sheetState.SmoRow, 40.0L);
    d.ReadingZ = z;
    d.ReadingJ = j;
}

// The part after "/": one to four quadrant digits (1:2000 ... 1:250) or
// q/c-r (1:200).  Every subsheet frame is 625 × 500 mm.  A quadrant outside
// 1..4 or a column or row that is no digit names no sheet.
bool ParseSmoSubsheetPart(const std::string& part)
{
    DesignationState& d = designationState;
    const std::size_t n = part.size();
    const bool km200 = n == 5;
    if (km200) {
        if (!IsQuadrant(part[0]) || part[1] != '/' || !IsDigit(part[2]) || part[3] != '-' || !IsDigit(part[4]))
            return false;
    } else if (n < 1 || n > 4 || !std::all_of(part.begin(), part.end(), IsQuadrant)) {
        return false;
    }
    const int o = d.WorkOrientation;
    long double z = (o == 3 || o == 4) ? 625.0L - d.ReadingZ : d.ReadingZ;
    long double j = (o == 2 || o == 3) ? 500.0L - d.ReadingJ : d.ReadingJ;
    d.WorkOrientation = 1;
    if (km200) {
        // Column and row are counted from the east and the north, 10 × 10 in the 1:2000 sheet.
        z = (9 - (part[2] - '0')) * 62.5L + z / 10.0L;
        j = (9 - (part[4] - '0')) * 50.0L + j / 10.0L;
    } else {
        for (std::size_t i = n - 1; i >= 1; --i) {
            z = (IsWest(part[i]) ? 0.0L : 312.5L) + z / 2.0L;
            j = (IsSouth(part[i]) ? 0.0L : 250.0L) + j / 2.0L;
        }
    }
    // The 1:2000 sheet is a quarter of the SMO-5 sheet (500 × 400 mm).
    d.ReadingZ = (IsWest(part[0]) ? 0.0L : 250.0L) + 0.4L * z;
    d.ReadingJ = (IsSouth(part[0]) ? 0.0L : 200.0L) + 0.4L * j;
    conversion.InputSystemCode = km200 ? kCodeKm200 : kCodesByLevels[n - 1];
    return true;
}

// The grammar after the matched town name.
bool ParseSmoSheetName(const std::string& town)
{
    DesignationState& d = designationState;
    const std::string& s = d.SheetDesignation;
    // A "-" inside the town name (BRUMOV - BYLNICE) is no separator.
    const std::size_t separator = s.find('-', town.size());
    const std::size_t slash = s.find('/');
    if (separator == std::string::npos) {
        if (s != town)
            return false;  // only the upper-case name alone is a town block
        SmoReadingsToPoint();
        conversion.InputSystemCode = kCodeTownBlock;
        return true;
    }
    if (slash != std::string::npos && slash < separator)
        return false;
    // Column, "-" and row: at most three characters besides blanks, also
    // before a subsheet part.
    const std::size_t end = slash == std::string::npos ? s.size() : slash;
    const auto nonBlank = std::count_if(s.begin() + static_cast<std::ptrdiff_t>(town.size()),
                                        s.begin() + static_cast<std::ptrdiff_t>(end), [](char c) { return c != ' '; });
    if (nonBlank > 3 || separator + 1 >= end)
        return false;
    const char column = s[separator - 1], row = s[separator + 1];
    if (!IsDigit(column) || !IsDigit(row))
        return false;
    sheetState.SmoColumn = column - '0';
    sheetState.SmoRow = row - '0';
    if (slash == std::string::npos) {
        conversion.InputSystemCode = kCodeSmo5;
        return true;
    }
    return ParseSmoSubsheetPart(s.substr(slash + 1));
}

// The first town of the active table whose name the designation begins with
// (compared in upper case); 0 for none.
int MatchTown()
{
    const std::string upper = UpperCaseCp1250(designationState.SheetDesignation);
    // FRÝDLANT would shadow FRÝDLANT NAD OSTRAVICÍ behind it.
    const bool skipFrydlant = upper.find("OSTRAVICÍ") != std::string::npos;
    for (int town = 1; town <= kSmoTownCount; ++town) {
        const std::string& name = sheetState.SmoTownNames[town];
        if (skipFrydlant && name == "FRÝDLANT")
            continue;
        if (upper.compare(0, name.size(), name) == 0)
            return town;
    }
    return 0;
}

// In batch runs with nonstandard names allowed: the town part (everything
// before the character in front of the first digit) in its canonical form.
void NormalizeTownPart()
{
    std::string& s = designationState.SheetDesignation;
    const std::size_t digit = s.find_first_of("0123456789");
    if (digit == std::string::npos)
        return;
    std::string town = s.substr(0, digit == 0 ? 0 : digit - 1);
    NormalizeSmoTownName(town);
    s = town + " " + s.substr(digit);
}

} // namespace

bool ParseSmoTownDesignation()
{
    DesignationState& d = designationState;
    const bool batch = flags.BatchRunning;
    if (batch && settings.DetectNonstandardSmoNames)
        NormalizeTownPart();
    int town = MatchTown();
    if (town == 0 && batch) {
        // A batch file may use the other naming; a match leaves that table active.
        SelectSheetTownTable(!settings.FederalSmoNamesIn);
        town = MatchTown();
        if (town == 0)
            SelectSheetTownTable(settings.FederalSmoNamesIn);
    }
    if (town == 0)
        return false;  // ParseCode stays 4: no series
    sheetState.SheetKind = 6;
    d.SmoTownIndex = town;
    d.ParseCode = kParseCodeSmo;
    return ParseSmoSheetName(sheetState.SmoTownNames[town]);
}

} // namespace zx
