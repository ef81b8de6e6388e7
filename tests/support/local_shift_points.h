#pragma once

// Identical points around a Prague centre whose ETRS89 values carry a local
// shift of some centimetres, as the local parameters are computed from.

#include "tests/support/ident_bin_writer.h"

#include <string>
#include <vector>

namespace zx::test {

inline constexpr long double kLocalShiftCentreX = 1045000.0L, kLocalShiftCentreY = 742500.0L;

// A usable point of the database at S-JTSK x, y and 300 m whose ETRS89
// values are the standard chain's own: no local shift.
IdentBinPoint DatabasePoint(const std::string& id, long double x, long double y);

// Point "ZB<100 + i>" at S-JTSK x, y with the given Mxy; its height 300 + i m.
IdentBinPoint LocalShiftPoint(int i, long double x, long double y, long double mxy);

// 24 points within 4 km of the centre; every fourth has an Mxy above the
// indication limit.
std::vector<IdentBinPoint> LocalShiftPoints();

} // namespace zx::test
