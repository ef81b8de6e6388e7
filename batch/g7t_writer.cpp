/*
 * Formats G7T output lines: a fixed header that declares the WGS-84 datum and DMS angles. For each
 * waypoint it writes a fixed-column "W" line followed by "cA" (full name), "cB" and "cC" (height)
 * lines.
 */
#include "batch/g7t_writer.h"

#include "core/angle_text.h"
#include "core/value_text.h"

#include <algorithm>

namespace zx {

namespace {

std::string Trim(const std::string& s)
{
    // Only spaces are trimmed; a string of nothing but spaces gives an empty one.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string PadRight(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

std::string Dms(long double angle, int degreeWidth)
{
    std::string d, m, s;
    DegToDmsFields(2, d, m, s, angle);
    d = Trim(d);
    if (d.size() < static_cast<std::size_t>(degreeWidth))
        d.insert(0, static_cast<std::size_t>(degreeWidth) - d.size(), '0');
    return d + " " + m + " " + s;
}

} // namespace

std::vector<std::string> G7tHeaderLines(const UtcTime& time)
{
    return {"Version 2:G7T",
            "#" + G7tDateText(time) + " GMT",
            "D WGS-84",
            "M DMS",
            "Z 0.000000",
            "A Meters ->Altitude/Depth units for this file",
            "! -r cblack -r tt -r sn",
            "! -w coblack -w ctblue -w sovs -w stvs -w ane",
            "! -t cblack -t wt -t sn",
            "! -p ly -p fn -p cblack -p wt -p ablack -p sn"};
}

std::vector<std::string> G7tWaypointLines(const G7tWaypoint& w, const UtcTime& time)
{
    const std::string name = w.Name.empty() ? std::string("Waypoint") : w.Name;
    // The name is cut to 16 characters, trimmed and padded back to 16, so that after "W  " it
    // fills columns 4-19.
    const std::string shortName = PadRight(Trim(name.substr(0, 16)), 16);
    // A description gets a leading blank and is padded to at least 50 characters; a longer one is
    // not cut. No description gives 50 blanks.
    const std::string description = w.Description.empty() ? std::string(50, ' ') : " " + PadRight(w.Description, 50);
    const std::string height = HeightText(w.Height);
    return {"W  " + shortName + "N" + Dms(w.Latitude, 2) + " E" + Dms(w.Longitude, 3) + " " + G7tDateText(time) +
                description + " ^   18^Black       ^S+N^0",
            "cA    " + name + "|||||",
            "cB    |||108",
            "cC    " + Trim(height) + "|1e25|FF|00|00|00|00|00|00|FF|FF|FF|FF|FF|FF|FF|FF|FF|FF|FF|FF|0.0 meters",
            ""};
}

} // namespace zx
