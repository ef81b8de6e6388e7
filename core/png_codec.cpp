#include "core/png_codec.h"

#include <png.h>

#include <cstring>

namespace zx {

bool LoadPngFile(const std::filesystem::path& file, RasterImage& image)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return false;
    if (png.width == 0 || png.height == 0 ||
        static_cast<std::size_t>(png.width) * png.height > kMostImagePixels) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    RasterImage decoded;
    decoded.width = static_cast<int>(png.width);
    decoded.height = static_cast<int>(png.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, decoded.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool SavePngFile(const std::filesystem::path& file, const RasterImage& image)
{
    if (image.empty())
        return false;
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4)
        opaque = image.rgba[i] == 255;

    std::vector<std::uint8_t> rgb;
    const void* pixels = image.rgba.data();
    if (opaque) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            rgb.insert(rgb.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       image.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
        pixels = rgb.data();
    }

    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&png, file.c_str(), 0, pixels, 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

} // namespace zx
