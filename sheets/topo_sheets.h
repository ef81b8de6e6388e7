#pragma once

// Military topographic sheets (TOPO) on S-42 (kinds 7-9, 17-21) and on WGS84
// (kinds 29-31), bounded by meridians and parallels of the international
// 1:1 000 000 sheets M-33 and M-34.  In S-JTSK their edges are curves: a frame
// is the quadrilateral of its corners plus a profile of the curved south edge,
// and the readings J are measured from that curve, not from the chord.

#include "core/one_based_array.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "sheets/sheet_quad.h"

namespace zx {

// The south-edge profile has room for 101 points; the number of segments
// (settings.TopoInterpolationSegments) is held within 1..100.
inline constexpr int kTopoProfileMaxSegments = 100;

struct TopoEdgePoint {
    long double Y = 0.0L, X = 0.0L;  // S-JTSK metres
    long double DistanceM = 0.0L;    // from the chord C1-C4
    long double DistanceMm = 0.0L;   // the same at the sheet scale
    bool operator==(const TopoEdgePoint&) const = default;
};

// A 1:100 000 sheet recorded during one search.
struct TopoSheet100 {
    int Zone = 0;
    int Number = 0;
    bool operator==(const TopoSheet100&) const = default;
};

// Working state of the TOPO code, shared with the designation parser and the
// point-from-readings code.  A test resets it by assigning a default-constructed value.
struct TopoState {
    // Designation: million-sheet column 33 or 34, 1:100 000 sheet 1..144,
    // quarters 1..4 ("A".."D", "a".."d", "1".."4"), 1:5000 sheet 1..256 and
    // the three digits of 1:2000, 1:1000 and 1:500.
    int TopoZone = 33;
    int TopoSheetNumber = 1;
    int TopoQuarter50 = 1, TopoQuarter25 = 1, TopoQuarter10 = 1;
    int Topo5000Number = 1;
    OneBasedArray<int, 3> TopoLargeScaleDigits{1, 1, 1};

    // The readings of an S-42 sheet are reduced kilometre values: its frame is
    // then left in Gauss–Krüger metres (easting in the Y slot, northing in X).
    bool ReducedKmInput = false;
    // While set, WGS84 frames skip the correction grid and the post-correction.
    bool TopoWgsCornersWithoutGrid = false;

    // The current sheet in degrees, latitude in the Y slot and longitude in X.
    SheetQuadrilateral TopoGeoQuad;
    // South-edge points P0..Pn of the current sheet; n = ProfileSegments.
    int ProfileSegments = 0;
    TopoEdgePoint TopoSouthEdgeProfile[kTopoProfileMaxSegments + 1];
    long double SheetSideBottom = 0.0L;  // map length of the chord C1-C4 [mm]

    // The point searched, in degrees of the series' datum.
    long double PointLatitude = 0.0L, PointLongitude = 0.0L;

    // Sheets found in the current search: the 1:100 000 sheets (each once) of
    // the S-42 1:50 000 and WGS84 1:50 000 sheets, and the S-42 1:5000 numbers.
    int FoundS42Count = 0;
    TopoSheet100 FoundS42[4];
    int FoundWgsCount = 0;
    TopoSheet100 FoundWgs[4];
    int Found5000Count = 0;
    int Found5000[4] = {};
    bool operator==(const TopoState&) const = default;
};

extern TopoState topoState;

// Whether (zone, number) is one of the 1:100 000 sheets the series covers.
bool IsAllowedTopoSheet(int zone, int number);

// Sets sheetState.SheetQuad to the sheet of the designation state at the
// working kind (list kinds 7-9, 17-21 or parser kind 10 for S-42; 29-31 or
// parser kinds 11-13 for WGS84) and fills TopoGeoQuad and the south-edge profile.
void TopoS42SheetCorners();
void TopoWgsSheetCorners();

// One WGS84 corner (degrees) to S-JTSK at the epoch of the WGS84 series;
// NoPostCorrCoords as for PostTransformJtsk.
void UtmCornerToJtsk(long double& Y, long double& X, long double latitude, long double longitude,
                     bool NoPostCorrCoords = settings.NoPostCorrCoords);

// The correction (mm) that takes a reading J from the chord to the curved
// south edge of the current frame, at one-perpendicular Z1 (mm).
long double TopoSouthEdgeCorrection(long double Z1);

// Fill sheetState.CurrentSheetEntry with the sheets of the working kind that
// contain the S-JTSK point.
void FindTopoS42Sheets(long double X, long double Y);
// The S-42 position of the S-JTSK point X, Y as the conversion hub computed it
// for the point: under the transformation methods (all but 0 and 1) the S-42
// series take it instead of converting the point a second time.
void TakeS42PointOfHub(long double X, long double Y, const S42AtDefaultHeight& s42);
void FindTopoWgsSheets(long double X, long double Y);

// Build the sheet of the designation state, test it and append it.
void TestTopoS42Sheet(long double X, long double Y);
void TestTopoWgsSheet(long double X, long double Y);

} // namespace zx
