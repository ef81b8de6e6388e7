#pragma once

// G7T waypoint files as the batch, the single-result save and the user-point
// export write them.  The columns of the "W" line match the G7T reader:
// name in columns 4-19, latitude degrees in 21-22, longitude degrees in
// 34-36, description from column 72.  Texts are Windows-1250.

#include "batch/utc_time.h"

#include <string>
#include <vector>

namespace zx {

struct G7tWaypoint {
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84 degrees, north and east
    long double Height = 0.0L;                      // metres
    std::string Name, Description;
};

std::vector<std::string> G7tHeaderLines(const UtcTime& time);

// Four lines ("W", "cA", "cB", "cC") and an empty line.
std::vector<std::string> G7tWaypointLines(const G7tWaypoint& w, const UtcTime& time);

} // namespace zx
