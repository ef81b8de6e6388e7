#pragma once

// The corners of the first sheet of every series of a point's sheet list, as
// the sheet corners window shows them, and the lengths of the sheet's sides
// on paper.  Texts are Windows-1250.

#include "core/reclist.h"

#include <array>
#include <string>
#include <vector>

namespace zx {

struct SheetCornerEntry {
    std::string Name;         // designation; " [WGS84]" after the TOPO WGS84 sheets
    std::string SeriesLabel;  // SeriesListLabels of the kind
    // S-JTSK Y and X in metres: C1 south-west, C2 north-west, C3 north-east, C4 south-east.
    std::array<long double, 4> CornerY{}, CornerX{};
    long double Scale = 0.0L;
};

// The series in the window's order, each that holds a sheet with its first
// sheet.
std::vector<SheetCornerEntry> CollectSheetCorners(const SheetListArray& sheetList);

// The corner fields, "%12.3f": Y and X of the upper left (C2), upper right
// (C3), lower left (C1) and lower right (C4) corner.
std::array<std::string, 8> SheetCornerTexts(const SheetCornerEntry& entry);

// The four side lengths on paper in mm, "%6.2f", left (C1-C2), top (C2-C3),
// right (C3-C4), bottom (C1-C4), behind their prefixes; firstDisplay is the
// display right after the window opens, whose left prefix has two blanks.
std::array<std::string, 4> SheetSideTexts(const SheetCornerEntry& entry, bool firstDisplay);

} // namespace zx
