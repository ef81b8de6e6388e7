#pragma once

// PNG files through libpng's simplified interface, which catches the
// library's own error jumps: a damaged file is a failed read, never a crash.

#include "core/raster_image.h"

#include <filesystem>

namespace zx {

// Any PNG (palette, grey, 16 bits, with or without alpha) as 8-bit RGBA.
bool LoadPngFile(const std::filesystem::path& file, RasterImage& image);

// RGB when every pixel is opaque, else RGBA.
bool SavePngFile(const std::filesystem::path& file, const RasterImage& image);

} // namespace zx
