#pragma once

// Colours as the windows store them: 24-bit RGB with red in the low byte, or a
// system colour (high byte set, low byte the system colour index).  System
// colours resolve to one fixed classic scheme so that drawing does not depend
// on the desktop theme.

#include <cstdint>

namespace zx {

using TColor = std::uint32_t;

constexpr TColor SystemColorFlag = 0xFF000000u;

constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;

constexpr TColor clWindow = SystemColorFlag | 5, clWindowFrame = SystemColorFlag | 6,
                 clWindowText = SystemColorFlag | 8, clHighlight = SystemColorFlag | 13,
                 clBtnFace = SystemColorFlag | 15, clBtnShadow = SystemColorFlag | 16,
                 clGrayText = SystemColorFlag | 17, clBtnText = SystemColorFlag | 18,
                 clInactiveCaptionText = SystemColorFlag | 19, clBtnHighlight = SystemColorFlag | 20,
                 cl3DDkShadow = SystemColorFlag | 21, cl3DLight = SystemColorFlag | 22,
                 clInfoBk = SystemColorFlag | 24;

// The RGB value of a colour, system colours resolved.
TColor ColorToRGB(TColor color);

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb SplitColor(TColor color)
{
    const TColor c = ColorToRGB(color);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

// (a * b) / c rounded to the nearest integer, halves away from zero, as the
// platform's MulDiv does; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace zx
