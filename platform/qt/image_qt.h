#pragma once

// Pictures between the windows' QImage and the codecs' RasterImage.

#include "core/raster_image.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace zx {

RasterImage RasterFromQImage(const QImage& image);
QImage QImageFromRaster(const RasterImage& image);

// The picture of an image control as a PNG file; false for an empty picture
// or when the file cannot be written, with the reason in `message`.
bool SaveImageAsPng(const QImage& image, const std::filesystem::path& file, std::string& message);

} // namespace zx
