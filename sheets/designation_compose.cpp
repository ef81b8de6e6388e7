/*
 * Supplies the designation pages of the map-position panel with everything except the controls:
 * list items, the designation composed from a page's choices, the controls each scale enables, the
 * labels that follow the page, and the setting of the composed sheet as the output map. Most
 * functions take the choices as arguments and keep no state. ZmSheetNumberItems borrows sheetState
 * to probe the ZM builder and then restores it. SetOutputMap writes designationState.WgsSheetInput
 * before calling MapSheetFrameByName, and sets flags.OutputMapSet only when the frame is built.
 */
#include "sheets/designation_compose.h"

#include "core/settings.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_state.h"
#include "sheets/smo_towns.h"
#include "sheets/topo_sheets.h"
#include "sheets/triangulation_sheets.h"
#include "sheets/zm_sheets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zx {

DesignationPageState designationPages;

namespace {

// Zero-pads through printf's "%0*d": Padded(5, 2) is "05", while Padded(123, 2) keeps all three
// digits.
std::string Padded(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

std::string RomanNumeral(int value)
{
    static constexpr struct {
        int Value;
        const char* Text;
    } kDigits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string text;
    for (const auto& digit : kDigits)
        for (; value >= digit.Value; value -= digit.Value)
            text += digit.Text;
    return text;
}

} // namespace

// ---- List contents ----------------------------------------------------------

std::vector<std::string> NumberItems(int first, int last, int width)
{
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n)
        items.push_back(Padded(n, width));
    return items;
}

std::vector<std::string> LetterItems(char first, int count)
{
    std::vector<std::string> items;
    // LetterItems('A', 4) gives "A" to "D" by character codes; a count of zero or less gives none.
    for (int k = 0; k < count; ++k)
        items.emplace_back(1, static_cast<char>(first + k));
    return items;
}

std::vector<std::string> ZmSheetNumberItems()
{
    // The numbers the ZM sheet builder knows are the published ones; asking it
    // keeps one table of them.  The builder works on the sheet state, which is
    // left as it was.
    const SheetState saved = sheetState;
    std::vector<std::string> items;
    // Each number 0..66 is probed as a 1:200 000 sheet (kind 1) and is kept, padded to two digits,
    // only when ZmSheetCorners accepts it.
    for (int number = 0; number <= 66; ++number) {
        sheetState.SheetKind = 1;
        sheetState.ZmSheetNumber = number;
        if (ZmSheetCorners())
            items.push_back(Padded(number, 2));
    }
    // Restoring the whole state also undoes whatever the builder wrote while probing.
    sheetState = saved;
    return items;
}

std::vector<std::string> TopoSheetNumberItems(int zone, bool threeDigits)
{
    std::vector<std::string> items;
    // With threeDigits, 71 is written "071", as on the WGS84 page; otherwise it stays "71".
    for (int number = 1; number <= 144; ++number)  // 12 x 12 sheets of a million sheet
        if (IsAllowedTopoSheet(zone, number))
            items.push_back(Padded(number, threeDigits ? 3 : 1));
    return items;
}

std::vector<std::string> CadastralColumnItems()
{
    std::vector<std::string> items;
    for (int column = 1; column <= 26; ++column)
        items.push_back(RomanNumeral(column));
    return items;
}

std::vector<std::string> CadastralLayerItems() { return NumberItems(1, 38, 2); }

std::vector<std::string> Cadastral2880SheetItems()
{
    std::vector<std::string> items;
    // Each item is the two-digit number followed by the bracketed letters at entry sheet - 1 of
    // Cadastral2880PartLetters.
    for (int sheet = 1; sheet <= 20; ++sheet)
        items.push_back(Padded(sheet, 2) + " (" + Cadastral2880PartLetters[sheet - 1] + ")");
    return items;
}

std::vector<std::string> CadastralPartItems(int scale)
{
    // Column of the 1:2880 sheet counted from the east, then its layer, row by row.
    int columns = 0, firstLayer = 0;
    // 1:1440 gives 1/3, 1/4, 2/3, 2/4; 1:720 pairs columns 1..4 with layers 5..8, giving 16 items
    // from 1/5 to 4/8. Any other scale leaves columns at zero and the list empty. ParseCadastral
    // accepts the same pairs.
    if (scale == 1440) {
        columns = 2;
        firstLayer = 3;
    } else if (scale == 720) {
        columns = 4;
        firstLayer = 5;
    }
    std::vector<std::string> items;
    for (int column = 1; column <= columns; ++column)
        for (int layer = firstLayer; layer < firstLayer + columns; ++layer)
            items.push_back(std::to_string(column) + "/" + std::to_string(layer));
    return items;
}

