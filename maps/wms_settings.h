#pragma once

// The overlay settings of both map windows, written by the WMS layer dialog
// (TForm36) and its .wfc file, read by the overlay requests.  One instance,
// wmsSettings; tests reset it by assigning WmsSettings{}.  Colours are
// integers red + 256 green + 65536 blue, one column per map type.

#include "maps/map_types.h"

#include <array>

namespace zx {

template <std::size_t Rows>
using ColourTable = std::array<std::array<int, kMapTypeCount>, Rows>;

// The overlays' switches and colours, in the order of their file image.
struct WmsLayerStyles {
    std::array<bool, 8> CadastreSwitch{};      // analogue, KM-D, DKM boundaries, DKM numbers, land register,
                                               // building points, parcel points, index of cadastral areas
    ColourTable<8> CadastreColours{};          // rows: 0-3 the maps, 4 building points, 5 parcel points,
                                               // 6 index of cadastral areas, 7 land register
    std::array<bool, 5> HeightSwitch{};        // contours, spot heights, settlement labels, area labels, relief
    ColourTable<4> HeightColours{};
    std::array<bool, 7> AdminSwitch{};         // state, regions, districts, municipalities, cadastral areas,
                                               // basic settlement units, city districts
    ColourTable<7> AdminColours{};
    int DefunctNamesColour = 0;
    std::array<bool, 3> SheetGridSwitch{};     // 1:10 000, 1:5 000, 1:25 000 (S-42)
    std::array<bool, 3> ProtectedAreaSwitch{}; // large and contractual, small, zones
    bool StreetNames = false;
    bool HouseNumbers = false;
    std::array<bool, 7> GeomorphologySwitch{}; // systém, provincie, soustava, podsoustava, celek, podcelek, okrsek
    bool GeonamesOn = false;
    bool DefunctNamesOn = false;
    bool operator==(const WmsLayerStyles&) const = default;
};

// The start values of the colour tables: the "barva" colour for every map
// type but the orthophotos 1, 2 and 7, which get the "barva pro ORTO" colour.
WmsLayerStyles StartWmsLayerStyles();

inline constexpr int kGeonamesClassCount = 21;

struct WmsSettings {
    WmsLayerStyles Styles = StartWmsLayerStyles();
    std::array<bool, 12> WmsOrientationFlags{};
    std::array<bool, 6> WmsGroupFlags{};  // the comparative layers; 5 the current orthophoto
    bool WmsDataShown = false;
    bool WmsAnyOverlayOn = false;
    bool WmsCadastreOn = false;
    bool WmsHeightsOn = false;
    bool WmsAdminOn = false;
    bool WmsProtectedAreasOn = false;
    bool WmsGeomorphologyOn = false;
    bool WmsLabelLayersOn = false;
    bool WmsOrientationOn = false;
    bool WmsComparativeOn = false;
    bool WmsOriginalColours = false;
    bool WmsAdminLabels = true;
    bool BuildingsOriginalColours = true;
    int BuildingsColour = 128 + 128 * 256 + 128 * 65536;
    long double OrientationOpacity = 100.0L;     // per cent
    long double ProtectedAreasOpacity = 100.0L;
    long double ThematicLayersOpacity = 100.0L;
    long double CurrentOrthoOpacity = 50.0L;
    long double ReliefStrength = 50.0L;          // 255 − Round(relief position × 2.55) after an OK
    bool ReliefFromSouthEast = false;
    int ComparativeVariant = 1;
    std::array<bool, kGeonamesClassCount + 1> GeonamesClasses = AllGeonamesClasses();  // 1..21

    static std::array<bool, kGeonamesClassCount + 1> AllGeonamesClasses()
    {
        std::array<bool, kGeonamesClassCount + 1> all{};
        all.fill(true);
        all[0] = false;
        return all;
    }
    bool operator==(const WmsSettings&) const = default;
};

extern WmsSettings wmsSettings;

// The group switches from the switches, as the dialog's OK derives them.
void DeriveGroupSwitches(WmsSettings& settings);

} // namespace zx
