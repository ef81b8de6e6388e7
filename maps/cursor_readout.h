#pragma once

// The status-bar read-out of the pointer: its position in one plane system
// and one geographic datum that the user chose, or "mimo území ČR" outside
// the republic (decided by the built-in boundary alone, never by a web query).

#include "maps/map_state.h"

#include <string>

namespace zx {

// Plane systems: 1 S-JTSK, 2 S-42, 3 UTM on WGS84, 4 UTM on ETRS89.
// Datums: 1 WGS84, 2 ETRS89, 3 Bessel, 4 Krasovsky.
struct ReadoutChoice {
    int plane = 1;
    int datum = 1;
    bool operator==(const ReadoutChoice&) const = default;
};

struct CursorReadout {
    std::string planeText;
    std::string geoText;
};

// The texts for the S-JTSK point; userMap picks the user map's wording, else
// the transformation map's.  The pointer record takes the point and the
// chosen datum's latitude and longitude texts.
CursorReadout ReadCursorPosition(long double x, long double y, ReadoutChoice choice, bool userMap, PC& pointer);

} // namespace zx
