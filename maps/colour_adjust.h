#pragma once

// The colour adjustment of a base map and of the historical picture:
// brightness and contrast, grey values and the two relief (emboss) filters.
// Pictures are RasterImage (red, green, blue, alpha); alpha is left alone.

#include "core/raster_image.h"

#include <array>
#include <cstdint>

namespace zx {

using ChannelTable = std::array<std::uint8_t, 256>;

// Brightness and contrast (-100..100 each) as a table of channel values:
// B = Round(brightness × 2.55), K = ((contrast + 100) / 100)²,
// c1 = c + B within 0..255, c2 = Round(((c1 / 255 − 0.5) × K + 0.5) × 255) within 0..255.
ChannelTable BrightnessContrastTable(int brightness, int contrast);

// Round(0.299 R + 0.587 G + 0.114 B).
std::uint8_t GreyValue(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Modes 1 (colour), 2 (grey) and 3 (grey, then brightness and contrast) over the whole picture.
void AdjustPictureColours(RasterImage& picture, int mode, int brightness, int contrast);

// The relief filters work in place column by column, each column from the
// top; the last column repeats the one to its left and the last row the one
// above, after those were changed.
// Round((c(x, y) + 255 − c(x', y')) / 2) with x' = min(x + 2, width − 3), y' = max(y − 2, 2).
void EmbossMap(RasterImage& picture);
// |c(x, y) − c(x + 1, y + 1) + 128| within 0..255.
void EmbossNegativeMap(RasterImage& picture);

// The adjustment of a view's base map by the mode (0 none .. 4 relief).
void ApplyMapColourAdjustment(RasterImage& picture, int mode, bool negativeRelief, int brightness, int contrast);

// The mode that the dialog's choice and track bars give: "bez úprav" 0;
// "režim barva" 1 when brightness or contrast is not 0, else 0; "režim
// stupně šedi" 3 when either is not 0, else 2; "reliéf" 4.
int DeriveColourAdjustMode(int radioChoice, int brightness, int contrast);

} // namespace zx
