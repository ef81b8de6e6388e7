// The acceptance test of a downloaded map picture and the renaming of PNG
// content, on any bytes.  Input: one byte choosing the file's name (".png",
// ".jpg", ".PNG", no extension), then the file's bytes.

#include "core/image_files.h"
#include "fuzz/scratch_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const zx::fuzz::ScratchFolder scratch("image_check_fuzz");
    if (size == 0)
        return 0;
    static const std::array<const char*, 4> kNames = {"map.png", "map.jpg", "map.PNG", "map"};
    const std::filesystem::path file = scratch.path() / kNames[data[0] % kNames.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    zx::fuzz::WriteScratch(file, bytes);

    const std::string_view png("\x89PNG\r\n\x1a\n", 8), jpeg("\xFF\xD8\xFF", 3);
    const bool pngContent = bytes.substr(0, png.size()) == png;
    const bool jpegContent = bytes.substr(0, jpeg.size()) == jpeg;
    // Whatever it says, an accepted picture begins as a picture does.
    if (zx::IsValidImageFile(file) && !pngContent && !jpegContent)
        __builtin_trap();
    zx::FixPngExtension(file);
    std::filesystem::path renamed = file;
    renamed.replace_extension("png");
    if (pngContent && !std::filesystem::exists(renamed))
        __builtin_trap();  // PNG content keeps or gets the ".png" name
    if (!pngContent && !std::filesystem::exists(file))
        __builtin_trap();  // anything else stays where it was
    for (const char* name : kNames) {
        std::error_code ignored;
        std::filesystem::remove(scratch.path() / name, ignored);
    }
    return 0;
}
