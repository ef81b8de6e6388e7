#pragma once

// Windows bitmap files: 24 bits per pixel, rows from the bottom, each row
// padded to 4 bytes.  Alpha is dropped.

#include "core/raster_image.h"

#include <filesystem>

namespace zx {

bool SaveBmpFile(const std::filesystem::path& file, const RasterImage& image);

} // namespace zx
