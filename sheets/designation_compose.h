#pragma once

// The designation pages of the main window's map-position panel compose a
// sheet designation from lists instead of letting the user type it.  Here is
// what the pages show and compose, apart from the controls: the list contents,
// the designation each page builds from its chosen items, which controls each
// scale enables, the labels that follow the page and the reading orientation,
// and the setting of the composed sheet as the map for map-coordinate output.
// Texts are Windows-1250.

#include <array>
#include <string>
#include <vector>

namespace zx {

// The pages in their order on the panel.
enum class DesignationPage { Zm, TopoS42, TopoWgs, Smo, Cadastral2880, Tl };
inline constexpr int kDesignationPageCount = 6;

// State of the pages that lives for the whole run.  One instance; a test
// resets it by assigning a default-constructed value.
struct DesignationPageState {
    // A page sets its defaults on its first visit; index = DesignationPage.
    std::array<bool, kDesignationPageCount> FirstVisit{true, true, true, true, true, true};
    std::string TypedTlDesignation;  // typed on the TL page, kept while another mode or page is shown
    bool TlTypedMode = false;
    // Block nomenclature (RRCC) of the chosen SMO town; the point protocol
    // prints it beside the input kind SMO 1:50 000.
    std::string SelectedSmoNomenclature;
    bool operator==(const DesignationPageState&) const = default;
};

extern DesignationPageState designationPages;

// ---- List contents ----------------------------------------------------------

// first..last, each written with at least width digits ("01".."25").
std::vector<std::string> NumberItems(int first, int last, int width = 1);
// The letters from first on, count of them ("A".."D").
std::vector<std::string> LetterItems(char first, int count);
// The published ZM 1:200 000 numbers, "01" .. "35".
std::vector<std::string> ZmSheetNumberItems();
// The TOPO 1:100 000 numbers of a zone (33 or 34); three digits for the WGS84 page.
std::vector<std::string> TopoSheetNumberItems(int zone, bool threeDigits);
// The 1:2880 columns "I" .. "XXVI", layers "01" .. "38" and the 20 sheets
// "01 (de)" .. "20 (ai)" of a section.
std::vector<std::string> CadastralColumnItems();
std::vector<std::string> CadastralLayerItems();
std::vector<std::string> Cadastral2880SheetItems();
// Parts of a 1:2880 sheet at the scale 1440 or 720; none at 2880.
std::vector<std::string> CadastralPartItems(int scale);
// TL 1:100 000 column and layer numerals, and the NTL numbers in ascending order.
std::vector<std::string> TlColumnItems();
std::vector<std::string> TlLayerItems();
std::vector<std::string> NtlNumberItems();
// The names of the active SMO town table.
std::vector<std::string> SmoTownItems();

// ---- Designations -------------------------------------------------------------

struct ZmChoice {
    int Scale = 200000;  // 200000, 100000, 50000, 25000 or 10000
    std::string Number = "01";
    std::string Quadrant1 = "1", Quadrant2 = "1", Quadrant3 = "1";  // ComboBox7 .. ComboBox9
    std::string Part = "01";                                         // ComboBox10
};
std::string BuildZmSheetName(const ZmChoice& c);

struct TopoS42Choice {
    int Scale = 100000;  // 100000 .. 10000, then 5000, 2000, 1000, 500
    std::string Zone = "33", Number = "29";
    std::string Quarter50 = "A", Quarter25 = "a", Quarter10 = "1";  // ComboBox13 .. ComboBox15
    std::string Sheet5000 = "1";                                    // ComboBox16
    std::string Digit1 = "1", Digit2 = "1", Digit3 = "1";           // ComboBox17 .. ComboBox19
};
std::string BuildTopoS42SheetName(const TopoS42Choice& c);

struct TopoWgsChoice {
    int Scale = 100000;  // 100000, 50000 or 25000
    std::string Zone = "33", Number = "029";
    std::string Quarter50 = "A", Quarter25 = "a";
};
std::string BuildTopoWgsSheetName(const TopoWgsChoice& c);

struct SmoChoice {
    int Scale = 5000;  // 50000 (town block), 5000, 2000, 1000, 500, 250 or 200
    std::string Town;
    int Column = 0, Row = 0;                   // SpinEdit1, SpinEdit2
    std::array<int, 4> Quadrants{1, 1, 1, 1};  // SpinEdit3 .. SpinEdit6
    int Column200 = 0, Row200 = 0;             // SpinEdit7, SpinEdit8
};
std::string BuildSmoSheetName(const SmoChoice& c);

struct CadastralChoice {
    std::string Section = "Z", Column = "I", Layer = "01", Sheet = "01 (de)";
    std::string Part;  // empty while no part is chosen (scale 2880)
};
std::string BuildCadastralSheetName(const CadastralChoice& c);

enum class TlMode { Sheet100000, Typed, Nomenclature };
struct TlChoice {
    TlMode Mode = TlMode::Sheet100000;
    std::string Column = "LM", Layer = "LM";  // ComboBox21, ComboBox22
    std::string Number = "01", Part = "01";   // ComboBox23, ComboBox24
};
// In typed mode the designation is what the user typed: current is kept.
std::string BuildTlSheetName(const TlChoice& c, const std::string& current);

// ---- Enabled controls per scale ----------------------------------------------

struct ZmEnabled {
    bool ComboBox7 = false, ComboBox8 = false, ComboBox9 = false, ComboBox10 = false;
};
ZmEnabled ZmControlsEnabled(int scale);

struct TopoS42Enabled {
    bool ComboBox13 = false, ComboBox14 = false, ComboBox15 = false;
    bool ComboBox16 = false, ComboBox17 = false, ComboBox18 = false, ComboBox19 = false;
};
TopoS42Enabled TopoS42ControlsEnabled(int scale);

struct TopoWgsEnabled {
    bool ComboBox33 = false, ComboBox34 = false;
};
TopoWgsEnabled TopoWgsControlsEnabled(int scale);

// SpinEdit1 .. SpinEdit8 as elements 0..7.
std::array<bool, 8> SmoSpinEditsEnabled(int scale);

// Range of SpinEdit1 .. SpinEdit8 (index 0..7).
struct SpinRange {
    int Min, Max;
};
SpinRange SmoSpinEditRange(int index);

// A spin edit's text as its value: a text that is not an integer counts as
// the minimum, and the value is held within the range.
int SpinEditValue(const std::string& text, int min, int max);

// ---- Labels that follow the page ------------------------------------------------

// "Z [mm]" and "J [mm]" for orientation 1, then Z/S, V/S, V/J.
std::array<std::string, 2> ReadingLabelTexts(int orientation);
int NextReadingOrientation(int orientation);

// Caption of the height label and hint of the height field of the panel.
struct HeightCaption {
    std::string Label, Hint;
};
HeightCaption MapPanelHeightCaption(DesignationPage page, bool normalHeightInput, bool ellipsoidalPerSystem);

// Whether the designation field refuses typing on the page.
bool DesignationReadOnly(DesignationPage page, bool allowSheetNameEdit, bool tlTypedMode);

// ---- SMO town -----------------------------------------------------------------

// Block nomenclature of the town in the SMO designation table, looked up by
// the federal name when federal is set, else by the Czech name; empty when
// the table has no such town.
std::string SmoNomenclatureOfTown(const std::string& town, bool federal);

// ---- Map for map-coordinate output ------------------------------------------

struct OutputMapRequest {
    std::string Name;    // the designation with the page's prefix
    std::string Suffix;  // " (S-42)", " (WGS84)" or none
    bool WgsSheet = false;
};
OutputMapRequest OutputMapRequestFor(DesignationPage page, const std::string& designation, bool gusterberg);

struct PanelMessage {
    bool Error = false;
    std::string Text;
};

// Sets the composed sheet as the map for map-coordinate output
// (sheetState.SetMapFrame, flags.OutputMapSet) and says how it went; a
// designation that names no sheet leaves the set map as it was.
PanelMessage SetOutputMap(DesignationPage page, const std::string& designation, bool gusterberg);

// Which map is set, for the right click on the map button.
std::string OutputMapStatusText();

} // namespace zx
