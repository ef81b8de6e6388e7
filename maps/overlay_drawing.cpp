/*
 * Blends a decoded overlay picture onto a map raster from the top-left corner, over the area both
 * share. A palettised overlay is styled once per palette entry into a 256-slot table, and each
 * pixel is then drawn by its index. An RGBA overlay is styled pixel by pixel. Styling applies the
 * palette remap, the fixed opacity, the single colour and inversion, in that order. The
 * transparent entry is exempt from all of them. The two palette-map builders produce paletteMap
 * for cadastral and administrative overlays.
 */
#include "maps/overlay_drawing.h"

#include "core/colours.h"

#include <algorithm>
#include <array>

namespace zx {

// A transparent entry is found by alpha only when every alpha is 0 or 255. Alphas {255, 0, 255}
// give 1, while {255, 128, 0} give entry 0.
int TransparentEntry(const PngPicture& picture)
{
    if (!picture.palettised)
        return -1;
    if (!picture.hasTransparencyChunk)
        return 0;
    const bool onOff = std::all_of(picture.paletteAlpha.begin(), picture.paletteAlpha.end(),
                                   [](std::uint8_t a) { return a == 0 || a == 255; });
    if (!onOff)
        return 0;
    for (std::size_t i = 0; i < picture.paletteAlpha.size(); ++i)
        if (picture.paletteAlpha[i] == 0)
            return static_cast<int>(i);
    return 0;
}

namespace {

struct Ink {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The colour and opacity that one entry or pixel is drawn with.
Ink Styled(Ink ink, const OverlayOptions& o, bool keepAsIs)
{
    // The transparent entry is returned untouched, so inversion does not reach it either.
    if (keepAsIs)
        return ink;
    // The clamp keeps a fixed opacity from hiding a pixel, while pixels of alpha 0 stay hidden.
    if (o.opacity >= 0 && ink.a != 0)
        ink.a = static_cast<std::uint8_t>(std::clamp(o.opacity, 1, 255));
    if (o.singleColour && ink.a != 0) {
        int r = 0, g = 0, b = 0;
        SplitRGB(o.colour, r, g, b);
        ink.r = static_cast<std::uint8_t>(r);
        ink.g = static_cast<std::uint8_t>(g);
        ink.b = static_cast<std::uint8_t>(b);
    }
    if (o.inverted) {
        ink.r = static_cast<std::uint8_t>(255 - ink.r);
        ink.g = static_cast<std::uint8_t>(255 - ink.g);
        ink.b = static_cast<std::uint8_t>(255 - ink.b);
    }
    return ink;
}

inline void Put(std::uint8_t* d, const Ink& ink)
{
    if (ink.a == 0)
        return;
    // At full opacity the result is the overlay's value exactly: for s = 255, (65025 + 255) >> 8 =
    // 255. The fourth byte of the target is left unchanged.
    const unsigned a = ink.a, rest = 255 - a;
    d[0] = static_cast<std::uint8_t>((ink.r * a + d[0] * rest + 255) >> 8);
    d[1] = static_cast<std::uint8_t>((ink.g * a + d[1] * rest + 255) >> 8);
    d[2] = static_cast<std::uint8_t>((ink.b * a + d[2] * rest + 255) >> 8);
}

} // namespace

void DrawOverlayPicture(RasterImage& target, const PngPicture& overlay, const OverlayOptions& options)
{
    // Blends only the shared area. Overlay rows are still stepped by overlay.width, so a wider
    // overlay is cut on the right.
    const int width = std::min(target.width, overlay.width);
    const int height = std::min(target.height, overlay.height);
    if (width <= 0 || height <= 0)
        return;
    if (overlay.palettised) {
        const int transparent = TransparentEntry(overlay);
        // Default entries have zero alpha, and Put skips them.
        std::array<Ink, 256> inks{};  // an index past the palette draws nothing
        for (std::size_t i = 0; i < overlay.palette.size() && i < inks.size(); ++i) {
            Ink ink{overlay.palette[i][0], overlay.palette[i][1], overlay.palette[i][2], overlay.paletteAlpha[i]};
            const bool keep = static_cast<int>(i) == transparent;
            if (!keep && i < options.paletteMap.size()) {
                int r = 0, g = 0, b = 0;
                SplitRGB(options.paletteMap[i], r, g, b);
                ink.r = static_cast<std::uint8_t>(r);
                ink.g = static_cast<std::uint8_t>(g);
                ink.b = static_cast<std::uint8_t>(b);
            }
            inks[i] = Styled(ink, options, keep);
        }
        for (int y = 0; y < height; ++y) {
            // Each overlay pixel is one palette-index byte, and each row is overlay.width bytes
            // long.
            const std::uint8_t* index = overlay.indices.data() + static_cast<std::size_t>(y) * overlay.width;
            std::uint8_t* d = target.pixel(0, y);
            for (int x = 0; x < width; ++x, d += 4)
                Put(d, inks[index[x]]);
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = overlay.rgba.pixel(0, y);
        std::uint8_t* d = target.pixel(0, y);
        for (int x = 0; x < width; ++x, s += 4, d += 4)
            Put(d, Styled(Ink{s[0], s[1], s[2], s[3]}, options, false));
    }
}

namespace {

bool Is(const std::array<std::uint8_t, 3>& c, int r, int g, int b)
{
    return c[0] == r && c[1] == g && c[2] == b;
}

std::vector<int> OwnColours(const PngPicture& picture)
{
    std::vector<int> map;
    for (const auto& c : picture.palette)
        map.push_back(ComposeRGB(c[0], c[1], c[2]));
    return map;
}

} // namespace

// Matches exact RGB values, with near neighbours such as (127, 0, 254) counted as the same class.
// The first matching branch decides.
std::vector<int> CadastralPaletteMap(const PngPicture& picture, const int (&colours)[5])
{
    std::vector<int> map = OwnColours(picture);
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        const auto& c = picture.palette[i];
        if (Is(c, 0, 0, 0))
            map[i] = colours[0];
        else if (Is(c, 165, 42, 42))
            map[i] = colours[1];
        else if (Is(c, 128, 0, 254) || Is(c, 127, 0, 254) || Is(c, 128, 0, 255))
            map[i] = colours[2];
        else if (Is(c, 0, 0, 255) || Is(c, 0, 0, 254))
            map[i] = colours[3];
        else if (Is(c, 255, 0, 0) || Is(c, 254, 0, 0))
            map[i] = colours[4];
    }
    return map;
}

// Entries are chosen by their position in the palette, not by their colour.
std::vector<int> AdminPaletteMap(const PngPicture& picture, int municipalities, int state)
{
    std::vector<int> map = OwnColours(picture);
    if (map.size() > 1)
        map[1] = municipalities;
    if (map.size() > 2)
        map[2] = state;
    return map;
}

} // namespace zx
