// The .3DV terrain file, any bytes: as they stand, and laid over a sound file
// of the full size.  The file is far larger than the inputs the mutator
// makes, so an input says where it goes: its first four bytes (little-endian)
// are the offset in the file, the rest the bytes laid there.  Mutating the
// offset carries the mutations over the header and every height.

#include "terrain/terrain_3dv_file.h"
#include "terrain/terrain_grid_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A file the reader takes: zoom 16, finite header values, every height 450 m.
const std::vector<std::uint8_t>& SoundFile()
{
    static const std::vector<std::uint8_t> file = [] {
        zx::Terrain3DFileContents contents;
        contents.CentreX = 1043210.25L;
        contents.CentreY = 744120.5L;
        contents.Zoom = 16;
        contents.MapType = 2;
        contents.MidHeight = 450;
        contents.MinHeight = 400;
        contents.MaxHeight = 500;
        contents.VerticalScale = 4;
        contents.Heights.assign(zx::kGrid3DCells, 450.0);
        return zx::EncodeTerrain3DFile(contents);
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::Terrain3DFileContents contents;
    std::string message;
    if (zx::DecodeTerrain3DFile(std::span(data, size), contents, message))
        __builtin_trap();  // only a file of the exact size is taken
    if (size < 4)
        return 0;
    const std::size_t offset =
        (std::size_t{data[0]} | std::size_t{data[1]} << 8 | std::size_t{data[2]} << 16 | std::size_t{data[3]} << 24) %
        zx::kTerrain3DFileBytes;
    static std::vector<std::uint8_t> file;
    file = SoundFile();
    std::copy_n(data + 4, std::min(size - 4, file.size() - offset), file.begin() + static_cast<std::ptrdiff_t>(offset));
    if (!zx::DecodeTerrain3DFile(file, contents, message)) {
        if (message.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (contents.Zoom < 4 || contents.Zoom > 18 || contents.Heights.size() != zx::kGrid3DCells)
        __builtin_trap();
    for (const double h : contents.Heights)
        if (!std::isfinite(h))
            __builtin_trap();
    return 0;
}
