/*
 * Fills the terrainEntries hooks with lambdas that forward to the windows held here, so other
 * windows reach elevation analysis, profiles and horizon computation only through those entries;
 * each lambda captures this, so this object must outlive their calls.
 */
#include "terrain/ui/terrain_windows.h"

#include "terrain/terrain_entries.h"

namespace zx {

void TerrainWindows::Install()
{
    terrainEntries.ShowElevationAnalysis = [this](long double x, long double y) { form40.ShowForPoint(x, y); };
    terrainEntries.ShowPointProfile = [this](long double x1, long double y1, long double x2, long double y2) {
        return form49.ShowPointProfile(x1, y1, x2, y2);
    };
    terrainEntries.ShowRouteProfile = [this](const RouteRecord& route) { return form49.ShowRouteProfile(route); };
    terrainEntries.ShowProfileWindow = [this] { form49.exec(); };
    terrainEntries.ComputeHorizon = [this](int source, long double x, long double y) {
        form60.ComputeHorizon(false, source, x, y);
    };
}

} // namespace zx
