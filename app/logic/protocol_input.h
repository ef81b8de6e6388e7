#pragma once

// The input of the last single-point computation as the printed protocol
// shows it.  Every compute button overwrites the fields its input kind uses
// and leaves the others as they were, so the instance lives for the whole run;
// tests reset it by assigning IProt{}.  Texts are Windows-1250.

#include <cstdint>
#include <string>

namespace zx {

struct IProt {
    std::string Designation;   // map sheet designation (map-position panel)
    std::string CoordText1;    // first coordinate field exactly as typed
    std::string CoordText2;    // second coordinate field as typed
    std::string CoordText3;    // geocentric Zh as typed
    std::string LatitudeText;  // composed by the geographic panel
    std::string LongitudeText;
    std::string HeightText;    // height field after the height rule
    std::string CodeText;      // UTM/ETRS zone, MGRS, GEOREF or grid quadrant code
    std::int32_t Orientation = 0;      // reading orientation 1 Z/J, 2 Z/S, 3 V/S, 4 V/J
    std::int32_t Method = 0;           // reading method 1 "1K", 2 "2K", 3 "Koso"
    std::int32_t HeightEllipsoid = 0;  // of an ellipsoidal height: 1 WGS84, 2 Bessel, 3 Krasovskij, 4 GRS80
    std::int32_t Datum = 0;            // of the input, same numbering
    bool NormalHeight = false;         // the typed height is a normal height
    bool Jtsk05 = false;               // the typed S-JTSK pair was S-JTSK/05
    bool EvrsInput = false;
    bool EvrsNrInput = false;
    bool operator==(const IProt&) const = default;
};

extern IProt ProtocolInput;

} // namespace zx
