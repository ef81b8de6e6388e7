#pragma once

// The identical points of the local-parameter window: the selection centre,
// the listed points with their derived values and ticks, and the points
// handed to the map window.  One instance, identList.

#include <string>
#include <vector>

namespace zx {

inline constexpr int kIdentListCapacity = 400;
inline constexpr int kIdentNameLength = 12;

// A point known in S-JTSK with a Bpv height and in ETRS89 with an ellipsoidal
// height, with what the program derives from those.
struct IdentPoint {
    std::string Name;                              // at most 12 characters, Windows-1250
    long double X = 0, Y = 0, H = 0;               // S-JTSK (m), Bpv height (m)
    long double X05 = 0, Y05 = 0;                  // S-JTSK/05 from X, Y through the grid
    long double B = 0, L = 0, h = 0;               // ETRS89 (degrees), ellipsoidal height (m)
    long double Distance = 0;                      // planar distance from the centre (m)
    long double Mxy = 0;                           // position error of the database record (cm)
    long double BT = 0, LT = 0, hT = 0;            // ETRS89 converted from X, Y, H by the standard chain
    long double DAngle = 0;                        // √((B' − B)² + (L' − L)²) · 3600 (arc seconds)
    long double DPos = 0;                          // GeoDistanceCm((B', L'), (B, L)) (cm)
    bool Tick = false;                             // takes part in the next computation
    bool Used = false;                             // took part in the last computation
    bool operator==(const IdentPoint&) const = default;
};

// One point handed to the map window; record 0 is the centre.
struct IdentMapRecord {
    long double X = 0, Y = 0;
    std::string Name;  // at most 15 characters
    int Column = 0, Row = 0;
    bool operator==(const IdentMapRecord&) const = default;
};

struct IdentListState {
    IdentPoint IdentSelectionCentre;  // the centre of the selection: a point without a name
    long double IdentSearchRadius = 4.0L;  // km
    long double IdentDefaultRadius = 4.0L;  // km, the radius the window starts with
    int IdentSymbolHalfSize = 4;            // pixels, the identical points in the sketch
    std::vector<IdentPoint> IdentPointList;
    int UsedIdentPointCount = 0;  // ticked entries
    std::vector<IdentMapRecord> IdentMapPoints;
    // The map window made the last selection: the next activation keeps the list.
    bool IdentSelectionFromMap = false;
    // The list changed since it was handed to the map window.
    bool IdentListChanged = true;
    bool operator==(const IdentListState&) const = default;
};

extern IdentListState identList;

// S-JTSK/05, ETRS89 and the standard chain's ETRS89 with its differences,
// from the given X, Y, H, B, L, h; Distance from the centre (cX, cY).
void DeriveIdentPointValues(IdentPoint& point, long double centreX, long double centreY);

// The centre at (X, Y) with height H: its S-JTSK/05 and ETRS89 values.
IdentPoint CentreAt(long double x, long double y, long double h);

// Number of ticked entries.
int CountTicked(const std::vector<IdentPoint>& points);

// Index (from 0) of the entry farthest from the centre, the first of equal
// ones; −1 for an empty list.
int FindFarthestListedPoint(const std::vector<IdentPoint>& points);

// Record 0 the centre, then the points.
std::vector<IdentMapRecord> IdentMapRecords(const IdentPoint& centre, const std::vector<IdentPoint>& points);

} // namespace zx
