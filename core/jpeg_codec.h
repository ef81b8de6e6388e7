#pragma once

// JPEG files through libjpeg.  The library's fatal errors return here as a
// failed read or write instead of ending the program.

#include "core/raster_image.h"

#include <filesystem>
#include <string>

namespace zx {

inline constexpr int kJpegDefaultQuality = 75;  // the encoder's own default

// Grey and colour JPEGs as opaque RGBA.
bool LoadJpegFile(const std::filesystem::path& file, RasterImage& image);

// Alpha is dropped.  False for an empty picture.
bool EncodeJpeg(const RasterImage& image, std::string& bytes, int quality = kJpegDefaultQuality);

// The encoded picture replaces the file as every save does: a read-only file
// is refused and a failed write keeps the old file.  When false, `message`
// says why.
bool SaveJpegFile(const std::filesystem::path& file, const RasterImage& image, std::string& message,
                  int quality = kJpegDefaultQuality);

} // namespace zx
