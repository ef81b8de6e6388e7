#pragma once

// The coordinate systems of the map windows' cursor read-out, as last
// confirmed in the window "Systém informativních souřadnic".  One instance; a
// test resets it by assigning InfoCoordState{}.

#include <cstdint>

namespace zx {

struct InfoCoordState {
    std::int32_t InfoPlaneSystem = 1;  // 1 S-JTSK, 2 S42, 3 WGS84 - UTM, 4 ETRS89 - UTM
    std::int32_t InfoGeoDatum = 1;     // 1 WGS 84, 2 ETRS-89, 3 Bessel, 4 Krasovskij
    bool operator==(const InfoCoordState&) const = default;
};

extern InfoCoordState infoCoords;

} // namespace zx
