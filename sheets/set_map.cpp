/*
 * Computes the map readings of an S-JTSK point on the set map. Each of the three reading methods
 * is applied with the frame and scale held in sheetState.SetMapFrame, and ComputeMapZJ writes
 * every result back into that same record.
 */
#include "sheets/set_map.h"

#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"

namespace zx {

void MapZJOnePerpendicular(long double& Z, long double& J, long double Y, long double X)
{
    const FixMapRec& map = sheetState.SetMapFrame;
    ZJOnePerpendicular(Z, J, map.Frame, map.Scale, Y, X);
}

void MapZJTwoPerpendiculars(long double& Z, long double& J, long double Y, long double X)
{
    const FixMapRec& map = sheetState.SetMapFrame;
    ZJTwoPerpendiculars(Z, J, map.Frame, map.Scale, Y, X);
}

void MapZJRhomboid(long double& Z, long double& J, long double Y, long double X)
{
    const FixMapRec& map = sheetState.SetMapFrame;
    ZJRhomboid(Z, J, map.Frame, map.Scale, Y, X);
}

void ComputeMapZJ(long double X, long double Y)
{
    FixMapRec& map = sheetState.SetMapFrame;
    MapZJOnePerpendicular(map.Z1, map.J, Y, X);
    MapZJTwoPerpendiculars(map.Z2, map.J, Y, X);
    // This call runs last, so it decides map.J. The two calls before it also write map.J, and the
    // rhomboid's value overwrites theirs.
    MapZJRhomboid(map.ZK, map.J, Y, X);
    map.ShownLabel = map.Label;
}

} // namespace zx
