#pragma once

// The terrain windows as the other windows reach them: the main window's
// tool buttons, the distance dialog and the map windows' elevation, profile
// and horizon tools.  The program fills the members when it creates the
// terrain windows; an empty member means the tool is not there.

#include "core/installed_seams.h"
#include "core/measured_route.h"

#include <functional>

namespace zx {

struct TerrainEntries {
    // The elevation analysis window for an S-JTSK point, not modal.
    std::function<void(long double x, long double y)> ShowElevationAnalysis;
    // The profile computed into the profile window: true when there is one to show.
    std::function<bool(long double x1, long double y1, long double x2, long double y2)> ShowPointProfile;
    std::function<bool(const RouteRecord& route)> ShowRouteProfile;
    // The profile window, modal.
    std::function<void()> ShowProfileWindow;
    // The horizon from the station X, Y; source 0 the user-point map, 1 the
    // map window, −1 the main window.  Shows the horizon window modally.
    std::function<void(int source, long double x, long double y)> ComputeHorizon;

    // Filled by the map windows: their elevation-reading modes end when the
    // elevation analysis window closes (markers removed, cursors and
    // measuring buttons restored).
    std::function<void()> EndMapElevationModes;
    // Filled by the map windows: repaints the one that asked for the horizon
    // (source 0 or 1) after the progress window covered it.
    std::function<void(int source)> RepaintMapWindow;
    bool operator==(const TerrainEntries& other) const
    {
        const auto installed = [](const TerrainEntries& e) {
            return InstalledSeams(e.ShowElevationAnalysis, e.ShowPointProfile, e.ShowRouteProfile,
                                  e.ShowProfileWindow, e.ComputeHorizon, e.EndMapElevationModes, e.RepaintMapWindow);
        };
        return installed(*this) == installed(other);
    }
};

extern TerrainEntries terrainEntries;

} // namespace zx
