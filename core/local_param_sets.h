#pragma once

// Local seven-parameter transformations between ETRS89 and S-JTSK or
// S-JTSK/05.  The local-parameter subsystem loads, computes and adopts them;
// the datum chains only read the active sets 1..4, at each conversion made in
// local mode (LocalParamMode 1 or 2).

#include "core/one_based_array.h"

#include <cstdint>

namespace zx {

struct LocalParamSet {
    std::int16_t Word = 0;  // leading word of the stored record; the conversions do not read it
    long double tx = 0.0L, ty = 0.0L, tz = 0.0L;  // metres
    long double rx = 0.0L, ry = 0.0L, rz = 0.0L;  // radians
    long double s = 0.0L;                         // scale correction: the factor applied is 1 + s
    long double rxSeconds = 0.0L, rySeconds = 0.0L, rzSeconds = 0.0L;  // the rotations for display

    bool operator==(const LocalParamSet&) const = default;
};

// Numbers of the sets in the table.
inline constexpr int kLocalEtrsToJtsk = 1;
inline constexpr int kLocalJtskToEtrs = 2;
inline constexpr int kLocalEtrsToJtsk05 = 3;
inline constexpr int kLocalJtsk05ToEtrs = 4;
inline constexpr int kLocalComputedFirst = 5;  // 5..8: the sets computed last, in the same order

struct LocalParamTable {
    // Until a set is loaded or computed every set is zero: no shift, rotation or scale.
    OneBasedArray<LocalParamSet, 8> LocalParamSets;
    bool operator==(const LocalParamTable&) const = default;
};

extern LocalParamTable localParams;

} // namespace zx