std::vector<std::string> TlColumnItems()
{
    return {std::begin(TriangulationColumnNumerals), std::end(TriangulationColumnNumerals)};
}

std::vector<std::string> TlLayerItems()
{
    return {std::begin(TriangulationLayerNumerals), std::end(TriangulationLayerNumerals)};
}

std::vector<std::string> NtlNumberItems()
{
    std::vector<std::string> items;
    // Sorted as strings, so the table's own order is not kept.
    for (const TriangulationBlock& block : TriangulationNomenclatureTable)
        items.emplace_back(block.Code);
    std::sort(items.begin(), items.end());
    return items;
}

std::vector<std::string> SmoTownItems()
{
    std::vector<std::string> items;
    // Town names are one-based in sheetState, 1..kSmoTownCount.
    for (int town = 1; town <= kSmoTownCount; ++town)
        items.push_back(sheetState.SmoTownNames[town]);
    return items;
}

// ---- Designations -------------------------------------------------------------

std::string BuildZmSheetName(const ZmChoice& c)
{
    // E.g. Number "12", Quadrant1 "1", Quadrant2 "4" and Part "05" give "12-14-05" at 1:10 000;
    // 1:200 000 and any unlisted scale give the number alone.
    switch (c.Scale) {
    case 100000: return c.Number + "-" + c.Quadrant1;
    case 50000: return c.Number + "-" + c.Quadrant1 + c.Quadrant2;
    case 25000: return c.Number + "-" + c.Quadrant1 + c.Quadrant2 + c.Quadrant3;
    case 10000: return c.Number + "-" + c.Quadrant1 + c.Quadrant2 + "-" + c.Part;
    default: return c.Number;
    }
}

std::string BuildTopoS42SheetName(const TopoS42Choice& c)
{
    // Down to 1:10 000 the quarters follow the 1:100 000 sheet; from 1:5000 the bracketed 1:5000
    // number and its digits follow it instead. Zone "33", number "29" and quarters A, a, 1 give
    // "M-33-29-A-a-1", and sheet "1" with digits 1, 1 gives "M-33-29-(1)-11" at 1:1000.
    const std::string base = "M-" + c.Zone + "-" + c.Number;
    const std::string large = base + "-(" + c.Sheet5000 + ")";
    switch (c.Scale) {
    case 50000: return base + "-" + c.Quarter50;
    case 25000: return base + "-" + c.Quarter50 + "-" + c.Quarter25;
    case 10000: return base + "-" + c.Quarter50 + "-" + c.Quarter25 + "-" + c.Quarter10;
    case 5000: return large;
    case 2000: return large + "-" + c.Digit1;
    case 1000: return large + "-" + c.Digit1 + c.Digit2;
    case 500: return large + "-" + c.Digit1 + c.Digit2 + c.Digit3;
    default: return base;
    }
}

std::string BuildTopoWgsSheetName(const TopoWgsChoice& c)
{
    const std::string base = "M-" + c.Zone + "-" + c.Number;
    switch (c.Scale) {
    case 50000: return base + "-" + c.Quarter50;
    case 25000: return base + "-" + c.Quarter50 + "-" + c.Quarter25;
    default: return base;
    }
}

std::string BuildSmoSheetName(const SmoChoice& c)
{
    if (c.Scale == 50000)
        return c.Town;
    // Column 3 and row 4 give "<town> 3-4" at 1:5000, and quadrants 1 and 2 add "/12" at 1:1000.
    // 1:200 uses only the first quadrant plus its own column and row, e.g. "<town> 3-4/1/5-6".
    const std::string sheet = c.Town + " " + std::to_string(c.Column) + "-" + std::to_string(c.Row);
    const auto q = [&c](int level) { return std::to_string(c.Quadrants[static_cast<std::size_t>(level - 1)]); };
    switch (c.Scale) {
    case 2000: return sheet + "/" + q(1);
    case 1000: return sheet + "/" + q(1) + q(2);
    case 500: return sheet + "/" + q(1) + q(2) + q(3);
    case 250: return sheet + "/" + q(1) + q(2) + q(3) + q(4);
    case 200: return sheet + "/" + q(1) + "/" + std::to_string(c.Column200) + "-" + std::to_string(c.Row200);
    default: return sheet;
    }
}

