#pragma once

// Pictures between the windows' QImage and the codecs' RasterImage.

#include "core/raster_image.h"

#include <QImage>

#include <filesystem>

namespace zx {

RasterImage RasterFromQImage(const QImage& image);
QImage QImageFromRaster(const RasterImage& image);

// The picture of an image control as a PNG file; false for an empty picture
// or when the file cannot be written.
bool SaveImageAsPng(const QImage& image, const std::filesystem::path& file);

} // namespace zx
