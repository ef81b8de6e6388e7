/*
 * Builds lookup tables and pixel loops that change the red, green and blue bytes of an RGBA
 * picture in place, leaving every fourth (alpha) byte alone. ApplyMapColourAdjustment sends the
 * picture either to one of the two relief filters, which share ReliefFilter's column-by-column
 * walk, or to AdjustPictureColours, which takes grey values first and then applies the brightness
 * and contrast table. DeriveColourAdjustMode turns the dialog's radio choice and slider values
 * into the mode these entry points read.
 */
#include "maps/colour_adjust.h"

#include "core/rounding.h"
#include "maps/blend_state.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

std::uint8_t Channel(long long value)
{
    // Clamps before narrowing, so results outside the range saturate rather than wrap: 300 gives
    // 255 and −20 gives 0.
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

} // namespace

ChannelTable BrightnessContrastTable(int brightness, int contrast)
{
    // Brightness first moves every channel by a whole number, so brightness 40 gives a shift of
    // 102. The shifted value is clamped to 0..255 before contrast acts on it.
    const long long shift = RoundToInt(brightness * 2.55L);
    const long double k = (contrast + 100) / 100.0L;
    // Contrast stretches around the middle value 0.5. Contrast 100 gives a factor of 4, so channel
    // 64 lands at −126.5 and channel 192 at 385.5, which are clamped to 0 and 255.
    const long double factor = k * k;
    ChannelTable table{};
    for (int c = 0; c < 256; ++c) {
        const long double c1 = Channel(c + shift);
        table[static_cast<std::size_t>(c)] = Channel(RoundToInt(((c1 / 255.0L - 0.5L) * factor + 0.5L) * 255.0L));
    }
    return table;
}

std::uint8_t GreyValue(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Whole thousandths keep the halves exact: 0.299 and its kin are not binary fractions.
    const long long thousandths = 299LL * r + 587LL * g + 114LL * b;
    return Channel(RoundToInt(thousandths / 1000.0L));
}

void AdjustPictureColours(RasterImage& picture, int mode, int brightness, int contrast)
{
    // Any mode other than these three leaves the picture unchanged. With grey alone the table is
    // built with zeros but never read.
    const bool grey = mode == kAdjustGrey || mode == kAdjustGreyContrast;
    const bool table = mode == kAdjustColour || mode == kAdjustGreyContrast;
    if (!grey && !table)
        return;
    const ChannelTable t = BrightnessContrastTable(table ? brightness : 0, table ? contrast : 0);
    std::uint8_t* p = picture.rgba.data();
    const std::size_t n = picture.rgba.size();
    // Steps over whole 4-byte pixels; a trailing partial pixel is skipped.
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        if (grey)
            p[i] = p[i + 1] = p[i + 2] = GreyValue(p[i], p[i + 1], p[i + 2]);
        if (table) {
            p[i] = t[p[i]];
            p[i + 1] = t[p[i + 1]];
            p[i + 2] = t[p[i + 2]];
        }
    }
}

namespace {

// Round(a / 2) for a ≥ 0, a half to the even neighbour.
inline std::uint8_t HalfRoundedEven(int a)
{
    // Here a is p + 255 − q with both channels in 0..255, so a lies in 0..510. An odd a with an
    // odd half rounds up and an odd a with an even half rounds down: 7 gives 4 and 5 gives 2.
    const int h = a >> 1;
    return static_cast<std::uint8_t>(std::min(255, (a & 1) && (h & 1) ? h + 1 : h));
}

// In place, column by column from the left, each column from the top, so
// that a neighbour already changed is read changed.  The last column and the
// last row repeat their neighbour once it is changed.
template <class Formula>
void ReliefFilter(RasterImage& picture, Formula formula)
{
    const int w = picture.width, h = picture.height;
    // A picture narrower or lower than 4 pixels is left as it is.
    if (w < 4 || h < 4)
        return;
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(w) * 4;
    std::uint8_t* base = picture.rgba.data();
    for (int x = 0; x < w - 1; ++x) {
        std::uint8_t* p = base + static_cast<std::ptrdiff_t>(x) * 4;
        for (int y = 0; y < h - 1; ++y, p += stride)
            formula(base, stride, x, y, p);
        // After the inner loop, p sits on the last row of column x and copies the row above, which
        // is already filtered.
        p[0] = p[-stride];
        p[1] = p[1 - stride];
        p[2] = p[2 - stride];
    }
    std::uint8_t* p = base + static_cast<std::ptrdiff_t>(w - 1) * 4;
    for (int y = 0; y < h; ++y, p += stride) {
        p[0] = p[-4];
        p[1] = p[-3];
        p[2] = p[-2];
    }
}

} // namespace

void EmbossMap(RasterImage& picture)
{
    const int lastColumn = picture.width - 3;
    ReliefFilter(picture, [lastColumn](const std::uint8_t* base, std::ptrdiff_t stride, int x, int y,
                                       std::uint8_t* p) {
        // q lies two columns right and two rows up, clamped to column width − 3 and row 2. For x =
        // width − 2 that is column width − 3, which is already filtered; for columns left of width
        // − 3 it reads pixels that are still original.
        const std::uint8_t* q = base + std::max(y - 2, 2) * stride + std::min(x + 2, lastColumn) * 4;
        for (int c = 0; c < 3; ++c)
            p[c] = HalfRoundedEven(p[c] + 255 - q[c]);
    });
}

void EmbossNegativeMap(RasterImage& picture)
{
    ReliefFilter(picture, [](const std::uint8_t*, std::ptrdiff_t stride, int, int, std::uint8_t* p) {
        // q is the pixel one right and one down. It is always inside the picture because x stops
        // at width − 2 and y at height − 2, and it is not yet filtered. Equal channels give 128, p
        // 0 against q 255 gives 127, and the top value 383 is clamped to 255.
        const std::uint8_t* q = p + stride + 4;
        for (int c = 0; c < 3; ++c)
            p[c] = Channel(std::abs(p[c] - q[c] + 128));
    });
}

void ApplyMapColourAdjustment(RasterImage& picture, int mode, bool negativeRelief, int brightness, int contrast)
{
    // The relief filters ignore brightness and contrast.
    if (mode == kAdjustRelief) {
        if (negativeRelief)
            EmbossNegativeMap(picture);
        else
            EmbossMap(picture);
        return;
    }
    AdjustPictureColours(picture, mode, brightness, contrast);
}

int DeriveColourAdjustMode(int radioChoice, int brightness, int contrast)
{
    const bool changed = brightness != 0 || contrast != 0;
    // Choice 2 stays grey even with both sliders at 0. Choices outside 1..3 give kAdjustNone.
    switch (radioChoice) {
    case 1: return changed ? kAdjustColour : kAdjustNone;
    case 2: return changed ? kAdjustGreyContrast : kAdjustGrey;
    case 3: return kAdjustRelief;
    default: return kAdjustNone;
    }
}

} // namespace zx
