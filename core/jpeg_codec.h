#pragma once

// JPEG files through libjpeg.  The library's fatal errors return here as a
// failed read or write instead of ending the program.

#include "core/raster_image.h"

#include <filesystem>

namespace zx {

inline constexpr int kJpegDefaultQuality = 75;  // the encoder's own default

// Grey and colour JPEGs as opaque RGBA.
bool LoadJpegFile(const std::filesystem::path& file, RasterImage& image);

// Alpha is dropped.
bool SaveJpegFile(const std::filesystem::path& file, const RasterImage& image, int quality = kJpegDefaultQuality);

} // namespace zx
