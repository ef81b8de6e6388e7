/*
 * Reads and writes PNG pictures with libpng. Whole files go through the simplified png_image
 * interface as 8-bit RGBA, and saving encodes into memory for SaveEncodedFile. LoadPngPicture
 * peeks at the header's colour type and picks either that path or a low-level reader that keeps
 * palette indices. Each reader fills a local picture and moves it into the caller's only after
 * every step has succeeded.
 */
#include "core/png_codec.h"

#include "core/whole_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zx {

bool LoadPngFile(const std::filesystem::path& file, RasterImage& image)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return false;
    // Refuses empty pictures and those above kMostImagePixels before any pixel buffer is
    // allocated; the product is taken in size_t.
    if (png.width == 0 || png.height == 0 ||
        static_cast<std::size_t>(png.width) * png.height > kMostImagePixels) {
        png_image_free(&png);
        return false;
    }
    // Asking for RGBA here makes libpng convert any source format, so PNG_IMAGE_SIZE gives width ×
    // height × 4 bytes.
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

bool EncodePng(const RasterImage& image, std::string& bytes)
{
    if (image.empty())
        return false;
    // Alpha is every fourth byte from index 3; the scan stops at the first pixel below 255.
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4)
        opaque = image.rgba[i] == 255;

    std::vector<std::uint8_t> rgb;
    const void* pixels = image.rgba.data();
    if (opaque) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        // Copies the first three bytes of each pixel, so an opaque 2×1 picture of 8 bytes becomes
        // 6.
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
    // The first call only measures, the second writes into the buffer of that size.
    png_alloc_size_t size = 0;
    bool encoded = png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr) != 0 && size > 0;
    if (encoded) {
        bytes.resize(size);
        encoded = png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr) != 0;
        bytes.resize(size);
    }
    png_image_free(&png);
    return encoded;
}

bool SavePngFile(const std::filesystem::path& file, const RasterImage& image, std::string& message)
{
    // The lambda hands EncodePng's bytes and its success to SaveEncodedFile.
    return SaveEncodedFile(file, [&image](std::string& bytes) { return EncodePng(image, bytes); }, message);
}

} // namespace zx

namespace zx {

namespace {

// The decoder's working state lives on the heap behind one pointer that is
// set before the error jump point, so that a jump back from libpng finds
// every object intact.
struct PaletteRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    PngPicture picture;
    std::vector<png_bytep> rows;
    // Runs on every return of ReadPalettePicture, including the one after an error jump, releasing
    // the libpng structures before closing the file.
    ~PaletteRead()
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

// The bytes 8 + 4 + 4 + 4 + 4 + 1 = 25 come before the colour type, so it sits at head[25]; a file
// shorter than 26 bytes or with another signature gives false and leaves palettised untouched.
bool PaletteColourType(const std::filesystem::path& file, bool& palettised)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return false;
    // Signature, IHDR length and type, width, height, bit depth, colour type.
    unsigned char head[26];
    const bool whole = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    if (!whole || png_sig_cmp(head, 0, 8) != 0)
        return false;
    palettised = head[25] == PNG_COLOR_TYPE_PALETTE;
    return true;
}

bool ReadPalettePicture(const std::filesystem::path& path, PngPicture& out)
{
    auto read = std::make_unique<PaletteRead>();
    read->file = std::fopen(path.c_str(), "rb");
    if (!read->file)
        return false;
    read->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!read->png)
        return false;
    read->info = png_create_info_struct(read->png);
    if (!read->info)
        return false;
    PaletteRead* r = read.get();
    // An error inside libpng lands here and returns false, and the unique_ptr's destructor then
    // frees the decoder state.
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    png_init_io(r->png, r->file);
    png_read_info(r->png, r->info);
    const png_uint_32 width = png_get_image_width(r->png, r->info);
    const png_uint_32 height = png_get_image_height(r->png, r->info);
    // The header is checked again on the opened stream, with the same pixel limit as LoadPngFile.
    if (png_get_color_type(r->png, r->info) != PNG_COLOR_TYPE_PALETTE || width == 0 || height == 0 ||
        static_cast<std::size_t>(width) * height > kMostImagePixels)
        return false;
    png_colorp palette = nullptr;
    int entries = 0;
    if (!png_get_PLTE(r->png, r->info, &palette, &entries) || entries <= 0)
        return false;
    PngPicture& p = r->picture;
    p.palettised = true;
    p.width = static_cast<int>(width);
    p.height = static_cast<int>(height);
    for (int i = 0; i < entries; ++i)
        p.palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
    // Entries the transparency chunk does not cover stay opaque; a chunk longer than the palette
    // is cut at the palette's length.
    p.paletteAlpha.assign(static_cast<std::size_t>(entries), 255);
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    if (png_get_tRNS(r->png, r->info, &alpha, &alphaCount, nullptr) && alpha) {
        p.hasTransparencyChunk = true;
        for (int i = 0; i < alphaCount && i < entries; ++i)
            p.paletteAlpha[static_cast<std::size_t>(i)] = alpha[i];
    }
    // Packing spreads 1-, 2- and 4-bit indices to one byte each, and interlace handling lets
    // png_read_image return whole rows, so a row must then be exactly width bytes.
    png_set_packing(r->png);
    png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    if (png_get_rowbytes(r->png, r->info) != width)
        return false;
    p.indices.resize(static_cast<std::size_t>(width) * height);
    // Each row pointer points into indices, so libpng writes the picture straight into it.
    for (png_uint_32 y = 0; y < height; ++y)
        r->rows.push_back(p.indices.data() + static_cast<std::size_t>(y) * width);
    png_read_image(r->png, r->rows.data());
    png_read_end(r->png, nullptr);
    out = std::move(p);
    return true;
}

} // namespace

// Decides by the header alone: palette files keep their indices, and every other file is read as
// RGBA with its width and height copied from it.
bool LoadPngPicture(const std::filesystem::path& file, PngPicture& picture)
{
    bool palettised = false;
    if (!PaletteColourType(file, palettised))
        return false;
    if (palettised)
        return ReadPalettePicture(file, picture);
    PngPicture other;
    if (!LoadPngFile(file, other.rgba))
        return false;
    other.width = other.rgba.width;
    other.height = other.rgba.height;
    picture = std::move(other);
    return true;
}

} // namespace zx
