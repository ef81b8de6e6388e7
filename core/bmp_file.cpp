/*
 * Encodes a raster as an uncompressed 24-bit BMP in memory and saves it through SaveEncodedFile,
 * which receives EncodeBmp as its encoder. The 54-byte header is followed by pixel rows from
 * bottom to top, each padded to four bytes.
 */
#include "core/bmp_file.h"

#include "core/whole_file.h"

namespace zx {
namespace {

// Writes the lowest `bytes` bytes of value, least significant first, as BMP fields require.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool EncodeBmp(const RasterImage& image, std::string& out)
{
    if (image.empty())
        return false;
    // Each row is padded to a multiple of four bytes; width 5 gives 15 bytes, which rounds up to
    // 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) / 4 * 4;
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(rowBytes) * image.height;
    // The file size field holds only 32 bits.
    if (pixelBytes + 54 > 0xFFFFFFFFu)
        return false;

    out.clear();
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe(out, static_cast<std::uint32_t>(54 + pixelBytes), 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(image.width), 4);
    PutLe(out, static_cast<std::uint32_t>(image.height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);  // no compression
    PutLe(out, static_cast<std::uint32_t>(pixelBytes), 4);
    PutLe(out, 3780, 4);  // 96 dots per inch
    PutLe(out, 3780, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // A positive height in the header means rows are stored bottom-up, so the last image row comes
    // first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            // The pixel's three bytes are written in reverse order, blue first as BMP stores them.
            out.push_back(static_cast<char>(p[2]));
            out.push_back(static_cast<char>(p[1]));
            out.push_back(static_cast<char>(p[0]));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return true;
}

bool SaveBmpFile(const std::filesystem::path& file, const RasterImage& image, std::string& message)
{
    return SaveEncodedFile(file, [&image](std::string& bytes) { return EncodeBmp(image, bytes); }, message);
}

} // namespace zx
