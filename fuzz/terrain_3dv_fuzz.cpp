// The .3DV terrain file, any bytes: as they stand, and laid over a file of
// the full size so that the header and the first heights are exercised.

#include "terrain/terrain_3dv_file.h"
#include "terrain/terrain_grid_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zx::Terrain3DFileContents contents;
    std::string message;
    if (zx::DecodeTerrain3DFile(std::span(data, size), contents, message))
        __builtin_trap();  // only a file of the exact size is taken
    static std::vector<std::uint8_t> file(zx::kTerrain3DFileBytes);
    std::fill(file.begin(), file.end(), 0);
    std::copy_n(data, std::min(size, file.size()), file.begin());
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
