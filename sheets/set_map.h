#pragma once

// Map coordinates of every converted point on the set map (sheetState.SetMapFrame),
// a sheet the user fixes for map-coordinate output.  The conversion hub calls
// ComputeMapZJ only while a map is set.

namespace zx {

void MapZJOnePerpendicular(long double& Z, long double& J, long double Y, long double X);
void MapZJTwoPerpendiculars(long double& Z, long double& J, long double Y, long double X);
void MapZJRhomboid(long double& Z, long double& J, long double Y, long double X);

// Stores Z1, Z2, ZK and J (the rhomboid's, which all three methods share) of
// the S-JTSK point into the set map and copies its label for display.
void ComputeMapZJ(long double X, long double Y);

} // namespace zx
