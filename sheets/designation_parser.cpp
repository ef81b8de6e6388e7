/*
 * Checks a typed sheet designation, designationState.SheetDesignation, and records what it names
 * in shared state. ParseMapSheetName dispatches on its start: "T-" to triangulation sheets, "G-"
 * or "S-" to cadastral sheets, "M-" or "m-" to TOPO sheets, leading digits to ZM sheets, and
 * anything else to the SMO town parser. Each branch sets sheetState.SheetKind and the kind's
 * fields in sheetState, topoState, cadastralState or designationState as it goes, so a refused
 * designation can leave them partly written. ParseCode tells the caller which family or reading
 * check failed. Triangulation sheets get their corner computed in metres here.
 */
#include "sheets/designation_parser.h"

#include "core/number_text.h"
#include "core/rounding.h"
#include "core/settings.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_parser_parts.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "sheets/triangulation_sheets.h"
#include "sheets/zm_sheets.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zx {

DesignationState designationState;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsQuarterDigit(char c) { return c >= '1' && c <= '4'; }
int DigitValue(char c) { return c - '0'; }

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

int CountOf(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// A run of decimal digits (at most four: every number of a designation is
// short) as its value; -1 for anything else.
int DigitsValue(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return -1;
    int value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return -1;
        value = 10 * value + DigitValue(c);
    }
    return value;
}

// ---- Triangulation sheets -------------------------------------------------

struct TriangulationGrid {
    std::size_t YLength;
    long double YMin, YStep;
    long double XMin, XStep;
};

// Kinds 24..27: the Y text's length, Y and X ranges [km] and the multiples
// the sheet corners lie on; both ranges end at 950 and 1250 km.
constexpr TriangulationGrid kTriangulationGrids[] = {
    {3, 410.0L, 10.0L, 910.0L, 10.0L},              // 24, 1:20 000
    {6, 401.25L, 1.25L, 901.0L, 1.0L},              // 25, 1:2000
    {7, 400.625L, 0.625L, 900.5L, 0.5L},            // 26, 1:1000
    {8, 400.3125L, 0.3125L, 900.25L, 0.25L},        // 27, 1:500
};

bool IsMultiple(long double value, long double step)
{
    return value - TruncTowardZero(value / step) * step == 0.0L;
}

bool TriangulationFrameFromKm(int kind, const std::string& yText, const std::string& xText)
{
    const TriangulationGrid& grid = kTriangulationGrids[kind - 24];
    long double y = 0.0L, x = 0.0L;
    // Both texts are parsed first because the X text is one character longer from 1000 km on. For
    // kind 24, "420-930" passes: three characters each, in range and multiples of 10, so 420000
    // and 930000 m are stored.
    if (!TextToReal(yText, y) || !TextToReal(xText, x))
        return false;
    const std::size_t xLength = grid.YLength + (x >= 1000.0L ? 1 : 0);
    if (yText.size() != grid.YLength || xText.size() != xLength)
        return false;
    if (y < grid.YMin || y > 950.0L || x < grid.XMin || x > 1250.0L)
        return false;
    if (!IsMultiple(y, grid.YStep) || !IsMultiple(x, grid.XStep))
        return false;
    designationState.TriangulationFrameY = 1000.0L * y;
    designationState.TriangulationFrameX = 1000.0L * x;
    return true;
}

template <std::size_t N>
int NumeralValue(const char* const (&numerals)[N], const std::string& text, int first, int step)
{
    // The numeral at index i stands for first + step * i; e.g. with 950 and -50 the third numeral
    // is 850.
    for (std::size_t i = 0; i < N; ++i)
        if (text == numerals[i])
            return first + step * static_cast<int>(i);
    return -1;
}

