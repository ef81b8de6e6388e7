#pragma once

// A map sheet as a quadrilateral in S-JTSK (Y westward, X southward, metres).
// State-map and military sheets are bounded by computed curves and cadastral
// sheets are rotated, so every sheet is handled by its four corners.

namespace zx {

struct PlanePoint {
    long double Y = 0.0L;
    long double X = 0.0L;

    bool operator==(const PlanePoint&) const = default;
};

struct SheetQuadrilateral {
    // Clockwise from the south-west corner on a map with north up.
    PlanePoint C1;  // south-west (largest Y and X of an axis-parallel sheet)
    PlanePoint C2;  // north-west
    PlanePoint C3;  // north-east
    PlanePoint C4;  // south-east
    // Side midpoints: west (C1-C2), north (C2-C3), east (C3-C4), south (C4-C1).
    PlanePoint M1, M2, M3, M4;
    PlanePoint Centre;

    bool operator==(const SheetQuadrilateral&) const = default;
};

} // namespace zx
