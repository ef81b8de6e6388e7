/*
 * Checks downloaded pictures by their first bytes and size, gives PNG content a ".png" name,
 * judges a map picture blank by counting pure white pixels in fixed patches, and picks an encoder
 * by extension. Head reads the leading bytes and reports whether the file opened, and StartsWith
 * matches them against the PNG or JPEG signature. The loaders and savers compare extensions
 * upper-cased through UpperExtension, while IsValidImageFile compares ".png" exactly as written.
 */
#include "core/image_files.h"

#include "core/bmp_file.h"
#include "core/jpeg_codec.h"
#include "core/png_codec.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace zx {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegStart[3] = {0xFF, 0xD8, 0xFF};
constexpr std::uintmax_t kSmallestUnmarkedPicture = 3000;

// The string is sized to `count` and then cut to gcount, so a short file yields only the bytes
// really read; `readable` only says the stream opened, so an empty file is readable with an empty
// head.
std::string Head(const std::filesystem::path& file, std::size_t count, bool& readable)
{
    std::ifstream in(file, std::ios::binary);
    readable = static_cast<bool>(in);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

bool StartsWith(const std::string& bytes, const unsigned char* prefix, std::size_t length)
{
    // Fewer bytes than the prefix never match; the lambda compares as unsigned bytes because 0x89
    // and 0xFF do not fit a signed char.
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.begin(),
                                                 [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

bool IsPngContent(const std::string& head) { return StartsWith(head, kPngSignature, sizeof(kPngSignature)); }
bool IsJpegContent(const std::string& head) { return StartsWith(head, kJpegStart, sizeof(kJpegStart)); }

std::string UpperExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

struct Patch {
    int x0, x1, y0, y1;
};

// Both ends included; the right patches reach column 800, outside the picture.
constexpr Patch kPatches[] = {
    {380, 420, 280, 320},
    {0, 20, 0, 20},
    {780, 800, 0, 20},
    {0, 20, 580, 600},
    {780, 800, 580, 600},
};
// A patch with at most 50 white pixels holds content; 51 or more counts as blank.
constexpr int kMostWhiteInContent = 50;

// Only the upper bounds are clamped, so on an 800-wide picture the patch 780..800 counts columns
// 780..799 (420 pixels instead of 441). A pixel is white only when red, green and blue are all
// 255, whatever its alpha.
int WhitePixels(const RasterImage& image, const Patch& patch)
{
    int white = 0;
    for (int y = patch.y0; y <= std::min(patch.y1, image.height - 1); ++y)
        for (int x = patch.x0; x <= std::min(patch.x1, image.width - 1); ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                ++white;
        }
    return white;
}

} // namespace

bool IsValidImageFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return false;
    bool readable = false;
    const std::string head = Head(file, 12, readable);
    if (!readable)
        return false;
    // Case-sensitive, so ".PNG" takes the general test below.
    if (file.extension() == ".png")
        return IsPngContent(head);
    // "JFIF" is searched from index 1 within at most 12 bytes. A 2000-byte file starting FF D8 FF
    // with "JFIF" at byte 6 passes; without it, 2000 is not above 3000 and the file fails.
    const bool marked = head.size() > 1 && head.find("JFIF", 1) != std::string::npos;
    return (size > kSmallestUnmarkedPicture || marked) && (IsJpegContent(head) || IsPngContent(head));
}

void FixPngExtension(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;
    bool readable = false;
    if (!IsPngContent(Head(file, sizeof(kPngSignature), readable)))
        return;
    std::filesystem::path renamed = file;
    renamed.replace_extension("png");
    // Deleting "the file of the new name" would otherwise delete the picture itself.
    if (renamed == file)
        return;
    // Both steps report into `error`, which is then dropped, so the function gives no result
    // either way.
    std::filesystem::remove(renamed, error);
    std::filesystem::rename(file, renamed, error);
}

bool MapImageHasContent(const std::filesystem::path& file)
{
    RasterImage image;
    // Any extension other than ".JPG" goes to the PNG loader.
    const bool loaded = UpperExtension(file) == ".JPG" ? LoadJpegFile(file, image) : LoadPngFile(file, image);
    if (!loaded)
        return false;
    // One patch with content is enough: the first such patch returns true.
    for (const Patch& patch : kPatches)
        if (WhitePixels(image, patch) <= kMostWhiteInContent)
            return true;
    return false;
}

bool SaveBitmapByExtension(const std::filesystem::path& file, const RasterImage& image, std::string& message)
{
    const std::string extension = UpperExtension(file);
    if (extension == ".JPG")
        return SaveJpegFile(file, image, message);
    if (extension == ".PNG")
        return SavePngFile(file, image, message);
    // Every extension other than ".JPG" and ".PNG", an empty one included, gets a bitmap.
    return SaveBmpFile(file, image, message);
}

} // namespace zx