bool TriangulationSheetFrame(int kind)
{
    DesignationState& d = designationState;
    const std::string& text = d.TriangulationSheetText;
    if (kind == 28) {
        const std::string code = text.substr(0, 2);
        const int part = DigitsValue(std::string_view(text).substr(2, 2));
        if (part < 1 || part > 25)
            return false;
        // Linear search by code. Part 7 gives (7 - 1) / 5 = 1 and (7 - 1) % 5 = 1, so both corner
        // coordinates lie 30 km below the block's West and South values; part 25 gives those
        // values themselves.
        for (const TriangulationBlock& block : TriangulationNomenclatureTable) {
            if (code != block.Code)
                continue;
            // Parts of 10 km: 1 north-east, 5 south-east, 21 north-west, 25 south-west.
            d.TriangulationFrameY = 1000.0L * block.West - (4 - (part - 1) / 5) * 10000.0L;
            d.TriangulationFrameX = 1000.0L * block.South - (4 - (part - 1) % 5) * 10000.0L;
            return true;
        }
        return false;
    }
    const std::size_t dash = text.find('-');
    const std::string before = text.substr(0, dash), after = text.substr(dash + 1);
    if (kind == 23) {
        // Column numerals from LM (950 km) eastward, layers from LM (950 km) southward, by 50 km.
        const int y = NumeralValue(TriangulationColumnNumerals, before, 950, -50);
        const int x = NumeralValue(TriangulationLayerNumerals, after, 950, 50);
        if (y < 0 || x < 0)
            return false;
        d.TriangulationFrameY = 1000.0L * y;
        d.TriangulationFrameX = 1000.0L * x;
        return true;
    }
    return TriangulationFrameFromKm(kind, before, after);
}

bool ParseTriangulation()
{
    DesignationState& d = designationState;
    // Drops "T-" and every space. The spaceless text is kept in TriangulationSheetText, which the
    // frame code reads, even when it is refused.
    std::string text = d.SheetDesignation.substr(2);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    d.TriangulationSheetText = text;
    if (text.size() < 3 || text.size() > 18)
        return false;
    int kind = 0;
    const std::size_t dash = text.find('-');
    if (dash != std::string::npos) {
        // Only digits, '.', '-' and C, D, L, M may appear. A leading letter means column and layer
        // numerals (23), a dash at 3 means 1:20 000 (24), and a dash at 6, 7 or 8 means 1:2000,
        // 1:1000 or 1:500 (25..27), matching the Y lengths of kTriangulationGrids; e.g. Y "401.25"
        // puts the dash at 6.
        if (text.find_first_not_of("-.0123456789CDLM") != std::string::npos)
            return false;
        if (std::strchr("CDLM", text[0]))
            kind = 23;
        else if (dash == 3)
            kind = 24;
        else if (dash >= 6 && dash <= 8)
            kind = static_cast<int>(dash) + 19;  // 25, 26, 27
        else
            return false;
    } else {
        // Without a dash, only the NTL form of exactly four digits, block code and part, is
        // accepted.
        if (text.size() != 4 || !std::all_of(text.begin(), text.end(), IsDigit))
            return false;
        kind = 28;
    }
    // The kind is set before the frame is checked, so it stays set when the frame is refused.
    sheetState.SheetKind = kind;
    return TriangulationSheetFrame(kind);
}

// ---- Cadastral sheets ------------------------------------------------------

bool TableHasSheet(CadastralSheetTable table, const std::string& name)
{
    return std::any_of(table.begin(), table.end(),
                       [&](const models::CadastralSheetRecord& record) { return name == record.Name; });
}

// "<section>-NN" or "<section>-NN-a/b": the part of the 1:2880 sheet must be
// 01..20 and a/b a part of the 1:1440 (1..2 / 3..4) or 1:720 (1..4 / 5..8)
// division, else the frame would be extrapolated beyond the sheet.
bool ParseCadastral()
{
    designationState.ParseCode = kParseCodeCadastral;
    int& kind = sheetState.SheetKind;
    const std::string& name = cadastralState.CadastralSheetName;
    const bool hasPart = name.find('/') != std::string::npos;
    // The tail "-NN" or "-NN-a/b" is 3 or 7 characters, and what precedes it is looked up in the
    // table. E.g. "VS-I-04-20-1/4" has 14 characters, so n is 7: the 1:2880 part is 20, a is '1',
    // b is '4', and "VS-I-04" must be a table name.
    const std::size_t tail = hasPart ? 7 : 3;
    if (name.size() <= tail)
        return false;
    const std::size_t n = name.size() - tail;  // where "-NN" starts
    const int part2880 = DigitsValue(std::string_view(name).substr(n + 1, 2));
    if (name[n] != '-' || part2880 < 1 || part2880 > 20)
        return false;
    if (hasPart) {
        const char a = name[n + 4], b = name[n + 6];
        if (name[n + 3] != '-' || name[n + 5] != '/' || !IsDigit(a) || !IsDigit(b))
            return false;
        const bool part1440 = b == '3' || b == '4';
        // The kind arrives as 15 or 16 from ParseMapSheetName. A b of 3 or 4 marks 1:1440 and adds
        // 17 (32, 33); any other digit takes the 1:720 branch, adds 19 (34, 35) and must be 5..8
        // there. The kind changes before validity is known.
        kind += part1440 ? 17 : 19;
        const bool valid = part1440 ? (a == '1' || a == '2') : (a >= '1' && a <= '4' && b >= '5' && b <= '8');
        if (!valid)
            return false;
    }
    const std::string section = name.substr(0, n);
    const CadastralTables& tables = designationState.CadastralSheets;
    // The system is read back from the kind, which keeps Gusterberg on 15, 32 and 34.
    const bool gusterberg = kind == 15 || kind == 32 || kind == 34;
    return TableHasSheet(gusterberg ? tables.Gusterberg : tables.SvatyStepan, section);
}

