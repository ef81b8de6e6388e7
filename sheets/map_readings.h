#pragma once

// The point of a typed map-sheet position: after the designation parser has
// recognised the sheet, its frame is built and the two frame readings are
// turned into an S-JTSK point, for which the outputs and the sheet list are
// computed.  Readings are millimetres on the paper sheet, taken by one of
// three methods from one of four pairs of sheet edges; a TOPO S-42 sheet can
// also be read in reduced kilometre coordinates of its military grid.

#include "core/conversion_seams.h"
#include "sheets/sheet_quad.h"

namespace zx {

// Result code of reduced km coordinates that do not lie on the named sheet.
inline constexpr int kCodeReducedKmOffSheet = 13;

struct MapReadingsState {
    long double MapPointX = 0.0L, MapPointY = 0.0L;  // S-JTSK of the computed point
    // Map lengths [mm] of the north side C2-C3 and the west side C1-C2 of the
    // current sheet (the south side's is topoState.SheetSideBottom).
    long double SheetSideTop = 0.0L, SheetSideLeft = 0.0L;
    bool operator==(const MapReadingsState&) const = default;
};

extern MapReadingsState mapReadingsState;

// The readings of designationState (orientation, method) on the frame in
// sheetState.SheetQuad at the working kind's scale to MapPointX, MapPointY;
// TOPO readings are measured from the curved south edge of the frame's
// profile.  PointFromMapReadings then computes the point's outputs.
void MapReadingsToJtsk();
void PointFromMapReadings();

// The same for a triangulation sheet: a rectangle from its south-west corner.
void TriangulationReadingsToJtsk();
void PointFromTriangulationReadings();

// Reduced km readings Z (easting) and J (northing), modulo 100 km, on a frame
// in Gauss–Krüger metres (easting in the Y slot): the full coordinates [m];
// false when they do not lie on the sheet.
bool ReducedKmToGaussKruger(long double& gkX, long double& gkY, const SheetQuadrilateral& gkFrame, long double Z,
                            long double J);

// The point of reduced km readings on the parsed TOPO S-42 sheet, with its
// outputs and sheet list; false when they do not lie on the sheet.
bool ConvertTopoReducedKm();

void FindSheetsForComputedPoint();

// The frame of the parsed sheet and the point of the readings on it, without
// the outputs; false with a result code when there is no point, and with the
// sheet code's own words when it has more to say than the code's message.
bool LocateMapSheetPoint(int& code);
bool LocateMapSheetPoint(int& code, std::string& message);

// The whole road from a typed position to the point: parse, limits, input
// system code, point, outputs and sheet list.
MapSheetPoint ConvertMapSheetReadings(const MapSheetInput& input);

// Puts ConvertMapSheetReadings into the conversion core.
void InstallMapSheetConversion();

} // namespace zx
