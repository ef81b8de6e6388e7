#pragma once

// The sheets of one map series that contain a point, and the 35-entry sheet
// list of a point (entry k always holds series kind k).  Slots above Count are
// stale and never read: finders overwrite them as they add sheets.

#include "core/one_based_array.h"

#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kSheetKindCount = 35;
inline constexpr int kMaxSheetsPerKind = 4;

struct reclist {
    std::int32_t Count = 0;  // 0..4: sheets of one series do not overlap, so at most four meet at a corner
    OneBasedArray<std::string, kMaxSheetsPerKind> Names;
    // Non-empty only for ZM 1:10 000 edge sheets: the code of the sheet that replaces it.
    OneBasedArray<std::string, kMaxSheetsPerKind> SecondNames;
    // Map coordinates in mm on the sheet: one perpendicular, two perpendiculars, rhomboid.
    OneBasedArray<long double, kMaxSheetsPerKind> Z1, J1, Z2, J2, ZK, JK;
    // S-JTSK corners in metres: C1 south-west, C2 north-west, C3 north-east, C4 south-east.
    OneBasedArray<long double, kMaxSheetsPerKind> C1Y, C1X, C2Y, C2X, C3Y, C3X, C4Y, C4X;
    // A field added here must be added to the list of per-slot fields in
    // reclist.cpp too: comparison and copy go by that list.

    // Equal when they list the same sheets with the same values: the stale
    // slots do not count.
    bool operator==(const reclist& other) const;
};

using SheetListArray = OneBasedArray<reclist, kSheetKindCount>;

// Copies what `from` lists (its count and the slots up to it) into `to`,
// whose slots above the count keep what they held.  A point's sheet list
// passes from the finder to its caller this way: some forty kilobytes a
// point, most of them stale slots, if copied whole.
void AssignListed(reclist& to, const reclist& from);
void AssignListed(SheetListArray& to, const SheetListArray& from);

} // namespace zx