// ---- TOPO sheets -----------------------------------------------------------

// The number of a 1:100 000 sheet at `pos`, two digits, or three in zone 33
// for the sheets from 100 on; -1 when it is none of the zone's sheets.
int TopoNumberAt(const std::string& s, std::size_t pos, std::size_t digits, int zone)
{
    if (digits < 2 || digits > 3)
        return -1;
    const int number = DigitsValue(std::string_view(s).substr(pos, digits));
    if (digits == 3 && (zone != 33 || number < 100))
        return -1;
    return IsAllowedTopoSheet(zone, number) ? number : -1;
}

int QuarterOf(char c, char first) { return c >= first && c < first + 4 ? c - first + 1 : 0; }

// Kinds 17..20: M-zz-N-(ppp) with 0..3 digits 1..4 of the large scales after "-".
bool ParseTopoLargeScale(int kind)
{
    TopoState& t = topoState;
    const std::string& s = designationState.SheetDesignation;
    if (s.size() < 11 || s.size() > 18)
        return false;
    // The number runs from index 5 to the dash before "(". E.g. in "M-33-29-(1)-11" the dash is at
    // 7, "(" at 8 and ")" at 10, the number is 29 and the 1:5000 sheet is 1 (within 1..256). Kind
    // 19 wants two digits after ")-", at 12 and 13, stored in TopoLargeScaleDigits[1] and [2].
    const std::size_t dash = s.find('-', 5);
    const std::size_t open = s.find('('), close = s.find(')');
    if (dash == std::string::npos || open != dash + 1 || close == std::string::npos || close < open + 2)
        return false;
    t.TopoSheetNumber = TopoNumberAt(s, 5, dash - 5, t.TopoZone);
    if (t.TopoSheetNumber < 0)
        return false;
    t.Topo5000Number = DigitsValue(std::string_view(s).substr(open + 1, close - open - 1));
    if (t.Topo5000Number < 1 || t.Topo5000Number > 256)
        return false;
    const std::size_t levels = static_cast<std::size_t>(kind - 17);
    if (levels == 0)
        return close == s.size() - 1;
    if (s.size() != close + 2 + levels || s[close + 1] != '-')
        return false;
    for (std::size_t i = 0; i < levels; ++i) {
        if (!IsQuarterDigit(s[close + 2 + i]))
            return false;
        t.TopoLargeScaleDigits[i + 1] = DigitValue(s[close + 2 + i]);
    }
    return true;
}

