/*
 * Translates between the WMS layer dialog's controls, the overlay settings and the .wfc contents.
 * Fixed tables tie each switch index to a check box number, and each colour-table row to a pair of
 * colour buttons. The show and take helpers walk those tables both ways. ApplyWmsLayerDialog and
 * WfcOfControls both read the controls through StylesOfControls. LoadWfcIntoSettings copies a file
 * into the settings, sets the track bars itself and then calls ShowWmsLayerSettings, which leaves
 * the track bars alone.
 */
#include "maps/wms_dialog_model.h"

#include "core/rounding.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace zx {

namespace {

// Position i of each table is the check box of switch i, so CadastreSwitch[4] is CheckBox31 and
// CadastreSwitch[5] is CheckBox6. Reordering an entry moves a switch to another box, both in the
// dialog and in what a save writes.
constexpr int kCadastreBoxes[] = {1, 2, 3, 4, 31, 6, 5, 7};
constexpr int kHeightBoxes[] = {9, 10, 11, 12, 19};
constexpr int kAdminBoxes[] = {13, 14, 15, 16, 17, 43, 44};
constexpr int kSheetGridBoxes[] = {20, 21, 22};
constexpr int kProtectedBoxes[] = {28, 29, 47};
constexpr int kGeomorphologyBoxes[] = {34, 35, 36, 37, 38, 39, 40};
// WmsGroupFlags travel through these boxes in both directions, outside the styles.
constexpr int kGroupBoxes[] = {23, 24, 25, 26, 30, 27};

// One row of a colour table and the button pair that shows it.
struct Swatch {
    enum Table { Cadastre, Height, Admin } table;
    // When taken, rows firstRow..lastRow all receive the same colours; showing reads only
    // firstRow.
    int firstRow, lastRow;
    int other, ortho;  // GradBtn numbers: "barva", "barva pro ORTO"
};

// Example: the first entry makes rows 0 to 3 of CadastreColours take GradBtn1 in every
// non-orthophoto column and GradBtn2 in every orthophoto column.
constexpr Swatch kSwatches[] = {
    {Swatch::Cadastre, 0, 3, 1, 2},  {Swatch::Cadastre, 4, 4, 7, 8},   {Swatch::Cadastre, 5, 5, 5, 6},
    {Swatch::Cadastre, 6, 6, 3, 4},  {Swatch::Cadastre, 7, 7, 17, 18}, {Swatch::Height, 0, 0, 9, 14},
    {Swatch::Height, 1, 1, 10, 13},  {Swatch::Height, 2, 2, 11, 12},   {Swatch::Height, 3, 3, 15, 16},
    {Swatch::Admin, 0, 2, 20, 21},   {Swatch::Admin, 3, 4, 19, 22},    {Swatch::Admin, 5, 5, 24, 25},
    {Swatch::Admin, 6, 6, 26, 27},
};

// Buttons outside the swatch table: the buildings colour belongs to WmsSettings itself, the
// defunct names colour to the styles.
constexpr int kBuildingsButton = 23;
constexpr int kDefunctNamesButton = 28;

// Returns a mutable reference to one row. at() throws std::out_of_range for a row outside the
// table, and any table value other than Cadastre or Height selects the admin colours.
std::array<int, kMapTypeCount>& RowOf(WmsLayerStyles& s, Swatch::Table table, int row)
{
    const auto r = static_cast<std::size_t>(row);
    switch (table) {
    case Swatch::Cadastre: return s.CadastreColours.at(r);
    case Swatch::Height: return s.HeightColours.at(r);
    default: return s.AdminColours.at(r);
    }
}

template <std::size_t N>
void ShowSwitches(const std::array<bool, N>& switches, std::span<const int> boxes, WmsDialogControls& c)
{
    for (std::size_t i = 0; i < N; ++i)
        c.CheckBox[static_cast<std::size_t>(boxes[i])] = switches[i];
}

template <std::size_t N>
void TakeSwitches(std::array<bool, N>& switches, std::span<const int> boxes, const WmsDialogControls& c)
{
    for (std::size_t i = 0; i < N; ++i)
        switches[i] = c.CheckBox[static_cast<std::size_t>(boxes[i])];
}

bool Box(const WmsDialogControls& c, int number)
{
    return c.CheckBox[static_cast<std::size_t>(number)];
}

// The switches, colours and single values that OK and save both take from the controls.
void StylesOfControls(const WmsDialogControls& c, WmsLayerStyles& s)
{
    TakeSwitches(s.CadastreSwitch, kCadastreBoxes, c);
    TakeSwitches(s.HeightSwitch, kHeightBoxes, c);
    TakeSwitches(s.AdminSwitch, kAdminBoxes, c);
    TakeSwitches(s.SheetGridSwitch, kSheetGridBoxes, c);
    TakeSwitches(s.ProtectedAreaSwitch, kProtectedBoxes, c);
    TakeSwitches(s.GeomorphologySwitch, kGeomorphologyBoxes, c);
    // GeonamesOn is left to each caller, and the two callers decide it differently.
    s.StreetNames = Box(c, 32);
    s.HouseNumbers = Box(c, 33);
    s.DefunctNamesOn = Box(c, 48);
    s.DefunctNamesColour = c.GradBtn[kDefunctNamesButton];
    // Every column of every row in a swatch's range is overwritten, so colours that differed
    // between columns collapse to the two button colours.
    for (const Swatch& w : kSwatches)
        for (int row = w.firstRow; row <= w.lastRow; ++row) {
            std::array<int, kMapTypeCount>& colours = RowOf(s, w.table, row);
            for (int t = 0; t < kMapTypeCount; ++t)
                colours[static_cast<std::size_t>(t)] =
                    c.GradBtn[static_cast<std::size_t>(IsOrthophotoMapType(t) ? w.ortho : w.other)];
        }
}

} // namespace

