#pragma once

// Geometry of one sheet quadrilateral: its subdivision into the parts and
// quadrants of finer series, the inside test, and the map coordinates Z and J
// (millimetres on the paper sheet, measured from the west and south edges) by
// the three reading methods of Czech cartography with their inverses.  Points
// are (Y, X) in S-JTSK metres; s is the scale denominator.

#include "core/reclist.h"
#include "sheets/sheet_quad.h"

namespace zx {

// M1..M4 from the corners, and the centre (Y of M2 and M4, X of M1 and M3).
void QuadMidpoints(SheetQuadrilateral& quad);

// Replaces the quadrilateral by quadrant q (1 north-west, 2 north-east,
// 3 south-west, 4 south-east); expects current midpoints.  Other q: unchanged.
void QuadQuadrant(SheetQuadrilateral& quad, int q);

// Replaces the quadrilateral by part k (1..n²) of an n × n division, numbered
// row by row from the north-west corner.
void SubdivideQuad(SheetQuadrilateral& quad, int n, int k);

// Signed distance of (Y, X) from the line through a and b, in the slope form
// of core/line_geometry.h with X as the first coordinate.
long double SignedLineDistance(const PlanePoint& a, const PlanePoint& b, long double Y, long double X);

// Inside or within `tolerance` metres of every side: the distances from the
// west, south, north and east sides have the signs +, +, −, −.
bool QuadContains(const SheetQuadrilateral& quad, long double Y, long double X, long double tolerance);

long double DistanceMm(const PlanePoint& a, const PlanePoint& b, long double s);

// Forward readings.
void ZJOnePerpendicular(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s,
                        long double Y, long double X);
void ZJTwoPerpendiculars(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s,
                         long double Y, long double X);
void ZJRhomboid(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s, long double Y,
                long double X);

// The readings of all three methods at once, as the three functions above
// give them, with the sides they share computed once.
struct ZJReadings {
    long double Z1, J1;  // one perpendicular
    long double Z2, J2;  // two perpendiculars
    long double ZK, JK;  // rhomboid
};
ZJReadings ZJAllMethods(const SheetQuadrilateral& quad, long double s, long double Y, long double X);

// Inverses: readings in, point out.
void PointFromOnePerpendicular(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                               long double Z, long double J);
// Two perpendiculars, Z from the west side.
void PointFromSecondSides(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                          long double Z, long double J);
// Two perpendiculars, Z from the east side.
void PointFromFirstSides(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                         long double Z, long double J);
void PointFromRhomboid(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                       long double Z, long double J);

// The same on the program-wide working quadrilateral (sheetState.SheetQuad) at
// the scale of the working kind (SheetScaleDenominators[sheetState.SheetKind]).
void SubdivideSheetQuad(int n, int k);
void SheetQuadMidpoints();
void SheetQuadQuadrant(int q);
long double MapDistanceMm(const PlanePoint& p1, const PlanePoint& p2, long double s);
void SheetZJOnePerpendicular(long double& Z, long double& J, long double Y, long double X);
void SheetZJTwoPerpendiculars(long double& Z, long double& J, long double Y, long double X);
ZJReadings SheetZJAllMethods(long double Y, long double X);
// SheetZJAllMethods into slot i of a found sheet's entry: every finder lists
// all three readings, whichever method the user shows.
void StoreSheetReadings(reclist& entry, int i, long double Y, long double X);
void PointFromZJOnePerpendicular(long double& Y, long double& X, long double Z, long double J);
void PointFromZJSecondSides(long double& Y, long double& X, long double Z, long double J);
void PointFromZJFirstSides(long double& Y, long double& X, long double Z, long double J);
void PointFromZJRhomboid(long double& Y, long double& X, long double Z, long double J);

} // namespace zx
