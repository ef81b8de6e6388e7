/*
 * Copies pictures between QImage and RasterImage one scan line at a time, after converting the
 * QImage to four bytes per pixel in RGBA order, and saves a QImage as PNG through the core codec.
 * An empty picture on either side becomes an empty one on the other.
 */
#include "platform/qt/image_qt.h"

#include "core/png_codec.h"

#include <cstring>

namespace zx {

RasterImage RasterFromQImage(const QImage& image)
{
    RasterImage raster;
    if (image.isNull())
        return raster;
    // Whatever the source format, every pixel becomes four bytes R, G, B, A, matching the four
    // bytes per pixel the raster is sized for.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    raster.width = rgba.width();
    raster.height = rgba.height();
    // Multiplied in size_t so that width times height times 4 cannot overflow int.
    raster.rgba.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(raster.width) * 4;
    for (int y = 0; y < raster.height; ++y)
        std::memcpy(raster.pixel(0, y), rgba.constScanLine(y), rowBytes);
    return raster;
}

QImage QImageFromRaster(const RasterImage& raster)
{
    if (raster.empty())
        return {};
    QImage image(raster.width, raster.height, QImage::Format_RGBA8888);
    const std::size_t rowBytes = static_cast<std::size_t>(raster.width) * 4;
    for (int y = 0; y < raster.height; ++y)
        std::memcpy(image.scanLine(y), raster.pixel(0, y), rowBytes);
    return image;
}

bool SaveImageAsPng(const QImage& image, const std::filesystem::path& file, std::string& message)
{
    // Any failure and its reason come from SavePngFile.
    return SavePngFile(file, RasterFromQImage(image), message);
}

} // namespace zx
