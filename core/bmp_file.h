#pragma once

// Windows bitmap files: 24 bits per pixel, rows from the bottom, each row
// padded to 4 bytes.  Alpha is dropped.

#include "core/raster_image.h"

#include <filesystem>
#include <string>

namespace zx {

// False for an empty picture or one too large for the format.
bool EncodeBmp(const RasterImage& image, std::string& bytes);

// The encoded picture replaces the file as every save does: a read-only file
// is refused and a failed write keeps the old file.  When false, `message`
// says why.
bool SaveBmpFile(const std::filesystem::path& file, const RasterImage& image, std::string& message);

} // namespace zx