void ShowWmsLayerSettings(const WmsSettings& w, WmsDialogControls& c)
{
    const WmsLayerStyles& s = w.Styles;
    ShowSwitches(s.CadastreSwitch, kCadastreBoxes, c);
    ShowSwitches(s.HeightSwitch, kHeightBoxes, c);
    ShowSwitches(s.AdminSwitch, kAdminBoxes, c);
    ShowSwitches(s.SheetGridSwitch, kSheetGridBoxes, c);
    ShowSwitches(s.ProtectedAreaSwitch, kProtectedBoxes, c);
    ShowSwitches(s.GeomorphologySwitch, kGeomorphologyBoxes, c);
    ShowSwitches(w.WmsGroupFlags, kGroupBoxes, c);
    c.CheckBox[32] = s.StreetNames;
    c.CheckBox[33] = s.HouseNumbers;
    c.CheckBox[41] = s.GeonamesOn;
    c.CheckBox[48] = s.DefunctNamesOn;
    // CheckBox8 means the data are not shown, so it holds the inverse of WmsDataShown.
    c.CheckBox[8] = !w.WmsDataShown;
    c.CheckBox[46] = w.WmsOriginalColours;
    c.CheckBox[42] = w.BuildingsOriginalColours;
    c.CheckBox[18] = w.WmsAdminLabels;
    c.CheckBox[45] = w.ReliefFromSouthEast;
    // Any variant other than 1 selects the second radio button.
    c.RadioButton1 = w.ComparativeVariant == 1;
    c.Orientation = w.WmsOrientationFlags;
    // RowOf needs a mutable WmsLayerStyles, so the const styles are copied to read through it.
    // Column 0 feeds the plain button and column 1 the ortho button.
    WmsLayerStyles copy = s;
    for (const Swatch& sw : kSwatches) {
        const std::array<int, kMapTypeCount>& row = RowOf(copy, sw.table, sw.firstRow);
        c.GradBtn[static_cast<std::size_t>(sw.other)] = row[0];
        c.GradBtn[static_cast<std::size_t>(sw.ortho)] = row[1];
    }
    c.GradBtn[kBuildingsButton] = w.BuildingsColour;
    c.GradBtn[kDefunctNamesButton] = s.DefunctNamesColour;
}

void ApplyWmsLayerDialog(const WmsDialogControls& c, WmsSettings& w)
{
    w.WmsOriginalColours = Box(c, 46);
    w.BuildingsOriginalColours = Box(c, 42);
    w.BuildingsColour = c.GradBtn[kBuildingsButton];
    w.ReliefFromSouthEast = Box(c, 45);
    w.WmsOrientationFlags = c.Orientation;
    w.WmsDataShown = !Box(c, 8);
    w.WmsAdminLabels = Box(c, 18);
    // Track bar 1 maps inversely onto 0..255: position 0 gives 255, position 20 gives 255 − 51 =
    // 204, and position 100 gives 0.
    w.ReliefStrength = 255 - RoundToInt(c.TrackBar[1] * 2.55L);
    // The opacity track bars also run inversely: position 30 stores 70 per cent.
    w.ThematicLayersOpacity = 100 - c.TrackBar[2];
    w.CurrentOrthoOpacity = 100 - c.TrackBar[3];
    w.OrientationOpacity = 100 - c.TrackBar[4];
    w.ProtectedAreasOpacity = 100 - c.TrackBar[5];
    w.ComparativeVariant = c.RadioButton1 ? 1 : 2;
    TakeSwitches(w.WmsGroupFlags, kGroupBoxes, c);
    StylesOfControls(c, w.Styles);
    w.GeonamesClasses = c.GeonamesClasses;
    // Class index 0 is skipped. Geonames count as on only when their box is ticked and at least
    // one of classes 1..kGeonamesClassCount is chosen.
    bool anyClass = false;
    for (int k = 1; k <= kGeonamesClassCount; ++k)
        anyClass = anyClass || c.GeonamesClasses[static_cast<std::size_t>(k)];
    w.Styles.GeonamesOn = Box(c, 41) && anyClass;
    // Runs last, after every field it may read has been written.
    DeriveGroupSwitches(w);
}

