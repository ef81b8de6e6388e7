#pragma once

// PNG files through libpng's simplified interface, which catches the
// library's own error jumps: a damaged file is a failed read, never a crash.

#include "core/raster_image.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zx {

// Any PNG (palette, grey, 16 bits, with or without alpha) as 8-bit RGBA.
bool LoadPngFile(const std::filesystem::path& file, RasterImage& image);

// RGB when every pixel is opaque, else RGBA.  False for an empty picture.
bool EncodePng(const RasterImage& image, std::string& bytes);

// The encoded picture replaces the file as every save does: a read-only file
// is refused and a failed write keeps the old file.  When false, `message`
// says why.
bool SavePngFile(const std::filesystem::path& file, const RasterImage& image, std::string& message);

} // namespace zx

namespace zx {

// A PNG as the overlays draw it: a palette picture keeps its indices, its
// palette and the opacities of its transparency chunk; any other picture is
// read as RGBA.
struct PngPicture {
    int width = 0;
    int height = 0;
    bool palettised = false;
    std::vector<std::uint8_t> indices;                  // palette pictures: one index per pixel, rows from the top
    std::vector<std::array<std::uint8_t, 3>> palette;   // red, green, blue
    std::vector<std::uint8_t> paletteAlpha;             // one per palette entry, 255 where the chunk gives none
    bool hasTransparencyChunk = false;                  // a palette picture with tRNS
    RasterImage rgba;                                   // other pictures
};

// False for a damaged or oversized file; the picture is then left as it was.
bool LoadPngPicture(const std::filesystem::path& file, PngPicture& picture);

} // namespace zx