// Kinds 7..13: M-zz-NN[N], then "-A".."-D", "-a".."-d" and "-1".."-4" as the
// kind asks, nothing more.
bool ParseTopoQuarters(int kind)
{
    TopoState& t = topoState;
    const std::string& s = designationState.SheetDesignation;
    if (s.size() < 7 || s.size() > 14)
        return false;
    // Two-digit numbers give odd lengths (7, 9, 11, 13) and three-digit ones even lengths, as each
    // quarter adds two characters.
    const std::size_t digits = s.size() % 2 == 1 ? 2 : 3;
    const std::size_t base = 5 + digits;  // where the first letter's "-" stands
    // Kinds 7..9 (S-42 1:50 000 to 1:10 000) take one to three levels, the 1:100 000 kinds 10 and
    // 11 none, and WGS84 kinds 12 and 13 one and two.
    static constexpr int kLevels[] = {1, 2, 3, 0, 0, 1, 2};  // kinds 7..13
    const std::size_t levels = static_cast<std::size_t>(kLevels[kind - 7]);
    if (s.size() != base + 2 * levels)
        return false;
    t.TopoSheetNumber = TopoNumberAt(s, 5, digits, t.TopoZone);
    if (t.TopoSheetNumber < 0)
        return false;
    for (std::size_t i = 0; i < levels; ++i)
        if (s[base + 2 * i] != '-')
            return false;
    if (levels >= 1 && (t.TopoQuarter50 = QuarterOf(s[base + 1], 'A')) == 0)
        return false;
    if (levels >= 2 && (t.TopoQuarter25 = QuarterOf(s[base + 3], 'a')) == 0)
        return false;
    if (levels >= 3 && (t.TopoQuarter10 = QuarterOf(s[base + 5], '1')) == 0)
        return false;
    return true;
}

int TopoKind()
{
    DesignationState& d = designationState;
    std::string& s = d.SheetDesignation;
    // This branch rewrites SheetDesignation itself: the first "-0" loses its zero, so "M-33-071"
    // becomes "M-33-71". Two to four dashes then give kinds 11..13.
    if (d.WgsSheetInput) {
        // Two-digit WGS84 numbers are written with a leading zero (M-33-071).
        const std::size_t zero = s.find("-0");
        if (zero != std::string::npos)
            s.erase(zero + 1, 1);
        const int dashes = CountOf(s, '-');
        return dashes >= 2 && dashes <= 4 ? dashes + 9 : 0;
    }
    // For S-42, two dashes give 10 and three give 17 when a "(" is present, else 7. Four give 8
    // unless a ")" is followed by digits, whose count (at most 3) is added to 17; "M-33-29-(1)-11"
    // has two and gives 19. Five dashes give 9.
    switch (CountOf(s, '-')) {
    case 2: return 10;
    case 3: return s.find('(') != std::string::npos ? 17 : 7;
    case 4: {
        const std::size_t close = s.find(')');
        if (close == std::string::npos)
            return 8;
        const long long n = static_cast<long long>(s.size()) - static_cast<long long>(close) - 2;
        return n <= 0 ? 8 : static_cast<int>(std::min<long long>(n, 3)) + 17;
    }
    case 5: return 9;
    default: return 0;
    }
}

bool ParseTopo()
{
    DesignationState& d = designationState;
    // Each failure sets its own parse code first, so the caller can tell a bad character, a
    // reading over 600 or a reduced-km reading outside 0..100 from a malformed designation.
    if (d.SheetDesignation.find_first_not_of("()-0123456789ABCDMabcdm") != std::string::npos) {
        d.ParseCode = kParseCodeTopo;
        return false;
    }
    if (d.ReadingZ > 600.0L || d.ReadingJ > 600.0L) {
        d.ParseCode = kParseCodeTopoReading;
        return false;
    }
    if (topoState.ReducedKmInput && !(d.ReadingZ >= 0.0L && d.ReadingZ < 100.0L && d.ReadingJ >= 0.0L && d.ReadingJ < 100.0L)) {
        d.ParseCode = kParseCodeReducedKm;
        return false;
    }
    d.ParseCode = kParseCodeTopo;
    const int kind = TopoKind();
    if (kind == 0)
        return false;
    sheetState.SheetKind = kind;
    const std::string& s = d.SheetDesignation;
    int& zone = topoState.TopoZone;
    // The zone is read from characters 2 and 3 before the number, since TopoNumberAt checks the
    // number against it; the kind is already set if the zone fails.
    zone = s.size() >= 4 ? DigitsValue(std::string_view(s).substr(2, 2)) : -1;
    if ((zone != 33 && zone != 34) || s.size() < 5 || s[4] != '-')
        return false;
    return kind >= 17 ? ParseTopoLargeScale(kind) : ParseTopoQuarters(kind);
}

// ---- ZM sheets -------------------------------------------------------------