void SwitchAllLayersOff(WmsDialogControls& c)
{
    // Boxes 1..48 are cleared except these. Colour buttons, track bars, the radio button and the
    // Geonames classes keep their values.
    static constexpr int kKept[] = {8, 42, 45, 46, 48};
    for (int k = 1; k <= 48; ++k)
        if (std::find(std::begin(kKept), std::end(kKept), k) == std::end(kKept))
            c.CheckBox[static_cast<std::size_t>(k)] = false;
    c.Orientation.fill(false);
}

WfcContents WfcOfControls(const WmsDialogControls& c)
{
    WfcContents f;
    f.WmsDataShown = !Box(c, 8);
    StylesOfControls(c, f.Styles);
    // Unlike OK, the GEONAMES tick is saved as it stands, whatever classes are chosen.
    f.Styles.GeonamesOn = Box(c, 41);
    TakeSwitches(f.WmsGroupFlags, kGroupBoxes, c);
    f.WmsOrientationFlags = c.Orientation;
    f.BuildingsColour = c.GradBtn[kBuildingsButton];
    f.BuildingsOriginalColours = Box(c, 42);
    f.WmsOriginalColours = Box(c, 46);
    f.WmsAdminLabels = Box(c, 18);
    // The relief is saved as its raw track-bar position 0..100, not as the 0..255 strength that OK
    // computes.
    f.ReliefPosition = c.TrackBar[1];
    f.ReliefFromSouthEast = Box(c, 45);
    f.ProtectedAreasOpacity = 100 - c.TrackBar[5];
    f.ThematicLayersOpacity = 100 - c.TrackBar[2];
    f.CurrentOrthoOpacity = 100 - c.TrackBar[3];
    f.OrientationOpacity = 100 - c.TrackBar[4];
    f.ComparativeVariant = c.RadioButton1 ? 1 : 2;
    return f;
}

void LoadWfcIntoSettings(const WfcContents& f, WmsSettings& w, WmsDialogControls& c)
{
    w.WmsDataShown = f.WmsDataShown;
    w.Styles = f.Styles;
    w.WmsGroupFlags = f.WmsGroupFlags;
    w.WmsOrientationFlags = f.WmsOrientationFlags;
    w.WmsOriginalColours = f.WmsOriginalColours;
    w.BuildingsColour = f.BuildingsColour;
    w.BuildingsOriginalColours = f.BuildingsOriginalColours;
    w.WmsAdminLabels = f.WmsAdminLabels;
    // ReliefStrength takes the file's track-bar position unchanged, and track bar 1 shows it as it
    // is.
    w.ReliefStrength = f.ReliefPosition;
    w.ProtectedAreasOpacity = f.ProtectedAreasOpacity;
    w.ThematicLayersOpacity = f.ThematicLayersOpacity;
    w.CurrentOrthoOpacity = f.CurrentOrthoOpacity;
    w.OrientationOpacity = f.OrientationOpacity;
    w.ComparativeVariant = f.ComparativeVariant;
    w.ReliefFromSouthEast = f.ReliefFromSouthEast;
    // Track bars are set here because ShowWmsLayerSettings leaves them untouched; an opacity of 70
    // becomes position 30.
    c.TrackBar[1] = static_cast<int>(RoundToInt(w.ReliefStrength));
    c.TrackBar[2] = static_cast<int>(RoundToInt(100 - w.ThematicLayersOpacity));
    c.TrackBar[3] = static_cast<int>(RoundToInt(100 - w.CurrentOrthoOpacity));
    c.TrackBar[4] = static_cast<int>(RoundToInt(100 - w.OrientationOpacity));
    c.TrackBar[5] = static_cast<int>(RoundToInt(100 - w.ProtectedAreasOpacity));
    // The group switches are not derived here; they follow on the next OK.
    ShowWmsLayerSettings(w, c);
}

// Only exact 0xFFFFFF changes, to 0xFFFFFE; every other value passes through.
int ChosenSwatchColour(int colour)
{
    return colour == 0xFFFFFF ? 0xFFFFFE : colour;
}

} // namespace zx
