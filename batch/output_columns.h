#pragma once

// The 160 columns of the line formats: the item each belongs to, its width in
// the fixed-length format and its header text.  Within an item the columns
// come in the order of its values; a geographic item's third column is its
// ellipsoidal height.

#include <array>

namespace zx {

struct OutputColumn {
    int Item;
    int Width;
    const char* Header;
    bool EllipsoidalHeight;
};

inline constexpr int kOutputColumnCount = 160;

extern const std::array<OutputColumn, kOutputColumnCount> OutputColumns;

} // namespace zx
