// JPEG files (map pictures and tiles) read through libjpeg: a damaged file
// is a failed read, never a crash, and what is read has the size it claims.

#include "fuzz/scratch_file.h"
#include "core/jpeg_codec.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file = zx::fuzz::ScratchPath("jpeg_fuzz", ".jpg");
    zx::fuzz::WriteScratch(file, data, size);
    zx::RasterImage image;
    if (zx::LoadJpegFile(file, image) &&
        (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4))
        __builtin_trap();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