std::string BuildCadastralSheetName(const CadastralChoice& c)
{
    // Section "V", column "I", layer "04", sheet "20" and part "1/4" give "VS-I-04-20-1/4"; the
    // system's "G-" or "S-" is added by OutputMapRequestFor.
    std::string name = c.Section + "S-" + c.Column + "-" + c.Layer + "-" + c.Sheet;
    if (!c.Part.empty())
        name += "-" + c.Part;
    return name;
}

std::string BuildTlSheetName(const TlChoice& c, const std::string& current)
{
    // Nomenclature joins number and part, so "01" and "01" give "0101", the four-digit form
    // ParseTriangulation reads. Typed mode, or any other value, returns current.
    switch (c.Mode) {
    case TlMode::Sheet100000: return c.Column + "-" + c.Layer;
    case TlMode::Nomenclature: return c.Number + c.Part;
    case TlMode::Typed: break;
    }
    return current;
}

// ---- Enabled controls per scale ----------------------------------------------

ZmEnabled ZmControlsEnabled(int scale)
{
    ZmEnabled e;
    // 1:25 000 enables boxes 7, 8 and 9; 1:10 000 enables 7, 8 and 10, as its part replaces the
    // third quadrant; 1:200 000 enables none.
    e.ComboBox7 = scale != 200000;
    e.ComboBox8 = scale == 50000 || scale == 25000 || scale == 10000;
    e.ComboBox9 = scale == 25000;
    e.ComboBox10 = scale == 10000;
    return e;
}

TopoS42Enabled TopoS42ControlsEnabled(int scale)
{
    TopoS42Enabled e;
    // From 1:5000 down, the quarter boxes give way to the 1:5000 number and digits: 1:10 000
    // enables 13..15, while 1:1000 enables 16..18.
    const bool large = scale <= 5000;
    e.ComboBox13 = !large && scale <= 50000;
    e.ComboBox14 = !large && scale <= 25000;
    e.ComboBox15 = !large && scale <= 10000;
    e.ComboBox16 = large;
    e.ComboBox17 = scale <= 2000;
    e.ComboBox18 = scale <= 1000;
    e.ComboBox19 = scale <= 500;
    return e;
}

TopoWgsEnabled TopoWgsControlsEnabled(int scale)
{
    TopoWgsEnabled e;
    e.ComboBox33 = scale <= 50000;
    e.ComboBox34 = scale <= 25000;
    return e;
}

std::array<bool, 8> SmoSpinEditsEnabled(int scale)
{
    std::array<bool, 8> e{};
    // Column and row are on at every scale except 1:50 000. At 1:200 the first quadrant and the
    // 1:200 column and row join them; at other scales each quadrant level the scale reaches is
    // added, e.g. 1:1000 enables SpinEdit3 and SpinEdit4.
    if (scale == 50000)
        return e;
    e[0] = e[1] = true;
    if (scale == 200) {
        e[2] = e[6] = e[7] = true;
        return e;
    }
    static constexpr int kQuadrantScales[] = {2000, 1000, 500, 250};  // SpinEdit3 .. SpinEdit6
    for (std::size_t level = 0; level < 4; ++level)
        e[2 + level] = scale <= kQuadrantScales[level];
    return e;
}

SpinRange SmoSpinEditRange(int index)
{
    // Column and row of the SMO-5 sheet and of the 1:200 sheet count 0..9;
    // the quadrant digits of the 1:2000 to 1:250 levels 1..4.
    return index >= 2 && index <= 5 ? SpinRange{1, 4} : SpinRange{0, 9};
}

int SpinEditValue(const std::string& text, int min, int max)
{
    // Leading spaces are skipped, but from_chars must reach the end, so " 7" is 7 while "3x", "7 "
    // and "" give min; 12 with max 9 gives 9.
    const std::size_t start = text.find_first_not_of(' ');
    int value = min;
    if (start != std::string::npos) {
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        // from_chars takes no '+', so one before a digit is dropped ("+3" is 3); "+" alone and
        // "+-3" give min.
        if (*first == '+' && last - first > 1 && first[1] != '-')
            ++first;
        int parsed = 0;
        const auto [end, error] = std::from_chars(first, last, parsed);
        // A number beyond int range fails with an error and gives min.
        if (error == std::errc() && end == last)
            value = parsed;
    }
    return std::clamp(value, min, max);
}

