#pragma once

// Checks and saving of the pictures that the map windows download and the
// windows save.

#include "core/raster_image.h"

#include <filesystem>
#include <string>

namespace zx {

// Acceptance test of a downloaded picture.  A ".png" file must carry the PNG
// signature; any other file must be larger than 3000 bytes or carry "JFIF" in
// bytes 2 to 12, and in both cases must begin as a JPEG or a PNG, so that an
// error page from the server is not taken for a picture.  False for a missing
// or unreadable file.
bool IsValidImageFile(const std::filesystem::path& file);

// A downloaded picture whose content is PNG gets the extension "png",
// replacing a file of that name.  Nothing happens to other files, or to a
// file that already has that name.
void FixPngExtension(const std::filesystem::path& file);

// False for a blank map picture: at least 51 exactly white pixels in each of
// five patches of an 800 x 620 map (centre, then the corners).  Loaded as
// JPEG when the extension is ".JPG" in any case, else as PNG.  A file that
// does not decode counts as blank, so the layer counts as not loaded.
bool MapImageHasContent(const std::filesystem::path& file);

// JPEG for ".JPG", PNG for ".PNG" (any case), a 24-bit bitmap for anything
// else, under the file name as given, replacing the file as every save does.
// When false, `message` says why (a read-only file, a failed write).
bool SaveBitmapByExtension(const std::filesystem::path& file, const RasterImage& image, std::string& message);

} // namespace zx