// A published 1:200 000 number: the ZM builder knows them.
bool IsZm200Number(int number)
{
    // Probes ZmSheetCorners with kind 1 and restores the kind afterwards; ZmSheetNumber keeps the
    // probed number.
    SheetState& st = sheetState;
    const int kind = st.SheetKind;
    st.ZmSheetNumber = number;
    st.SheetKind = 1;
    const bool known = ZmSheetCorners();
    st.SheetKind = kind;
    return known;
}

bool ParseZm()
{
    DesignationState& d = designationState;
    SheetState& st = sheetState;
    d.ParseCode = kParseCodeZm;
    const std::string& s = d.SheetDesignation;
    int kind = 0;
    // The kind comes from dashes and length: "12" gives 1, "12-1", "12-14" and "12-143" give 2, 3
    // and 4, and "12-14-05" gives 5. Both leading digits must be 0..6.
    switch (CountOf(s, '-')) {
    case 0: kind = s.size() <= 2 ? 1 : 0; break;
    case 1: kind = s.size() >= 4 && s.size() <= 6 ? static_cast<int>(s.size()) - 2 : 0; break;
    case 2: kind = s.size() == 8 ? 5 : 0; break;  // 12-14-05 and nothing after
    default: break;
    }
    if (kind == 0 || s.size() < 2 || !IsDigit(s[0]) || !IsDigit(s[1]) || s[0] > '6' || s[1] > '6')
        return false;
    st.SheetKind = kind;
    const int number = 10 * DigitValue(s[0]) + DigitValue(s[1]);
    if (!IsZm200Number(number))
        return false;
    st.ZmSheetNumber = number;
    // Quadrant digits 1..4 follow the first dash and are stored one-based in ZmQuadrantDigits;
    // kind 5 takes two of them before its part.
    static constexpr std::size_t kQuadrantDigits[] = {0, 1, 2, 3, 2};  // kinds 1..5
    const std::size_t count = kQuadrantDigits[kind - 1];
    if (kind > 1 && s[2] != '-')
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsQuarterDigit(s[3 + i]))
            return false;
        st.ZmQuadrantDigits[i + 1] = DigitValue(s[3 + i]);
    }
    if (kind == 4)
        st.Zm10SheetNumber = st.ZmQuadrantDigits[3];  // the 1:25 000 quadrant shares the part's field
    // The part "05" of "12-14-05" is read at 6 and 7 and must be 1..25.
    if (kind == 5) {
        const int part = DigitsValue(std::string_view(s).substr(6, 2));
        if (s[5] != '-' || part < 1 || part > 25)
            return false;
        st.Zm10SheetNumber = part;
    }
    return true;
}

// True when the first one or two characters are digits; the empty string is refused before this is
// reached.
bool StartsWithInteger(const std::string& s)
{
    const std::size_t n = std::min<std::size_t>(s.size(), 2);
    return std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n), IsDigit);
}

} // namespace

bool ParseMapSheetName()
{
    DesignationState& d = designationState;
    // Reset first, so branches that set no code of their own, such as triangulation, report it as
    // unknown.
    d.ParseCode = kParseCodeUnknown;
    const std::string& s = d.SheetDesignation;
    if (s.empty())
        return false;
    if (StartsWith(s, "T-"))
        return ParseTriangulation();
    if (StartsWith(s, "G-") || StartsWith(s, "S-")) {
        sheetState.SheetKind = s[0] == 'G' ? 15 : 16;
        // ParseCadastral reads the unprefixed name from cadastralState and the kind 15 or 16 from
        // sheetState, so both are set first.
        cadastralState.CadastralSheetName = s.substr(2);
        return ParseCadastral();
    }
    if (StartsWith(s, "M-") || StartsWith(s, "m-"))
        return ParseTopo();
    if (StartsWithInteger(s))
        return ParseZm();
    return ParseSmoTownDesignation();
}

// Both readings must lie within the settings' limits, bounds included.
bool CheckMapReadingLimits()
{
    const DesignationState& d = designationState;
    const Settings& o = settings;
    return d.ReadingZ >= o.MapLimitMinZ && d.ReadingZ <= o.MapLimitMaxZ && d.ReadingJ >= o.MapLimitMinJ &&
           d.ReadingJ <= o.MapLimitMaxJ;
}

} // namespace zx
