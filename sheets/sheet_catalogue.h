#pragma once

// The catalogue of the 35 map series of a point's sheet list: the scale of
// each working kind and the labels under which the series are shown.

#include "core/one_based_array.h"
#include "core/reclist.h"

namespace zx {

// Scale denominator by working kind.  Entries 10 to 13 serve the TOPO parser
// kinds 10 to 13 (S-42 1:100 000, WGS84 1:100 000, 1:50 000, 1:25 000); the
// KM kinds 10 to 14 scale their readings without this table.
extern const OneBasedArray<long double, kSheetKindCount> SheetScaleDenominators;

// Texts by kind, used as they stand (trailing blanks included).
extern const OneBasedArray<const char*, kSheetKindCount> SeriesProtocolLabels;  // the printed protocol
extern const OneBasedArray<const char*, kSheetKindCount> SeriesListLabels;      // result lists
extern const OneBasedArray<const char*, kSheetKindCount> SheetListLabels;       // six-character short labels; empty for 10-16, 32-35
extern const OneBasedArray<const char*, kSheetKindCount> SeriesLongNames;       // the series popup

} // namespace zx
