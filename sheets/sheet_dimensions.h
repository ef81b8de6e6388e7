#pragma once

// The paper size of a sheet of each map series, as the sheet dimensions
// window lists it.  Texts are Windows-1250.

#include <array>

namespace zx {

struct SheetDimensionRow {
    const char* Series;
    const char* Width;   // mm
    const char* Height;  // mm
};

extern const std::array<SheetDimensionRow, 32> SheetDimensionTable;

} // namespace zx
