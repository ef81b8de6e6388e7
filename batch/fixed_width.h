#pragma once

// The fixed-width layout of a user format: the sample line on a 40 × 10 grid
// of characters and the first and last character of each item marked on it.

#include "batch/user_format.h"

#include <array>
#include <string>

namespace zx {

inline constexpr int kFixedGridColumns = 40;
inline constexpr int kFixedGridRows = 10;
inline constexpr int kFixedGridCells = kFixedGridColumns * kFixedGridRows;

extern const std::array<std::string, 4> FixedWidthMessages;

// The sample as the grid shows it: only the first 400 characters have a cell.
std::string FixedGridSample(const std::string& sampleLine);

// Character number (from 1) of a grid cell.
inline int CellCharacter(int column, int row) { return row * kFixedGridColumns + column + 1; }

// "Začátek" and "Konec" on the cell of character n for the item; the
// markings unset the columns and the format.
void MarkItemStart(UserInputFormat& format, int item, int n, const std::string& sampleLine);
void MarkItemEnd(UserInputFormat& format, int item, int n, const std::string& sampleLine);

// Characters start … end of the sample when the end is set and not below
// the start; an end of 400 reaches to the end of the line.
std::string FixedItemSlice(const std::string& sampleLine, int start, int end);
// "--->|" for the end of the line.
std::string FixedEndText(int end);

// 0 accepted; 1 an item with a meaning lacks a range; 2 an end below its
// start; 3 two ranges overlap.
int CheckFixedWidthColumns(const UserInputFormat& format);

// "Nastavit konfiguraci" of the column editor: the check's code; the columns
// are ready when it is 0.
int ConfirmFixedWidthColumns(UserInputFormat& format);

} // namespace zx
