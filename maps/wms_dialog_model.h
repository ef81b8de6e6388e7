#pragma once

// What the WMS layer dialog (TForm36 with TForm58) shows, as plain values
// by the numbers of its controls, and how they become the overlay settings
// on OK, the .wfc file on save, and the settings again on load.

#include "maps/wfc_file.h"
#include "maps/wms_settings.h"

#include <array>

namespace zx {

struct WmsDialogControls {
    std::array<bool, 49> CheckBox{};           // CheckBox1 .. CheckBox48
    std::array<int, 29> GradBtn{};             // the colours of GradBtn1 .. GradBtn28
    std::array<int, 6> TrackBar{0, 50, 0, 50, 0, 0};  // TrackBar1 .. TrackBar5, their start positions
    bool RadioButton1 = true;                  // "Tématické vrstvy" (else "Ortofotomapa aktuální")
    std::array<bool, 12> Orientation{};        // the items of CheckListBox1
    std::array<bool, kGeonamesClassCount + 1> GeonamesClasses = WmsSettings::AllGeonamesClasses();  // TForm58, 1..21
};

// ShowWmsLayerSettings: every check box, radio button, list item and colour
// button from the settings; the track bars and TForm58's classes stay.
void ShowWmsLayerSettings(const WmsSettings& settings, WmsDialogControls& controls);

// OK: the settings from the controls, the group switches derived.
void ApplyWmsLayerDialog(const WmsDialogControls& controls, WmsSettings& settings);

// "vše vypnout": every switch off but "data WMS služeb nezobrazovat",
// "originální", "osvit z JV", "použít originální barvy" and "názvy zaniklých sídel".
void SwitchAllLayersOff(WmsDialogControls& controls);

// Save: the file's contents from the controls, no setting changed.
WfcContents WfcOfControls(const WmsDialogControls& controls);
// Load: the settings from the file, the track bars from them, then the
// controls shown (the group switches wait for OK).
void LoadWfcIntoSettings(const WfcContents& file, WmsSettings& settings, WmsDialogControls& controls);

// A colour chosen for a button: pure white is kept as (254, 255, 255).
int ChosenSwatchColour(int colour);

} // namespace zx
