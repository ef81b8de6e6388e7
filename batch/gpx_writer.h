#pragma once

// GPX 1.1 waypoints as the batch, the single-result save and the user-point
// export write them.  Texts come in Windows-1250; with UTF-8 output they are
// converted, and either way the XML special characters are escaped.

#include "batch/utc_time.h"

#include <string>
#include <vector>

namespace zx {

enum class GpxEncodingKind { Cp1250 = 1, Utf8 = 2 };

struct GpxWaypoint {
    long double Latitude = 0.0L, Longitude = 0.0L;  // WGS84 degrees
    long double Elevation = 0.0L;                   // metres
    std::string Name, Comment, Description;         // Windows-1250
    bool TrackPoint = false;         // a "trkpt" of a track instead of a "wpt"
    bool ElevationWhenSet = false;   // no "<ele>" line for elevation 0 (no height)
    int CoordinateDecimals = 9;      // search results are written with 7
};

// The lines before the first waypoint: the XML declaration (after the
// byte-order mark for UTF-8, returned separately), the root element and an
// empty line.
std::string GpxByteOrderMark(GpxEncodingKind encoding);
std::vector<std::string> GpxHeaderLines(GpxEncodingKind encoding);

// The lines of one waypoint, ending with an empty line; timeElement is the
// "<time>" line of GpxTimeElement.
std::vector<std::string> GpxWaypointLines(const GpxWaypoint& w, GpxEncodingKind encoding, const std::string& timeElement);

inline constexpr const char* kGpxClosingTag = "</gpx>";

// &, <, >, " and ' as the entities XML defines.
std::string XmlEscape(const std::string& text);
// The five entities and numeric character references back to characters
// (references as UTF-8 when utf8, else through Cp1250CharOf; a control
// character as a blank).
std::string XmlUnescape(const std::string& text, bool utf8);

} // namespace zx
