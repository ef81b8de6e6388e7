#include "maps/colour_adjust.h"

#include "core/rounding.h"
#include "maps/blend_state.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

std::uint8_t Channel(long long value)
{
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

} // namespace

ChannelTable BrightnessContrastTable(int brightness, int contrast)
{
    const long long shift = RoundToInt(brightness * 2.55L);
    const long double k = (contrast + 100) / 100.0L;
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
    const bool grey = mode == kAdjustGrey || mode == kAdjustGreyContrast;
    const bool table = mode == kAdjustColour || mode == kAdjustGreyContrast;
    if (!grey && !table)
        return;
    const ChannelTable t = BrightnessContrastTable(table ? brightness : 0, table ? contrast : 0);
    std::uint8_t* p = picture.rgba.data();
    const std::size_t n = picture.rgba.size();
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

// Column by column from the left, each from the top; the last column and the
// last row repeat their neighbour once it is changed.
template <class Formula>
void ReliefFilter(RasterImage& picture, Formula formula)
{
    const int w = picture.width, h = picture.height;
    if (w < 4 || h < 4)
        return;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* p = picture.pixel(x, y);
            const std::uint8_t* source = nullptr;
            if (x == w - 1)
                source = picture.pixel(x - 1, y);
            else if (y == h - 1)
                source = picture.pixel(x, y - 1);
            if (source) {
                p[0] = source[0];
                p[1] = source[1];
                p[2] = source[2];
                continue;
            }
            formula(picture, x, y, p);
        }
    }
}

} // namespace

void EmbossMap(RasterImage& picture)
{
    const int lastColumn = picture.width - 3;
    ReliefFilter(picture, [lastColumn](RasterImage& pic, int x, int y, std::uint8_t* p) {
        const std::uint8_t* q = pic.pixel(std::min(x + 2, lastColumn), std::max(y - 2, 2));
        for (int c = 0; c < 3; ++c)
            p[c] = Channel(RoundToInt((p[c] + 255 - q[c]) / 2.0L));
    });
}

void EmbossNegativeMap(RasterImage& picture)
{
    ReliefFilter(picture, [](RasterImage& pic, int x, int y, std::uint8_t* p) {
        const std::uint8_t* q = pic.pixel(x + 1, y + 1);
        for (int c = 0; c < 3; ++c)
            p[c] = Channel(std::abs(p[c] - q[c] + 128));
    });
}

void ApplyMapColourAdjustment(RasterImage& picture, int mode, bool negativeRelief, int brightness, int contrast)
{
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
    switch (radioChoice) {
    case 1: return changed ? kAdjustColour : kAdjustNone;
    case 2: return changed ? kAdjustGreyContrast : kAdjustGrey;
    case 3: return kAdjustRelief;
    default: return kAdjustNone;
    }
}

} // namespace zx
