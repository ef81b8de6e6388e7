/*
 * Turns a sheet's four corners into finer sheets (quadrants and n × n parts), tests whether a
 * point lies on a sheet, and converts between a point and its Z, J readings in millimetres on the
 * paper. Every reading works on side lines K·X + M·Y + N = 0 from sheet_lines. Moving a side by a
 * distance changes N by that distance times the norm, and the moved sides are then intersected.
 * Forward readings and their inverses share the conversion metres × 1000 / s. The Sheet… wrappers
 * bind the same functions to sheetState.SheetQuad and the scale of sheetState.SheetKind, so the
 * working kind must be set before they are called.
 */
#include "sheets/sheet_geometry.h"

#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_lines.h"
#include "sheets/sheet_state.h"

#include <cmath>

namespace zx {
namespace {

using namespace sheet_lines;

// Linear interpolation: t = 0 gives a, t = 1 gives b, and t = 0.4 gives the point four tenths of
// the way from a to b.
PlanePoint Between(const PlanePoint& a, const PlanePoint& b, long double t)
{
    return {a.Y + t * (b.Y - a.Y), a.X + t * (b.X - a.X)};
}

PlanePoint Middle(const PlanePoint& a, const PlanePoint& b) { return {(a.Y + b.Y) / 2.0L, (a.X + b.X) / 2.0L}; }

// Unit vector of the south side from C1 towards C4, as (X, eastward) components.
void SouthDirection(long double& cx, long double& cy, const SheetQuadrilateral& quad)
{
    // C4 lies east of C1, and Y grows westward, so C1.Y − C4.Y is the eastward run. On an
    // axis-parallel sheet cx is 0 and cy is 1.
    const long double L = std::hypot(quad.C4.X - quad.C1.X, quad.C4.Y - quad.C1.Y);
    cx = (quad.C4.X - quad.C1.X) / L;
    cy = (quad.C1.Y - quad.C4.Y) / L;
}

// Read on every wrapper call, so changing sheetState.SheetKind changes the scale of every later
// reading.
long double WorkingScale() { return SheetScaleDenominators[sheetState.SheetKind]; }

// Two perpendiculars: the vertical side moved across by sideShift and the
// south side moved north by j meet in the point.
PlanePoint PointOfShiftedSides(Line side, long double sideShift, const SheetQuadrilateral& quad, long double j)
{
    Line south = SideLine(quad.C1, quad.C4);
    // Adding sideShift × norm to N raises every point's signed distance by sideShift, so the moved
    // side holds the points at distance −sideShift from the original. Lowering the south N
    // likewise holds the points at distance +j.
    side.N += sideShift * side.Norm();
    south.N -= j * south.Norm();
    return Intersect(side, south);
}

} // namespace

void QuadMidpoints(SheetQuadrilateral& quad)
{
    quad.M1 = Middle(quad.C1, quad.C2);
    quad.M2 = Middle(quad.C2, quad.C3);
    quad.M3 = Middle(quad.C3, quad.C4);
    quad.M4 = Middle(quad.C4, quad.C1);
    // QuadQuadrant reads these midpoints and this centre, so they must be recomputed after any
    // change of corners.
    quad.Centre = {(quad.M2.Y + quad.M4.Y) / 2.0L, (quad.M1.X + quad.M3.X) / 2.0L};
}

void QuadQuadrant(SheetQuadrilateral& quad, int q)
{
    // Each case keeps its own parent corner and takes the other three from two adjacent midpoints
    // and the centre. M1..M4 and Centre stay those of the parent, so QuadMidpoints must run again
    // before a second quadrant step.
    switch (q) {
    case 1: quad.C1 = quad.M1; quad.C3 = quad.M2; quad.C4 = quad.Centre; break;
    case 2: quad.C2 = quad.M2; quad.C1 = quad.Centre; quad.C4 = quad.M3; break;
    case 3: quad.C2 = quad.M1; quad.C3 = quad.Centre; quad.C4 = quad.M4; break;
    case 4: quad.C3 = quad.M3; quad.C2 = quad.Centre; quad.C1 = quad.M4; break;
    default: break;
    }
}

void SubdivideQuad(SheetQuadrilateral& quad, int n, int k)
{
    // Example: n = 5, k = 7 gives row 1, column 1. That part spans fractions 0.2 to 0.4 down from
    // the north side and 0.2 to 0.4 across from the west side.
    const int row = (k - 1) / n;
    const int column = (k - 1) % n;
    const long double ln = n;
    // Grid point r rows down and c columns east: first down the west and east sides, then across
    // between them, so a skewed sheet is divided along its own sides.
    auto at = [&](int r, int c) {
        const PlanePoint left = Between(quad.C2, quad.C1, r / ln);
        const PlanePoint right = Between(quad.C3, quad.C4, r / ln);
        return Between(left, right, c / ln);
    };
    const PlanePoint nw = at(row, column), ne = at(row, column + 1);
    const PlanePoint sw = at(row + 1, column), se = at(row + 1, column + 1);
    // All four corners are computed before any is written, because at() reads the parent corners.
    // The midpoints are left as they were.
    quad.C2 = nw;
    quad.C3 = ne;
    quad.C1 = sw;
    quad.C4 = se;
}

long double SignedLineDistance(const PlanePoint& a, const PlanePoint& b, long double Y, long double X)
{
    return SideLine(a, b).Distance(Y, X);
}

bool QuadContains(const SheetQuadrilateral& quad, long double Y, long double X, long double tolerance)
{
    // The distance is the line's value at the point over a norm of at least
    // 1 (K or M is -1): a point on the inner side passes by the value's sign
    // alone, without the norm's square root and the division.
    auto passes = [&](const PlanePoint& a, const PlanePoint& b, int insideSign) {
        const Line side = SideLine(a, b);
        const long double value = side.K * X + side.M * Y + side.N;
        if (value * insideSign > 0.0L)
            return true;
        const long double d = value / side.Norm();
        return std::fabs(d) <= tolerance || d * insideSign > 0.0L;
    };
    // West and south sides are positive inside, north and east negative. With tolerance 0 a point
    // exactly on a side still passes, since fabs(0) ≤ 0.
    return passes(quad.C1, quad.C2, 1) && passes(quad.C1, quad.C4, 1) && passes(quad.C2, quad.C3, -1) &&
           passes(quad.C3, quad.C4, -1);
}

long double DistanceMm(const PlanePoint& a, const PlanePoint& b, long double s)
{
    // Ground metres over the scale denominator give metres on paper, times 1000 millimetres: 250 m
    // at s = 5000 is 50 mm.
    return std::hypot(b.Y - a.Y, b.X - a.X) / s * 1000.0L;
}

void ZJOnePerpendicular(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s,
                        long double Y, long double X)
{
    long double cx, cy;
    SouthDirection(cx, cy, quad);
    // dX grows southward and dE eastward, because S-JTSK X points south and Y west.
    const long double dX = X - quad.C1.X, dE = quad.C1.Y - Y;
    // Foot of the perpendicular along the south side, and the perpendicular
    // itself: the rotation into the side's frame (for cx = 0 simply X1 - X).
    const long double along = dX * cx + dE * cy;
    const long double across = dE * cx - dX * cy;
    // Example on an axis-parallel sheet at s = 5000: a point 300 m east and 200 m north of C1
    // gives along 300 and across 200, so Z = 60 and J = 40 mm.
    Z = along / s * 1000.0L;
    J = across / s * 1000.0L;
}

void ZJTwoPerpendiculars(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s,
                         long double Y, long double X)
{
    // Signed distances from the west and south sides, each taken at right angles to its own side.
    // On a skewed sheet this Z therefore differs from the one-perpendicular Z.
    Z = SideLine(quad.C1, quad.C2).Distance(Y, X) / s * 1000.0L;
    J = SideLine(quad.C1, quad.C4).Distance(Y, X) / s * 1000.0L;
}

void ZJRhomboid(long double& Z, long double& J, const SheetQuadrilateral& quad, long double s, long double Y,
                long double X)
{
    Line south = SideLine(quad.C1, quad.C4);
    const long double d = south.Distance(Y, X);
    south.N -= d * south.Norm();  // the parallel through the point
    // The foot is where the parallel meets the west side. Z is the length along that parallel from
    // the foot to the point, and J the distance from the south side.
    const PlanePoint foot = Intersect(south, SideLine(quad.C1, quad.C2));
    long double along = std::hypot(Y - foot.Y, X - foot.X);
    if (Y > foot.Y)
        along = -along;  // west of the west side
    Z = along / s * 1000.0L;
    J = d / s * 1000.0L;
}

ZJReadings ZJAllMethods(const SheetQuadrilateral& quad, long double s, long double Y, long double X)
{
    ZJReadings r;
    ZJOnePerpendicular(r.Z1, r.J1, quad, s, Y, X);
    // Two perpendiculars and the rhomboid read the same distance from the
    // same south side, and both use the west side.
    Line south = SideLine(quad.C1, quad.C4);
    const Line west = SideLine(quad.C1, quad.C2);
    const long double southNorm = south.Norm();
    const long double d = (south.K * X + south.M * Y + south.N) / southNorm;
    // Z2 and J2 equal ZJTwoPerpendiculars. d is Distance written out, so the south norm is reused
    // to move the line.
    r.Z2 = west.Distance(Y, X) / s * 1000.0L;
    r.J2 = d / s * 1000.0L;
    south.N -= d * southNorm;  // the parallel through the point
    const PlanePoint foot = Intersect(south, west);
    long double along = std::hypot(Y - foot.Y, X - foot.X);
    if (Y > foot.Y)
        along = -along;  // west of the west side
    r.ZK = along / s * 1000.0L;
    // The rhomboid's J is the same south-side distance as J2.
    r.JK = r.J2;
    return r;
}

void PointFromOnePerpendicular(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                               long double Z, long double J)
{
    // Readings in mm back to ground metres, undoing the forward conversion.
    const long double z = Z * s / 1000.0L, j = J * s / 1000.0L;
    long double cx, cy;
    SouthDirection(cx, cy, quad);
    // The forward rotation run backwards. On an axis-parallel sheet this gives X = C1.X − j and Y
    // = C1.Y − z: j metres north and z metres east of C1.
    X = quad.C1.X + cx * z - cy * j;
    Y = quad.C1.Y - cy * z - cx * j;
}

void PointFromSecondSides(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                          long double Z, long double J)
{
    const long double z = Z * s / 1000.0L, j = J * s / 1000.0L;
    // The west side moved by −z holds the points at distance z from it. Its meeting with the south
    // side moved by j is the point.
    const PlanePoint p = PointOfShiftedSides(SideLine(quad.C1, quad.C2), -z, quad, j);
    Y = p.Y;
    X = p.X;
}

void PointFromFirstSides(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                         long double Z, long double J)
{
    const long double z = Z * s / 1000.0L, j = J * s / 1000.0L;
    // The east side, taken from C4 to C3, moved by z. Its intersection with the south side moved
    // by j gives the point.
    const PlanePoint p = PointOfShiftedSides(SideLine(quad.C4, quad.C3), z, quad, j);
    Y = p.Y;
    X = p.X;
}

void PointFromRhomboid(long double& Y, long double& X, const SheetQuadrilateral& quad, long double s,
                       long double Z, long double J)
{
    const long double z = Z * s / 1000.0L, j = J * s / 1000.0L;
    Line south = SideLine(quad.C1, quad.C4);
    // The parallel j metres from the south side, as in ZJRhomboid, meets the west side at the
    // foot. The point then lies z metres from the foot along the south direction.
    south.N -= j * south.Norm();
    const PlanePoint foot = Intersect(south, SideLine(quad.C1, quad.C2));
    long double cx, cy;
    SouthDirection(cx, cy, quad);
    X = foot.X + cx * z;
    Y = foot.Y - cy * z;
}

// Changes sheetState.SheetQuad in place, so every later reading uses the part.
void SubdivideSheetQuad(int n, int k) { SubdivideQuad(sheetState.SheetQuad, n, k); }
void SheetQuadMidpoints() { QuadMidpoints(sheetState.SheetQuad); }
void SheetQuadQuadrant(int q) { QuadQuadrant(sheetState.SheetQuad, q); }

// Unlike the other wrappers, this one takes the scale from the caller, not from the working kind.
long double MapDistanceMm(const PlanePoint& p1, const PlanePoint& p2, long double s) { return DistanceMm(p1, p2, s); }

void SheetZJOnePerpendicular(long double& Z, long double& J, long double Y, long double X)
{
    ZJOnePerpendicular(Z, J, sheetState.SheetQuad, WorkingScale(), Y, X);
}

void SheetZJTwoPerpendiculars(long double& Z, long double& J, long double Y, long double X)
{
    ZJTwoPerpendiculars(Z, J, sheetState.SheetQuad, WorkingScale(), Y, X);
}

ZJReadings SheetZJAllMethods(long double Y, long double X)
{
    return ZJAllMethods(sheetState.SheetQuad, WorkingScale(), Y, X);
}

// Fills slot i of each of the six reading arrays of entry from a single ZJAllMethods call.
void StoreSheetReadings(reclist& entry, int i, long double Y, long double X)
{
    const ZJReadings r = SheetZJAllMethods(Y, X);
    entry.Z1[i] = r.Z1; entry.J1[i] = r.J1;
    entry.Z2[i] = r.Z2; entry.J2[i] = r.J2;
    entry.ZK[i] = r.ZK; entry.JK[i] = r.JK;
}

void PointFromZJOnePerpendicular(long double& Y, long double& X, long double Z, long double J)
{
    PointFromOnePerpendicular(Y, X, sheetState.SheetQuad, WorkingScale(), Z, J);
}

void PointFromZJSecondSides(long double& Y, long double& X, long double Z, long double J)
{
    PointFromSecondSides(Y, X, sheetState.SheetQuad, WorkingScale(), Z, J);
}

void PointFromZJFirstSides(long double& Y, long double& X, long double Z, long double J)
{
    PointFromFirstSides(Y, X, sheetState.SheetQuad, WorkingScale(), Z, J);
}

void PointFromZJRhomboid(long double& Y, long double& X, long double Z, long double J)
{
    PointFromRhomboid(Y, X, sheetState.SheetQuad, WorkingScale(), Z, J);
}

} // namespace zx
