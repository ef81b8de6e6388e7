#pragma once

// What the conversion of a point asks of the map-sheet code and of the main
// window, which build on the core and so cannot be called from it directly.
// They install their members at start-up; until then (and in tests that
// install nothing) the core carries on without them as described below.
// Tests reset the whole struct by assigning a default-constructed value.

#include "core/height_input.h"
#include "core/installed_seams.h"
#include "core/s42_plane.h"
#include "core/sheet_search.h"

#include <functional>
#include <optional>
#include <string>

namespace zx {

// A position typed on a map sheet: designation and the two frame readings.
struct MapSheetInput {
    std::string Designation;
    bool WgsSheet = false;        // a TOPO sheet of the WGS84 series
    int Orientation = 1;          // 1..4: edges the readings are taken from
    long double ReadingZ = 0.0L;  // mm
    long double ReadingJ = 0.0L;  // mm
    int Method = 1;               // 1..3: one perpendicular, two perpendiculars, rhomboid
    HeightInput Heights;          // how the typed height is taken
    SheetSearch Search = SheetSearch::On;  // Off: the sheet finder is not run for the point
};

// The point of a map-sheet position, or the code of why there is none.
struct MapSheetPoint {
    bool Ok = false;
    int Code = 0;  // a result code; 0 with Ok
    long double X = 0.0L, Y = 0.0L;  // S-JTSK
    // The sheet code's own words for a refusal when they say more than the
    // code's message (a sheet whose corners this build lacks); else empty.
    std::string Message;
};

// The result code given while no map-sheet conversion is installed: the
// designation cannot be read.
inline constexpr int kMapSheetUnavailableCode = 4;

struct ConversionSeams {
    // Rebuilds conversion.SheetListWork for the S-JTSK point, with the S-42
    // position ComputeAllOutputs returned for it.  Not installed: the list
    // stays as it is.
    std::function<void(long double X, long double Y, const std::optional<S42AtDefaultHeight>& s42)> FindMapSheets;

    // Mapping-grid results of the point just computed (conversion.Kfme*).
    // Not installed: they stay as they are.
    std::function<void()> ComputeKfmeQuadrants;

    // Map coordinates of the S-JTSK point on the set map; called only while
    // flags.OutputMapSet.  Not installed: nothing.
    std::function<void(long double X, long double Y)> ComputeMapZJ;

    // Parses the designation, checks the readings against the options'
    // limits, sets conversion.InputSystemCode for the sheet and turns the
    // readings into the S-JTSK point, running ComputeAllOutputs and (as
    // input.Search says) FindMapSheets for it.  Not installed: no point, kMapSheetUnavailableCode.
    std::function<MapSheetPoint(const MapSheetInput& input)> ConvertMapSheetReadings;

    // Shows a terrain height the conversion put in place of the typed one
    // ("%8.3f") in the visible height field and the protocol.  Not installed:
    // nothing is shown.
    std::function<void(const std::string& heightText)> ShowTerrainHeight;
    bool operator==(const ConversionSeams& other) const
    {
        const auto installed = [](const ConversionSeams& e) {
            return InstalledSeams(e.FindMapSheets, e.ComputeKfmeQuadrants, e.ComputeMapZJ,
                                  e.ConvertMapSheetReadings, e.ShowTerrainHeight);
        };
        return installed(*this) == installed(other);
    }
};

extern ConversionSeams conversionSeams;

} // namespace zx
