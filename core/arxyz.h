#pragma once

// One geocentric result with its display texts.  The texts are formatted when
// the values are computed ("%15.*f" with the PlaneDecimals of that moment), so
// a later change of the setting does not alter a result already shown.

#include <string>

namespace zx {

struct ArXYZ {
    long double X = 0.0L;  // metres
    long double Y = 0.0L;
    long double Z = 0.0L;
    std::string XText;
    std::string YText;
    std::string ZText;

    bool operator==(const ArXYZ&) const = default;
};

} // namespace zx