// ---- Labels that follow the page ------------------------------------------------

std::array<std::string, 2> ReadingLabelTexts(int orientation)
{
    static constexpr const char* kLetters[4][2] = {{"Z", "J"}, {"Z", "S"}, {"V", "S"}, {"V", "J"}};
    // An orientation outside 1..4 gets the labels of orientation 1.
    const int k = orientation >= 1 && orientation <= 4 ? orientation - 1 : 0;
    return {std::string(kLetters[k][0]) + " [mm]", std::string(kLetters[k][1]) + " [mm]"};
}

// Cycles 1, 2, 3, 4, 1; any value outside 1..4 restarts at 1.
int NextReadingOrientation(int orientation) { return orientation >= 4 || orientation < 1 ? 1 : orientation + 1; }

HeightCaption MapPanelHeightCaption(DesignationPage page, bool normalHeightInput, bool ellipsoidalPerSystem)
{
    // Normal-height input is decided first. Otherwise the WGS84 label stands unless heights are
    // per system, which gives TopoS42 its own label, leaves TopoWgs on WGS84 and gives every other
    // page the Bessel one.
    if (normalHeightInput)
        return {"Nadm.výška [m]", "nadmořská výška"};
    const char* label = "Hel(WGS84) [m]";
    if (ellipsoidalPerSystem) {
        if (page == DesignationPage::TopoS42)
            label = "Hel(Kras) [m]";
        else if (page != DesignationPage::TopoWgs)
            label = "Hel(Bessel) [m]";
    }
    return {label, "elipsoidická výška"};
}

bool DesignationReadOnly(DesignationPage page, bool allowSheetNameEdit, bool tlTypedMode)
{
    switch (page) {
    case DesignationPage::Smo:
    case DesignationPage::Cadastral2880: return true;
    case DesignationPage::Tl: return !tlTypedMode;
    default: return !allowSheetNameEdit;
    }
}

// ---- SMO town -----------------------------------------------------------------

std::string SmoNomenclatureOfTown(const std::string& town, bool federal)
{
    for (const SmoDesignationRow& row : kSmoDesignationTable)
        if (town == (federal ? row.FederalName : row.CzechName))
            return row.Nomenclature;
    return {};
}

// ---- Map for map-coordinate output ------------------------------------------

OutputMapRequest OutputMapRequestFor(DesignationPage page, const std::string& designation, bool gusterberg)
{
    OutputMapRequest r;
    r.Name = designation;
    // Cadastral designations get the system's "G-" or "S-", and TL ones get "T-", the prefixes
    // ParseMapSheetName dispatches on. The TOPO pages add a suffix instead, and the WGS84 one also
    // marks a WGS84 sheet.
    switch (page) {
    case DesignationPage::Cadastral2880: r.Name = (gusterberg ? "G-" : "S-") + designation; break;
    case DesignationPage::Tl: r.Name = "T-" + designation; break;
    case DesignationPage::TopoS42: r.Suffix = " (S-42)"; break;
    case DesignationPage::TopoWgs:
        r.Suffix = " (WGS84)";
        r.WgsSheet = true;
        break;
    default: break;
    }
    return r;
}

PanelMessage SetOutputMap(DesignationPage page, const std::string& designation, bool gusterberg)
{
    const OutputMapRequest r = OutputMapRequestFor(page, designation, gusterberg);
    // The WGS84 switch of the parser is cleared off the WGS84 page too: left
    // over from an earlier WGS84 sheet it would read an S-42 designation as a
    // WGS84 sheet.  The reduced-km switch the frame builder clears itself.
    designationState.WgsSheetInput = r.WgsSheet;
    if (!MapSheetFrameByName(r.Name, r.Suffix))
        return {true, "Chybný název nebo neexistující mapa"};
    flags.OutputMapSet = true;
    // The message quotes the designation without the page's prefix but with its suffix.
    return {false, "Mapa \"" + designation + r.Suffix + "\" nastavena pro přepočet"};
}

std::string OutputMapStatusText()
{
    if (!flags.OutputMapSet)
        return "Není nastavena žádná mapa";
    // Shows the label stored with the frame, not the page's current designation.
    return "Nastavená mapa : \"" + sheetState.SetMapFrame.Label + "\"";
}

} // namespace zx
