#pragma once

// Measuring units, size lists, stored font and frame records and the frame
// line geometry of the cell print layout.  Plain arithmetic: the drawing on
// the printer lives in prn_cells_draw.h.

#include "widgets/tcolor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zx {

enum class TMeasurement { mtPixels, mtCentimeters, mtInches, mtPercentage };

// The platform's pen styles, in its numbering.
enum class PenStyle { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6 };

// Font style set, bit by bit.
struct FontStyles {
    static constexpr std::uint8_t Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8;
    std::uint8_t bits = 0;
    constexpr FontStyles() = default;
    constexpr explicit FontStyles(std::uint8_t value) : bits(value) {}
    constexpr bool Has(std::uint8_t bit) const { return (bits & bit) != 0; }
    friend constexpr bool operator==(FontStyles, FontStyles) = default;
};

struct CellFont {
    float Height = 0.0f;  // in the layout's unit; negative: character height
    std::uint8_t Pitch = 0;    // default pitch
    FontStyles Style;
    std::uint8_t CharSet = 1;  // default character set
    std::string Name = "Arial";
    TColor Color = clBlack;
    friend bool operator==(const CellFont&, const CellFont&) = default;
};

struct CellFrame {
    TColor Color = clBlack;
    int Width = 1;  // printer pixels
    PenStyle Style = PenStyle::psClear;
    friend bool operator==(const CellFrame&, const CellFrame&) = default;
};

// Sides in the order the frames are stored and drawn.
enum class CellSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };
struct CellFrames {
    std::array<CellFrame, 4> sides{};
    CellFrame& operator[](CellSide side) { return sides[static_cast<std::size_t>(side)]; }
    const CellFrame& operator[](CellSide side) const { return sides[static_cast<std::size_t>(side)]; }
    auto begin() const { return sides.begin(); }
    auto end() const { return sides.end(); }
    friend bool operator==(const CellFrames&, const CellFrames&) = default;
};

constexpr std::array<CellSide, 4> kCellSides{CellSide::Left, CellSide::Top, CellSide::Right, CellSide::Bottom};

// Converts a length.  Dpi is the printer's pixels per inch along the axis,
// extent the printer page's size along it in pixels minus one (the whole of
// mtPercentage).  Computed in extended precision, stored as a single.
float ConvertMeasure(TMeasurement from, TMeasurement to, long double dpi, long double extent, float value);

// A size list: a value >= 0 is one size; a negative value -n followed by a
// size v stands for n copies of v (n rounded, at least 1).  Of several
// negative values in a row only the last counts; a negative value at the end
// ends the list.
using SizeList = std::vector<float>;

int CountSizeItems(const SizeList& sizes);

struct SizeListState {
    std::size_t Position = 0;
    int Remaining = 0;
};
// The next size of the list; false when the list is exhausted.  Start from a
// default-constructed state.
bool NextSizeItem(const SizeList& sizes, SizeListState& state, float& size);

// Integer rectangle in printer pixels, right and bottom exclusive as on the
// printer canvas.
struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct LineExtent {
    int Start = 0;
    int Length = 0;
    friend bool operator==(const LineExtent&, const LineExtent&) = default;
};

// Where a side's frame line starts and how long it runs, so that a thick
// line does not stick out past thinner neighbouring lines at the corners.
LineExtent FrameLineExtent(CellSide side, const CellFrames& frames, const PixelRect& rect);

// Name pattern of the cell selection: "abc", "abc*", "*abc", "*abc*",
// "ab*cd" (only the first inner star is a wildcard), "*" matches all.
// Case-sensitive.
bool MatchCellName(const std::string& name, const std::string& pattern);

} // namespace zx
